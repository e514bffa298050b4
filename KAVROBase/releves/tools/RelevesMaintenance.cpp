// Maintenance of many relevés at once: image paths made relative to the database folder,
// the empty and zero values of the relevé structure deleted, characters replaced in a
// field, the built-in selection of observatories and years ("SQL filter"), and the marking
// of the filter's relevés that have no linked record and nothing of their own. Each change
// runs in one transaction; the walk over unlinked relevés shows its progress and stops
// when the user clicks, keeping the marks it set.
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"

#include "analyse/listtools/ProgressStep.h"
#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogWorkInProcess.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "schema/ReleveStructureSet.h"
#include "schema/RelevesSet.h"
#include "services/BulkEditsInt.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <iterator>
#include <optional>

namespace {

// Observatory identifiers and the year of their selected relevés, in the order the
// statements run.
struct ObservatoryYear {
    const char* observatory;
    const char* year;
};
constexpr ObservatoryYear kSelectedYears[] = {
    {"1", "2008"},  {"2", "2008"},  {"3", "2008"},  {"4", "2008"},  {"5", "2008"},  {"6", "2008"},  {"8", "2008"},
    {"9", "2008"},  {"10", "2008"}, {"11", "2008"}, {"12", "2006"}, {"16", "2005"}, {"17", "2007"}, {"18", "2007"},
    {"20", "2006"}, {"21", "2006"}, {"22", "2008"}, {"23", "2008"}, {"24", "2008"}, {"25", "2008"}, {"26", "2008"},
    {"27", "2008"}, {"28", "2008"}, {"31", "2008"}, {"32", "2009"}, {"33", "2008"}, {"35", "2004"}, {"36", "2010"},
    {"37", "2005"}, {"38", "2007"}, {"39", "2008"}, {"40", "2008"}, {"41", "2008"}, {"42", "2008"}, {"43", "2008"},
};
static_assert(std::size(kSelectedYears) == 35);

const char* const kLinkedTables[] = {"Habitats", "LandUses", "Species", "Individuals", "LowerPlants", "Animals"};

QString UnlinkedSentence(bool stopped, int n)
{
    if (!stopped) {
        if (n == 0)
            return QStringLiteral("In the set of filtered records, no unlinked releve has been detected.");
        if (n == 1)
            return QStringLiteral("In the set of filtered records one unlinked relev\u00e9 has been detected.");
        return QStringLiteral("In the set of filtered records ") + QString::number(n)
               + QStringLiteral(" unlinked relev\u00e9s have been detected.");
    }
    if (n == 0)
        return QStringLiteral("NO unlinked record has been detected before cancelling the process.");
    if (n == 1)
        return QStringLiteral("One unlinked relev\u00e9 has been detected before cancelling the process.");
    return QString::number(n) + QStringLiteral(" unlinked relev\u00e9s have been detected before cancelling the process.");
}

} // namespace

void CRelevesFormView::OnMakePathsRelative()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    ui::WaitCursor wait;
    // Only a path that begins with the database folder, compared as this platform compares
    // paths, loses that folder.
    const QString folder = QFileInfo(dao::CurrentDatabasePath()).absolutePath() + u'/';
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    {
        bulk::Transaction transaction;
        CRelevesSet set;
        set.m_strFilter = m_pSet->m_strFilter;
        set.m_strSort = m_pSet->m_strSort;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const QString photo = QDir::fromNativeSeparators(set.m_Photo);
            if (!photo.startsWith(folder, Qt::CaseSensitive))
                continue;
            set.Edit();
            set.m_Photo = photo.mid(folder.size());
            set.Update();
        }
        set.Close();
        transaction.Commit();
    }
    releve_tools::ReturnToId(*m_pSet, id, m_strRecordCount, m_varBookmark);
    RefreshView(0);
}

void CRelevesFormView::OnDeleteStructureZeros()
{
    CReleveStructureSet structure;
    structure.m_strFilter =
        QStringLiteral("[Value] IS NULL OR [Value]='' OR [Value]='0' OR [Value]='0.0' OR [Value]='0.00'");
    const QString text = QStringLiteral("The function deletes all zero records in the relev\u00e9 structure.\n\n")
                         + QStringLiteral("If the backup check box is marked then a backup file will be created. ")
                         + QStringLiteral("You will find the backup file as <name>Backup1.sqlite (or 2,3 and so on) ")
                         + QStringLiteral("in the same folder where your original database <name>.sqlite is located.\n")
                         + QStringLiteral("Do you really want this now? To ensure your wish, you will get a password box. ")
                         + QStringLiteral("Use the password 'Zapnik'.");
    dao::Bookmark unused = 0;
    const QString result = CCommonFunctions::DeleteAllFilteredRecords(
        structure, QStringLiteral("Delete all zero values in relev\u00e9 structure"), text, &unused);
    if (result == QLatin1String("Cancel"))
        return;
    RefreshView(0);
    SendRecordHint(CH_DEL);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CRelevesFormView::OnReplaceCharacters()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    std::optional<ui::WaitCursor> wait(std::in_place);
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    if (!CStammDatenFunktionen::ReplaceCharacters(m_pSet, this))
        return;
    m_pSet->Requery();
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id))) {
        if (!(m_pSet->IsBOF() && m_pSet->IsEOF())) {
            m_pSet->MoveFirst();
        } else {
            // The changed texts no longer pass the filter: all relevés are shown.
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
                ui::Message(QStringLiteral("Error 687350: Something wrong."), ui::Buttons::Ok, ui::Icon::Error);
            Profile profile;
            profile.WriteString("FilterCriterion", "FilterRelevesKindOf", "FilterNoReleves");
            profile.WriteString("FilterCriterion", "FilterNoReleves", QString());
            KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
        }
    }
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    RefreshView(0);
    if (!(m_pSet->IsBOF() && m_pSet->IsEOF()))
        m_varBookmark = m_pSet->GetBookmark();
    SendRecordHint(CH_EDIT_MANY);
}

void CRelevesFormView::OnSqlFilter()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    {
        bulk::Transaction transaction;
        transaction.Db().Execute(QStringLiteral("UPDATE [Releves] SET [Selection]=false"), dao::dbFailOnError);
        // The old engine's UPDATE over [Releves],[Plots] and its LIKE '2008*', in SQLite's
        // form with the same effect.
        for (const ObservatoryYear& oy : kSelectedYears)
            transaction.Db().Execute(
                QStringLiteral("UPDATE [Releves] SET [Selection]=true WHERE EXISTS (SELECT 1 FROM [Plots] "
                               "WHERE [Releves].[PlotNumber]=[Plots].[PlotNumber] AND [Plots].[KavHa]>=0 "
                               "AND [Plots].[KavObs]='%1') AND substr([Releves].[Date],1,4)='%2'")
                    .arg(QLatin1String(oy.observatory), QLatin1String(oy.year)),
                dao::dbFailOnError);
        transaction.Commit();
    }
    const int32_t id = releve_tools::CurrentId(*m_pSet);
    if (!releve_tools::ReturnToId(*m_pSet, id, m_strRecordCount, m_varBookmark)) {
        ui::Message(QStringLiteral("Error 339585: Impossible case!"));
        return;
    }
    RefreshView(0);
    SendRecordHint(CH_EDIT_MANY);
}

void CRelevesFormView::OnSelectUnlinkedReleves()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Select all records without links to other views");
    dlg.m_strHelpTopic = QStringLiteral("SelectUnlinkedReleves.htm");
    dlg.m_strInfo =
        QStringLiteral("The function finds all releve records in the current filter which doesn't have any counterpart in one ")
        + QStringLiteral("of the views [Habitats], [Land uses], [Species], [Individuals], [Lower plants] or [Animals]. ")
        + QStringLiteral("Each such record gets a selection item 'true'. After execution of this function you get all "
                         "records without links to other views.\n\n")
        + QStringLiteral("If you after that check set a filter 'Selection = true' then you may delete all those records "
                         "with the menue item ")
        + QStringLiteral("'Records > Delete all records in the current filter'.") + QStringLiteral("\n\n")
        + QStringLiteral("The process can take a little moment.\n\n") + QStringLiteral("Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    std::optional<ui::WaitCursor> wait(std::in_place);
    int unlinked = 0;
    bool stopped = false;
    {
        bulk::Transaction transaction;
        CCommonFunctions::SetBoolFieldInFilteredRecords(false, *m_pSet, QStringLiteral("Selection"), true);
        CRelevesSet releves;
        releves.m_strFilter = m_pSet->m_strFilter;
        releves.Open();
        if (releves.IsBOF() && releves.IsEOF()) {
            releves.Close();
            transaction.Commit();
            return;
        }
        releves.MoveLast();
        const int maximum = int(releves.GetRecordCount());
        releves.MoveFirst();
        const std::int64_t start = ProgressClock();
        double lastRemaining = kNoRemainingTime;
        CDialogWorkInProcess progress;
        progress.m_strCaption = QStringLiteral("Select unlinked releves");
        progress.m_strLineOne = QStringLiteral("The function checks the relev\u00e9s.");
        progress.m_strBottomRight = QString::asprintf("max relev\u00e9s %d", maximum);
        progress.Create();
        if (progress.m_progress)
            progress.m_progress->setValue(0);
        for (int k = 0; !releves.IsEOF(); ++k, releves.MoveNext()) {
            const QString criterion =
                CCommonFunctions::PlotNumberDateCriterion(releves.m_PlotNumber, releves.m_Date, QStringLiteral("[Date]"));
            bool linked = false;
            for (const char* table : kLinkedTables)
                if (!linked && releve_tools::AnyRow(QString::fromLatin1(table), criterion))
                    linked = true;
            if (!linked && releves.m_ResponsiblePerson == QLatin1String("unknown")
                && releves.m_Fieldbook == QLatin1String("unknown") && releves.m_Notes.isEmpty()
                && releves.m_Photo.isEmpty() && releves.m_PlantCommunity.isEmpty()
                && releves.m_PlantFormation == QLatin1String("unknown")
                && releves.m_SpecVegPattern == QLatin1String("unknown") && releves.m_DiskPastureMetre == 0.0) {
                releves.Edit();
                releves.m_Selection = true;
                releves.Update();
                ++unlinked;
            }
            if (!UpdateProgressDialog(start, double(k) / maximum, k, maximum, &lastRemaining,
                                      progress.m_strLineOne, QString::asprintf("unlinked relev\u00e9s: %d", unlinked),
                                      &progress)) {
                stopped = true;
                break;
            }
            progress.m_strBottomMiddle = QString::asprintf("current relev\u00e9 %d", k);
            progress.m_strBottomRight = QString::asprintf("max relev\u00e9s %d", maximum);
            progress.UpdateData(false);
        }
        releves.Close();
        transaction.Commit();
    }
    wait.reset();
    if (!(m_pSet->IsBOF() && m_pSet->IsEOF()))
        m_varBookmark = m_pSet->GetBookmark();
    RefreshView(0);
    SendRecordHint(CH_EDIT_MANY);
    ui::Message(QStringLiteral("Done\n\n") + UnlinkedSentence(stopped, unlinked), ui::Buttons::Ok, ui::Icon::Information);
}
