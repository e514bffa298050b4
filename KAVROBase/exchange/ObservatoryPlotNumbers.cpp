// Observatory plot numbers import.
//
// A line is used only when it has a field for every keyword and hectare and plot size are
// numbers; a constellation is renamed only when exactly one plot has it. The lines not
// used and the constellations of several plots are listed in one message at the end.

#include "ObservatoryPlotNumbers.h"

#include "PlotsViewAccess.h"

#include "plots/PlotsFormView.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelectFile.h"
#include "framework/CmdTarget.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "tableau/Zelle.h"

#include <QStringList>

namespace exchange {

namespace {

const char* const kKeywords[4] = {"Plot number", "Observ.ID", "Hectare ID", "Plot size"};

const QString kAnsiLines = QStringLiteral("Please save your file in ANSI-Format.\n"
                                          "For instance: The Microsoft Notepad-Editor will do this\n"
                                          "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                                          "the printer dialog.\n");

} // namespace

bool ImportObservatoryPlotNumbersFile(const QString& path)
{
    AnsiReader reader(path);
    if (!reader.Open()) {
        ui::Message("Error 259379: File " + path + " does not exist!");
        return false;
    }
    QString line;
    AnsiReader::Status status = reader.ReadLine(line);
    if (status == AnsiReader::Status::Encoding) {
        ui::Message(reader.ErrorString());
        return false;
    }
    if (status == AnsiReader::Status::Unicode) {
        ui::Message("Error 239151: KAVROBase expects the filter file in ANSI-Format.\n"
                    "The current filter file probably contains UNICODE characters.\n" + kAnsiLines);
        return false;
    }
    if (status == AnsiReader::Status::TooLong) {
        ui::Message(QStringLiteral("Error 239316: The file contains lines with more than 1000 characters.\n"
                                   "KAVROBase cannot interpret such long lines."));
        return false;
    }
    if (status == AnsiReader::Status::Failed) {
        ui::Message("Error 239140: Something wrong with file " + path);
        return false;
    }
    // An empty file has an empty keyword line.
    if (status == AnsiReader::Status::End)
        line.clear();
    // Field positions of the four keywords, from 0.
    int position[4] = {-1, -1, -1, -1};
    const QStringList pieces = line.split(QLatin1Char(';'));
    for (int p = 0; p < pieces.size(); ++p) {
        const QString piece = pieces[p].trimmed();
        int k = 0;
        while (k < 4 && piece != QLatin1String(kKeywords[k]))
            ++k;
        if (k == 4) {
            ui::Message("The keyword\n" + piece + "\n" + "can't be interpreted. Please, check your import file.\n" +
                        "Valid keywords are: see info after call\n");
            return false;
        }
        position[k] = p;
    }
    const char* const missing[4] = {"230083", "230183", "230283", "230383"};
    for (int k = 0; k < 4; ++k)
        if (position[k] < 0) {
            ui::Message("Message " + QString::fromLatin1(missing[k]) + ": The keyword '" +
                        QString::fromLatin1(kKeywords[k]) + "' can't be found.\nPlease, check your import file.");
            return false;
        }
    const int fieldCount = int(pieces.size());

    QStringList notUsed, several;
    dao::Database db;
    try {
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        for (;;) {
            status = reader.ReadLine(line);
            if (status == AnsiReader::Status::End)
                break;
            if (status != AnsiReader::Status::Line) {
                db.Rollback();
                if (status == AnsiReader::Status::Unicode)
                    ui::Message("Error 291384: KAVROBase expects the filter file in ANSI-Format.\n"
                                "The current filter file probably contains UNICODE characters.\n" + kAnsiLines);
                else if (status == AnsiReader::Status::TooLong)
                    ui::Message(QStringLiteral("Error 339385: The filter file contains lines with more than 1000 characters.\n"
                                               "KAVROBase cannot interpret such long lines."));
                else
                    ui::Message("Error 239140: Something wrong with file " + path);
                ui::Message(QStringLiteral("Canceled"));
                return false;
            }
            QString rest = line.trimmed();
            if (rest.isEmpty())
                continue;
            const QString original = rest;
            QStringList fields;
            while (!rest.isEmpty())
                fields << CCommonFunctions::NextCsvField(rest);
            for (qsizetype extra = fieldCount; extra < fields.size(); ++extra)
                ui::Message(QStringLiteral("Error 395529: No correct offset found!"));
            bool okHectare = false, okSize = false;
            const QString plot = fields.value(position[0]).trimmed();
            const QString obs = fields.value(position[1]).trimmed();
            const int hectare = fields.value(position[2]).trimmed().toInt(&okHectare);
            const double size = fields.value(position[3]).trimmed().toDouble(&okSize);
            if (fields.size() < fieldCount || !okHectare || !okSize) {
                notUsed << original;
                continue;
            }
            const QString where = " WHERE [KavObs]=" + dao::QuoteText(obs) + " AND [KavHa]=" +
                                  QString::number(hectare) + " AND [PlotSize]=" + QString::number(size, 'g', 17);
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot, "SELECT [ID], [PlotNumber] FROM [Plots]" + where + " ORDER BY [ID]");
            QStringList matches;
            int32_t id = 0;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                id = rs.GetFieldValue(0).ToLong();
                matches << rs.GetFieldValue(1).ToText();
            }
            rs.Close();
            if (matches.size() > 1) {
                several << original + " : " + matches.join(QStringLiteral(", "));
                continue;
            }
            if (matches.isEmpty() || matches.first() == plot)
                continue;
            try {
                db.Execute("UPDATE [Plots] SET [PlotNumber]=" + dao::QuoteText(plot) + " WHERE [ID]=" +
                           QString::number(id));
            } catch (const dao::Error& e) {
                ui::Message("Message 028398: Plot number couldn't be updatet.\n" + e.Description() + "\n" +
                            "The record will be skipped");
            }
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        if (db.IsOpen())
            db.Rollback();
        ui::Message("Message 028399: The plot numbers couldn't be updated.\n" + e.Description());
        return false;
    }
    QString report;
    if (!notUsed.isEmpty())
        report += "Message 395530: These lines lack a field or a number and were not used:\n" +
                  notUsed.join(QLatin1Char('\n')) + "\n";
    if (!several.isEmpty())
        report += QString(report.isEmpty() ? "" : "\n") +
                  "Message 395531: These constellations belong to several plots and were not renamed:\n" +
                  several.join(QLatin1Char('\n')) + "\n";
    if (!report.isEmpty())
        ui::Message(report);
    return true;
}

void ImportObservatoryPlotNumbers(CPlotsFormView& view)
{
    Profile profile;
    CDialogSelectFile dlg(&view);
    dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [Plots]");
    dlg.m_strInfo = QStringLiteral("With this function you can import plot numbers which belong to constellations of "
                                   "observatory, hectare and size "
                                   "and are stored in a csv-file. The separator is the semicolon ';'.\n\n"
                                   "The first row of the import file must contain the following field names of the "
                                   "table 'Plots' Plot number, Observ.ID, Hectare ID, Plot size\n\n"
                                   "The order of field names may be arbitrary.");
    dlg.m_strFileName = profile.GetString(QStringLiteral("Plots"), QStringLiteral("ImportPNos"),
                                          CCommonFunctions::PathInDatabaseFolder(QStringLiteral("Import.txt")));
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString(QStringLiteral("Plots"), QStringLiteral("ImportPNos"), dlg.m_strFileName);
    ui::WaitCursor wait;
    const int32_t id = PlotsViewAccess::CurrentId(view);
    if (!ImportObservatoryPlotNumbersFile(dlg.m_strFileName))
        return;
    if (PlotsViewAccess::Refresh(view, id, CH_FILTER, "539386"))
        ui::Message(QStringLiteral("Done"));
}

} // namespace exchange
