#include "RecordPositioning.h"

#include "dao/Database.h"
#include "dao/Recordset.h"

void FindRecordByKeyOrNearest(dao::Recordset& set, const QString& value, const QString& field)
{
    if (set.IsBOF() && set.IsEOF())
        return;
    if (value.isEmpty()) {
        set.MoveLast();
        return;
    }
    const QString quoted = dao::QuoteText(value);
    if (set.FindFirst(field + u'=' + quoted))
        return;
    if (set.FindFirst(field + u'>' + quoted)) {
        set.MovePrev();
        if (set.IsBOF())
            set.MoveFirst();
    } else {
        set.MoveLast();
    }
}

bool FindRecordById(dao::Recordset& set, int32_t id, bool mayDropFilter)
{
    const QString criterion = QStringLiteral("[ID]=") + QString::number(id);
    if (set.FindFirst(criterion))
        return true;
    if (!mayDropFilter || set.m_strFilter.isEmpty())
        return false;
    set.m_strFilter.clear();
    set.Requery();
    if (set.IsBOF() && set.IsEOF())
        return false;
    set.MoveLast();
    return set.FindFirst(criterion);
}
