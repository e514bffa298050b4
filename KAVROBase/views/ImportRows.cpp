#include "ImportRows.h"

#include "platform/Host.h"

namespace importrows {

bool ForEachRecord(int sourceKind, int columnCount, CCommonFunctions::ImportState& state,
                   CCommonFunctions::ImportSource& source, const CTableau& catalog, int lastRow,
                   const QString& helpTopic, const std::function<bool()>& keywords,
                   const std::function<bool()>& record)
{
    while (state.ok) {
        if (!CCommonFunctions::ReadNextImportRow(sourceKind, columnCount, state, source))
            return false;
        if (!state.rowRead)
            return true;
        if (state.emptyRow)
            continue;
        if (state.rowIndex == 0) {
            for (int c = 0; c < columnCount && state.ok; ++c)
                CCommonFunctions::MatchImportKeyword(c, lastRow, state, catalog, helpTopic);
            if (!state.ok)
                return false;
            ++state.rowIndex;
            if (!keywords())
                return false;
            continue;
        }
        if (!record())
            return false;
    }
    return true;
}

bool StoreRow(CCommonFunctions::ImportState& state, int columnCount, dao::Recordset& set, bool found,
              int& inserted, int& updated)
{
    if (!CCommonFunctions::StoreImportValue(state, columnCount, set) || !state.ok) {
        set.CancelUpdate();
        return false;
    }
    set.Update();
    if (!found)
        set.Requery();
    ++(found ? updated : inserted);
    ++state.rowIndex;
    return true;
}

bool RequeryOnRecord(dao::Recordset& set, const QString& impossible)
{
    const int32_t id = !set.IsBOF() && !set.IsEOF() ? set.GetFieldValue(QStringLiteral("[ID]")).ToLong() : -1;
    set.Requery();
    if (set.IsBOF() && set.IsEOF()) {
        ui::Message(impossible);
        return false;
    }
    if (!set.FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
        set.MoveFirst();
    return true;
}

void AddUnknownReleve(CRelevesSet& releves, const QString& plot, const QString& date, const QString& number)
{
    releves.AddNew();
    releves.m_PlotNumber = plot;
    releves.m_Date = date;
    releves.m_ReleveNumber = number;
    releves.m_ResponsiblePerson = QStringLiteral("unknown");
    releves.m_Fieldbook = QStringLiteral("unknown");
    releves.Update();
}

QString CountLine(int n, const char* verb)
{
    if (n == 0)
        return QStringLiteral("No record has been %1.").arg(QLatin1String(verb));
    if (n == 1)
        return QStringLiteral("%1 new record has been %2.").arg(n).arg(QLatin1String(verb));
    return QStringLiteral("%1 new records have been %2.").arg(n).arg(QLatin1String(verb));
}

} // namespace importrows
