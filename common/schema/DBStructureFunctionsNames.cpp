// Table names, captions, class names and table codes.
#include "DBStructureFunctions.h"

#include "Catalog.h"
#include "platform/Host.h"

using namespace schema;

int CDBStructureFunctions::AllTableNames(QStringList& names)
{
    for (const TableInfo* t : Tables())
        names.append(t->Name());
    return int(Tables().size());
}

QString CDBStructureFunctions::TranslateTableTerm(const QString& term, int mode)
{
    QString bare = term;
    bare.remove(u'[').remove(u']');
    if (mode != 0 && mode != 1 && mode != 3 && mode != 4)
        return bare;

    for (const TableInfo* t : Tables()) {
        if (bare == t->Caption() || bare == t->Name() || bare == t->ClassName()) {
            switch (mode) {
            case 0: return t->Caption();
            case 1: return t->Name();
            case 3: return u'[' + t->Name() + u']';
            default: return t->ClassName();
            }
        }
    }
    const char* error = mode == 0   ? "Error 3192890: Unknown term of set: "
                        : mode == 4 ? "Error 3192891: Unknown term of set: "
                                    : "Error 3192898: Unknown term of set: ";
    ui::Message(QString::fromLatin1(error) + bare);
    return bare;
}

int CDBStructureFunctions::TableCodeOfTerm(const QString& term)
{
    const QString className = TranslateTableTerm(term, 4);
    if (const TableInfo* t = TableCatalogByClassName(className); t && t->code > 0)
        return t->code;
    ui::Message(QStringLiteral("Error 3173898: Unknown term of set: ") + term);
    return -1;
}
