// The steps from the oldest layout to 20070809 run one after the other on the fixture, and
// leave the structure that the steps describe.
#include "OldestLayout.h"
#include "StepTest.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include <gtest/gtest.h>

TEST(StepsChain, RunsFromTheOldestLayoutTo20070809)
{
    test::ScopedScriptedHost host;
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    test::BuildAtVersion(path, "20070809");
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), "20070809");
    // What the user is told on the way: the index made twice, and the persons and field
    // books that the relevés do not take over.
    const QStringList texts = host->Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith("The Index of the [DistributionCode] already exists."));
    EXPECT_TRUE(texts[1].startsWith("Message 286751: ")) << texts[1].toStdString();
}

using test::StepTest;

// What version 20070809 holds after the steps from the oldest layout: each table with its
// fields (sorted by name: "name type size") and every relation.
TEST_F(StepTest, TheStructureAt20070809IsWhatTheStepsMake)
{
    At("20070809");
    QStringList tables;
    for (const QString& t : Tables()) {
        QStringList fields = Fields(t);
        fields.sort();
        tables << t + ": " + fields.join(", ");
    }
    EXPECT_LINES(tables, {
        "AdministrationUnits: "
            "AdministrationUnit 10 25, ID 4 4",
        "Countries: "
            "Country 10 30, ID 4 4, Selection 1 1, SelectionTemp 1 1, SelectionTemp_2 1 1, "
            "TextTemp_1 10 255, TextTemp_2 10 255",
        "Distribution: "
            "DistributionCode 10 10, DistributionText 10 50, ID 4 4, Selection 1 1, "
            "SelectionTemp 1 1, SelectionTemp_2 1 1",
        "Endemism: "
            "Endemism 10 100, ID 4 4, Selection 1 1, SelectionTemp 1 1, SelectionTemp_2 1 1",
        "Family: "
            "Family 10 50, ID 4 4, Order 10 50",
        "Fieldbooks: "
            "Fieldbook 10 30",
        "Geomorphology: "
            "EnglishTerm 10 25, FrenchTerm 10 100, GeomorphEnvir_1 10 10, "
            "GeomorphEnvir_2 10 10, GeomorphEnvir_3 10 10, GeomorphEnvir_4 10 10, "
            "Geomorphology 10 25, GermanTerm 10 150, ID 4 4, NumericOrder 7 8, "
            "Selection 1 1, SelectionTemp 1 1, ShortDescription 12 0",
        "Habitat: "
            "Carbonate_HCl-10 3 2, ClayByAnalysis 7 8, ClayByFingerTest 7 8, "
            "CoarseSandByAnalysis 7 8, CoarseSandByFingerTest 7 8, CoarseSiltByAnalysis 7 8, "
            "CoarseSiltByFingerTest 7 8, ColorField 10 12, ColorMunsellDryChroma 7 8, "
            "ColorMunsellDryHue 10 12, ColorMunsellDryValue 7 8, ColorMunsellWetChroma 7 8, "
            "ColorMunsellWetHue 10 12, ColorMunsellWetValue 7 8, ConductivityInWater25 7 8, "
            "ConductivityInWater50 7 8, Date 10 8, FineSandByAnalysis 7 8, "
            "FineSandByFingerTest 7 8, FineSiltByAnalysis 7 8, FineSiltByFingerTest 7 8, "
            "ID 4 4, MicrostructureClass 10 2, MicrostructureDevelopment 10 2, "
            "MiddleSandByAnalysis 7 8, MiddleSandByFingerTest 7 8, MiddleSiltByAnalysis 7 8, "
            "MiddleSiltByFingerTest 7 8, Notes 12 0, NumericOrder 7 8, PHValueInCaCl2 7 8, "
            "PHValueInWater 7 8, PNR 10 12, SandByAnalysis 7 8, SandByFingerTest 7 8, "
            "Selection 1 1, SelectionTemp 1 1, SiltByAnalysis 7 8, SiltByFingerTest 7 8, "
            "SoilType 10 50, TextureClassByAnalysis 10 3, TextureClassByFingerTest 10 3",
        "Individuals: "
            "Abscissa 3 2, Age 10 10, ConsecutiveNumber 3 2, Date 10 8, FlowerCount 3 2, "
            "FruitCount 3 2, Height 7 8, ID 4 4, IndividualNumber 3 2, Length 7 8, "
            "Name 10 110, Notes 10 255, NumericOrder 7 8, Ordinate 3 2, PNR 10 12, "
            "Selection 1 1, SelectionTemp 1 1, Sex 10 10, SizeRange 10 10, Vitality 10 10, "
            "Width 7 8",
        "LandUse: "
            "Date 10 8, ID 4 4, LandUse 10 50, NumericOrder 7 8, PNR 10 12, Selection 1 1, "
            "SelectionTemp 1 1",
        "Literature: "
            "ID 4 4, LiteratureCode 10 15, LiteratureText 10 255",
        "MicroTopography: "
            "ID 4 4, Microtopography 10 30, SelectionTemp 1 1, SelectionTemp_2 1 1",
        "Photographs: "
            "CollectionNumber 10 12, Date 10 8, Filename 10 100, ID 4 4, Notes 10 255, "
            "PNR 10 12, Photographer 10 255, Selection 1 1, SelectionTemp 1 1, "
            "Source 10 255, SpeciesName 10 110, URL 10 255",
        "PlotAdditionalPoints: "
            "ID 4 4, Latitude 7 8, PNR 10 12",
        "Plots: "
            "AdministrationUnit 10 25, Altitude 3 2, Country 10 30, Date 10 8, "
            "Exposition 7 8, Foto 10 50, GPSMap 10 20, GeomorphETerm 10 25, "
            "Geomorphology 10 25, GridOfMap 10 50, HabitatDescription 10 255, ID 4 4, "
            "Inclination 7 8, KavHa 3 2, KavObs 10 20, KavRank 3 2, "
            "LatiDecimalDegreeCenterPoint 7 8, LatiDecimalDegreeCornerPoint 7 8, "
            "Locality 10 255, LongDecimalDegreeCenterPoint 7 8, "
            "LongDecimalDegreeCornerPoint 7 8, MarkCode 10 25, MicroTopography 10 30, "
            "NotesCommon 10 255, NotesLocalTopo 10 255, NotesMicroTopo 10 255, "
            "NumericOrder 7 8, PNR 10 12, PlotLength 7 8, PlotSize 7 8, PointAccuracy 10 20, "
            "REMARKS 10 255, Selection 1 1, SelectionTemp 1 1, SlopeComplexity 10 8, "
            "SlopePosition 10 10, SlopeShape 10 16, TypeOfPlot 10 25",
        "ReleveHeader: "
            "Cover 7 8, Date 10 8, ID 4 4, PNR 10 12, VegetationClass 10 50",
        "Releves: "
            "Date 10 8, Fieldbook 10 30, ID 4 4, Notes 12 0, NumericOrder 7 8, PNR 10 12, "
            "Photo 10 255, ReleveNumber 10 50, ResponsiblePerson 10 25, Selection 1 1, "
            "SelectionTemp 1 1",
        "ResponsiblePersons: "
            "ResponsiblePerson 10 25",
        "Settings: "
            "Content 10 255, ID 4 4, Kind 10 20",
        "Species: "
            "CollNumberExtern 10 12, CollectionNumber 10 12, Cover 10 10, Date 10 8, ID 4 4, "
            "Layer 10 10, NumericOrder 7 8, PNR 10 12, Selection 1 1, SelectionTemp 1 1, "
            "SpeciesName 10 110",
        "Specimen: "
            "CollectionNumber 10 12, FieldNoOld 10 12, HerbariumID 10 12, ID 4 4, "
            "LivPlants2ndGen 3 2, Notes 10 255, NumericOrder 7 8, SelectionTemp 1 1, "
            "SpeciesName 10 110",
        "SpecimenLiterature: "
            "ChangeDate 10 8, CollectionNumber 10 12, ID 4 4, LiteratureCode 10 25, "
            "Pages 10 50",
        "Substitute: "
            "ID 4 4, Original 10 110, Selection 1 1, SelectionTemp 1 1, SelectionTemp_2 1 1, "
            "Substitute 10 110",
        "Synonyms: "
            "AuthorEpithet 10 100, AuthorSsp 10 100, AuthorVar 10 100, Epithet 10 50, "
            "Genus 10 50, HomotypicSynonym 1 1, ID 4 4, Notes 10 255, NumericOrder 7 8, "
            "Selection 1 1, SelectionTemp 1 1, SelectionTemp_2 1 1, SpeciesSynonym 10 110, "
            "SpeciesValidName 10 110, SubSpecies 10 50, Variety 10 50",
        "Taxa: "
            "Alien 10 15, AltitudeMean 3 2, AltitudeSpan 3 2, Cites 10 15, Endemism 10 100, "
            "Family 10 50, FlowerColour 10 40, GrazingStatus 10 16, GrazingValue 10 7, ID 4 4, Metabolism 10 7, "
            "Pallatability 10 15, PlantHeightMean 3 2, PlantHeightSpan 3 2, "
            "PlantSuccession 10 15, PlantWidthMean 3 2, PlantWidthSpan 3 2, "
            "ProtectedSpecies 10 7, RootType 10 11, Selection 1 1, SelectionTemp 1 1, "
            "SpeciesName 10 110, Vulnerability 10 7",
        "TaxaDistribution: "
            "DistributionCode 10 10, ID 4 4, SpeciesName 10 110",
        "TaxaLiterature: "
            "ID 4 4, LiteratureCode 10 25, Pages 10 50, SpeciesName 10 110",
        "TypesOfPlots: "
            "TypeOfPlot 10 25",
        "WorkNames: "
            "ID 4 4, Name 10 110, PicklistSpecies 1 1, Selection 1 1, SelectionTemp 1 1",
    });
    EXPECT_LINES(Relations(), {
        "AdministrationUnits.AdministrationUnit -> Plots.AdministrationUnit",
        "Distribution.DistributionCode -> TaxaDistribution.DistributionCode",
        "Endemism.Endemism -> Taxa.Endemism",
        "Fieldbooks.Fieldbook -> Releves.Fieldbook",
        "Geomorphology.EnglishTerm -> Plots.GeomorphETerm",
        "Literature.LiteratureCode -> SpecimenLiterature.LiteratureCode",
        "Literature.LiteratureCode -> TaxaLiterature.LiteratureCode",
        "MicroTopography.Microtopography -> Plots.MicroTopography",
        "Plots.PNR -> Individuals.PNR",
        "Plots.PNR -> Photographs.PNR",
        "Plots.PNR -> Releves.PNR",
        "ResponsiblePersons.ResponsiblePerson -> Photographs.Photographer",
        "ResponsiblePersons.ResponsiblePerson -> Releves.ResponsiblePerson",
        "Taxa.SpeciesName -> TaxaDistribution.SpeciesName",
        "Taxa.SpeciesName -> TaxaLiterature.SpeciesName",
        "TypesOfPlots.TypeOfPlot -> Plots.TypeOfPlot",
        "WorkNames.Name -> Individuals.Name",
        "WorkNames.Name -> Photographs.SpeciesName",
    });
    // The relevés hold the plot numbers and dates in use, the persons and field books.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Releves").value(0), "5");
}
