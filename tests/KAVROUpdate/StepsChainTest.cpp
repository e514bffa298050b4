// The steps from the oldest layout to 20070809 run one after the other on the fixture, and
// leave the structure that the steps describe.
#include "OldestLayout.h"
#include "StepTest.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"

#include "UpdateChain.h"

#include <gtest/gtest.h>

// The run gives two results that are checked separately: the version mark stored in the database
// file, and the messages the scripted host gathered on the way. A chain that reaches its version
// but tells the user something more, less or different therefore fails as well. The suite name
// StepsChain is used with plain TEST; GoogleTest refuses TEST and TEST_F tests under one suite
// name, so a test that needs the StepTest fixture goes under that name, as the next one does.
TEST(StepsChain, RunsFromTheOldestLayoutTo20070809)
{
    // The host has to stand before the first step runs, because the texts read from it further
    // down are those raised while the steps work. Created after the build, it would have nothing
    // to report.
    test::ScopedScriptedHost host;
    // Objects of a scope are destroyed in reverse order, so the directory goes before the host
    // does. It has to live until the last use of the path, since the stored mark is read from the
    // file again after the build.
    test::TempDir dir;
    const QString path = dir.File("old.sqlite");
    // The second argument is the version to arrive at, not the step to run last. A chain step is
    // known by the version it starts from, so the step whose "from" is 20070809 is the first one
    // that does not run here.
    test::BuildAtVersion(path, "20070809");
    // The mark is read back from the file by its path and not taken from a result of the build, so
    // it shows what was really stored. The conversion to std::string compares the characters with
    // the literal and lets a failure print both as readable text.
    EXPECT_EQ(update::StoredVersionMark(path).toStdString(), "20070809");
    // What the user is told on the way: the index made twice, and the persons and field
    // books that the relevés do not take over.
    const QStringList texts = host->Texts();
    // This has to be an ASSERT: the next two checks index the list, and with fewer than two texts
    // they would reach past its end. The exact count also catches an additional notice from any
    // step; the joined texts in the failure output then show which one it was.
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    // The texts stand in the order in which they were raised, so the index notice is expected
    // before the other one. Only its beginning is compared, which leaves the rest of the wording
    // free. The notice does not end the chain: the mark checked above is already that of the last
    // version wanted.
    EXPECT_TRUE(texts[0].startsWith("The Index of the [DistributionCode] already exists."));
    // The colon and the blank belong to the comparison: without them a longer number beginning
    // with the same digits would match too.
    EXPECT_TRUE(texts[1].startsWith("Message 286751: ")) << texts[1].toStdString();
}

using test::StepTest;

// What version 20070809 holds after the steps from the oldest layout: each table with its
// fields (sorted by name: "name type size") and every relation.
TEST_F(StepTest, TheStructureAt20070809IsWhatTheStepsMake)
{
    // This has to come first, as Tables, Fields, Relations and Rows below all read the database
    // that it brings to the version.
    At("20070809");
    QStringList tables;
    // The tables keep the order in which Tables returns them; only the fields within a table are
    // sorted here. A table that a step adds, drops or renames changes the list by a whole line.
    for (const QString& t : Tables()) {
        // Each entry carries name, type and size, so "Country 10 30" is the field Country of type
        // 10 and size 30. Required, default value, attributes and indexes are not part of it, and
        // a step that changes only those passes here. The list is a copy that is not const,
        // because it is sorted in place.
        QStringList fields = Fields(t);
        // Sorting makes the result independent of the position of a field in its table. The
        // default order is case sensitive and goes by character code: digits come first, then
        // capitals, then small letters. So 00000005 stands before Abundance, and PNR before
        // PlotLength. The blank after a name sorts before any letter, which puts "Selection 1 1"
        // before "SelectionTemp 1 1". A new expected field has to be placed by the same rule.
        fields.sort();
        tables << t + ": " + fields.join(", ");
    }
    // Adjacent literals are joined into one string, and only a comma outside the quotes starts the
    // next table. Forgetting that comma would melt two tables into one line. Where a break falls
    // inside an entry, the blank has to stay on one of the two sides, as in "SoilType 10" followed
    // by " 30". The names are those of this version: the plot number is still PNR and the species
    // name in WorkNames still Name, both of which are renamed by 20110201.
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
            "BioticCrust 7 8, Bolders 7 8, Carbonate_HCl-10 3 2, ClayByAnalysis 7 8, "
            "ClayByFingerTest 7 8, CoarseSandByAnalysis 7 8, CoarseSandByFingerTest 7 8, "
            "CoarseSiltByAnalysis 7 8, CoarseSiltByFingerTest 7 8, ColorField 10 12, "
            "ColorMunsellDryChroma 7 8, ColorMunsellDryHue 10 12, ColorMunsellDryValue 7 8, "
            "ColorMunsellWetChroma 7 8, ColorMunsellWetHue 10 12, ColorMunsellWetValue 7 8, "
            "ConductivityInWater25 7 8, ConductivityInWater50 7 8, Date 10 8, DeadWood 7 8, Dung "
            "7 8, FineMaterial 7 8, FineSandByAnalysis 7 8, FineSandByFingerTest 7 8, "
            "FineSiltByAnalysis 7 8, FineSiltByFingerTest 7 8, GeologicalFormation 10 60, Gravel "
            "7 8, GulleyErosion 10 10, ID 4 4, LITH 10 80, LichensCover 7 8, LichensHeight 3 2, "
            "LimitationCrust 10 20, MicroTopography 10 60, MicrostructureClass 10 2, "
            "MicrostructureDevelopment 10 2, MiddleSandByAnalysis 7 8, MiddleSandByFingerTest 7 "
            "8, MiddleSiltByAnalysis 7 8, MiddleSiltByFingerTest 7 8, MossesCover 7 8, "
            "MossesHeight 3 2, Notes 12 0, NumericOrder 7 8, O_CHEKRU 7 8, O_MAT 10 25, "
            "OtherBioticSoil 10 50, PHValueInCaCl2 7 8, PHValueInWater 7 8, PNR 10 12, "
            "RillErosion 10 10, RockOutcrops 7 8, SandByAnalysis 7 8, SandByFingerTest 7 8, "
            "Selection 1 1, SelectionTemp 1 1, SheetErosion 10 10, ShiftingSand 10 10, "
            "SiltByAnalysis 7 8, SiltByFingerTest 7 8, SoftLitter 7 8, SoilDepth 7 8, SoilType 10"
            " 30, StonesLarge 7 8, StonesMedium 7 8, StonesSmall 7 8, TermiteMounds 10 255, "
            "TextureClassByAnalysis 10 3, TextureClassByFingerTest 10 3, WaterDeposition 10 10, "
            "WindDeposition 10 10, WindErosion 10 10",
        "Individuals: "
            "Abscissa 3 2, Age 10 10, ConsecutiveNumber 3 2, Date 10 8, FlowerCount 3 2, "
            "FruitCount 3 2, Height 7 8, ID 4 4, IndividualNumber 3 2, Length 7 8, "
            "Name 10 110, Notes 10 255, NumericOrder 7 8, Ordinate 3 2, PNR 10 12, "
            "Selection 1 1, SelectionTemp 1 1, Sex 10 10, SizeRange 10 10, Vitality 10 10, "
            "Width 7 8",
        "LandUse: "
            "BrowsingEffects 10 10, BushEncroachmentEffects 10 10, CattlePresence 10 10, Date 10 "
            "8, DonkeysPresence 10 10, GameAndOtherPresence 10 10, GoatsPresence 10 10, "
            "GrazingEffects 10 10, HorsesPresence 10 10, ID 4 4, NumericOrder 7 8, "
            "OtherLandUseDescription 10 50, OtherLandUseEffects 10 10, PNR 10 12, Selection 1 1, "
            "SelectionTemp 1 1, SheepPresence 10 10, TramplingEffects 10 10, WoodCuttingEffects "
            "10 10",
        "Literature: "
            "ID 4 4, LiteratureCode 10 15, LiteratureText 10 255",
        "MicroTopography: "
            "ID 4 4, Microtopography 10 30, SelectionTemp 1 1, SelectionTemp_2 1 1",
        "Photographs: "
            "CollectionNumber 10 12, Date 10 8, Filename 10 100, ID 4 4, Notes 10 255, "
            "PNR 10 12, Photographer 10 255, Selection 1 1, SelectionTemp 1 1, "
            "Source 10 255, SpeciesName 10 110, URL 10 255",
        "PlotAdditionalPoints: "
            "ID 4 4, LatiDecDegAdditionalCorner 7 8, LatiDecDegSecondDiagonalCorner 7 8, "
            "LatiDecimalDegreeFirstOutsidePoint 7 8, LatiDecimalDegreeSecondOutsidePoint 7 8, "
            "LongDecDegAdditionalCorner 7 8, LongDecDegSecondDiagonalCorner 7 8, "
            "LongDecimalDegreeFirstOutsidePoint 7 8, LongiDecimalDegreeSecondOutsidePoint 7 8, "
            "PNR 10 12",
        "Plots: "
            "AdministrationUnit 10 25, Altitude 3 2, Country 10 30, Date 10 8, Exposition 7 8, "
            "Foto 10 50, GPSMap 10 20, GeomorphETerm 10 25, Geomorphology 10 25, GridOfMap 10 50,"
            " HabitatDescription 10 255, ID 4 4, Inclination 7 8, KavHa 3 2, KavObs 10 20, "
            "KavRank 3 2, LatiDecimalDegreeCenterPoint 7 8, LatiDecimalDegreeCornerPoint 7 8, "
            "Locality 10 255, LongDecimalDegreeCenterPoint 7 8, LongDecimalDegreeCornerPoint 7 8,"
            " MarkCode 10 15, MicroTopography 10 30, NotesCommon 10 255, NotesLocalTopo 10 255, "
            "NotesMicroTopo 10 255, NumericOrder 7 8, PNR 10 12, PNRALT 10 30, PlotLength 7 8, "
            "PlotSize 7 8, PointAccuracy 10 20, REMARKS 10 255, Selection 1 1, SelectionTemp 1 1,"
            " SlopeComplexity 10 8, SlopePosition 10 40, SlopeShape 10 16, TypeOfPlot 10 25",
        "ReleveHeader: "
            "Date 10 8, ID 4 4, PNR 10 12, Value 10 20, VegetationClass 10 50",
        "Releves: "
            "Date 10 8, Fieldbook 10 30, ID 4 4, Notes 12 0, NumericOrder 7 8, PNR 10 12, "
            "Photo 10 255, ReleveNumber 10 50, ResponsiblePerson 10 25, Selection 1 1, "
            "SelectionTemp 1 1",
        "ResponsiblePersons: "
            "ResponsiblePerson 10 25",
        "Settings: "
            "Content 10 255, ID 4 4, Kind 10 20",
        "Species: "
            "00000005 7 8, 00050015 7 8, 00150050 7 8, 00500100 7 8, 01000200 7 8, 02000500 7 8, "
            "05001000 7 8, 10002000 7 8, 20009999 7 8, Abundance 10 15, Autor 10 10, Birdview 7 "
            "8, CollNumberExtern 10 12, CollectionNumber 10 12, Date 10 8, Diameter 3 2, "
            "DiasporeDispersalType 10 15, DiasporeSize 10 17, Duration 10 15, FAM 10 20, "
            "FieldName 10 110, FlowerColour 10 40, FruitType 10 20, GenPhenology 10 20, "
            "GrowthForm 10 40, Habitat 10 34, Height 3 2, ID 4 4, INCOLL 10 8, LeafConsistency 10"
            " 15, LeafForm 10 15, LeafLength 3 2, LeafPersistenceType 10 15, LeafThickness 3 2, "
            "LeafType 10 35, LeafWidth 3 2, LeafletForm 10 15, LeafletLength 3 2, LeafletWidth 3 "
            "2, LifeForm 10 37, NumericOrder 7 8, PNR 10 12, Photographs 10 50, Remarks 12 0, "
            "RootType 10 10, SafeSite 10 20, Selection 1 1, SelectionTemp 1 1, ShootConsistency "
            "10 20, ShootType 10 20, SpeciesName 10 110, StemColour 10 20, SubStorageOrgans 10 "
            "15, VegPhenology 10 21",
        "Specimen: "
            "AuthorEpithet 10 100, AuthorSsp 10 100, AuthorVar 10 100, CfEpithet 1 1, CfGenus 1 "
            "1, ChangeDate 10 8, CollectionNumber 10 12, DeterminedBy 10 50, Epithet 10 50, "
            "EtikettAltitude 1 1, EtikettFlowerColour 1 1, EtikettGeomorph 1 1, EtikettGrowthForm"
            " 1 1, EtikettHabitat 1 1, EtikettLandscape 1 1, EtikettLatitude 1 1, EtikettLifeForm"
            " 1 1, EtikettLocality 1 1, EtikettLongitude 1 1, EtikettPlotnumber 1 1, "
            "EtikettSlopePosition 1 1, External_FNR 10 30, FieldNoOld 10 12, Fieldname 10 110, "
            "Fruits 1 1, Genus 10 50, Herbarium 10 35, HerbariumID 10 35, ID 4 4, IDDate 10 8, "
            "LivPlants2ndGen 3 2, LivingPlantMaterial 1 1, Location 10 30, Notes 12 0, "
            "NumberOfHerbariumSpecimen 3 2, NumberOfLivingPlants 3 2, NumericOrder 7 8, Photo 10 "
            "255, Selection 1 1, SelectionTemp 1 1, SpeciesName 10 110, StateOfFruits 10 50, "
            "StateOfProcessing 10 50, SubSpecies 10 50, TypeOfMaterialCode 10 6, Variety 10 50",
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
            "Alien 10 15, AltitudeMean 3 2, AltitudeSpan 3 2, AuthorEpithet 10 100, AuthorSsp 10 "
            "100, AuthorVar 10 100, Cites 10 15, DiasporeDispersalType 10 15, DiasporeSize 10 17,"
            " Duration 10 15, Endemism 10 100, Epithet 10 50, Family 10 50, FlowerColour 10 40, "
            "FruitType 10 20, Genus 10 50, GrazingStatus 10 16, GrazingValue 10 7, GrowthForm 10 "
            "40, ID 4 4, LeafConsistency 10 15, LeafForm 10 15, LeafLengthMean 3 2, "
            "LeafLengthSpan 3 2, LeafPersistenceType 10 15, LeafThicknessMean 3 2, "
            "LeafThicknessSpan 3 2, LeafType 10 35, LeafWidthMean 3 2, LeafWidthSpan 3 2, "
            "LeafletForm 10 15, LeafletLengthMean 3 2, LeafletLengthSpan 3 2, LeafletWidthMean 3 "
            "2, LeafletWidthSpan 3 2, LifeForm 10 37, Metabolism 10 7, Notes 12 0, Pallatability "
            "10 15, Photographs 10 50, PlantHeightMean 3 2, PlantHeightSpan 3 2, PlantSuccession "
            "10 15, PlantWidthMean 3 2, PlantWidthSpan 3 2, ProtectedSpecies 10 7, RootType 10 "
            "11, Selection 1 1, SelectionTemp 1 1, ShootConsistency 10 20, ShootType 10 20, "
            "SpeciesName 10 110, StemColour 10 20, SubSpecies 10 50, SubStorageOrgans 10 15, "
            "UsedFieldNames 12 0, Variety 10 50, Vulnerability 10 7",
        "TaxaDistribution: "
            "DistributionCode 10 10, ID 4 4, SpeciesName 10 110",
        "TaxaLiterature: "
            "ID 4 4, LiteratureCode 10 25, Pages 10 50, SpeciesName 10 110",
        "TypesOfPlots: "
            "TypeOfPlot 10 25",
        "WorkNames: "
            "ID 4 4, Name 10 110, PicklistSpecies 1 1, Selection 1 1, SelectionTemp 1 1",
    });
    // The referenced field stands on the left, the field that refers to it on the right. The two
    // may differ in name, as WorkNames.Name and Photographs.SpeciesName do, and in size:
    // LiteratureCode has 15 in Literature but 25 in the tables that refer to it. Countries has no
    // relation to Plots yet, and Species none to Plots or WorkNames; the test at 20110201 expects
    // those of Species. A relation added by an earlier step has to be entered here.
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
