// The link buttons of the plot-related form views: the records of another table that
// belong to the current record (same plot; same plot and date; same plot, date and
// species name), shown in that table's form view. In input mode a missing record is made.
#pragma once

#include "dao/Recordset.h"

#include <QString>
#include <functional>
#include <initializer_list>

class CDocTemplate;
class CKAVROBaseDoc;
class CView;
class QObject;

namespace linked {

// Link target codes.
enum Target : int {
    kPlots = 1, kReleves, kSpecies, kIndividuals, kHabitats, kLandUses, kLowerPlants, kAnimals
};

// Fills a record of the target table being added (mode 3: a new record for the plot
// number and date). The form view of each table registers its own when it joins the
// program; until then a new record gets the plot number and the date.
using RecordInitializer =
    std::function<void(dao::Recordset& target, const QString& plotNumber, const QString& date)>;
void SetRecordInitializer(int code, RecordInitializer init);

// The relevé number of a new relevé for plot number and date, unique in [Releves]; the
// default is plot number + "." + date, its trailing number increased while it is taken.
using ReleveNumberMaker =
    std::function<QString(dao::Recordset& releves, const QString& plotNumber, const QString& date)>;
void SetReleveNumberMaker(ReleveNumberMaker maker);

// The view class name without a namespace ("CSpeciesFormView").
QString BareClassName(const char* className);
// The link code of a form view class (a derived class counts as its base); 0 for none.
int TargetCodeOfViewClass(const QString& className);
int SourceCodeOfView(const QObject* view);

} // namespace linked

// Shows in the target table's form view the records that belong to the source view's
// plot number, date and (for the species-level tables) species name. The target set is
// the document's set of the target table; the target view opens through the main frame
// (split, activated when open). Every failure ends with a message and changes nothing
// in the source view.
void OpenLinkedRecordsView(CView* source, const QString& plotNumber, const QString& date,
                           const QString& speciesName, dao::Recordset& target,
                           bool speciesInHint, CDocTemplate& targetTemplate,
                           const QString& targetViewClass, bool inputMode);

// A link button of the header bar (FormViewHeaderBar::IDC_LINK_...) clicked: its table's
// records of the plot and date open through OpenLinkedRecordsView, with the species name
// for the buttons of speciesButtons. Nothing opens for ownButton or a table without its
// template. False when id is no link button.
bool OpenHeaderLink(CView* source, CKAVROBaseDoc& doc, int id, int ownButton, const QString& plotNumber,
                    const QString& date, const QString& speciesName, std::initializer_list<int> speciesButtons,
                    bool inputMode);

// Positions the target set on the first record of the criterion. An empty target resets
// its stored filter to "no filter"; without input mode a set without such a record goes to
// its first record; in input mode a missing record is made and a record outside the
// filter is added to it by its temporary mark. True when the set is positioned.
bool MarkTargetRecordsForLink(dao::Recordset& set, int code, const QString& criterion,
                              bool inputMode, const QString& plotNumber, const QString& date,
                              const QString& speciesName, const QString& kindEntry,
                              const QString& noFilterEntry, bool& created);
