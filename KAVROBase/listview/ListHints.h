// How a list view follows the hints of the other views, as a table: each rule names the
// senders (view classes), the hint codes and the reaction; a list view hands its rules
// and the hint to ReactToHint, which finds the first rule that matches and runs it. A
// pair that no rule names is ignored.
#pragma once

#include <initializer_list>
#include <vector>

class CRecordListView;
class CView;
class CZelle;
struct ListState;

namespace listhints {

enum class Reaction {
    RefreshInPlace,    // the set's current record, no re-read, no full repaint
    CurrentFullRepaint,// the set's current record with a full repaint
    Replay,            // follow the sender's move and pass it on
    KeepRowCurrent,    // the set's current record stays on the page row of the old selection
    KeepRowHint,       // the same from the hint's bookmark
    AfterDelete,
    FollowKey,         // the first record of the key value, else the nearest before
    FollowKeyNoRepaint,
    FollowPlotDate,    // the same for plot number and date
    FollowPlotDateSpecies,  // the same for plot number, date and species name
    CallFollowKey,     // a link call: follow, full repaint when records were added
    CallFollowPlotDate,
    CallAddedFollowPlotDate,  // a link call: follow only when it added records, else nothing
    CallFollowPlotDateSpecies,
    ReRead,            // requery, find the current record again, full repaint
    FindExact,         // the first record of the value, else stay
    FindExactNoRepaint,
    ReReadById,        // requery and find the current [ID] again, then keep the row
};

// Which text of the hint a follow or find reads.
enum class HintText { None, PlotNumber, SpeciesName, ValidName, CollectionNumber };

struct Rule {
    std::vector<const char*> senders;   // empty: any sender (with tableCode)
    std::vector<int> hints;
    Reaction reaction;
    const char* field = nullptr;        // key field of a follow or find ("[SpeciesName]")
    HintText value = HintText::None;
    int tableCode = -1;                 // >= 0: only hints whose table code is this
    int extraBack = 0;                  // KeepRow reactions: rows more above the selection
};

// The rules a list of plot-and-date records (species, lower plants, animals) starts with:
// its own views' hints, the plots followed by plot number, the views in `plotDate` by plot
// and date, the work names re-read or followed by name.
std::vector<Rule> PlotDateListRules(const std::vector<const char*>& own,
                                    const std::vector<const char*>& plotDate);

// Runs the first rule of the table that matches; false when none does.
bool ReactToHint(const std::vector<Rule>& rules, CRecordListView* view, ListState& s, CView* sender, int hint,
                 CZelle* pHint);

// ReactToHint for a list whose set is open (withRecord: and stands on a record); a database
// failure is shown.
void ReactWhenOpen(const std::vector<Rule>& rules, CRecordListView* view, ListState& s, CView* sender, int hint,
                   CZelle* pHint, bool withRecord = false);

// A replay of a move by one list view passes the move on to the document's other views;
// a list that is told of it while a replay runs does not repeat it again, so two lists
// of one table stop after one exchange.
bool ReplayMove(CRecordListView* view, ListState& s, int code, int count);
// The same guard around a move by n records from the list's own position.
bool ReplayCount(CRecordListView* view, ListState& s, int count);

// The selected record moves to the record; the record that was on the page row of the old
// selection's row n stays the one on that row: the record n places before becomes the
// first visible row (the first record when there are fewer). extraBack moves the first
// visible row that many records further up.
void KeepRow(CRecordListView* view, ListState& s, int extraBack = 0);

} // namespace listhints
