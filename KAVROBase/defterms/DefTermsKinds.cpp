/*
 * Holds the fixed table of term kinds and the rules decided from it. A caller starts with a kind
 * number or a record-set class name, gets a pointer to the matching row and hands that row to the
 * other functions, which take the table name, class name or default key from it. The deletion
 * check builds on the default-key test and then asks the usage service. The rows are constant and
 * live as long as the program, so pointers to them can be kept and nobody frees them.
 */
#include "DefTermsKinds.h"

#include "doc/KAVROBaseDoc.h"
#include "platform/Host.h"
#include "schema/DBStructureFunctions.h"
#include "services/StammDatenFunktionen.h"

namespace defterms {

namespace {

using D = CKAVROBaseDoc;
// Stands for a form field that a kind does not have: both pointers take their null defaults from
// FieldSpec, and a null column means the field is not shown. It fills its position among the five
// FieldSpec values of a row, so that the values after it still land in the right members.
constexpr FieldSpec kNone{};

// The values are positional: one left out or swapped ends up in a neighbouring member, often
// without a compile error because so many are plain strings. A member added in the middle of Kind
// needs a value at the same place in every row. replaceCode equals the kind up to 27 and is one
// less from 29 on (29 has 28, 35 has 34). Rows 20 to 22 leave both list columns empty, as the
// extended list adds fixed ones. Families and genera set all of the last six values; orders and
// observatories set just the default column and value.
const Kind kKinds[] = {
    {14, false, "ResponsiblePersons", "CResponsiblePersonsSet", D::kResponsiblePersons, 33078,
     "Responsible persons ", "ResponsiblePerson", "unknown", "Responsible person (",
     kNone, kNone, kNone, kNone, kNone, false, false, false,
     "Responsible persons (list) ", {{"Responsible person", "[ResponsiblePerson]", 300}, {}},
     "[ResponsiblePerson]", "a responsible person", "SaveRecordRespPers.htm",
     "DeleteRecordRespPerss.htm", "ResponsiblePersonsFromView.htm", 14,
     "Responsible persons", "ResponsiblePersons", {"Responsible person", "", ""},
     {"ResponsiblePerson", nullptr, nullptr},
     "If the name of a responsible person is only in this view\n",
     "DeleteUnusedRecordsRespPerss.htm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, false, "Fieldbooks", "CFieldbooksSet", D::kFieldbooks, 33080, "Field books ",
     "Fieldbook", "unknown", "Field book (", kNone, kNone, kNone, kNone, kNone, false, false,
     false, "Field books (list) ", {{"Field book", "[Fieldbook]", 300}, {}}, "[Fieldbook]",
     "a field book", "SaveRecordFieldBooks.htm", "DeleteRecordFieldBooks.htm",
     "FieldBooksFormView.htm", 15, "Field books", "Fieldbooks", {"Field book", "", ""},
     {"Fieldbook", nullptr, nullptr}, "If the name of a field book is only in this view\n",
     "DeleteUnusedRecordsFieldBooks.htm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, false, "Countries", "CCountriesSet", D::kCountries, 33104, "Countries ", "Country",
     "unknown", "Countries (", kNone, kNone, kNone, kNone, kNone, false, false, false,
     "Countries (list) ", {{"Country", "[Country]", 300}, {}}, "[Country]", "a country",
     "SaveRecordCountries.htm", "DeleteRecordCountries.htm", "CountriesFormView.htm", 16,
     "Countries", "Countries", {"Country", "", ""}, {"Country", nullptr, nullptr},
     "If the term of a country is only in this view ", "DeleteUnusedRecordsCountries.htm",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {17, false, "AdministrationUnits", "CAdministrationUnitsSet", D::kAdministrationUnits, 33079,
     "Administration units ", "AdministrationUnit", "unknown", "Administration unit (", kNone,
     kNone, kNone, kNone, kNone, false, false, false, "Administration units (list) ",
     {{"Administration unit", "[AdministrationUnit]", 300}, {}}, "[AdministrationUnit]",
     "an adminstration unit/region", "SaveRecordAdminUnits.htm", "DeleteRecordAdminUnits.htm",
     "AdministrationUnitsFormView.htm", 17, "Administration units", "AdminUnits",
     {"Administration unit", "", ""}, {"AdministrationUnit", nullptr, nullptr},
     "If the name of an adminstration unit is only in this view\n",
     "DeleteUnusedRecordsAdminUnits.htm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {18, false, "TypesOfPlots", "CTypesOfPlotsSet", D::kTypesOfPlots, 33081, "Types of plots ",
     "TypeOfPlot", "unknown", "Type of plot (", kNone, kNone, kNone, kNone, kNone, false, false,
     false, "Types of plots (list) ", {{"Type of plot", "[TypeOfPlot]", 300}, {}},
     "[TypeOfPlot]", "a type of plot", "SaveRecordToPs.htm", "DeleteRecordToPs.htm",
     "TypesOfPlotsFormView.htm", 18, "Types of plots", "TypesOfPlots", {"TypeOfPlot", "", ""},
     {"TypeOfPlot", nullptr, nullptr}, "If the name of a type is only in this view\n",
     "DeleteUnusedRecordsToPs.htm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {19, false, "Landscapes", "CLandscapesSet", D::kLandscapes, 33082, "Landscapes",
     "EnglishTerm", "unknown", "English term (", {"GermanTerm", "German term ("},
     {"FrenchTerm", "French term ("}, {"Synonyms", "Synonym ("}, kNone,
     {"ShortDescription", "Short description"}, true, false, false, "Landscapes (list)",
     {{"English term", "[EnglishTerm]", 300}, {"German term", "[GermanTerm]", 300}},
     "[EnglishTerm]", "a landscape", "SaveRecordLandscapes.htm", "DeleteRecordLandscapes.htm",
     "Introduction.htm", 19, "Landscapes", "Landscapes", {"Englisch term", "French term", "Notes"},
     {"EnglishTerm", "FrenchTerm", "ShortDescription"}, "If a Landscape is only in this view\n",
     "DeleteUnusedRecordsLandscapes.htm", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {20, true, "LndscpElements", "CLndscpElementsSet", D::kLndscpElements, 33254,
     "Landscape elements ", "EnglishTerm", "unknown", "English term", kNone, kNone, kNone, kNone,
     kNone, true, false, false, "Landscape elements (list) ", {{}, {}}, "[EnglishTerm]",
     "landscape elements", "", "", "", 20, "Landscape elements", "LandscapeElements",
     {"English term", "", ""}, {"EnglishTerm", nullptr, nullptr},
     "If the English term of a landscape element is only in this view\n", "", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {21, true, "SmallscaleElements", "CSmallscaleElementsSet", D::kSmallscaleElements, 33256,
     "Smallscale elements ", "EnglishTerm", "unknown", "English term", kNone, kNone, kNone, kNone,
     kNone, true, false, false, "Smallscale elements (list) ", {{}, {}}, "[EnglishTerm]",
     "smallscale elements", "", "", "", 21, "Smallscale elements", "SmallscaleElements",
     {"English term", "", ""}, {"EnglishTerm", nullptr, nullptr},
     "If the English term of a smallscale element is only in this view\n", "", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {22, true, "SlopeElements", "CSlopeElementsSet", D::kSlopeElements, 33258, "Slope elements ",
     "EnglishTerm", "unknown", "English term", kNone, kNone, kNone, kNone, kNone, true, false,
     false, "Slope elements (list) ", {{}, {}}, "[EnglishTerm]", "slope elements", "", "", "", 22,
     "Slope elements", "SlopeElements", {"English term", "", ""}, {"EnglishTerm", nullptr, nullptr},
     "If the English term of a slope element is only in this view\n", "", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {23, false, "Families", "CFamiliesSet", D::kFamilies, 33085, "Families ", "Family", "unknown",
     "Family (", kNone, kNone, kNone, {"Order", "Order"}, {"Description", "Description"}, false,
     false, false, "Families (list) ", {{"Family", "[Family]", 180}, {"Order ", "[Order]", 180}},
     "[Family]", "a family", "SaveRecordFamilies.htm", "DeleteRecordFamilies.htm",
     "FamiliesFormView.htm", 23, "Families", "Families", {"Family", "Order", "Description"},
     {"Family", "Order", "Description"}, "If the name of a family is only in this view ",
     "DeleteUnusedRecordsFamilies.htm", "Order", "unknown", "Orders", "COrdersSet", "Order",
     "Class"},
    {24, false, "Literature", "CLiteratureSet", D::kLiterature, 33086, "Literature ",
     "LiteratureCode", "unknown",
     "Literature: Mnemonic code (Unique abbreviation of your choice ",
     {"LiteratureText", "Literature: Author, title, place, date. E.g: Smith, J.;Baker, P.J.; "
                        "Plants of Alice's Wonderland, London, 2006 ("},
     kNone, kNone, kNone, kNone, false, false, false, "Literature (list) ",
     {{"Code", "[LiteratureCode]", 200}, {"Literatur", "[LiteratureText]", 500}},
     "[LiteratureCode]", "a literature", "", "", "LiteratureFormView.htm", 24, "Literature",
     "Literature", {"Literature code", "Literature", ""}, {"LiteratureCode", "LiteratureText", nullptr},
     "If the name of a literature is only in this view\n", "", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {25, false, "Endemism", "CEndemismSet", D::kEndemism, 33143, "Endemism", "Endemism",
     "unknown", "Endemism (", kNone, kNone, kNone, kNone, kNone, false, false, false,
     "Endemisms (list) ", {{"Endemism", "[Endemism]", 300}, {}}, "[Endemism]", "an endemism", "",
     "", "EndemismFormView.htm", 25, "Endemism", "Endemism", {"Endemism", "", ""},
     {"Endemism", nullptr, nullptr}, "If the name of an endemism object is only in this view\n",
     "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {26, false, "Distributions", "CDistributionsSet", D::kDistributions, 33144, "Distributions",
     "DistributionCode", "unknown", "Distribution Code: (Unique abbreviation of your choice ",
     {"DistributionText", "Distribution: Full text ("}, kNone, kNone, kNone, kNone, false, false,
     false, "Distributions (list) ",
     {{"Code", "[DistributionCode]", 100}, {"Distributions", "[DistributionText]", 300}},
     "[DistributionCode]", "a distribution", "", "", "DistributionsFormView.htm", 26,
     "Distributions", "Distributions", {"Distribution code", "Distribution text", ""},
     {"DistributionCode", "DistributionText", nullptr},
     "If the name of a distribution object is only in this view\n", "", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {27, false, "Substitutes", "CSubstitutesSet", D::kSubstitutes, 33168, "Substitutes ",
     "Substitute", "unknown", "Wrong case of species name (",
     {"Original", "True case of species name ("}, kNone, kNone, kNone, {"Notes", "Notes"}, false,
     false, true, "Substitutes (list) ",
     {{"Wrong case", "[Substitute]", 300}, {"True case", "[Original]", 300}}, "[Substitute]",
     "a substitute", "", "", "SubstitutesFormView.htm", 27, "Substitutes", "Substitutes",
     {"Wrong case", "True case", "Notes"}, {"Substitute", "Original", "Notes"},
     "All records in this view will be deleted!\n\nDo you really want this now?", "", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {29, false, "PlantFormations", "CPlantFormationsSet", D::kPlantFormations, 33330,
     "Plant formations ", "PlantFormation", "unknown", "Plant formation (", kNone, kNone, kNone,
     kNone, kNone, false, false, false, "Plant formations (list) ",
     {{"Plant formation", "[PlantFormation]", 300}, {}}, "[PlantFormation]", "a plant formation",
     "", "", "PlantFormationsFormView.htm", 28, "Plant formations", "PlantFormations",
     {"Plant formation", "", ""}, {"PlantFormation", nullptr, nullptr},
     "If the name of a plant formation is only in this view\n", "", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {30, false, "SpecVegPatterns", "CSpecVegPatternsSet", D::kSpecVegPatterns, 33331,
     "Specific vegetation patterns ", "SpecVegPattern", "unknown", "Specific vegetation pattern (",
     kNone, kNone, kNone, kNone, kNone, false, false, false,
     "Specific vegetation patterns (list) ",
     {{"Specific vegetation pattern", "[SpecVegPattern]", 300}, {}}, "[SpecVegPattern]",
     "a specific vegetation pattern", "", "", "SpecificVegetationPatternsFormView.htm", 29,
     "Specific vegetation patterns", "SpecVegPatterns", {"Specific vegetation pattern", "", ""},
     {"SpecVegPattern", nullptr, nullptr},
     "If the name of a specific vegetation pattern is only in this view\n", "", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {31, false, "Genera", "CGeneraSet", D::kGenera, 33356, "Genera ", "Genus", "unknown",
     "Genus (", kNone, kNone, kNone, {"Family", "Family"}, {"Description", "Description"}, false,
     false, false, "Genera (list) ", {{"Genus", "[Genus]", 300}, {"Family ", "[Family]", 300}},
     "[Genus]", "a genus", "SaveRecordGenera.htm", "DeleteRecordGenera.htm",
     "GeneraFormView.htm", 30, "Genera", "Genera", {"Genus", "Family", "Description"},
     {"Genus", "Family", "Description"}, "If the name of a genus is only in this view ",
     "DeleteUnusedRecordsGenera.htm", "Family", "unknown", "Families", "CFamiliesSet", "Family",
     "Order"},
    {32, false, "Orders", "COrdersSet", D::kOrders, 33435, "Orders ", "Order", "unknown",
     "Order (", kNone, kNone, kNone, {"Class", "Class"}, {nullptr, "Phylum"}, false, false, false,
     "Orders (list) ", {{"Order", "[Order]", 180}, {"Class", "[Class]", 180}}, "[Order]",
     "an order", "SaveRecordOrders.htm", "DeleteRecordOrders.htm", "OrdersFormView.htm", 31,
     "Orders", "Orders", {"Order", "Class", ""}, {"Order", "Class", nullptr},
     "If the name of an order is only in this view\n", "DeleteUnusedRecordsOrders.htm", "Class",
     "unknown", nullptr, nullptr, nullptr, nullptr},
    {33, false, "Observatories", "CObservatoriesSet", D::kObservatories, 33462, "Observatories",
     "ObservatoryID", "--", "Observatory ID: (Unique textual identifier ",
     {"ObservatoryName", "Observatory name ("}, kNone, kNone, kNone, {"Notes", "Notes"}, false,
     false, false, "Observatories (list) ",
     {{"Observatory ID", "[ObservatoryID]", 180}, {"Observatory name", "[ObservatoryName]", 180}},
     "[ObservatoryID]", "an observatory ID", "SaveRecordObservatories.htm",
     "DeleteRecordObservatories.htm", "ObservatoriesFormView.htm", 32, "Observatories",
     "Observatories", {"Observatory ID", "Observatory name", "Notes"},
     {"ObservatoryID", "ObservatoryName", "Notes"}, "If an Observatory ID is only in this view\n",
     "DeleteUnusedRecordsObservatories.htm", "ObservatoryName", "--", nullptr, nullptr, nullptr,
     nullptr},
    {34, false, "Authors", "CAuthorsSet", D::kAuthors, 33483, "Authors", "Author", "unknown",
     "Author: (", kNone, kNone, kNone, kNone, kNone, false, false, false, "Authors (list) ",
     {{"Author", "[Author]", 300}, {}}, "[Author]", "an author", "", "", "Introduction.htm", 33,
     "Authors", "Authors", {"Author", "", ""}, {"Author", nullptr, nullptr},
     "If the name of author is only in this view\n", "", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {35, false, "Colours", "CColoursSet", D::kColours, 33657, "Colours", "ColourTerm", "unknown",
     "Colour: (", kNone, kNone, kNone, kNone, {"Notes", nullptr}, false, true, false,
     "Colours (list) ", {{"Colour term", "[ColourTerm]", 300}, {}}, "[ColourTerm]", "a colour", "",
     "", "ColoursFormView.htm", 34, "Colours", "Colours", {"Colour term", "Colour RGB", "Notes"},
     {"ColourTerm", "ColourRGB", "Notes"}, "If the name of colour is only in this view\n", "",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

} // namespace

// Compares numbers instead of indexing, since the kinds start at 14 and skip 28: kind 27 sits at
// index 13 and kind 29 at index 14. The result points into the table itself, not to a copy.
const Kind* FindKind(int kind)
{
    // Each kind number occurs once, so the first match is the answer; a second row with the same
    // number would never be reached.
    for (const Kind& k : kKinds)
        if (k.kind == kind)
            return &k;
    // Reached for 0, 28 or 36, for example, so test the result before reading a member. The list
    // view passes 0 when there is no workspace and relies on getting null.
    return nullptr;
}

// Maps a record-set class back to its kind. It looks at setClass and not at parentClass, so
// "CFamiliesSet" gives the families row 23 although the genera row names that class as its parent.
const Kind* FindKindOfClass(const QString& setClass)
{
    // The comparison is exact and case-sensitive, so the name must be spelled as in the row, with
    // the leading C and the trailing Set: "Families" finds nothing.
    for (const Kind& k : kKinds)
        if (setClass == QLatin1String(k.setClass))
            return &k;
    // An empty name ends here too, as no row has an empty setClass.
    return nullptr;
}

// Lets callers walk the kinds although the table itself is hidden in the unnamed namespace. The
// array belongs to this function: callers read it and delete neither it nor its entries. No null
// entry marks the end, so count is the sole bound.
const Kind* const* AllKinds(int& count)
{
    // Static because its address is returned; an automatic array would be gone by the time the
    // caller reads it. The size follows the table, so a new row needs no change here.
    static const Kind* all[std::size(kKinds)];
    // Runs on every call but writes the same addresses each time, so an array fetched earlier
    // keeps its content. The position is the table index, not the kind: entry 0 is kind 14 and
    // entry 20 is kind 35.
    for (size_t i = 0; i < std::size(kKinds); ++i)
        all[i] = &kKinds[i];
    // 21 with the present rows: 14 to 27 make 14, and 29 to 35 make 7.
    count = int(std::size(kKinds));
    return all;
}

// Searches the sets the document already holds; it neither opens nor creates one. A caller
// therefore tests the result for null and then for IsOpen() before it reads records, as the list
// view does.
dao::Recordset* DocumentSet(CKAVROBaseDoc& doc, const Kind& k)
{
    // The sets come as plain dao::Recordset pointers, so the class name is what tells them apart.
    // The first set with the right name wins.
    for (dao::Recordset* set : doc.Recordsets())
        if (QLatin1String(set->ClassName()) == QLatin1String(k.setClass))
            return set;
    // Null means that the document has no set of this class, which is different from a set that is
    // there but still closed.
    return nullptr;
}

namespace {

// Compares a key without regard to outer blanks and letter case, so " Unknown " equals "unknown".
// Blanks inside the key still count.
bool IsTerm(const QString& key, const char* term)
{
    // Only the key is trimmed. A term written with an outer blank could never match, so defaultKey
    // and the literals passed here must not have one.
    return key.trimmed().compare(QLatin1String(term), Qt::CaseInsensitive) == 0;
}

} // namespace

// Tests fixed texts first and the database helper last, and stops at the first hit. For
// observatories both "unknown" and "--" count, since the first test ignores the kind and the
// second takes the row's defaultKey. An empty key fails both text tests and is left to the helper.
bool IsDefaultKey(const Kind& k, const QString& key)
{
    // Where defaultKey is "unknown" the second test repeats the first; with the present rows it
    // makes a difference for kind 33 alone. The helper gets the trimmed key with its letter case
    // unchanged.
    return IsTerm(key, "unknown") || IsTerm(key, k.defaultKey)
           || CDBStructureFunctions::IsDefaultRecord(QString::fromLatin1(k.table), key.trimmed());
}

// Expects the key as it stands in the record, not the newly entered text, because it is the old
// name that is protected. The extra key is added here and not in IsDefaultKey, so the deletion
// check does not pick it up from this test.
bool IsKeySavedUnchanged(const Kind& k, const QString& stored)
{
    // "-1" is special for kind 33 alone; an author or a country with that key gets just the
    // default-key test.
    return IsDefaultKey(k, stored) || (k.kind == 33 && IsTerm(stored, "-1"));
}

// Deletes nothing itself and only answers whether the caller may. The reason for a refusal has
// been shown by the time it returns false, so the caller can simply stop, as DeleteRecord of the
// list view does.
bool MayDeleteTerm(const Kind& k, const QString& term)
{
    // Comes first so that a default record gets its own message and the usage test is not run for
    // it.
    if (IsDefaultKey(k, term)) {
        ui::Message(QStringLiteral("The default record must not be deleted!"));
        return false;
    }
    // Starts as true so that a usage test that ends without setting it cannot be taken for "not in
    // use".
    bool inUse = true;
    // The call must return true and also leave inUse false. The left side of && is finished before
    // the right side is read, so !inUse sees the value the call wrote; turning the two around
    // would test the initial true and refuse every term.
    return CStammDatenFunktionen::IsTermInUse(inUse, k.kind, term, {}, true) && !inUse;
}

// The entry name comes from the row's table name: kind 23 gives "FilterFamiliesKindOf". Changing
// table in a row also changes these names, and settings kept under the old ones are then no longer
// found.
QString FilterKindEntry(const Kind& k) { return "Filter" + QString::fromLatin1(k.table) + "KindOf"; }
// Here and in the next two the table name ends the entry, without a suffix: kind 23 gives
// "FilterExtendedFamilies".
QString FilterExtendedEntry(const Kind& k) { return "FilterExtended" + QString::fromLatin1(k.table); }
QString FilterStandardEntry(const Kind& k) { return "FilterStandard" + QString::fromLatin1(k.table); }
QString FilterNoEntry(const Kind& k) { return "FilterNo" + QString::fromLatin1(k.table); }
// Built from the class name and not from the table name, so kind 23 gives "SortCFamiliesSet".
// Renaming the class in a row therefore changes the sort entry but leaves the filter entries
// alone.
QString SortEntry(const Kind& k) { return "Sort" + QString::fromLatin1(k.setClass); }

} // namespace defterms
