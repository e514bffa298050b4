/*
 * Lets the user choose observatories and one of eight kinds of count, and explains the chosen kind
 * in a longer text. OnInitDialog puts the caller's members into the controls, fills the list from
 * kKinds and asks OnSelchangeKind for the first description; later choices go the same way. OnOK
 * copies the controls back into the members. Description recognises a kind by its exact text, so
 * the list and the comparisons there have to change together.
 */
#include "DialogNumberOfItems.h"

#include "DialogLayout.h"

#include "dialogs/Help.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace observatory::layout;
using speciesanalyses::place::DialogFont;

namespace {

// The trailing space separates this sentence from the one appended to it. The text for perennials
// carries its own copy of the sentence, so a change here has to be repeated there.
const char* const kPairText = "The function determines all species names in [Species] which belong to the pair "
                              "(ObsID,Year). ";

} // namespace

// Description refers to entries 6 and 7 by index, so new kinds must not shift them without a
// change there. The escapes are UTF-8 and need fromUtf8; read as Latin-1, each pair of bytes would
// appear as two characters.
const char* const CDialogNumberOfItems::kKinds[8] = {
    "Families (richness)",          "Genera (richness)",
    "Species (richness, total)",    "Species (richness, identified)",
    "Duration: annual (richness)",  "Duration: perennial (richness)",
    "Relev\xc3\xa9s 100 m\xc2\xb2", "Relev\xc3\xa9s 1000 m\xc2\xb2",
};

// The first six comparisons repeat the texts of kKinds as literals. If only one side is reworded,
// the kind falls through to the last return and its description goes blank.
QString CDialogNumberOfItems::Description(const QString& kind)
{
    const QString s = QString::fromLatin1(kPairText);
    if (kind == QLatin1String("Families (richness)"))
        return s
               + QStringLiteral("Then for each species name the function picks the counterpart in [Taxa] and from "
                                "there the interlinked record in [Genera]. All such selected different families give "
                                "the number of families at the observatory in the year. This procedure counts all "
                                "species names which have a counterpart in [Taxa] regardless whether the record in "
                                "[Taxa] has a valid author, i.e. species as well as pseudo-species are included.");
    if (kind == QLatin1String("Genera (richness)"))
        return s
               + QStringLiteral("Then for each species name the function picks the counterpart in [Taxa]. All such "
                                "selected different genera give the number of genera at the observatory in the year. "
                                "This procedure counts all species names which have a counterpart in [Taxa] "
                                "regardless whether the record in [Taxa] has a valid author, i.e. species as well as "
                                "pseudo-species are included.");
    // By these texts, a name in [Species] without a counterpart in [Taxa] counts here but not
    // among families, genera or identified species.
    if (kind == QLatin1String("Species (richness, total)"))
        return s
               + QStringLiteral("All such selected different species names give the number of species at the "
                                "observatory in the year. This procedure counts all species names which are in "
                                "[Species] regardless whether there exists a counterpart in [Taxa] or not, i.e. "
                                "species as well as pseudo-species are included. The species name can be at species "
                                "level or intraspecific level (ssp./var.).");
    // This is the only text that demands a valid author: a name marked 'Pseudo-Species' belongs to
    // the total but not to this count.
    if (kind == QLatin1String("Species (richness, identified)"))
        return s
               + QStringLiteral("Then for each species name the function picks the counterpart in [Taxa] and selects "
                                "the record if there is a valid author, i.e. not 'Pseudo-Species' or empty. All such "
                                "selected different species names give the number of identified species at the "
                                "observatory in the year. This procedure counts all species names which have a "
                                "counterpart in [Taxa] and are identified species with a complete scientific name. "
                                "The species name can be at species level or intraspecific level (ssp./var.).");
    // The annual and perennial texts name separate sets of entries: 'ann. occ. per.' belongs here,
    // while 'ann. or per.' belongs to the perennials. Thus no single entry falls under both.
    if (kind == QLatin1String("Duration: annual (richness)"))
        return s
               + QStringLiteral("Then for each species name the function picks the counterpart in [Taxa] and selects "
                                "the record if there is an entry 'annual' or 'ann. occ. per.' in the field 'Life cycle "
                                "duration'. All such selected different species names give the number of annual "
                                "species at the observatory in the year. This procedure counts all species names which "
                                "have a counterpart in [Taxa] regardless whether the record in [Taxa] has a valid "
                                "author, i.e. species as well as pseudo-species are included. The species name can be "
                                "at species level or intraspecific level (ssp./var.).");
    if (kind == QLatin1String("Duration: perennial (richness)"))
        return QStringLiteral(
            "The function determines all species names in [Species] which belong to the pair (ObsID,Year). Then for "
            "each species name the function picks the counterpart in [Taxa] and selects the record if there is an "
            "entry 'perennial', 'biennial', 'ann. or per.', or 'per. occ. ann.' in the field 'Life cycle duration'. "
            "All such selected different species names give the number of perennial species at the observatory in "
            "the year. This procedure counts all species names which have a counterpart in [Taxa] regardless whether "
            "the record in [Taxa] has a valid author, i.e. species as well as pseudo-species are included. The "
            "species name can be at species level or intraspecific level (ssp./var.).");
    // Both relevé texts share this beginning and the ending below; only the middle part with the
    // plot size differs.
    const QString releves = QStringLiteral("The function determines for a pairs (ObsID,Year) all records in [Plots] "
                                           "which belong to the observatory and ");
    const QString rest = QStringLiteral("All such selected different releves give the number of releves at the "
                                        "observatory in the year.");
    // Compared through the table, not a literal, so the accented text is written just once. Entry
    // 6 must remain the 100 m² kind and entry 7 the 1000 m² kind.
    if (kind == QString::fromUtf8(kKinds[6]))
        return releves
               + QString::fromUtf8("is of size 100 m². Then for each such plot the function picks the counterparts "
                                   "in [Releves] and selects the records if it is of the year. ")
               + rest;
    if (kind == QString::fromUtf8(kKinds[7]))
        return releves
               + QStringLiteral("is of size 1 000 m². Then for each such plot the function picks the counterparts in "
                                "[Releves] and selects the ")
               + QStringLiteral("records if it is of the year. ") + rest;
    // Typed text that differs from an entry, even in case alone, ends here.
    return QString();
}

CDialogNumberOfItems::CDialogNumberOfItems(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(DialogFont());
    setFixedSize(X(385), Y(246));
    // The help topic is fixed at construction; m_HelpState only decides whether the button is
    // shown. The lambda must stay without captures, because ButtonColumn takes a plain function
    // pointer.
    m_pHelp = ButtonColumn(this, 328, QStringLiteral("number_items_obs_year.htm"),
                          [](const QString& t) { dlg::ShowHelpTopic(t); });
    m_pHeading = AtDlu<QLabel>(this, 2245, 7, 9, 308, 45);   // its six lines at the program's font
    m_pHeading2 = AtDlu<QLabel>(this, 2246, 7, 55, 205, 68);
    m_pDescription = AtDlu<QLabel>(this, 1725, 215, 127, 163, 113);
    m_pInfo = AtDlu<QLabel>(this, 1098, 8, 188, 179, 9);
    for (QLabel* l : {m_pHeading, m_pHeading2, m_pDescription, m_pInfo}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    AtDlu<QLabel>(this, 0, 8, 128, 59, 8)->setText(QStringLiteral("Observatories"));
    m_pObsIDs = AtDlu<QLineEdit>(this, 1740, 68, 127, 146, 12);
    AtDlu<QLabel>(this, 0, 8, 142, 59, 8)->setText(QStringLiteral("Kind of data"));
    m_pKindList = AtDlu<QComboBox>(this, 1741, 68, 140, 146, 12);
    // Without this, setEditText would have no effect and a preset could not stand in the field
    // unselected.
    m_pKindList->setEditable(true);
    m_pListOfRecordsCheck = AtDlu<QCheckBox>(this, 1643, 7, 167, 69, 10);
    m_pListOfRecordsCheck->setText(QStringLiteral("List of records"));
    m_pPreviewCheck = AtDlu<QCheckBox>(this, 1485, 68, 155, 69, 10);
    // Only a user's choice raises this signal, so OnInitDialog calls the handler itself at its
    // end.
    connect(m_pKindList, qOverload<int>(&QComboBox::activated), this, [this] { OnSelchangeKind(); });
}

CDialogNumberOfItems::~CDialogNumberOfItems() = default;

void CDialogNumberOfItems::ToControls()
{
    m_pHeading->setText(m_Heading);
    m_pHeading2->setText(m_Heading2);
    m_pInfo->setText(m_Info);
    m_pObsIDs->setText(m_ObsIDs);
    m_pKindList->setEditText(m_KindOfData);
    m_pPreviewCheck->setChecked(m_Preview != 0);
    m_pListOfRecordsCheck->setChecked(m_ListOfRecords != 0);
}

void CDialogNumberOfItems::OnInitDialog()
{
    // This runs before the list is filled. The first entry added becomes current and overwrites
    // the kind written here, which is why the kind is set again below.
    ToControls();
    setWindowTitle(m_Title);
    // Though hidden, the box still carries m_ListOfRecords from ToControls to OnOK: 0 comes back
    // as 0, and any other value as 1.
    m_pListOfRecordsCheck->hide();
    // Zero, the default, shows the button; only a negative value hides it.
    m_pHelp->setVisible(m_HelpState >= 0);
    m_pHelp->setEnabled(m_HelpState >= 0);
    m_pPreviewCheck->setText(m_PreviewText);
    m_pPreviewCheck->setVisible(m_ShowPreview != 0);
    m_pKindList->clear();
    for (const char* k : kKinds)
        m_pKindList->addItem(QString::fromUtf8(k));
    // The caller's kind stands in the field without selecting an entry; none takes the first.
    if (m_KindOfData.isEmpty())
        m_pKindList->setCurrentIndex(0);
    else {
        // The index must be cleared first, since doing so also empties the field. Without it entry
        // 0 would stay current, and a preset "Genera (richness)" would be shown with the
        // description of the families.
        m_pKindList->setCurrentIndex(-1);
        m_pKindList->setEditText(m_KindOfData);
    }
    OnSelchangeKind();
}

void CDialogNumberOfItems::OnSelchangeKind()
{
    // An index of -1 means that the caller's preset is in the field, so its text comes from the
    // member. Once the user picks row 3, the item text "Species (richness, identified)" is used
    // and the member is ignored until OnOK.
    const int at = m_pKindList->currentIndex();
    const QString kind = at >= 0 ? m_pKindList->itemText(at) : m_KindOfData;
    m_pDescription->setText(Description(kind));
}

bool CDialogNumberOfItems::OnOK()
{
    m_ObsIDs = m_pObsIDs->text();
    // The field text is taken, not the entry at the index, so a preset that was never selected is
    // returned unchanged.
    m_KindOfData = m_pKindList->currentText();
    m_Preview = m_pPreviewCheck->isChecked() ? 1 : 0;
    m_ListOfRecords = m_pListOfRecordsCheck->isChecked() ? 1 : 0;
    return true;
}
