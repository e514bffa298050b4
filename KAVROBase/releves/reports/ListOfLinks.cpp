// The list of links: every relevé of the view's filter with a mark per linked table that
// holds a record of its plot number and date.
#include "releves/reports/ReleveReports.h"
#include "releves/reports/ReportsInt.h"

#include "releves/RelevesFormView.h"
#include "analyse/commands/AnalysisCommon.h"

#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/RelevesSet.h"

#include <QDateTime>
#include <QLocale>

namespace releve_reports {

namespace {

constexpr CTableau::Colour kSilver = 0xC0C0C0;
constexpr CTableau::Colour kEvenRow = 0xFFFFAE;
constexpr CTableau::Colour kOddRow = 0xFFFFFF;
constexpr int kRowHeight = 16;

struct LinkedTable {
    const char* table;
    const char* mark;
};
const LinkedTable kLinked[] = {
    {"[Plots]", "P"}, {"[Habitats]", "H"}, {"[LandUses]", "L"}, {"[Species]", "S"}, {"[Individuals]", "I"},
};

bool HasRecord(dao::Database& db, const char* table, const QString& criterion)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [ID] FROM ") + QString::fromLatin1(table) + QStringLiteral(" WHERE ") + criterion,
            dao::dbReadOnly);
    const bool found = !rs.IsEOF();
    rs.Close();
    return found;
}

void HeaderCell(CTableau& t, int row, int column, int left, int width, const QString& text)
{
    t.SetCellText(row, column, text);
    t.SetCellRect(row, column, CRectL{left, row * kRowHeight, left + width, (row + 1) * kRowHeight});
    t.SetCellColour(row, column, kSilver);
}

} // namespace

void ListLinks(CRelevesFormView& view)
{
    CDialogInfo info;
    info.m_strCaption = QStringLiteral("List links of releves to other views");
    info.m_strInfo =
        QStringLiteral("You get a list of all records found in the current filter with information about the respective releve "
                       "and its links with records in other views."
                       "The list has columns for releve number, plot number, date and information whether there are links to "
                       "the views plots, habitats, land uses, species and individuals.\n\n"
                       "The process can take a little moment.\n\n"
                       "Without a preview it will be a little faster.\n"
                       "Do you really want this now?");
    bool preview = true;
    if (!AskWithPreview(info, QStringLiteral("Releves"), true, preview))
        return;
    QString fileName;
    if (!preview) {
        fileName = speciesanalyses::AskOutputFile(QStringLiteral("Releves"), QStringLiteral("ListLinks"),
                                                   QStringLiteral("ListOfLinks.txt"));
        if (fileName.isEmpty())
            return;
    }
    CTableau& t = view.KitTableau();
    int rows = 0;
    RunReport([&] {
        ui::WaitCursor wait;
        t.RemoveAllCells();
        QString path = dao::CurrentDatabasePath();
        if (path.size() > 60)
            path = QStringLiteral("...") + path.right(60);
        const QDateTime now = QDateTime::currentDateTime();
        const QString stamp = now.isValid() ? QLocale().toString(now, QLocale::ShortFormat) : QStringLiteral("Invalid DateTime");
        HeaderCell(t, 0, 0, 0, 390, QStringLiteral("Links between releves and other views"));
        HeaderCell(t, 1, 0, 0, 390, path);
        HeaderCell(t, 2, 0, 0, 390, QStringLiteral("As at ") + stamp);
        struct Head {
            const char* text;
            int width;
        };
        static const Head heads[] = {{"Releve number", 100}, {"Plot number", 80}, {"Date", 60}, {"Plots", 30},
                                     {"Habit.", 30},         {"Land.", 30},       {"Spec.", 30}, {"Indi.", 30}};
        int x = 0;
        for (int c = 0; c < 8; ++c) {
            HeaderCell(t, 3, c, x, heads[c].width, QString::fromLatin1(heads[c].text));
            x += heads[c].width;
        }
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        CRelevesSet releves;
        if (const CRelevesSet* shown = view.RelevesSet())
            releves.m_strFilter = shown->m_strFilter;
        releves.m_strSort = QStringLiteral("[PlotNumber],[Date]");
        releves.Open();
        int row = 4;
        for (; !releves.IsEOF(); releves.MoveNext(), ++row) {
            const CTableau::Colour colour = row % 2 == 0 ? kEvenRow : kOddRow;
            const QString criterion =
                QStringLiteral("[PlotNumber]=") + dao::QuoteText(releves.m_PlotNumber)
                + (releves.m_Date.isEmpty() ? QStringLiteral(" AND ([Date] IS NULL OR [Date]='')")
                                            : QStringLiteral(" AND [Date]=") + dao::QuoteText(releves.m_Date));
            QStringList texts = {releves.m_ReleveNumber, releves.m_PlotNumber, releves.m_Date};
            for (const LinkedTable& l : kLinked)
                texts << (HasRecord(db, l.table, criterion) ? QString::fromLatin1(l.mark) : QStringLiteral("-"));
            int left = 0;
            for (int c = 0; c < 8; ++c) {
                t.SetCellText(row, c, texts[c]);
                t.SetCellRect(row, c, CRectL{left, row * kRowHeight, left + heads[c].width, (row + 1) * kRowHeight});
                t.SetCellColour(row, c, colour);
                left += heads[c].width;
            }
        }
        releves.Close();
        db.Close();
        rows = row;
    });
    if (rows == 0)
        return;
    Output(view, t, rows, 8, preview, fileName);
}

} // namespace releve_reports
