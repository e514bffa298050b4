#include "AnalysisCommon.h"

#include "analyse/view/SendResult.h"
#include "analyse/statistics/Statistics.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "tableau/TableauSort.h"
#include "tableau/Zelle.h"

#include <QRegularExpression>

namespace speciesanalyses {

const char* const kAttributeTexts[15] = {
    "all attributes",        "annuals",          "perennials",         "phanerophytes",
    "chamaephytes",          "geophytes",        "hemicryptophytes",   "therophytes (pure)",
    "therophytes (perennial)", "life form diverse", "leaf succulent (pure)", "leaf subsucculent (pure)",
    "leaf succulent (all)",  "shoot succulent (all)", "succulent species (all)",
};

const char* const kAttributeTitleTexts[15] = {
    "|all attributes",       "|annuals",          "|perennials",          "|phanerophytes",
    "|chamaephytes",         "|geophytes",        "|hemicryptophytes",    "|therophytes (pure)",
    "|therophytes (perennial)", "|diverse lifeforms", "|leaf succulent (pure)", "|leaf subsucculent (pure)",
    "|leaf succulent (all)", "|shoot succulent (all)", "|succulent species (all)",
};

const char* const kLevelTexts[8] = {
    "phyla", "classes", "orders", "families", "genera", "species", "intraspecific level", "work names",
};

QString AskOutputFile(const QString& section, const QString& key, const QString& defaultName)
{
    Profile profile;
    CDialogSelectFile dlg;
    dlg.m_strCaption = QStringLiteral("Select or create a file for output");
    dlg.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. "
                                   "If the file name doesn't exit then a new file will be created. "
                                   "The output format is a csv file. The separator is the semicolon ';'");
    dlg.m_strFileName =
        profile.GetString(section, key, CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + defaultName);
    dlg.m_strBrowseName = QStringLiteral("*.txt;*.csv");
    dlg.m_strBrowseFilter =
        QStringLiteral("Text Files (*.txt)|*.txt|Comma Separated Files(*.csv)|*.csv|All Files (*.*)|*.*||");
    dlg.m_bMustExist = false;
    if (dlg.DoModal() != ui::Answer::Ok || dlg.m_strFileName.trimmed().isEmpty())
        return QString();
    profile.WriteString(section, key, dlg.m_strFileName);
    return dlg.m_strFileName;
}

QStringList YearsOf(dao::Database& db, const QString& sql)
{
    QStringList years;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString year = rs.GetFieldValue(0).ToText().left(4);
        if (!years.contains(year))
            years << year;
    }
    rs.Close();
    return years;
}

QStringList YearsOfObservatories(dao::Database& db, const QStringList& observatories, const QString& sizeCondition)
{
    if (observatories.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& observatory : observatories)
        quoted << dao::QuoteText(observatory);
    // The size clause names [PlotSize] of [Plots] only.
    return YearsOf(db, QStringLiteral("SELECT DISTINCT [Date] FROM [Species] WHERE [PlotNumber] IN "
                                      "(SELECT [PlotNumber] FROM [Plots] WHERE [KavObs] IN (")
                           + quoted.join(u',') + u')' + sizeCondition
                           + QStringLiteral(") AND [Date]>'0' ORDER BY [Date]"));
}

QStringList YearsOfAllRecords(dao::Database& db)
{
    return YearsOf(db, QStringLiteral("SELECT DISTINCT [Date] FROM [Species] WHERE [Date]>'0' ORDER BY [Date]"));
}

bool ObservatoryInRange(const QString& id, const QString& from, const QString& to)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\D*)(\\d+)$"));
    const QRegularExpressionMatch a = numbered.match(from);
    const QRegularExpressionMatch b = numbered.match(to);
    if (a.hasMatch() && b.hasMatch() && a.captured(1).compare(b.captured(1), Qt::CaseInsensitive) == 0) {
        const QRegularExpressionMatch m = numbered.match(id);
        if (!m.hasMatch() || m.captured(1).compare(a.captured(1), Qt::CaseInsensitive) != 0)
            return false;
        const qulonglong n = m.captured(2).toULongLong();
        return n >= a.captured(2).toULongLong() && n <= b.captured(2).toULongLong();
    }
    return id.compare(from, Qt::CaseInsensitive) >= 0 && id.compare(to, Qt::CaseInsensitive) <= 0;
}

QStringList ObservatoryList(dao::Database& db, const QString& entry)
{
    QStringList list;
    CTableau ranges;
    QString rest = entry;
    int row = 0;
    while (!rest.isEmpty())
        if (!CCommonFunctions::ParseNextRange(rest, row, ranges))
            break;
    QStringList all;
    bool read = false;
    // The ranges stand in rows 1 .. row.
    for (int r = 1; r <= row; ++r) {
        const QString from = ranges.GetCellText(r, 0);
        const QString to = ranges.GetCellText(r, 1);
        if (from == to) {
            list << from;
            continue;
        }
        if (!read) {
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT [KavObs] FROM [Plots] WHERE [KavObs]<>'' GROUP BY [KavObs] ORDER BY [KavObs]"),
                    dao::dbReadOnly);
            for (; !rs.IsEOF(); rs.MoveNext())
                all << rs.GetFieldValue(0).ToText();
            rs.Close();
            read = true;
        }
        for (const QString& id : all)
            if (ObservatoryInRange(id, from, to))
                list << id;
    }
    return list;
}

ScratchColumnsScope::~ScratchColumnsScope()
{
    try {
        if (m_marks)
            ClearSpeciesSelection();
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        if (m_marks)
            db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp_2]=False WHERE [SelectionTemp_2]<>False"),
                       dao::dbFailOnError);
        if (m_text)
            db.Execute(QStringLiteral("UPDATE [Species] SET [TextTemp_1]='' WHERE [TextTemp_1]<>''"), dao::dbFailOnError);
    } catch (const dao::Error&) {
        // The scratch columns are shared scratch space: a failed clearing loses nothing.
    }
}

bool ShowOrWrite(IResultView& view, CTableau& table, int rows, int columns, bool preview,
                 const QString& fileName)
{
    if (preview) {
        CZelle hint;
        hint.m_pTableau = &table;
        hint.m_nRows = rows;
        hint.m_nColumns = columns;
        hint.m_nCode = 321;
        view.ShowInAnalysesView(hint);
        return true;
    }
    return CCommonFunctions::WriteTableauToFile(table, rows, columns, fileName, QStringLiteral(";"), true, true);
}

QString StatusFragment(int status, bool withBar)
{
    const QString bar = withBar ? QStringLiteral("|") : QString();
    switch (status) {
    case kStatusAll: return bar + QStringLiteral("all species");
    case kStatusAccepted: return bar + QStringLiteral("accepted species");
    case kStatusPercentAccepted: return bar + QStringLiteral("% accepted species");
    default: return QString();
    }
}

QString PlotSizeFragment(int sizeCode)
{
    switch (sizeCode) {
    case 0: return QStringLiteral("|all plots");
    case 1: return QStringLiteral("|1m² plots");
    case 2: return QStringLiteral("|10m² plots");
    case 3: return QStringLiteral("|100m² plots");
    case 4: return QStringLiteral("|1000m² plots");
    default: return QString();
    }
}

QString PresentationFragment(int presentation)
{
    if (presentation == kPresentationTrue)
        return QStringLiteral("|true values");
    if (presentation == kPresentationNormalized)
        return QStringLiteral("|normalized values");
    return QString();
}

} // namespace speciesanalyses
