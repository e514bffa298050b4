// The photographs form view: its table of controls, the initial update, the display of a
// record with its picture, and the hints of the other views.
#include "PhotographsFormView.h"

#include "PhotoPaths.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "views/RecordNavigation.h"

#include "dao/Error.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "framework/RecordPositioning.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/AdministrationUnitsSet.h"
#include "schema/CountriesSet.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/ResponsiblePersonsSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace photos {

// The drawing area of the picture: 400 pixels wide at x = 10, as high as the picture's
// proportions make it, under the path text.
class PictureArea : public QWidget {
public:
    explicit PictureArea(const CPhotographsFormView& view, QWidget* parent) : QWidget(parent), m_view(view)
    {
        setFixedSize(kLeft + kWidth + 4, kEmptyHeight);
    }
    static constexpr int kLeft = 10;
    static constexpr int kWidth = 400;
    static constexpr int kEmptyHeight = 300;

    // The box the picture is drawn into (rule "width given, height by the proportions").
    CRectL Box() const
    {
        const CRectL rect{kLeft, 2, kLeft + kWidth, 0};
        return m_view.Picture().RenderRect(rect, m_view.Picture().GetSizeInPixels());
    }
    void Follow()
    {
        const int h = m_view.HasPicture() ? Box().bottom + 2 : kEmptyHeight;
        setFixedHeight(std::max(h, 20));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_view.HasPicture())
            return;
        QPainter painter(this);
        m_view.Picture().Render(painter, CRectL{kLeft, 2, kLeft + kWidth, 0});
    }

private:
    const CPhotographsFormView& m_view;
};

} // namespace photos

namespace {


using HF = kit::HintField;

// The fixed lists of the form (reference data).
const QStringList kSexes = {QStringLiteral("male"), QStringLiteral("female"), QStringLiteral("male/female"),
                            QStringLiteral("unknown")};
const QStringList kAges = {QStringLiteral("seedling"), QStringLiteral("juvenile"), QStringLiteral("adult"),
                           QStringLiteral("adult/juvenile"), QStringLiteral("unknown")};
const QStringList kLanguages = {QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Afrikaans"),
                                QStringLiteral("unknown")};

// An entry that a list shows only because the record holds it.
constexpr int kStoredOnly = 1;

} // namespace

const kit::KitViewRow& CPhotographsFormView::KitRow()
{
    // The extended filter of this view has its own criterion builder; the kit's link rows
    // stay empty.
    static const kit::KitViewRow row = {
        kit::kSpecies, "CPhotographsFormView", "CPhotographsListView", "Photographs", "[Photographs]",
        &CDBStructureFunctions::FieldCatalogPhotographs, "Error 687358: Something wrong.",
        "Error 142276: Impossible case",
        /*cautionTest*/ true, /*noFilterAfterSelect*/ true, /*selectByBoolField*/ false, CH_FILTER,
        CH_EDIT_ONE, /*pageFromSpeciesList*/ false, /*moveAfterRandom*/ false,
        /*noFilterByBoolField*/ true, /*extendedProfileOnFail*/ false,
        {
            {HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber},
            {HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber, HF::Sort, HF::Id},
            {HF::SpeciesName, HF::CollectionNumber, HF::Date, HF::Sort, HF::Id},
            {HF::PlotNumber, HF::Date, HF::Id, HF::Filter},
            {HF::Id, HF::PlotNumber, HF::Date, HF::SpeciesName, HF::CollectionNumber, HF::Sort, HF::Filter},
        },
        {},
        /*cautionOnDeselectOnly*/ true,
    };
    return row;
}

CPhotographsFormView::CPhotographsFormView() : m_kit(*this, KitRow())
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_pTableau = std::make_unique<CTableau>();
    CreateForm(ControlTable());
    if (auto* filter = qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER_INFO)))
        filter->setAutoFillBackground(true);
    if (auto* sort = qobject_cast<QLabel*>(GetDlgItem(IDC_SORT_INFO))) {
        sort->setAutoFillBackground(true);
        sort->setStyleSheet(QStringLiteral("background-color: #0000ff; color: white;"));
    }
    if (auto* path = qobject_cast<QLabel*>(GetDlgItem(IDC_FULL_PATH))) {
        path->setWordWrap(true);
        path->setMinimumWidth(photos::PictureArea::kLeft + photos::PictureArea::kWidth);
    }
    if (QWidget* notes = GetDlgItem(IDC_NOTES))
        notes->setFixedHeight(60);
    for (QGridLayout* grid : Page()->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(4);
    for (const CtrlRow& row : Page()->Rows())
        if ((row.kind == CtrlKind::Edit || row.kind == CtrlKind::DropList) && !(row.flags & kCtrlWide))
            if (QWidget* w = GetDlgItem(row.id))
                w->setMinimumWidth(row.id == IDC_NUMERIC_ORDER ? 80 : 150);
    // The picture stands under the path text, before the column's closing stretch.
    m_pArea = new photos::PictureArea(*this, Page());
    if (auto* columns = qobject_cast<QBoxLayout*>(Page()->layout()))
        if (QLayoutItem* last = columns->itemAt(columns->count() - 1))
            if (auto* column = qobject_cast<QBoxLayout*>(last->layout()))
                column->insertWidget(std::max(0, column->count() - 1), m_pArea);
    // The held term sets; the folder import reads them too.
    try {
        m_pPersons = std::make_unique<CResponsiblePersonsSet>();
        m_pCountries = std::make_unique<CCountriesSet>();
        m_pAdminUnits = std::make_unique<CAdministrationUnitsSet>();
        if (dao::CurrentDatabasePath() != QLatin1String(CWorkspace::kNoDatabase)) {
            m_pPersons->Open();
            m_pCountries->Open();
            m_pAdminUnits->Open();
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    RegisterCommands();
}

CPhotographsFormView::~CPhotographsFormView() = default;

dao::Recordset* CPhotographsFormView::KitSet() { return m_pSet; }

QWidget* CPhotographsFormView::PictureWidget() const { return m_pArea; }

std::vector<CtrlRow> CPhotographsFormView::ControlTable()
{
    using namespace ctl;
    const unsigned same = kCtrlSameRow;
    const unsigned wide = kCtrlWide;
    const unsigned sorted = kCtrlSorted;
    const CtrlLimit text = MaxChars(255);
    return {
        Static(IDC_SHORT_INFO, QString(), &m_strShortInfo, wide),
        Static(0, QStringLiteral("Filter")),
        Static(IDC_FILTER_INFO, QString(), &m_strFilterInfo, same | wide),
        Static(0, QStringLiteral("Sort")),
        Static(IDC_SORT_INFO, QString(), &m_strSortInfo, same | wide),
        Group(QStringLiteral("Photograph")),
        Edit(IDC_PLOT_NUMBER, "Plot number", &m_strPlotNumber, text),
        Edit(IDC_DATE, "Date", &m_strDate, text, same),
        Edit(IDC_SPECIES_NAME, "Species name", &m_strSpeciesName, text),
        Check(IDC_CF, "cf.", &m_bCfSpecies, same),
        Edit(IDC_COLLECTION_NUMBER, "Collection number", &m_strCollectionNumber, text),
        Edit(IDC_FOREIGN_KEY, "Foreign key", &m_strForeignKey, text, same),
        DropList(IDC_PHOTOGRAPHER, "Photographer", &m_strPhotographer, {}, sorted),
        Edit(IDC_SOURCE, "Source", &m_strSource, text, same),
        DropList(IDC_DETERMINATOR, "Determined by", &m_strDeterminator, {}, sorted),
        EndGroup(),
        Group(QStringLiteral("Place")),
        DropList(IDC_COUNTRY, "Country", &m_strCountry, {}, sorted),
        DropList(IDC_ADMIN_UNIT, "Region/Administration unit", &m_strAdminUnit, {}, sorted | same),
        Edit(IDC_LOCALITY, "Locality", &m_strLocality, text, wide),
        EndGroup(),
        Group(QStringLiteral("Organism")),
        DropList(IDC_SEX, "Sex", &m_strSex, kSexes),
        DropList(IDC_AGE, "Age", &m_strAge, kAges, same),
        Edit(IDC_COMMON_NAME_1, "Common name", &m_strCommonName1, text),
        DropList(IDC_LANGUAGE_1, "Language", &m_strLanguage1, kLanguages, same),
        Edit(IDC_COMMON_NAME_2, "Common name", &m_strCommonName2, text),
        DropList(IDC_LANGUAGE_2, "Language", &m_strLanguage2, kLanguages, same),
        EndGroup(),
        Memo(IDC_NOTES, "Notes", &m_strNotes, text, wide),
        Edit(IDC_FILENAME, "File name", &m_strFilename, text, kCtrlDisabled | wide),
        Edit(IDC_URL, "Path of file", &m_strURL, text),
        Button(IDC_CHOOSE_FILE, "...", same),
        Edit(IDC_NUMERIC_ORDER, "Numerical order", &m_dNumericOrder, DoubleRange(-1e300, 1e300)),
        Check(IDC_SELECTION, "Selection", &m_bSelection, same),
        Static(IDC_FULL_PATH, QString(), &m_strFullPath, wide),
        Static(IDC_PICTURE_SIZE, QString(), &m_strPictureSize, wide),
    };
}

void CPhotographsFormView::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        if (auto* filter = qobject_cast<QLabel*>(GetDlgItem(IDC_FILTER_INFO)))
            filter->setStyleSheet(m_strFilterInfo == QLatin1String("no filter")
                                      ? QString()
                                      : QStringLiteral("background-color: #ffff00;"));
    }
}

void CPhotographsFormView::Refill()
{
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
}

QString CPhotographsFormView::FilterText() const
{
    return m_pSet ? m_pSet->m_strFilter : QString();
}

int32_t CPhotographsFormView::CurrentId() const
{
    if (!m_pSet || !m_pSet->IsOpen() || m_pSet->IsBOF() || m_pSet->IsEOF())
        return -1;
    return m_pSet->m_ID;
}

void CPhotographsFormView::Done(const QString& caption)
{
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, caption);
}

// --- initial update ---

void CPhotographsFormView::FillTermLists(bool persons, bool countries, bool units)
{
    auto fill = [this](int id, dao::Recordset* set) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
        if (!combo || !set || !set->IsOpen())
            return;
        const QSignalBlocker block(combo);
        CStammDatenFunktionen::FillComboWithTerms(combo, set);
    };
    if (persons) {
        fill(IDC_PHOTOGRAPHER, m_pPersons.get());
        fill(IDC_DETERMINATOR, m_pPersons.get());
    }
    if (countries)
        fill(IDC_COUNTRY, m_pCountries.get());
    if (units)
        fill(IDC_ADMIN_UNIT, m_pAdminUnits.get());
}

void CPhotographsFormView::WriteNoFilterProfile()
{
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterPhotographsKindOf", "FilterNoPhotographs");
    profile.WriteString("FilterCriterion", "FilterNoPhotographs", QString());
}

void CPhotographsFormView::OnInitialUpdate()
{
    m_pDoc = dynamic_cast<CKAVROBaseDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    SetTableGuard(&m_pDoc->Guard(CKAVROBaseDoc::kPhotographs));
    ui::WaitCursor wait;
    try {
        m_pSet = &m_pDoc->m_PhotographsSet;
        CStammDatenFunktionen::EnsureDefaultRecords();
        // The plot "unspecified" that new records name; the document's set stands on it.
        if (kit::EnsureUnspecifiedPlot(&m_pDoc->m_PlotsSet) && m_pDoc->m_PlotsSet.IsOpen()) {
            m_pDoc->m_PlotsSet.Requery();
            m_pDoc->m_PlotsSet.FindFirst(QStringLiteral("[PlotNumber]='unspecified'"));
        }
        FillTermLists(true, true, true);
        kit::OpenWithProfileCriteria(*m_pSet, QStringLiteral("Photographs"), QStringLiteral("SortCPhotographsSet"),
                                     QStringLiteral("[ID]"), QStringLiteral("[ID]"));
        if (m_pSet->IsBOF() && m_pSet->IsEOF() && !m_pSet->m_strFilter.isEmpty()) {
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            CCommonFunctions::MarkFilteredRecords(*m_pSet);
            WriteNoFilterProfile();
        }
        if (m_pSet->IsBOF() && m_pSet->IsEOF() && m_pSet->CanUpdate()) {
            m_pSet->AddNew();
            FillRecordFromView(3);
            m_pSet->Update();
            m_pSet->Requery();
        }
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
            // Also when the list opened the set first and moved it.
            if (m_pSet->GetEditMode() == 0)
                m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
        }
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
        m_strSortInfo = CStammDatenFunktionen::SortDescription(m_pSet);
        ShowRecord();
        SetChanged(false);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CPhotographsFormView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate)
        SetFrameTitle();
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CPhotographsFormView::SetFrameTitle()
{
    if (CMDIChildWnd* frame = GetParentFrame())
        frame->setWindowTitle(QStringLiteral("Photographs"));
}

void CPhotographsFormView::KitSetFilterLine(const QString& text)
{
    m_strFilterInfo = text;
    Refill();
}

void CPhotographsFormView::KitSetSortLine(const QString& text)
{
    m_strSortInfo = text;
    Refill();
}

void CPhotographsFormView::KitAmendHint(kit::HintGroup, int, CZelle& hint)
{
    if (m_pSet && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        hint.m_nRecordID = m_pSet->m_ID;
}

void CPhotographsFormView::SetChanged(bool changed)
{
    m_bChanged = changed;
    CFormView::SetModified(changed);
}

// --- showing a record ---

void CPhotographsFormView::ShowTermValue(int id, const QString& stored, QString& member)
{
    member = stored;
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    // A value that the list lacks is shown as it is stored, so that a save keeps it.
    const QSignalBlocker block(combo);
    for (int i = combo->count() - 1; i >= 0; --i)
        if (combo->itemData(i).toInt() == kStoredOnly)
            combo->removeItem(i);
    if (!stored.isEmpty() && combo->findText(stored, Qt::MatchFixedString) < 0)
        combo->addItem(stored, kStoredOnly);
}

void CPhotographsFormView::ShowFixedValue(int id, const QString& field, const QString& stored, QString& member)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    if (!combo) {
        member = stored;
        return;
    }
    if (stored.trimmed().isEmpty()) {
        ShowTermValue(id, QString(), member);
        member = QStringLiteral("unknown");
        return;
    }
    {
        const QSignalBlocker block(combo);
        for (int i = combo->count() - 1; i >= 0; --i)
            if (combo->itemData(i).toInt() == kStoredOnly)
                combo->removeItem(i);
    }
    if (!CCommonFunctions::CheckComboBoxValue(stored, field, *combo, true)) {
        ShowTermValue(id, stored, member);
        return;
    }
    member = stored;
}

void CPhotographsFormView::ShowRecord()
{
    if (!kit::AtRecord(*this) || !ReadAsStored(*m_pSet))
        return;
    CPhotographsSet& s = *m_pSet;
    m_strShortInfo = m_strRecordCount + "|" + QString::number(s.GetAbsolutePosition() + 1);
    m_dNumericOrder = s.m_NumericOrder < -1000000.0 ? 0.0 : s.m_NumericOrder;
    m_strPlotNumber = s.m_PlotNumber;
    m_strDate = s.m_Date;
    m_strSpeciesName = s.m_SpeciesName;
    m_strLocality = s.m_Locality;
    m_strCommonName1 = s.m_CommonName1;
    m_strCommonName2 = s.m_CommonName2;
    m_strForeignKey = s.m_ForeignKey;
    m_bCfSpecies = s.m_CfSpecies;
    m_strURL = s.m_URL;
    m_strFilename = s.m_Filename;
    m_strNotes = s.m_Notes;
    m_strCollectionNumber = s.m_CollectionNumber;
    m_strSource = s.m_Source;
    ShowTermValue(IDC_PHOTOGRAPHER, s.m_Photographer, m_strPhotographer);
    ShowTermValue(IDC_DETERMINATOR, s.m_Determinator, m_strDeterminator);
    ShowTermValue(IDC_COUNTRY, s.m_Country, m_strCountry);
    ShowTermValue(IDC_ADMIN_UNIT, s.m_AdministrationUnit, m_strAdminUnit);
    ShowFixedValue(IDC_SEX, QStringLiteral("Sex"), s.m_Sex, m_strSex);
    ShowFixedValue(IDC_AGE, QStringLiteral("Age"), s.m_Age, m_strAge);
    ShowFixedValue(IDC_LANGUAGE_1, QStringLiteral("Language"), s.m_Language1, m_strLanguage1);
    ShowFixedValue(IDC_LANGUAGE_2, QStringLiteral("Language"), s.m_Language2, m_strLanguage2);
    m_bSelection = s.m_Selection;
    m_strFullPath = LoadPictureOfRecord();
    Refill();
}

QString CPhotographsFormView::LoadPictureOfRecord()
{
    m_strPictureSize.clear();
    m_bPicture = false;
    QString full;
    if (!m_strURL.trimmed().isEmpty()) {
        full = photos::ResolveStoredPath(m_strURL);
        CPicture loaded;
        if (loaded.LoadFromFile(full)) {
            m_picture = loaded;
            m_bPicture = true;
            const QSize size = m_picture.GetSizeInPixels();
            m_nPictureWidth = size.width();
            m_nPictureHeight = size.height();
            m_strPictureSize = QString::asprintf("%d x %d px", m_nPictureWidth, m_nPictureHeight);
        }
    }
    if (m_pArea)
        m_pArea->Follow();
    return full;
}

// --- edits ---

void CPhotographsFormView::OnControlEdited(int id)
{
    if (m_bLoading)
        return;
    switch (id) {
    case IDC_SHORT_INFO:
    case IDC_FILTER_INFO:
    case IDC_SORT_INFO:
    case IDC_FULL_PATH:
    case IDC_PICTURE_SIZE: break;
    case IDC_SELECTION:
        SetChanged(true);
        UpdateData(true);
        break;
    default: SetChanged(true); break;
    }
}

void CPhotographsFormView::OnButtonClicked(int id)
{
    if (id == IDC_CHOOSE_FILE)
        OnChooseFile();
}

void CPhotographsFormView::OnChooseFile()
{
    ui::FileRequest request;
    request.fileName = QStringLiteral("*.jpg");
    request.folder = CCommonFunctions::FolderOfPath(photos::ResolveStoredPath(m_strURL));
    request.defaultSuffix = QStringLiteral("jpg");
    const QString chosen = ui::host().ChooseFile(request);
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    UpdateData(true);
    // Stored below the database folder as a relative path, elsewhere as it stands.
    m_strURL = CCommonFunctions::PathRelativeToDatabaseFolder(QDir::fromNativeSeparators(chosen));
    m_strFullPath = LoadPictureOfRecord();
    Refill();
    SetChanged(true);
}

// --- moves and hints ---

void CPhotographsFormView::MoveBy(int32_t n)
{
    if (!m_pSet || !m_pDoc || !m_pSet->IsOpen())
        return;
    if (m_bChanged) {
        m_pDoc->ReportUnsaved(*TableGuard());
        return;
    }
    if (!MoveRecordsetBy(n, *m_pDoc, *m_pSet, m_varBookmark))
        return;
    ShowRecord();
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint, kit::CRecordViewKit::MovementCode(n));
    m_kit.Broadcast(CH_MOVE, hint);
}

void CPhotographsFormView::NotifyViews(int hintCode)
{
    CZelle hint;
    m_kit.FillHint(kit::kToggleGroup, hint);
    m_kit.Broadcast(hintCode, hint);
}

void CPhotographsFormView::GoToBookmark(dao::Bookmark bookmark)
{
    if (kit::SeekBookmark(*this, bookmark) == kit::Seek::Found)
        ShowRecord();
}

void CPhotographsFormView::FilterOnHint(const QString& criterionHead, const QString& value)
{
    m_pSet->m_strFilter = criterionHead + dao::QuoteText(value);
    m_pSet->Requery();
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
        m_pSet->MoveLast();
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    }
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowRecord();
    SetChanged(false);
    CZelle hint;
    m_kit.FillHint(kit::kMoveGroup, hint);
    m_kit.Broadcast(CH_FILTER, hint);
}

void CPhotographsFormView::FindIdAgain(const char* error)
{
    const int32_t id = CurrentId();
    m_pSet->Requery();
    if (id >= 0 && m_pSet->FindFirst("[ID]=" + QString::number(id))) {
        m_varBookmark = m_pSet->GetBookmark();
        ShowRecord();
    } else if (error) {
        ui::Message(QString::fromLatin1(error));
    }
}

void CPhotographsFormView::OnUpdate(CView* sender, int hint, CZelle* pHint)
{
    if (!sender || !pHint || !m_pSet || !m_pSet->IsOpen() || sender == this)
        return;
    auto is = [sender](std::initializer_list<const char*> classes) { return kit::SenderIs(sender, classes); };
    // Unsaved edits stay: only a call for photographs reaches the form meanwhile, and the
    // document refuses it with its message.
    if (m_bChanged) {
        if (hint == CH_CALL_PH && TableGuard())
            TableGuard()->Allow(false);
        return;
    }
    try {
        if (is({"CPhotographsListView"})) {
            // The list's random selection announces CH_EDIT_MANY: one record's reaction too.
            if (hint == CH_MOVE || hint == CH_EDIT_ONE || hint == CH_EDIT_MANY) {
                // The list passes a move of this form back to it: the record is shown already.
                if (pHint->m_varBookmark && (hint != CH_MOVE || *pHint->m_varBookmark != m_varBookmark))
                    GoToBookmark(*pHint->m_varBookmark);
            } else if (hint == CH_FILTER || hint == CH_DEL) {
                m_strRecordCount = QString::number(m_pSet->GetRecordCount());
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
                m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
                ShowRecord();
            }
        } else if (is({"CTaxaFormView"})) {
            if (hint == CH_CALL_PH)
                FilterOnHint(QStringLiteral("[Speciesname]="), pHint->m_strSpeciesName);
        } else if (is({"CPlotsFormView", "CPlotsListView"})) {
            if (hint == CH_CALL_PH) {
                FilterOnHint(QStringLiteral("[PlotNumber]="), pHint->m_strPlotNumber);
            } else if (hint == CH_MOVE) {
                FindRecordByKeyOrNearest(*m_pSet, pHint->m_strPlotNumber, QStringLiteral("[PlotNumber]"));
                if (m_pSet->IsEOF() && m_pSet->GetRecordCount() > 0)
                    m_pSet->MoveLast();
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_varBookmark = m_pSet->GetBookmark();
                ShowRecord();
            } else if (hint == CH_KEY) {
                FindIdAgain("Error 588938");
            }
        } else if (is({"CWorkNamesFormView"})) {
            if (hint == CH_EDIT_ONE)
                FindIdAgain("Error 588965");
        } else if (is({"CDefTermsFormView", "CDefTermsExtFormView"})) {
            if (hint != CH_KEY)
                return;
            const QString cls = pHint->m_pRecordsetClass ? QString::fromLatin1(pHint->m_pRecordsetClass) : QString();
            if (cls == QLatin1String("CResponsiblePersonsSet"))
                FillTermLists(true, false, false);
            else if (cls == QLatin1String("CCountriesSet"))
                FillTermLists(false, true, false);
            else if (cls == QLatin1String("CAdministrationUnitsSet"))
                FillTermLists(false, false, true);
            else if (pHint->m_nSeventh != 27)
                return;
            const int32_t id = CurrentId();
            m_pSet->Requery();
            bool found = id >= 0 && m_pSet->FindFirst("[ID]=" + QString::number(id));
            if (!found && !m_pSet->m_strFilter.isEmpty()) {
                m_pSet->m_strFilter.clear();
                m_pSet->Requery();
                if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
                    m_pSet->MoveLast();
                found = id >= 0 && m_pSet->FindFirst("[ID]=" + QString::number(id));
            }
            if (!found)
                return;
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            m_varBookmark = m_pSet->GetBookmark();
            ShowRecord();
        } else if (is({"CIndividualsFormView"})) {
            if (hint == CH_CALL_PH)
                FilterOnHint(QStringLiteral("[PlotNumber]="), pHint->m_strPlotNumber);
        } else if (is({"CSpecimensFormView"})) {
            if (hint == CH_CALL_PH)
                FilterOnHint(QStringLiteral("[CollectionNumber]="), pHint->m_strCollectionNumber);
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
}

void CPhotographsFormView::Refresh(int32_t id, int code)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    RequeryOnId(*m_pSet, id, m_strRecordCount, m_varBookmark, m_strFilterInfo);
    ShowRecord();
    SetChanged(false);
    if (code != 0) {
        CZelle hint;
        m_kit.FillHint(kit::kBulkGroup, hint);
        m_kit.Broadcast(code, hint);
    }
}
