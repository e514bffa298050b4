// Name tools of the taxa form view: building and splitting names, the plausibility test
// and the marking of implausible names, taxa taken over from the names of other tables,
// the species pick list, life forms and the replacement of a name everywhere. Bulk
// changes run in one transaction over a working set opened with the view's filter.
#include "TaxaFormView.h"

#include "NameForms.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/RecordCodes.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "reference/LifeForms.h"
#include "reference/Taxonomy.h"
#include "schema/FamiliesSet.h"
#include "schema/IndividualsSet.h"
#include "schema/PhotographsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QLineEdit>
#include <QCheckBox>

#include <set>

namespace {

// Compared with the trimmed genus as whole, case-sensitive words: "Klee" is refused, "klee" is not
// caught here. A longer word that merely begins with an entry passes.
const char* const kGenusWords[] = {"--", "Bol", "Borstenblatt", "bubble", "Bulb", "Bushman", "Cyp.", "Dead",
                                   "Geophyt", "Geophyte", "Grass", "Gras", "Herb", "Jungpflanze", "Klee", "Neurada",
                                   "no", "Sarco", "Spl", "strange", "Strauch", "struppige", "Weich", "Woll",
                                   "Zwiebelgras"};

// Whole epithets, matched with regard to case, which is why both "igel" and "Igel" are listed. An
// entry does not cover its compounds: each form to be refused needs its own entry, as "blau",
// "blaugruen" and "blassblau" have.
const char* const kEpithetWords[] = {
    "sp.", "spec.", "species", "sp", "spec", "cf", "cf.", "achselstaendig", "annuell", "anth", "aufrecht", "beharrt",
    "behaart", "behart", "blassblau", "blattlos", "blau", "blaugruen", "bleichzitronengelb", "blue", "branched",
    "breit", "breitblatt", "breitfiedrig", "breite", "buschig", "cen", "corkscrew", "cremefarben", "curly", "dick",
    "dicomaartig", "distel", "dornig", "drahtblatt", "dunkel", "dunkelrot", "dunkel-behaart", "eingerollt",
    "erucaartig", "falsch", "farbaceae", "farmdicht", "fatheads", "fein", "feindornig", "fett", "filzig", "fine",
    "fingerblatt", "fish", "flach", "flachachse", "flachblatt", "flauschig", "foto", "fruticosa-Sandveld", "fungi",
    "gelb", "gekniet", "gepunktet", "gestielt", "getiegert", "gigant", "gilb", "glatt", "glossy", "grassartig",
    "grasartig", "grau", "graublau", "graubusch", "graufilzig", "grauglatt", "graugruen", "grazil", "gross",
    "haarig", "hairy", "heterophyll", "hoch", "holzig", "igelig", "igel", "Igel", "klein", "klein-braun",
    "Kleinblatt", "kleinblatt", "kleinstrauchig", "kletternd", "knubbel", "knubbelig", "komisch", "kompakt",
    "kriechend", "kurz", "kurzblatt", "kurzgestielt", "kurtz", "lang", "langfieder", "lau", "lavendelblau",
    "liegend", "lila", "lilarosa", "lyciumartig", "massenhaft", "med", "mini", "neu", "nicht-undulata",
    "niederliegend", "non-spikey", "non-viride", "normal", "orange", "orangerot", "ost", "pappachse", "pfeilblatt",
    "pelzig", "perenn", "perennierend", "pilzli", "pink", "pinselohr", "pinselschwanz", "radieschen", "rankend",
    "rau", "rauh", "ribbons", "riesig", "rosa", "rosa-orange", "rosette", "rosettig", "rot", "rotachse", "rotblatt",
    "rotfrucht", "rotgestreift", "rotglockenblume", "rotspitz", "rot-Bodendecker", "rund", "sandliegend",
    "scharfblatt", "scharfkantig", "schlange", "schlank", "schmalblatt", "schmutzfarben", "seedling", "seedlings",
    "seep", "seidig", "seit-klein", "sg", "short", "silbrig", "silbrig-grau", "silver", "small", "smaller", "soft",
    "spateblatt", "spateblo", "spaceshuttle", "sparrig", "spiralig", "spitzblatt", "scruffy", "stachelig",
    "stammsukkulent", "starkbehaart", "stengellos", "steril", "sticky", "stiftig", "stink", "strange", "strauch",
    "strauchig", "stubby", "sub-succ", "succ", "succulent", "sukk", "sukkulent", "thing", "tree", "trocken",
    "unbehaart", "unbekannt", "unknown", "unordentlich", "verholzt", "verzweigt", "vi", "violett", "violettrot",
    "weed", "weedy", "weich", "weiss", "weisspelzig", "windend", "winzig", "wirtelig", "woody", "wollig", "xy",
    "yellow", "zart", "zwei"};

// Full names, compared with the name exactly as passed in, without trimming. A stray blank would
// miss the match here, but HasNameStructure refuses such a name later on.
const char* const kRefusedNames[] = {
    "Agrostis parv", "Albuca praemorsa", "Aloe aic", "An praemorsa", "Anticharis ln", "Arctotis sinuosa",
    "Asparagus cyperioides", "Bromus japonicus", "Cephalophyllum grandiflorum", "Chrysocoma nudicaulis",
    "Chaetobromus dregeanus", "Gomphocarpus polystachys", "Hermannia griquensis", "Hermannia virescens",
    "Hirpicium tricostatum", "Juniperus juniperoides", "Lalylechia cactiformis", "Lampranthus meyeriana",
    "Mariscus confusus", "MS furi", "Ocimum americanum", "Ocimum canum", "Oedera dentata", "Opophytum aquosum",
    "Ornithogalum cooperi", "Pteronia albiflora", "Rhy tut", "Ruschia lasti", "Ruschia lust", "Ruschia sormentosa",
    "Salsola marlothii", "Salsola serothina", "Senicio merxmuelleri", "Stipagrostis albicans", "Stipagrostis oliata",
    "Stoeberia othonna", "Sutera villosa", "Sutera tomentosa", "Sutera tristis", "Tetragonia falcata",
    "Tetraria colchicaceae", "Tripteris pinnata", "x polystachyus", "Zaluzianskia cheiranthus"};

// The array length is deduced from the argument, so the word lists can grow or shrink without a
// count to keep in step. The comparison is exact, and the entries are read as Latin-1, so keep
// them to plain characters.
template <size_t N>
bool OneOf(const QString& text, const char* const (&words)[N])
{
    for (const char* w : words)
        if (text == QLatin1String(w))
            return true;
    return false;
}

// The name's blanks in the pattern of two, four or six words (ssp. third, var. fifth).
bool HasNameStructure(const QString& name)
{
    // split keeps empty pieces, and the next test relies on that: "Aloe  vera" with two blanks
    // gives "Aloe", "" and "vera". An empty name gives one empty piece and is refused by the same
    // test.
    const QStringList words = name.split(u' ');
    if (words.contains(QString()))
        return false;   // two blanks in a row, or a blank at an end
    // With four words the third must be the rank, as in "Aloe vera var. minor"; with six the order
    // is fixed, ssp. before var. The ranks are compared in lower case with their dot, so "subsp."
    // or "Var." fails. Three or five words never pass.
    switch (words.size()) {
    case 2:
        return true;
    case 4:
        return words[2] == QLatin1String("ssp.") || words[2] == QLatin1String("var.");
    case 6:
        return words[2] == QLatin1String("ssp.") && words[4] == QLatin1String("var.");
    default:
        return false;
    }
}

// Result of one split. The flags are ints that callers test against zero; ok tells whether the
// name could be taken apart, and callers that overwrite stored parts look at it first.
struct SplitParts {
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool ok = false;
};

// Both flags are references so that a loop can hand the same two variables to every name: what the
// splitter changes while handling one name is still in force for the next, and a set stop ends the
// loops that test it.
SplitParts Split(const QString& name, bool& showMessages, bool& stop)
{
    SplitParts p;
    p.ok = CStammDatenFunktionen::SplitSpeciesName(name, p.family, p.cfGenus, p.genus, p.cfEpithet, p.epithet,
                                                   p.subspecies, p.variety, showMessages, stop);
    return p;
}

} // namespace

// A chain of refusals: the first test that hits returns false, and a name must get through all of
// them to be plausible. The strings are taken by value because genus and epithet are trimmed
// locally. Subspecies and variety have no test of their own; they are covered only by the tests on
// the full name.
bool CTaxaFormView::IsPlausibleSpeciesName(QString name, bool cfGenus, QString genus, bool cfEpithet,
                                           QString epithet, QString subspecies, QString variety)
{
    (void)subspecies;
    (void)variety;
    // A name with a cf. mark on either part is an uncertain determination and is refused before
    // any table is opened.
    if (cfGenus || cfEpithet)
        return false;
    genus = genus.trimmed();
    if (genus.isEmpty() || OneOf(genus, kGenusWords))
        return false;
    {
        // A family name standing in the genus place is refused. The inner block closes this set's
        // lifetime before the remaining tests run.
        CFamiliesSet families;
        families.m_strFilter = QStringLiteral("[Family]=") + dao::QuoteText(genus);
        families.Open();
        if (!families.IsEOF())
            return false;
    }
    epithet = epithet.trimmed();
    // The emptiness test here also guards the later call of epithet.front(), which must not be
    // made on an empty string.
    if (epithet.isEmpty() || OneOf(epithet, kEpithetWords))
        return false;
    if (genus == QLatin1String("plant") || OneOf(name, kRefusedNames))
        return false;
    // Only the two parts are tested for dots, not the full name, because "ssp." and "var." are
    // legitimate there.
    if (genus.contains(u'.') || epithet.contains(u'.'))
        return false;
    // This loop runs over the full name, so it also reaches the subspecies and variety. The digit
    // test is limited to ASCII digits: "Aloe vera2" is refused by it.
    for (const QChar c : name) {
        if (c.isDigit() && c.unicode() < 128)
            return false;
        if (QStringLiteral("ßäöü?/[]()+").contains(c) || (c.unicode() & 0x7F) == 34)
            return false;
    }
    // These pieces are refused wherever they stand in the name, so "Aloe vera-like" fails although
    // neither of its parts is in a word list.
    for (const char* piece : {"-like", "non-", "-hl", "-jl"})
        if (name.contains(QLatin1String(piece)))
            return false;
    if (!HasNameStructure(name))
        return false;
    // An epithet has to begin in lower case: "Aloe Vera" is refused. The test covers A to Z; other
    // capitals are not looked at here.
    if (epithet.front() >= u'A' && epithet.front() <= u'Z')
        return false;
    // A name recorded as a synonym is not plausible as a taxon. This is the last test, so the
    // table is queried just for names that passed all the others.
    CSynonymsSet synonyms;
    synonyms.m_strFilter = QStringLiteral("[SpeciesSynonym]=") + dao::QuoteText(name);
    synonyms.Open();
    return synonyms.IsEOF();
}

// Used after bulk changes made through another recordset, which the view's own set does not show
// until it is requeried. Callers pass -1 when there was no current record; the search is then
// expected to fail and the view falls back to the first record.
void CTaxaFormView::ReturnToRecord(int32_t id)
{
    m_pSet->Requery();
    // MoveFirst is called only while the set stands on a record, so an empty result is left alone.
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id)) && !m_pSet->IsBOF() && !m_pSet->IsEOF())
        m_pSet->MoveFirst();
    kit::ShowAfterChange(*this);
}

// --- building and splitting ---

void CTaxaFormView::OnConstructSpeciesName()
{
    // The name is composed from the member values, so nothing is built when UpdateData reports
    // failure.
    if (!UpdateData(true))
        return;
    // 1467 and 1469 are the keys of the subspecies and the variety; OnSplitSpeciesName fills the
    // same two entries in the opposite direction.
    const QString name = CCommonFunctions::ComposeSpeciesName(m_bCfGenus, m_texts[IDC_GENUS], m_bCfEpithet,
                                                              m_texts[IDC_EPITHET], m_texts[1467], m_texts[1469]);
    m_texts[IDC_SPECIES_NAME] = name;
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_SPECIES_NAME))) {
        // Without the blocker setText would emit the edit's change signal and set off whatever is
        // connected to it. The change is reported once, by SetModified below.
        const QSignalBlocker block(e);
        e->setText(name);
    }
    // The state of the literature and distribution flags is passed through unchanged, since just
    // the record's own fields were touched. Nothing is written to the table here.
    SetModified(true, m_bLiterature, m_bDistribution);
}

void CTaxaFormView::OnSplitSpeciesName()
{
    // One name on the user's request, so messages are allowed. There is no loop to end, and stop
    // is not looked at afterwards.
    bool show = true, stop = false;
    const SplitParts p = Split(m_texts[IDC_SPECIES_NAME], show, stop);
    // An impossible name leaves the parts as they are.
    if (!p.ok)
        return;
    m_bCfGenus = p.cfGenus != 0;
    m_bCfEpithet = p.cfEpithet != 0;
    m_texts[IDC_GENUS] = p.genus;
    m_texts[IDC_EPITHET] = p.epithet;
    m_texts[1467] = p.subspecies;
    m_texts[1469] = p.variety;
    // Must follow the assignment of the parts and precede the family line: a family delivered by
    // the split replaces the derived one, while an empty one leaves it standing.
    DeriveHigherTaxa();
    m_strFamily = p.family.isEmpty() ? m_strFamily : p.family;
    // Each rank is looked up from the one before it, so the order family, order, class, phylum
    // must be kept. An earlier start would work with the family of the previous name.
    m_strOrder = CStammDatenFunktionen::OrderOfFamily(m_strFamily);
    m_strClass = CStammDatenFunktionen::ClassOfOrder(m_strOrder);
    m_strPhylum = reference::PhylumOfClass(m_strClass);
    if (m_strPhylum.isEmpty())
        m_strPhylum = QStringLiteral("unknown");
    // Writes a text to a line edit without raising its change signal. An id whose control is
    // missing or is no line edit is skipped, because the cast then yields null.
    auto put = [this](int id, const QString& text) {
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
            const QSignalBlocker block(e);
            e->setText(text);
        }
    };
    // The casts give all four entries the type int; a braced list in a range loop needs one common
    // type.
    for (int id : {int(IDC_GENUS), int(IDC_EPITHET), 1467, 1469})
        put(id, m_texts[id]);
    put(IDC_FAMILY, m_strFamily);
    put(IDC_ORDER, m_strOrder);
    put(IDC_CLASS, m_strClass);
    put(IDC_PHYLUM, m_strPhylum);
    for (auto [id, on] : {std::pair{int(IDC_CF_GENUS), m_bCfGenus}, std::pair{int(IDC_CF_EPITHET), m_bCfEpithet}})
        if (auto* c = qobject_cast<QCheckBox*>(GetDlgItem(id))) {
            const QSignalBlocker block(c);
            c->setChecked(on);
        }
    SetModified(true, m_bLiterature, m_bDistribution);
}

// Splits the names of the whole filter in one transaction: a stop or a database error undoes every
// record, including those already updated. A name that cannot be split is passed over without
// ending the run.
void CTaxaFormView::OnSplitAllSpeciesNames()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    if (ui::Message(QStringLiteral("The name parts (genus, epithet, ssp., var.) of all records in the current filter "
                                   "will be taken from the species name.\n"
                                   "A name that cannot be split keeps its parts.\n\nDo you want this now?"),
                    ui::Buttons::OkCancel, ui::Icon::Question, QStringLiteral("Split species names"))
        != ui::Answer::Ok)
        return;
    // Remembered now because ReturnToRecord requeries the set, which loses the position. -1 stands
    // for no current record.
    const int32_t current = m_pSet->IsBOF() || m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
    {
        ui::WaitCursor wait;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        // Declared outside the loop so that a change made to them while one name is split holds
        // for all names after it.
        bool show = true, stop = false;
        try {
            // Bound to db, so that its updates belong to the transaction begun above. A set opened
            // without db would not be tied to it by this code.
            CTaxaSet walk(&db);
            walk.m_strFilter = m_pSet->m_strFilter;
            walk.Open();
            for (; !walk.IsEOF() && !stop; walk.MoveNext()) {
                const SplitParts p = Split(walk.m_SpeciesName, show, stop);
                // On a stop the record is left unedited; the loop condition then ends the walk and
                // the rollback follows below.
                if (stop || !p.ok)
                    continue;
                walk.Edit();
                walk.SetFieldValue(QStringLiteral("[CfGenus]"), dao::Value(p.cfGenus != 0));
                walk.SetFieldValue(QStringLiteral("[CfEpithet]"), dao::Value(p.cfEpithet != 0));
                // An empty part is stored as null, not as an empty string, so a variety that is no
                // longer in the name is cleared.
                auto text = [](const QString& t) { return t.isEmpty() ? dao::Value() : dao::Value(t); };
                walk.SetFieldValue(QStringLiteral("[Genus]"), text(p.genus));
                walk.SetFieldValue(QStringLiteral("[SubSpecies]"), text(p.subspecies));
                walk.SetFieldValue(QStringLiteral("[Variety]"), text(p.variety));
                // The epithet is held to 50 characters: one of 60 is stored as its first 50, and
                // used names "A" become "A;" followed by the full species name. Exactly 50
                // characters take the normal path.
                if (p.epithet.size() > 50) {
                    // The whole name goes to the used field names, the epithet is cut.
                    const QString used = walk.m_UsedFieldNames;
                    walk.SetFieldValue(QStringLiteral("[UsedFieldNames]"),
                                       dao::Value(used.isEmpty() ? walk.m_SpeciesName : used + u';' + walk.m_SpeciesName));
                    walk.SetFieldValue(QStringLiteral("[Epithet]"), dao::Value(p.epithet.left(50)));
                } else {
                    walk.SetFieldValue(QStringLiteral("[Epithet]"), text(p.epithet));
                }
                // The inner handler exists to add the species name to the message, since the outer
                // one no longer knows the record. It ends the pending edit and throws on, so the
                // outer handler rolls everything back.
                try {
                    walk.Update();
                } catch (const dao::Error& e) {
                    walk.CancelUpdate();
                    throw dao::Error(e.Number(), e.Description() + QStringLiteral("\nSpecies name:\n")
                                                     + walk.m_SpeciesName + u'\n');
                }
            }
            walk.Close();
            // If the stop comes at the fortieth name, the thirty-nine before it are undone as
            // well. The view is not requeried, as nothing has changed.
            if (stop) {
                db.Rollback();
                return;
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            kit::RollBackUnchanged(db, e);
            return;
        }
    }
    // Runs after the block, when the wait cursor and the database object are gone and the commit
    // is done, so that the requery reads the new parts.
    ReturnToRecord(current);
    CZelle hint;
    m_kit.FillHint(kit::kBulkGroup, hint);
    m_kit.Broadcast(CH_EDIT_MANY, hint);
    ui::Message(QStringLiteral("Done"));
}

void CTaxaFormView::OnFindInvalidSpeciesNames()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Find invalid species names");
    dlg.m_strInfo = QStringLiteral("The function looks in [Taxa] for each record whether the species name is valid. "
                                   "If a species name is invalid then the record will be marked with a selection tick. "
                                   "Then you may control and delete each record.\n"
                                   "A filter will be considered.\n"
                                   "The process can take a little moment.\n\n"
                                   "Do you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    {
        ui::WaitCursor wait;
        // The run itself rewrites [Selection]. With a filter such as "[Selection]=True", clearing
        // the ticks would take the records out of the very filter that is to be walked.
        if (m_pSet->m_strFilter.contains(QLatin1String("[Selection]"))) {
            ui::Message(QStringLiteral("The current filter expression uses the field >Selection<.\n"
                                       "Please, reset the filter or use another filter expression."));
            return;
        }
        // The taxa of the filter lose their tick; the ticks outside it stay.
        const bool done = kit::EachOfFilter<CTaxaSet>(
            m_pSet->m_strFilter,
            [this](CTaxaSet& walk) {
                // Fresh for every record and with messages off: the run asks nothing, and a stop
                // raised for one name has no effect on the next.
                bool show = false, stop = false;
                const SplitParts p = Split(walk.m_SpeciesName, show, stop);
                // A record stays unticked only if its name can be split and is plausible too; a
                // name that cannot be split is therefore marked.
                if (p.ok && IsPlausibleSpeciesName(walk.m_SpeciesName, p.cfGenus != 0, p.genus, p.cfEpithet != 0,
                                                   p.epithet, p.subspecies, p.variety))
                    return;
                // The walk adds ticks and never removes one. It relies on the UPDATE passed as the
                // last argument to clear the old ticks, which has to come before the walk or it
                // would wipe the new ones.
                walk.Edit();
                walk.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(true));
                walk.Update();
            },
            QStringLiteral("UPDATE [Taxa] SET [Selection]=False")
                + (m_pSet->m_strFilter.isEmpty() ? QString() : " WHERE " + m_pSet->m_strFilter));
        if (!done)
            return;
        taxa::RequeryShowingFirst(*this);
        SendHint(CH_COPY);
    }
    ui::Message(QStringLiteral("Done"));
}

// --- taxa from the names of other tables ---

void CTaxaFormView::OnInsertFromOtherViews()
{
    if (!m_pSet || !m_pDoc)
        return;
    // These texts serve as display and as value, and the chain of comparisons below tests for the
    // same words. A renamed or added choice must be changed in both places.
    static const char* const kChoices[] = {"Species", "Individuals", "Specimens", "Photographs", "Synonyms",
                                           "Work names"};
    CTableau items;
    int n = 0;
    for (const char* c : kChoices) {
        // Column 0 and column 1 get the same text; n moves on with the second call, so both cells
        // land in the same row and n ends as the number of rows.
        items.SetCellText(n, 0, QString::fromLatin1(c));
        items.SetCellText(n++, 1, QString::fromLatin1(c));
    }
    CDialogOneComboBox dlg(this);
    dlg.m_strCaption = QStringLiteral("Insert records from other views");
    dlg.m_strInfo = QStringLiteral("The function looks in views [Species], [Individuals], [Specimens], [Photographs], "
                                   "[Synonyms] or [Work names] for each "
                                   "record in the current filter whether there is a corresponding record in [Taxa]. "
                                   "If no such record can be found, a record will be added. "
                                   "The process can take a little moment.\n\n"
                                   "Do you really want this now?");
    dlg.m_strSortLabel = QStringLiteral("View");
    dlg.m_strComboNote = QStringLiteral("Please, choose a view.");
    dlg.m_pItems = &items;
    dlg.m_nItems = n;
    dlg.m_bShowCheckOne = true;
    dlg.m_strCheckOne = QStringLiteral("Validation check");
    dlg.m_bCheckOne = 1;
    dlg.m_strSection = QStringLiteral("InsertFromOtherViews");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    // Stays in force when nothing is missing, when no source fits the choice and when the
    // insertion fails and returns 0.
    QString message = QStringLiteral("No record has been inserted.");
    {
        ui::WaitCursor wait;
        const QString choice = dlg.m_strSelectedValue;
        // Remains null if the choice matches none of the names, and the call below then counts as
        // 0 added. The filter comes from the document's set for that table, so the records the
        // other view currently shows are the ones examined.
        std::unique_ptr<dao::Recordset> source;
        QString filter;
        if (choice == QLatin1String("Species")) {
            source = std::make_unique<CSpeciesSet>();
            filter = m_pDoc->m_SpeciesSet.m_strFilter;
        } else if (choice == QLatin1String("Individuals")) {
            source = std::make_unique<CIndividualsSet>();
            filter = m_pDoc->m_IndividualsSet.m_strFilter;
        } else if (choice == QLatin1String("Specimens")) {
            source = std::make_unique<CSpecimensSet>();
            filter = m_pDoc->m_SpecimensSet.m_strFilter;
        } else if (choice == QLatin1String("Photographs")) {
            source = std::make_unique<CPhotographsSet>();
            filter = m_pDoc->m_PhotographsSet.m_strFilter;
        } else if (choice == QLatin1String("Synonyms")) {
            source = std::make_unique<CSynonymsSet>();
            filter = m_pDoc->m_SynonymsSet.m_strFilter;
        } else if (choice == QLatin1String("Work names")) {
            source = std::make_unique<CWorkNamesSet>();
            filter = m_pDoc->m_WorkNamesSet.m_strFilter;
        }
        const int added = source ? InsertMissingTaxa(*source, filter, dlg.m_bCheckOne != 0) : 0;
        if (added > 0) {
            // The view's filter is dropped because it could hide the new records. It has to be
            // cleared before Requery to take effect, and the count, bookmark and filter line are
            // then taken from the unfiltered set.
            m_pSet->m_strFilter.clear();
            m_pSet->Requery();
            m_strRecordCount = QString::number(m_pSet->GetRecordCount());
            m_pSet->MoveFirst();
            m_varBookmark = m_pSet->GetBookmark();
            KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
            ShowRecord();
            SendHint(CH_COPY);
            message = added == 1 ? QStringLiteral("1 record has been inserted.")
                                 : QStringLiteral("%1 records have been inserted.").arg(added);
        }
    }
    ui::Message(message);
}

// Adds a taxon for each name in the source that [Taxa] lacks and returns how many were added. A
// record that cannot be stored is reported and skipped; an error outside that handling rolls
// everything back and returns 0. A stop ends the loop early but keeps what was added so far.
int CTaxaFormView::InsertMissingTaxa(dao::Recordset& source, const QString& filter, bool validate)
{
    // The table is recognised by its default SQL, because the synonyms keep the name in a
    // differently named column.
    const bool synonyms = source.GetDefaultSQL() == QLatin1String("[Synonyms]");
    const QString nameColumn = synonyms ? QStringLiteral("[SpeciesSynonym]") : QStringLiteral("[SpeciesName]");
    const QString table = source.GetDefaultSQL();
    int added = 0;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        source.m_strFilter = filter;
        source.Open();
        // Opened on db to belong to the transaction, and without a filter, so that the search for
        // an existing name sees all taxa and not just those in the view.
        CTaxaSet taxa(&db);
        taxa.Open();
        // The columns both tables have, but the key and the temporary marks.
        QStringList taxaColumns, shared;
        for (int i = 0; i < taxa.GetFieldCount(); ++i)
            taxaColumns << taxa.GetFieldInfo(i).name;
        for (int i = 0; i < source.GetFieldCount(); ++i) {
            const QString c = source.GetFieldInfo(i).name;
            // A copied key would carry the source's numbering into [Taxa], where it could meet an
            // existing ID.
            if (c.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 || c.startsWith(QLatin1String("SelectionTemp"), Qt::CaseInsensitive))
                continue;
            if (taxaColumns.contains(c, Qt::CaseInsensitive))
                shared << c;
        }
        bool show = true, stop = false;
        for (; !source.IsEOF() && !stop; source.MoveNext()) {
            QString name;
            try {
                name = source.GetFieldValue(nameColumn).ToText();
            } catch (const dao::Error& e) {
                ui::Message(QStringLiteral("Error 397098: Something wrong with the field name.\n"
                                           "The procedure will be canceled.\n")
                                + e.Description(),
                            ui::Buttons::Ok, ui::Icon::Warning);
                // Leaves the loop, not the method: the commit below still runs, and records added
                // before this one are kept.
                break;
            }
            // Also handles repeats within the source. Ten individuals of one new species give one
            // taxon: the first is added, and after the requery at the end of the pass the other
            // nine are found here.
            if (taxa.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name)))
                continue;
            const SplitParts p = Split(name, show, stop);
            // Without the validation check a name goes in even if it could not be split, with
            // whatever parts the split delivered.
            if (validate && (!p.ok || !IsPlausibleSpeciesName(name, p.cfGenus != 0, p.genus, p.cfEpithet != 0, p.epithet,
                                                              p.subspecies, p.variety)))
                continue;
            // Builds and stores one record, either with full parts or with the parts cut to 50
            // characters. The shared columns are copied first and the name and parts set
            // afterwards, so that the split values win over columns of the same name in the
            // source.
            auto fill = [&](bool shorten) {
                taxa.AddNew();
                for (const QString& c : shared)
                    taxa.SetFieldValue(c, source.GetFieldValue(c));
                auto text = [shorten](const QString& t) {
                    const QString v = shorten ? t.left(50) : t;
                    return v.isEmpty() ? dao::Value() : dao::Value(v);
                };
                taxa.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(name));
                taxa.SetFieldValue(QStringLiteral("[Genus]"), text(p.genus));
                taxa.SetFieldValue(QStringLiteral("[Epithet]"), text(p.epithet));
                taxa.SetFieldValue(QStringLiteral("[SubSpecies]"), text(p.subspecies));
                taxa.SetFieldValue(QStringLiteral("[Variety]"), text(p.variety));
                if (shorten) {
                    // Notes are read only when both tables have the column. The full name is then
                    // appended, so "dry slope" becomes "dry slope;field name=" and the name, and
                    // the text lost by cutting can still be found.
                    const QString notes = shared.contains(QStringLiteral("Notes"), Qt::CaseInsensitive)
                                              ? source.GetFieldValue(QStringLiteral("[Notes]")).ToText()
                                              : QString();
                    taxa.SetFieldValue(QStringLiteral("[Notes]"),
                                       dao::Value(notes.isEmpty() ? "field name=" + name : notes + ";field name=" + name));
                }
                taxa.Update();
            };
            // Two attempts: full parts first, cut parts if the database refuses. The pending
            // record must be cancelled before the second AddNew.
            try {
                fill(false);
            } catch (const dao::Error&) {
                taxa.CancelUpdate();
                try {
                    fill(true);
                } catch (const dao::Error& e) {
                    taxa.CancelUpdate();
                    ui::Message("Error 202998: Update in [Taxa]-><Take record from " + table + "> failt.\n"
                                + e.Description() + "\nSpecies name: " + name);
                    // Continues with the next source record and thereby skips the count and the
                    // requery below.
                    continue;
                }
            }
            ++added;
            // Makes the new record visible to FindFirst in the next pass.
            taxa.Requery();
        }
        taxa.Close();
        source.Close();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        // Earlier additions go as well, hence the return of 0 whatever the counter says.
        db.Rollback();
        ui::Message(e.Description() + QStringLiteral("\nNo record has been inserted."));
        return 0;
    }
    return added;
}

// --- pick list, life forms, replacement ---

void CTaxaFormView::OnCompilePickList()
{
    if (!kit::AskCompilePickList())
        return;
    int missing = 0;
    {
        ui::WaitCursor wait;
        const bool done = kit::InOneTransaction([&](dao::Database& db) {
            // All marks are cleared first, so that the pick list afterwards reflects the current
            // filter alone. In the same transaction, a failure brings the old list back.
            db.Execute(QStringLiteral("UPDATE [WorkNames] SET [PicklistSpecies]=False"));
            CTaxaSet walk(&db);
            walk.m_strFilter = m_pSet->m_strFilter;
            // The sort is needed for the comparison with the previous name: it puts equal names
            // next to each other, so each is handled once.
            walk.m_strSort = QStringLiteral("[SpeciesName]");
            walk.Open();
            // Starting value that no species name should equal; a first record with this very text
            // would be taken for a repeat.
            QString previous = CCommonFunctions::kErrorCase;
            for (; !walk.IsEOF(); walk.MoveNext()) {
                if (walk.m_SpeciesName == previous)
                    continue;
                previous = walk.m_SpeciesName;
                db.Execute("UPDATE [WorkNames] SET [PicklistSpecies]=True WHERE [SpeciesName]=" + dao::QuoteText(previous));
                // No row changed means the name is absent from [WorkNames]. It is counted and the
                // run goes on, so the other names are still marked.
                if (db.GetRecordsAffected() == 0)
                    ++missing;
            }
            walk.Close();
        });
        if (!done)
            return;
    }
    // Shown after the transaction, so that no message box holds it open. Three missing names give
    // three messages.
    for (int i = 0; i < missing; ++i)
        ui::Message(QStringLiteral("Error 392809: Please, ask the software designer!"));
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Compile pick list"));
}

void CTaxaFormView::OnSetLifeForm()
{
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Set lifeform");
    dlg.m_strInfo = QStringLiteral("The function sets the value of the field \"lifeform\" if known. "
                                   "This will be done for all records in the current filter. "
                                   "The assignment of species name and lifeform is part of the compiled software. "
                                   "The function considers species names used by KAVRO Velmora. "
                                   "If there is no assignment \"species name -> lifeform\" in the background list "
                                   "then the default value is \"unknown\".\n"
                                   "\n"
                                   "Do you want this now?\n");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const int32_t current = m_pSet->IsBOF() || m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
    {
        ui::WaitCursor wait;
        // Every record of the filter is written, whether or not it already has a life form, so
        // values entered by hand are replaced.
        const bool done = kit::EachOfFilter<CTaxaSet>(m_pSet->m_strFilter, [](CTaxaSet& walk) {
            // A name the list lacks gets "unknown", as the question says.
            const QString code = reference::LifeFormOfSpeciesName(walk.m_SpeciesName);
            walk.Edit();
            walk.SetFieldValue(QStringLiteral("[LifeForm]"), code.isEmpty() ? dao::Value() : dao::Value(code));
            walk.Update();
        });
        if (!done)
            return;
    }
    ReturnToRecord(current);
    ui::Message(QStringLiteral("Done"));
}

// Renames in the other tables first, then settles the two taxa: if the new name has a record of
// its own, the old one is merged into it and deleted, otherwise the old record is renamed. Both
// ways end on the record identified by next.
void CTaxaFormView::OnReplaceSpeciesName()
{
    if (!m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    // Both start with the current name and are handed to the replacement dialog. From there on
    // first is the old name and second the new one.
    QString first = m_pSet->m_SpeciesName, second = first;
    if (!CRecordCodes::ReplaceCodeInAllRecords(10, first, second, false))
        return;
    if (!m_pSet->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(first))) {
        ui::Message(QStringLiteral("Error 955840: Something wrong"));
        return;
    }
    // Starts as the old record's ID. The deletion gets it by reference to supply the record to
    // show next; in the renaming branch it stays, as the record survives.
    int32_t next = m_pSet->m_ID;
    bool hasOwn = false;
    {
        // A set of its own, without the view's filter, so that a record of the new name is found
        // even if the view does not currently show it.
        CTaxaSet own;
        own.m_strFilter = QStringLiteral("[SpeciesName]=") + dao::QuoteText(second);
        own.Open();
        hasOwn = !own.IsEOF();
    }
    if (hasOwn) {
        // The new name's own record takes over, with the citations and distributions of
        // the old one that it lacks; then the old record goes.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            // Each entry holds a table and its code column, parted by a bar, so that one statement
            // serves both tables.
            for (const char* t : {"[TaxaLiterature]|[LiteratureCode]", "[TaxaDistributions]|[DistributionCode]"}) {
                const QStringList tc = QString::fromLatin1(t).split(u'|');
                // With codes A and B under the old name and B under the new, A moves over and B is
                // left, which avoids a double entry. IS NOT NULL matters: a single null in the
                // subquery would keep NOT IN from ever being true, and no row would move.
                db.Execute("UPDATE " + tc[0] + " SET [SpeciesName]=" + dao::QuoteText(second) + " WHERE [SpeciesName]="
                           + dao::QuoteText(first) + " AND " + tc[1] + " NOT IN (SELECT " + tc[1] + " FROM " + tc[0]
                           + " WHERE [SpeciesName]=" + dao::QuoteText(second) + " AND " + tc[1] + " IS NOT NULL)");
            }
            if (!CCommonFunctions::DeleteCurrentRecordGetId(*m_pSet, next, true)) {
                db.Rollback();
                return;
            }
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
    } else {
        // No record of the new name (the dialog offers taxa, so only when it went meanwhile):
        // the old record keeps its traits and citations under the new name.
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            // Messages are off, since the name has already been chosen. If it cannot be split, the
            // record still gets the new name and keeps its old parts.
            bool show = false, stop = false;
            const SplitParts p = Split(second, show, stop);
            m_pSet->Edit();
            m_pSet->SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(second));
            if (p.ok) {
                auto text = [](const QString& t) { return t.isEmpty() ? dao::Value() : dao::Value(t); };
                m_pSet->SetFieldValue(QStringLiteral("[CfGenus]"), dao::Value(p.cfGenus != 0));
                m_pSet->SetFieldValue(QStringLiteral("[CfEpithet]"), dao::Value(p.cfEpithet != 0));
                m_pSet->SetFieldValue(QStringLiteral("[Genus]"), text(p.genus));
                m_pSet->SetFieldValue(QStringLiteral("[Epithet]"), text(p.epithet));
                m_pSet->SetFieldValue(QStringLiteral("[SubSpecies]"), text(p.subspecies));
                m_pSet->SetFieldValue(QStringLiteral("[Variety]"), text(p.variety));
            }
            m_pSet->Update();
            // The new name had no taxon, so all rows are moved here without comparing codes as the
            // other branch does.
            for (const char* t : {"[TaxaLiterature]", "[TaxaDistributions]"})
                db.Execute("UPDATE " + QString::fromLatin1(t) + " SET [SpeciesName]=" + dao::QuoteText(second)
                           + " WHERE [SpeciesName]=" + dao::QuoteText(first));
            // The SELECT has no table and yields one row exactly when the name is not there yet,
            // so an existing work name is not doubled.
            db.Execute("INSERT INTO [WorkNames] ([SpeciesName]) SELECT " + dao::QuoteText(second)
                       + " WHERE NOT EXISTS (SELECT 1 FROM [WorkNames] WHERE [SpeciesName]=" + dao::QuoteText(second) + ")");
            db.CommitTrans();
        } catch (const dao::Error& e) {
            // The error may come while the record is still being edited, so the edit is ended
            // before the rollback.
            m_pSet->CancelUpdate();
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
        m_pSet->Requery();
    }
    // Searched by ID because the old name no longer identifies the record: it has been renamed or
    // deleted.
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(next))) {
        ui::Message(QStringLiteral("Error 955841: Something wrong"));
        return;
    }
    kit::ShowAfterChange(*this);
    SendHint(CH_DEL);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
