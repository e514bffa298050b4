#include "NewRecordPlot.h"

#include "platform/Host.h"
#include "schema/PlotsSet.h"

namespace kit {

bool OpenPlotsForNewRecord(CPlotsSet& plots)
{
    plots.m_strSort = QStringLiteral("[PlotNumber]");
    plots.Open();
    if (!plots.IsEOF())
        return true;
    ui::Message(QStringLiteral("There is no valid plotnumber.\nEdit first [Plot data]"));
    return false;
}

} // namespace kit
