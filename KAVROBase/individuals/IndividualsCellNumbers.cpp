// "Write cell numbers" (command 33233): [CellNumber] of every individual from its
// abscissa, ordinate and the grid of its own plot, by the one cell rule. The whole table
// is written in one transaction after the backup offer; a record whose plot is missing,
// or whose number would not fit the 16-bit column, keeps its number.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "views/BackupQuestion.h"

#include "dao/Error.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <map>

using namespace indgrid;

bool CIndividualsFormView::WriteCellNumbers(int* unchanged)
{
    int kept = 0, beyond = 0;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        std::map<QString, int> cellsPerRow;
        {
            dao::Recordset plots(&db);
            plots.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [PlotNumber],[PlotLength],[GridResolution] FROM [Plots]"),
                       dao::dbReadOnly);
            for (; !plots.IsEOF(); plots.MoveNext())
                cellsPerRow.emplace(NoCaseKey(plots.GetFieldValue(0)),
                                    CellsPerRow(plots.GetFieldValue(1).ToDouble(), plots.GetFieldValue(2).ToDouble()));
        }
        dao::Recordset individuals(&db);
        individuals.Open(dao::dbOpenDynaset,
                         QStringLiteral("SELECT [ID],[PlotNumber],[Abscissa],[Ordinate],[CellNumber] FROM [Individuals] "
                                        "ORDER BY [PlotNumber]"));
        for (; !individuals.IsEOF(); individuals.MoveNext()) {
            const auto plot = cellsPerRow.find(NoCaseKey(individuals.GetFieldValue(1)));
            if (plot == cellsPerRow.end()) {
                ++kept;
                continue;
            }
            const int cell = ComputeCellNumber(individuals.GetFieldValue(2).ToShort(),
                                               individuals.GetFieldValue(3).ToShort(), plot->second);
            if (cell < -32768 || cell > 32767) {
                ++kept;
                ++beyond;
                continue;
            }
            const dao::Value stored = individuals.GetFieldValue(4);
            if (!stored.IsNull() && stored.ToShort() == cell)
                continue;
            individuals.Edit();
            individuals.SetFieldValue(QStringLiteral("[CellNumber]"), dao::Value(short(cell)));
            individuals.Update();
        }
        individuals.Close();
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        ui::Message(QStringLiteral("Error 386227:\n") + e.Description());
        return false;
    }
    if (unchanged)
        *unchanged = kept;
    if (beyond > 0)
        ui::Message(num::Format("Message 873512: %d records keep their cell number, which would lie beyond 32767.",
                                beyond));
    return true;
}

void CIndividualsFormView::OnWriteCellNumbers()
{
    if (!kit::AskWithBackup(
            QStringLiteral("Write cell numbers"),
            QStringLiteral("The function takes the values of the abscissa and the ordinate, calculates "
                           "the cell number and writes the result in the database field 'Individuals.CellNumber.' "
                           "This will be done for all records. This action is only necessary for initial purpose."),
            QString()))
        return;
    bool written = false;
    {
        ui::WaitCursor wait;
        written = WriteCellNumbers();
    }
    if (written)
        ui::Message(QStringLiteral("Done"));
}
