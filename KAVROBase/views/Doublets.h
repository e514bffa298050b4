// The choice of a doublet to merge into the record a form shows: the other records of the
// same plot number, date and species name, offered in the "Merging of doublets" box.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace dao {
class Recordset;
} // namespace dao

namespace kit {

// doublets: the open set of the record's doublets, the record itself (currentId) among them;
// current: the five parts of the record shown (plot number, date, species name, field name,
// collection number). On true the set stands on the chosen doublet, whose [ID] is in
// doubletId; false after "There are no doublets, sorry.", Cancel or "Error 152478: No
// record!".
bool ChooseDoublet(dao::Recordset& doublets, int32_t currentId, const QStringList& current, int comboTop,
                   QString& doubletId);

} // namespace kit
