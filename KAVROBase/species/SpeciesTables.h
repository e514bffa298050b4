// The columns of the species form that are alike: the nine layer covers, the seven sizes
// and the eighteen fixed term lists, each with its control, its column and its caption.
#pragma once

#include "reference/CodeLists.h"

namespace speciestables {

struct LayerRow {
    int control;
    const char* label;
    const char* column;
};
inline constexpr LayerRow kLayers[] = {
    {1051, "0-5 cm", "[00000005]"},  {1053, "5-15 cm", "[00050015]"}, {1055, "15-50 cm", "[00150050]"},
    {1056, "0.5-1 m", "[00500100]"}, {1057, "1-2 m", "[01000200]"},   {1058, "2-5 m", "[02000500]"},
    {1060, "5-10 m", "[05001000]"},  {1062, "10-20 m", "[10002000]"}, {1064, ">20 m", "[20009999]"},
};

struct SizeRow {
    int control;
    const char* label;
    const char* column;
};
// Leaf sizes first, then height and crown diameter.
inline constexpr SizeRow kSizes[] = {
    {1268, "Leaf length [mm]", "[LeafLength]"},       {1278, "Leaflet length [mm]", "[LeafletLength]"},
    {1270, "Leaf width [mm]", "[LeafWidth]"},         {1282, "Leaflet width [mm]", "[LeafletWidth]"},
    {1272, "Leaf thickness [mm]", "[LeafThickness]"}, {1073, "Height [cm]", "[Height]"},
    {1075, "Crown diameter [cm]", "[Diameter]"},
};

struct TermRow {
    int control;
    const char* label;     // in the form
    const char* column;
    const char* caption;   // in the data-cleaning tip
    reference::CodeList list;
    bool plant;            // in the group of the adult plant, else of the adult leaf
};
using reference::CodeList;
inline constexpr TermRow kTerms[] = {
    {1398, "Life form", "[LifeForm]", "Life form", CodeList::LifeForm, true},
    {1409, "Life cycle duration", "[Duration]", "Duration", CodeList::Duration, true},
    {1399, "Growth form", "[GrowthForm]", "Growth form", CodeList::GrowthForm, true},
    {1210, "Shoot consistency", "[ShootConsistency]", "Shoot consistency", CodeList::ShootConsistency, true},
    {1400, "Shoot type", "[ShootType]", "Shoot type", CodeList::ShootType, true},
    {1415, "Dominant stem colour", "[StemColour]", "Dominant stem colour", CodeList::StemColour, true},
    {1453, "Generative phenological state", "[GenPhenology]", "Generative phenology", CodeList::GenerativePhenology, true},
    {1412, "Vegetative phenological state", "[VegPhenology]", "Vegetative phenology", CodeList::VegetativePhenology, true},
    {1413, "Dominant colour of flower", "[FlowerColour]", "Dominant colour of flower", CodeList::FlowerColour, true},
    {1401, "Fruit type", "[FruitType]", "Fruit type", CodeList::FruitType, true},
    {1404, "Diaspore dispersal type", "[DiasporeDispersalType]", "Diaspore type", CodeList::DiasporeDispersalType, true},
    {1405, "Diaspore size", "[DiasporeSize]", "Diaspore size", CodeList::DiasporeSize, true},
    {1402, "Root type", "[RootType]", "Root type", CodeList::RootType, true},
    {1403, "Subterraneous storage organs", "[SubStorageOrgans]", "Subterraneous storage organs", CodeList::SubStorageOrgans, true},
    {1406, "Leaf form", "[LeafForm]", "Leaf form", CodeList::LeafForm, false},
    {1411, "Leaflet form", "[LeafletForm]", "Leaflet form", CodeList::LeafletForm, false},
    {1407, "Leaf persistence type", "[LeafPersistenceType]", "Leaf persistence", CodeList::LeafPersistenceType, false},
    {1408, "Leaf consistency", "[LeafConsistency]", "Leaf consistency", CodeList::LeafConsistency, false},
};
inline constexpr int kTermCount = 18;

// The seventeen lists that Down, Up, Ctrl+Down and Ctrl+Up serve, in the order they are
// tested (the leaflet form is not among them).
inline constexpr int kKeyLists[] = {1210, 1453, 1412, 1413, 1398, 1402, 1406, 1407, 1408,
                                    1400, 1415, 1401, 1404, 1405, 1403, 1409, 1399};

} // namespace speciestables
