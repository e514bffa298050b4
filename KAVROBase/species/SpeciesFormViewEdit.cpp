// Record editing of the species form: new and copied records (in one transaction),
// save, undo, the deletions, the change handlers of the fields, and the menu, toolbar and
// keys of resource 143.
#include "SpeciesFormView.h"
#include "views/RecordViewKit.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/KeyRecords.h"
#include "views/LinkedRecords.h"
#include "views/NumericOrder.h"
#include "functions/TextFunktionen.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOneSpinField.h"
#include "framework/DataExchange.h"
#include "framework/RecordPositioning.h"
#include "framework/UiTables.h"
#include "views/RecordFormUi.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

namespace {

// True when [Releves] holds the plot's relevé without a date (the key of a dateless species
// record).
bool HasUndatedReleve(const QString& plotNumber)
{
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        dao::Recordset releves(&db);
        releves.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [ID] FROM [Releves] WHERE [PlotNumber]=")
                                             + dao::QuoteText(plotNumber)
                                             + QStringLiteral(" AND ([Date] IS NULL OR [Date]='')"));
        return !releves.IsEOF();
    } catch (const dao::Error&) {
        return false;
    }
}

QString Src(dao::Recordset* source, const char* column, const QString& otherwise)
{
    if (!source)
        return otherwise;
    const QString v = source->GetFieldValue(QString::fromLatin1(column)).ToText();
    return v.isEmpty() ? otherwise : v;
}

// Adds the work name with its word parts ("a" for an empty second to fourth part).
void AddWorkName(CWorkNamesSet& names, const QString& name)
{
    QString p1, p2, p3, p4;
    CStammDatenFunktionen::SplitNameIntoWordParts(name, p1, p2, p3, p4);
    names.AddNew();
    names.m_SpeciesName = name;
    names.m_PicklistSpecies = true;
    names.m_PicklistLowerPlants = false;
    names.m_PicklistAnimals = false;
    names.m_Part_1 = p1;
    names.m_Part_2 = p2.isEmpty() ? QStringLiteral("a") : p2;
    names.m_Part_3 = p3.isEmpty() ? QStringLiteral("a") : p3;
    names.m_Part_4 = p4.isEmpty() ? QStringLiteral("a") : p4;
    names.Update();
}

} // namespace

// --- record makers ---

QString CSpeciesFormView::FreePlaceholder(const QString& plotNumber, const QString& date)
{
    const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plotNumber, date, QStringLiteral("[Date]"));
    if (criterion == CCommonFunctions::kErrorCase)
        return QString();
    CSpeciesSet set;
    set.m_strFilter = criterion;
    set.Open();
    QString candidate = QStringLiteral("new");
    while (set.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(candidate)))
        candidate = IncrementTrailingNumber(candidate, 4);
    set.Close();
    return candidate;
}

void CSpeciesFormView::InitSpeciesRecord(int mode, const QString& plotNumber, const QString& date,
                                         dao::Recordset& target, dao::Recordset* source)
{
    QString d;
    if (mode == 3) {
        CStammDatenFunktionen::EnsureDefaultRecords();
        d = date;
    } else if ((mode == 2 || mode == 4) && source) {
        d = CCommonFunctions::ChooseTextByCase(source->GetFieldValue(QStringLiteral("[Date]")).ToText(), 2, QString());
    }
    auto put = [&target](const char* column, const dao::Value& v) { target.SetFieldValue(QString::fromLatin1(column), v); };
    put("[PlotNumber]", plotNumber);
    put("[Date]", d);
    const QString placeholder = FreePlaceholder(plotNumber, d);
    if (placeholder.isEmpty()) {
        ui::Message(QStringLiteral("Error 392839:\nNot a valid filter expression"));
        return;
    }
    {
        CWorkNamesSet names;
        names.Open();
        if (!names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(placeholder))) {
            try {
                names.AddNew();
                names.m_SpeciesName = placeholder;
                names.m_Part_1 = placeholder;
                names.Update();
            } catch (const dao::Error& e) {
                ui::Message(QStringLiteral("Error 393839:\n") + e.Description());
                return;
            }
        }
    }
    put("[SpeciesName]", placeholder);
    const bool copy = mode == 2 && source;
    auto src = [&](const char* column) { return source->GetFieldValue(QString::fromLatin1(column)); };
    for (const char* c : {"[Birdview]", "[00000005]", "[00050015]", "[00150050]", "[00500100]", "[01000200]",
                          "[02000500]", "[05001000]", "[10002000]", "[20009999]", "[NumericOrder]", "[Latitude]",
                          "[Longitude]"})
        put(c, copy ? src(c) : dao::Value(0.0));
    for (const char* c : {"[Height]", "[Diameter]", "[LeafThickness]", "[LeafLength]", "[LeafletLength]", "[LeafWidth]",
                          "[LeafletWidth]"})
        put(c, copy ? src(c) : dao::Value(int32_t(0)));
    for (const char* c : {"[Abundance]", "[Rank]"})
        put(c, copy ? Src(source, c, QStringLiteral(" ")) : QStringLiteral(" "));
    put("[CollectionNumber]", QString());
    put("[FieldName]", QString());
    put("[LifeForm]", copy ? Src(source, "[LifeForm]", QStringLiteral("unknown")) : QStringLiteral("unknown"));
    put("[FlowerColour]", copy ? Src(source, "[FlowerColour]", QString()) : QStringLiteral("unknown"));
    for (const char* c : {"[Habitat]", "[LeafType]", "[Remarks]", "[Photographs]", "[SafeSite]", "[FAM]",
                          "[CollNumberExtern]", "[Autor]", "[INCOLL]", "[Proposal]", "[Rationale]", "[DataSource]"})
        put(c, copy ? Src(source, c, QString()) : QString());
    for (const char* c : {"[GenPhenology]", "[VegPhenology]", "[GrowthForm]", "[ShootConsistency]", "[RootType]",
                          "[LeafForm]", "[LeafletForm]", "[LeafPersistenceType]", "[LeafConsistency]", "[ShootType]",
                          "[StemColour]", "[FruitType]", "[DiasporeDispersalType]", "[DiasporeSize]",
                          "[SubStorageOrgans]", "[Duration]"})
        put(c, copy ? Src(source, c, QStringLiteral("unknown")) : QStringLiteral("unknown"));
    put("[Selection]", copy ? src("[Selection]") : dao::Value(false));
    for (const char* c : {"[SelectionTemp]", "[SelectionTemp_2]"})
        put(c, source ? src(c) : dao::Value(false));
}

void CSpeciesFormView::RegisterRecordMakers()
{
    auto init = [](int mode, const QString& plot, const QString& date, dao::Recordset& target, dao::Recordset* source) {
        // A relevé without its plot gets the plot first.
        kit::EnsurePlotRecord(plot);
        InitSpeciesRecord(mode, plot, date, target, source);
    };
    CListViewFunctionsBB::SetSpeciesInitializer(init);
    linked::SetRecordInitializer(linked::kSpecies, [init](dao::Recordset& target, const QString& plot, const QString& date) {
        init(3, plot, date, target, nullptr);
    });
}

bool CSpeciesFormView::EnsureNewWorkName()
{
    if (m_pPickList->FindFirst(QStringLiteral("[SpeciesName]='new'")))
        return true;
    CWorkNamesSet names;
    names.Open();
    int code = CH_KEY;
    try {
        if (names.FindFirst(QStringLiteral("[SpeciesName]='new'"))) {
            code = CH_EDIT_ONE;
            names.Edit();
            names.m_PicklistSpecies = true;
            names.Update();
        } else {
            AddWorkName(names, QStringLiteral("new"));
        }
    } catch (const dao::Error& e) {
        ui::Message((code == CH_KEY ? QStringLiteral("Error 789497:\n") : QStringLiteral("Error 789498:\n"))
                    + e.Description());
        return false;
    }
    CZelle hint = kit::WorkNameHint(QStringLiteral("new"));
    SendHint(code, hint);
    m_pPickList->Requery();
    if (!m_pPickList->FindFirst(QStringLiteral("[SpeciesName]='new'"))) {
        ui::Message(QStringLiteral("Error 789399:\nrecord not available."));
        return false;
    }
    return true;
}

bool CSpeciesFormView::RecordNewOrCopy(int mode, bool broadcast)
{
    if (!kit::AtRecord(*this))
        return false;
    // A new record takes no date, a copy the date of the record shown: a record without one
    // is given its relevé's date before it is copied. Where the relevé has no date either,
    // a date typed here would leave the record outside every relevé: the relevé's own date
    // comes first, and its save moves its species records along.
    if (kit::RefuseUndated(mode == 3 ? QString() : m_pSet->m_Date,
                           mode == 3 ? QStringLiteral("Please use Copy record (header only) (Ctrl B) on a species "
                                                      "record of the relev\u00e9: the copy keeps its plot number and "
                                                      "date.")
                           : HasUndatedReleve(m_pSet->m_PlotNumber)
                               ? QStringLiteral("The record shown has no date, and its relev\u00e9 has none "
                                                "either. Please give the relev\u00e9 its date first (in the "
                                                "relev\u00e9 form: type the date into the field Date and save the "
                                                "relev\u00e9; its species records take the date), then copy the "
                                                "record.")
                               : QStringLiteral("The record shown has no date. Please give it the date of its "
                                                "relev\u00e9 first (double-click the field Date, type the date "
                                                "and save the record), then copy it.")))
        return false;
    if (!EnsureNewWorkName())
        return false;
    // The copy is made and filled in one transaction: it is complete or absent.
    int32_t newId = -1;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        CSpeciesSet source(&db), work(&db);
        source.m_strFilter = QStringLiteral("[ID]=") + QString::number(m_pSet->m_ID);
        db.BeginTrans();
        try {
            source.Open();
            if (source.IsEOF()) {
                db.Rollback();
                ui::Message(QStringLiteral("Error 433213: The old record cannot be found!"));
                return false;
            }
            work.m_strFilter = QStringLiteral("[ID]=0");
            work.Open();
            work.AddNew();
            for (int i = 0; i < source.GetFieldCount(); ++i) {
                const QString name = source.GetFieldInfo(i).name;
                if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    work.SetFieldValue(u'[' + name + u']', source.GetFieldValue(i));
            }
            InitSpeciesRecord(mode, m_strPlotNumber, QString(), work, &source);
            work.SetFieldValue(QStringLiteral("[SelectionTemp]"), dao::Value(true));
            work.Update();
            dao::Recordset last(&db);
            last.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT Max([ID]) FROM [Species]"));
            newId = last.GetFieldValue(0).ToLong();
            last.Close();
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(QStringLiteral("Error 873987:\n") + e.Description());
            return false;
        }
    }
    m_pSet->Requery();
    const QString byId = QStringLiteral("[ID]=") + QString::number(newId);
    if (!m_pSet->FindFirst(byId)) {
        kit::WidenByMark(*m_pSet);
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=FALSE"));
            db.Execute("UPDATE [Species] SET [SelectionTemp]=TRUE WHERE " + byId);
        });
        if (!done)
            return false;
        if (!kit::RequeryAndFindMarked(*m_pSet, byId, "Error 534200: impossible case", "Error 534201: impossible case"))
            return false;
    }
    kit::ShowAfterChange(*this);
    if (broadcast) {
        CZelle hint;
        hint.m_nRecordID = newId;
        hint.m_strPlotNumber = m_pSet->m_PlotNumber;
        hint.m_strDate = m_pSet->m_Date;
        hint.m_strSpeciesName = m_pSet->m_SpeciesName;
        hint.m_varBookmark = m_varBookmark;
        SendHint(CH_COPY, hint);
    }
    kit::FocusAndSelect(GetDlgItem(IDC_SPECIES_NAME));
    return true;
}

// --- save and undo ---

void CSpeciesFormView::AddToPickList(const QString& name)
{
    CWorkNamesSet names;
    names.Open();
    if (names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name))) {
        names.Edit();
        names.m_PicklistSpecies = true;
        names.Update();
    } else {
        AddWorkName(names, name);
    }
    names.Close();
    m_pPickList->Requery();
}

bool CSpeciesFormView::PlotExists(const QString& plotNumber)
{
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber);
    plots.Open();
    return !plots.IsEOF();
}

bool CSpeciesFormView::OnSave()
{
    if (!kit::ReadyToSave(*this))
        return false;
    m_strSpeciesName = m_strSpeciesName.trimmed();
    if (m_strSpeciesName.isEmpty()) {
        ui::Message(QStringLiteral("The name must not be empty.\nPlease type or select a name\nand retry to save the record."));
        return false;
    }
    m_strFieldName = m_strFieldName.trimmed();
    if (m_strFieldName.isEmpty()) {
        m_pSet->Edit();
        m_pSet->m_FieldName = m_strSpeciesName;
        m_pSet->Update();
        m_strFieldName = m_strSpeciesName;
        UpdateData(false);
    }
    const QString oldPlot = m_pSet->m_PlotNumber, oldDate = m_pSet->m_Date, oldName = m_pSet->m_SpeciesName;
    const int32_t id = m_pSet->m_ID;
    if (!CStammDatenFunktionen::CheckPlotNumber(oldPlot, m_strPlotNumber, GetDlgItem(IDC_PLOT_NUMBER), false)) {
        if (QWidget* plot = GetDlgItem(IDC_PLOT_NUMBER))
            plot->setFocus(Qt::OtherFocusReason);
        return false;
    }
    {
        CSpeciesSet same;
        // The key as it will be stored (the fill trims it), so that blanks pass no doublet.
        same.m_strFilter = CStammDatenFunktionen::PlotDateCriterion(m_strPlotNumber.trimmed(), m_strDate.trimmed(),
                                                                     m_strSpeciesName, QStringLiteral("[SpeciesName]"));
        same.Open();
        for (; !same.IsEOF(); same.MoveNext()) {
            if (same.m_ID != id) {
                ui::Message(QStringLiteral("The key constellation (Plot number,Date,Species name) must be unique!\n"
                                           "This is not true in this special case.\n"
                                           "Please, edit the record and try again."));
                return false;
            }
        }
    }
    if (FindPickListName(m_strSpeciesName)
        && m_pPickList->m_SpeciesName.compare(m_strSpeciesName, Qt::CaseInsensitive) == 0) {
        if (m_pPickList->m_SpeciesName != m_strSpeciesName) {
            ui::Message(QStringLiteral("Caution! The entered name and an already existing work name\n"
                                       "differ only in upper and lower letters. The existing name will be used."));
            m_strSpeciesName = m_pPickList->m_SpeciesName;
        }
    } else {
        AddToPickList(m_strSpeciesName);
    }
    // A record that moves to another plot takes that plot's centre point; one that stays
    // keeps its own co-ordinates.
    if (m_strPlotNumber.trimmed() != oldPlot) {
        CPlotsSet plots;
        plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber.trimmed());
        plots.Open();
        if (plots.IsEOF()) {
            ui::Message(QStringLiteral("Error 392678: Record not found!"));
            m_dLatitude = m_dLongitude = 0.0;
        } else {
            m_dLatitude = plots.m_LatiDecimalDegreeCenterPoint;
            m_dLongitude = plots.m_LongDecimalDegreeCenterPoint;
        }
    }
    if (!kit::WriteCurrent(*m_pSet, "Error 063104: It is not possible to save the record in this moment.",
                           [this](dao::Recordset& set) { FillRecordFromForm(set, 1); },
                           [this] { CheckAllFieldLengths(); }))
        return false;
    SetModified(false);
    if (!kit::FindById(*this, id, "Error 063105: Impossible case"))
        return false;
    ShowRecord();
    CZelle hint;
    hint.m_strPlotNumber = m_pSet->m_PlotNumber;
    hint.m_strDate = m_pSet->m_Date;
    hint.m_strSpeciesName = m_pSet->m_SpeciesName;
    hint.m_strTextOne = oldName;
    hint.m_nRecordID = id;
    hint.m_varBookmark = m_varBookmark;
    const bool keyKept = hint.m_strPlotNumber == oldPlot && hint.m_strDate == oldDate && hint.m_strSpeciesName == oldName;
    SendHint(keyKept ? CH_EDIT_ONE : CH_KEY, hint);
    return true;
}

void CSpeciesFormView::OnUndo()
{
    SetModified(false);
    ShowRecord();
}

// --- deletions ---

void CSpeciesFormView::OnDelete()
{
    if (!m_pSet)
        return;
    if (!kit::DeleteCurrent(*this))
        return;
    CZelle hint;
    m_kit.FillHint(kit::kSearchGroup, hint);
    SendHint(CH_DEL, hint);
}

void CSpeciesFormView::OnDeleteAll()
{
    if (!m_pSet)
        return;
    const QString result = CCommonFunctions::DeleteAllShownRecords(*m_pSet, &m_varBookmark);
    if (result == QLatin1String("Cancel"))
        return;
    if (result.isEmpty()) {
        m_pSet->AddNew();
        m_pSet->m_PlotNumber = QStringLiteral("unspecified");
        FillRecordFromForm(*m_pSet, 3);
        m_pSet->SetFieldValue(QStringLiteral("[FieldName]"), QStringLiteral("unspecified"));
        m_pSet->Update();
        m_pSet->Requery();
        m_varBookmark = m_pSet->GetBookmark();
        m_strRecordCount = QStringLiteral("1");
    } else {
        m_strRecordCount = result;
    }
    ShowRecord();
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterSpeciesKindOf", "FilterNoSpecies");
    profile.WriteString("FilterCriterion", "FilterNoSpecies", QString());
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    CZelle hint;
    m_kit.FillHint(kit::kBulkGroup, hint);
    SendHint(CH_DEL, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Delete all records"));
}

// --- numerical arrangement ---

void CSpeciesFormView::ArrangeNumerically(bool withDialog)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    int cut = 0, offset = 0;
    {
        CDialogOneSpinField dialog;
        dialog.m_strCaption = QStringLiteral("Arrange plots in numerical order");
        dialog.m_strInfo = kit::PlotNumberArrangementText();
        dialog.m_strLabelOne = QStringLiteral("character(s) will be cut");
        dialog.m_strLabelTwo = QStringLiteral("offset");
        dialog.m_strSample = m_pSet->IsEOF() || m_pSet->IsBOF() ? QString() : m_pSet->m_PlotNumber;
        dialog.m_strHelpStem = QStringLiteral("ArrangeNumOrderPlotNumber");
        dialog.m_strSection = QStringLiteral("ArrangeNumOrderSpecies");
        Profile profile;
        if (!kit::ArrangeSettings(dialog, withDialog, profile, cut, offset))
            return;
    }
    {
        ui::WaitCursor wait;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        CSpeciesSet walk(&db);
        walk.m_strFilter = m_pSet->m_strFilter;
        walk.Open();
        if (walk.IsEOF()) {
            ui::Message(QStringLiteral("Error 477331: No record"));
            return;
        }
        db.BeginTrans();
        try {
            for (; !walk.IsEOF(); walk.MoveNext()) {
                const QString plot = walk.m_PlotNumber;
                const QString text = cut < plot.size() ? plot.mid(cut) : plot;
                walk.Edit();
                walk.SetFieldValue(QStringLiteral("[NumericOrder]"),
                                   dao::Value(CRechenFunktionen::ParseNumberSkippingPrefix(text) + double(offset)));
                walk.Update();
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
    }
    Profile profile;
    kit::StoreNumericSort(profile, QStringLiteral("SortCSpeciesSet"), QStringLiteral("[Species]"), true);
    m_kit.ApplySort(QStringLiteral("[NumericOrder],[Date]"));
    if (withDialog)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information,
                    QStringLiteral("Arrange numerical order"));
}

// --- change handlers ---

void CSpeciesFormView::SendHint(int code, CZelle& hint)
{
    if (!hint.m_pRecordsetClass)
        hint.m_pRecordsetClass = CSpeciesSet::kClassName;
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, code, &hint);
}

void CSpeciesFormView::OnControlEdited(int id)
{
    if (!m_bInitialised || m_bTyping)
        return;
    switch (id) {
    case IDC_COVER_SUM:
    case IDC_RELEVE_NUMBER:
    case IDC_RESPONSIBLE_PERSON:
    case IDC_FIELDBOOK:
        return;
    case IDC_SPECIES_NAME:
        OnSpeciesNameTyped();
        return;
    case IDC_FIELD_NAME:
        if (m_pDoc)
            m_pDoc->SetFlag(CKAVROBaseDoc::kSpeciesFieldName, true);
        break;
    case IDC_CASE_SENSITIVE:
        UpdateData(true);
        Profile().WriteInt("Species", "NameCaseSensitive", m_bCaseSensitive ? 1 : 0);
        return;
    case FormViewHeaderBar::IDC_NUMERICAL_ORDER: {
        SetModified(true);
        TakeTypedOrder(m_header, m_dNumericOrder);
        return;
    }
    default:
        break;
    }
    SetModified(true);
}

void CSpeciesFormView::OnHeaderClicked(int id)
{
    if (!OnModeOrSelectionClick(
            m_header, id, m_bInputMode, m_bSelection, [this](CZelle& hint) { SendHint(CH_INPUTMODE, hint); },
            [this] { SetModified(true); }))
        OnLinkButton(id);
}

void CSpeciesFormView::OnButtonClicked(int id)
{
    if (id == IDC_MORE) {
        QWidget* more = GetDlgItem(IDC_MORE);
        ShowDetailPanel(more && qobject_cast<QAbstractButton*>(more)->text() != QLatin1String("less..."));
    } else if (id == IDC_TAXA || id == IDC_SPECIMENS) {
        OnLinkButton(id);
    }
}

void CSpeciesFormView::RegisterCommands()
{
    recordui::RegisterRecordCommands(*this, m_kit,
                                     {[this] { OnSave(); }, [this] { OnUndo(); },
                                      [this](int mode) { RecordNewOrCopy(mode, true); }, [this] { OnDelete(); }});
    auto guarded = [this](int id, std::function<void()> f) { kit::OnGuardedCommand(*this, id, std::move(f)); };
    guarded(ID_COPY_HEADER, [this] { RecordNewOrCopy(4, true); });
    guarded(ID_DELETE_ALL, [this] { OnDeleteAll(); });
    guarded(ID_ARRANGE, [this] { ArrangeNumerically(true); });
    guarded(ID_ARRANGE_AGAIN, [this] { ArrangeNumerically(false); });
    guarded(ID_NEXT_VALUE, [this] { OnNextOrPreviousValue(true); });
    guarded(ID_PREVIOUS_VALUE, [this] { OnNextOrPreviousValue(false); });
    RegisterCheckCommands();
    if (m_analyses.registerCommands)
        m_analyses.registerCommands(*this);
    for (int i = 0; i < 3; ++i)
        OnCommand(ID_VALUE_ONE + i, [this, i] {
            if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && isAncestorOf(e)) {
                e->setText(m_hotKeys[i]);
                OnControlEdited(ControlId(e));
            }
        });
    OnCommand(ID_CONTEXT_HELP, [this] {
        static const std::pair<int, const char*> topics[] = {
            {1000, "PlotNumberSpecies.htm"}, {1002, "DateSpecies.htm"}, {1992, "ReleveNumberSpecies.htm"},
            {1993, "ResponsiblePersonSpecies.htm"}, {1966, "FieldbookSpecies.htm"}, {1004, "SpeciesNameSpecies.htm"},
            {1798, "CaseSensitiveSpecies.htm"}, {1048, "CoverTotalSpecies.htm"}, {1051, "Cover0_5cmSpecies.htm"},
            {1053, "Cover5_15cmSpecies.htm"}, {1055, "Cover15_50cmSpecies.htm"}, {1056, "Cover0.5_1mSpecies.htm"},
            {1057, "Cover1_2mSpecies.htm"}, {1058, "Cover2_5mSpecies.htm"}, {1060, "Cover5_10mSpecies.htm"},
            {1062, "Cover10_20mSpecies.htm"}, {1064, "Cover20mPlusSpecies.htm"}, {1088, "AbundanceSpecies.htm"},
            {1091, "RankSpecies.htm"}, {1046, "CollectionNumberSpecies.htm"}, {1047, "2ndCollectionNumberSpecies.htm"},
            {1414, "FieldNameSpecies.htm"}, {1416, "2ndFieldNameSpecies.htm"}, {1227, "ExternalCollNumberSpecies.htm"},
            {1086, "NotesSpecies.htm"}, {1087, "ProposalSpecies.htm"}, {1089, "RationaleSpecies.htm"},
            {1090, "DataSourceSpecies.htm"}};
        QWidget* focus = QApplication::focusWidget();
        const int id = focus && isAncestorOf(focus) ? ControlId(focus) : 0;
        QString topic = QStringLiteral("SpeciesFormView.htm");
        for (const auto& [control, name] : topics)
            if (control == id)
                topic = QString::fromLatin1(name);
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(topic);
    });
    OnCommand(ID_HELP, [] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(QStringLiteral("SpeciesFormView.htm"));
    });
}

// --- the menu, toolbar and keys of resource 143 ---

void CSpeciesFormView::FillUi(CUiTables& ui, const AnalysisHooks& analyses)
{
    const std::vector<CMenuEntry> file = recordui::FileMenu("E&xit");
    std::vector<CMenuEntry> browse = {
        {"&Sort\tF11", 32910},
        {"Numerical &arrangement\t(Shift)F7", 33091},
        CMenuEntry::Separator(),
        {"&No filter \tShift F10", 32885},
        {"Standard &filter\tF10", 33238},
        {"&Extended filter\tCtrl F10", 32912},
        {"&Recover extended filter", 33230},
        {"&Create a file for filter", 32913},
        CMenuEntry::Separator(),
    };
    recordui::Append(browse, recordui::SearchEntries());
    std::vector<CMenuEntry> record = recordui::RecordMoves();
    recordui::Append(record, {
        {"&Jump\tCtrl J", 33038},
        {"Repeat ju&mp\tCtrl F3", 33039},
        CMenuEntry::Separator(),
        {"Ne&w record\tCtrl N", ID_NEW},
        {"Copy record (&header only)\tCtrl B", ID_COPY_HEADER},
        {"&Copy record\tCtrl D", ID_COPY},
        {"&Insert records from [Individuals]", ID_INSERT_FROM_INDIVIDUALS},
        CMenuEntry::Separator(),
    });
    recordui::Append(record, recordui::DeleteEntries());
    recordui::Append(record, recordui::SaveUndoEntries());
    recordui::Append(record, {
        {"Selec&t / unselect\tCtrl Space", 33148},
        {"S&elect records\tF8", 32960},
        {"Deselect &records\tF9", 32961},
        {"Rand&om selection\tCtrl F8", 33165},
    });
    std::vector<CMenuEntry> edit = recordui::BulkEditEntries();
    recordui::Append(edit, {
        CMenuEntry::Separator(),
        {"Fill co&ver total", ID_FILL_COVER_TOTAL},
        {"&Replace species name\tCtrl R", ID_REPLACE_SPECIES_NAME},
        {"Fill all empt&y field names", ID_FILL_EMPTY_FIELD_NAMES},
        CMenuEntry::Separator(),
        {"&Shift collection numbers", ID_SHIFT_COLLECTION_NUMBERS},
        {"&Merge two records (doublets only)\tCtrl M", 33062},
        {"Trim &zero in [Collection number]", ID_TRIM_COLLECTION_NUMBERS},
        {"Set &lifeform", ID_SET_LIFE_FORM},
        {"Take &attributes from [Taxa] (all records)", ID_ATTRIBUTES_FROM_TAXA_ALL},
        {"Ta&ke attributes from [Taxa] (single record)", ID_ATTRIBUTES_FROM_TAXA_ONE},
        {"&Write coordinates", ID_WRITE_COORDINATES},
        CMenuEntry::Separator(),
        {"Insert a value e.g. 0.0&1 in the field\tCtrl 1", ID_VALUE_ONE},
        {"Insert a value e.g. 0.&5 in the field\tCtrl 2", ID_VALUE_TWO},
        {"Insert a value e.g. 0.&75 in the field\tCtrl 3", ID_VALUE_THREE},
    });
    std::vector<CMenuEntry> lists = recordui::ListEntries();
    std::vector<CMenuEntry> specials = {
        {"Check cover &values (find inconsistencies)", ID_CHECK_COVER_VALUES},
        {"Check cover values (total lesser than &sum)", ID_CHECK_COVER_BELOW_SUM},
        {"Check small cover values and set these to &0.01", ID_RAISE_SMALL_COVERS},
        CMenuEntry::Separator(),
        {"Check doublets (&Collection number)", ID_DOUBLETS_COLLECTION_NUMBER},
        {"Check &doublets (Plot number,Date,Species name)", ID_DOUBLETS_PLOT_DATE_NAME},
        {"Check doublets (Plot number,Date,&Field name)", ID_DOUBLETS_PLOT_DATE_FIELD_NAME},
        {"&Merge two records (doublets only)\tCtrl M", ID_MERGE_RECORDS},
        CMenuEntry::Separator(),
        {"Check all &invalid species names", ID_CHECK_INVALID_NAMES},
        {"Check all &records with [SpeciesName]=[Field name]", ID_NAME_EQUALS_FIELD_NAME},
        {"Compile &pick list of species names", ID_COMPILE_PICK_LIST},
        CMenuEntry::Separator(),
        {"Sim&ulate species records", ID_SIMULATE_SPECIES_RECORDS},
    };
    ui.menu = {CMenuEntry("&File", file), CMenuEntry("&Browse", browse), CMenuEntry("&Record", record),
               CMenuEntry("&Edit", edit), CMenuEntry("&Lists", lists), CMenuEntry("&Specials", specials)};
    if (analyses.addMenus)
        analyses.addMenus(ui.menu);
    recordui::AddMainMenus(ui, {"&Views"});
    ui.menu.push_back(recordui::HelpMenu({{"&Help \tF1", ID_HELP}, {"&Context help \tShift F1", ID_CONTEXT_HELP}}));
    recordui::AddMoveButtons(ui.toolbar);
    recordui::AddRecordButtons(ui.toolbar, {
        {ID_NEW, "New record", "document-new"},
        {ID_COPY_HEADER, "Copy record (header only)", "edit-copy"},
        {ID_COPY, "Copy record", "edit-copy"},
        {32925, "Replace species name", "edit-find-replace"},
    });
    recordui::AddFilterButtons(ui.toolbar);
    ui.toolbar.insert(ui.toolbar.end(), {
        {32953, "Set field entries", "edit-paste"},
        {ID_HELP, "Help", "help-contents"},
    });
    recordui::AddSharedKeys(ui);
    recordui::AddKeys(ui, {
        {QKeySequence(Qt::SHIFT | Qt::Key_F7), 33091}, {QKeySequence(Qt::Key_F7), 33090},
        {QKeySequence(Qt::CTRL | Qt::Key_B), ID_COPY_HEADER},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ID_DELETE_ALL},
        {QKeySequence(Qt::CTRL | Qt::Key_U), ID_UNDO}, {QKeySequence(Qt::CTRL | Qt::Key_R), 32925},
        {QKeySequence(Qt::CTRL | Qt::Key_M), 33062}, {QKeySequence(Qt::CTRL | Qt::Key_1), ID_VALUE_ONE},
        {QKeySequence(Qt::CTRL | Qt::Key_2), ID_VALUE_TWO}, {QKeySequence(Qt::CTRL | Qt::Key_3), ID_VALUE_THREE},
        {QKeySequence(Qt::Key_F1), ID_HELP}, {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), ID_NEXT_VALUE},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), ID_PREVIOUS_VALUE}, {QKeySequence(Qt::CTRL | Qt::Key_Q), 33051},
        {QKeySequence(Qt::CTRL | Qt::Key_F4), 33308},
    });
    ui.docString = QStringLiteral("Species\nSpecies\nSpecies");
}
