// The plots form's commands beyond its own record: jumps, the link buttons, the numerical
// arrangement, help, the forwarded list tools, filter, search, sort and selection, the
// deletion of all shown plots, the bulk edits, the grid references, the plots design and
// the Google Earth export.
#include "PlotsFormView.h"

#include "PlotBulkEdits.h"
#include "PlotGeometry.h"
#include "PlotsKml.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "analyse/listtools/ListTools.h"
#include "analyse/view/SendResult.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/FrameServices.h"
#include "workspace/RecordCodes.h"
#include "views/LinkedRecords.h"
#include "views/NumericOrder.h"
#include "views/RecordNavigation.h"
#include "views/RecordViewKit.h"

#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOneSpinField.h"
#include "framework/DataExchange.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace {

const QString kFilterSection = QStringLiteral("FilterCriterion");
const QString kErrorCase = QStringLiteral("ErrorCaseError");

void Done()
{
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// The focus topics of the context help.
const std::pair<int, const char*> kHelpTopics[] = {
    {1000, "PlotNumberPlots.htm"}, {1027, "PlotNoIinterim.htm"}, {1002, "DatePlots.htm"},
    {1992, "ReleveNumberPlots.htm"}, {1993, "ResponsiblePersonPlots.htm"}, {1966, "FieldbookPlots.htm"},
    {1264, "Country.htm"}, {1349, "AdministrationUnit.htm"}, {1007, "LocalityPlots.htm"},
    {1008, "BioGeo.htm"}, {1010, "LatitudeCentre.htm"}, {1016, "LongitudeCentre.htm"},
    {1011, "NSCentre.htm"}, {1012, "LatitudeDegCentre.htm"}, {1013, "LatitudeMinCentre.htm"},
    {1014, "LatitudeSecCentre.htm"}, {1015, "LatitudeSecDecCentre.htm"}, {1017, "EWCentre.htm"},
    {1018, "LongitudeDegCentre.htm"}, {1019, "LongitudeMinCentre.htm"}, {1020, "LongitudeSecCentre.htm"},
    {1021, "LongitudeSecDecCentre.htm"}, {1079, "LatitudeCorner.htm"}, {1357, "LongitudeCorner.htm"},
    {1362, "NS_Corner.htm"}, {1059, "LatitudeDegCorner.htm"}, {1063, "LatitudeMinCorner.htm"},
    {1066, "LatitudeSecCorner.htm"}, {1068, "LatitudeSecDecCorner.htm"}, {1378, "EWCorner.htm"},
    {1070, "LongitudeDegCorner.htm"}, {1072, "LongitudeMinCorner.htm"}, {1074, "LongitudeSecCorner.htm"},
    {1076, "LongitudeSecDecCorner.htm"}, {1315, "PointAccuracy.htm"}, {1320, "GPS_Map.htm"},
    {1047, "GridOfMap.htm"}, {1119, "AdditionalPoints.htm"}, {1359, "TypeOfPlot.htm"},
    {1365, "Marked.htm"}, {1366, "ObservatoryIDPlots.htm"}, {1737, "ObservatoryNamePlots.htm"},
    {1139, "HectareID.htm"}, {1142, "RankID.htm"}, {1295, "PlotSize.htm"}, {1299, "PlotWidth.htm"},
    {1297, "PlotLength.htm"}, {1298, "GridResolution.htm"}, {1300, "PhotographsEditPlots.htm"},
    {1803, "PhotographsButtonPlots.htm"}, {1286, "NotesPlotsGeneralData.htm"}, {1308, "HabitatType.htm"},
    {1307, "Biome.htm"}, {1301, "PlotsJokerA.htm"}, {1306, "PlotsJokerB.htm"}, {1627, "SOTERUnit.htm"},
    {1967, "MajorLandform.htm"}, {1968, "MinimumElevation.htm"}, {1970, "MaximumElevation.htm"},
    {1969, "ReliefIntensity.htm"}, {1809, "SoterDataButton.htm"}, {1009, "LandscapeCompoField.htm"},
    {1671, "LandscapeDescriptionPlots.htm"}, {1670, "LandscapeElementTopic.htm"},
    {1302, "LandscapeElementCombo.htm"}, {1656, "LandscapeElementDescr.htm"},
    {1022, "LandscapeElementHeight.htm"}, {1023, "LandscapeElementWidth.htm"},
    {1024, "LandscapeElementDepth.htm"}, {1025, "LandscapeElementDiameter.htm"}, {1784, "LandscapeNotes.htm"},
    {1035, "Altitude.htm"}, {1796, "InclinationPercent.htm"}, {1037, "InclinationDegree.htm"},
    {1036, "Exposition.htm"}, {1785, "SlopeComplexityPlots.htm"}, {1786, "SlopeShapePlots.htm"},
    {1304, "SlopePositionPlots.htm"}, {1795, "NotesLocalTopography.htm"}, {1305, "SlopeElementCombo.htm"},
    {1661, "SlopeElementDescription.htm"}, {1303, "SmallscaleElementCombo.htm"},
    {1659, "SmallscaleElementDescr.htm"}, {1026, "SmallscaleElementHeight.htm"},
    {1028, "SmallscaleElementWidth.htm"}, {1029, "SmallscaleElementDepth.htm"},
    {1030, "SmallscaleElementDiameter.htm"}, {1031, "NotesSmallscaleElement.htm"},
};

// The link buttons: target slot, the document's set and the target view class.
struct LinkRow {
    int button;
    Tpl slot;
    SplitTable split;
    const char* viewClass;
};
const LinkRow kLinks[] = {
    {FormViewHeaderBar::IDC_LINK_RELEVES, Tpl::RelevesForm, SplitTable::Releves, "CRelevesFormView"},
    {FormViewHeaderBar::IDC_LINK_SPECIES, Tpl::SpeciesForm, SplitTable::Species, "CSpeciesFormView"},
    {FormViewHeaderBar::IDC_LINK_INDIVIDUALS, Tpl::IndividualsForm, SplitTable::Individuals, "CIndividualsFormView"},
    {FormViewHeaderBar::IDC_LINK_HABITATS, Tpl::HabitatsForm, SplitTable::Habitats, "CHabitatsFormView"},
    {FormViewHeaderBar::IDC_LINK_LAND_USES, Tpl::LandUsesForm, SplitTable::LandUses, "CLandUsesFormView"},
    {FormViewHeaderBar::IDC_LINK_LOWER_PLANTS, Tpl::LowerPlantsForm, SplitTable::LowerPlants, "CLowerPlantsFormView"},
    {FormViewHeaderBar::IDC_LINK_ANIMALS, Tpl::AnimalsForm, SplitTable::Animals, "CAnimalsFormView"},
};

dao::Recordset* LinkSet(CKAVROBaseDoc& doc, int button)
{
    switch (button) {
    case FormViewHeaderBar::IDC_LINK_RELEVES: return &doc.m_RelevesSet;
    case FormViewHeaderBar::IDC_LINK_SPECIES: return &doc.m_SpeciesSet;
    case FormViewHeaderBar::IDC_LINK_INDIVIDUALS: return &doc.m_IndividualsSet;
    case FormViewHeaderBar::IDC_LINK_HABITATS: return &doc.m_HabitatsSet;
    case FormViewHeaderBar::IDC_LINK_LAND_USES: return &doc.m_LandUsesSet;
    case FormViewHeaderBar::IDC_LINK_LOWER_PLANTS: return &doc.m_LowerPlantsSet;
    case FormViewHeaderBar::IDC_LINK_ANIMALS: return &doc.m_AnimalsSet;
    default: return nullptr;
    }
}

CDocTemplate* TemplateOf(Tpl slot)
{
    CWorkspace* app = CWorkspace::Get();
    return app ? app->Template(slot) : nullptr;
}

plotkml::Placemark PlacemarkOf(const CPlotsSet& set)
{
    plotkml::Placemark p;
    p.name = set.m_PlotNumber;
    p.description = plotkml::Description(set.m_Country, set.m_AdministrationUnit, set.m_Locality);
    p.latitude = set.m_LatiDecimalDegreeCenterPoint;
    p.longitude = set.m_LongDecimalDegreeCenterPoint;
    return p;
}

// Writes the file and hands it to the program of KML files; a file that cannot be
// written is reported and not opened.
void WriteAndOpen(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (!plotkml::WriteKmlFile(path, bytes, &reason)) {
        ui::Message(QStringLiteral("Error 552713: The file\n") + path
                        + QStringLiteral("\ncannot be written:\n") + reason,
                    ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    ui::host().OpenFile(path);
}

} // namespace

// --- commands and their states ---

void CPlotsFormView::RegisterPlotsCommands()
{
    OnCommand(33091, [this] { ArrangeNumerically(true); });
    OnCommand(33090, [this] { ArrangeNumerically(false); });
    OnCommand(33660, [this] { OnHelp(); });
    OnCommand(33661, [this] { OnContextHelp(); });
    // Forwarded tools.
    OnCommand(33040, [this] {
        if (m_pSet && m_pTableau)
            ListSelectedFields(*m_pSet, *m_pTableau, GetDocument(), this);
    });
    OnCommand(33119, [this] { ListMissingEntries(this, GetDocument(), m_pSet); });
    OnCommand(33465, [this] { ListLengthOfFieldEntries(m_pSet, GetDocument(), this); });
    OnCommand(33228, [this] {
        CopyFieldContents(this, m_pSet, false);
        GoToBookmark(m_varBookmark);
        ShowAndBroadcast(CH_EDIT_MANY);
    });
    OnCommand(33614, [this] {
        CTableau catalog;
        const int last = CDBStructureFunctions::FieldCatalogPlots(catalog, 5);
        if (CCommonFunctions::CalculateFieldEntries(*m_pSet, catalog, last)) {
            m_varBookmark = m_pSet->GetBookmark();
            ShowAndBroadcast(CH_EDIT_MANY);
            Done();
        }
    });
    OnCommand(33594, [this] {
        if (CStammDatenFunktionen::SetConsecutiveNumbers(m_pSet, false, this)) {
            m_varBookmark = m_pSet->GetBookmark();
            ShowAndBroadcast(CH_EDIT_MANY);
            Done();
        }
    });
    OnCommand(33165, [this] {
        CPlotsSet second;
        if (CCommonFunctions::RandomSelection(*m_pSet, second)) {
            GoToBookmark(m_pSet->GetBookmark());
            ShowAndBroadcast(CH_EDIT_MANY);
            Done();
        }
    });
    OnCommand(33230, [this] {
        QString description, filter;
        CStammDatenFunktionen::RecoverExtendedFilter(this, m_pSet, QStringLiteral("FilterExtendedPlots"),
                                                     &m_strRecordCount, &m_varBookmark, &description, &filter);
        ShowRecord(m_pSet);
        SetFilterInfo(description);
        Profile profile;
        profile.WriteString(kFilterSection, "FilterPlotsKindOf", "FilterExtendedPlots");
        profile.WriteString(kFilterSection, "FilterExtendedPlots", filter);
    });
    // Filter, search, sort, selection.
    OnCommand(32885, [this] { OnNoFilter(); });
    OnCommand(33238, [this] { OnStandardFilter(); });
    OnCommand(32912, [this] { OnExtendedFilter(); });
    OnCommand(32913, [this] { CreateFileForFilter(this, GetDocument(), m_pSet); });
    OnCommand(32962, [this] { OnSearch(0); });
    OnCommand(32963, [this] { OnSearch(1); });
    OnCommand(33509, [this] { OnSearch(2); });
    OnCommand(32910, [this] { OnSort(); });
    OnCommand(33148, [this] { OnToggleSelection(); });
    OnCommand(32960, [this] { OnSelectAll(true); });
    OnCommand(32961, [this] { OnSelectAll(false); });
    OnCommand(33017, [this] { OnDeleteAllShown(); });
    // Bulk edits.
    OnCommand(32953, [this] { OnSetFieldEntries(); });
    OnCommand(33501, [this] { OnReplaceCharacters(); });
    OnCommand(33089, [this] { OnTrimFieldEntries(); });
    OnCommand(33093, [this] { OnReplacePlotNumber(); });
    OnCommand(32949, [this] { OnReplaceDate(); });
    OnCommand(33200, [this] { OnShiftPlotNumbers(); });
    OnCommand(33051, [this] { ActivatePlotsListView(); });
    OnCommand(33572, [this] { OnCalculateGridReferences(); });
    OnCommand(33571, [this] { OnCalculateCoordinates(); });
    // Plots design, Google Earth, observatory.
    OnCommand(33513, [this] { OnShowPlots(); });
    OnCommand(33634, [this] { OnGoogleEarth(false, true); });
    OnCommand(33635, [this] { OnGoogleEarth(false, false); });
    OnCommand(33636, [this] { OnGoogleEarth(true, true); });
    OnCommand(33637, [this] { OnGoogleEarth(true, false); });
    OnCommand(33341, [this] { OnCreateObservatory(); });
}

void CPlotsFormView::ShowAndBroadcast(int hint, bool withId, bool withFilter)
{
    ShowRecord(m_pSet);
    if (!GetDocument() || !m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    CZelle zelle;
    zelle.m_strPlotNumber = m_pSet->m_PlotNumber;
    zelle.m_strDate = m_pSet->m_Date;
    zelle.m_varBookmark = m_pSet->GetBookmark();
    zelle.m_pRecordsetClass = m_pSet->ClassName();
    zelle.m_nRecordID = m_pSet->m_ID;
    if (withFilter)
        zelle.m_strFilter = m_pSet->m_strFilter;
    (void)withId;
    GetDocument()->UpdateAllViews(this, hint, &zelle);
}

void CPlotsFormView::WriteNoFilterProfile()
{
    Profile profile;
    profile.WriteString(kFilterSection, "FilterPlotsKindOf", "FilterNoPlots");
    profile.WriteString(kFilterSection, "FilterNoPlots", QString());
    SetFilterInfo(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
}

void CPlotsFormView::ReturnToRecord(int32_t id, bool reportMissing)
{
    m_pSet->Requery();
    bool unfiltered = false;
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        unfiltered = true;
    }
    const bool found = FindRecordById(*m_pSet, id, false);
    if (!found && unfiltered && reportMissing)
        ui::Message(QStringLiteral("Error 687349: Something wrong."), ui::Buttons::Ok, ui::Icon::Error);
    if (unfiltered)
        WriteNoFilterProfile();
    if (!found && !(m_pSet->IsBOF() && m_pSet->IsEOF()))
        m_pSet->MoveFirst();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
}

// --- colours ---

void CPlotsFormView::SetFilterInfo(const QString& text)
{
    m_header.filterInfo->setText(text);
    ApplyColours();
}

void CPlotsFormView::ApplyColours()
{
    // COLORREF values are 0x00BBGGRR.
    auto paint = [](QWidget* w, QRgb bgr, QPalette::ColorRole role, std::optional<QColor> text = {}) {
        if (!w)
            return;
        QPalette p = w->palette();
        p.setColor(role, QColor(qBlue(bgr), qGreen(bgr), qRed(bgr)));
        if (text)
            p.setColor(QPalette::WindowText, *text);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    for (int id : {IDC_PLOT_NUMBER, IDC_PNRALT, IDC_DATE})
        paint(GetDlgItem(id), 0xFFF0F0, QPalette::Base);
    for (int id : {IDC_RELEVE_NUMBER, IDC_RESPONSIBLE_PERSON, IDC_FIELDBOOK, IDC_MAJOR_LANDFORM, IDC_MIN_ELEVATION,
                   IDC_MAX_ELEVATION, IDC_RELIEF_INTENSITY, IDC_LANDSCAPE_DESCRIPTION, IDC_LNDSCP_ELEMENT_DESCRIPTION,
                   IDC_SMALLSC_ELEMENT_DESCRIPTION, IDC_SLOPE_ELEMENT_DESCRIPTION, IDC_OBSERVATORY_NAME})
        paint(GetDlgItem(id), 0xF0FFF0, QPalette::Base);
    for (int id : {IDC_LNDSCP_HEIGHT, IDC_LNDSCP_WIDTH, IDC_LNDSCP_DEPTH, IDC_LNDSCP_DIAMETER, IDC_SMALLSC_HEIGHT,
                   IDC_SMALLSC_WIDTH, IDC_SMALLSC_DEPTH, IDC_SMALLSC_DIAMETER})
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            if (e->isReadOnly())
                paint(e, 0xF0FFF0, QPalette::Base);
            else
                e->setPalette(QPalette());
        }
    if (m_header.filterInfo->text() == QLatin1String("no filter"))
        paint(m_header.filterInfo, 0x00FFFF, QPalette::Window);
    else {
        QPalette p = m_header.filterInfo->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        m_header.filterInfo->setPalette(p);
        m_header.filterInfo->setAutoFillBackground(true);
    }
    paint(m_header.sortInfo, 0xFF0000, QPalette::Window, QColor(255, 255, 255));
}

// --- navigation, links, arrangement, help ---

void CPlotsFormView::OnJump(bool ask)
{
    if (!m_pSet || !m_pDoc)
        return;
    JumpToDistantRecord(ask, *m_pDoc, this, *m_pSet, m_varBookmark);
    ShowRecord(m_pSet);
}

bool CPlotsFormView::HasLinkTarget(int buttonId)
{
    for (const LinkRow& row : kLinks)
        if (row.button == buttonId)
            return TemplateOf(row.slot) != nullptr;
    return false;
}

void CPlotsFormView::OnLink(int buttonId)
{
    if (!m_pDoc || !m_pSet || m_bModified)
        return;
    for (const LinkRow& row : kLinks) {
        if (row.button != buttonId)
            continue;
        CDocTemplate* templ = TemplateOf(row.slot);
        dao::Recordset* target = LinkSet(*m_pDoc, buttonId);
        if (!templ || !target)
            return;   // the view of that table is not part of the program yet
        if (CWorkspace* app = CWorkspace::Get())
            app->SetSplitFlag(row.split, true);
        OpenLinkedRecordsView(this, m_strPlotNumber, m_strDate, QString(), *target, false, *templ,
                              QString::fromLatin1(row.viewClass), m_bInputMode);
        return;
    }
}

void CPlotsFormView::ArrangeNumerically(bool withDialog)
{
    if (!m_pSet)
        return;
    int cut = 0;
    {
        CDialogOneSpinField dlg(this);
        dlg.m_strCaption = QStringLiteral("Arrange plots in numerical order");
        dlg.m_strInfo = QStringLiteral("The function will interpret the plot number in the following way\n"
                                       "- the first characters will be cut (how many you can determine)\n"
                                       "- the rest of the text will be converted from text into numeric format\n"
                                       "  (zero if this is not possible), if necessary with decimal digits.\n"
                                       "- the result will be put in the field [NumericOrder]\n"
                                       "For example: A12345.1 -> 12345.1\n"
                                       "The current filter expression will be considered.\n");
        dlg.m_strLabelOne = QStringLiteral("character(s) will be cut");
        dlg.m_strSample = m_strPlotNumber;
        dlg.m_strHelpStem = QStringLiteral("ArrangeNumOrderPlotNumber");
        dlg.m_strSection = QStringLiteral("ArrangeNumOrderPlots");
        Profile profile;
        int offset = 0;   // the plots take no offset
        if (!kit::ArrangeSettings(dlg, withDialog, profile, cut, offset))
            return;
    }
    {
        ui::WaitCursor wait;
        CPlotsSet set;
        set.m_strFilter = m_pSet->m_strFilter;
        try {
            set.Open();
            if (set.IsBOF() && set.IsEOF()) {
                set.Close();
                ui::Message(QStringLiteral("Error 477110: No record in the current filter"), ui::Buttons::Ok,
                            ui::Icon::Information, QStringLiteral("Arrange numerical order"));
                return;
            }
            kit::ArrangeNumericOrder(set, &CPlotsSet::m_PlotNumber, cut, 0.0);
            set.Close();
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return;
        }
        Profile profile;
        kit::StoreNumericSort(profile, QStringLiteral("SortCPlotsSet"), QStringLiteral("[Plots]"));
    }
    ApplySort(QStringLiteral("[NumericOrder]"));
    if (withDialog)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information,
                    QStringLiteral("Arrange numerical order"));
}

void CPlotsFormView::OnHelp()
{
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(QStringLiteral("PlotsFormView.htm"));
}

void CPlotsFormView::OnContextHelp()
{
    QString topic = QStringLiteral("PlotsFormView.htm");
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        const int id = ControlId(focus);
        for (const auto& [control, name] : kHelpTopics)
            if (control == id)
                topic = QString::fromLatin1(name);
    }
    if (CWorkspace* app = CWorkspace::Get())
        app->ShowHelpTopic(topic);
}

// --- filter, search, sort, selection ---

void CPlotsFormView::OnNoFilter()
{
    CCommonFunctions::SetBoolFieldInFilteredRecords(true, *m_pSet, QStringLiteral("SelectionTemp"), true);
    CCommonFunctions::SetBoolFieldInFilteredRecords(true, *m_pSet, QStringLiteral("SelectionTemp_2"), true);
    Profile profile;
    profile.WriteString(kFilterSection, "FilterPlotsKindOf", "FilterNoPlots");
    profile.WriteString(kFilterSection, "FilterNoPlots", QString());
    SetFilterInfo(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, QString(), m_pSet, this, &m_strRecordCount,
                                                     &m_varBookmark))
        ShowRecord(m_pSet);
}

void CPlotsFormView::OnStandardFilter()
{
    CStammDatenFunktionen::StandardFilterCommand(m_pSet, [this](const QString& filter) {
        if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, m_pSet, this, &m_strRecordCount,
                                                          &m_varBookmark))
            return false;
        Profile profile;
        profile.WriteString(kFilterSection, "FilterPlotsKindOf", "FilterStandardPlots");
        profile.WriteString(kFilterSection, "FilterStandardPlots", filter);
        SetFilterInfo(CStammDatenFunktionen::FilterDescription(m_pSet, 2));
        ShowRecord(m_pSet);
        return true;
    });
}

void CPlotsFormView::OnExtendedFilter()
{
    QString tableOne, criterionOne, tableTwo, criterionTwo, connector;
    if (!CStammDatenFunktionen::ExtendedFilter(this, m_pSet, tableOne, criterionOne, tableTwo, criterionTwo,
                                               connector))
        return;
    ui::WaitCursor wait;
    const QString filter = CStammDatenFunktionen::MarkTwoConditions(tableOne, criterionOne, tableTwo, criterionTwo,
                                                                    connector, m_pSet, this);
    if (filter == kErrorCase)
        return;
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, filter, m_pSet, this, &m_strRecordCount,
                                                     &m_varBookmark)) {
        Profile profile;
        profile.WriteString(kFilterSection, "FilterPlotsKindOf", "FilterExtendedPlots");
        profile.WriteString(kFilterSection, "FilterExtendedPlots", filter);
        SetFilterInfo(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        ShowRecord(m_pSet);
    }
}

void CPlotsFormView::OnSearch(int mode)
{
    const long before = m_pSet->GetAbsolutePosition();
    if (!CStammDatenFunktionen::SearchRecord(mode, m_pSet, &m_varBookmark, this))
        return;
    ShowRecord(m_pSet);
    CZelle zelle;
    zelle.m_strPlotNumber = m_pSet->m_PlotNumber;
    zelle.m_varBookmark = m_varBookmark;
    zelle.m_pRecordsetClass = m_pSet->ClassName();
    zelle.m_nRecordID = m_pSet->m_ID;
    zelle.m_nCode = nav::kMoveByCount;
    zelle.m_nCount = int32_t(m_pSet->GetAbsolutePosition() - before);
    GetDocument()->UpdateAllViews(this, CH_MOVE, &zelle);
}

void CPlotsFormView::OnSort()
{
    const QString sort = CStammDatenFunktionen::SortRecords(m_pSet);
    if (sort != kErrorCase)
        ApplySort(sort);
}

void CPlotsFormView::ApplySort(const QString& sort)
{
    ui::WaitCursor wait;
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, sort, m_pSet, this, &m_strRecordCount,
                                                     &m_varBookmark)) {
        m_header.sortInfo->setText(CStammDatenFunktionen::SortDescription(m_pSet));
        ShowRecord(m_pSet);
    }
}

void CPlotsFormView::OnToggleSelection()
{
    if (!m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    m_pSet->Edit();
    m_pSet->m_Selection = !m_pSet->m_Selection;
    m_pSet->Update();
    ShowAndBroadcast(CH_EDIT_ONE);
}

void CPlotsFormView::OnSelectAll(bool value)
{
    const QString before = m_pSet->m_strFilter;
    const int32_t id = m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->m_ID : 0;
    CStammDatenFunktionen::SetFlagInFilter(value, m_pSet, QStringLiteral("Selection"), true, this);
    // A filter on [Selection] no longer holds its records once the flag changed: the service
    // has kept them in [SelectionTemp], and the form goes on showing them through that mark.
    if (before.contains(QLatin1String("[Selection]")) && m_pSet->m_strFilter.isEmpty() && id != 0) {
        m_pSet->m_strFilter = QStringLiteral("[SelectionTemp]=TRUE");
        ReturnToRecord(id);
    }
    if (m_pSet->m_strFilter != before) {
        if (m_pSet->m_strFilter.isEmpty())
            OnNoFilter();
        else
            SetFilterInfo(QStringLiteral("Standard: Plots.SelectionTemp=true"));
    }
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowAndBroadcast(CH_FILTER, true, true);
}

void CPlotsFormView::OnDeleteAllShown()
{
    const QString info =
        QStringLiteral("The function deletes all records in the current filter ")
        + QStringLiteral("and all records with the same plot numbers in [Habitats],")
        + QStringLiteral("[Land uses],[Releves],[Species],[Individuals] and [Photographs].\n\n")
        + QStringLiteral("If the backup check box is marked then a backup file will be created. ")
        + QStringLiteral("You will find the backup file as <name>Backup1.sqlite (or 2,3 and so on) ")
        + QStringLiteral("in the same folder where your original database <name>.sqlite is located.\n\n")
        + QStringLiteral("Do you really want this now? To ensure your wish, you will get a password box. ")
        + QStringLiteral("Use the password 'Zapnik'.");
    QString count = CCommonFunctions::DeleteAllFilteredRecords(
        *m_pSet, QStringLiteral("Delete all records in the current filter"), info, &m_varBookmark);
    if (count == QLatin1String("Cancel"))
        return;
    try {
        if (kit::EnsureUnspecifiedPlot()) {
            m_pSet->Requery();
            if (!count.isEmpty() || !m_pSet->FindFirst(QStringLiteral("[PlotNumber]='unspecified'")))
                if (!(m_pSet->IsBOF() && m_pSet->IsEOF()))
                    m_pSet->MoveFirst();
            count = QString::number(count.toInt() + 1);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    m_strRecordCount = count;
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    WriteNoFilterProfile();
    ShowAndBroadcast(CH_DEL);
    Done();
}

// --- bulk edits ---

void CPlotsFormView::OnSetFieldEntries()
{
    CStammDatenFunktionen::SetFieldEntries(m_pSet, this);
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowAndBroadcast(CH_EDIT_ONE);
}

void CPlotsFormView::OnReplaceCharacters()
{
    ui::WaitCursor wait;
    const int32_t id = m_pSet->m_ID;
    if (!CStammDatenFunktionen::ReplaceCharacters(m_pSet, this))
        return;
    ReturnToRecord(id, true);
    ShowAndBroadcast(CH_EDIT_MANY);
}

void CPlotsFormView::OnTrimFieldEntries()
{
    ui::WaitCursor wait;
    const int32_t id = m_pSet->m_ID;
    if (!CStammDatenFunktionen::TrimFieldEntries(m_pSet, this))
        return;
    ReturnToRecord(id);
    ShowAndBroadcast(CH_EDIT_MANY, true, true);
}

void CPlotsFormView::OnReplacePlotNumber()
{
    ui::WaitCursor wait;
    QString oldNumber = m_pSet->m_PlotNumber;
    QString newNumber = oldNumber;
    if (!CRecordCodes::ReplaceCodeInAllRecords(59, oldNumber, newNumber, false))
        return;
    try {
        // The plot record of the old number goes only when nothing refers to it any more.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        if (!plotedits::PlotIsReferenced(db, oldNumber))
            db.Execute(QStringLiteral("DELETE FROM [Plots] WHERE [PlotNumber]=") + dao::QuoteText(oldNumber));
        m_pSet->Requery();
        if (!m_pSet->FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(newNumber))
            && !m_pSet->FindFirst(QStringLiteral("[PlotNumber]>=") + dao::QuoteText(oldNumber))) {
            ui::Message(QStringLiteral("Error 997765: something wrong to find the plotnumber"));
            return;
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = num::Format("%d", m_pSet->GetRecordCount());
    ShowAndBroadcast(CH_DEL);
    Done();
}

void CPlotsFormView::OnReplaceDate()
{
    const QString plot = m_pSet->m_PlotNumber;
    const QString oldDate = m_pSet->m_Date;
    CDialogOneEditField dlg(this);
    dlg.m_strCaption = QStringLiteral("Replace Date in constellation and all tables of the database");
    dlg.m_strInfo = QStringLiteral("The current record has the (plotnumber,date) constellation\n") + u'(' + plot + u','
                    + oldDate + QStringLiteral(")\n") + QStringLiteral("The entry <") + oldDate
                    + QStringLiteral("> of field [date].\n")
                    + QStringLiteral("of this current record will be substituted by a new value.");
    dlg.m_strNote = QStringLiteral("All tables with the same constellation of\n")
                    + QStringLiteral("plotnumber and date will be considered too");
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        const QString& date = dlg.m_strValue;
        if (date.isEmpty()) {
            ui::Message(QStringLiteral("An empty date is not a valid entry!"));
            return;
        }
        if (plotedits::IsDateText(date))
            break;
        ui::Message(QStringLiteral("The date must have the form yyyymmdd, for example 20240601.\n"
                                   "Please try again."));
    }
    const QString newDate = dlg.m_strValue;
    const int32_t id = m_pSet->m_ID;
    QString error;
    if (!plotedits::ReplaceDate(plot, oldDate, newDate, &error)) {
        ui::Message(QStringLiteral("Error 687350: The date could not be replaced; nothing was changed.\n") + error,
                    ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    try {
        ReturnToRecord(id);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    ShowAndBroadcast(CH_KEY);
}

void CPlotsFormView::OnShiftPlotNumbers()
{
    Profile profile;
    double shift = 0.0;
    for (;;) {
        CDialogOneEditField dlg(this);
        dlg.m_strCaption = QStringLiteral("Shift plot numbers");
        dlg.m_strInfo = QStringLiteral("\n\n") + QStringLiteral("The plot numbers of all records in the current filter\n")
                        + QStringLiteral("will be shifted by the same constant value.\n")
                        + QStringLiteral("The plot numbers must be numerically interpretable.\n");
        dlg.m_strNote = QStringLiteral("Shift factor\n") + QStringLiteral("i.e. 234 or -7900");
        dlg.m_strValue = profile.GetString("PlotsToDoShift", "Value", QString());
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString("PlotsToDoShift", "Value", dlg.m_strValue);
        if (dlg.m_strValue.isEmpty()) {
            ui::Message(QStringLiteral("An empty value is not a valid entry!\n") + QStringLiteral("Please try again."));
            continue;
        }
        shift = num::LeadingDouble(dlg.m_strValue);
        if (std::abs(shift) < 0.001) {
            ui::Message(QStringLiteral("The entry isn't a numeric value!\n") + QStringLiteral("Please try again."));
            continue;
        }
        break;
    }
    const int32_t id = m_pSet->m_ID;
    plotedits::ShiftResult r;
    {
        ui::WaitCursor wait;
        r = plotedits::ShiftPlotNumbers(m_pSet->m_strFilter, m_pSet->m_strSort, shift);
    }
    if (!r.done) {
        ui::Message(QStringLiteral("Message 782398: Unable to replace plot number\n") + QStringLiteral("plot number (old): ")
                    + r.oldNumber + u'\n' + QStringLiteral("Plot number (new): ") + r.newNumber + u'\n' + r.error
                    + QStringLiteral("\nNo plot number was changed."));
        return;
    }
    if (r.skipped > 0)
        ui::Message(QString::number(r.skipped)
                    + QStringLiteral(" plot number(s) are not numbers and were left as they were."));
    try {
        ReturnToRecord(id);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    ShowAndBroadcast(CH_KEY);
}

void CPlotsFormView::OnPhotographs()
{
    UpdateData(true);
    if (m_strPlotNumber.isEmpty()) {
        ui::Message(QStringLiteral("The entry in field named 'Plot number' ist empty.\n"));
        return;
    }
    CPhotographsSet photos;
    photos.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
    photos.Open();
    const bool any = !(photos.IsBOF() && photos.IsEOF());
    photos.Close();
    if (!any) {
        ui::Message(QStringLiteral("For this plot exists no photograph.\n"), ui::Buttons::Ok, ui::Icon::None,
                    QStringLiteral("No record"));
        return;
    }
    CDocTemplate* templ = TemplateOf(Tpl::PhotographsForm);
    CWorkspace* app = CWorkspace::Get();
    if (!templ || !app || !app->MainFrame())
        return;   // the photographs views are not part of the program yet
    app->SetSplitFlag(SplitTable::Photographs, true);
    app->MainFrame()->OpenOrActivateView(*templ);
    CZelle zelle;
    zelle.m_strPlotNumber = m_strPlotNumber;
    GetDocument()->UpdateAllViews(this, CH_CALL_PH, &zelle);
}

void CPlotsFormView::ActivatePlotsListView()
{
    if (!GetDocument())
        return;
    for (CView* v : GetDocument()->GetViews())
        if (v->inherits("CPlotsListView")) {
            if (CMDIChildWnd* frame = v->GetParentFrame())
                frame->SetActiveView(v);
            return;
        }
}

// --- grid references ---

void CPlotsFormView::OnCalculateGridReferences()
{
    CPlotsSet set;
    if (!CCommonFunctions::CalculateGridReferences(set, m_pSet->m_strFilter, QStringLiteral("LatiDecimalDegreeCenterPoint"),
                                                   QStringLiteral("LongDecimalDegreeCenterPoint"),
                                                   QStringLiteral("GridOfMap")))
        return;
    ReturnToRecord(m_pSet->m_ID);
    ShowAndBroadcast(CH_EDIT_MANY);
    Done();
}

void CPlotsFormView::OnCalculateCoordinates()
{
    CPlotsSet set;
    if (!CCommonFunctions::CalculateCoordinatesFromGrid(set, m_pSet->m_strFilter,
                                                        QStringLiteral("LatiDecimalDegreeCenterPoint"),
                                                        QStringLiteral("LongDecimalDegreeCenterPoint"),
                                                        QStringLiteral("GridOfMap")))
        return;
    CStammDatenFunktionen::CopyPlotCoordinatesToSpecies(m_pSet->m_strFilter, true);
    ReturnToRecord(m_pSet->m_ID);
    ShowAndBroadcast(CH_EDIT_MANY);
    Done();
}

// --- plots design and Google Earth ---

void CPlotsFormView::OnShowPlots()
{
    ui::WaitCursor wait;
    CPlotsSet set;
    set.m_strFilter = m_pSet->m_strFilter;
    set.Open();
    if (set.IsBOF() && set.IsEOF()) {
        set.Close();
        return;
    }
    m_pTableau->RemoveAllCells();
    int row = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++row) {
        const plotgeo::Corners c = plotgeo::CornersOfPlot(set.m_LatiDecimalDegreeCenterPoint,
                                                          set.m_LongDecimalDegreeCenterPoint, set.m_PlotSize,
                                                          set.m_PlotLength);
        const plotgeo::Point points[5] = {c.centre, c.nw, c.ne, c.se, c.sw};
        for (int p = 0; p < 5; ++p) {
            m_pTableau->SetCellDouble(row, 2 * p, points[p].lat);
            m_pTableau->SetCellDouble(row, 2 * p + 1, points[p].lon);
        }
    }
    set.Close();
    CZelle zelle;
    zelle.m_pTableau = m_pTableau.get();
    zelle.m_nRows = row;
    zelle.m_nColumns = 10;
    zelle.m_nCode = 234;
    zelle.m_nCount = 1000;
    SendResultToAnalyseView(&zelle, GetDocument(), this);
}

bool CPlotsFormView::ConfirmGoogleEarth(QWidget* parent, bool all, int infoHeight)
{
    CDialogInfo dlg(parent);
    dlg.m_strCaption = all ? QStringLiteral("Show all plots") : QStringLiteral("Show current plot");
    dlg.m_strInfo = all ? QStringLiteral("\nShow all plots of the current filter in Google Earth.")
                        : QStringLiteral("\nShow the current plot in Google Earth.");
    dlg.m_strHelpTopic = all ? QStringLiteral("GoogleEarthCurrentFilter.htm") : QStringLiteral("GoogleEarthCurrentPlot.htm");
    dlg.m_nInfoHeight = infoHeight;
    return dlg.DoModal() == ui::Answer::Ok;
}

void CPlotsFormView::OnGoogleEarth(bool all, bool ask)
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    if (ask && !ConfirmGoogleEarth(this, all, 90))
        return;
    try {
        if (all)
            ShowAllPlotsInGoogleEarth(*m_pSet);
        else
            ShowCurrentPlotInGoogleEarth(*m_pSet);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CPlotsFormView::ShowAllPlotsInGoogleEarth(CPlotsSet& source)
{
    std::vector<plotkml::Placemark> marks;
    {
        ui::WaitCursor wait;
        CPlotsSet set;
        set.m_strFilter = source.m_strFilter;
        set.m_strSort = source.m_strSort;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            marks.push_back(PlacemarkOf(set));
        set.Close();
    }
    if (marks.empty())
        return;
    const QString folder = plotkml::KmlFolder(dao::CurrentDatabasePath());
    if (!CCommonFunctions::CreateFolderPath(folder))
        return;
    const QString path = folder + u'/' + CCommonFunctions::FileTitleOfPath(dao::CurrentDatabasePath())
                         + QStringLiteral(".kml");
    WriteAndOpen(path, plotkml::AllPlotsKml(marks));
}

void CPlotsFormView::ShowCurrentPlotInGoogleEarth(CPlotsSet& set)
{
    if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
        return;
    const plotkml::Placemark mark = PlacemarkOf(set);
    const QString folder = plotkml::KmlFolder(dao::CurrentDatabasePath());
    if (!CCommonFunctions::CreateFolderPath(folder))
        return;
    WriteAndOpen(folder + u'/' + plotkml::FileNameOfPlot(mark.name), plotkml::OnePlotKml(mark));
}
