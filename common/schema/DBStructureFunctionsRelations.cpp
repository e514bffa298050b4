// The relations of the expected structure.
#include "DBStructureFunctions.h"

#include "Catalog.h"
#include "platform/Host.h"

using namespace schema;

int CDBStructureFunctions::ExpectedRelations(std::vector<RelationInfo>& relations,
                                             std::vector<RelationFieldInfo>& relationFields)
{
    qsizetype lastIndex = -1;
    for (const RelationRow& r : Relations()) {
        const qsizetype fieldIndex = qsizetype(relationFields.size());
        relationFields.push_back({QString::fromUtf8(r.field), QString::fromUtf8(r.foreignField)});
        const qsizetype relationIndex = qsizetype(relations.size());
        relations.push_back({r.Name(), QString::fromUtf8(r.table), QString::fromUtf8(r.foreignTable),
                             kRelationAttributes, 1});
        if (fieldIndex != relationIndex) {
            const bool fullStop = r.messageNumber == 441501 || r.messageNumber == 441502
                                  || r.messageNumber == 441514;
            ui::Message(QStringLiteral("Error ") + QString::number(r.messageNumber)
                        + QStringLiteral(": Different array indexes. Something to do!\n"
                                         "The check procedure cannot be completed")
                        + (fullStop ? QStringLiteral(".") : QString()));
            return -1;
        }
        lastIndex = relationIndex;
    }
    if (lastIndex != qsizetype(Relations().size()) - 1) {
        ui::Message(QStringLiteral("Error 441528: Anomalous array length. Something to do!\n"
                                   "The check procedure cannot be completed"));
        return -1;
    }
    return int(Relations().size());
}
