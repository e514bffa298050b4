// The plots form view: its table of controls, the initial update, the display of a record
// with its value-band pictures, the caption and the activation.
#include "PlotsFormView.h"
#include "views/RecordNavigation.h"
#include "PlotsExchange.h"

#include "PlotPictures.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/RecordViewKit.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "schema/SettingsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace {

// The term sets, in the order they open.
enum TermSet : int {
    kResponsiblePersons, kFieldbooks, kAdministrationUnits, kTypesOfPlots, kObservatories,
    kCountries, kLandscapes, kLndscpElements, kSmallscaleElements, kSlopeElements, kReleves
};
constexpr const char* kTermSetClasses[11] = {
    "CResponsiblePersonsSet", "CFieldbooksSet", "CAdministrationUnitsSet", "CTypesOfPlotsSet",
    "CObservatoriesSet", "CCountriesSet", "CLandscapesSet", "CLndscpElementsSet",
    "CSmallscaleElementsSet", "CSlopeElementsSet", "CRelevesSet"};

const QString kCaption = QStringLiteral("Plots (permanent baseline data for observation sites) ");

using PV = CPlotsFormView;

QString Text(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToText();
}

} // namespace

CPlotsFormView::CPlotsFormView()
{
    const struct {
        Coordinate c;
        bool longitude;
        int ids[6];
    } groups[4] = {
        {kCentreLat, false, {1010, 1011, 1012, 1013, 1014, 1015}},
        {kCentreLon, true, {1016, 1017, 1018, 1019, 1020, 1021}},
        {kCornerLat, false, {1079, 1362, 1059, 1063, 1066, 1068}},
        {kCornerLon, true, {1357, 1378, 1070, 1072, 1074, 1076}},
    };
    for (const auto& g : groups) {
        plotcoord::CoordGroup& cg = m_coords[g.c];
        cg.longitude = g.longitude;
        cg.decimalId = g.ids[0];
        cg.letterId = g.ids[1];
        cg.degreesId = g.ids[2];
        cg.minutesId = g.ids[3];
        cg.secondsId = g.ids[4];
        cg.thousandthsId = g.ids[5];
    }
    // The form's font: the template's 8-point sans serif.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    CreateForm(ControlTable());
    BuildHeader();
    RegisterCommands();
    // Leaving and entering the fields, and double clicks on the page and its groups.
    for (const CtrlRow& row : Page()->Rows()) {
        if (QWidget* w = row.id > 0 ? Page()->Control(row.id) : nullptr) {
            w->installEventFilter(this);
        }
    }
    Page()->installEventFilter(this);
    for (QWidget* w : Page()->findChildren<QWidget*>())
        if (w->inherits("QGroupBox"))
            w->installEventFilter(this);
}

CPlotsFormView::~CPlotsFormView()
{
    for (auto& set : m_termSets)
        if (set && set->IsOpen())
            set->Close();
}

std::vector<CtrlRow> CPlotsFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned ro = kCtrlReadOnly;
    const unsigned wide = kCtrlWide;
    const double big = 10000000.0;
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("General data")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, MaxChars(12), kCtrlDisabled),
        Edit(IDC_PNRALT, "Plot-No.(interim)", &m_strPNRALT, MaxChars(12), kCtrlDisabled | same),
        Edit(IDC_DATE, "Date (first visit)", &m_strDate, MaxChars(8), kCtrlDisabled),
        Edit(IDC_RELEVE_NUMBER, "Releve number", &m_strReleveNumber, {}, ro | same),
        Edit(IDC_RESPONSIBLE_PERSON, "Responsible person", &m_strResponsiblePerson, {}, ro),
        Edit(IDC_FIELDBOOK, "Field book", &m_strFieldbook, {}, ro | same),
        DropList(IDC_COUNTRY, "Country", &m_strCountry, {}, kCtrlSorted | wide),
        DropList(IDC_ADMINISTRATION_UNIT, "Administration unit", &m_strAdministrationUnit, {}, kCtrlSorted | wide),
        Edit(IDC_LOCALITY, "Locality", &m_strLocality, MaxChars(255), wide),
        Edit(IDC_BIOGEO, "Biogeographical unit", &m_strBioGeo, MaxChars(50), wide),
        Edit(IDC_POINT_ACCURACY, "Point accuracy", &m_strPointAccuracy, MaxChars(20)),
        Edit(IDC_GPS_MAP, "GPS Map", &m_strGPSMap, MaxChars(20), same),
        Edit(IDC_GRID_OF_MAP, "Map", &m_strGridOfMap, MaxChars(50)),
        Button(IDC_ADDITIONAL_POINTS, "additional points", same | wide),
        DropList(IDC_TYPE_OF_PLOT, "Type of releve/plot", &m_strTypeOfPlot, {}, kCtrlSorted),
        DropList(IDC_MARK_CODE, "Marked", &m_strMarkCode, {}, same),
        DropList(IDC_KAVOBS, "Observ. ID", &m_strKavObs),
        Edit(IDC_OBSERVATORY_NAME, "Observatory name", &m_strObservatoryName, {}, ro | same),
        Edit(IDC_KAVHA, "Hectare ID", &m_nKavHa, IntRange(-1, 100)),
        Edit(IDC_KAVRANK, "Rank ID", &m_nKavRank, IntRange(-1, 100), same),
        Edit(IDC_PLOT_SIZE, "Size [m\u00b2]=", &m_dPlotSize, DoubleRange(0, big)),
        Edit(IDC_PLOT_LENGTH, "[m] x", &m_dPlotLength, DoubleRange(0, big), same),
        Edit(IDC_PLOT_WIDTH, "[m]", &m_dPlotWidth, DoubleRange(0, big), same),
        Edit(IDC_GRID_RESOLUTION, "Grid resolution", &m_dGridResolution, DoubleRange(1, big)),
        Static(0, "[units/m]", nullptr, same),
        Edit(IDC_HABITAT_TYPE, "Habitat type", &m_strHabitatType, MaxChars(100), wide),
        Edit(IDC_BIOME, "Biome", &m_strBiome, MaxChars(100), wide),
        Edit(IDC_FOTO, "Photographs", &m_strFoto, MaxChars(50)),
        Button(IDC_PHOTOGRAPHS, "Photographs", kCtrlDisabled | same | wide),
        Memo(IDC_NOTES_GENERAL, "Notes\n(general data)", &m_strNotesGeneral, {}, wide),
        Edit(IDC_JOKER_A, "Joker A", &m_strJokerA, MaxChars(25)),
        Edit(IDC_JOKER_B, "Joker B", &m_strJokerB, MaxChars(25), same),
        EndGroup(),
        Group(QStringLiteral("SOTER data - Global and National Soils and Terrain Digital Databases (FAO)")),
        Edit(IDC_SOTER_UNIT, "Soter unit", &m_nSoterUnit),
        Button(IDC_SOTER_DATA, "SOTER data", kCtrlDisabled | same | wide),
        Static(0, "No SOTER database is linked.", nullptr, wide),
        Edit(IDC_MAJOR_LANDFORM, "Major landform", &m_strMajorLandform, {}, ro | wide),
        Edit(IDC_MIN_ELEVATION, "Min. elevation [m]", &m_strMinElevation, {}, ro),
        Edit(IDC_MAX_ELEVATION, "Max. elevation [m]", &m_strMaxElevation, {}, ro | same),
        Edit(IDC_RELIEF_INTENSITY, "Relief intensity [m/km]", &m_strReliefIntensity, {}, ro),
        EndGroup(),
        Column(),
        Group(QStringLiteral("Co-ordinates")),
        Static(0, ""), Static(0, "", nullptr, same), Static(0, "Decimal", nullptr, same),
        Static(0, "N/S E/W", nullptr, same), Static(0, "Deg", nullptr, same),
        Static(0, "Min", nullptr, same), Static(0, "Sec", nullptr, same),
        Static(0, ",Dec", nullptr, same),
    };
    const char* rowNames[4] = {"centre", "", "corner", ""};
    for (int c = 0; c < 4; ++c) {
        plotcoord::CoordGroup& g = m_coords[c];
        const char* axis = g.longitude ? "Longitude" : "Latitude";
        t.push_back(Static(0, QString::fromLatin1(rowNames[c])));
        t.push_back(Static(0, QString::fromLatin1(axis), nullptr, same));
        t.push_back(Edit(g.decimalId, "", &g.decimal, {}, same));
        t.push_back(Edit(g.letterId, "", &g.letter, MaxChars(1), same));
        t.push_back(Edit(g.degreesId, "", &g.degrees, {}, same));
        t.push_back(Edit(g.minutesId, "", &g.minutes, {}, same));
        t.push_back(Edit(g.secondsId, "", &g.seconds, {}, same));
        t.push_back(Edit(g.thousandthsId, "", &g.thousandths, {}, same));
    }
    const std::vector<CtrlRow> rest = {
        EndGroup(),
        Group(QStringLiteral("Landscape description")),
        DropList(IDC_LANDSCAPE, "Landscape", &m_strLandscape, {}, kCtrlSorted | wide),
        Memo(IDC_LANDSCAPE_DESCRIPTION, "Short description", &m_strLandscapeDescription, {}, ro | kCtrlNoTabStop | wide),
        DropList(IDC_TOPIC, "Topic", &m_strTopic, {}, wide),
        DropList(IDC_LNDSCP_ELEMENT, "Landscape element", &m_strLndscpElement, {}, kCtrlSorted | wide),
        Memo(IDC_LNDSCP_ELEMENT_DESCRIPTION, "Short description", &m_strLndscpElementDescription, {}, ro | kCtrlNoTabStop | wide),
        Edit(IDC_LNDSCP_HEIGHT, "Height [m]", &m_dLndscpEl[0], DoubleRange(0, big)),
        Edit(IDC_LNDSCP_WIDTH, "Width [m]", &m_dLndscpEl[1], DoubleRange(0, big), same),
        Edit(IDC_LNDSCP_DEPTH, "Depth [m]", &m_dLndscpEl[2], DoubleRange(0, big)),
        Edit(IDC_LNDSCP_DIAMETER, "Diameter [m]", &m_dLndscpEl[3], DoubleRange(0, big), same),
        Edit(IDC_NOTES_LANDSCAPE, "Notes (landscape)", &m_strNotesLandscape, {}, wide),
        EndGroup(),
        Group(QStringLiteral("Local topography")),
        Edit(IDC_ALTITUDE, "Altitude [m]", &m_nAltitude, IntRange(-999, 16000)),
        Picture(IDC_PICTURE_ALTITUDE, 32, 32, same),
        Edit(IDC_EXPOSITION, "Exposition [\u00b0]", &m_dExposition, DoubleRange(-1, 359.999), same),
        Picture(IDC_PICTURE_EXPOSITION, 32, 32, same),
        Edit(IDC_INCLINATION, "Inclination [\u00b0]", &m_dInclination, DoubleRange(-1, 16000)),
        Picture(IDC_PICTURE_INCLINATION, 32, 32, same),
        Edit(IDC_INCLINATION_PERCENT, "[%]", &m_dInclinationPercent, DoubleRange(-1.74550649282176, 16000), same | wide),
        DropList(IDC_SLOPE_COMPLEXITY, "Slope complexity", &m_strSlopeComplexity),
        Picture(IDC_PICTURE_COMPLEXITY, 32, 32, same),
        DropList(IDC_SLOPE_SHAPE, "Slope shape", &m_strSlopeShape),
        Picture(IDC_PICTURE_SHAPE, 32, 32, same),
        DropList(IDC_SLOPE_POSITION, "Slope position", &m_strSlopePosition),
        Picture(IDC_PICTURE_POSITION, 32, 32, same),
        Edit(IDC_NOTES_LOCAL_TOPO, "Notes (local topography)", &m_strNotesLocalTopo, {}, wide),
        DropList(IDC_SLOPE_ELEMENT, "Slope element", &m_strSlopeElement, {}, kCtrlSorted | wide),
        Memo(IDC_SLOPE_ELEMENT_DESCRIPTION, "Short description", &m_strSlopeElementDescription, {}, ro | kCtrlNoTabStop | wide),
        DropList(IDC_SMALLSC_ELEMENT, "Smallscale element", &m_strSmallscElement, {}, kCtrlSorted | wide),
        Edit(IDC_SMALLSC_ELEMENT_DESCRIPTION, "Short description", &m_strSmallscElementDescription, {}, ro | kCtrlNoTabStop | wide),
        Edit(IDC_SMALLSC_HEIGHT, "Height [m]", &m_dSmallscEl[0], DoubleRange(0, big)),
        Edit(IDC_SMALLSC_WIDTH, "Width [m]", &m_dSmallscEl[1], DoubleRange(0, big), same),
        Edit(IDC_SMALLSC_DEPTH, "Depth [m]", &m_dSmallscEl[2], DoubleRange(0, big)),
        Edit(IDC_SMALLSC_DIAMETER, "Diameter [m]", &m_dSmallscEl[3], DoubleRange(0, big), same),
        Edit(IDC_NOTES_SMALLSC, "Notes (smallscale element)", &m_strNotesSmallscEl, MaxChars(255), wide),
        EndGroup(),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

void CPlotsFormView::BuildHeader()
{
    m_pHeaderArea = InstallFormViewHeaderBar(
        *this, m_header, true, FormViewHeaderBar::IDC_LINK_PLOTS, [this](int id) { OnHeaderClicked(id); },
        [this] { OnControlEdited(FormViewHeaderBar::IDC_NUMERICAL_ORDER); });

    // Numbers need no more room than their digits; the lists show their terms whole.
    for (const CtrlRow& row : Page()->Rows()) {
        QWidget* c = row.id > 0 ? GetDlgItem(row.id) : nullptr;
        if (!c)
            continue;
        const bool number = row.limit.kind == CtrlLimit::Kind::Int || row.limit.kind == CtrlLimit::Kind::Double
                            || std::holds_alternative<int32_t*>(row.member);
        if (row.kind == CtrlKind::Edit && number && !(row.flags & kCtrlWide)) {
            c->setMinimumWidth(56);
            c->setMaximumWidth(80);
        }
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            // Long terms open wider in the list; the box keeps the form's width.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            const bool slope = row.id == IDC_SLOPE_COMPLEXITY || row.id == IDC_SLOPE_SHAPE || row.id == IDC_SLOPE_POSITION;
            combo->setMinimumContentsLength(slope ? 14 : 10);   // the slope terms of two words
            combo->view()->setMinimumWidth(220);
        }
    }
    // A number field holds both ends of its range whole, the key fields an ordinary
    // relevé number and a plot number of their full length.
    Page()->WidenNumberFields();
    const std::pair<int, const char*> samples[] = {
        {IDC_RELEVE_NUMBER, "KV001.20240315"}, {IDC_PLOT_NUMBER, "KV001-A-0001"}, {IDC_PNRALT, "KV001-A-0001"}};
    for (auto [id, sample] : samples)
        if (QWidget* c = GetDlgItem(id))
            c->setMinimumWidth(std::max(c->minimumWidth(), CFormPage::FieldWidth(c, QString::fromLatin1(sample))));
    // Close rows and columns: the form shows many small fields side by side.
    for (QGridLayout* grid : Page()->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(4);
    // A slope list takes its picture's column as well, for its terms of two words; the
    // picture moves one column on.
    const std::pair<int, int> slopes[] = {{IDC_SLOPE_COMPLEXITY, IDC_PICTURE_COMPLEXITY},
                                          {IDC_SLOPE_SHAPE, IDC_PICTURE_SHAPE},
                                          {IDC_SLOPE_POSITION, IDC_PICTURE_POSITION}};
    for (auto [listId, pictureId] : slopes) {
        QWidget* list = GetDlgItem(listId);
        QWidget* picture = GetDlgItem(pictureId);
        auto* grid = list ? qobject_cast<QGridLayout*>(list->parentWidget()->layout()) : nullptr;
        const int index = grid ? grid->indexOf(list) : -1;
        if (index < 0 || !picture || grid->indexOf(picture) < 0)
            continue;
        int r = 0, c = 0, rows = 0, cols = 0;
        grid->getItemPosition(index, &r, &c, &rows, &cols);
        grid->removeWidget(list);
        grid->removeWidget(picture);
        grid->addWidget(list, r, c, 1, 2);
        grid->addWidget(picture, r, c + 2);
    }
    // Sizes of the small fields of the form.
    for (const plotcoord::CoordGroup& g : m_coords) {
        const std::pair<int, int> widths[] = {{g.decimalId, 84}, {g.letterId, 22}, {g.degreesId, 34},
                                              {g.minutesId, 28}, {g.secondsId, 28}, {g.thousandthsId, 34}};
        for (auto [id, w] : widths)
            if (QWidget* c = GetDlgItem(id))
                c->setFixedWidth(w);
    }
    for (int id : {IDC_LANDSCAPE_DESCRIPTION, IDC_LNDSCP_ELEMENT_DESCRIPTION, IDC_SLOPE_ELEMENT_DESCRIPTION,
                   IDC_NOTES_GENERAL})
        if (QWidget* c = GetDlgItem(id))
            c->setFixedHeight(id == IDC_NOTES_GENERAL ? 56 : 40);
    // The SOTER unit takes digits only.
    if (auto* soter = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SOTER_UNIT)))
        soter->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), soter));
}

QComboBox* CPlotsFormView::Combo(int id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

void CPlotsFormView::DoDataExchange(CDataExchange* pDX)
{
    // The header's numerical order and selection; the rows of the table come first.
    if (!pDX->m_bSaveAndValidate) {
        double shown = m_dNumericOrder < -1000000.0 ? 0.0 : m_dNumericOrder;
        QString text = num::Format("%g", shown);
        if (text.contains(u'e'))
            text = num::Format("%0.0f", shown);
        ShowHeaderValues(m_header, text, m_bSelection, m_bInputMode);
    }
}

// --- initial update ---

void CPlotsFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kPlots));
    try {
        CStammDatenFunktionen::EnsureDefaultRecords();
        for (int i = 0; i < 11; ++i) {
            m_termSets[i] = schema::CreateRecordset(kTermSetClasses[i]);
            m_termSets[i]->Open();
        }
        m_pTableau = std::make_unique<CTableau>();

        m_bSoterLinked = exchange::OpenSoterLinkOfView(*this);

        ui::WaitCursor wait;
        FillCombos();

        // The reserved plot "unspecified" is always there.
        kit::EnsureUnspecifiedPlot();

        m_pSet = &m_pDoc->m_PlotsSet;
        Profile profile;
        kit::OpenWithProfileCriteria(*m_pSet, QStringLiteral("Plots"), QStringLiteral("SortCPlotsSet"),
                                     QStringLiteral("PlotNumber"), QStringLiteral("PlotNumber"));
        if (m_pSet->IsBOF() || m_pSet->IsEOF()) {
            CPlotsSet all;
            all.Open();
            const bool empty = all.IsBOF() && all.IsEOF();
            all.Close();
            if (empty) {
                ui::Message(QStringLiteral("Error 292786: Something wrong."));
                return;
            }
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            profile.WriteString("FilterCriterion", "FilterPlotsKindOf", "FilterNoPlots");
            profile.WriteString("FilterCriterion", "FilterNoPlots", QString());
        }
        const dao::Bookmark here = m_pSet->GetBookmark();
        m_pSet->MoveLast();
        m_pSet->SetBookmark(here);

        // The plot of the species, habitats or land uses shown elsewhere.
        QString start;
        for (dao::Recordset* other : std::initializer_list<dao::Recordset*>{
                 &m_pDoc->m_SpeciesSet, &m_pDoc->m_HabitatsSet, &m_pDoc->m_LandUsesSet}) {
            if (other->IsOpen()) {
                if (!other->IsBOF() && !other->IsEOF())
                    start = Text(*other, "[PlotNumber]");
                break;
            }
        }
        if (!start.isEmpty()) {
            CZelle hint;
            hint.m_strPlotNumber = start;
            PositionOnPlotNumber(hint);
        }

        m_bInitialised = true;
        SetModified(false, false);
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_header.filterInfo->setText(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        m_header.sortInfo->setText(CStammDatenFunktionen::SortDescription(m_pSet));
        m_bInputMode = profile.GetString("KAVROBaseInputMode", "InputMode", "false").toUpper() == "TRUE";
        ShowRecord(m_pSet);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CPlotsFormView::FillCombos()
{
    CStammDatenFunktionen::FillComboMarkCode(Combo(IDC_MARK_CODE));
    CStammDatenFunktionen::FillComboSlopePosition(Combo(IDC_SLOPE_POSITION));
    CStammDatenFunktionen::FillComboSlopeComplexity(Combo(IDC_SLOPE_COMPLEXITY));
    CStammDatenFunktionen::FillComboSlopeShape(Combo(IDC_SLOPE_SHAPE));
    // The slope lists' few fixed terms show whole, whichever is chosen.
    for (int id : {IDC_SLOPE_POSITION, IDC_SLOPE_COMPLEXITY, IDC_SLOPE_SHAPE})
        if (QComboBox* list = Combo(id))
            for (int i = 0; i < list->count(); ++i)
                list->setMinimumWidth(std::max(list->minimumWidth(), CFormPage::FieldWidth(list, list->itemText(i))));
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_COUNTRY), m_termSets[kCountries].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_ADMINISTRATION_UNIT), m_termSets[kAdministrationUnits].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_TYPE_OF_PLOT), m_termSets[kTypesOfPlots].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_KAVOBS), m_termSets[kObservatories].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_LANDSCAPE), m_termSets[kLandscapes].get());
    CStammDatenFunktionen::FillComboLandscapeElementGroups(Combo(IDC_TOPIC), true);
    m_strTopic = QStringLiteral("All");
    m_keptTopic = m_strTopic;
    Combo(IDC_TOPIC)->setCurrentIndex(0);
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_LNDSCP_ELEMENT), m_termSets[kLndscpElements].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_SMALLSC_ELEMENT), m_termSets[kSmallscaleElements].get());
    CStammDatenFunktionen::FillComboWithTerms(Combo(IDC_SLOPE_ELEMENT), m_termSets[kSlopeElements].get());
}

// --- showing a record ---

void CPlotsFormView::ShowRecord(dao::Recordset* pSet)
{
    auto* set = dynamic_cast<CPlotsSet*>(pSet);
    if (!set || !set->IsOpen() || set->IsBOF() || set->IsEOF() || !ReadAsStored(*set))
        return;
    ui::WaitCursor wait;
    try {
        const QString position = m_strRecordCount + u'|' + QString::number(set->GetAbsolutePosition() + 1);
        m_strPlotNumber = set->m_PlotNumber;
        m_strDate = set->m_Date;
        m_strReleveNumber.clear();
        m_strResponsiblePerson.clear();
        m_strFieldbook.clear();
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(m_strPlotNumber, m_strDate,
                                                                            QStringLiteral("[Date]"));
        if (criterion == CCommonFunctions::kErrorCase)
            return;
        m_strShownPlotNumber = set->m_PlotNumber;
        {
            CRelevesSet releves;
            releves.Open();
            if (releves.FindFirst(criterion)) {
                m_strReleveNumber = releves.m_ReleveNumber;
                m_strFieldbook = releves.m_Fieldbook;
                m_strResponsiblePerson = releves.m_ResponsiblePerson;
            }
            releves.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber);
            releves.Requery();
            ShowShortInfo(position, releves.GetRecordCount());
            releves.Close();
        }

        auto listed = [this](const QString& value, const char* label, int id) {
            return CCommonFunctions::CheckComboBoxValue(value, QString::fromLatin1(label), *Combo(id), true);
        };
        m_strCountry = listed(set->m_Country, "Country", IDC_COUNTRY) ? set->m_Country.trimmed() : QStringLiteral("unknown");
        m_strAdministrationUnit = listed(set->m_AdministrationUnit, "AdministrationUnit", IDC_ADMINISTRATION_UNIT)
                                      ? set->m_AdministrationUnit.trimmed() : QStringLiteral("unknown");
        m_strKavObs = set->m_KavObs;
        if (listed(m_strKavObs, "Observatory ID", IDC_KAVOBS)) {
            m_strObservatoryName = CStammDatenFunktionen::ObservatoryName(m_strKavObs);
        } else {
            m_strKavObs = QStringLiteral("-1");
            m_strObservatoryName.clear();
        }
        m_keptKavObs = m_strKavObs;
        m_strLocality = set->m_Locality;
        m_strBioGeo = set->m_BioGeo;
        m_nSoterUnit = std::max(0, set->m_SOTERUnitID);
        exchange::ShowSoterFields(*this, m_strCountry, m_nSoterUnit, m_strMajorLandform, m_strMinElevation,
                                  m_strMaxElevation, m_strReliefIntensity);

        const double values[4] = {set->m_LatiDecimalDegreeCenterPoint, set->m_LongDecimalDegreeCenterPoint,
                                  set->m_LatiDecimalDegreeCornerPoint, set->m_LongDecimalDegreeCornerPoint};
        for (int c = 0; c < 4; ++c) {
            m_coords[c].SetFromValue(values[c]);
            m_shownDecimal[c] = m_coords[c].decimal;
            m_shownValue[c] = values[c];
        }

        m_strPointAccuracy = set->m_PointAccuracy;
        m_strGPSMap = set->m_GPSMap;
        m_strTypeOfPlot = set->m_TypeOfPlot;
        m_strMarkCode = listed(set->m_MarkCode, "Mark sign", IDC_MARK_CODE) ? set->m_MarkCode.trimmed()
                                                                            : QStringLiteral("unknown");
        m_dPlotSize = set->m_PlotSize;
        m_dPlotLength = set->m_PlotLength;
        m_dPlotWidth = m_dPlotLength > 0 ? m_dPlotSize / m_dPlotLength : 0.0;
        m_dGridResolution = set->m_GridResolution;

        ShowTermFields(*set);

        m_dInclination = set->m_Inclination < -100 ? 0.0 : set->m_Inclination;
        ShowInclinationIcon(m_dInclination);
        m_dInclinationPercent = plotcoord::InclinationPercentFromDegrees(m_dInclination);
        m_dExposition = set->m_Exposition < -100 ? 0.0 : set->m_Exposition;
        ShowExpositionIcon(m_dExposition);
        m_nAltitude = set->m_Altitude;
        ShowAltitudeIcon(m_nAltitude);

        m_nKavHa = set->m_KavHa;
        m_nKavRank = set->m_KavRank;
        m_dNumericOrder = set->m_NumericOrder;
        m_strGridOfMap = set->m_GridOfMap;
        m_strNotesGeneral = set->m_NotesGeneral;
        m_strHabitatType = set->m_HabitatType;
        m_strBiome = set->m_Biome;
        m_strJokerA = set->m_JokerA;
        m_strJokerB = set->m_JokerB;
        m_strNotesLocalTopo = set->m_NotesLocalTopo;
        m_strFoto = set->m_Foto;
        m_strPNRALT = set->m_PNRALT;
        m_bSelection = set->m_Selection;

        UpdateData(false);
        // The drop-down lists show the texts chosen above even where their entries differ
        // in letter case only.
        {
            CPhotographsSet photos;
            photos.Open();
            Page()->EnableControl(IDC_PHOTOGRAPHS,
                                  photos.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber)));
            photos.Close();
        }
        ShowCaption();
        SetModified(false, false);
        ApplyColours();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CPlotsFormView::ShowShortInfo(const QString& position, int releves)
{
    m_header.shortInfo->setText(position + u' ' + QString(releves, u'*'));
}

void CPlotsFormView::PositionOnPlotNumber(const CZelle& hint)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    try {
        FindRecordByKeyOrNearest(*m_pSet, hint.m_strPlotNumber, QStringLiteral("[PlotNumber]"));
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
            m_varBookmark = m_pSet->GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    ShowRecord(m_pSet);
}

void CPlotsFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    try {
        m_pSet->SetBookmark(bookmark);
        m_varBookmark = bookmark;
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return;
    }
    ShowRecord(m_pSet);
}

// --- pictures ---

void CPlotsFormView::SetPicture(int pictureId, int resourceId)
{
    m_pictureIds[pictureId] = resourceId;
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(pictureId))) {
        if (resourceId)
            label->setPixmap(plotpictures::Picture(resourceId));
        else
            label->clear();
    }
}

int CPlotsFormView::PictureIdOf(int pictureId) const
{
    auto it = m_pictureIds.find(pictureId);
    return it == m_pictureIds.end() ? 0 : it->second;
}

void CPlotsFormView::ShowAltitudeIcon(int metres, int pictureId)
{
    SetPicture(pictureId, plotpictures::AltitudeIconId(metres));
}

void CPlotsFormView::ShowExpositionIcon(double degrees, int pictureId)
{
    SetPicture(pictureId, plotpictures::ExpositionIconId(degrees));
}

void CPlotsFormView::ShowInclinationIcon(double degrees, int pictureId)
{
    SetPicture(pictureId, plotpictures::InclinationIconId(degrees));
}

void CPlotsFormView::ShowSlopePicture(int listId)
{
    QComboBox* c = Combo(listId);
    const QString term = c ? c->currentText() : QString();
    if (listId == IDC_SLOPE_COMPLEXITY)
        SetPicture(IDC_PICTURE_COMPLEXITY, plotpictures::SlopeComplexityIconId(term));
    else if (listId == IDC_SLOPE_SHAPE)
        SetPicture(IDC_PICTURE_SHAPE, plotpictures::SlopeShapeIconId(term));
    else if (listId == IDC_SLOPE_POSITION)
        SetPicture(IDC_PICTURE_POSITION, plotpictures::SlopePositionIconId(term));
}

// --- activation ---

void CPlotsFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        ShowCaption();
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CPlotsFormView::ShowCaption()
{
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(kCaption + m_strPlotNumber);
}

bool CPlotsFormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    const int id = w ? ControlId(w) : 0;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // A field is checked when the focus goes on to another control of the form; a
        // window that closes or loses the focus checks nothing (commands check themselves).
        if (const int left = kit::FocusLeftWithinForm(*this, watched, event); left && m_bInitialised)
            OnKillFocus(left);
        break;
    }
    case QEvent::FocusIn:
        if (id > 0)
            OnSetFocus(id);
        break;
    case QEvent::MouseButtonDblClick:
        if (w && (w == Page() || w->inherits("QGroupBox"))) {
            auto* me = static_cast<QMouseEvent*>(event);
            OnLButtonDblClk(w->mapTo(Page(), me->position().toPoint()));
        }
        break;
    default:
        break;
    }
    return CFormView::eventFilter(watched, event);
}
