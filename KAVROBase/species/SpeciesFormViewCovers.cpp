// Cover checks and the cover total of the species form. The three checks clear the
// temporary mark [SelectionTemp_2] and mark what they find in one transaction, then show
// the marked records through the view's filter; FillCoverTotal rewrites [Birdview] of the
// records of a set's filter in one transaction.
#include "SpeciesFormView.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <algorithm>
#include <functional>

namespace {

// The nine layers in the column order of the cover sum, with their note prefixes.
constexpr std::pair<const char*, const char*> kLayers[9] = {
    {"[00000005]", "cover value (layer 0-5cm) shifted from "},
    {"[00050015]", "cover value (layer 5-15cm) shifted from "},
    {"[00150050]", "cover value (layer 15-50cm) shifted from "},
    {"[00500100]", "cover value (layer 0.5-1m) shifted from "},
    {"[01000200]", "cover value (layer 1-2m) shifted from "},
    {"[02000500]", "cover value (layer 2-5m) shifted from "},
    {"[05001000]", "cover value (layer 5-10m) shifted from "},
    {"[10002000]", "cover value (layer 10-20m) shifted from "},
    {"[20009999]", "cover value (layer >20m) shifted from "},
};
// Kept apart from the layers so that the total never enters the sum, while the raising of small
// values can still treat it like one more column with its own note prefix.
constexpr std::pair<const char*, const char*> kTotal = {"[Birdview]", "cover value (total) shifted from "};
// Tolerance for comparing sums of doubles. 0.1 + 0.2 gives 0.30000000000000004, so without it a
// stored total of 0.3 would count as smaller than its layers.
constexpr double kEps = 1e-8;

double Get(dao::Recordset& set, const char* column)
{
    return set.GetFieldValue(QString::fromLatin1(column)).ToDouble();
}

// Reads the layers in the order of kLayers, so index 0 is [00000005] and index 8 is [20009999].
// Both the checks and FillCoverTotal get their values here; a layer column missing from kLayers
// would be left out of all of them.
std::array<double, 9> Layers(dao::Recordset& set)
{
    std::array<double, 9> v{};
    for (size_t i = 0; i < 9; ++i)
        v[i] = Get(set, kLayers[i].first);
    return v;
}

// Contains typographic quotes outside Latin-1, so it has to be converted with fromUtf8, unlike the
// plain captions below.
const char* const kConflict =
    "The current filter expression contains the database field [SelectionTemp_2].\n"
    "This is a field used by KAVROBase to handle several tasks automatically\n"
    "e.g. the \u2018Extended filter\u2019 or this task \u2018Check cover values\u2019.\n"
    "To avoid this interference and nevertheless work with the same records resulted\n"
    "from an extended filter, please proceed as follows:\n"
    "\t(1) Open the filter, e.g. with hotkey Shift F10 (no filter)\n"
    "\t(2) Deselect all records, e.g. with the hotkey F9 (deselect records)\n"
    "\t(3) Call the extended filter\n"
    "\t(4) Select all shown records. e.g. with the hotkey F8 (select records)\n"
    "\t(5) Call the standard filter with field Selection=true\n"
    "Then call the menu item again.\n";

} // namespace

// Plain arithmetic sum of the layers, without any correction for layers that overlap. Layers of 60
// and 50 give 110, so the result may exceed 100.
double CSpeciesFormView::SumOfNineValues(const std::array<double, 9>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum;
}

// Decides whether the current record of the set gets the mark. For the two comparing kinds it only
// reads. For kRaiseSmallValues it also changes the record: when it returns true, the record is in
// edit mode with unsaved values, and the caller has to call Update.
bool CSpeciesFormView::CoverCheckMarks(int kind, dao::Recordset& set)
{
    const std::array<double, 9> layers = Layers(set);
    const double sum = SumOfNineValues(layers);
    const double total = Get(set, kTotal.first);
    if (kind == kCheckInconsistent) {
        // A record without layer values has nothing to compare its total with, so it is never
        // marked as inconsistent, whatever its total is.
        if (sum <= kEps)
            return false;
        int above = 0;
        for (double v : layers)
            above += v > kEps ? 1 : 0;
        // With layers 5 and 3 the sum is 8: a total of 9 or 0 is marked, a total of 6 is not,
        // because two layers may overlap. With a single layer of 5 nothing can overlap, so a total
        // of 4 is marked too.
        return total > sum + kEps || total < kEps
               || (total != sum && total >= kEps && total <= sum + kEps && above == 1);
    }
    // The tolerance is on the side of the total: layers 5 and 3 with a total of 6 are marked, a
    // total of 8 is not, even if the sum is off by a rounding error.
    if (kind == kCheckTotalBelowSum)
        return sum > total + kEps;
    // Small values: the layers first, the total last, each noted in the remarks.
    QString remarks = set.GetFieldValue(QStringLiteral("[Remarks]")).ToText();
    bool changed = false;
    // Raises one column to 0.01 if its value lies strictly between 0 and 0.01; 0 and 0.01
    // themselves stay as they are. The old value is read before it is overwritten, because the
    // note needs it.
    auto raise = [&](const std::pair<const char*, const char*>& column) {
        const double v = Get(set, column.first);
        if (!(v > 0.0 && v < 0.01))
            return;
        // Edit is called at the first small value only. Records without one never enter edit mode,
        // and later columns add to the same pending edit.
        if (!changed)
            set.Edit();
        changed = true;
        set.SetFieldValue(QString::fromLatin1(column.first), 0.01);
        if (!remarks.isEmpty())
            remarks += QStringLiteral("; ");
        // For a value of 0.004 in [00000005] the note reads "cover value (layer 0-5cm) shifted
        // from 0.004000 to 0.01". Existing remarks are kept, and each further note follows after
        // "; ".
        remarks += QString::fromLatin1(column.second) + QString::asprintf("%f", v) + QStringLiteral(" to 0.01");
    };
    for (const auto& layer : kLayers)
        raise(layer);
    raise(kTotal);
    // The remarks are gathered in a local text and written once, after all columns have been
    // handled, so a record with several small values gets all its notes in one go.
    if (changed)
        set.SetFieldValue(QStringLiteral("[Remarks]"), remarks);
    return changed;
}

// Runs one of the three checks from the question to the display of the result. The kind also
// serves as index into the text tables below, so the constants must stay 0, 1 and 2 in the order
// of the entries; a new kind needs an entry in each table and a case in CoverCheckMarks.
void CSpeciesFormView::OnCoverCheck(int kind)
{
    static const char* const confirm[3] = {
        "The function checks whether there are records with\n\n"
        "\t(1) 'Cover total ' > 'Cover sum' and 'Cover sum' > 0\n"
        "\t(2) 'Cover total' = 0 and 'Cover sum' >0\n"
        "\t(3) 'Cover total' <> 'Cover sum' and only one layer value > 0\n\n"
        "Each such record will be shown.\n"
        "All records in the current filter will be considered.\n\n"
        "Do want to do this now?\n",
        "The function checks whether there are records with\n\n"
        "\t'Cover total ' < 'Cover sum'\n\n"
        "This is not necessarily an inconsistency but sometimes it is a \n"
        "mistake of a not completely accomplished action of data cleaning.\n\n"
        "Each such record will be shown.\n"
        "All records in the current filter will be considered.\n\n"
        "Do want to do this now?\n",
        "The function checks whether there are records with very small values:\n\n"
        "'Cover value' > 0.0 and 'Cover value' < 0.01.\n"
        "For each such cover value the new cover value will be 0.01.\n\n"
        "All records in the current filter will be considered.\n"
        "The changes will be documented in the notes field.\n\n"
        "Do want to do this now?\n"};
    static const char* const caption[3] = {"Check cover values (find inconsistencies)",
                                           "Check cover values total lesser than sum",
                                           "Shift non-zero cover values to 0.01"};
    static const char* const none[3] = {"There are no records with inconsistent cover values.",
                                        "There are no records with inconsistent cover values.",
                                        "There are no records with small cover values."};
    static const char* const closing[3] = {
        "Done", "Done",
        "There have been several records with small cover values.\n"
        "In the filter there are shown all changed records.\n"
        "The changes are documented in the notes field."};

    if (ui::Message(QString::fromUtf8(confirm[kind]), ui::Buttons::OkCancel, ui::Icon::None,
                    QString::fromLatin1(caption[kind]))
        != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    // The check resets [SelectionTemp_2] in the whole table, so a filter built on that field would
    // lose the very records to be checked. As a successful check leaves exactly such a filter
    // behind, a second check is refused until the user has set another filter.
    if (m_pSet->m_strFilter.contains(QLatin1String("SelectionTemp_2"))) {
        ui::Message(QString::fromUtf8(kConflict));
        return;
    }
    int marked = 0;
    // Set to false by the first record visited. Together with the count of marks it tells a filter
    // without records from a filter whose records are all in order, which get different messages.
    bool empty = true;
    {
        const bool done = kit::EachOfFilter<CSpeciesSet>(
            m_pSet->m_strFilter,
            [&](CSpeciesSet& walk) {
                empty = false;
                const bool editing = kind == kRaiseSmallValues;
                if (!CoverCheckMarks(kind, walk))
                    return;
                // The raising of small values has already opened the edit inside CoverCheckMarks.
                // In DAO another Edit starts the copy afresh, which would drop the raised values
                // and the notes before Update stores them.
                if (!editing)
                    walk.Edit();
                walk.SetFieldValue(QStringLiteral("[SelectionTemp_2]"), true);
                walk.Update();
                ++marked;
            },
            QStringLiteral("UPDATE [Species] SET [SelectionTemp_2]=FALSE"));
        // Without a completed run the marks can't be relied on, so the view keeps its present
        // filter.
        if (!done)
            return;
    }
    if (empty) {
        ui::Message(QStringLiteral("No records in the current filter. There is nothing to do."));
        return;
    }
    if (marked == 0) {
        ui::Message(QString::fromLatin1(none[kind]));
        return;
    }
    // The filter is replaced only now, when at least one record is marked. On all the earlier
    // exits the user's filter stays in place.
    m_pSet->m_strFilter = QStringLiteral("[SelectionTemp_2]");
    ShowNewFilterResult(QStringLiteral("Standard: Species.SelectionTemp_2=true"), CH_FILTER, false);
    ui::Message(QString::fromLatin1(closing[kind]));
}

// Common last step of the cover and doublet checks. The caller sets the filter, and the sort order
// if needed, on m_pSet beforehand; this method requeries, updates the count, the bookmark and the
// filter line, shows the record and informs the others through SendHint.
void CSpeciesFormView::ShowNewFilterResult(const QString& filterLine, int hintCode, bool withFilterText)
{
    m_pSet->Requery();
    if (!m_pSet->IsEOF()) {
        // A DAO recordset counts only the records visited so far, so the move to the end has to
        // come before GetRecordCount. The move back makes the first record the current one, and
        // its bookmark is the one sent with the hint.
        m_pSet->MoveLast();
        m_strRecordCount = QString::number(m_pSet->GetRecordCount());
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    } else {
        m_strRecordCount = QStringLiteral("0");
    }
    // A null text asks for a description built from the current filter, as the doublet checks do
    // by passing QString(). An empty text that is not null would be shown as it stands.
    KitSetFilterLine(filterLine.isNull() ? CStammDatenFunktionen::FilterDescription(m_pSet, 1) : filterLine);
    ShowRecord();
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_varBookmark = m_varBookmark;
    hint.m_strFilter = withFilterText ? m_pSet->m_strFilter : QString();
    SendHint(hintCode, hint);
}

// Works on any open species set, not only on that of the view. The caller is expected to choose
// one of the three modes; if several are set, the sum wins over the maximum. The filter of the set
// may be cleared on return, so the caller has to compare it.
void CSpeciesFormView::FillCoverTotal(bool overwrite, bool onlyOneLayer, bool addition, bool maximum,
                                      CSpeciesSet* speciesSet, QString* recordCountText)
{
    if (!speciesSet || !speciesSet->IsOpen())
        return;
    // The requery at the end loses the current position, so the ID is kept to find the record
    // again. It stays empty if the set has no current record.
    const QString id = !speciesSet->IsBOF() && !speciesSet->IsEOF()
                           ? QString::number(speciesSet->GetFieldValue(QStringLiteral("[ID]")).ToLong())
                           : QString();
    {
        dao::Database& db = *speciesSet->GetDatabase();
        // A second set with the same filter does the walking, so the caller's set is not moved and
        // no edit is opened on it.
        CSpeciesSet work(&db);
        work.m_strFilter = speciesSet->m_strFilter;
        work.Open();
        // Left before the transaction begins, so nothing has to be rolled back, and the caller's
        // set stays as it was.
        if (work.IsEOF())
            return;
        db.BeginTrans();
        try {
            for (; !work.IsEOF(); work.MoveNext()) {
                // Without overwriting, only records whose total is not above zero are filled.
                if (!overwrite && Get(work, kTotal.first) > 0.0)
                    continue;
                int count = 0;
                double sum = 0.0, largest = 0.0;
                for (double v : Layers(work)) {
                    if (v > 0.0) {
                        ++count;
                        sum += v;
                        largest = std::max(largest, v);
                    }
                }
                work.Edit();
                // Layers of 5, 3 and 2 give 10 by addition and 5 as maximum, while the one-layer
                // mode leaves the total alone because the count is 3. With a single layer of 12
                // the sum is that layer's value, so the one-layer mode can share the branch with
                // the addition.
                if ((onlyOneLayer && count == 1) || addition)
                    work.SetFieldValue(QStringLiteral("[Birdview]"), sum);
                else if (maximum)
                    work.SetFieldValue(QStringLiteral("[Birdview]"), largest);
                work.Update();
            }
            work.Close();
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
    }
    speciesSet->Requery();
    // The new totals can push every record out of the filter: with [Birdview]=0 nothing is left
    // once all totals are filled. The filter is then dropped and the whole table shown, so that
    // the form has a record to display.
    if (speciesSet->IsEOF()) {
        speciesSet->m_strFilter.clear();
        speciesSet->Requery();
        if (speciesSet->IsEOF()) {
            ui::Message(QStringLiteral("Error 186711: No record, that is impossible."));
            return;
        }
        speciesSet->MoveLast();
        if (recordCountText)
            *recordCountText = QString::number(speciesSet->GetRecordCount());
        speciesSet->MoveFirst();
    }
    // Goes back to the record that was current at the start, provided there was one.
    if (!id.isEmpty())
        speciesSet->FindFirst(QStringLiteral("[ID]=") + id);
}

// Asks for the calculation mode, the overwriting and the backup, then has FillCoverTotal do the
// work on the view's own set and brings the form up to date.
void CSpeciesFormView::OnFillCoverTotal()
{
    CTableau choices;
    const char* const options[3] = {"only if one and only one layer is greater than zero", "addition of layer values",
                                    "maximum of layer values"};
    // Both columns get the same text. The mode is recognised further down by comparing the chosen
    // text with these options, so their wording may change here but must stay different from one
    // another.
    for (int i = 0; i < 3; ++i) {
        choices.SetCellText(i, 0, QString::fromLatin1(options[i]));
        choices.SetCellText(i, 1, QString::fromLatin1(options[i]));
    }
    CDialogOneComboBox dlg;
    dlg.m_strCaption = QStringLiteral("Fill total cover automatically");
    dlg.m_strInfo = QStringLiteral("The function fills the field 'total cover' if there are layers with non zero values. "
                                   "All records in the current filter will be considered.\n"
                                   "If the backup check box is marked then a backup file will be created. "
                                   "You will find the backup file as <name>Backup1.sqlite (or 2,3...) "
                                   "in the folder of your original database <name>.sqlite.\n\n"
                                   "Do you really want this now?");
    dlg.m_nComboTop = 110;
    dlg.m_strComboNote = QStringLiteral("Choose an calculation option");
    dlg.m_pItems = &choices;
    dlg.m_nItems = 3;
    dlg.m_nSelection = 0;
    dlg.m_bShowCheckOne = 1;
    dlg.m_strCheckOne = QStringLiteral("Ticked: Records with total cover already greater than zero will be overwritten.");
    // Overwriting is ticked from the start, so a user who only confirms the dialog replaces
    // existing totals as well.
    dlg.m_bCheckOne = 1;
    dlg.m_bShowCheckTwo = 1;
    dlg.m_strCheckTwo = QStringLiteral("Backup");
    dlg.m_bCheckTwoOn = 1;
    dlg.m_bCheckTwo = 1;
    dlg.m_strHelpTopic = QStringLiteral("FillCoverTotal.htm");
    dlg.m_strSection = QStringLiteral("Species");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    // The backup is made before the first change. If the user asked for one and it can't be
    // created, nothing is filled.
    if (dlg.m_bCheckTwo && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    const QString chosen = dlg.m_strSelectedText;
    const QString before = m_pSet->m_strFilter;
    FillCoverTotal(dlg.m_bCheckOne != 0, chosen == QLatin1String(options[0]), chosen == QLatin1String(options[1]),
                   chosen == QLatin1String(options[2]), m_pSet, &m_strRecordCount);
    // FillCoverTotal changes the filter only when it had to clear it, so the filter line needs a
    // new text in that case only.
    if (m_pSet->m_strFilter != before)
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_strFilter.clear();
    SendHint(CH_DEL, hint);
    ui::Message(QStringLiteral("Done"));
}

// Binds the menu commands of the checks and of the other record functions to their handlers. A new
// command is added as a line in the table and gets the guards below without further code.
void CSpeciesFormView::RegisterCheckCommands()
{
    const std::pair<int, std::function<void()>> commands[] = {
        {ID_CHECK_COVER_VALUES, [this] { OnCoverCheck(kCheckInconsistent); }},
        {ID_CHECK_COVER_BELOW_SUM, [this] { OnCoverCheck(kCheckTotalBelowSum); }},
        {ID_RAISE_SMALL_COVERS, [this] { OnCoverCheck(kRaiseSmallValues); }},
        {ID_FILL_COVER_TOTAL, [this] { OnFillCoverTotal(); }},
        {ID_DOUBLETS_COLLECTION_NUMBER, [this] { OnCheckDoubletsCollectionNumber(); }},
        {ID_DOUBLETS_PLOT_DATE_NAME, [this] { OnCheckDoubletsByKey(false); }},
        {ID_DOUBLETS_PLOT_DATE_FIELD_NAME, [this] { OnCheckDoubletsByKey(true); }},
        {ID_MERGE_RECORDS, [this] { OnMergeRecords(); }},
        {ID_REPLACE_SPECIES_NAME, [this] { OnReplaceSpeciesName(); }},
        {ID_CHECK_INVALID_NAMES, [this] { OnCheckInvalidSpeciesNames(); }},
        {ID_NAME_EQUALS_FIELD_NAME, [this] { OnShowNameEqualsFieldName(); }},
        {ID_FILL_EMPTY_FIELD_NAMES, [this] { OnFillEmptyFieldNames(); }},
        {ID_COMPILE_PICK_LIST, [this] { OnCompilePickList(); }},
        {ID_SHIFT_COLLECTION_NUMBERS, [this] { OnShiftCollectionNumbers(); }},
        {ID_TRIM_COLLECTION_NUMBERS, [this] { OnTrimCollectionNumbers(); }},
        {ID_SET_LIFE_FORM, [this] { OnSetLifeForm(); }},
        {ID_ATTRIBUTES_FROM_TAXA_ALL, [this] { OnTakeAttributesFromTaxa(true); }},
        {ID_ATTRIBUTES_FROM_TAXA_ONE, [this] { OnTakeAttributesFromTaxa(false); }},
        {ID_WRITE_COORDINATES, [this] { OnWriteCoordinates(); }},
        {ID_INSERT_FROM_INDIVIDUALS, [this] { OnInsertFromIndividuals(); }},
        {ID_SIMULATE_SPECIES_RECORDS, [this] { OnSimulateSpeciesRecords(); }},
    };
    // The table is local and gone when a command is called, so each handler keeps its own copy of
    // the function. The form run = run is needed because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [id, run] : commands)
        OnCommand(id, [this, run = run] {
            // Handlers such as OnCoverCheck use m_pSet without testing it; they rely on this
            // guard.
            if (!m_pSet || !m_pSet->IsOpen())
                return;
            // Last stop for database errors that a handler does not catch itself, for example from
            // the Requery in ShowNewFilterResult, so that they end in a message and not outside
            // the command.
            try {
                run();
            } catch (const dao::Error& e) {
                ui::Message(e.Description());
            }
        });
}
