// A new, empty database of the current structure.
#include "services/StammDatenFunktionen.h"

#include "schema/DBStructureFunctions.h"

bool CStammDatenFunktionen::CreateNewDatabase(const QString& path, bool createRelations,
                                              const std::function<void(dao::Database&)>& finish)
{
    return CDBStructureFunctions::CreateNewDatabase(path, createRelations, finish);
}
