// The 42 record-set classes by their class names.
#pragma once

#include "dao/Recordset.h"

#include <QAnyStringView>
#include <QStringList>
#include <memory>

namespace schema {

// Which classes a program carries goes by the program's name: KAVROUpdate carries only
// CSettingsSet, KAVROCheck all but CCoverTranslationSet and CSynonymsLiteratureSet, the
// main program and the merge tool all 42.
bool ProgramCarries(QAnyStringView program, QAnyStringView className);

// A new, closed set of the class of that name ("CPlotsSet", exact), or nullptr when the
// running program (QCoreApplication::applicationName()) does not carry it.
std::unique_ptr<dao::Recordset> CreateRecordset(QAnyStringView className,
                                                dao::Database* db = nullptr);
// The class names the running program carries, in the order of their tables' names.
QStringList RecordsetClassNames();

namespace detail {
struct RecordsetClass {
    const char* name;
    std::unique_ptr<dao::Recordset> (*create)(dao::Database* db);
};
extern const RecordsetClass kRecordsetClasses[42];
} // namespace detail

} // namespace schema
