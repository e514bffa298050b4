#include "HabitatsFormView.h"

#include "HabitatsTerms.h"
#include "views/RecordViewKit.h"
#include "HabitatsUi.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/RecordListView.h"
#include "views/LinkedRecords.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "framework/Document.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "reference/CodeLists.h"
#include "services/StammDatenFunktionen.h"
#include "schema/DBStructureFunctions.h"
#include "schema/HabitatsSet.h"
#include "schema/PlotsSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string_view>

using namespace habitats;

namespace {

const FieldFormRow kRow = {
    fieldrec::kHabitats, CKAVROBaseDoc::kHabitats, "CHabitatsFormView", "CHabitatsListView",
    "Habitats (single date records of environmental data) ", FormViewHeaderBar::IDC_LINK_HABITATS, "unknown",
    "Error 43331: record not available", "Momentarily, it is impossible to save the record!",
    /*ownList*/ 389102, /*plots*/ 389503, /*releves*/ 389504, /*others*/ 389505, /*plotsLong*/ true,
    /*ownListLong*/ true,
};

struct TextRow {
    const char* column;
    int control;
    const char* label;
    int maxChars;   // 0: free
};
const TextRow kTexts[] = {
    {"[Notes]", 2085, "General habitat description", 0},
    {"[MicroTopography]", 1042, "Microtopography", 60},
    {"[Substrate]", 1087, "Substrate", 25},
    {"[Lithology]", 1096, "Lithology", 80},
    {"[SoilType]", 1116, "Soil type, if defined", 30},
    {"[LimitationCrust]", 1449, "Limitation/Crust", 20},
    {"[TermiteMounds]", 1332, "Termite mounds", 255},
    {"[OtherBioticSoil]", 1363, "Other", 50},
    {"[GeologicalFormation]", 1115, "Geol. formation", 60},
    {"[ColorField]", 2076, "Colour (field)", 12},
    {"[ColorMunsellDryHue]", 2074, "Colour Munsell dry hue", 12},
    {"[ColorMunsellWetHue]", 2075, "Colour Munsell wet hue", 12},
    {"[SampleDepository]", 1627, "Depository / Notes of soil sample", 0},
};

struct ListRow {
    const char* column;
    int control;
    const char* label;
    const char* caption;   // in the data-cleaning message; null: an erosion list
};
const ListRow kLists[] = {
    {"[WindErosion]", 1437, "Wind erosion", nullptr},
    {"[WindDeposition]", 1438, "Wind deposition", nullptr},
    {"[ShiftingSand]", 1439, "Shifting sand", nullptr},
    {"[SheetErosion]", 1441, "Sheet erosion", nullptr},
    {"[RillErosion]", 1442, "Rill erosion", nullptr},
    {"[GulleyErosion]", 1444, "Gulley erosion", nullptr},
    {"[WaterDeposition]", 1445, "Water deposition", nullptr},
    {"[TextureClassByHoriba]", 2056, "Texture class Horiba", "Texture class Horiba"},
    {"[TextureClassBySediment]", 2057, "Sedimentation", "Texture class sediment"},
    {"[TextureClassByFingerTest]", 2058, "Finger test", "Texture class finger test"},
    {"[MicrostructureClass]", 2059, "Microstructure / development", "Microstructure class"},
    {"[MicrostructureDevelopment]", 2094, "", "Microstructure development"},
};

struct NumberRow {
    const char* column;
    int control;
    const char* label;
    ColKind kind;
    bool percent;   // 0-100
    bool wholePart = false;   // the range tested on the whole-number part ("100.5" passes)
};
const NumberRow kNumbers[] = {
    {"[SoilDepth]", 1099, "Soil depth [cm]", ColKind::Double, false},
    {"[FineMaterial]", 1123, "Fine material < 2 mm", ColKind::Double, true},
    {"[Gravel]", 1113, "Gravel (0.2-2 cm)", ColKind::Double, true},
    {"[StonesSmall]", 1263, "Stones 2-6 cm", ColKind::Double, true},
    {"[StonesMedium]", 1324, "6-20 cm", ColKind::Double, true},
    {"[StonesLarge]", 1333, "20-60 cm", ColKind::Double, true},
    {"[Bolders]", 1105, "Blocks (60-200 cm)", ColKind::Double, true},
    {"[RockOutcrops]", 1103, "Rock outcrops (>60 cm)", ColKind::Double, true},
    {"[AbioticCrust]", 1127, "Abiotic Crust", ColKind::Double, true},
    {"[BioticCrust]", 1130, "Biotic crust", ColKind::Double, true},
    {"[DeadWood]", 1149, "Dead wood: Sum", ColKind::Double, true},
    {"[StandingDeadWood]", 1151, "Standing", ColKind::Double, true},
    {"[WoodyTopsoilLitter]", 1150, "Woody litter", ColKind::Double, true},
    {"[SoftLitter]", 1337, "Soft litter", ColKind::Double, true},
    {"[Dung]", 1133, "Dung", ColKind::Double, true},
    {"[LichensCover]", 1342, "Lichens cover [%]", ColKind::Double, true},
    {"[LichensHeight]", 1352, "Lichens height [mm]", ColKind::Short, true},
    {"[MossesCover]", 1330, "Mosses cover [%]", ColKind::Double, true},
    {"[MossesHeight]", 1347, "Mosses height [mm]", ColKind::Short, true},
    {"[GramineaeCover]", 1343, "SL: Gramineae cover [%]", ColKind::Double, true},
    {"[GramineaeHeight]", 1353, "SL: Gramineae height [mm]", ColKind::Short, true},
    {"[MammalActivity]", 1338, "Mammal activity [%]", ColKind::Double, true, true},
    {"[ColorMunsellDryValue]", 2077, "value", ColKind::Double, false},
    {"[ColorMunsellDryChroma]", 2080, "chroma", ColKind::Double, false},
    {"[ColorMunsellWetValue]", 2078, "value", ColKind::Double, false},
    {"[ColorMunsellWetChroma]", 2079, "chroma", ColKind::Double, false},
    {"[PHValueInWater]", 2081, "pH (H2O)", ColKind::Double, false},
    {"[PHValueInCaCl2]", 2082, "pH (CaCl2)", ColKind::Double, false},
    {"[ConductivityInWater25]", 2083, "eConductivity 2.5 [µS/cm]", ColKind::Double, false},
    {"[ConductivityInWater50]", 2084, "eConductivity 5.0 [µS/cm]", ColKind::Double, false},
    {"[Carbonate_HCl-10]", 2090, "CaCO3 (HCl 10%) ", ColKind::Short, false},
    {"[CoarseMaterial]", 2096, "weight percentage of coarse material [%]", ColKind::Double, true},
};

struct IonRow {
    const char* column;
    int control;
};
const IonRow kIons[] = {
    {"[Fluoride]", 2098}, {"[Chloride]", 2100}, {"[Bromide]", 2103}, {"[Nitrate]", 2105}, {"[Nitrite]", 2106},
    {"[Phosphate]", 2107}, {"[Sulfate]", 2109}, {"[Lithium]", 2111}, {"[Sodium]", 2112}, {"[Ammonium]", 2113},
    {"[Potassium]", 2115}, {"[Magnesium]", 2117}, {"[Calcium]", 2119},
};

// The columns in table order of the rows above; the grid of 39 after the numbers.
std::vector<FieldColumn> TableColumns()
{
    std::vector<FieldColumn> c;
    // The depository is the one text a save does not trim.
    for (const TextRow& t : kTexts)
        c.push_back({.column = t.column, .control = t.control, .kind = ColKind::Text,
                     .keepBlanks = std::string_view(t.column) == "[SampleDepository]"});
    for (const ListRow& l : kLists)
        c.push_back({l.column, l.control, ColKind::Text});
    for (const NumberRow& n : kNumbers)
        c.push_back({n.column, n.control, n.kind, n.percent, 0, 100, false, false, n.wholePart});
    static std::vector<QByteArray> names;
    if (names.empty())
        for (int f = 0; f < 13; ++f)
            for (int m = 0; m < 3; ++m)
                names.push_back(TextureColumn(f, m).toLatin1());
    int i = 0;
    for (int f = 0; f < 13; ++f)
        for (int m = 0; m < 3; ++m)
            c.push_back({names[size_t(i++)].constData(), kGrid[m][f], ColKind::Double, false, 0, 0, true});
    for (const IonRow& ion : kIons)
        c.push_back({ion.column, ion.control, ColKind::Double, false, 0, 0, true});
    return c;
}

constexpr size_t kTextBase = 0;
constexpr size_t kListBase = std::size(kTexts);
constexpr size_t kNumberBase = kListBase + std::size(kLists);
constexpr size_t kGridBase = kNumberBase + std::size(kNumbers);
constexpr size_t kIonBase = kGridBase + 39;

size_t GridIndex(int fraction, int method)
{
    return kGridBase + size_t(fraction * 3 + method);
}

bool IsErosion(const FieldColumn& c)
{
    for (const ListRow& l : kLists)
        if (l.control == c.control)
            return !l.caption;
    return false;
}

const ListRow* ClassList(const FieldColumn& c)
{
    for (const ListRow& l : kLists)
        if (l.control == c.control && l.caption)
            return &l;
    return nullptr;
}

QStringList ErosionList()
{
    return {"none", "slight", "moderate", "severe", "extreme", "unknown"};
}

} // namespace

CHabitatsFormView::CHabitatsFormView() : CFieldFormView(kRow, TableColumns())
{
    CreateFormFromTable();
    RegisterOwnCommands();
    if (QWidget* patch = GetDlgItem(IDC_ANALYSIS_PATCH))
        patch->setAutoFillBackground(true);
    // The long caption of the coarse material wraps, so that its group keeps the form's width.
    if (QLabel* l = Page()->LabelOf(2096))
        l->setWordWrap(true);
    // The colour fields show their default term whole.
    for (int id : {2074, 2075, 2076})
        if (QWidget* w = GetDlgItem(id))
            w->setMinimumWidth(std::max(w->minimumWidth(), CFormPage::FieldWidth(w, QStringLiteral("unknown"))));
}

dao::Recordset& CHabitatsFormView::DocumentSet(CKAVROBaseDoc& doc)
{
    return doc.m_HabitatsSet;
}

std::vector<dao::Recordset*> CHabitatsFormView::StartingKeySets(CKAVROBaseDoc& doc)
{
    return {&doc.m_SpeciesSet, &doc.m_LandUsesSet, &doc.m_RelevesSet, &doc.m_IndividualsSet, &doc.m_PlotsSet};
}

std::vector<CtrlRow> CHabitatsFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned ro = kCtrlReadOnly;
    auto text = [&](size_t i, unsigned flags = 0) {
        const TextRow& t = kTexts[i];
        return ColumnRow(m_columns[kTextBase + i], QString::fromLatin1(t.label),
                         t.maxChars ? MaxChars(t.maxChars) : CtrlLimit{}, flags);
    };
    auto list = [&](size_t i, unsigned flags = 0) {
        const ListRow& l = kLists[i];
        return ColumnDropList(m_columns[kListBase + i], QString::fromLatin1(l.label),
                              l.caption ? QStringList() : ErosionList(), flags);
    };
    auto number = [&](size_t i, unsigned flags = 0) {
        return ColumnRow(m_columns[kNumberBase + i], QString::fromUtf8(kNumbers[i].label), {}, flags);
    };
    std::vector<CtrlRow> t = {
        Group(QStringLiteral("General data")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, {}, kCtrlDisabled),
        Edit(IDC_DATE, "Date", &m_strDate, {}, kCtrlDisabled | same),
        Edit(IDC_RELEVE_NUMBER, "Releve number", &m_strReleveNumber, {}, kCtrlDisabled),
        Edit(IDC_RESPONSIBLE_PERSON, "Responsible person", &m_strResponsiblePerson, {}, ro | same),
        Edit(IDC_FIELDBOOK, "Field book", &m_strFieldbook, {}, ro),
    };
    CtrlRow notes = text(0, kCtrlWide);
    notes.kind = CtrlKind::Memo;
    t.push_back(notes);
    t.push_back(text(1, kCtrlWide));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Biotic soil surface [%]")));
    for (size_t i = 9; i <= 20; ++i)
        t.push_back(number(i, (i - 9) % 2 ? same : 0u));
    t.push_back(text(7));
    CtrlRow termites = text(6, kCtrlWide);
    termites.kind = CtrlKind::Memo;
    t.push_back(termites);
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Mineral soil surface [%]")));
    for (size_t i = 1; i <= 8; ++i)
        t.push_back(number(i, (i - 1) % 2 ? same : 0u));
    t.push_back(Edit(IDC_MINERAL_SUM, "Sum", &m_strMineralSum, {}, kCtrlDisabled));
    t.push_back(Edit(IDC_SURFACE_SUM, "Sum", &m_strSurfaceSum, {}, kCtrlDisabled | same));
    t.push_back(Edit(IDC_STONES_SUM, "all stones", &m_strStonesSum, {}, kCtrlDisabled));
    t.push_back(number(21, same));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Erosion")));
    for (size_t i = 0; i < 7; ++i)
        t.push_back(list(i, i % 2 ? same : 0u));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Soil profile")));
    t.push_back(text(8));
    t.push_back(text(3, same));
    t.push_back(text(4));
    t.push_back(number(0, same));
    t.push_back(text(5));
    t.push_back(text(2, same));
    t.push_back(EndGroup());
    // Two columns of groups: the form fits a window of 1024 pixels.
    t.push_back(Column());
    t.push_back(Group(QStringLiteral("Top soil (10cm)")));
    t.push_back(list(7));
    t.push_back(Static(IDC_HORIBA_TEXT, QString(), &m_strHoribaText, same));
    t.push_back(list(8));
    t.push_back(Static(IDC_SEDIMENT_TEXT, QString(), &m_strSedimentText, same));
    t.push_back(list(9));
    t.push_back(Static(IDC_FINGER_TEXT, QString(), &m_strFingerText, same));
    t.push_back(list(10));
    t.push_back(list(11, same));
    t.push_back(Static(IDC_MICRO_TEXT, QString(), &m_strMicroText, kCtrlWide));
    t.push_back(Static(0, QStringLiteral("Horiba / Sedimentation / Finger test")));
    static const char* const kFractionLabels[13] = {
        "C l a y fine", "middle", "coarse", "sum", "S i l t fine", "middle", "coarse", "sum",
        "S a n d fine", "middle", "coarse", "sum", "Fine Sceleton (>2 mm)"};
    for (int f = 0; f < 13; ++f)
        for (int m = 0; m < 3; ++m)
            t.push_back(ColumnRow(m_columns[GridIndex(f, m)], m == 0 ? QString::fromLatin1(kFractionLabels[f]) : QString(),
                                  {}, m ? same : 0u));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Colour, pH, conductivity")));
    t.push_back(text(9));
    t.push_back(text(10));
    t.push_back(number(22, same));
    t.push_back(number(23, same));
    t.push_back(text(11));
    t.push_back(number(24, same));
    t.push_back(number(25, same));
    // The long caption of the coarse material takes a row of its own.
    for (size_t i = 26; i <= 31; ++i)
        t.push_back(number(i, (i - 26) % 2 && i != 31 ? same : 0u));
    t.push_back(EndGroup());
    t.push_back(Group(QStringLiteral("Soil sample")));
    t.push_back(Static(IDC_ANALYSIS, QString(), &m_strAnalysisCaption));
    t.push_back(Static(IDC_ANALYSIS_PATCH, QString(), &m_strPatch, same));
    t.push_back(Check(IDC_SAMPLE_COLLECTED, "Soil sample collected", &m_bSampleCollected));
    t.push_back(text(12, kCtrlWide));
    t.push_back(Static(0, QStringLiteral("Anions")));
    for (size_t i = 0; i < 13; ++i) {
        if (i == 7)
            t.push_back(Static(0, QStringLiteral("Cations")));
        const QString label = QString::fromLatin1(kIons[i].column).mid(1).chopped(1);
        t.push_back(ColumnRow(m_columns[kIonBase + i], label, {}, (i < 7 ? i : i - 7) % 2 ? same : 0u));
    }
    t.push_back(EndGroup());
    return t;
}

void CHabitatsFormView::FillLists()
{
    const std::pair<int, reference::CodeList> lists[] = {
        {IDC_HORIBA_CLASS, reference::CodeList::TextureClass},
        {IDC_SEDIMENT_CLASS, reference::CodeList::TextureClass},
        {IDC_FINGER_CLASS, reference::CodeList::TextureClass},
        {IDC_MICRO_CLASS, reference::CodeList::MicrostructureClass},
        {IDC_MICRO_DEVELOPMENT, reference::CodeList::MicrostructureDevelopment},
    };
    for (const auto& [id, code] : lists)
        if (QComboBox* c = Combo(id)) {
            const QSignalBlocker block(c);
            CStammDatenFunktionen::FillComboWithList(c, reference::CodeListTermList(code));
        }
}

QString CHabitatsFormView::ShownText(const FieldColumn& c, const dao::Value& stored)
{
    if (c.kind != ColKind::Text && stored.IsEmptyOrNull())
        return QString();   // not recorded: shown empty, kept as it is
    if (IsErosion(c)) {
        const QString v = stored.ToText();
        return v.isEmpty() ? QStringLiteral("unknown") : v;
    }
    if (const ListRow* l = ClassList(c)) {
        const QString v = stored.ToText();
        QComboBox* combo = Combo(c.control);
        if (v.isEmpty() || !combo)
            return QStringLiteral("--");
        if (combo->findText(v, Qt::MatchExactly) >= 0)
            return v;
        CCommonFunctions::CheckComboBoxValue(v, QString::fromLatin1(l->caption), *combo, true);
        return QStringLiteral("--");
    }
    return CFieldFormView::ShownText(c, stored);
}

void CHabitatsFormView::ShowExtras()
{
    dao::Recordset& s = *m_pSet;
    m_bAnalysis = s.GetFieldValue(QStringLiteral("[SoilAnalyzed]")).ToBool();
    m_bSampleCollected = s.GetFieldValue(QStringLiteral("[SampleCollected]")).ToBool();
    if (m_bAnalysis && !m_bSampleCollected)
        ui::Message(QStringLiteral("Message 392279: Fuzzy situation!\n"
                                   "There exists an analysis of a soil sample but no soil sample.\n"
                                   "Please, check your data."));
    UpdateSums();
    UpdateExplanations();
    UpdateSampleState();
}

void CHabitatsFormView::UpdateSums()
{
    auto value = [this](size_t number) { return CRechenFunktionen::TextToDouble(m_text[kNumberBase + number]); };
    double mineral = 0;
    for (size_t i = 1; i <= 7; ++i)
        mineral += value(i);
    m_strMineralSum = num::Format("%g", mineral);
    m_strSurfaceSum = num::Format("%g", mineral + value(8));
    m_strStonesSum = num::Format("%g", value(3) + value(4) + value(5));
}

void CHabitatsFormView::UpdateExplanations()
{
    m_strHoribaText = TextureClassText(m_text[kListBase + 7]);
    m_strSedimentText = TextureClassText(m_text[kListBase + 8]);
    m_strFingerText = TextureClassText(m_text[kListBase + 9]);
    m_strMicroText = MicrostructureText(m_text[kListBase + 10], m_text[kListBase + 11]);
}

void CHabitatsFormView::UpdateSampleState()
{
    if (m_bAnalysis)
        m_bSampleCollected = true;
    m_strAnalysisCaption = m_bAnalysis ? QStringLiteral("Soil sample analysis available")
                                       : QStringLiteral("Soil sample analysis not available");
    if (QWidget* box = GetDlgItem(IDC_SAMPLE_COLLECTED))
        box->setEnabled(!m_bAnalysis);
    if (QWidget* patch = GetDlgItem(IDC_ANALYSIS_PATCH)) {
        QPalette p = patch->palette();
        p.setColor(QPalette::Window, m_bAnalysis ? QColor(0, 200, 0) : palette().color(QPalette::Button));
        patch->setPalette(p);
    }
}

bool CHabitatsFormView::IsSoilAnalysisAvailable() const
{
    // The controls' texts as shown; a column without its control counts by its member.
    auto shown = [this](size_t i) {
        QWidget* w = GetDlgItem(m_columns[i].control);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return m_text[i];
    };
    auto differs = [&](size_t i, const char* mark) {
        const QString text = shown(i);
        return !text.isEmpty() && text != QLatin1String(mark);
    };
    for (size_t i : {7u, 8u, 9u, 10u, 11u})
        if (differs(kListBase + i, "--"))
            return true;
    for (size_t i = kGridBase; i < kIonBase; ++i)
        if (differs(i, "-1"))
            return true;
    const std::pair<size_t, const char*> numbers[] = {
        {31, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {25, "0"}, {26, "-1"}, {27, "-1"}, {28, "-1"}, {29, "-1"},
        {30, "-1"}};
    for (const auto& [i, mark] : numbers)
        if (differs(kNumberBase + i, mark))
            return true;
    for (size_t i : {10u, 11u})
        if (differs(kTextBase + i, "unknown"))
            return true;
    return !shown(kTextBase + 9).isEmpty();
}

void CHabitatsFormView::OnControlEdited(int id)
{
    CFieldFormView::OnControlEdited(id);
    if (m_bShowing || !m_bInitialised)
        return;
    if (id == IDC_SAMPLE_COLLECTED) {
        if (auto* box = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
            m_bSampleCollected = box->isChecked();
        return;
    }
    // The sums and explanations follow the controls as typed; the values are checked on save.
    for (size_t i = 0; i < m_columns.size(); ++i) {
        QWidget* w = GetDlgItem(m_columns[i].control);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && (i >= kNumberBase && i < kNumberBase + 9))
            m_text[i] = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && i >= kListBase + 7 && i < kNumberBase)
            m_text[i] = c->currentText();
    }
    UpdateSums();
    UpdateExplanations();
    const std::pair<int, const QString*> shown[] = {
        {IDC_MINERAL_SUM, &m_strMineralSum}, {IDC_SURFACE_SUM, &m_strSurfaceSum}, {IDC_STONES_SUM, &m_strStonesSum},
        {IDC_HORIBA_TEXT, &m_strHoribaText}, {IDC_SEDIMENT_TEXT, &m_strSedimentText},
        {IDC_FINGER_TEXT, &m_strFingerText}, {IDC_MICRO_TEXT, &m_strMicroText}};
    for (const auto& [control, text] : shown) {
        QWidget* w = GetDlgItem(control);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(*text);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(*text);
    }
}

void CHabitatsFormView::WriteExtras(dao::Recordset& set, int /*mode*/)
{
    m_bAnalysis = IsSoilAnalysisAvailable();
    if (m_bAnalysis)
        m_bSampleCollected = true;
    set.SetFieldValue(QStringLiteral("[SoilAnalyzed]"), dao::Value(m_bAnalysis));
    set.SetFieldValue(QStringLiteral("[SampleCollected]"), dao::Value(m_bSampleCollected));
}

void CHabitatsFormView::WriteDefaults(dao::Recordset& set)
{
    auto put = [&set](const char* c, const dao::Value& v) { set.SetFieldValue(QString::fromLatin1(c), v); };
    for (const TextRow& t : kTexts)
        PutText(set, QString::fromLatin1(t.column), QString());
    for (const ListRow& l : kLists)
        put(l.column, l.caption ? QStringLiteral("--") : QStringLiteral("unknown"));
    put("[ColorMunsellDryHue]", QStringLiteral("unknown"));
    put("[ColorMunsellWetHue]", QStringLiteral("unknown"));
    for (const NumberRow& n : kNumbers)
        put(n.column, n.kind == ColKind::Short ? dao::Value(short(0)) : dao::Value(0.0));
    for (const char* c : {"[PHValueInWater]", "[PHValueInCaCl2]", "[ConductivityInWater25]", "[ConductivityInWater50]"})
        put(c, -1.0);
    put("[Carbonate_HCl-10]", short(-1));
    for (int f = 0; f < 13; ++f)
        for (int m = 0; m < 3; ++m)
            set.SetFieldValue(TextureColumn(f, m), dao::Value(-1.0));
    for (const IonRow& ion : kIons)
        put(ion.column, 0.0);
    m_bAnalysis = IsSoilAnalysisAvailable();
    put("[SoilAnalyzed]", false);
    put("[SampleCollected]", false);
    put("[SelectionTemp]", false);
    put("[SelectionTemp_2]", false);
}

QString CHabitatsFormView::Explanation(int id) const
{
    switch (id) {
    case IDC_HORIBA_TEXT: return m_strHoribaText;
    case IDC_SEDIMENT_TEXT: return m_strSedimentText;
    case IDC_FINGER_TEXT: return m_strFingerText;
    case IDC_MICRO_TEXT: return m_strMicroText;
    case IDC_MINERAL_SUM: return m_strMineralSum;
    case IDC_SURFACE_SUM: return m_strSurfaceSum;
    case IDC_STONES_SUM: return m_strStonesSum;
    default: return QString();
    }
}

// --- records for the links of other views ---

void CHabitatsFormView::InitHabitatRecord(int mode, const QString& plotNumber, const QString& date,
                                          dao::Recordset& target, dao::Recordset* source)
{
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), dao::Value(plotNumber));
    if (mode == 2 && source) {
        for (int i = 0; i < source->GetFieldCount(); ++i) {
            const QString name = source->GetFieldInfo(i).name;
            if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0
                && name.compare(QLatin1String("PlotNumber"), Qt::CaseInsensitive) != 0)
                target.SetFieldValue(u'[' + name + u']', source->GetFieldValue(i));
        }
        return;
    }
    target.SetFieldValue(QStringLiteral("[Date]"), dao::Value(mode == 3 ? date : QString()));
    CTableau catalog;
    const int last = CDBStructureFunctions::FieldCatalogHabitats(catalog, 0);
    for (int r = 0; r <= last; ++r) {
        const QString column = catalog.GetCellText(r, 1);
        if (column.isEmpty() || column == "[ID]" || column == "[PlotNumber]" || column == "[Date]")
            continue;
        if (column == "[LichensHeight]" || column == "[MossesHeight]" || column == "[GramineaeHeight]") {
            target.SetFieldValue(column, dao::Value(short(0)));
            continue;
        }
        if (column == "[SelectionTemp]" || column == "[SelectionTemp_2]") {
            target.SetFieldValue(column, dao::Value(false));
            continue;
        }
        switch (catalog.GetCellLong(r, 2)) {
        case 1: target.SetFieldValue(column, dao::Value(CDBStructureFunctions::CatalogDefaultBool(catalog, last, column))); break;
        case 3:
        case 4: target.SetFieldValue(column, dao::Value(short(CDBStructureFunctions::CatalogDefaultLong(catalog, last, column)))); break;
        case 7: target.SetFieldValue(column, dao::Value(CDBStructureFunctions::CatalogDefaultDouble(catalog, last, column))); break;
        default: target.SetFieldValue(column, dao::Value(CDBStructureFunctions::CatalogDefaultText(catalog, last, column))); break;
        }
    }
}

void CHabitatsFormView::RegisterRecordMakers()
{
    linked::SetRecordInitializer(linked::kHabitats, [](dao::Recordset& target, const QString& plot, const QString& date) {
        InitHabitatRecord(3, plot, date, target, nullptr);
    });
}

void CHabitatsFormView::FillUi(CUiTables& ui)
{
    habitatsui::FillFieldRecordUi(ui, habitatsui::kHabitatsMenu);
}

int CHabitatsFormView::KitPageRows()
{
    if (CDocument* doc = GetDocument())
        for (CView* v : doc->GetViews())
            if (v->inherits("CHabitatsListView"))
                if (auto* list = qobject_cast<CRecordListView*>(v))
                    return list->m_list.m_nRowsPerPage > 0 ? list->m_list.m_nRowsPerPage : 20;
    return 20;
}

// --- the sums, the dates of the plots ---

void CHabitatsFormView::SumTextureOfRecord()
{
    if (IsFormModified())
        UpdateData(true);
    for (int m = 0; m < 3; ++m)
        for (int group = 0; group < 3; ++group) {
            const int f = group * 4;
            const double total = TextureTotal({PartOfText(m_text[GridIndex(f, m)]), PartOfText(m_text[GridIndex(f + 1, m)]),
                                               PartOfText(m_text[GridIndex(f + 2, m)])});
            m_text[GridIndex(f + 3, m)] = TextureTotalText(total);
        }
    m_bShowing = true;
    UpdateData(false);
    m_bShowing = false;
    SetModified(true);
}

namespace {

// Asks before a function over the records of the filter: its own text, then the question.
bool ConfirmedForFilter(bool ask, const char* what)
{
    if (!ask)
        return true;
    CDialogInfo info;
    info.m_strInfo = QString::fromLatin1(what)
                     + QStringLiteral("This applies to all records in the current filter.\n"
                                      "Are you sure, you want to start this function?");
    return info.DoModal() == ui::Answer::Ok;
}

} // namespace

bool CHabitatsFormView::EditFilteredRecords(const std::function<void(dao::Database&, CHabitatsSet&)>& edit)
{
    {
        ui::WaitCursor wait;
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            CHabitatsSet work(&db);
            work.m_strFilter = m_pSet->m_strFilter;
            work.Open();
            edit(db, work);
        });
        if (!done)
            return false;
    }
    CZelle hint;
    m_commands.Kit().FillHint(kit::kBulkGroup, hint);
    SendHint(CH_EDIT_MANY, hint);
    return true;
}

void CHabitatsFormView::SumTextureOfFilter(bool ask)
{
    if (!m_pSet || !m_pSet->IsOpen()
        || !ConfirmedForFilter(ask, "The function calculates the total of each clay, silt, and sand in section Top soil (10cm). "))
        return;
    const bool done = EditFilteredRecords([](dao::Database&, CHabitatsSet& work) {
        for (; !work.IsEOF(); work.MoveNext()) {
            work.Edit();
            for (int m = 0; m < 3; ++m)
                for (int group = 0; group < 3; ++group) {
                    const int f = group * 4;
                    std::array<std::optional<double>, 3> parts;
                    for (int k = 0; k < 3; ++k) {
                        const dao::Value v = work.GetFieldValue(TextureColumn(f + k, m));
                        if (!v.IsEmptyOrNull())
                            parts[size_t(k)] = v.ToDouble();
                    }
                    const double total = TextureTotal(parts);
                    work.SetFieldValue(TextureColumn(f + 3, m),
                                       dao::Value(total == -1.0 ? -1.0 : TextureTotalText(total).toDouble()));
                }
            work.Update();
        }
    });
    if (done)
        m_commands.Kit().MoveBy(0);
}

void CHabitatsFormView::DateFromPlots(bool ask)
{
    if (!m_pSet || !m_pSet->IsOpen()
        || !ConfirmedForFilter(ask, "The function takes the date from the corresponding record in view [Plots]. "
                                    "But only if no date is set in view [Habitats].\n"))
        return;
    EditFilteredRecords([](dao::Database& db, CHabitatsSet& work) {
        CPlotsSet plots(&db);
        plots.Open();
        for (; !work.IsEOF(); work.MoveNext()) {
            if (!work.m_Date.isEmpty())
                continue;
            if (!plots.FindFirst("[PlotNumber]=" + dao::QuoteText(work.m_PlotNumber)) || plots.m_Date.isEmpty())
                continue;
            work.Edit();
            work.m_Date = plots.m_Date;
            work.Update();
        }
    });
}

void CHabitatsFormView::RegisterOwnCommands()
{
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_SUM_RECORD, [this] { SumTextureOfRecord(); });
    guarded(ID_SUM_FILTER, [this] { SumTextureOfFilter(); });
    guarded(ID_DATE_FROM_PLOTS, [this] { DateFromPlots(); });
    guarded(ID_IMPORT, [this] { ImportCsv(0); });
}
