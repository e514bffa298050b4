// The relevé tools' commands on the relevé form and the helpers they share.
#include "releves/RelevesFormView.h"
#include "releves/tools/RelevesToolsInt.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"

#include <QDate>
#include <functional>

namespace releve_tools {

bool ReturnToId(dao::Recordset& set, int32_t id, QString& recordCount, dao::Bookmark& bookmark)
{
    set.Requery();
    if (set.IsBOF() && set.IsEOF()) {
        recordCount = QStringLiteral("0");
        return false;
    }
    set.MoveLast();
    recordCount = QString::number(set.GetRecordCount());
    set.MoveFirst();
    set.FindFirst(QStringLiteral("[ID]=") + QString::number(id));
    bookmark = set.GetBookmark();
    return true;
}

int32_t CurrentId(const dao::Recordset& set)
{
    if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
        return 0;
    return set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
}

bool AnyRow(const QString& table, const QString& criterion)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, "SELECT 1 FROM [" + table + "] WHERE " + criterion);
    const bool any = !(rs.IsBOF() && rs.IsEOF());
    rs.Close();
    return any;
}

bool IsDateText(const QString& date)
{
    if (date.size() != 8)
        return false;
    for (QChar c : date)
        if (!c.isDigit())
            return false;
    return QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid();
}

} // namespace releve_tools

void CRelevesFormView::RegisterReleveTools()
{
    auto on = [this](int id, std::function<void()> fn) { kit::OnGuardedCommand(*this, id, std::move(fn)); };
    on(32938, [this] { FillTotalCoverFromSingleLayer(); });
    on(33755, [this] { FillStructureTotalCover(); });
    on(33135, [this] { ImportRelevesFile(0); });
    on(33630, [this] { ImportRelevesFile(1); });
    const std::pair<int, const char*> checks[] = {
        {33214, "Plots"},    {33221, "Species"},     {33222, "Individuals"}, {33220, "Habitats"},
        {33219, "LandUses"}, {33722, "LowerPlants"}, {33723, "Animals"},
    };
    for (const auto& check : checks) {
        const QString table = QString::fromLatin1(check.second);
        on(check.first, [this, table] { CheckInsertReleves(table); });
    }
    on(33270, [this] { OnCheckInsertFromAllTables(); });
    on(32902, [this] { OnCheckNestedPlotSpecies(); });
    on(32950, [this] { OnInsertNestedPlotSpecies(); });
    on(33106, [this] { OnMakePathsRelative(); });
    on(33588, [this] { OnDeleteStructureZeros(); });
    on(33501, [this] { OnReplaceCharacters(); });
    on(33457, [this] { OnSqlFilter(); });
    on(33265, [this] { OnSelectUnlinkedReleves(); });
    on(33205, [this] { OnReplaceReleveNumber(); });
    on(33269, [this] { OnReplaceCoupleReleveNumbers(); });
    on(33454, [this] { OnShiftReleveDate(); });
}
