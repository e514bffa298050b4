// Photographs of the permanent plots, named "SIZ_NNNN(OO_HH_f).jpg", get the plot number
// of the one plot of that size, observatory and hectare. Sizes are matched within the
// tolerance of the analyses.
#include "photographs/PhotoPaths.h"
#include "photographs/tools/PhotoToolsInt.h"
#include "views/RecordViewKit.h"

#include "analyse/statistics/Statistics.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "schema/PhotographsSet.h"
#include "tableau/Zelle.h"

#include <algorithm>

namespace photos {

using namespace detail;

namespace {


// Two digits at pos as a number; -1 when they are not two digits.
int TwoDigits(const QString& name, int pos)
{
    if (name.size() < pos + 2 || !name[pos].isDigit() || !name[pos + 1].isDigit())
        return -1;
    return name[pos].digitValue() * 10 + name[pos + 1].digitValue();
}

const QString kIntroduction = QStringLiteral(
    "The function analyses the filename of photographs and finds out the plot number belonging\n"
    "to this photograph.\n\n"
    "The template of the file names is:\n"
    "SIZ_NNNN(OO_HH_f).jpg\n\n"
    "SIZ\t= Size\t\t\t(3 characters, \"100\" or \"101\" only, see \"Size info\")\n"
    "NNNN\t= sequential number\t(4 characters, 0001 to 9999)\n"
    "OO\t= Observatory-ID\t\t(2 characters, 01 to 99)\n"
    "HH\t= Hectare-ID\t\t(2 characters, 00 to 99)\n"
    "f\t= free identifier\t\t(1 character, a to z)\n\n"
    "Size info:\n"
    "\tSIZ 100 = plot area of 100 m\u00b2\n"
    "\tSIZ 101 = plot area of 1000 m\u00b2\n\n"
    "Example:\n"
    "\t100_0019(40_21_a).jpg\n\n"
    "\tplot size 100 qm\n"
    "\tobservatory 40\n"
    "\thectare 21\n\n"
    "The function scans the [Plots] for the  triple of this 3 values. At the case of success\n"
    "the corresponding plot number will be written in the [Photographs].");

} // namespace

int PlotSizeOfFileName(const QString& fileName)
{
    if (fileName.indexOf(u'_') != 3)
        return 0;
    if (fileName.startsWith(QLatin1String("100")))
        return 100;
    if (fileName.startsWith(QLatin1String("101")))
        return 1000;
    return 0;
}

int ObservatoryOfFileName(const QString& fileName)
{
    if (fileName.indexOf(u'(', 3) != 8 || fileName.indexOf(u'_', 8) != 11)
        return 0;
    const int v = TwoDigits(fileName, 9);
    return v >= 1 ? v : 0;
}

int HectareOfFileName(const QString& fileName)
{
    if (fileName.indexOf(u'_', 11) != 11 || fileName.indexOf(u'_', 12) != 14)
        return -1;
    return TwoDigits(fileName, 12);
}

QString PlotNumberOfFileName(const QString& fileName)
{
    const QString none = QStringLiteral("unspecified");
    const int size = PlotSizeOfFileName(fileName);
    if (size == 0)
        return none;
    const int observatory = ObservatoryOfFileName(fileName);
    if (observatory == 0)
        return none;
    const int hectare = HectareOfFileName(fileName);
    if (hectare < 0)
        return none;
    dao::Recordset rs;
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [PlotNumber] FROM [Plots] WHERE [KavObs]=")
                                     + dao::QuoteText(QString::number(observatory)) + QStringLiteral(" AND [KavHa]=")
                                     + QString::number(hectare) + PlotSizeClause(size == 100 ? 3 : 4)
                                     + QStringLiteral(" ORDER BY [ID]"));
    const QString plot = rs.IsEOF() ? none : rs.GetFieldValue(0).ToText();
    rs.Close();
    return plot;
}

void AssignFilesToPlots(ToolHost& host)
{
    if (!host.set)
        return;
    if (ui::Message(kIntroduction, ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Assign image files to plots"))
        != ui::Answer::Ok)
        return;
    {
        ui::WaitCursor wait;
        const int32_t id = CurrentId(host);
        if (CountPhotographs(Filter(host)) == 0) {
            ui::Message(QStringLiteral("Sorry, no records in current filter of [Photographs]"));
            return;
        }
        if (CountRows(QStringLiteral("Plots"), QString()) == 0) {
            ui::Message(QStringLiteral("Sorry, no records in [PlotData]"));
            return;
        }
        if (!InOneTransaction([&](dao::Database&) {
                kit::EnsureUnspecifiedPlot();
                CPhotographsSet set;
                OpenLikeView(host, set);
                for (; !set.IsEOF(); set.MoveNext()) {
                    const QString current = set.m_PlotNumber;
                    if (!current.isEmpty() && current != QLatin1String("unknown") && current != QLatin1String("unspecified"))
                        continue;
                    const QString fileName = FileNameOfUrl(set.m_URL);
                    if (fileName.isEmpty())
                        continue;
                    const QString plot = PlotNumberOfFileName(fileName);
                    if (plot == current)
                        continue;
                    set.Edit();
                    set.m_PlotNumber = plot;
                    set.Update();
                }
                set.Close();
            }))
            return;
        if (CountPhotographs(QStringLiteral("[ID]=") + QString::number(id)) == 0 && id != 0) {
            ui::Message(QStringLiteral("Error 803541: Impossible case"));
            return;
        }
        if (host.refresh)
            host.refresh(id, CH_EDIT_ONE);
    }
    Done();
}

} // namespace photos
