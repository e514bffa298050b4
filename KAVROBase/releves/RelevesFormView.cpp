// The relevé form view: its table of controls at the template's positions, the header
// bar, the initial update, the display of a record with its plot fields and picture,
// the move-and-refresh of the grids and the command tables.
#include "RelevesFormView.h"

#include "analyse/listtools/ReleveCounts.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/PlotRecord.h"
#include "releves/reports/ReleveReports.h"
#include "views/RecordFormUi.h"
#include "views/RecordNavigation.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/UiTables.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "listview/ListViewFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Releves (time-dependent summarising plot data) ");

using RV = CRelevesFormView;

// The template's positions are dialog units of its 8-point font: 3/2 pixel across, 13/8
// down. The template's top 44 units hold the header bar, which stands above the form.
constexpr int kTopUnits = 44;
int Px(int dluX) { return (dluX * 3 + 1) / 2; }
int Py(int dluY) { return (dluY * 13 + 4) / 8; }
QRect DluRect(int x, int y, int w, int h, bool header = true)
{
    const int top = header ? y - kTopUnits : y;
    return QRect(Px(x), Py(top), Px(x + w) - Px(x), Py(top + h) - Py(top));
}

struct Place {
    int id, x, y, w, h;
};
// The controls of dialog 311: (left, top, width, height) in dialog units; the fields of
// the observatory and the inclination widened to hold their values at the form's font.
constexpr Place kPlaces[] = {
    {RV::IDC_PLOT_NUMBER, 11, 64, 54, 13}, {RV::IDC_DATE, 66, 64, 50, 13},
    {RV::IDC_RELEVE_NUMBER, 117, 64, 90, 13}, {RV::IDC_RESPONSIBLE_PERSON, 208, 64, 95, 13},
    {RV::IDC_FIELDBOOK, 304, 64, 136, 13}, {RV::IDC_COUNTRY, 10, 94, 63, 12},
    {RV::IDC_ADMINISTRATION_UNIT, 100, 94, 97, 13}, {RV::IDC_LOCALITY, 197, 94, 150, 13},
    {RV::IDC_OBSERVATORY, 49, 107, 40, 12}, {RV::IDC_OBSERVATORY_NAME, 92, 107, 243, 12},
    {RV::IDC_HECTARE, 9, 128, 39, 12}, {RV::IDC_PLOT_SIZE, 54, 128, 43, 12},
    {RV::IDC_ALTITUDE, 100, 128, 36, 12}, {RV::IDC_EXPOSITION, 142, 128, 39, 12},
    {RV::IDC_INCLINATION_DEGREE, 193, 128, 26, 12}, {RV::IDC_INCLINATION_PERCENT, 222, 128, 28, 12},
    {RV::IDC_NOTES, 9, 141, 318, 43}, {RV::IDC_IMAGE_BUTTON, 330, 186, 17, 12},
    {RV::IDC_IMAGE_FILE, 348, 186, 222, 12}, {RV::IDC_PLANT_FORMATION, 100, 199, 169, 13},
    {RV::IDC_SPEC_VEG_PATTERN, 100, 213, 169, 13}, {RV::IDC_SPECIES_IDENTIFIED, 351, 213, 25, 12},
    {RV::IDC_SPECIES_NOT_IDENTIFIED, 393, 213, 25, 12}, {RV::IDC_SPECIES_TOTAL, 435, 213, 25, 12},
    {RV::IDC_DISK_PASTURE_METRE, 537, 212, 32, 13}, {RV::IDC_PLANT_COMMUNITY, 100, 227, 470, 14},
    {RV::IDC_JOKER_A, 351, 242, 92, 12}, {RV::IDC_JOKER_B, 478, 242, 92, 12},
    {RV::IDC_SHOW_STRUCTURE, 68, 255, 27, 13}, {RV::IDC_SHOW_STRUCTURE_LAYERS, 103, 255, 27, 13},
    {RV::IDC_SHOW_LOWER_PLANTS, 178, 255, 27, 13}, {RV::IDC_SHOW_INVENTORY, 68, 268, 27, 13},
    {RV::IDC_SHOW_INVENTORY_LAYERS, 103, 268, 27, 13}, {RV::IDC_SHOW_ANIMALS, 178, 268, 27, 13},
    {RV::IDC_CELL_EDITOR, 221, 262, 70, 12},
};

struct TemplateLabel {
    const char* text;
    int x, y;
};
// The labels of the template (left, top in dialog units).
const TemplateLabel kLabels[] = {
    {"Plot number", 12, 56}, {"Date", 68, 56}, {"Releve number", 118, 56},
    {"Responsible person", 211, 56}, {"Field book", 304, 56}, {"Country:", 10, 86},
    {"Administration unit:", 100, 86}, {"Locality:", 197, 86}, {"Observatory", 6, 108},
    {"Hectare", 10, 119}, {"Size [m\u00b2]", 54, 119}, {"Altitude [m]", 100, 119},
    {"Exposition [\u00b0]", 142, 119}, {"Inclination [\u00b0] / [%]", 193, 119},
    {"Notes", 329, 132}, {"Image file", 298, 188}, {"Plant formation", 10, 201},
    {"identified", 349, 203}, {"not identified", 384, 203}, {"total", 439, 203},
    {"Specific vegetation patterns", 10, 215}, {"Number of species", 276, 215},
    {"Disk pasture metre", 474, 214}, {"Plant community", 43, 229}, {"Joker A", 318, 243},
    {"Tableau", 68, 246}, {"Layers", 104, 246}, {"Joker B", 448, 243},
    {"Releve structure", 10, 257}, {"Lower plants", 134, 257}, {"Releve inventory", 10, 270},
    {"Animals", 140, 270},
};

QString Text(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToText();
}

} // namespace

CRelevesFormView::CRelevesFormView()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    CreateForm(ControlTable());
    LayOutHeader();
    BuildHeader();
    RegisterCommands();
    RegisterEditCommands();
    RegisterToolCommands();
    releve_reports::RegisterReportCommands(*this);
    RegisterViewCommands();
    m_pPrintTableau = std::make_unique<CTableau>();
    m_pPageTableau = std::make_unique<CTableau>();
    Page()->installEventFilter(this);
    Page()->setFocusPolicy(Qt::ClickFocus);
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE, IDC_RELEVE_NUMBER, IDC_IMAGE_FILE, IDC_NOTES, IDC_RESPONSIBLE_PERSON,
                   IDC_FIELDBOOK})
        if (QWidget* w = GetDlgItem(id))
            w->installEventFilter(this);
}

CRelevesFormView::~CRelevesFormView()
{
    for (dao::Recordset* set : std::initializer_list<dao::Recordset*>{
             m_pFieldbooksSet.get(), m_pResponsiblePersonsSet.get(), m_pPlotsSet.get(),
             m_pPlantFormationsSet.get(), m_pSpecVegPatternsSet.get(), m_pSpeciesSet.get(),
             m_pLowerPlantsSet.get(), m_pAnimalsSet.get()})
        if (set && set->IsOpen())
            set->Close();
}

std::vector<CtrlRow> CRelevesFormView::ControlTable()
{
    using namespace ctl;
    const unsigned ro = kCtrlReadOnly;
    return {
        Edit(IDC_PLOT_NUMBER, "", &m_strPlotNumber),
        Edit(IDC_DATE, "", &m_strDate),
        Edit(IDC_RELEVE_NUMBER, "", &m_strReleveNumber),
        DropList(IDC_RESPONSIBLE_PERSON, "", &m_strResponsiblePerson, {}, kCtrlSorted),
        DropList(IDC_FIELDBOOK, "", &m_strFieldbook, {}, kCtrlSorted),
        Edit(IDC_COUNTRY, "", &m_strCountry, {}, ro),
        Edit(IDC_ADMINISTRATION_UNIT, "", &m_strAdministrationUnit, {}, ro),
        Edit(IDC_LOCALITY, "", &m_strLocality, {}, ro),
        Edit(IDC_OBSERVATORY, "", &m_strObservatory, {}, ro),
        Edit(IDC_OBSERVATORY_NAME, "", &m_strObservatoryName, {}, ro),
        Edit(IDC_HECTARE, "", &m_strHectare, {}, ro),
        Edit(IDC_PLOT_SIZE, "", &m_strPlotSize, {}, ro),
        Edit(IDC_ALTITUDE, "", &m_strAltitude, {}, ro),
        Edit(IDC_EXPOSITION, "", &m_strExposition, {}, ro),
        Edit(IDC_INCLINATION_DEGREE, "", &m_strInclinationDegree, {}, ro),
        Edit(IDC_INCLINATION_PERCENT, "", &m_strInclinationPercent, {}, ro),
        Memo(IDC_NOTES, "", &m_strNotes),
        Button(IDC_IMAGE_BUTTON, "..."),
        Edit(IDC_IMAGE_FILE, "", &m_strPhoto),
        DropList(IDC_PLANT_FORMATION, "", &m_strPlantFormation),
        DropList(IDC_SPEC_VEG_PATTERN, "", &m_strSpecVegPattern),
        Edit(IDC_SPECIES_IDENTIFIED, "", &m_strSpeciesIdentified, {}, ro),
        Edit(IDC_SPECIES_NOT_IDENTIFIED, "", &m_strSpeciesNotIdentified, {}, ro),
        Edit(IDC_SPECIES_TOTAL, "", &m_strSpeciesTotal, {}, ro),
        Edit(IDC_DISK_PASTURE_METRE, "", &m_dDiskPastureMetre),
        Edit(IDC_PLANT_COMMUNITY, "", &m_strPlantCommunity, MaxChars(255)),
        Edit(IDC_JOKER_A, "", &m_strJokerA, MaxChars(25)),
        Edit(IDC_JOKER_B, "", &m_strJokerB, MaxChars(25)),
        Button(IDC_SHOW_STRUCTURE, "hide"),
        Button(IDC_SHOW_STRUCTURE_LAYERS, "hide"),
        Button(IDC_SHOW_LOWER_PLANTS, "hide"),
        Button(IDC_SHOW_INVENTORY, "hide"),
        Button(IDC_SHOW_INVENTORY_LAYERS, "hide"),
        Button(IDC_SHOW_ANIMALS, "hide"),
        Edit(IDC_CELL_EDITOR, "", &m_strCellEdit, {}, kCtrlDisabled | kCtrlHidden),
    };
}

void CRelevesFormView::LayOutHeader()
{
    // The page's own layout gives way to the template's places; the grids are drawn on
    // the page below them.
    QWidget* page = Page();
    delete page->layout();
    auto* group = new QGroupBox(QStringLiteral("General data"), page);
    group->setGeometry(DluRect(7, 45, 493, 40));
    group->lower();
    for (const Place& p : kPlaces) {
        QWidget* w = GetDlgItem(p.id);
        if (!w)
            continue;
        QRect r = DluRect(p.x, p.y, p.w, p.h);
        if (qobject_cast<QComboBox*>(w))
            r.setHeight(std::max(r.height(), 22));
        w->setGeometry(r);
    }
    for (const TemplateLabel& l : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(l.text), page);
        label->adjustSize();
        label->move(Px(l.x), Py(l.y - kTopUnits));
        m_templateLabels.push_back(label);
    }
    for (int id : {IDC_OBSERVATORY, IDC_INCLINATION_DEGREE})
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            e->setAlignment(Qt::AlignRight);
    for (int id : {IDC_SPECIES_IDENTIFIED, IDC_SPECIES_NOT_IDENTIFIED, IDC_SPECIES_TOTAL, IDC_CELL_EDITOR})
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            e->setAlignment(Qt::AlignCenter);
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_CELL_EDITOR)))
        e->setFrame(false);
    // The species counts on their own background.
    for (int id : {IDC_SPECIES_IDENTIFIED, IDC_SPECIES_NOT_IDENTIFIED, IDC_SPECIES_TOTAL})
        if (QWidget* w = GetDlgItem(id))
            w->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 255);"));
    // The picture stands right of the plot's fields, between the group and the image file.
    const QRect below = GetDlgItem(IDC_IMAGE_FILE)->geometry();
    m_rcPicture = CRectL{526, Py(85 - kTopUnits) + 3, 837, below.top() - 5};
    // The grids start 5 pixels below the last row of show buttons.
    const QRect last = GetDlgItem(IDC_SHOW_INVENTORY)->geometry();
    m_nGridTop = m_nGridTop2 = last.y() + last.height() + 5;
    page->setMinimumSize(m_scrollSize);
}

void CRelevesFormView::BuildHeader()
{
    m_pHeaderArea = InstallFormViewHeaderBar(
        *this, m_header, false, FormViewHeaderBar::IDC_LINK_RELEVES, [this](int id) { OnHeaderClicked(id); },
        [this] {
            SetModifiedFlags(true, m_bStructureModified, m_bInventoryModified, m_bKeyModified);
            TakeTypedOrder(m_header, m_dNumericOrder);
        });
    m_header.numericalOrder->installEventFilter(this);
}

QComboBox* CRelevesFormView::Combo(int id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CRelevesFormView::DoDataExchange(CDataExchange* pDX)
{
    // The numerical-order edit is no part of the exchange: a typed order is taken when valid.
    if (!pDX->m_bSaveAndValidate)
        ShowHeaderValues(m_header, num::Format("%g", m_dNumericOrder), m_bSelection, m_bInputMode);
}

void CRelevesFormView::OnHeaderClicked(int id)
{
    if (id == FormViewHeaderBar::IDC_SELECTION) {
        ClearCurrentCell();
        ToggleSelection(m_header, m_bSelection);
        SetModifiedFlags(true, m_bStructureModified, m_bInventoryModified, m_bKeyModified);
    } else if (id >= FormViewHeaderBar::IDC_LINK_PLOTS && id <= FormViewHeaderBar::IDC_LINK_ANIMALS) {
        OnLink(id);
    } else if (id == FormViewHeaderBar::IDC_INPUT_MODE) {
        CZelle hint;
        ToggleInputMode(m_header, m_bInputMode, hint);
        if (GetDocument())
            GetDocument()->UpdateAllViews(this, CH_INPUTMODE, &hint);
    }
}

void CRelevesFormView::OnControlEdited(int id)
{
    if (id == IDC_CELL_EDITOR) {
        OnCellEditorChange();
        return;
    }
    if (id == IDC_PLOT_NUMBER || id == IDC_DATE)
        SetModifiedFlags(true, true, true, true);
    else
        SetModifiedFlags(true, m_bStructureModified, m_bInventoryModified, m_bKeyModified);
}

void CRelevesFormView::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_SHOW_STRUCTURE:
    case IDC_SHOW_STRUCTURE_LAYERS:
    case IDC_SHOW_INVENTORY:
    case IDC_SHOW_INVENTORY_LAYERS:
    case IDC_SHOW_LOWER_PLANTS:
    case IDC_SHOW_ANIMALS:
        OnShowButton(id);
        break;
    case IDC_IMAGE_BUTTON:
        OnImageFile();
        break;
    default:
        break;
    }
}

void CRelevesFormView::SetModifiedFlags(bool header, bool structure, bool inventory, bool key)
{
    m_bHeaderModified = header || key;
    m_bStructureModified = structure || key;
    m_bInventoryModified = inventory || key;
    m_bKeyModified = key;
    m_bAnyModified = m_bHeaderModified || m_bStructureModified || m_bInventoryModified || m_bKeyModified;
    SetModified(m_bAnyModified);
    UpdateLinkButtons();
}

void CRelevesFormView::EnableControls(bool enable)
{
    QWidget* notes = GetDlgItem(IDC_NOTES);
    if (!notes || notes->isEnabled() == enable)
        return;
    // The page takes the focus first: a focused field being disabled would hand it on to
    // the next field, and the scroll area would scroll back to that field.
    Page()->setFocus();
    m_header.inputMode->setEnabled(enable);
    for (int id : {IDC_PLOT_NUMBER, IDC_DATE, IDC_RELEVE_NUMBER, IDC_FIELDBOOK, IDC_RESPONSIBLE_PERSON,
                   IDC_DISK_PASTURE_METRE, IDC_SHOW_STRUCTURE, IDC_SHOW_STRUCTURE_LAYERS, IDC_SHOW_INVENTORY,
                   IDC_SHOW_INVENTORY_LAYERS, IDC_SHOW_LOWER_PLANTS, IDC_SHOW_ANIMALS, IDC_IMAGE_FILE,
                   IDC_IMAGE_BUTTON, IDC_NOTES, IDC_PLANT_FORMATION, IDC_SPEC_VEG_PATTERN, IDC_PLANT_COMMUNITY,
                   IDC_JOKER_A, IDC_JOKER_B, IDC_SPECIES_IDENTIFIED, IDC_SPECIES_NOT_IDENTIFIED,
                   IDC_SPECIES_TOTAL})
        Page()->EnableControl(id, enable);
    m_bGridMode = !enable;
    UpdateLinkButtons();
    Page()->setFocus();
}

// --- initial update ---

void CRelevesFormView::OnInitialUpdate()
{
    m_pDocument = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDocument)
        return;
    SetTableGuard(&m_pDocument->Guard(CKAVROBaseDoc::kReleves));
    try {
        ui::WaitCursor wait;
        m_pPlantFormationsSet = std::make_unique<CPlantFormationsSet>();
        m_pPlantFormationsSet->m_strSort = QStringLiteral("[PlantFormation]");
        m_pSpecVegPatternsSet = std::make_unique<CSpecVegPatternsSet>();
        m_pSpecVegPatternsSet->m_strSort = QStringLiteral("[SpecVegPattern]");
        m_pSpeciesSet = std::make_unique<CSpeciesSet>();
        m_pLowerPlantsSet = std::make_unique<CLowerPlantsSet>();
        m_pAnimalsSet = std::make_unique<CAnimalsSet>();
        for (dao::Recordset* s : std::initializer_list<dao::Recordset*>{m_pSpeciesSet.get(), m_pLowerPlantsSet.get(),
                                                                         m_pAnimalsSet.get()})
            s->m_strSort = QStringLiteral("[PlotNumber],[Date],[SpeciesName]");
        CStammDatenFunktionen::EnsureDefaultRecords();
        for (dao::Recordset* s : std::initializer_list<dao::Recordset*>{
                 m_pPlantFormationsSet.get(), m_pSpecVegPatternsSet.get(), m_pSpeciesSet.get(),
                 m_pLowerPlantsSet.get(), m_pAnimalsSet.get()})
            s->Open();
        m_pFieldbooksSet = std::make_unique<CFieldbooksSet>();
        m_pResponsiblePersonsSet = std::make_unique<CResponsiblePersonsSet>();
        m_pPlotsSet = std::make_unique<CPlotsSet>();
        m_pSet = &m_pDocument->m_RelevesSet;

        // The reserved plot "unspecified"; a read-only file shows its relevés without it.
        m_pPlotsSet->Open();
        if (m_pPlotsSet->CanUpdate() && !m_pPlotsSet->FindFirst(QStringLiteral("[PlotNumber]='unspecified'"))) {
            CPlotsSet& target = m_pDocument->m_PlotsSet.IsOpen() ? m_pDocument->m_PlotsSet : *m_pPlotsSet;
            target.AddNew();
            kit::InitPlotRecord(3, QStringLiteral("unspecified"), target, nullptr);
            target.Update();
            target.SetBookmark(target.GetLastModifiedBookmark());
        }

        Profile profile;
        m_strInventorySort = profile.GetString("Releves", "SortCriterionInventar", QString());
        kit::OpenWithProfileCriteria(*m_pSet, QStringLiteral("Releves"), QStringLiteral("SortCRelevesSet"),
                                     QStringLiteral("ID"), QStringLiteral("ID"));
        m_header.filterInfo->setText(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        m_header.sortInfo->setText(CStammDatenFunktionen::SortDescription(m_pSet));
        if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
            CRelevesSet all;
            all.Open();
            const bool tableEmpty = all.IsBOF() && all.IsEOF();
            all.Close();
            if (tableEmpty && m_pSet->CanUpdate()) {
                m_pSet->AddNew();
                m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), QStringLiteral("unspecified"));
                WriteHeaderFields(3);
                m_pSet->Update();
                m_pSet->Requery();
            } else {
                m_pSet->m_strFilter.clear();
                m_pSet->Requery();
            }
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterNoReleves");
            profile.WriteString("FilterCriterion", "FilterNoReleves", QString());
            m_header.filterInfo->setText(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        }
        m_pSet->MoveLast();
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());

        m_pResponsiblePersonsSet->Open();
        m_pFieldbooksSet->Open();
        FillCombos();

        // The relevé of the plot, habitat, land use or species record shown elsewhere.
        m_strPlotNumber = m_pSet->m_PlotNumber;
        m_strDate = m_pSet->m_Date;
        for (dao::Recordset* other : std::initializer_list<dao::Recordset*>{
                 &m_pDocument->m_PlotsSet, &m_pDocument->m_HabitatsSet, &m_pDocument->m_LandUsesSet,
                 &m_pDocument->m_SpeciesSet}) {
            if (other->IsOpen()) {
                if (!other->IsBOF() && !other->IsEOF()) {
                    m_strPlotNumber = Text(*other, "[PlotNumber]");
                    m_strDate = Text(*other, "[Date]");
                }
                break;
            }
        }
        QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
        if (criterion == CCommonFunctions::kErrorCase) {
            ui::Message(QStringLiteral("Error 293897: Please note that the record will be the first in the current sequence."));
            m_pSet->MoveFirst();
            m_strPlotNumber = m_pSet->m_PlotNumber;
            m_strDate = m_pSet->m_Date;
            criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate, QStringLiteral("[Date]"));
            if (criterion == CCommonFunctions::kErrorCase) {
                ui::Message(QStringLiteral("Error 293898: Permanent error.\n")
                            + QStringLiteral("- Please check the database with the KAVROCheck routine\n")
                            + QStringLiteral("- Use MS Access repair function\n")
                            + QStringLiteral("- Call the software producer."));
                return;
            }
        }
        if (!m_pSet->FindFirst(criterion))
            CListViewFunctions::FindNearestByPlotNumberDate(*m_pSet, m_strPlotNumber, m_strDate);
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
            m_varBookmark = m_pSet->GetBookmark();

        // The structure set of the document.
        m_pStructureSet = &m_pDocument->m_ReleveStructureSet;
        m_pStructureSet->m_strSort = QStringLiteral("[ReleveNumber]");
        try {
            if (m_pStructureSet->IsOpen())
                m_pStructureSet->Requery();
            else
                m_pStructureSet->Open();
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 229283: RelevesSet couldn't be open!\n") + e.Description());
        }

        m_bMayDraw = true;
        DefineStructureRows();
        DefineStructureColumns();
        m_StructureGrid.RemoveAllCells();
        m_StructureGrid.SetCellText(0, 0, QStringLiteral("Portion of different vegetation layers"));
        const char* row1[] = {"Layer ", "Cover total", "Cover sum", "0-0.5 m", "0.5-1 m", "1-2 m",
                              "2-5 m", "5-10 m", "10-20 m", ">20 m", "Max. Height", "Main Height"};
        for (int c = 0; c < 12; ++c)
            m_StructureGrid.SetCellText(1, c, QString::fromLatin1(row1[c]));
        m_StructureGrid.SetCellText(2, 0, QStringLiteral("Vegetation"));
        for (int c = 1; c <= 9; ++c)
            m_StructureGrid.SetCellText(2, c, QStringLiteral("[%]"));
        m_StructureGrid.SetCellText(2, 10, QStringLiteral("[cm]"));
        m_StructureGrid.SetCellText(2, 11, QStringLiteral("(95%)[cm]"));
        for (int r = 3; r < m_nStructureRows; ++r) {
            const QString cls = m_VegetationClassOfRow[r];
            QString shown = cls;
            if (cls == QLatin1String("dwarf shrubs") || cls == QLatin1String("shrubs") || cls == QLatin1String("trees"))
                shown = QStringLiteral("   - ") + cls;
            else if (cls.contains(QLatin1String("perennial")))
                shown = QStringLiteral("   - perennial");
            else if (cls.contains(QLatin1String("annual")))
                shown = QStringLiteral("   - annual");
            else if (cls.contains(QLatin1String("succ.")))
                shown = QStringLiteral("   - ") + cls;
            m_StructureGrid.SetCellText(r, 0, shown);
            for (int c = 1; c < m_nStructureColumns; ++c)
                m_StructureGrid.SetCellFlag(r, c, false);
        }

        auto flag = [&profile](const char* key) { return profile.GetString("Releves", key, "true") == "true"; };
        m_bShowReleveStructure = flag("ShowReleveStructure");
        m_bShowReleveStrucLayers = flag("ShowReleveStrucLayers");
        m_bShowReleveInventar = flag("ShowReleveInventar");
        m_bShowReleveInventarLayers = flag("ShowReleveInventarLayers");
        m_bShowReleveLowerPlants = flag("ShowReleveLowerPlants");
        m_bShowReleveAnimals = flag("ShowReleveAnimals");
        for (int id : {IDC_SHOW_STRUCTURE, IDC_SHOW_STRUCTURE_LAYERS, IDC_SHOW_INVENTORY, IDC_SHOW_INVENTORY_LAYERS,
                       IDC_SHOW_LOWER_PLANTS, IDC_SHOW_ANIMALS})
            if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(id)))
                b->setText(ShowFlag(id) ? QStringLiteral("hide") : QStringLiteral("show"));

        m_StructureGrid.SetCurrentCell(kNoCell, kNoCell, 0, 0, nullptr);
        m_SpeciesGrid.SetCurrentCell(kNoCell, kNoCell, 0, 0, nullptr);
        m_bInitialised = true;
        PlaceGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar,
                   m_bShowReleveInventarLayers);
        RefreshView(0);

        m_strHotKeyValueOne = profile.GetString("HotKeyValues", "ValueOne", "0.01");
        m_strHotKeyValueTwo = profile.GetString("HotKeyValues", "ValueTwo", "0.05");
        m_strHotKeyValueThree = profile.GetString("HotKeyValues", "ValueThree", "0.75");
        m_bInputMode = profile.GetString("KAVROBaseInputMode", "InputMode", "false").toUpper() == "TRUE";
        m_header.inputMode->setChecked(m_bInputMode);
        HideCellEditor();
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PLOT_NUMBER))) {
            e->setFocus();
            e->end(false);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CRelevesFormView::FillCombos()
{
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_RESPONSIBLE_PERSON), m_pResponsiblePersonsSet.get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_FIELDBOOK), m_pFieldbooksSet.get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_PLANT_FORMATION), m_pPlantFormationsSet.get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_SPEC_VEG_PATTERN), m_pSpecVegPatternsSet.get());
}

void CRelevesFormView::KeepComboValue(int id, const QString& value)
{
    // A stored value that the list lacks is offered, so that a save keeps it.
    QComboBox* c = Combo(id);
    if (c && !value.isEmpty() && c->findText(value, Qt::MatchFixedString) < 0)
        c->addItem(value);
}

// --- showing a record ---

void CRelevesFormView::ShowRecord()
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF() || !ReadAsStored(*m_pSet))
        return;
    ui::WaitCursor wait;
    m_strPlotNumber = m_pSet->m_PlotNumber;
    m_strDate = m_pSet->m_Date;
    m_strReleveNumber = m_pSet->m_ReleveNumber;
    m_strNotes = m_pSet->m_Notes;
    m_strPhoto = m_pSet->m_Photo;
    m_dNumericOrder = m_pSet->m_NumericOrder < -1000000.0 ? 0.0 : m_pSet->m_NumericOrder;
    m_dDiskPastureMetre = m_pSet->m_DiskPastureMetre < 0 ? 0.0 : m_pSet->m_DiskPastureMetre;
    m_strResponsiblePerson = m_pSet->m_ResponsiblePerson;
    m_strFieldbook = m_pSet->m_Fieldbook;
    m_bSelection = m_pSet->m_Selection;
    m_bSelectionTemp = m_pSet->m_SelectionTemp;
    m_strPlantFormation = m_pSet->m_PlantFormation;
    m_strSpecVegPattern = m_pSet->m_SpecVegPattern;
    m_strPlantCommunity = m_pSet->m_PlantCommunity;
    m_strJokerA = m_pSet->m_JokerA;
    m_strJokerB = m_pSet->m_JokerB;
    KeepComboValue(IDC_RESPONSIBLE_PERSON, m_strResponsiblePerson);
    KeepComboValue(IDC_FIELDBOOK, m_strFieldbook);
    KeepComboValue(IDC_PLANT_FORMATION, m_strPlantFormation);
    KeepComboValue(IDC_SPEC_VEG_PATTERN, m_strSpecVegPattern);
    ShowPlotHeader();
    LoadReleveImage();
    UpdateData(false);
    m_header.shortInfo->setText(m_strRecordCount + u'|' + QString::number(m_pSet->GetAbsolutePosition() + 1));
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(kCaption + m_strReleveNumber);
    SetModifiedFlags(false, false, false, false);
}

void CRelevesFormView::ShowPlotHeader()
{
    m_strCountry.clear();
    m_strAdministrationUnit.clear();
    m_strLocality.clear();
    m_strObservatory.clear();
    m_strObservatoryName.clear();
    m_strHectare.clear();
    m_strPlotSize.clear();
    m_strAltitude.clear();
    m_strExposition.clear();
    m_strInclinationDegree.clear();
    m_strInclinationPercent.clear();
    if (!m_pPlotsSet || m_strPlotNumber.isEmpty())
        return;
    m_pPlotsSet->m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
    m_pPlotsSet->Requery();
    if (m_pPlotsSet->IsEOF())
        return;
    const CPlotsSet& p = *m_pPlotsSet;
    m_strCountry = p.m_Country;
    m_strAdministrationUnit = p.m_AdministrationUnit;
    m_strLocality = p.m_Locality;
    m_strObservatory = p.m_KavObs;
    m_strObservatoryName = CStammDatenFunktionen::ObservatoryName(p.m_KavObs);
    m_strHectare = QString::number(p.m_KavHa);
    m_strPlotSize = CRechenFunktionen::FormatDouble(p.m_PlotSize, -1, QStringLiteral(" "));
    m_strAltitude = num::Format("%d", int(p.m_Altitude));
    m_strExposition = CRechenFunktionen::FormatDouble(p.m_Exposition, -1, QString());
    m_strInclinationDegree = CRechenFunktionen::FormatDouble(p.m_Inclination, -1, QString());
    m_strInclinationPercent = CRechenFunktionen::FormatDouble(InclinationPercent(p.m_Inclination), -1, QString());
}

double CRelevesFormView::InclinationPercent(double degrees)
{
    return degrees > 81 ? 1000.0 : std::trunc(std::tan(degrees * 0.01745) * 1000.0 + 0.5) / 10.0;
}

QString CRelevesFormView::SpeciesSort() const
{
    return m_pSpeciesSet ? m_pSpeciesSet->m_strSort : QString();
}

QString CRelevesFormView::LoadReleveImage()
{
    m_bPictureLoaded = false;
    m_strPicturePath.clear();
    QString path = m_strPhoto.trimmed();
    if (path.isEmpty()) {
        Page()->update(m_rcPicture.ToQRect());
        return path;
    }
    // A stored Windows path keeps its last components below the database folder.
    path.replace(u'\\', u'/');
    const QDir folder = QFileInfo(dao::CurrentDatabasePath()).absoluteDir();
    if (QFileInfo(path).isRelative() && !path.contains(u':'))
        path = folder.filePath(path);
    else if (!QFileInfo::exists(path) && path.contains(u':'))
        path = folder.filePath(path.section(u':', 1).section(u'/', 1));
    m_strPicturePath = QDir::cleanPath(path);
    CPicture loaded;
    if (loaded.LoadFromFile(m_strPicturePath)) {
        m_Picture = loaded;
        m_bPictureLoaded = true;
    }
    Page()->update(m_rcPicture.ToQRect());
    return m_strPicturePath;
}

// --- move and refresh ---

void CRelevesFormView::RefreshView(int32_t moveCode)
{
    if (!m_pSet || !m_pDocument)
        return;
    ui::WaitCursor wait;
    try {
        if (moveCode != 0)
            MoveRecordsetBy(moveCode, *m_pDocument, *m_pSet, m_varBookmark);
        ShowRecord();
        FillShownGrids();
        EnableControls(true);
        ColourHeaderFields();
        SetScrollSizeForGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar,
                              m_bShowReleveInventarLayers, m_bShowReleveLowerPlants, m_bShowReleveAnimals);
        if (moveCode != 0 && GetDocument() && !m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            CZelle hint;
            hint.m_strPlotNumber = m_strPlotNumber;
            hint.m_strDate = m_strDate;
            hint.m_varBookmark = m_varBookmark;
            hint.m_nRecordID = m_pSet->m_ID;
            hint.m_pRecordsetClass = m_pSet->ClassName();
            hint.m_nCode = moveCode == 1 ? 40 : moveCode == -1 ? 38 : moveCode == nav::kLast ? 35
                         : moveCode == nav::kFirst ? 36 : moveCode > 1 ? 34 : 33;
            GetDocument()->UpdateAllViews(this, CH_MOVE, &hint);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    Page()->update();
}

void CRelevesFormView::ColourHeaderFields()
{
    // The filter on yellow while one is in force, the sort white on blue.
    m_header.filterInfo->setAutoFillBackground(true);
    m_header.filterInfo->setStyleSheet(m_header.filterInfo->text() == QLatin1String("no filter")
                                           ? QString()
                                           : QStringLiteral("background-color: rgb(255, 255, 0);"));
    m_header.sortInfo->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 0, 255);"));
}

void CRelevesFormView::SendHint(int hint, int32_t id)
{
    if (!GetDocument())
        return;
    CZelle zelle;
    zelle.m_strPlotNumber = m_strPlotNumber;
    zelle.m_strDate = m_strDate;
    zelle.m_strSecondText = m_strReleveNumber;
    zelle.m_varBookmark = m_varBookmark;
    zelle.m_nRecordID = id;
    zelle.m_pRecordsetClass = m_pSet ? m_pSet->ClassName() : nullptr;
    zelle.m_strFilter = m_pSet ? m_pSet->m_strFilter : QString();
    zelle.m_strSort = m_pSet ? m_pSet->m_strSort : QString();
    GetDocument()->UpdateAllViews(this, hint, &zelle);
}

bool CRelevesFormView::ShowFlag(int id) const
{
    switch (id) {
    case IDC_SHOW_STRUCTURE: return m_bShowReleveStructure;
    case IDC_SHOW_STRUCTURE_LAYERS: return m_bShowReleveStrucLayers;
    case IDC_SHOW_INVENTORY: return m_bShowReleveInventar;
    case IDC_SHOW_INVENTORY_LAYERS: return m_bShowReleveInventarLayers;
    case IDC_SHOW_LOWER_PLANTS: return m_bShowReleveLowerPlants;
    case IDC_SHOW_ANIMALS: return m_bShowReleveAnimals;
    default: return false;
    }
}

bool CRelevesFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Page()) {
        switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(Page());
            OnDraw(painter);
            break;
        }
        case QEvent::KeyPress:
            OnKeyDown(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                OnLButtonDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                OnLButtonDblClk(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // A header field taking the focus drops the grid's current cell.
        ClearCurrentCell();
    }
    return CFormView::eventFilter(watched, event);
}

// --- commands ---

void CRelevesFormView::RegisterCommands()
{
    OnCommand(ID_NEW_RECORD, [this] { OnNewRecord(); });
    OnCommand(ID_COPY_RECORD, [this] { OnCopyRecord(); });
    OnCommand(ID_COPY_RECORD_HEADER, [this] { OnCopyRecordHeader(); });
    OnCommand(ID_COPY_RECORD_HEADER_KEY, [this] { OnCopyRecordHeader(); });
    OnCommand(ID_COPY_HEADER_EMPTY_TABLEAUS, [this] { OnCopyHeaderEmptyTableaus(); });
    OnCommand(ID_REMOVE_RECORD, [this] { OnDeleteRecord(); });
    OnCommand(ID_SAVE_RECORD, [this] { OnSave(); });
}

void CRelevesFormView::FillUi(CUiTables& ui)
{
    using E = CMenuEntry;
    const E sep = E::Separator();
    std::vector<E> file = recordui::FileMenu("E&xit");
    std::vector<E> edit = {
        {"&Save\tCtrl S", ID_SAVE_RECORD},
        {"&Undo\tCtrl U", ID_UNDO},
        sep,
        {"Ne&w relev\u00e9\tCtrl N", ID_NEW_RECORD},
        {"&Copy relev\u00e9 (all data)\tCtrl D", ID_COPY_RECORD},
        {"Copy relev\u00e9 (header &only)\tCtrl B", ID_COPY_RECORD_HEADER},
        {"Copy relev\u00e9 (&header+empty tableaus)\tCtrl E", ID_COPY_HEADER_EMPTY_TABLEAUS},
        {"&Delete record\tCtrl Del", ID_REMOVE_RECORD},
        {"Delete &all shown records\tCtrl Shift Del", ID_DELETE_ALL_SHOWN},
        sep,
        {"Insert value (e.g. 0.0&1) in the field\tCtrl 1", ID_HOTKEY_ONE},
        {"Insert value (e.g. 0.&5) in the field\tCtrl 2", ID_HOTKEY_TWO},
        {"Insert value (e.g. 0.&75) in the field\tCtrl 3", ID_HOTKEY_THREE},
        {"Empty co&ver values of inventory", ID_EMPTY_INVENTORY_COVERS},
        {"Empt&y cover values of releve structure", ID_EMPTY_STRUCTURE_COVERS},
        {"&Set hotkey-values (e.g. 0.01, 0.05, 0.75)", ID_SET_HOTKEY_VALUES},
        {"Refres&h species names (substitutes) \tCtrl T", ID_REFRESH_SUBSTITUTES},
        sep,
        {"Set field &entries\tCtrl W", 32953},
        {"&Trim field entries", 33089},
        {"Set c&onsecutive numbers", 33594},
        {"Calculate &field entries", 33614},
        {"&Copy contents", 33228},
        {"Construct releve &numbers", ID_CONSTRUCT_RELEVE_NUMBERS},
        sep,
        {"Fill total cover (bird's eye vie&w)", 32938},
        {"F&ill total cover (releve structure)", 33755},
        {"&Make path of file relative", 33106},
        {"Re&place characters", 33501},
        {"&Replace releve number\tCtrl R", 33205},
        {"Replace &all 'couple' releve numbers", 33269},
        {"Shift &date of the current releve\tCtrl G", 33454},
    };
    std::vector<E> record = {
        {"Delete &zeros in relev\u00e9 structure", 33588},
    };
    std::vector<E> browse = {
        {"&First record\tHome", 59648},
        {"&Previous record\tArrow up", 59651},
        {"&Next record\tArrow down", 59650},
        {"&Last record\tEnd", 59649},
        {"&Jump\tCtrl J", 33038},
        {"Repeat jump\tCtrl F3", 33039},
        sep,
    };
    recordui::Append(browse, recordui::SearchEntries());
    recordui::Append(browse, {
        sep,
        {"&Sort\tF11", 32910},
        {"Numerical &arrangement\t(Shift)F7", ID_ARRANGE_NUMERICAL},
        {"SQL filter", 33457},
        sep,
        {"Sort &inventory by species names", ID_SORT_INVENTORY_NAMES},
        {"Sort inventory by &total cover", ID_SORT_INVENTORY_COVER},
        {"Sort inventory by a&bundance", ID_SORT_INVENTORY_ABUNDANCE},
        {"N&o sort criterion (inventory)", ID_SORT_INVENTORY_NONE},
    });
    std::vector<E> selection = recordui::SelectionEntries();
    recordui::Append(selection, {
        sep,
        {"&No filter \tShift F10", 32885},
        {"Set a standard &filter\tF10", 33238},
        {"Set an &extended filter\tCtrl F10", 32912},
        {"&Recover last extended filter", 33230},
        {"&Create a file for filter", 32913},
    });
    std::vector<E> lists = recordui::ListEntries();
    struct Check {
        int id;
        const char* text;
    };
    static const Check checks[] = {
        {33214, "Check [Plots] and insert missing releves"},
        {33221, "Check [Species] and insert missing releves"},
        {33222, "Check [Individuals] and insert missing releves"},
        {33220, "Check [Habitats] and insert missing releves"},
        {33219, "Check [Land uses] and insert missing releves"},
        {33722, "Check [Lower plants] and insert missing releves"},
        {33723, "Check [Animals] and insert missing releves"},
        {33270, "Check all tables and insert missing releves"},
    };
    std::vector<E> missing;
    for (const Check& c : checks)
        missing.push_back(E(c.text, c.id));
    std::vector<E> specials = {
        E("Insert missing releves", missing),
        {"Check consistency of species inventory (observatories only)", 32902},
        {"Generate records for species consistency (observatories only)", 32950},
        {"&Select all unlinked relev\u00e9s", 33265},
    };
    std::vector<E> exchange = {
        {"Import csv file", 33135},
        {"Import MS Excel file", 33630},
    };
    ui.menu = {E("&File", file), E("&Edit", edit), E("&Record", record), E("&Browse", browse),
               E("&Selection", selection), E("&Lists", lists), E("&Specials", specials),
               E("&Im-&&Export", exchange)};
    for (const CMenuEntry& e : CWorkspace::UiTables(128)->menu)
        if (e.text == QLatin1String("&Views"))
            ui.menu.push_back(e);
    std::vector<E> help;
    for (const CMenuEntry& e : CWorkspace::UiTables(128)->menu)
        if (e.text == QLatin1String("&Help"))
            help = e.items;
    help.insert(help.begin(), E("&Help F1", ID_CONTEXT_HELP));
    ui.menu.push_back(E("&Help", help));
    ui.toolbar = {
        {59648, "First record", "go-first"},
        {59651, "Previous record", "go-previous"},
        {59650, "Next record", "go-next"},
        {59649, "Last record", "go-last"},
        {ID_SAVE_RECORD, "Save", "document-save"},
        {ID_UNDO, "Undo", "edit-undo"},
        {ID_NEW_RECORD, "New record", "document-new"},
        {ID_COPY_RECORD_HEADER, "Copy record (header only)", "edit-copy"},
        {ID_COPY_RECORD, "Copy record", "edit-copy"},
        {ID_REMOVE_RECORD, "Delete record", "edit-delete"},
        {32962, "Search", "edit-find"},
        {32910, "Sort", "view-sort-ascending"},
        {32885, "No filter", ""},
        {33238, "Standard filter", ""},
        {32912, "Extended filter", ""},
        {32953, "Set field entries", ""},
        {ID_CONTEXT_HELP, "Help", "help-contents"},
    };
    // Buttons of commands that no handler serves: shown, and disabled by the router.
    for (int id : {32997, 32998, 32999})
        ui.toolbar.push_back(CToolbarButton(id));
    using K = QKeySequence;
    ui.accelerators = {
        {K(Qt::CTRL | Qt::Key_N), ID_NEW_RECORD},
        {K(Qt::CTRL | Qt::Key_D), ID_COPY_RECORD},
        {K(Qt::CTRL | Qt::Key_B), ID_COPY_RECORD_HEADER_KEY},
        {K(Qt::CTRL | Qt::Key_E), ID_COPY_HEADER_EMPTY_TABLEAUS},
        {K(Qt::CTRL | Qt::Key_S), ID_SAVE_RECORD},
        {K(Qt::CTRL | Qt::Key_U), ID_UNDO},
        {K(Qt::CTRL | Qt::Key_Delete), ID_REMOVE_RECORD},
        {K(Qt::CTRL | Qt::Key_1), ID_HOTKEY_ONE},
        {K(Qt::CTRL | Qt::Key_2), ID_HOTKEY_TWO},
        {K(Qt::CTRL | Qt::Key_3), ID_HOTKEY_THREE},
        {K(Qt::Key_Return), ID_TOGGLE_CELL_EDITOR},
        {K(Qt::Key_Enter), ID_TOGGLE_CELL_EDITOR},
        {K(Qt::CTRL | Qt::Key_Down), ID_NEXT_PLOT_NUMBER},
        {K(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_PLOT_NUMBER},
        {K(Qt::Key_Down), ID_ARROW_DOWN},
        {K(Qt::Key_Up), ID_ARROW_UP},
        {K(Qt::Key_PageDown), ID_PAGE_DOWN},
        {K(Qt::Key_PageUp), ID_PAGE_UP},
        {K(Qt::Key_Left), ID_LEFT},
        {K(Qt::Key_Right), ID_RIGHT},
        {K(Qt::SHIFT | Qt::Key_Down), ID_CELL_DOWN},
        {K(Qt::SHIFT | Qt::Key_Up), ID_CELL_UP},
        {K(Qt::SHIFT | Qt::Key_Left), ID_CELL_LEFT},
        {K(Qt::SHIFT | Qt::Key_Right), ID_CELL_RIGHT},
        {K(Qt::Key_Home), 59648},
        {K(Qt::Key_End), 59649},
        {K(Qt::CTRL | Qt::Key_J), 33038},
        {K(Qt::CTRL | Qt::Key_F3), 33039},
        {K(Qt::CTRL | Qt::Key_F), 32962},
        {K(Qt::Key_F3), 32963},
        {K(Qt::SHIFT | Qt::Key_F3), 33509},
        {K(Qt::CTRL | Qt::Key_Space), 33148},
        {K(Qt::Key_F8), 32960},
        {K(Qt::Key_F9), 32961},
        {K(Qt::CTRL | Qt::Key_F8), 33165},
        {K(Qt::CTRL | Qt::Key_W), 32953},
        {K(Qt::Key_F11), 32910},
        {K(Qt::Key_F7), ID_ARRANGE_NUMERICAL_QUICK},
        {K(Qt::SHIFT | Qt::Key_F7), ID_ARRANGE_NUMERICAL},
        {K(Qt::SHIFT | Qt::Key_F10), 32885},
        {K(Qt::Key_F10), 33238},
        {K(Qt::CTRL | Qt::Key_F10), 32912},
        {K(Qt::CTRL | Qt::Key_L), 33040},
        {K(Qt::CTRL | Qt::Key_F4), ID_CLOSE},
        {K(Qt::CTRL | Qt::Key_Q), ID_TO_LIST},
        {K(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
        {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), 33017},
        {K(Qt::CTRL | Qt::Key_T), ID_REFRESH_SUBSTITUTES_QUIET},
        {K(Qt::CTRL | Qt::Key_R), 33205},
        {K(Qt::CTRL | Qt::Key_G), 33454},
        {K(Qt::Key_F1), 57671},
    };
    ui.docString = QStringLiteral("Releves\nReleves\nReleves");
    releve_reports::AddReportMenus(ui);
}

// --- values of one relevé ---

QString CRelevesFormView::CountGeneraOfReleve(const QString& plotNumber, const QString& date)
{
    return releve_counts::CountGeneraOfReleve(plotNumber, date);
}

QString CRelevesFormView::CountFamiliesOfReleve(const QString& plotNumber, const QString& date)
{
    return releve_counts::CountFamiliesOfReleve(plotNumber, date);
}

bool CRelevesFormView::SpeciesCountsOfReleve(const QString& plotNumber, const QString& date, QString& total,
                                             QString& accepted, QString& rate)
{
    total = QStringLiteral("0");
    accepted = QStringLiteral("0");
    rate = QStringLiteral("0.0");
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase) {
        ui::Message(QStringLiteral("Error 816795: Invalid filter expression.\n") + QStringLiteral("No tableau with species will be shown."));
        return false;
    }
    CSpeciesSet species;
    species.m_strFilter = criterion;
    species.Open();
    if (!species.IsEOF()) {
        CTaxaSet taxa;
        taxa.m_strFilter = QStringLiteral("NOT ([AuthorEpithet]='Pseudo-Species' OR [AuthorEpithet]='')");
        taxa.Open();
        const bool anyTaxa = !taxa.IsEOF();
        int n = 0, ok = 0;
        for (; !species.IsEOF(); species.MoveNext()) {
            ++n;
            if (anyTaxa && taxa.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(species.m_SpeciesName)))
                ++ok;
        }
        taxa.Close();
        total = QString::number(n);
        accepted = QString::number(ok);
        rate = num::Format("%0.2f", ok * 100.0 / n);
    }
    species.Close();
    return true;
}

QString CRelevesFormView::TotalCoverOfReleve(const QString& plotNumber, const QString& date)
{
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return QString();
    CRelevesSet releves;
    releves.m_strFilter = criterion;
    releves.Open();
    if (releves.IsEOF()) {
        releves.Close();
        return QString();
    }
    const QString number = releves.m_ReleveNumber;
    releves.Close();
    CReleveStructureSet structure;
    structure.m_strFilter = QStringLiteral("[ReleveNumber]=") + dao::QuoteText(number)
                            + QStringLiteral(" AND [VegetationClass]='Total Cover' AND [LayerCode]='Birdview'");
    structure.Open();
    QString result;
    if (!structure.IsEOF()) {
        result = num::Format("%0.2f", num::LeadingDouble(structure.m_Value));
        if (result == QLatin1String("0.00"))
            result.clear();
    }
    structure.Close();
    return result;
}
