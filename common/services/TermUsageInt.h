// The usage table of the tables of defined terms and the work names: which fields of
// which tables refer to a master record's term. Shared by the usage test, the bulk
// deletions and the database commands of the main program.
#pragma once

#include "services/StammDatenFunktionen.h"

#include <QString>
#include <memory>
#include <vector>

namespace termusage {

// The referencing record sets of CStammDatenFunktionen::UsageSets, by position.
enum SetId : int {
    kPlots, kSpecies, kSpecimens, kTaxa, kPhotographs, kIndividuals, kTaxaDistributions,
    kTaxaLiterature, kSpecimensLiterature, kReleves, kGenera, kFamilies, kSynonyms,
    kLowerPlants, kAnimals, kSynonymsLiterature, kWorkNames, kSetCount
};

const char* SetClassName(SetId id);
dao::Recordset* SetOf(const CStammDatenFunktionen::UsageSets& sets, SetId id);
void Assign(CStammDatenFunktionen::UsageSets& sets, SetId id, dao::Recordset* set);

struct Search {
    SetId set;
    const char* field;       // in brackets
    const char* word;        // the table named in the message
    bool dialog;             // CDialogInfo rather than a message box
};

struct MasterRow {
    int code;
    const char* className;   // record-set class of the master table
    const char* table;
    const char* termColumn;  // without brackets
    std::vector<Search> searches;
    const char* firstLine;
    const char* secondLine;  // nullptr: the common line
    const char* lastLine;    // nullptr: none
    const char* helpTopic;   // "" none
    const char* caption;
};

// The row of a table code, or nullptr.
const MasterRow* FindRow(int tableCode);

// Record sets made and opened for a bulk run: one per set a row searches, each opened on
// its whole table; the caller's own sets are used where given.
class OwnSets {
public:
    explicit OwnSets(const MasterRow& row);
    ~OwnSets();
    const CStammDatenFunktionen::UsageSets& Sets() const { return m_sets; }

private:
    std::vector<std::unique_ptr<dao::Recordset>> m_own;
    CStammDatenFunktionen::UsageSets m_sets;
};

// Whether any row of a table that a relation ties to the master column holds the value
// (a deletion of the master record would cascade to it).
bool HasRelatedRows(dao::Database& db, const QString& table, const QString& column,
                    const QString& value);

} // namespace termusage
