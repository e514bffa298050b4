/*
 * Builds a fixed-size option dialog, fills its lists from the current database and hands the
 * choices back through public members. The caller sets the members, OnInitDialog carries them into
 * the controls, and OnOK copies the controls back. Between the two, a new observatory reloads the
 * plot sizes and a new kind of data renews the description line. One table supplies both the kinds
 * in the list and their descriptions, so the text of a kind is the key that joins them.
 */
#include "DialogCTHecYearSpecies.h"

#include "analyse/commands/DialogPlacement.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace speciesanalyses::place;

// Each row holds the list text and its description. The list text is also the lookup key of
// ShortDescription and the value OnOK stores, so rewording it changes what callers receive and
// which presets are found. An empty second text leaves the description line blank.
const char* const kKinds[][2] = {
    {"Species (richness, total)", "number of all species (workname level)"},
    {"Species (richness, identified)", "number of all accepted species names (taxa level)"},
    {"Life form: Phanerophyte", "number of all phanerophytes (taxa level)"},
    {"Life form: Chamaephyte", "number of all chamaephytes (taxa level)"},
    {"Life form: Geophyte", "number of all geophytes (taxa level)"},
    {"Life form: Therophyte", "number of all therophytes (taxa level)"},
    {"Life form: Therophyte perennial", "number of all therophytes-perennial (taxa level)"},
    {"Life form: Hemicryptophyte", "number of all hemicryptophytes (taxa level)"},
    {"Life form: diverse", ""},
    {"Leaf consistency: succulent", "number of all leaf succulent species (taxa level)"},
    {"Leaf consistency: subsucculent", "number of all leaf subsucculent species (taxa level)"},
    {"Leaf consistency: succulent+subsucculent", "number of all leaf succulent and subsucculent species (taxa level)"},
    {"Shoot consistency: succulent (all)", "number of all shoot succulent species (taxa level, all kinds)"},
    {"All succulent species leaf and shoot consistency (all kinds)",
     "number of all succulent species (taxa level, leaf and shoot consistency, all kinds)"},
    {"Duration: annual (richness)", "number of all annuals (taxa level)"},
    {"Duration: perennial (richness)", "number of all perennials (taxa level)"},
    {"Duration: annual (cover)", "cover of all annuals (taxa level)"},
    {"Duration: perennial (cover)", "cover of all perennials (taxa level)"},
    {"Identification rate", "ratio: (number of identified species / number of all species) x 100"},
    {"Shannon index cover based", ""},
    {"Shannon index abundance based", ""},
    {"Simpson index cover based", ""},
    {"Simpson index abundance based", ""},
    {"Evenness index cover based", ""},
    {"Evenness index abundance based", ""},
    {"Z-value index", ""},
};

// Shows the member's text in an editable list: its entry when listed, else the text.
void ShowText(QComboBox* combo, const QString& text)
{
    // The default match is exact and case-sensitive: "rank-ids" does not find "Rank-IDs" and is
    // shown as free text. In that case the current index stays where it was; only the edit field
    // changes.
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setEditText(text);
}

} // namespace

// The numbers given to AtDlu are the control id, then x, y, width and height in dialog units.
// Plain captions take id 0; the ids of the four lists must agree with those in Combo.
CDialogCTHecYearSpecies::CDialogCTHecYearSpecies(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(DialogFont());
    setFixedSize(X(476), Y(228));
    auto* ok = AtDlu<QPushButton>(this, 1, 419, 7, 50, 14);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = AtDlu<QPushButton>(this, 2, 419, 24, 50, 14);
    cancel->setText(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pHelp = AtDlu<QPushButton>(this, 9, 419, 41, 50, 14);
    m_pHelp->setText(QStringLiteral("Help"));
    // The topic is read at the click, not here, so the caller can set m_nHelpTopic after
    // construction.
    connect(m_pHelp, &QPushButton::clicked, this, [this] {
        dlg::ShowHelpTopic(QString::number(m_nHelpTopic));
    });
    m_pHeading = AtDlu<QLabel>(this, 2245, 7, 9, 268, 60);   // down to the second heading, for the font
    m_pHeading2 = AtDlu<QLabel>(this, 2246, 7, 69, 462, 38);
    for (QLabel* l : {m_pHeading, m_pHeading2}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    AtDlu<QLabel>(this, 0, 7, 113, 59, 8)->setText(QStringLiteral("Observatory"));
    m_pObservatory = AtDlu<QComboBox>(this, 1769, 67, 111, 72, 12);
    m_pIdKind = AtDlu<QComboBox>(this, 2201, 7, 125, 59, 12);
    m_pIdKind->addItems({QStringLiteral("Hectare-IDs"), QStringLiteral("Rank-IDs")});
    m_pHectares = AtDlu<QLineEdit>(this, 1448, 67, 125, 131, 12);
    AtDlu<QLabel>(this, 0, 8, 141, 58, 8)->setText(QStringLiteral("Year(s)"));
    m_pYears = AtDlu<QLineEdit>(this, 2244, 67, 138, 131, 12);
    AtDlu<QLabel>(this, 0, 8, 155, 58, 8)->setText(QStringLiteral("Plot size"));
    m_pPlotSize = AtDlu<QComboBox>(this, 1707, 67, 151, 131, 12);
    AtDlu<QLabel>(this, 0, 8, 168, 58, 8)->setText(QStringLiteral("Kind of data"));
    m_pKindOfData = AtDlu<QComboBox>(this, 2247, 67, 165, 131, 12);
    m_pDescription = AtDlu<QLabel>(this, 1725, 200, 167, 269, 11);
    m_pListOfRecords = AtDlu<QCheckBox>(this, 1643, 7, 180, 69, 10);
    m_pListOfRecords->setText(QStringLiteral("List of records       "));
    m_pInfo = AtDlu<QLabel>(this, 1098, 78, 180, 391, 31);
    // Editing must be on for ShowText to display a preset that is not an entry. It also means that
    // OnOK can return typed text outside the lists.
    for (QComboBox* c : {m_pObservatory, m_pIdKind, m_pPlotSize, m_pKindOfData})
        c->setEditable(true);
    // The activated signal comes from a user's choice, not from setCurrentIndex. The handlers can
    // therefore set the index without calling themselves again, and OnInitDialog has to load the
    // plot sizes and the description on its own.
    connect(m_pObservatory, qOverload<int>(&QComboBox::activated), this, [this](int i) { OnSelchangeObservatory(i); });
    connect(m_pKindOfData, qOverload<int>(&QComboBox::activated), this, [this] { OnSelchangeKindOfData(); });
}

CDialogCTHecYearSpecies::~CDialogCTHecYearSpecies() = default;

// Any other id gives nullptr, so the result needs a test before use.
QComboBox* CDialogCTHecYearSpecies::Combo(int id) const
{
    switch (id) {
    case 1769: return m_pObservatory;
    case 2201: return m_pIdKind;
    case 1707: return m_pPlotSize;
    case 2247: return m_pKindOfData;
    default: return nullptr;
    }
}

// An empty result has two meanings: the kind is unknown, or it is listed without a description, as
// "Z-value index" is.
QString CDialogCTHecYearSpecies::ShortDescription(const QString& kindOfData)
{
    for (const auto& k : kKinds)
        if (kindOfData == QLatin1String(k[0]))
            return QString::fromLatin1(k[1]);
    return QString();
}

void CDialogCTHecYearSpecies::OnInitDialog()
{
    setWindowTitle(m_strTitle);
    m_pHelp->setVisible(m_nHelpTopic >= 0);
    m_pHelp->setEnabled(m_nHelpTopic >= 0);
    // This replaces any info text set by the caller, and it must come before ToControls, which
    // displays it.
    m_strInfo = QStringLiteral("Checked:\tThe result will be a list of records.\n"
                               "Not checked:\tThe result will be a cross table (standard)");
    ToControls();
    m_pObservatory->clear();
    {
        // The inner block destroys the recordset and the database object before the plot sizes are
        // listed below.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset rs(&db);
        // Grouping returns each observatory once, however many plots it has.
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [KavObs] FROM [Plots] GROUP BY [KavObs]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            m_pObservatory->addItem(rs.GetFieldValue(0).ToText());
        rs.Close();
    }
    // Leaving here keeps the kind of data list empty and the presets unapplied.
    if (m_pObservatory->count() == 0) {
        ui::Message(QStringLiteral("Error 239287: No observatory available"));
        return;
    }
    // A preset that is not listed falls back to the first entry. The member itself keeps its old
    // value until OnOK or a new choice.
    const int at = m_pObservatory->findText(m_strObservatory, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pObservatory->setCurrentIndex(at >= 0 ? at : 0);
    // The shown text is passed, not the member, because the two differ after the fallback above.
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(m_pObservatory->currentText(), m_pPlotSize))
        return;
    m_pKindOfData->clear();
    for (const auto& k : kKinds)
        m_pKindOfData->addItem(QString::fromLatin1(k[0]));
    if (m_strIdKind.isEmpty())
        m_pIdKind->setCurrentIndex(0);
    else
        ShowText(m_pIdKind, m_strIdKind);
    if (m_strKindOfData.isEmpty())
        m_pKindOfData->setCurrentIndex(0);
    else
        ShowText(m_pKindOfData, m_strKindOfData);
    // An unlisted preset stays visible as text here, whereas SelectPlotSize replaces it.
    if (m_strPlotSize.isEmpty())
        m_pPlotSize->setCurrentIndex(0);
    else
        ShowText(m_pPlotSize, m_strPlotSize);
    // The open lists show their entries whole, wider than the box where they need it.
    for (QComboBox* c : {m_pObservatory, m_pIdKind, m_pPlotSize, m_pKindOfData}) {
        QAbstractItemView* list = c->view();
        // Widest entry, scroll bar and the frame on both sides: with 300, 17 and 1 pixels this
        // gives 300 + 17 + 2 = 319. The entries are measured, so the lists must be filled first.
        list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width()
                              + 2 * list->frameWidth());
    }
    OnSelchangeKindOfData();
}

// The four lists are left out, since their presets can be matched only after OnInitDialog has
// filled them.
void CDialogCTHecYearSpecies::ToControls()
{
    m_pHeading->setText(m_strHeading);
    m_pHeading2->setText(m_strHeading2);
    m_pInfo->setText(m_strInfo);
    m_pHectares->setText(m_strHectares);
    m_pYears->setText(m_strYears);
    m_pListOfRecords->setChecked(m_bListOfRecords != 0);
}

// Tries the remembered size, then "0", then the first entry, and remembers what is shown. With
// "100" remembered and only "0" and "1000" listed, "0" is selected and replaces "100" in the
// member.
void CDialogCTHecYearSpecies::SelectPlotSize()
{
    int at = m_pPlotSize->findText(m_strPlotSize, Qt::MatchExactly);
    if (at < 0)
        at = m_pPlotSize->findText(QStringLiteral("0"), Qt::MatchExactly);
    m_pPlotSize->setCurrentIndex(at >= 0 ? at : 0);
    m_strPlotSize = m_pPlotSize->currentText();
}

// The observatory and plot size members change at the choice itself, without waiting for OnOK.
void CDialogCTHecYearSpecies::OnSelchangeObservatory(int index)
{
    if (index < 0 || index >= m_pObservatory->count())
        return;
    m_pObservatory->setCurrentIndex(index);
    m_strObservatory = m_pObservatory->currentText();
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(m_strObservatory, m_pPlotSize))
        return;
    SelectPlotSize();
}

void CDialogCTHecYearSpecies::OnSelchangeKindOfData()
{
    // With no current entry the preset decides; otherwise the field text counts, which may be a
    // preset outside the list and then gives an empty description.
    const QString kind = m_pKindOfData->currentIndex() >= 0 ? m_pKindOfData->currentText() : m_strKindOfData;
    m_pDescription->setText(ShortDescription(kind));
}

// Hectares and years are handed over as typed.
bool CDialogCTHecYearSpecies::OnOK()
{
    m_strObservatory = m_pObservatory->currentText();
    m_strIdKind = m_pIdKind->currentText();
    m_strHectares = m_pHectares->text();
    m_strYears = m_pYears->text();
    m_strPlotSize = m_pPlotSize->currentText();
    m_strKindOfData = m_pKindOfData->currentText();
    m_bListOfRecords = m_pListOfRecords->isChecked() ? 1 : 0;
    return true;
}
