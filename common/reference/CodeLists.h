// Code lists of enumerated fields: for each coded text column the fixed vocabulary that
// its pick list offers, in the order shown. A coded column stores the chosen term's text.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace reference {

// One value per fill routine (FillCombo<Name>). LeafForm/LeafletForm and
// Alien/ProtectedSpecies hold the same terms and stay separate lists.
enum class CodeList {
    MarkCode, SlopeComplexity, SlopePosition, SlopeShape, MicrostructureClass,
    MicrostructureDevelopment, TextureClass, Age, Sex, SizeRange, Vitality, Language,
    LifeForm, Duration, GrowthForm, ShootConsistency, ShootType, StemColour, LeafForm,
    LeafletForm, LeafPersistenceType, LeafConsistency, FruitType, DiasporeDispersalType,
    DiasporeSize, RootType, SubStorageOrgans, FlowerColour, GenerativePhenology,
    VegetativePhenology, FlowerType, FlowerSymmetry, SelfIncompatibility, GrazingValue,
    GrazingStatus, PlantSuccession, Palatability, Metabolism, Vulnerability, Cites, Alien,
    ProtectedSpecies, PlantClass, LandscapeElementGroups,
};
inline constexpr int kCodeListCount = 44;

// The terms of a list, in order; each list closes with "unknown" (the three soil lists
// of habitats with "--"). LandscapeElementGroups gives the groups without "All".
std::span<const QStringView> CodeListTerms(CodeList list);

// The terms of a list as a string list, ready to append to a box.
QStringList CodeListTermList(CodeList list);

// The landscape-element groups, headed by "All" when withAll is set.
QStringList LandscapeElementGroups(bool withAll);

} // namespace reference
