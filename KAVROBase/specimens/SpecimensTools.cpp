// Record tools of the specimens form: names composed and split, authors from [Taxa],
// field names and records from [Species], trimmed collection numbers, the photographs
// of a specimen, doublets, duplicates, bulk and unlinked deletions, the selection of
// unlinked specimens and the numerical arrangement. Bulk changes run in one transaction;
// the citations of deleted specimens go with them.
#include "SpecimensFormView.h"

#include "SpecimensKeys.h"
#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Transaction.h"
#include "dialogs/DialogDeleteAll.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneSpinField.h"
#include "dialogs/DialogSubstitution.h"
#include "workspace/FrameServices.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "schema/WorkNamesSet.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/PhotographsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"
#include "views/KeyRecords.h"
#include "views/NumericOrder.h"

#include <QFileInfo>
#include <functional>

namespace {


const QString kBackupParagraph = QStringLiteral(
    "If the backup check box is marked then a backup file will be created. "
    "You will find the backup file as <name>Backup1.sqlite (or 2,3 and so on) "
    "in the same folder where your original database <name>.sqlite is located.\n\n");

// The information dialog of the tools; with backup its box offers the next backup name and
// a ticked box makes the copy. False on Cancel or a failed backup.
bool Ask(const QString& text, const QString& caption, const QString& help, bool backup)
{
    if (backup && !CCommonFunctions::RequireWritableDatabase())
        return false;
    CDialogInfo dlg;
    dlg.m_strInfo = text;
    dlg.m_strCaption = caption;
    dlg.m_strHelpTopic = help;
    if (backup) {
        dlg.m_bShowPreview = 1;
        dlg.m_strPreview = "Backup in file: " + CCommonFunctions::MakeNumberedBackupName(dao::CurrentDatabasePath());
        dlg.m_bPreview = 1;
    }
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    if (backup && dlg.m_bPreview)
        return CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath());
    return true;
}

// Runs each on every specimen of the filter.
void ForEachSpecimen(const QString& filter, const std::function<void(CSpecimensSet&)>& each)
{
    CSpecimensSet work;
    work.m_strFilter = filter;
    work.Open();
    for (; !work.IsEOF(); work.MoveNext())
        each(work);
}

void Done(const QString& caption = QString())
{
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, caption);
}

} // namespace

// --- names ---

void CSpecimensFormView::OnConstructSpeciesName()
{
    if (!UpdateData(true))
        return;
    m_strSpeciesName = CCommonFunctions::ComposeSpeciesName(m_bCfGenus, m_strGenus, m_bCfEpithet, m_strEpithet,
                                                           m_strSubSpecies, m_strVariety);
    Refill();
    SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
}

void CSpecimensFormView::OnConstructAllSpeciesNames()
{
    if (!m_pSet || !Ask(QStringLiteral("The function constructs the species name out of the genus and epithet for all "
                                       "records in the current filter."),
                        QStringLiteral("Construct species names (all)"), QString(), false))
        return;
    ui::WaitCursor wait;
    const int32_t id = CurrentId();
    dao::InTransaction([&](dao::Database&) {
        ForEachSpecimen(m_pSet->m_strFilter, [&](CSpecimensSet& work) {
            work.Edit();
            work.m_SpeciesName = CCommonFunctions::ComposeSpeciesName(work.m_CfGenus, work.m_Genus, work.m_CfEpithet,
                                                                     work.m_Epithet, work.m_SubSpecies, work.m_Variety);
            work.Update();
        });
    });
    Refresh(id, CH_EDIT_MANY);
    Done(QStringLiteral("Construct species names (all)"));
}

void CSpecimensFormView::OnSplitSpeciesName()
{
    if (!UpdateData(true))
        return;
    bool show = true, stop = false;
    int cfGenus = 0, cfEpithet = 0;
    QString family;
    CStammDatenFunktionen::SplitSpeciesName(m_strSpeciesName, family, cfGenus, m_strGenus, cfEpithet, m_strEpithet,
                                            m_strSubSpecies, m_strVariety, show, stop);
    m_bCfGenus = cfGenus != 0;
    m_bCfEpithet = cfEpithet != 0;
    QString f;
    if (CStammDatenFunktionen::TaxonDataOfSpeciesName(m_strSpeciesName, f, m_strAuthorEpithet, m_strAuthorSsp,
                                                      m_strAuthorVar))
        m_strFamily = f;
    Refill();
    SetModified(true, m_bLiteratureChanged, m_bKeyChanged);
}

void CSpecimensFormView::OnSplitAllSpeciesNames()
{
    if (!m_pSet)
        return;
    ui::WaitCursor wait;
    const int32_t id = CurrentId();
    dao::InTransaction([&](dao::Database&) {
        CSpecimensSet work;
        work.m_strFilter = m_pSet->m_strFilter;
        work.Open();
        bool show = true, stop = false;
        for (; !work.IsEOF() && !stop; work.MoveNext()) {
            int cfGenus = 0, cfEpithet = 0;
            QString family, genus, epithet, ssp, var;
            CStammDatenFunktionen::SplitSpeciesName(work.m_SpeciesName, family, cfGenus, genus, cfEpithet, epithet, ssp,
                                                    var, show, stop);
            if (stop)
                break;
            work.Edit();
            work.m_Genus = genus;
            work.m_CfGenus = cfGenus != 0;
            work.m_Epithet = epithet;
            work.m_CfEpithet = cfEpithet != 0;
            work.m_SubSpecies = ssp;
            work.m_Variety = var;
            work.Update();
        }
    });
    Refresh(id, 0);
    Done();
}

void CSpecimensFormView::OnTakeInformationFromTaxa()
{
    if (!m_pSet
        || !Ask("The function takes for all records in the current filter information about\n\tAuthor(epithet)\n"
                "\tAuthor(ssp.)\n\tAuthor(var.)\nout of the view [Taxa].\n"
                    + kBackupParagraph + "Do you really want this now?",
                QStringLiteral("Take information from [Taxa]"), QString(), true))
        return;
    ui::WaitCursor wait;
    dao::InTransaction([&](dao::Database&) {
        CTaxaSet taxa;
        taxa.Open();
        ForEachSpecimen(m_pSet->m_strFilter, [&](CSpecimensSet& work) {
            if (!taxa.FindFirst("[SpeciesName]=" + dao::QuoteText(work.m_SpeciesName)))
                return;
            work.Edit();
            work.m_AuthorSsp = taxa.m_AuthorSsp;
            work.m_AuthorVar = taxa.m_AuthorVar;
            if (taxa.m_AuthorEpithet != QLatin1String("Pseudo-Species"))
                work.m_AuthorEpithet = taxa.m_AuthorEpithet;
            work.Update();
        });
    });
    // The view starts again at its first record.
    Refresh(-1, CH_EDIT_MANY);
    Done(QStringLiteral("Infos from [Taxa]"));
}

void CSpecimensFormView::OnTransferFieldNames()
{
    if (!m_pSet
        || !Ask(QStringLiteral("In all records you see in the current filter the field [Field name] will be filled out "
                               "of the information in table [Species].\n\nThe process can take a little moment. Do you "
                               "really want this now?"),
                QStringLiteral("Transfer field name from [Species] to [Specimens]"),
                QStringLiteral("TransferFieldNames.htm"), false))
        return;
    ui::WaitCursor wait;
    const int32_t id = CurrentId();
    dao::InTransaction([&](dao::Database&) {
        CSpeciesSet species;
        species.Open();
        ForEachSpecimen(m_pSet->m_strFilter, [&](CSpecimensSet& work) {
            if (!species.FindFirst("[CollectionNumber]=" + dao::QuoteText(work.m_CollectionNumber)))
                return;
            work.Edit();
            work.m_Fieldname = species.m_FieldName;
            work.Update();
        });
    });
    // A record that left the filter is shown without it.
    m_pSet->Requery();
    const QString byId = "[ID]=" + QString::number(id);
    if (!m_pSet->FindFirst(byId)) {
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        if (!m_pSet->FindFirst(byId))
            ui::Message(QStringLiteral("Error 997766: Impossible case"));
    }
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowSpecimenRecord();
    SetModified(false, false, false);
    AnnounceChange(CH_DEL);
    Done();
}

// --- collection numbers ---

void CSpecimensFormView::OnTrimZeroCollectionNumber()
{
    if (!m_pSet
        || ui::Message(QStringLiteral("In all records you see in the current filter\nthe field [CollectionNumber] will "
                                      "be trimmed\nso that it gets a numeric format\ni.e. 002345.10 -> 2345.1"),
                       ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("trim collection number"))
               != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const int32_t id = CurrentId();
    dao::InTransaction([&](dao::Database& db) {
        ForEachSpecimen(m_pSet->m_strFilter, [&](CSpecimensSet& work) {
            const QString old = work.m_CollectionNumber;
            if (old.trimmed().isEmpty())
                return;
            bool ok = false;
            const double value = old.trimmed().toDouble(&ok);
            if (!ok)
                return;
            const QString trimmed = num::Format("%g", value);
            // A form that does not read back to the same number would lose digits.
            if (trimmed == old || trimmed.toDouble() != value)
                return;
            if (specimens::KeyTaken(trimmed, work.m_ChangeDate, work.m_ID))
                return;
            work.Edit();
            work.m_CollectionNumber = trimmed;
            work.Update();
            db.Execute("UPDATE [SpecimensLiterature] SET [CollectionNumber]=" + dao::QuoteText(trimmed) + " WHERE "
                       + KeyCriterion(old, work.m_ChangeDate));
        });
    });
    Refresh(id, CH_EDIT_MANY);
    Done();
}

void CSpecimensFormView::OnTakeRecordsFromSpecies()
{
    if (!m_pSet)
        return;
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strInfo = QStringLiteral(
        "The function takes each record in view [Species], determines whether the field 'Collection number' is not "
        "empty, then looks in view [Specimens] whether a corresponding record already exists, and if not then adds a "
        "new record filled with all available data.\n\nThe process can take a little moment. Do you really want this "
        "now?");
    dlg.m_strHelpTopic = QStringLiteral("TakeRecordsFromSpeciesToSpecimens.htm");
    dlg.m_strCaption = QStringLiteral("Take records from [Species]");
    dlg.m_bShowPreview = 1;
    dlg.m_strPreview = QStringLiteral("Validation check");
    dlg.m_bPreview = profile.GetString("Specimens", "TakeFromSpecies", "true") == QLatin1String("true") ? 1 : 0;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool validate = dlg.m_bPreview != 0;
    profile.WriteString("Specimens", "TakeFromSpecies", validate ? "true" : "false");
    ui::WaitCursor wait;
    CSpeciesSet species;
    species.m_strFilter = QStringLiteral("NOT [CollectionNumber]=''");
    species.Open();
    if (species.IsEOF()) {
        ui::Message(QStringLiteral("No record"));
        return;
    }
    bool stopped = false;
    dao::InTransaction([&](dao::Database&) {
        CSpecimensSet target;
        target.Open();
        CTaxaSet taxa;
        taxa.Open();
        bool show = true;
        for (; !species.IsEOF(); species.MoveNext()) {
            // The number as stored finds the specimen a previous run added.
            const QString number = species.m_CollectionNumber;
            if (number.isEmpty() || target.FindFirst("[CollectionNumber]=" + dao::QuoteText(number)))
                continue;
            QString genus, epithet, ssp, var, ae, as, av;
            bool valid = false;
            if (taxa.FindFirst("[SpeciesName]=" + dao::QuoteText(species.m_SpeciesName))) {
                genus = taxa.m_Genus;
                epithet = taxa.m_Epithet;
                ssp = taxa.m_SubSpecies;
                var = taxa.m_Variety;
                ae = taxa.m_AuthorEpithet;
                as = taxa.m_AuthorSsp;
                av = taxa.m_AuthorVar;
                valid = true;
            } else {
                int cfGenus = 0, cfEpithet = 0;
                QString family;
                valid = CStammDatenFunktionen::SplitSpeciesName(species.m_SpeciesName, family, cfGenus, genus, cfEpithet,
                                                                epithet, ssp, var, show, stopped);
                if (stopped)
                    return;
            }
            if (!valid && validate)
                continue;
            try {
                target.AddNew();
                target.m_ChangeDate = species.m_Date.left(8);
                target.m_CollectionNumber = number.left(12);
                target.m_Fieldname = species.m_FieldName.left(110);
                target.m_SpeciesName = species.m_SpeciesName.left(110);
                target.m_AuthorEpithet = ae.left(100);
                target.m_AuthorSsp = as.left(100);
                target.m_AuthorVar = av.left(100);
                target.m_Genus = genus.left(50);
                target.m_Epithet = epithet.left(50);
                target.m_SubSpecies = ssp.left(50);
                target.m_Variety = var.left(50);
                target.Update();
            } catch (const dao::Error& e) {
                target.CancelUpdate();
                ui::Message("Error 201892: Update failt.\n" + e.Description());
            }
        }
    });
    m_pSet->Requery();
    if (m_pSet->GetRecordCount() > 0) {
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        ShowSpecimenRecord();
        AnnounceChange(CH_COPY);
    }
    if (!stopped)
        Done();
}

void CSpecimensFormView::OnShowPhotographs()
{
    if (!UpdateData(true))
        return;
    if (m_strCollectionNumber.isEmpty()) {
        ui::Message(QStringLiteral("The entry in field named 'Field number' ist empty.\n"));
        return;
    }
    CPhotographsSet photos;
    photos.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(m_strCollectionNumber);
    photos.Open();
    if (photos.IsEOF()) {
        ui::Message(QStringLiteral("For this field number exists no photograph.\n"), ui::Buttons::Ok, ui::Icon::None,
                    QStringLiteral("No record"));
        return;
    }
    CZelle hint;
    hint.m_strCollectionNumber = m_strCollectionNumber;
    CWorkspace* app = CWorkspace::Get();
    CDocTemplate* templ = app ? app->Template(Tpl::PhotographsForm) : nullptr;
    if (templ && app->MainFrame()) {
        app->SetSplitFlag(SplitTable::Photographs, true);
        app->MainFrame()->OpenOrActivateView(*templ);
    }
    m_kit.Broadcast(CH_CALL_PH, hint);
}

// --- clean-up ---

void CSpecimensFormView::OnCheckDoublets()
{
    if (!m_pSet
        || !Ask(QStringLiteral("The function checks the database table [Specimens] whether there are two records with "
                               "the same collection number.\n\nA filter criterion will be considered, but also douplets "
                               "of records will be found where the one record is within the filter and the other is "
                               "beyond the filter criterion.\n\nDo you want this now?\n"),
                QStringLiteral("Check doublets in collection number"), QString(), false))
        return;
    ui::WaitCursor wait;
    const QString kept = m_pSet->m_strFilter;
    // Every specimen is compared, so pairs across the filter's edge are found as the text says.
    CSpecimensSet all;
    all.m_strSort = QStringLiteral("[CollectionNumber]");
    all.Open();
    if (all.IsEOF()) {
        ui::Message(QStringLiteral("There isn't any record with a collection number.\nNothing to do."));
        return;
    }
    QStringList criteria;
    QString previousTrimmed, previousStored, beforePrevious;
    bool first = true;
    for (; !all.IsEOF(); all.MoveNext()) {
        const QString stored = all.m_CollectionNumber;
        const QString trimmed = stored.trimmed();
        if (!first && !trimmed.isEmpty() && trimmed.compare(previousTrimmed, Qt::CaseInsensitive) == 0) {
            const QString p = "[CollectionNumber]=" + dao::QuoteText(previousStored);
            if (!criteria.contains(p))
                criteria << p;
            const QString c = "[CollectionNumber]=" + dao::QuoteText(stored);
            if (!criteria.contains(c))
                criteria << c;
        }
        beforePrevious = previousTrimmed;
        previousTrimmed = trimmed;
        previousStored = stored;
        first = false;
    }
    if (criteria.isEmpty()) {
        ui::Message(QStringLiteral("No doublets found."));
        return;
    }
    const QString filter = criteria.join(QStringLiteral(" OR "));
    m_pSet->m_strFilter = filter;
    m_pSet->m_strSort = QStringLiteral("[CollectionNumber]");
    bool ok = true;
    try {
        m_pSet->Requery();
    } catch (const dao::Error& e) {
        ui::Message("Error 275912: " + e.Description());
        m_pSet->m_strFilter = kept;
        m_pSet->Requery();
        ok = false;
    }
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    if (ok) {
        Profile profile;
        profile.WriteString("FilterCriterion", "FilterSpecimensKindOf", "FilterStandardSpecimens");
        profile.WriteString("FilterCriterion", "FilterStandardSpecimens", filter);
        QString values = filter;
        values.remove(QStringLiteral("[CollectionNumber]="));
        values.replace(QStringLiteral(" OR "), QStringLiteral(";"));
        values.remove(u'\'');
        profile.WriteInt("FilterStandardSpecimens", "Field01", 2);
        profile.WriteInt("FilterStandardSpecimens", "Negation01", 0);
        profile.WriteString("FilterStandardSpecimens", "Criterion01", values);
    }
    m_strFilterInfo = CStammDatenFunktionen::FilterDescription(m_pSet, 1);
    m_strSortInfo = CStammDatenFunktionen::SortDescription(m_pSet);
    if (m_pSet->GetRecordCount() > 0) {
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    }
    ShowSpecimenRecord();
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    m_kit.Broadcast(CH_DEL, hint);
}

void CSpecimensFormView::OnDeleteDuplicates()
{
    if (!m_pSet)
        return;
    CDialogDeleteAll dlg;
    dlg.m_strInfo = "The function deletes all duplicate records in the current filter.\n" + kBackupParagraph
                    + "Do you really want this now? To ensure your wish, you will get a password box. "
                      "Use the password 'Zapnik'.";
    dlg.m_strCaption = QStringLiteral("Delete duplicates in the current filter");
    dlg.m_bShowPreview = true;
    dlg.m_strPreview = QStringLiteral("Backup");
    dlg.m_bPreview = 1;
    dlg.m_strHelpTopic = QStringLiteral("DeleteDuplicates.htm");
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        if (dlg.m_strWord == QLatin1String("Zapnik"))
            break;
        ui::Message(QStringLiteral("The password is wrong, please try again."));
    }
    if (dlg.m_bPreview && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    ui::WaitCursor wait;
    CSpecimensSet first, second;
    for (CSpecimensSet* s : {&first, &second}) {
        s->m_strFilter = m_pSet->m_strFilter;
        s->m_strSort = QStringLiteral("[CollectionNumber],[ChangeDate],[SpeciesName],[Fieldname]");
        s->Open();
    }
    if (first.IsEOF()) {
        ui::Message(QStringLiteral("There is no record!"));
        return;
    }
    dao::InTransaction([&](dao::Database&) {
        second.MoveNext();
        while (!second.IsEOF()) {
            bool equal = true;
            for (int i = 0; i < first.GetFieldCount() && equal; ++i) {
                if (first.GetFieldInfo(i).name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                    continue;
                equal = first.GetFieldValue(i).ToText() == second.GetFieldValue(i).ToText()
                        && first.GetFieldValue(i).IsNull() == second.GetFieldValue(i).IsNull();
            }
            if (equal)
                first.Delete();
            first.MoveNext();
            second.MoveNext();
        }
    });
    first.Close();
    second.Close();
    Refresh(-1, CH_DEL);
    Done();
}

void CSpecimensFormView::OnDeleteAllShown()
{
    if (!m_pSet)
        return;
    const QString count = CCommonFunctions::DeleteAllFilteredRecords(
        *m_pSet, QStringLiteral("Delete all records in the current filter"),
        "The function deletes all records in the current filter.\n\n" + kBackupParagraph
            + "Do you really want this now? To ensure your wish, you will get a password box. "
              "Use the password 'Zapnik'.",
        &m_varBookmark);
    if (count == QLatin1String("Cancel"))
        return;
    specimens::DeleteOrphanCitations();
    m_pSet->m_strFilter.clear();
    m_pSet->Requery();
    EnsureRecord();
    WriteNoFilterProfile();
    Refresh(-1, CH_DEL);
    Done();
}

void CSpecimensFormView::OnDeleteUnlinked()
{
    if (!m_pSet
        || !Ask(QStringLiteral("If a specimen is only in this view and not in view [Species] then it is ok to delete the "
                               "record.\n\nThe function looks for each record, if the collection number is in use "
                               "elsewhere, and if not, the record will be deleted.\n\nDo you really want this now?"),
                QStringLiteral("Delete all unlinked records"), QStringLiteral("DeleteUnlinkedRecordsSpecimens.htm"),
                true))
        return;
    ui::WaitCursor wait;
    bool deleted = false;
    dao::InTransaction([&](dao::Database&) {
        deleted = CStammDatenFunktionen::DeleteUnlinkedSpecimens();
        if (deleted)
            specimens::DeleteOrphanCitations();
    });
    if (!deleted)
        return;
    m_pSet->Requery();
    EnsureRecord();
    Refresh(-1, CH_DEL);
    Done(QStringLiteral("Delete all unlinked records"));
}

void CSpecimensFormView::OnSelectUnlinked()
{
    if (!m_pSet
        || !Ask(QStringLiteral("For all data records in view [Specimens], the function checks whether the corresponding "
                               "counterpart exists in view [Species].\n\nThe connection is made using the fields "
                               "Specimens.CollectionNumber and (Species.CollectionNumber or "
                               "Species.2ndCollectionNumber). All relevant data records are then displayed by adding "
                               "them to the filter.\n\nDo you really want this now?"),
                QStringLiteral("Select all unlinked records"), QStringLiteral("SelectUnlinkedRecordsSpecimens.htm"),
                false))
        return;
    ui::WaitCursor wait;
    CSpecimensSet all;
    all.Open();
    CSpeciesSet species;
    species.Open();
    QStringList list;
    for (; !all.IsEOF(); all.MoveNext()) {
        const QString q = dao::QuoteText(all.m_CollectionNumber);
        if (species.FindFirst("[CollectionNumber] =" + q) || species.FindFirst("[2ndCollNumber] =" + q))
            continue;
        if (list.size() == 100) {
            ui::Message(QStringLiteral("There are more than 100 records without\na counterpart in [Species].\nYou will "
                                       "see the first 100 records."));
            break;
        }
        list << "[CollectionNumber]=" + q;
    }
    if (list.isEmpty()) {
        ui::Message(QStringLiteral("There is no record without a counterpart in [Species].\n"), ui::Buttons::Ok,
                    ui::Icon::Information, QStringLiteral("Select all unlinked records"));
        return;
    }
    m_pSet->m_strFilter = list.join(QStringLiteral(" OR "));
    m_pSet->Requery();
    Refresh(-1, CH_FILTER);
    Done(QStringLiteral("Select all unlinked records"));
}

void CSpecimensFormView::OnArrangeNumerically()
{
    if (!m_pSet)
        return;
    CDialogOneSpinField dlg;
    dlg.m_strCaption = QStringLiteral("Arrange collection numbers in numerical order");
    dlg.m_strInfo = QStringLiteral(
        "The function will interpret the collection number in the following way\n- the first characters will be cut "
        "(how many you can determine)\n- the rest of the text will be converted from text into numeric format\n  (zero "
        "if this is not possible) if necessary with decimal digits.\n- the result will be put in the field "
        "[NumericOrder]\nFor example: A12345.1 -> 1234.1");
    dlg.m_strLabelOne = QStringLiteral("character(s) will be cut");
    dlg.m_strSample = m_pSet->IsEOF() ? QString() : m_pSet->m_CollectionNumber;
    dlg.m_strHelpStem = QStringLiteral("ArrangeNumOrderCollectionNumber");
    dlg.m_strSection = QStringLiteral("ArrangeNumOrderSpecimens");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    CSpecimensSet all;
    all.Open();
    if (all.IsEOF()) {
        ui::Message(QStringLiteral("Error 577111: No record"));
        return;
    }
    dao::InTransaction([&](dao::Database&) {
        for (; !all.IsEOF(); all.MoveNext()) {
            const QString rest = all.m_CollectionNumber.trimmed().mid(dlg.m_nFieldOne);
            all.Edit();
            all.m_NumericOrder = CRechenFunktionen::ParseNumberSkippingPrefix(rest);
            all.Update();
        }
    });
    Profile profile;
    kit::StoreNumericSort(profile, QStringLiteral("SortCSpecimensSet"), QStringLiteral("[Specimens]"), true);
    m_kit.ApplySort(QStringLiteral("[NumericOrder],[ChangeDate]"));
    Done(QStringLiteral("Arrange numerical order"));
}

// --- names in [Species] ---

void CSpecimensFormView::OnSubstituteNames()
{
    if (!m_pSet || !UpdateData(true))
        return;
    const QString name = m_strSpeciesName;
    if (kit::EnsureWorkName(name)) {
        CZelle hint;
        hint.m_strSpeciesName = name;
        m_kit.Broadcast(CH_KEY, hint);
    }
    CDialogSubstitution dlg(this);
    if (dlg.DoModal() == ui::Answer::Cancel)
        return;
    const int choice = dlg.ResultCode();
    auto announce = [&] {
        CZelle hint;
        hint.m_strSpeciesName = name;
        m_kit.Broadcast(CH_KEY, hint);
    };
    const QString fieldEmpty = QStringLiteral("The field [field name] is empty.\nThis is a not valid field name in the "
                                              "context.\nPlease correct the error and try again.");
    if (choice == CDialogSubstitution::kIdOnlySource) {
        if (m_strCollectionNumber.isEmpty()) {
            ui::Message(QStringLiteral("The field [Collection number] is empty.\nThis is a not valid field number.\n"
                                       "Please correct the error and try again."));
            return;
        }
        CSpeciesSet species;
        species.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(m_strCollectionNumber);
        species.Open();
        if (species.IsEOF()) {
            ui::Message(QStringLiteral("There is no record with this collection number in\n[Species]. This must be a "
                                       "mistake.\n"));
            return;
        }
        if (species.GetRecordCount() > 1) {
            ui::Message(QStringLiteral("There are more than one records with this special field number.\nin [Species]. "
                                       "This must be an error.\n"));
            return;
        }
        species.Edit();
        species.m_SpeciesName = name;
        species.Update();
        announce();
        return;
    }
    if (m_strFieldName.isEmpty()) {
        ui::Message(fieldEmpty);
        return;
    }
    const QString criterion = "[FieldName]=" + dao::QuoteText(m_strFieldName);
    CSpeciesSet species;
    species.m_strFilter = criterion;
    species.Open();
    if (species.IsEOF()) {
        ui::Message(QStringLiteral("There is no record with this field name in\n[Species]. This must be an error.\n"));
        return;
    }
    if (choice == CDialogSubstitution::kIdAllRecords) {
        dao::InTransaction([&](dao::Database&) {
            for (; !species.IsEOF(); species.MoveNext()) {
                species.Edit();
                species.m_SpeciesName = name;
                species.Update();
            }
        });
        announce();
        return;
    }
    // List and select: the species list offers the records of the field name.
    CZelle hint;
    hint.m_strFilter = criterion;
    hint.m_strSpeciesName = name;
    hint.m_strFurtherText = m_strFieldName;
    hint.m_strDate = m_strDate;
    CWorkspace* app = CWorkspace::Get();
    CFrameServices* main = app ? app->MainFrame() : nullptr;
    CDocument* doc = GetDocument();
    if (!doc || !main)
        return;
    CView* target = nullptr;
    for (CView* v : doc->GetViews())
        if (!target && v->inherits("CSpeciesListView"))
            target = v;
    if (!target) {
        if (CDocTemplate* templ = app->Template(Tpl::SpeciesList))
            target = main->OpenOrActivateView(*templ, false);
    } else if (CMDIChildWnd* frame = target->GetParentFrame()) {
        frame->ActivateFrame();
    }
    if (target)
        doc->UpdateAllViews(this, CH_SP_NAME, &hint);
}
