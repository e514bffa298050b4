// A new, empty database of the current structure.
#include "services/StammDatenFunktionen.h"

#include "schema/DBStructureFunctions.h"

bool CStammDatenFunktionen::CreateNewDatabase(const QString& path, bool createRelations)
{
    return CDBStructureFunctions::CreateNewDatabase(path, createRelations);
}
