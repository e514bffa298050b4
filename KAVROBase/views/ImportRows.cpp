#include "ImportRows.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QFile>
#include <QStringDecoder>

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

int KeywordColumn(const CTableau& catalog, int lastRow, const CCommonFunctions::ImportState& state,
                  QLatin1String caption)
{
    for (int r = lastRow; r >= 0; --r)
        if (catalog.GetCellText(r, 0) == caption)
            return state.catalogMap.value(r, -1);
    return -1;
}

bool KeywordFound(int column, const char* message)
{
    if (column >= 0)
        return true;
    ui::Message(QString::fromLatin1(message) + QStringLiteral("\nPlease, check your import file."));
    return false;
}

void InTransaction(int& inserted, int& updated, const std::function<bool(dao::Database&)>& body)
{
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        if (body(db)) {
            db.CommitTrans();
            return;
        }
        db.Rollback();
        inserted = updated = 0;
    } catch (const dao::Error&) {
        // The engine's refusal ends the command with the engine's message (the caller's
        // report) and no summary; the run goes back.
        if (db.IsOpen())
            db.Rollback();
        inserted = updated = 0;
        throw;
    }
}

bool ChooseDecoder(QFile& file, QStringDecoder& ansi)
{
    bool utf8 = false;
    QString refusal;
    if (!AnsiReader::ProbeEncoding(file.fileName(), utf8, refusal)) {
        ui::Message(refusal);
        return false;
    }
    if (utf8) {
        ansi = QStringDecoder(QStringConverter::Utf8);
        if (file.peek(3) == QByteArrayLiteral("\xEF\xBB\xBF"))
            (void)file.read(3);
    }
    return true;
}

std::optional<QString> ReadAnsiLine(QFile& file, QStringDecoder& ansi, bool& tooLong, bool& unicode)
{
    if (file.atEnd())
        return std::nullopt;
    QByteArray raw = file.readLine(1001);
    tooLong = raw.size() >= 1000;
    unicode = !raw.isEmpty() && static_cast<unsigned char>(raw[0]) == 0xFF;
    while (raw.endsWith('\n') || raw.endsWith('\r'))
        raw.chop(1);
    return ansi.decode(raw);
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

bool RowHasDate(const QString& date, int row)
{
    if (!date.trimmed().isEmpty())
        return true;
    ui::Message(QStringLiteral("In row ") + QString::number(row)
                    + QStringLiteral(" there is an empty date. A relev\u00e9 needs a date. Please, check the import file."),
                ui::Buttons::Ok, ui::Icon::Information);
    return false;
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
