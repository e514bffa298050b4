#include "PlotRecord.h"

#include "schema/ObservatoriesSet.h"

namespace kit {

namespace {

// The columns a copy takes from its source unchanged.
constexpr const char* kCopiedColumns[] = {
    "[Date]", "[Country]", "[AdministrationUnit]", "[TypeOfPlot]", "[MarkCode]", "[Locality]",
    "[BioGeo]", "[PointAccuracy]", "[GPSMap]", "[GridOfMap]", "[LatiDecimalDegreeCenterPoint]",
    "[LongDecimalDegreeCenterPoint]", "[LatiDecimalDegreeCornerPoint]", "[LongDecimalDegreeCornerPoint]",
    "[Altitude]", "[Exposition]", "[Inclination]", "[SlopeEl_ETerm]", "[SmallscEl_ETerm]",
    "[SlopePosition]", "[SlopeComplexity]", "[SlopeShape]", "[LndscpEl_Height]", "[LndscpEl_Width]",
    "[LndscpEl_Depth]", "[LndscpEl_Diameter]", "[SmallscEl_height]", "[SmallscEl_width]",
    "[SmallscEl_depth]", "[SmallscEl_diameter]", "[NotesSmallscEl]", "[NotesGeneral]", "[HabitatType]",
    "[Biome]", "[JokerA]", "[JokerB]", "[NotesLocalTopo]", "[NotesLandscape]", "[Foto]", "[SOTERUnitID]",
    "[NumericOrder]", "[KavObs]", "[KavHa]", "[KavRank]", "[PlotSize]", "[PlotLength]",
    "[GridResolution]", "[Selection]",
};

// The observatory of every new plot, made when missing.
void EnsureUnknownObservatory()
{
    CObservatoriesSet obs;
    obs.Open();
    if ((obs.IsBOF() && obs.IsEOF()) || !obs.FindFirst(QStringLiteral("[ObservatoryID]='unknown'"))) {
        obs.AddNew();
        obs.SetFieldValue(QStringLiteral("[ObservatoryID]"), QStringLiteral("unknown"));
        obs.SetFieldValue(QStringLiteral("[ObservatoryName]"), QStringLiteral("unknown"));
        obs.Update();
    }
    obs.Close();
}

} // namespace

void InitPlotRecord(int mode, const QString& plotNumber, dao::Recordset& target, dao::Recordset* source)
{
    target.SetFieldValue(QStringLiteral("[PlotNumber]"), plotNumber);
    target.SetFieldValue(QStringLiteral("[PNRALT]"), QString());
    if (mode == 2 && source) {
        for (const char* column : kCopiedColumns) {
            const QString name = QString::fromLatin1(column);
            target.SetFieldValue(name, source->GetFieldValue(name));
        }
        for (const char* column : {"[Landscape]", "[LndscpEl_ETerm]"}) {
            const QString name = QString::fromLatin1(column);
            const QString value = source->GetFieldValue(name).ToText();
            target.SetFieldValue(name, value.isEmpty() ? QStringLiteral("unknown") : value);
        }
    } else {
        const QString unknown = QStringLiteral("unknown");
        for (const char* column : {"[Country]", "[AdministrationUnit]", "[TypeOfPlot]", "[MarkCode]",
                                   "[Landscape]", "[LndscpEl_ETerm]", "[SlopeEl_ETerm]", "[SmallscEl_ETerm]",
                                   "[SlopePosition]", "[SlopeComplexity]", "[SlopeShape]"})
            target.SetFieldValue(QString::fromLatin1(column), unknown);
        for (const char* column : {"[Date]", "[Locality]", "[BioGeo]", "[PointAccuracy]", "[GPSMap]",
                                   "[GridOfMap]", "[NotesSmallscEl]", "[NotesGeneral]", "[HabitatType]",
                                   "[Biome]", "[JokerA]", "[JokerB]", "[NotesLocalTopo]", "[NotesLandscape]",
                                   "[Foto]"})
            target.SetFieldValue(QString::fromLatin1(column), QString());
        for (const char* column : {"[LatiDecimalDegreeCenterPoint]", "[LongDecimalDegreeCenterPoint]",
                                   "[LatiDecimalDegreeCornerPoint]", "[LongDecimalDegreeCornerPoint]",
                                   "[LndscpEl_Height]", "[LndscpEl_Width]", "[LndscpEl_Depth]",
                                   "[LndscpEl_Diameter]", "[SmallscEl_height]", "[SmallscEl_width]",
                                   "[SmallscEl_depth]", "[SmallscEl_diameter]", "[NumericOrder]", "[PlotSize]",
                                   "[PlotLength]"})
            target.SetFieldValue(QString::fromLatin1(column), 0.0);
        target.SetFieldValue(QStringLiteral("[Altitude]"), short(-999));
        target.SetFieldValue(QStringLiteral("[Exposition]"), -1.0);
        target.SetFieldValue(QStringLiteral("[Inclination]"), -1.0);
        target.SetFieldValue(QStringLiteral("[SOTERUnitID]"), 0);
        target.SetFieldValue(QStringLiteral("[KavHa]"), short(-1));
        target.SetFieldValue(QStringLiteral("[KavRank]"), short(-1));
        target.SetFieldValue(QStringLiteral("[GridResolution]"), 1.0);
        target.SetFieldValue(QStringLiteral("[Selection]"), false);
        EnsureUnknownObservatory();
        target.SetFieldValue(QStringLiteral("[KavObs]"), unknown);
    }
    for (const char* column : {"[SelectionTemp]", "[SelectionTemp_2]"}) {
        const QString name = QString::fromLatin1(column);
        target.SetFieldValue(name, source ? source->GetFieldValue(name).ToBool() : false);
    }
}

} // namespace kit
