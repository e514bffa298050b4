// Fixed data of the prepared records of defined terms. The order, family and genus lists
// are derived from the taxonomy tables (PreparedRecords.cpp); this file holds what they
// leave out, and the lists that stand on their own.
#include "reference/PreparedRecordsData.h"

namespace reference::detail {

// Keys of the order table that the prepared orders leave out.
constexpr QStringView kOmittedOrders[] = {
    u"Bruniales", u"Callitrichales", u"Jungermanniales", u"Lecanorales", u"Teloschistales",
};

// Families of the family table that the prepared families leave out.
constexpr QStringView kOmittedFamilies[] = {
    u"Aquifoliaceae", u"Cheilanthaceae", u"Eriospermaceae", u"Haemodoraceae",
    u"Hemerocallidaceae", u"Hypericaceae", u"Jungermanniaceae", u"Kirkiaceae", u"Lemnaceae",
    u"Mimosaceae", u"Parmeliaceae", u"Penaeaceae", u"Periplocaceae", u"Podocarpaceae",
    u"Psoraceae", u"Ptaeroxylaceae", u"Ramalinaceae", u"Schizaeaceae", u"Simaroubaceae",
    u"Strelitziaceae", u"Teloschistaceae", u"Woodsiaceae",
};

// Families that stand out of their alphabetical place, each right after another family.
constexpr FamilyPlacement kFamilyPlacements[] = {
    {u"Caesalpiniaceae", u"Caryophyllaceae"},
    {u"Myrothamnaceae", u"Myrsinaceae"},
    {u"Portulacaceae", u"Pottiaceae"},
};

// Genera of the genus table that the prepared genera leave out.
constexpr QStringView kOmittedGenera[] = {
    u"Adenandra", u"Adenoglossa", u"Amaryllis", u"Anisocalyx", u"Antherotoma", u"Anthocleista",
    u"Astroloba", u"Berzelia", u"Boophone", u"Braunisa", u"Brunia", u"Bulbinella", u"Calopsis",
    u"Cannomois", u"Chondropetalum", u"Coleonema", u"Crocyllis", u"Defrosia", u"Elytropappus",
    u"Hermas", u"Herreanthus", u"Hymenodictyon", u"Lanaria", u"Lasiochloa", u"Leptospermum",
    u"Leucospermum", u"Lobostemon", u"Macrostylis", u"Manilkara", u"Mimusops", u"Muraltia",
    u"Myrsiphyllum", u"Namaquanthus", u"Notechidnopsis", u"Nuxia", u"Ophthalmophyllum",
    u"Orphium", u"Orthopterum", u"Penaea", u"Phaenocoma", u"Pomaria", u"Pseudopentameris",
    u"Restio", u"Saltera", u"Sopubia", u"Sparmannia", u"Sphalmanthus", u"Staavia", u"Stilbe",
    u"Testudinaria", u"Thamnochortus", u"Wachendorfia",
};

// Entries of the prepared genera that are no genus of the genus table.
constexpr QStringView kExtraGenera[] = {u"plant"};

// The rows run by growth form, from forest through woodland, savanna, shrubland and grassland to
// herbland, not by alphabet. Sorting them would break up these groups, so a new formation belongs
// beside its kin, ahead of the closing "unknown".
constexpr QStringView kPlantFormations[] = {
    u"rainforest",
    u"semideciduous forest",
    u"deciduous forest",
    u"woodland",
    u"savanna (grassy)",
    u"savanna (tree dominated)",
    u"savanna (thorn shrub and small trees)",
    u"savanna (bush encroached)",
    u"savanna (shrub)",
    u"savanna (dwarf shrub)",
    u"shrubland (non-succulent)",
    u"shrubland (stem succulent);",
    u"shrubland (partly stem succulent)",
    u"dwarf shrubland (non-succulent)",
    u"dwarf shrubland (leaf succulent)",
    u"dwarf shrubland (partly stem succulent)",
    u"dwarf shrubland (partly leaf succulent)",
    u"grassland (perennial)",
    u"grassland (annual)",
    u"perennial herbland (non-succulent)",
    u"perennial herbland (non-succulent)",
    u"annual herbland (non-succulent)",
    u"annual herbland (leaf succulent)",
    u"unknown",
};

// Compare these entries as whole texts, because some begin with others: "fairy circle" also opens
// "fairy circle with luxury belt", which in turn opens the entry with the matrix halo. A search by
// prefix that stops at the first hit would take all three for a plain "fairy circle".
constexpr QStringView kSpecVegPatterns[] = {
    u"riverine forest",
    u"riverine shrubland",
    u"linear tree oasis",
    u"linear shrub oasis",
    u"linear dwarf shrub oasis",
    u"fairy circle",
    u"fairy circle with luxury belt",
    u"fairy circle with luxury belt and matrix halo",
    u"megacircle",
    u"heuweltjie",
    u"shrub patches under tree canopy",
    u"grass patches under tree canopy",
    u"herb patches under tree canopy",
    u"unknown",
};

// The observatory chain, in order; "--" stands where an entry has no site name.
constexpr PreparedObservatory kObservatories[] = {
    {u"S01", u"Sample site S01"},
    {u"S02", u"Sample site S02"},
    {u"S03", u"Sample site S03"},
    {u"S04", u"Sample site S04"},
    {u"S05", u"Sample site S05"},
    {u"S06", u"Sample site S06"},
    {u"S07", u"--"},
    {u"S08", u"Sample site S08"},
    {u"S09", u"Sample site S09"},
    {u"S10", u"Sample site S10"},
    {u"S11", u"Sample site S11"},
    {u"S12", u"Sample site S12"},
    {u"S13", u"--"},
    {u"S14", u"--"},
    {u"S15", u"--"},
    {u"S16", u"Sample site S16"},
    {u"S17", u"Sample site S17"},
    {u"S18", u"Sample site S18"},
    {u"S19", u"--"},
    {u"S20", u"Sample site S20"},
    {u"S21", u"Sample site S21"},
    {u"S22", u"Sample site S22"},
    {u"S23", u"Sample site S23"},
    {u"S24", u"Sample site S24"},
    {u"S25", u"Sample site S25"},
    {u"S26", u"Sample site S26"},
    {u"S27", u"Sample site S27"},
    {u"S28", u"Sample site S28"},
    {u"S29", u"Sample site S29"},
    {u"S30", u"--"},
    {u"S31", u"Sample site S31"},
    {u"S32", u"Sample site S32"},
    {u"S33", u"Sample site S33"},
    {u"S34", u"Sample site S34"},
    {u"S35", u"Sample site S35"},
    {u"S36", u"Sample site S36"},
    {u"S37", u"Sample site S37"},
    {u"S38", u"Sample site S38"},
    {u"S39", u"Sample site S39"},
    {u"S40", u"Sample site S40"},
    {u"S41", u"Sample site S41"},
    {u"S42", u"Sample site S42"},
    {u"S43", u"Sample site S43"},
    {u"S51", u"Sample site S51"},
    {u"S52", u"Sample site S52"},
    {u"S53", u"Sample site S53"},
    {u"S71", u"Sample site S71"},
    {u"S72", u"Sample site S72"},
    {u"S73", u"Sample site S73"},
    {u"S74", u"Sample site S74"},
    {u"S75", u"Sample site S75"},
    {u"A01", u"Sample site A01"},
    {u"A02", u"Sample site A02"},
    {u"A03", u"Sample site A03"},
    {u"A04", u"Sample site A04"},
    {u"A05", u"Sample site A05"},
    {u"A06", u"Sample site A06"},
    {u"A07", u"Sample site A07"},
    {u"A08", u"Sample site A08"},
    {u"101", u"Sample site 101"},
    {u"102", u"Sample site 102"},
    {u"103", u"Sample site 103"},
    {u"104", u"Sample site 104"},
    {u"105", u"Sample site 105"},
    {u"106", u"Sample site 106"},
    {u"107", u"Sample site 107"},
    {u"108", u"Sample site 108"},
    {u"109", u"Sample site 109"},
    {u"110", u"Sample site 110"},
};

// The span takes its length from the array, so a row added to or removed from the list changes the
// result with no count to keep in step. The same holds for the functions below.
std::span<const QStringView> OmittedOrders() { return kOmittedOrders; }
// Neither the moved families of FamilyPlacements() nor the families they follow are in this list.
// Keep it so: if Pottiaceae were left out here, Portulacaceae would have no neighbour to stand
// behind.
std::span<const QStringView> OmittedFamilies() { return kOmittedFamilies; }
// Each row moves a family further back than the alphabet puts it: Caesalpiniaceae sorts before
// Caryophyllaceae ("Cae" before "Car") but is to stand right after it. No family that serves as a
// neighbour is itself moved by another row, so the three moves give the same result in whatever
// order they are applied.
std::span<const FamilyPlacement> FamilyPlacements() { return kFamilyPlacements; }
// The names stand in ascending byte order, like the keys of the taxonomy tables. Nothing here
// checks that order or the spelling, and since a taxonomy look-up compares exactly, a name in
// other case or with a stray blank would match no genus.
std::span<const QStringView> OmittedGenera() { return kOmittedGenera; }
// The lower-case "plant" sorts behind the capitalised genus names in byte order, since 'p' lies
// above 'Z'. BuiltInFamilyOfGenus() finds no such key and gives "unknown" for it.
std::span<const QStringView> ExtraGenera() { return kExtraGenera; }
// The closing "unknown" is an ordinary row and counts in the size of the span.
std::span<const QStringView> PlantFormations() { return kPlantFormations; }
// There are 14 rows, with "unknown" at index 13; a row added after it would take away its place at
// the end.
std::span<const QStringView> SpecVegPatterns() { return kSpecVegPatterns; }
// An id can't be worked out from its index, because the numbering has gaps: S43 at index 42 is
// followed by S51 at index 43. The ids are not in byte order either, as "101" comes after "A08",
// so a binary search by id would fail. The "--" is real text, so a test for an empty site name
// does not catch it.
std::span<const PreparedObservatory> Observatories() { return kObservatories; }

} // namespace reference::detail
