// The set-field-entry dialog.
#include "dialogs/DialogSetFieldEntry.h"

#include "dialogs/ControlsInt.h"
#include "dialogs/Help.h"
#include "dao/Recordset.h"
#include "reference/CodeLists.h"
#include "schema/Recordsets.h"
#include "tableau/Tableau.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace dlg::appendgroup;

// Lets the user pick a field and a value for it, and leaves both in public members for the caller.
// Choosing a field is the central step: its row in the caller's table decides between a term list,
// a true/false list and free input, and the matching value handler then sets m_strValue. Handlers
// first read the controls into the members, change some members and write them back with Transfer.
// The flag m_bQuiet silences the change signals meanwhile; it is a plain flag and not a counter,
// so a helper that clears it ends the silence for its caller too.
constexpr int kIdFieldList = 1041;
constexpr int kIdTermList = 1044;
constexpr int kIdFreeValue = 2206;

// Where the values of a term field come from: a table of defined terms, a fixed list or a
// built-in code list.
struct TermSource {
    // Compared with column 1 of the field table, character for character, brackets included.
    const char* field;
    const char* className;      // or null
    // Looked at only when className is null; a value other than 0 takes precedence over codeList.
    int fixedList;              // 1 erosion, 2 land-use effects, 0 none
    int codeList;               // reference::CodeList, or -1
};

using reference::CodeList;
// Turns the enumerator into the plain int the table stores, where -1 can then stand for no code
// list. It is constexpr because kSources is built at compile time.
constexpr int L(CodeList c) { return int(c); }

// Each row names exactly one source: a class, a fixed list or a code list. Several fields may
// share one, as [Photographer] and [ResponsiblePerson] do. A field without a row here gets an
// empty term list, so a new term field needs an entry.
constexpr TermSource kSources[] = {
    {"[PlotNumber]", "CPlotsSet", 0, -1},
    {"[AdministrationUnit]", "CAdministrationUnitsSet", 0, -1},
    {"[ResponsiblePerson]", "CResponsiblePersonsSet", 0, -1},
    {"[Photographer]", "CResponsiblePersonsSet", 0, -1},
    {"[Fieldbook]", "CFieldbooksSet", 0, -1},
    {"[TypeOfPlot]", "CTypesOfPlotsSet", 0, -1},
    {"[GeomorphETerm]", "CLndscpElementsSet", 0, -1},
    {"[LndscpEl_ETerm]", "CLndscpElementsSet", 0, -1},
    {"[Landscape]", "CLandscapesSet", 0, -1},
    {"[Country]", "CCountriesSet", 0, -1},
    {"[KavObs]", "CObservatoriesSet", 0, -1},
    {"[SpeciesName]", "CWorkNamesSet", 0, -1},
    {"[SpeciesValidName]", "CWorkNamesSet", 0, -1},
    {"[Original]", "CTaxaSet", 0, -1},
    {"[Family]", "CFamiliesSet", 0, -1},
    {"[LiteratureCode]", "CLiteratureSet", 0, -1},
    {"[SmallscEl_ETerm]", "CSmallscaleElementsSet", 0, -1},
    {"[SlopeEl_ETerm]", "CSlopeElementsSet", 0, -1},
    {"[Endemism]", "CEndemismSet", 0, -1},
    {"[Order]", "COrdersSet", 0, -1},
    {"[PlantFormation]", "CPlantFormationsSet", 0, -1},
    {"[SpecVegPattern]", "CSpecVegPatternsSet", 0, -1},
    {"[WindErosion]", nullptr, 1, -1},
    {"[WindDeposition]", nullptr, 1, -1},
    {"[ShiftingSand]", nullptr, 1, -1},
    {"[SheetErosion]", nullptr, 1, -1},
    {"[RillErosion]", nullptr, 1, -1},
    {"[GulleyErosion]", nullptr, 1, -1},
    {"[WaterDeposition]", nullptr, 1, -1},
    {"[BushEncroachmentEffects]", nullptr, 2, -1},
    {"[GrazingEffects]", nullptr, 2, -1},
    {"[BrowsingEffects]", nullptr, 2, -1},
    {"[WoodCuttingEffects]", nullptr, 2, -1},
    {"[TramplingEffects]", nullptr, 2, -1},
    {"[OtherLandUseEffects]", nullptr, 2, -1},
    {"[MarkCode]", nullptr, 0, L(CodeList::MarkCode)},
    {"[SlopeComplexity]", nullptr, 0, L(CodeList::SlopeComplexity)},
    {"[SlopeShape]", nullptr, 0, L(CodeList::SlopeShape)},
    {"[SlopePosition]", nullptr, 0, L(CodeList::SlopePosition)},
    {"[Vitality]", nullptr, 0, L(CodeList::Vitality)},
    {"[Age]", nullptr, 0, L(CodeList::Age)},
    {"[SizeRange]", nullptr, 0, L(CodeList::SizeRange)},
    {"[Sex]", nullptr, 0, L(CodeList::Sex)},
    {"[Language]", nullptr, 0, L(CodeList::Language)},
    {"[TextureClassByAnalysis]", nullptr, 0, L(CodeList::TextureClass)},
    {"[TextureClassByFingerTest]", nullptr, 0, L(CodeList::TextureClass)},
    {"[MicrostructureClass]", nullptr, 0, L(CodeList::MicrostructureClass)},
    {"[MicrostructureDevelopment]", nullptr, 0, L(CodeList::MicrostructureDevelopment)},
    {"[GrowthForm]", nullptr, 0, L(CodeList::GrowthForm)},
    {"[ShootConsistency]", nullptr, 0, L(CodeList::ShootConsistency)},
    {"[ShootType]", nullptr, 0, L(CodeList::ShootType)},
    {"[StemColour]", nullptr, 0, L(CodeList::StemColour)},
    {"[FlowerColour]", nullptr, 0, L(CodeList::FlowerColour)},
    {"[FruitType]", nullptr, 0, L(CodeList::FruitType)},
    {"[DiasporeDispersalType]", nullptr, 0, L(CodeList::DiasporeDispersalType)},
    {"[DiasporeSize]", nullptr, 0, L(CodeList::DiasporeSize)},
    {"[RootType]", nullptr, 0, L(CodeList::RootType)},
    {"[SubStorageOrgans]", nullptr, 0, L(CodeList::SubStorageOrgans)},
    {"[GrazingValue]", nullptr, 0, L(CodeList::GrazingValue)},
    {"[PlantSuccession]", nullptr, 0, L(CodeList::PlantSuccession)},
    {"[GrazingStatus]", nullptr, 0, L(CodeList::GrazingStatus)},
    {"[Pallatability]", nullptr, 0, L(CodeList::Palatability)},
    {"[Metabolism]", nullptr, 0, L(CodeList::Metabolism)},
    {"[Cites]", nullptr, 0, L(CodeList::Cites)},
    {"[Vulnerability]", nullptr, 0, L(CodeList::Vulnerability)},
    {"[LifeForm]", nullptr, 0, L(CodeList::LifeForm)},
    {"[Duration]", nullptr, 0, L(CodeList::Duration)},
    {"[LeafForm]", nullptr, 0, L(CodeList::LeafForm)},
    {"[LeafletForm]", nullptr, 0, L(CodeList::LeafletForm)},
    {"[LeafPersistenceType]", nullptr, 0, L(CodeList::LeafPersistenceType)},
    {"[LeafConsistency]", nullptr, 0, L(CodeList::LeafConsistency)},
    {"[Alien]", nullptr, 0, L(CodeList::Alien)},
    {"[ProtectedSpecies]", nullptr, 0, L(CodeList::ProtectedSpecies)},
    {"[Class]", nullptr, 0, L(CodeList::PlantClass)},
};

// The general part of the help text. OnInitDialog keeps it in m_strBaseInfo, and each change of
// field builds m_strInfo afresh from it, so the paragraphs about single fields do not pile up.
QString BaseInfo()
{
    return QStringLiteral("This function sets a constant value in a field of your choice in all records seen by the current filter. ")
           + QStringLiteral("This is convenient if you want to change many records with a single action. But be cautious. ")
           + QStringLiteral("There is no undo function and all records in the current filter will be changed.\n\n")
           + QStringLiteral("The field is selectable in the first combo box that provides all non key fields. ")
           + QStringLiteral("The value can be inserted in the second field. For defined terms there will be offered all possible terms. ")
           + QStringLiteral("For free input (textual or numeric) there will be an edit field. The entry will be put in the respective ")
           + QStringLiteral("field of all records which are in the current filter.");
}

} // namespace

CDialogSetFieldEntry::CDialogSetFieldEntry(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Ersetzen"));
    m_pLabelOne = dlg::MakeStatic(this, dlg::kIdLabelOne, QStringLiteral("Label field one"));
    m_pFieldList = new QComboBox(this);
    SetControlId(m_pFieldList, kIdFieldList);
    m_pFieldList->setMinimumWidth(220);
    m_pLabelTwo = dlg::MakeStatic(this, dlg::kIdLabelTwo, QStringLiteral("Label field two"));
    m_pTermList = new QComboBox(this);
    SetControlId(m_pTermList, kIdTermList);
    m_pTermList->setMinimumWidth(220);
    m_pFreeValue = new QLineEdit(this);
    SetControlId(m_pFreeValue, kIdFreeValue);
    m_pAppend = dlg::MakeCheck(this, kIdAppend, QStringLiteral("Append"));
    m_pAppendLabel = dlg::MakeStatic(this, kIdAppendLabel, QStringLiteral("Separator"));
    m_pAppendSeparator = new QComboBox(this);
    SetControlId(m_pAppendSeparator, kIdAppendSeparator);
    m_pAppendSeparator->setEditable(true);
    m_pPrepend = dlg::MakeCheck(this, kIdPrepend, QStringLiteral("Prepend"));
    m_pPrependLabel = dlg::MakeStatic(this, kIdPrependLabel, QStringLiteral("Separator"));
    m_pPrependSeparator = new QComboBox(this);
    SetControlId(m_pPrependSeparator, kIdPrependSeparator);
    m_pPrependSeparator->setEditable(true);
    // The separators appear only once their box is ticked; OnAppend and OnPrepend show them.
    m_pAppendLabel->hide();
    m_pAppendSeparator->hide();
    m_pPrependLabel->hide();
    m_pPrependSeparator->hide();
    auto* ok = dlg::MakeButton(this, ui::kIdOk, QStringLiteral("OK"), true);
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    m_pHelp = dlg::MakeButton(this, dlg::kIdResourceHelp, QStringLiteral("Help"));
    m_pBackup = dlg::MakeCheck(this, kIdBackup, QStringLiteral("Backup"));
    m_pInfo = dlg::MakeStatic(this, dlg::kIdInfo, QStringLiteral("Basis-Info"));
    m_pInfo->setMinimumSize(560, 260);

    connect(ok, &QPushButton::clicked, this, &CDialogSetFieldEntry::accept);
    connect(cancel, &QPushButton::clicked, this, &CDialogSetFieldEntry::reject);
    connect(m_pHelp, &QPushButton::clicked, this, &CDialogSetFieldEntry::OnHelp);
    connect(m_pFieldList, &QComboBox::currentIndexChanged, this, [this] {
        // The signal also fires when the code fills the list or sets its index; the flag lets only
        // the other changes through. The same test guards the term list, the free value and both
        // separators.
        if (!m_bQuiet)
            OnSelChangeField();
    });
    connect(m_pTermList, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bQuiet)
            OnSelChangeTerm();
    });
    connect(m_pFreeValue, &QLineEdit::textChanged, this, [this] {
        if (!m_bQuiet)
            OnChangeFreeValue();
    });
    // No guard is needed here: clicked is not sent when Transfer calls setChecked.
    connect(m_pAppend, &QCheckBox::clicked, this, &CDialogSetFieldEntry::OnAppend);
    connect(m_pPrepend, &QCheckBox::clicked, this, &CDialogSetFieldEntry::OnPrepend);
    connect(m_pAppendSeparator, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bQuiet)
            OnSelChangeAppendSeparator();
    });
    connect(m_pPrependSeparator, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bQuiet)
            OnSelChangePrependSeparator();
    });

    auto* valueRow = new QGridLayout;
    valueRow->addWidget(m_pTermList, 0, 0);
    // Shares cell 0, 0 with the term list. This works because SetOptions is never called with both
    // of them shown, so one takes the place of the other.
    valueRow->addWidget(m_pFreeValue, 0, 0);
    auto* appendRow = new QHBoxLayout;
    appendRow->addWidget(m_pAppend);
    appendRow->addWidget(m_pAppendLabel);
    appendRow->addWidget(m_pAppendSeparator);
    appendRow->addStretch(1);
    auto* prependRow = new QHBoxLayout;
    prependRow->addWidget(m_pPrepend);
    prependRow->addWidget(m_pPrependLabel);
    prependRow->addWidget(m_pPrependSeparator);
    prependRow->addStretch(1);
    valueRow->addLayout(appendRow, 0, 1);
    valueRow->addLayout(prependRow, 1, 1);

    auto* buttons = dlg::ButtonColumn({ok, cancel, m_pHelp});
    buttons->addWidget(m_pBackup);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pLabelOne, 0, 0);
    grid->addWidget(m_pFieldList, 1, 0);
    grid->addWidget(m_pLabelTwo, 2, 0);
    grid->addLayout(valueRow, 3, 0);
    grid->addLayout(buttons, 0, 1, 4, 1);
    grid->addWidget(m_pInfo, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
}

CDialogSetFieldEntry::~CDialogSetFieldEntry() = default;

// Records what the current kind of field allows, without touching a control; ShowValueControls and
// Transfer make it visible. A tick that is no longer offered is dropped here, so that Append
// chosen for a text field does not stay in force for a numeric one.
void CDialogSetFieldEntry::SetOptions(bool showTermList, bool showFreeValue, bool offerAppend, bool offerPrepend)
{
    m_bShowTermList = showTermList;
    m_bShowFreeValue = showFreeValue;
    m_bOfferAppend = offerAppend;
    m_bOfferPrepend = offerPrepend;
    if (!offerAppend)
        m_bAppend = 0;
    if (!offerPrepend)
        m_bPrepend = 0;
}

// Selects an entry by its exact text, case included. An editable list shows the text even when no
// entry matches, while a fixed list then keeps its selection. Setting the index sends a change
// signal, so callers set m_bQuiet first.
void CDialogSetFieldEntry::SelectText(QComboBox* list, const QString& text)
{
    if (list->isEditable()) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
        list->setEditText(text);
        return;
    }
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

// Members to controls, without running any handler.
void CDialogSetFieldEntry::Transfer()
{
    m_bQuiet = true;
    m_pLabelOne->setText(m_strLabelOne);
    m_pLabelTwo->setText(m_strLabelTwo);
    m_pInfo->setText(m_strInfo);
    m_pAppend->setChecked(m_bAppend != 0);
    m_pPrepend->setChecked(m_bPrepend != 0);
    m_pBackup->setChecked(m_bBackup != 0);
    // An empty text means that nothing is requested, and the list keeps its current entry. The
    // free value below is different: there an empty text clears the field.
    if (!m_strAppendSeparator.isEmpty())
        SelectText(m_pAppendSeparator, m_strAppendSeparator);
    if (!m_strPrependSeparator.isEmpty())
        SelectText(m_pPrependSeparator, m_strPrependSeparator);
    if (!m_strFieldText.isEmpty())
        SelectText(m_pFieldList, m_strFieldText);
    if (!m_strTermText.isEmpty())
        SelectText(m_pTermList, m_strTermText);
    m_pFreeValue->setText(m_strFreeValue);
    m_bQuiet = false;
}

// The members as someone left them who used the dialog: a changed field, term or typed
// value then runs its handler, as the user's own choice would.
void CDialogSetFieldEntry::ToControls()
{
    // Copies are needed because the members are overwritten twice below: first with what the
    // controls show, then by FromControls inside OnSelChangeField.
    const QString fieldText = m_strFieldText;
    const QString termText = m_strTermText;
    const QString freeValue = m_strFreeValue;
    const int fieldBefore = m_pFieldList->currentIndex();
    // The value row keeps what it shows until the field is settled.
    m_strFieldText = m_pFieldList->currentText();
    m_strTermText = m_pTermList->currentText();
    m_strFreeValue = m_pFreeValue->text();
    Transfer();
    if (!fieldText.isEmpty()) {
        m_bQuiet = true;
        SelectText(m_pFieldList, fieldText);
        m_bQuiet = false;
        // The field is settled before the term, because a change of field rebuilds the term list.
        // If the list stood at entry 0 and the text names entry 3, OnSelChangeField loads the
        // terms of entry 3, and the wanted term is searched among those.
        if (m_pFieldList->currentIndex() != fieldBefore)
            OnSelChangeField();
    }
    // Taken after the field handler has run, so that only the difference between its default and
    // the wanted value counts as a change below.
    const int termBefore = m_pTermList->currentIndex();
    const QString freeBefore = m_pFreeValue->text();
    m_bQuiet = true;
    if (!termText.isEmpty())
        SelectText(m_pTermList, termText);
    m_pFreeValue->setText(freeValue);
    m_bQuiet = false;
    // At most one value handler runs, and a changed typed text goes before a changed term. Both
    // handlers start with FromControls; the last branch calls it directly, so the members match
    // the controls in every case.
    if (m_pFreeValue->text() != freeBefore)
        OnChangeFreeValue();
    else if (m_pTermList->currentIndex() != termBefore)
        OnSelChangeTerm();
    else
        FromControls();
}

// Reads all inputs, not just the one that changed. A handler that later calls Transfer therefore
// writes back the user's latest entries instead of older member values.
void CDialogSetFieldEntry::FromControls()
{
    m_strFieldText = m_pFieldList->currentText();
    m_strTermText = m_pTermList->currentText();
    m_strAppendSeparator = m_pAppendSeparator->currentText();
    m_strPrependSeparator = m_pPrependSeparator->currentText();
    m_strFreeValue = m_pFreeValue->text();
    m_bAppend = m_pAppend->isChecked() ? 1 : 0;
    m_bPrepend = m_pPrepend->isChecked() ? 1 : 0;
    m_bBackup = m_pBackup->isChecked() ? 1 : 0;
}

bool CDialogSetFieldEntry::OnOK()
{
    // Leaves m_strValue alone: the handler of the last term or typed text has already set it.
    FromControls();
    return true;
}

void CDialogSetFieldEntry::FillSeparatorList(QComboBox* list)
{
    // Clearing and refilling moves the index. Unsilenced, the handlers would store those passing
    // positions over the separator indexes that OnAppend and OnPrepend use later.
    m_bQuiet = true;
    list->clear();
    list->addItems(SeparatorEntries());
    list->setCurrentIndex(0);
    m_bQuiet = false;
}

void CDialogSetFieldEntry::ShowValueControls()
{
    m_pTermList->setVisible(m_bShowTermList);
    m_pFreeValue->setVisible(m_bShowFreeValue);
    m_pAppend->setVisible(m_bOfferAppend);
    // Hides label and separator but never shows them: that an option is offered does not mean it
    // is ticked. OnAppend and OnPrepend show them for a ticked box.
    if (!m_bOfferAppend) {
        m_pAppendLabel->hide();
        m_pAppendSeparator->hide();
    }
    m_pPrepend->setVisible(m_bOfferPrepend);
    if (!m_bOfferPrepend) {
        m_pPrependLabel->hide();
        m_pPrependSeparator->hide();
    }
}

void CDialogSetFieldEntry::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    m_strBaseInfo = BaseInfo();
    m_strInfo = m_strBaseInfo;
    // Must come before OnSelChangeField, which begins with FromControls and would otherwise
    // replace the caller's ticks and free value with the state of untouched controls.
    Transfer();
    FillSeparatorList(m_pAppendSeparator);
    FillSeparatorList(m_pPrependSeparator);
    ShowValueControls();
    m_bQuiet = true;
    // The starting field comes from m_nFieldIndex, not from m_strFieldText, which the first
    // FromControls overwrites. An index out of range falls back to the first field: with 5 fields,
    // 7 becomes 0.
    m_pFieldList->clear();
    for (int r = 0; m_pFields && r < m_nFieldCount; ++r)
        m_pFieldList->addItem(m_pFields->GetCellText(r, 0));
    if (m_nFieldCount > 0)
        m_pFieldList->setCurrentIndex(m_nFieldIndex >= 0 && m_nFieldIndex < m_nFieldCount ? m_nFieldIndex : 0);
    m_bQuiet = false;
    // Called directly, because the list was filled in silence. Relying on the signal would not do
    // either, since selecting entry 0 when it is already current sends none.
    OnSelChangeField();
    // These two follow the field handler, which may have dropped the ticks; they show the
    // separators only for ticks that are left.
    OnAppend();
    OnPrepend();
    m_pHelp->setVisible(!m_strHelpTopic.isEmpty());
    m_pBackup->setVisible(m_bOfferBackup);
    if (m_bOfferBackup)
        m_pBackup->setText(m_strBackupCaption);
}

// Appends the terms of one field to the list, which the caller has cleared and silenced. The list
// stays empty when the field has no source, when its recordset cannot be created or when the
// caller supplied no m_fnFillTerms.
void CDialogSetFieldEntry::FillTermList(const QString& field)
{
    const TermSource* source = nullptr;
    for (const TermSource& s : kSources) {
        if (field == QLatin1String(s.field)) {
            source = &s;
            break;
        }
    }
    if (!source)
        return;
    if (source->className) {
        std::unique_ptr<dao::Recordset> set = schema::CreateRecordset(source->className);
        if (!set || !m_fnFillTerms)
            return;
        // The filler receives an open recordset that is closed right afterwards and destroyed at
        // the end of this block, so it must not keep the pointer.
        set->Open();
        m_fnFillTerms(m_pTermList, set.get());
        set->Close();
    } else if (source->fixedList != 0) {
        // Both fixed lists share the first four terms, but only list 1 has "extreme". So "unknown"
        // has index 5 in list 1 and index 4 in list 2, and an index means nothing without its
        // field.
        m_pTermList->addItems({QStringLiteral("none"), QStringLiteral("slight"), QStringLiteral("moderate"),
                               QStringLiteral("severe")});
        if (source->fixedList == 1)
            m_pTermList->addItem(QStringLiteral("extreme"));
        m_pTermList->addItem(QStringLiteral("unknown"));
    } else {
        m_pTermList->addItems(reference::CodeListTermList(CodeList(source->codeList)));
    }
}

// Rebuilds the value part for the selected field. Column 1 of its row gives the field name, column
// 2 the type and column 3 the kind of input: 12 and 14 take defined terms, 13 takes true/false, a
// number or text depending on the type. Without a row all three keep their empty defaults, which
// leads to the last branch.
void CDialogSetFieldEntry::OnSelChangeField()
{
    FromControls();
    m_nFieldIndex = m_pFieldList->currentIndex();
    QString field;
    int type = 0;
    int labelKind = 0;
    if (m_pFields && m_nFieldIndex >= 0) {
        field = m_pFields->GetCellText(m_nFieldIndex, 1);
        type = m_pFields->GetCellLong(m_nFieldIndex, 2);
        labelKind = m_pFields->GetCellLong(m_nFieldIndex, 3);
    }
    m_bQuiet = true;
    // Silenced because the index drops to -1 on clearing, and OnSelChangeTerm would store that
    // over the m_nTermIndex used below.
    m_pTermList->clear();
    m_bQuiet = false;

    if (labelKind == 12 || labelKind == 14) {
        SetOptions(true, false, false, false);
        m_strInfo = m_strBaseInfo + QStringLiteral("\n\n") + QStringLiteral("At the moment a field with defined terms is selected.")
                    + QStringLiteral("\n\n")
                    + QStringLiteral("If this is the field you want please choose one of the terms in the pick list and press [OK].");
        m_strLabelTwo = QStringLiteral("Choose a value");
        ShowValueControls();
        // Comes before the list is filled for two reasons: it ends by clearing m_bQuiet, and with
        // the list still empty the term text of the previous field can match nothing. The
        // selection is then decided by m_nTermIndex alone.
        Transfer();
        m_bQuiet = true;
        FillTermList(field);
        // The index may stem from another field. Index 4 is kept in a list of 6 terms but becomes
        // 0 in a list of 3; in an empty list the next line selects -1.
        if (m_nTermIndex < 0 || m_nTermIndex >= m_pTermList->count())
            m_nTermIndex = 0;
        m_pTermList->setCurrentIndex(m_nTermIndex < m_pTermList->count() ? m_nTermIndex : -1);
        m_bQuiet = false;
    } else if (labelKind == 13) {
        // Types are told apart only within kind 13: 1 offers true and false, 3, 4 and 7 take
        // numbers, and the rest count as text. Text alone offers Append and Prepend.
        if (type == 1) {
            SetOptions(true, false, false, false);
            m_bQuiet = true;
            m_pTermList->addItems({QStringLiteral("true"), QStringLiteral("false")});
            if (m_nTermIndex < 0 || m_nTermIndex > 1)
                m_nTermIndex = 0;
            m_pTermList->setCurrentIndex(m_nTermIndex);
            m_bQuiet = false;
            m_strLabelTwo = QStringLiteral("Choose a value");
            m_strInfo = m_strBaseInfo + QStringLiteral("\n\n")
                        + QStringLiteral("At the moment a boolean field is selected. Only the entries true and false are possible.")
                        + QStringLiteral("\n\n")
                        + QStringLiteral("If this is the field you want please choose true or false and press [OK].");
        } else if (type == 3 || type == 4 || type == 7) {
            SetOptions(false, true, false, false);
            m_strLabelTwo = QStringLiteral("Enter a value");
            m_strInfo = m_strBaseInfo + QStringLiteral("\n\n")
                        + QStringLiteral("At the moment a field with numerical input is selected. Characteres other than 0,...,9,-,. will be rejected.")
                        + QStringLiteral("\n\n")
                        + QStringLiteral("If this is the field you want please type in your numerical input and press [OK].");
        } else {
            SetOptions(false, true, true, true);
            m_strLabelTwo = QStringLiteral("Enter a value");
            m_strInfo = m_strBaseInfo + QStringLiteral("\n\n") + QStringLiteral("At the moment a field with textual input is selected.")
                        + QStringLiteral("\n\n")
                        + QStringLiteral("If this is the field you want, please type in your input. Textual input can substitute the ")
                        + QStringLiteral("current entry in the field. If you want this first setting or overwriting, please keep sure ")
                        + QStringLiteral("that neither ‘Append’ nor ‘Prepend’ is ticked. If you want the new text at the ")
                        + QStringLiteral("end (begin) of the old text, please tick ‘Append’ (‘Prepend’). Then a pick list opens and ")
                        + QStringLiteral("you can choose the separator character between the old text and the new text.")
                        + QStringLiteral("\n\n") + QStringLiteral("Confirm your entries with [OK].");
        }
        ShowValueControls();
        // Also unticks the boxes whose flags SetOptions has just cleared. A typed value survives
        // the move to another free field, since it was read at the start and is written back here.
        Transfer();
    } else {
        ui::Message(QStringLiteral("Error 771896: A strange kind of value."));
        SetOptions(false, false, false, false);
        m_strLabelTwo.clear();
        m_strValue.clear();
        // Returning here keeps m_strValue empty; going on would run OnChangeFreeValue, which fills
        // it from the edit field again.
        return;
    }
    // The controls were changed in silence, so the handler is run by hand. Without it m_strValue
    // would still hold the value chosen for the previous field.
    if (m_bShowTermList)
        OnSelChangeTerm();
    else
        OnChangeFreeValue();
}

void CDialogSetFieldEntry::OnSelChangeTerm()
{
    FromControls();
    // Remembered so that the next term field can start at the same position, if its list is long
    // enough.
    m_nTermIndex = m_pTermList->currentIndex();
    m_strValue = m_strTermText;
}

void CDialogSetFieldEntry::OnChangeFreeValue()
{
    FromControls();
    // Marks the value as typed, not picked. A term field selected afterwards finds -1 out of range
    // and starts at its first entry.
    m_nTermIndex = -1;
    m_strValue = m_strFreeValue;
}

void CDialogSetFieldEntry::OnAppend()
{
    FromControls();
    const bool on = m_bAppend != 0;
    m_pAppendLabel->setVisible(on);
    m_pAppendSeparator->setVisible(on);
    if (on) {
        m_bQuiet = true;
        // Brings back the separator picked last, or the caller's index on first use. It is
        // silenced because the stored index does not change.
        m_pAppendSeparator->setCurrentIndex(m_nAppendSeparatorIndex);
        m_bQuiet = false;
    }
}

// Works like OnAppend but with its own tick and index, so both can be on together with different
// separators.
void CDialogSetFieldEntry::OnPrepend()
{
    FromControls();
    const bool on = m_bPrepend != 0;
    m_pPrependLabel->setVisible(on);
    m_pPrependSeparator->setVisible(on);
    if (on) {
        m_bQuiet = true;
        m_pPrependSeparator->setCurrentIndex(m_nPrependSeparatorIndex);
        m_bQuiet = false;
    }
}

void CDialogSetFieldEntry::OnSelChangeAppendSeparator()
{
    // Stores only the position; the separator text itself is read by the next FromControls, at the
    // latest on OK.
    m_nAppendSeparatorIndex = m_pAppendSeparator->currentIndex();
}

void CDialogSetFieldEntry::OnSelChangePrependSeparator()
{
    m_nPrependSeparatorIndex = m_pPrependSeparator->currentIndex();
}

void CDialogSetFieldEntry::OnHelp()
{
    // The button is hidden at opening when the topic is empty, so a click normally comes with a
    // topic set.
    dlg::ShowHelpTopic(m_strHelpTopic);
}
