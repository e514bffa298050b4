// Terms of the code lists of enumerated fields, in the order the pick lists show them.
// Spacing and full stops inside terms are part of the terms.
#include "reference/CodeLists.h"

#include <array>

namespace reference {
namespace {

// "not" and "unknown" are two separate terms here; only the last is the closing entry shared with
// most other lists.
constexpr QStringView kMarkCode[] = {
    u"magn", u"stone", u"pegs", u"dropp", u"other", u"not", u"unknown",
};

constexpr QStringView kSlopeComplexity[] = {
    u"simple", u"complex", u"unknown",
};

constexpr QStringView kSlopePosition[] = {
    u"summit", u"shoulder", u"midslope", u"footslope", u"toeslope", u"unknown",
};

// The nine ordered pairs of concave, convex and linear, then "unknown". Order within a pair
// counts: "concave convex" and "convex concave" are different terms.
constexpr QStringView kSlopeShape[] = {
    u"concave concave", u"concave convex", u"concave linear", u"convex concave",
    u"convex convex", u"convex linear", u"linear concave", u"linear convex", u"linear linear",
    u"unknown",
};

// Some texts recur in other lists with their own place there, such as "WE" in
// kMicrostructureDevelopment and "CR" in kVulnerability. A stored text therefore identifies a term
// only together with its column.
constexpr QStringView kMicrostructureClass[] = {
    u"RS", u"SS", u"SG", u"MA", u"PM", u"LM", u"BL", u"AB", u"AP", u"AS", u"AW", u"SA", u"SB",
    u"SN", u"PR", u"PS", u"WE", u"CO", u"GR", u"WC", u"PL", u"CL", u"CR", u"LU", u"CE", u"--",
};

constexpr QStringView kMicrostructureDevelopment[] = {
    u"WE", u"WM", u"MO", u"MS", u"ST", u"--",
};

// The order is not alphabetical ("St2" stands before "Su3", but "Su4" before "Slu"), so sorting
// the array would change what the pick list shows.
constexpr QStringView kTextureClass[] = {
    u"Ss", u"Su2", u"Sl2", u"Sl3", u"St2", u"Su3", u"Su4", u"Slu", u"Sl4", u"St3", u"Ls2",
    u"Ls3", u"Ls4", u"Lt2", u"Lts", u"Ts4", u"Ts3", u"Uu", u"Us", u"Ut2", u"Ut3", u"Uls",
    u"Ut4", u"Lu", u"Lt3", u"Tu3", u"Tu4", u"Ts2", u"Tl", u"Tu2", u"Tt", u"--",
};

// "adult/juvenile" is one term of its own, not two values joined at run time; the same holds for
// "male/female" in the next list.
constexpr QStringView kAge[] = {
    u"seedling", u"juvenile", u"adult", u"adult/juvenile", u"unknown",
};

constexpr QStringView kSex[] = {
    u"male", u"female", u"male/female", u"unknown",
};

constexpr QStringView kSizeRange[] = {
    u"small", u"medium", u"large", u"unknown",
};

constexpr QStringView kVitality[] = {
    u"vital", u"subvital", u"dead", u"unknown",
};

constexpr QStringView kLanguage[] = {
    u"English", u"German", u"Afrikaans", u"unknown",
};

// These codes are also the keys of the tables in LifeForms.cpp, which compare them exactly, so a
// code changed here must be changed there too. The first 23 terms, up to "Pmac", have a row in the
// group table; the rest, from "Par" on, fall into the group "other".
constexpr QStringView kLifeForm[] = {
    u"G", u"G/Hper", u"H", u"Hper", u"Hper/G", u"Hper/T", u"T", u"T/Cmes", u"T/Cmic", u"T/Cnan",
    u"T/H", u"T/Hper", u"Csub", u"Cnan", u"Cmic", u"Cmes", u"Cmac", u"Cmes/Hper", u"Pnan",
    u"Pnan/T", u"Pmic", u"Pmes", u"Pmac", u"Par", u"Semipar", u"Epi", u"L", u"Lich", u"Fungus",
    u"Moss", u"Bryo", u"Myco", u"Hydr", u"unknown",
};

// "ann. occ. per." and "per. occ. ann." differ only in the order of their parts and are distinct
// terms, as is "ann. or per.".
constexpr QStringView kDuration[] = {
    u"annual", u"biennial", u"perennial", u"ann. or per.", u"ann. occ. per.", u"per. occ. ann.",
    u"unknown",
};

constexpr QStringView kGrowthForm[] = {
    u"climbing", u"compact", u"compact-prostrate", u"creeping", u"column", u"cushion",
    u"graminoid", u"prostrate", u"rosette", u"rosette plus elongated shoot", u"rutenstrauch",
    u"semiglob", u"sprawling", u"subterraneous", u"thicket", u"tuft", u"umbrella", u"upright",
    u"upright-decumbent", u"upright-spreading", u"unknown",
};

constexpr QStringView kShootConsistency[] = {
    u"woody", u"woodygreen", u"herbaceous", u"succulent", u"succulent herbaceous",
    u"succulent lign", u"succ. + green cortex", u"succulent with bark", u"unknown",
};

constexpr QStringView kShootType[] = {
    u"caudex", u"thick stem", u"medium thick stem", u"thin stem", u"unknown",
};

// Separate from kFlowerColour although many colours occur in both: "olive" is found only here and
// "cream" only there, and a change to one list leaves the other as it is.
constexpr QStringView kStemColour[] = {
    u"black", u"gray", u"white", u"brown", u"blackish brown", u"reddish brown", u"red",
    u"yellow", u"green", u"orange", u"olive", u"unknown",
};

// Serves both LeafForm and LeafletForm through two entries of kLists. A term added here appears in
// both pick lists; to let them differ, LeafletForm needs an array of its own.
constexpr QStringView kLeafForm[] = {
    u"broad", u"fingered", u"lanceolate", u"linear", u"needle", u"ovate", u"round", u"lobed",
    u"pinnate", u"unknown",
};

constexpr QStringView kLeafPersistenceType[] = {
    u"evergreen", u"summergreen", u"wintergreen", u"unknown",
};

constexpr QStringView kLeafConsistency[] = {
    u"aphyll", u"malakophyll", u"mesophyll", u"sclerophyll", u"sclerop.-needle",
    u"sclerop.-broad", u"subsucculent", u"succulent", u"unknown",
};

constexpr QStringView kFruitType[] = {
    u"follicular fruit", u"pod", u"capsule", u"siliqua", u"berry", u"drupe", u"nut",
    u"schizocarp", u"loment", u"achene", u"caryopsis", u"aggregate follicles",
    u"pomaceous fruit", u"pyrenarium", u"aggregate nutlets", u"unknown",
};

constexpr QStringView kDiasporeDispersalType[] = {
    u"anemochor", u"autochor", u"barochor", u"hemerochor", u"hydrochor", u"endozoochor",
    u"exozoochor", u"zoochor", u"unknown",
};

// The sizes are plain text within the term. Nothing here parses the limits, and the whole string,
// blanks and signs included, is what a column stores.
constexpr QStringView kDiasporeSize[] = {
    u"dust <= 1mm", u"small = 1-2mm", u"medium = 3-5mm", u"large = 5-20mm",
    u"verylarge >= 21mm", u"unknown",
};

constexpr QStringView kRootType[] = {
    u"tap", u"superficial", u"horizontal", u"transverse", u"storeys", u"unknown",
};

// "none" is a value in its own right, apart from "unknown" at the end.
constexpr QStringView kSubStorageOrgans[] = {
    u"none", u"succulent bulb", u"dry bulb", u"succulent tuber", u"dry tuber", u"lignotuber",
    u"unknown",
};

constexpr QStringView kFlowerColour[] = {
    u"white", u"cream", u"light blue", u"blue", u"dark blue", u"magenta", u"light purple",
    u"purple", u"dark purple", u"red", u"pink", u"rose", u"orange", u"yellow", u"green",
    u"brown", u"black", u"unknown",
};

// The terms follow the course of development from bud to seed dispersal, not the alphabet;
// kVegetativePhenology likewise runs from growth to leafless.
constexpr QStringView kGenerativePhenology[] = {
    u"bud", u"flower", u"fruit immature", u"fruit mature", u"seed dispersal", u"unknown",
};

constexpr QStringView kVegetativePhenology[] = {
    u"shoot and leaf growth", u"adult leaves", u"leaf senescence", u"leaf shed", u"leafless",
    u"unknown",
};

constexpr QStringView kFlowerType[] = {
    u"single flower", u"flower head", u"unknown",
};

constexpr QStringView kFlowerSymmetry[] = {
    u"Actinomorphic", u"Zygomorphic", u"Asymmetric", u"unknown",
};

constexpr QStringView kSelfIncompatibility[] = {
    u"autogamous", u"xenogamous", u"autogamous or xenogamous", u"unknown",
};

// This scale rises from "low" to "high", whereas kPalatability falls from the best term to the
// worst, so a position in one list cannot be compared with a position in the other.
constexpr QStringView kGrazingValue[] = {
    u"low", u"average", u"high", u"unknown",
};

constexpr QStringView kGrazingStatus[] = {
    u"decreaser", u"weak increaser", u"medium increaser", u"strong increaser", u"invader",
    u"unknown",
};

constexpr QStringView kPlantSuccession[] = {
    u"pioneer grass", u"subclimax grass", u"climax grass", u"unknown",
};

constexpr QStringView kPalatability[] = {
    u"highly palatable", u"palatable", u"less palatable", u"unpalatable", u"unknown",
};

constexpr QStringView kMetabolism[] = {
    u"C3", u"C4", u"CAM", u"unknown",
};

// A question mark makes a different term: "R" and "R?" are separate entries, as are "RR" and
// "RR?".
constexpr QStringView kVulnerability[] = {
    u"??", u"RR", u"RR?", u"R", u"R?", u"V", u"NE", u"EX", u"EW", u"CR", u"EN", u"VU", u"NT",
    u"LC", u"DD", u"STBA", u"unknown",
};

// Extra blanks pad the numerals so that all three appendix terms are 12 characters long. Text with
// single blanks, such as "Appendix I", does not equal the stored term.
constexpr QStringView kCites[] = {
    u"Appendix   I", u"Appendix  II", u"Appendix III", u"not restricted", u"unknown",
};

// Serves both Alien and ProtectedSpecies in kLists, so an edit changes both lists.
constexpr QStringView kAlien[] = {
    u"yes", u"no", u"unknown",
};

// Alphabetical apart from the closing "unknown"; a new class belongs at its place in that order.
constexpr QStringView kPlantClass[] = {
    u"Anthocerotopsida", u"Bryopsida", u"Cycadopsida", u"Equisetopsida", u"Filicopsida",
    u"Gnetopsida", u"Hepatopsida", u"Liliopsida", u"Lycopodiopsida", u"Magnoliopsida",
    u"Pinopsida", u"Polypodiopsida", u"Psilopsida", u"Pteridopsida", u"unknown",
};

// "All" is left out on purpose: LandscapeElementGroups in CodeLists.cpp puts it in front when
// asked, so adding it here would show it twice.
constexpr QStringView kLandscapeElementGroups[] = {
    u"General geomorphical elements", u"Elements related to airborne sand", u"River elements",
    u"Still water elements and pans", u"Marine and costal", u"Antropogenic elements",
    u"unknown",
};

// Indexed by CodeList; two pairs of lists share their terms.
constexpr std::array<std::span<const QStringView>, kCodeListCount> kLists = {
    kMarkCode,  // MarkCode
    kSlopeComplexity,  // SlopeComplexity
    kSlopePosition,  // SlopePosition
    kSlopeShape,  // SlopeShape
    kMicrostructureClass,  // MicrostructureClass
    kMicrostructureDevelopment,  // MicrostructureDevelopment
    kTextureClass,  // TextureClass
    kAge,  // Age
    kSex,  // Sex
    kSizeRange,  // SizeRange
    kVitality,  // Vitality
    kLanguage,  // Language
    kLifeForm,  // LifeForm
    kDuration,  // Duration
    kGrowthForm,  // GrowthForm
    kShootConsistency,  // ShootConsistency
    kShootType,  // ShootType
    kStemColour,  // StemColour
    kLeafForm,  // LeafForm
    kLeafForm,  // LeafletForm
    kLeafPersistenceType,  // LeafPersistenceType
    kLeafConsistency,  // LeafConsistency
    kFruitType,  // FruitType
    kDiasporeDispersalType,  // DiasporeDispersalType
    kDiasporeSize,  // DiasporeSize
    kRootType,  // RootType
    kSubStorageOrgans,  // SubStorageOrgans
    kFlowerColour,  // FlowerColour
    kGenerativePhenology,  // GenerativePhenology
    kVegetativePhenology,  // VegetativePhenology
    kFlowerType,  // FlowerType
    kFlowerSymmetry,  // FlowerSymmetry
    kSelfIncompatibility,  // SelfIncompatibility
    kGrazingValue,  // GrazingValue
    kGrazingStatus,  // GrazingStatus
    kPlantSuccession,  // PlantSuccession
    kPalatability,  // Palatability
    kMetabolism,  // Metabolism
    kVulnerability,  // Vulnerability
    kCites,  // Cites
    kAlien,  // Alien
    kAlien,  // ProtectedSpecies
    kPlantClass,  // PlantClass
    kLandscapeElementGroups,  // LandscapeElementGroups
};

} // namespace

// Uses the enumerator's value as the position in kLists: MarkCode is 0 and LandscapeElementGroups
// is 43. Enumerators and entries must therefore keep the same order. An entry too few still
// compiles and leaves an empty list at the end, while one too many does not compile. The span
// refers to constant arrays that last as long as the program, so callers may keep it.
std::span<const QStringView> CodeListTerms(CodeList list)
{
    // at() throws std::out_of_range for a value cast from outside the enumeration, such as 44.
    return kLists.at(static_cast<std::size_t>(list));
}

} // namespace reference
