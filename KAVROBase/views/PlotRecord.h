// The field values of a new or copied plot record, the one place of the program that makes
// them.
#pragma once

class QString;
namespace dao {
class Recordset;
} // namespace dao

namespace kit {

// Fills the target's record being added or edited: mode 2 copies the source's current
// record, any other mode gives the defaults of a new plot (observatory "unknown", which
// is made when missing). [ID] and the scratch texts are not written.
void InitPlotRecord(int mode, const QString& plotNumber, dao::Recordset& target, dao::Recordset* source);

} // namespace kit
