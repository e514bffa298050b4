// The columns of the taxa form that are alike: text edits, fixed term lists, integer trait
// pairs and the six range groups, each with its controls and columns.
#pragma once

#include "reference/CodeLists.h"

namespace taxatables {

struct TextRow {
    int control;
    const char* label;
    const char* column;
    int maxChars;   // 0: the column's size
};
inline constexpr TextRow kTexts[] = {
    {1471, "Genus", "[Genus]", 0},           {1464, "Epithet", "[Epithet]", 0},
    {1460, "Author", "[AuthorEpithet]", 100}, {1467, "ssp.", "[SubSpecies]", 0},
    {1468, "Author ssp.", "[AuthorSsp]", 100}, {1469, "var.", "[Variety]", 0},
    {1470, "Author var.", "[AuthorVar]", 100}, {1200, "Species name", "[SpeciesName]", 0},
    {1208, "Used field names", "[UsedFieldNames]", 0}, {1274, "Leaf type", "[LeafType]", 35},
    {1300, "Photographs", "[Photographs]", 50}, {1086, "Notes", "[Notes]", 0},
};

struct ListRow {
    int control;
    const char* label;
    const char* column;
    reference::CodeList list;
};
using reference::CodeList;
// The 27 fixed lists; the vulnerability is last (it is shown after the others).
inline constexpr ListRow kLists[] = {
    {1398, "Life form", "[LifeForm]", CodeList::LifeForm},
    {1409, "Life cycle duration", "[Duration]", CodeList::Duration},
    {1399, "Growth form", "[GrowthForm]", CodeList::GrowthForm},
    {1210, "Shoot consistency", "[ShootConsistency]", CodeList::ShootConsistency},
    {1400, "Shoot type", "[ShootType]", CodeList::ShootType},
    {1415, "Dominant stem colour", "[StemColour]", CodeList::StemColour},
    {1401, "Fruit type", "[FruitType]", CodeList::FruitType},
    {1404, "Diaspore dispersal type", "[DiasporeDispersalType]", CodeList::DiasporeDispersalType},
    {1405, "Diaspore size", "[DiasporeSize]", CodeList::DiasporeSize},
    {1402, "Root type", "[RootType]", CodeList::RootType},
    {1403, "Subterraneous storage organs", "[SubStorageOrgans]", CodeList::SubStorageOrgans},
    {1406, "Leaf form", "[LeafForm]", CodeList::LeafForm},
    {1411, "Leaflet form", "[LeafletForm]", CodeList::LeafletForm},
    {1407, "Leaf persistence type", "[LeafPersistenceType]", CodeList::LeafPersistenceType},
    {1408, "Leaf consistency", "[LeafConsistency]", CodeList::LeafConsistency},
    {1410, "Flower type", "[FlowerType]", CodeList::FlowerType},
    {1412, "Flower symmetry", "[FlowerSymmetry]", CodeList::FlowerSymmetry},
    {1414, "Self-incompatibility", "[SelfIncompatibility]", CodeList::SelfIncompatibility},
    {1810, "Grazing value", "[GrazingValue]", CodeList::GrazingValue},
    {1811, "Plant succession", "[PlantSuccession]", CodeList::PlantSuccession},
    {1812, "Grazing status", "[GrazingStatus]", CodeList::GrazingStatus},
    {2014, "Palatability", "[Pallatability]", CodeList::Palatability},
    {2015, "Metabolism", "[Metabolism]", CodeList::Metabolism},
    {2016, "Alien", "[Alien]", CodeList::Alien},
    {2017, "Cites", "[Cites]", CodeList::Cites},
    {2018, "Protected species", "[ProtectedSpecies]", CodeList::ProtectedSpecies},
    {1835, "Vulnerability", "[Vulnerability]", CodeList::Vulnerability},
};

// Lists filled with the terms of a table.
struct TermListRow {
    int control;
    const char* label;
    const char* column;
};
inline constexpr TermListRow kTermLists[] = {
    {1837, "Endemism", "[Endemism]"},
    {1760, "Dominant colour", "[FlowerColour1]"},
    {1762, "Secondary colour", "[FlowerColour2]"},
};

struct PairRow {
    int mean, span;
    const char* label;
    const char* meanColumn;
    const char* spanColumn;
};
inline constexpr PairRow kIntPairs[] = {
    {1490, 1277, "Leaf length [mm]", "[LeafLengthMean]", "[LeafLengthSpan]"},
    {1281, 1284, "Leaflet length [mm]", "[LeafletLengthMean]", "[LeafletLengthSpan]"},
    {1492, 1494, "Leaf width [mm]", "[LeafWidthMean]", "[LeafWidthSpan]"},
    {1496, 1497, "Leaflet width [mm]", "[LeafletWidthMean]", "[LeafletWidthSpan]"},
    {1498, 1499, "Leaf thickness [mm]", "[LeafThicknessMean]", "[LeafThicknessSpan]"},
};

struct RangeRow {
    int from, to, mean, span;
    const char* label;
    const char* meanColumn;
    const char* spanColumn;
};
inline constexpr RangeRow kRanges[] = {
    {1819, 1820, 1813, 1814, "Height [mm]", "[PlantHeightMean]", "[PlantHeightSpan]"},
    {1821, 1822, 1815, 1816, "Width [mm]", "[PlantWidthMean]", "[PlantWidthSpan]"},
    {1823, 1824, 1825, 1826, "Height [mm]", "[FlowerHeightMean]", "[FlowerHeightSpan]"},
    {1827, 1828, 1829, 1830, "Width [mm]", "[FlowerWidthMean]", "[FlowerWidthSpan]"},
    {1831, 1832, 1833, 1834, "Number of flowers", "[FlowerNumberMean]", "[FlowerNumberSpan]"},
    {2221, 2222, 1817, 1818, "Altitude [m]", "[AltitudeMean]", "[AltitudeSpan]"},
};
inline constexpr int kAltitudeMean = 1817;

// The drop-down lists that Down and Up step in while one is open, in the order tested.
inline constexpr int kKeyLists[] = {1848, 1845, 1837, 1835, 1811, 1810, 1812, 1415, 1411, 1403, 1402,
                                    1405, 1404, 1401, 1760, 1762, 1400, 1210, 1408, 1399, 1407, 1406,
                                    1409, 1398, 2014, 2015, 2016, 2017, 2018, 1410, 1412, 1414};

} // namespace taxatables
