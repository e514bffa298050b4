// Tools of the relevé form that act on the relevé in view or on the relevés of the
// filter: the inventory's sort orders, the hot-key values, species names replaced by
// their true forms from [Substitutes], the image file, relevé numbers made anew from plot
// number and date, and the deletion of all shown relevés.
#include "RelevesFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "listview/ListViewFunctionsBB.h"
#include "views/LinkedRecords.h"
#include "views/NumericOrder.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogRadioButtons.h"
#include "dialogs/DialogThreeEditFields.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "schema/SubstitutesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QFileInfo>
#include <QLabel>

namespace {

} // namespace

// --- inventory sorts ---

void CRelevesFormView::SetInventorySort(const QString& sort)
{
    m_strInventorySort = sort;
    ClearSpeciesGrid();
    OrderInventory(sort);
    FillSpeciesGrid();
    SetScrollSizeForGrids(m_bShowReleveStructure, m_bShowReleveStrucLayers, m_bShowReleveInventar,
                          m_bShowReleveInventarLayers, m_bShowReleveLowerPlants, m_bShowReleveAnimals);
    Profile().WriteString("Releves", "SortCriterionInventar", sort);
    Page()->update();
}

// --- hot-key values ---

bool CRelevesFormView::IsCellNumber(const QString& text)
{
    // What the cell editor accepts: digits and at most one decimal point, blanks before.
    QString rest = text;
    while (!rest.isEmpty() && rest.front() == u' ')
        rest.remove(0, 1);
    if (rest.isEmpty() || rest == QLatin1String("."))
        return false;
    bool point = false;
    for (QChar ch : rest) {
        if (ch.isDigit() && ch.unicode() < 128)
            continue;
        if (ch == u'.' && !point) {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

void CRelevesFormView::OnSetHotKeyValues()
{
    Profile profile;
    CDialogThreeEditFields dlg(this);
    dlg.m_strFieldOne = profile.GetString("HotKeyValues", "ValueOne", "0.01");
    dlg.m_strFieldThree = profile.GetString("HotKeyValues", "ValueTwo", "0.05");
    dlg.m_strFieldTwo = profile.GetString("HotKeyValues", "ValueThree", "0.75");
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        // A value goes into a cell as it is: it must be one the cell editor accepts.
        QString bad;
        for (const QString* v : {&dlg.m_strFieldOne, &dlg.m_strFieldThree, &dlg.m_strFieldTwo})
            if (bad.isEmpty() && !IsCellNumber(*v))
                bad = *v;
        if (bad.isEmpty())
            break;
        ui::Message(QStringLiteral("The value '") + bad
                        + QStringLiteral("' is not a number.\nPlease type digits with a decimal point (e.g. 0.5)."),
                    ui::Buttons::Ok, ui::Icon::Error);
    }
    m_strHotKeyValueOne = dlg.m_strFieldOne;
    m_strHotKeyValueTwo = dlg.m_strFieldThree;
    m_strHotKeyValueThree = dlg.m_strFieldTwo;
    profile.WriteString("HotKeyValues", "ValueOne", m_strHotKeyValueOne);
    profile.WriteString("HotKeyValues", "ValueTwo", m_strHotKeyValueTwo);
    profile.WriteString("HotKeyValues", "ValueThree", m_strHotKeyValueThree);
    CZelle hint;
    hint.m_strPlotNumber = m_strPlotNumber;
    hint.m_strDate = m_strDate;
    hint.m_varBookmark = m_varBookmark;
    if (m_pSet && m_pSet->IsOpen() && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        hint.m_nRecordID = m_pSet->m_ID;
    if (GetDocument())
        GetDocument()->UpdateAllViews(this, CH_HOTKEYS, &hint);
}

// --- species names from [Substitutes] ---

void CRelevesFormView::RefreshSpeciesNamesFromSubstitutes(bool ask)
{
    if (ask) {
        CDialogInfo info(this);
        info.m_strCaption = QStringLiteral("Refresh species names");
        info.m_strHelpTopic = QStringLiteral("RefreshSpNReleves.htm");
        info.m_strInfo = QStringLiteral("The function renames all species names of the current record that have an entry in "
                                        "view [Substitutes] field {wrong case of species name} with the {true case of "
                                        "species name}. ")
                         + QStringLiteral("\n\n")
                         + QStringLiteral("A call of this function with the hot key Ctrl T does not show this dialog box.")
                         + QStringLiteral("\n\n") + QStringLiteral("Do you really want this now?");
        if (info.DoModal() != ui::Answer::Ok)
            return;
    }
    ui::WaitCursor wait;
    CSubstitutesSet substitutes;
    substitutes.Open();
    CSpeciesSet species;
    species.Open();
    for (int r = 1; r < m_nSpeciesRows - 1; ++r) {
        const auto it = m_SpeciesNameOfRow.find(r);
        const QString name = it == m_SpeciesNameOfRow.end() ? QString() : it->second;
        if (!substitutes.FindFirst(QStringLiteral("[Substitute]=") + dao::QuoteText(name)))
            continue;
        const QString original = substitutes.GetFieldValue(QStringLiteral("[Original]")).ToText();
        const QString criterion = QStringLiteral("[PlotNumber]=") + dao::QuoteText(m_strPlotNumber)
                                  + QStringLiteral(" AND [Date]=") + dao::QuoteText(m_strDate)
                                  + QStringLiteral(" AND [SpeciesName]=") + dao::QuoteText(name);
        // Every record of the wrong name in this relevé is renamed, not only the first.
        while (species.FindFirst(criterion)) {
            auto rename = [&] {
                species.Edit();
                species.SetFieldValue(QStringLiteral("[SpeciesName]"), original);
                species.Update();
            };
            try {
                rename();
                continue;
            } catch (const dao::Error&) {
                species.CancelUpdate();
            }
            // Most often the true name is missing from [WorkNames].
            {
                CWorkNamesSet names;
                names.Open();
                if (!names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(original))) {
                    QString p1, p2, p3, p4;
                    CStammDatenFunktionen::SplitNameIntoWordParts(original, p1, p2, p3, p4);
                    names.AddNew();
                    names.SetFieldValue(QStringLiteral("[SpeciesName]"), original);
                    names.SetFieldValue(QStringLiteral("[PicklistSpecies]"), dao::Value(true));
                    names.SetFieldValue(QStringLiteral("[PicklistLowerPlants]"), dao::Value(false));
                    names.SetFieldValue(QStringLiteral("[PicklistAnimals]"), dao::Value(false));
                    names.SetFieldValue(QStringLiteral("[Part_1]"), p1);
                    names.SetFieldValue(QStringLiteral("[Part_2]"), p2.isEmpty() ? QStringLiteral("a") : p2);
                    names.SetFieldValue(QStringLiteral("[Part_3]"), p3.isEmpty() ? QStringLiteral("a") : p3);
                    names.SetFieldValue(QStringLiteral("[Part_4]"), p4.isEmpty() ? QStringLiteral("a") : p4);
                    names.Update();
                }
                names.Close();
            }
            try {
                rename();
            } catch (const dao::Error& e) {
                species.CancelUpdate();
                ui::Message(QStringLiteral("Error 598731: Species name couldn't be updated !\n") + e.Description());
                break;
            }
        }
    }
    substitutes.Close();
    species.Close();
    RefreshView(0);
    SendHint(CH_EDIT_MANY, m_pSet && m_pSet->IsOpen() && !m_pSet->IsEOF() ? m_pSet->m_ID : -1);
}

// --- the image file ---

void CRelevesFormView::OnImageFile()
{
    ClearCurrentCell();
    ui::FileRequest request;
    request.fileName = QStringLiteral("*.jpg");
    request.defaultSuffix = QStringLiteral("jpg");
    request.filter = QStringLiteral("JPEG pictures (*.jpg);;All files (*)");
    const QString path = ui::host().ChooseFile(request);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    UpdateData(true);
    m_strPhoto = path;
    UpdateData(false);
    SetModifiedFlags(true, m_bStructureModified, m_bInventoryModified, m_bKeyModified);
    LoadReleveImage();
}

// --- relevé numbers made anew ---

void CRelevesFormView::OnConstructReleveNumbers()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogRadioButtons dlg(this);
    dlg.m_strInfo = QStringLiteral("The function constructs for all records in the current filter a unique releve number.\n")
                    + QStringLiteral("The releve number will be constructed by combination of plot number and date with "
                                     "several options (see below)\n")
                    + QStringLiteral("Default is 'releve number = plot number.date'\n")
                    + QStringLiteral("Do you really want this now?");
    dlg.m_strCaption = QStringLiteral("Construct releve numbers");
    dlg.m_strHelpTopic = QStringLiteral("ConstructRelNos.htm");
    dlg.m_strSection = QStringLiteral("ConstructRelNos");
    dlg.m_strGroupOne = QStringLiteral("Method");
    dlg.m_strRadio11 = QStringLiteral("'releve number = plotnumber.year' - year part of date only: ");
    dlg.m_strRadio12 = QStringLiteral("'releve number = plot number.1' - short version:  (then .2, .3 and so on)");
    dlg.m_strRadio13 = QStringLiteral("'releve number = plot number' - plot number only if possible: ");
    dlg.m_strRadio14 = QStringLiteral("'releve number = plot number.date' - default: ");
    dlg.m_strGroupTwo = QStringLiteral("Delimiter");
    dlg.m_strRadio21 = QStringLiteral("'.' dot");
    dlg.m_strRadio22 = QStringLiteral("'_' underscore");
    dlg.m_bShowRadio11 = dlg.m_bShowRadio12 = dlg.m_bShowRadio13 = dlg.m_bShowRadio14 = true;
    dlg.m_bShowRadio21 = dlg.m_bShowRadio22 = true;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ConstructReleveNumbers(dlg.m_bRadio22 ? QStringLiteral("_") : QStringLiteral("."), dlg.m_bRadio13 != 0,
                           dlg.m_bRadio11 != 0, dlg.m_bRadio12 != 0);
}

void CRelevesFormView::ConstructReleveNumbers(const QString& delimiter, bool plotNumberOnly, bool yearPart,
                                              bool shortVersion)
{
    ui::WaitCursor wait;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // Both passes in one transaction: the numbers of the filter change together or not at all.
    db.BeginTrans();
    try {
        CRelevesSet second(&db);
        second.m_strFilter = m_pSet->m_strFilter;
        second.m_strSort = m_pSet->m_strSort;
        second.Open();
        CRelevesSet all(&db);
        all.Open();
        // First pass: numbers no relevé of the filter will keep, so the final ones are free.
        for (second.MoveFirst(); !second.IsEOF(); second.MoveNext()) {
            const QString number =
                CStammDatenFunktionen::MakeReleveNumber(all, second.m_PlotNumber, second.m_Date, QStringLiteral(":"),
                                                        false, false, false);
            second.Edit();
            second.m_ReleveNumber = number;
            second.Update();
        }
        for (second.MoveFirst(); !second.IsEOF(); second.MoveNext()) {
            const QString number = CStammDatenFunktionen::MakeReleveNumber(
                all, second.m_PlotNumber, second.m_Date, delimiter, plotNumberOnly, yearPart, shortVersion);
            second.Edit();
            second.m_ReleveNumber = number;
            second.Update();
        }
        second.Close();
        all.Close();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(e.Description());
        return;
    }
    m_pSet->Requery();
    if (!m_pSet->IsBOF() || !m_pSet->IsEOF()) {
        try {
            m_pSet->SetBookmark(m_varBookmark);
        } catch (const dao::Error&) {
            m_pSet->MoveFirst();
        }
    }
    RefreshView(0);
    SendHint(CH_FILTER, m_pSet->IsEOF() ? -1 : m_pSet->m_ID);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- deleting all shown relevés ---

void CRelevesFormView::OnDeleteAllShown()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    const QString text =
        QStringLiteral("The function deletes all records in the current filter ")
        + QStringLiteral("and all records with the same releve number in [RelevesHeader].\n")
        + QStringLiteral("NOTICE: No record in [Habitats], [Land uses], [Species], [Individuals] or [Photographs] will be deleted.\n")
        + QStringLiteral("If the backup check box is marked then a backup file will be created. ")
        + QStringLiteral("You will find the backup file as <name>Backup1.sqlite (or 2,3 and so on) ")
        + QStringLiteral("in the same folder where your original database <name>.sqlite is located.\n")
        + QStringLiteral("Do you really want this now? To ensure your wish, you will get a password box. ")
        + QStringLiteral("Use the password 'Zapnik'.");
    const QString left = CCommonFunctions::DeleteAllFilteredRecords(
        *m_pSet, QStringLiteral("Delete all records in the current filter"), text, &m_varBookmark);
    if (left == QLatin1String("Cancel"))
        return;
    if (left.isEmpty()) {
        // The form always shows a relevé: a placeholder on the reserved plot.
        m_pSet->AddNew();
        m_pSet->SetFieldValue(QStringLiteral("[PlotNumber]"), QStringLiteral("unspecified"));
        m_pSet->SetFieldValue(QStringLiteral("[Date]"), QString());
        m_pSet->SetFieldValue(QStringLiteral("[ReleveNumber]"), QStringLiteral("new0000"));
        m_pSet->SetFieldValue(QStringLiteral("[ResponsiblePerson]"), QStringLiteral("unknown"));
        m_pSet->SetFieldValue(QStringLiteral("[Fieldbook]"), QStringLiteral("unknown"));
        m_pSet->SetFieldValue(QStringLiteral("[Photo]"), QString());
        m_pSet->Update();
        m_pSet->Requery();
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    }
    try {
        m_pSet->SetBookmark(m_varBookmark);
    } catch (const dao::Error&) {
        m_pSet->MoveFirst();
    }
    Profile profile;
    profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterNoReleves");
    profile.WriteString("FilterCriterion", "FilterNoReleves", QString());
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    RefreshView(0);
    SendHint(CH_DEL, m_pSet->m_ID);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

// --- the relevé maker of the list views ---

void CRelevesFormView::InitReleveRecord(int mode, const QString& plotNumber, const QString& date,
                                        dao::Recordset& target, dao::Recordset* source)
{
    auto text = [](dao::Recordset& set, const char* field) {
        return set.GetFieldValue(QString::fromLatin1(field)).ToText();
    };
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), plotNumber);
    const QString shownDate = mode == 2 && source ? text(*source, "[Date]") : date;
    target.SetFieldValue(QStringLiteral("[Date]"), shownDate);
    CRelevesSet all;
    target.SetFieldValue(QStringLiteral("[ReleveNumber]"),
                         CStammDatenFunktionen::MakeReleveNumber(all, plotNumber, shownDate, QStringLiteral("."),
                                                                 false, false, false));
    if (mode == 2 && source) {
        for (const char* f : {"[ResponsiblePerson]", "[Fieldbook]", "[Selection]"})
            target.SetFieldValue(QString::fromLatin1(f), source->GetFieldValue(QString::fromLatin1(f)));
    } else {
        target.SetFieldValue(QStringLiteral("[ResponsiblePerson]"), QStringLiteral("unknown"));
        target.SetFieldValue(QStringLiteral("[Fieldbook]"), QStringLiteral("unknown"));
        target.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(false));
    }
    for (const char* f : {"[SelectionTemp]", "[SelectionTemp_2]"})
        target.SetFieldValue(QString::fromLatin1(f), source ? source->GetFieldValue(QString::fromLatin1(f))
                                                            : dao::Value(false));
}

void CRelevesFormView::RegisterRecordMakers()
{
    CListViewFunctionsBB::SetReleveInitializer(&CRelevesFormView::InitReleveRecord);
}

void CRelevesFormView::RegisterToolCommands()
{
    auto on = [this](int id, std::function<void()> fn) { kit::OnGuardedCommand(*this, id, std::move(fn)); };
    on(ID_SORT_INVENTORY_NAMES, [this] { SetInventorySort(QStringLiteral("[SpeciesName]")); });
    on(ID_SORT_INVENTORY_COVER, [this] { SetInventorySort(QStringLiteral("[Birdview] DESC, [SpeciesName]")); });
    on(ID_SORT_INVENTORY_ABUNDANCE, [this] { SetInventorySort(QStringLiteral("[Abundance] DESC, [SpeciesName]")); });
    on(ID_SORT_INVENTORY_NONE, [this] { SetInventorySort(QString()); });
    on(ID_SET_HOTKEY_VALUES, [this] { OnSetHotKeyValues(); });
    on(ID_REFRESH_SUBSTITUTES, [this] { RefreshSpeciesNamesFromSubstitutes(true); });
    on(ID_REFRESH_SUBSTITUTES_QUIET, [this] { RefreshSpeciesNamesFromSubstitutes(false); });
    on(ID_CONSTRUCT_RELEVE_NUMBERS, [this] { OnConstructReleveNumbers(); });
    on(ID_DELETE_ALL_SHOWN, [this] { OnDeleteAllShown(); });
    on(ID_ARRANGE_NUMERICAL, [this] { ArrangeNumericalOrder(1); });
    on(ID_ARRANGE_NUMERICAL_QUICK, [this] { ArrangeNumericalOrder(0); });
    RegisterReleveTools();
}

void CRelevesFormView::ArrangeNumericalOrder(int mode)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    int cut = 0, add = 0;
    {
        CDialogOneSpinField dlg(this);
        dlg.m_strCaption = QStringLiteral("Arrange releves in numerical order");
        dlg.m_strInfo = QStringLiteral("The function will interpret the releve number in the following way\n"
                                       "- the first characters will be cut (how many you can determine)\n"
                                       "- the rest of the text will be converted from text into numerical format\n"
                                       "  (zero if this is not possible) if necessary with decimal digits.\n"
                                       "- the result will be put in the field [NumericOrder]\n"
                                       "For example: A12345.1 -> 1234.1\n"
                                       "The current filter expression will be considered.\n"
                                       "Therefore you can establish number circles.\n");
        dlg.m_strLabelOne = QStringLiteral("character(s) will be cut");
        dlg.m_strSample = m_strReleveNumber;
        dlg.m_strHelpStem = QStringLiteral("ArrangeNumOrderReleveNumber");
        dlg.m_strSection = QStringLiteral("ArrangeNumOrderReleves");
        Profile profile;
        if (!kit::ArrangeSettings(dlg, mode == 1, profile, cut, add))
            return;
    }
    {
        ui::WaitCursor wait;
        CRelevesSet set;
        set.m_strFilter = m_pSet->m_strFilter;
        set.Open();
        if (set.IsBOF() && set.IsEOF()) {
            set.Close();
            ui::Message(QStringLiteral("Error 477117: No record"));
            return;
        }
        kit::ArrangeNumericOrder(set, &CRelevesSet::m_ReleveNumber, cut, add);
        set.Close();
        Profile profile;
        kit::StoreNumericSort(profile, QStringLiteral("SortCRelevesSet"), QStringLiteral("[Releves]"));
    }
    if (CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, QStringLiteral("[NumericOrder]"), m_pSet, this,
                                                     &m_strRecordCount, &m_varBookmark)) {
        KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
        RefreshView(0);
    }
    if (mode == 1)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information,
                    QStringLiteral("Arrange numerical order"));
}
