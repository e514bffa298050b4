/*
 * Collects the observatory, the plot size and the attribute for a grid, with the first two lists
 * read from the current database. OnInitDialog shows the caller's members, fills the lists and
 * then applies the presets again, as filling disturbs them. A new observatory reloads the plot
 * sizes and updates both members at once, so the plot size on show belongs to the observatory on
 * show. OnOK copies the fields back.
 */
#include "DialogObservatoryGrid.h"

#include "DialogLayout.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/Help.h"
#include "platform/Host.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace observatory::layout;
using speciesanalyses::place::DialogFont;

// The list keeps this order, and the first entry is the default when m_Specify is empty.
const char* const CDialogObservatoryGrid::kAttributes[7] = {
    "Plot number", "Hectare", "Rank", "Altitude", "Exposition", "Inclination", "Number of species",
};

CDialogObservatoryGrid::CDialogObservatoryGrid(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(DialogFont());
    setFixedSize(X(300), Y(221));
    m_pHelp = ButtonColumn(this, 243, QStringLiteral("ObservatoryGrid.htm"),
                          [](const QString& t) { dlg::ShowHelpTopic(t); });
    m_pHeading = AtDlu<QLabel>(this, 2245, 7, 9, 231, 58);
    m_pHeading2 = AtDlu<QLabel>(this, 2246, 7, 69, 286, 38);
    m_pInfo = AtDlu<QLabel>(this, 1098, 80, 183, 213, 31);
    for (QLabel* l : {m_pHeading, m_pHeading2, m_pInfo}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    AtDlu<QLabel>(this, 0, 7, 113, 59, 8)->setText(QStringLiteral("Observatory"));
    m_pObsList = AtDlu<QComboBox>(this, 1769, 67, 111, 82, 12);
    AtDlu<QLabel>(this, 0, 8, 127, 58, 8)->setText(QStringLiteral("Plot size"));
    m_pPlotSizeList = AtDlu<QComboBox>(this, 1707, 67, 123, 82, 12);
    AtDlu<QLabel>(this, 0, 8, 139, 58, 8)->setText(QStringLiteral("Kind of data"));
    m_pSpecifyList = AtDlu<QComboBox>(this, 2247, 67, 136, 82, 12);
    m_pYearsLabel = AtDlu<QLabel>(this, 0, 8, 151, 58, 8);
    m_pYearsLabel->setText(QStringLiteral("Year(s)"));
    m_pYearsEdit = AtDlu<QLineEdit>(this, 2244, 67, 148, 131, 12);
    // The years have no visible field, yet m_Years still passes through the hidden one in
    // ToControls and OnOK.
    m_pYearsLabel->hide();
    m_pYearsEdit->hide();
    for (QComboBox* c : {m_pObsList, m_pPlotSizeList, m_pSpecifyList})
        c->setEditable(true);
    connect(m_pObsList, qOverload<int>(&QComboBox::activated), this, [this](int i) { OnSelchangeObservatory(i); });
}

CDialogObservatoryGrid::~CDialogObservatoryGrid() = default;

// Knows the three lists by the ids given in the constructor; any other id yields nullptr.
QComboBox* CDialogObservatoryGrid::Combo(int id) const
{
    switch (id) {
    case 1769: return m_pObsList;
    case 1707: return m_pPlotSizeList;
    case 2247: return m_pSpecifyList;
    default: return nullptr;
    }
}

void CDialogObservatoryGrid::ToControls()
{
    m_pHeading->setText(m_Heading);
    m_pHeading2->setText(m_Heading2);
    m_pInfo->setText(m_Info);
    m_pYearsEdit->setText(m_Years);
    m_pObsList->setEditText(m_ObsID);
    m_pSpecifyList->setEditText(m_Specify);
    ShowPlotSize();
}

// The first entry in list order with a matching beginning wins, so "100" can also select "1000".
// An empty member is excluded because every text begins with the empty string.
void CDialogObservatoryGrid::ShowPlotSize()
{
    // The entry that begins with the member, else the text itself.
    for (int i = 0; i < m_pPlotSizeList->count(); ++i)
        if (!m_PlotSize.isEmpty() && m_pPlotSizeList->itemText(i).startsWith(m_PlotSize)) {
            m_pPlotSizeList->setCurrentIndex(i);
            return;
        }
    m_pPlotSizeList->setEditText(m_PlotSize);
}

void CDialogObservatoryGrid::OnInitDialog()
{
    setWindowTitle(m_Title);
    // Any info text from the caller is dropped before ToControls displays it.
    m_Info.clear();
    ToControls();
    // A negative state greys the button out but leaves it visible.
    m_pHelp->setEnabled(m_HelpState >= 0);
    m_pObsList->clear();
    {
        // The block closes the database work before the plot sizes are read.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [KavObs] FROM [Plots] GROUP BY [KavObs]"), dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            m_pObsList->addItem(rs.GetFieldValue(0).ToText());
        rs.Close();
    }
    if (m_pObsList->count() == 0) {
        // With nothing to select, the caller's observatory remains in the field as plain text.
        m_pObsList->setEditText(m_ObsID);
        ui::Message(QStringLiteral("Error 239287: No observatory available"));
        return;
    }
    const int at = m_pObsList->findText(m_ObsID, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pObsList->setCurrentIndex(at >= 0 ? at : 0);
    // The member takes over the fallback entry, because the plot sizes are listed for m_ObsID and
    // must fit the observatory shown.
    if (at < 0)
        m_ObsID = m_pObsList->currentText();
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(m_ObsID, m_pPlotSizeList))
        return;
    m_pSpecifyList->clear();
    for (const char* a : kAttributes)
        m_pSpecifyList->addItem(QString::fromLatin1(a));
    // The presets stand in the fields; an empty one takes the first entry.
    if (m_Specify.isEmpty())
        m_pSpecifyList->setCurrentIndex(0);
    else
        m_pSpecifyList->setEditText(m_Specify);
    // ToControls placed the size before the list was loaded; only now are there entries to match
    // it against.
    if (m_PlotSize.isEmpty())
        m_pPlotSizeList->setCurrentIndex(0);
    else
        ShowPlotSize();
}

// The index is set here as well, so a direct call has the same effect as a choice from the list.
void CDialogObservatoryGrid::OnSelchangeObservatory(int index)
{
    if (index < 0 || index >= m_pObsList->count())
        return;
    m_pObsList->setCurrentIndex(index);
    m_ObsID = m_pObsList->currentText();
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(m_ObsID, m_pPlotSizeList))
        return;
    // Here the whole text must match, unlike in ShowPlotSize; failing that, "0" is sought.
    int at = m_pPlotSizeList->findText(m_PlotSize, Qt::MatchExactly);
    if (at < 0)
        at = m_pPlotSizeList->findText(QStringLiteral("0"), Qt::MatchExactly);
    if (at < 0) {
        CStammDatenFunktionen::EnsureDefaultRecords();
        at = m_pPlotSizeList->findText(QStringLiteral("0"), Qt::MatchExactly);
    }
    m_pPlotSizeList->setCurrentIndex(at >= 0 ? at : 0);
    // The size actually selected replaces the earlier one, which is not restored when the user
    // returns to the previous observatory.
    m_PlotSize = m_pPlotSizeList->currentText();
}

// Field texts are returned, so a typed plot size or attribute need not be a list entry.
bool CDialogObservatoryGrid::OnOK()
{
    m_ObsID = m_pObsList->currentText();
    m_PlotSize = m_pPlotSizeList->currentText();
    m_Specify = m_pSpecifyList->currentText();
    m_Years = m_pYearsEdit->text();
    return true;
}
