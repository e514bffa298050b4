// The record-set classes are written from the catalog: this test writes each class's
// header and source from the table's rows and fails when the committed files differ.
// KAVRO_WRITE_RECORDSETS=1 writes them into common/schema instead.
#include "schema/Catalog.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

using namespace schema;

namespace {

// Columns the classes bind as 32-bit integers where the structure gives 16 bits.
const std::map<QString, std::set<QString>> kLongBound = {
    {"Plots", {"SOTERUnitID"}},
    {"Species",
     {"LeafLength", "LeafletLength", "LeafWidth", "LeafletWidth", "LeafThickness", "Height",
      "Diameter"}},
    {"Taxa",
     {"LeafLengthMean", "LeafLengthSpan", "LeafletLengthMean", "LeafletLengthSpan",
      "LeafWidthMean", "LeafWidthSpan", "LeafletWidthMean", "LeafletWidthSpan",
      "LeafThicknessMean", "LeafThicknessSpan"}},
};

// Columns the classes spell differently (the engine matches names without regard to case).
const std::map<QString, std::map<QString, QString>> kSpelling = {
    {"Plots",
     {{"LndscpEl_height", "LndscpEl_Height"},
      {"LndscpEl_width", "LndscpEl_Width"},
      {"LndscpEl_depth", "LndscpEl_Depth"},
      {"LndscpEl_diameter", "LndscpEl_Diameter"}}},
};

// Initial values other than zero, false and the empty text.
QString InitialValue(const QString& table, const QString& column)
{
    if (table == u"Landscapes" && column == u"EnglishTerm")
        return QStringLiteral("QStringLiteral(\"unknown\")");
    if (table == u"ReleveStructure" && column == u"Value")
        return QStringLiteral("QStringLiteral(\"0.0\")");
    if (table == u"Plots" && column == u"GridResolution")
        return QStringLiteral("1.0");
    if (table == u"Specimens" && column.startsWith(u"Etikett"))
        return QStringLiteral("true");
    if (table == u"WorkNames" && column.startsWith(u"Picklist"))
        return QStringLiteral("true");
    return QString();
}

struct Column {
    QString name;       // as bound
    QString member;     // m_<name>, other characters made '_'
    QString kind;       // FieldExchange call
    QString type;       // member type
    QString initial;
};

std::vector<Column> Columns(const TableInfo& t)
{
    std::vector<Column> out;
    const QString table = t.Name();
    for (const FieldRow& f : t.fields) {
        if (f.IsComputed())
            continue;
        Column c;
        c.name = f.ColumnName();
        if (auto s = kSpelling.find(table); s != kSpelling.end())
            if (auto n = s->second.find(c.name); n != s->second.end())
                c.name = n->second;
        c.member = QStringLiteral("m_") + c.name;
        for (QChar& ch : c.member)
            if (!ch.isLetterOrNumber() && ch != u'_')
                ch = u'_';
        const bool asLong = kLongBound.count(table) && kLongBound.at(table).count(c.name);
        switch (f.type) {
        case dbLong: c.kind = "Long"; c.type = "int32_t"; c.initial = "0"; break;
        case dbInteger:
            c.kind = asLong ? "Long" : "Short";
            c.type = asLong ? "int32_t" : "short";
            c.initial = "0";
            break;
        case dbDouble: c.kind = "Double"; c.type = "double"; c.initial = "0.0"; break;
        case dbBoolean: c.kind = "Bool"; c.type = "bool"; c.initial = "false"; break;
        default: c.kind = "Text"; c.type = "QString"; break;
        }
        if (const QString v = InitialValue(table, c.name); !v.isEmpty())
            c.initial = v;
        out.push_back(c);
    }
    // [ID] is bound first.
    std::stable_partition(out.begin(), out.end(), [](const Column& c) { return c.name == u"ID"; });
    return out;
}

QString Stem(const TableInfo& t)
{
    return t.ClassName().mid(1);   // "PlotsSet"
}

const char* kBanner = "// Written from the structure catalog by tests/schema/RecordsetClassesGenerator.cpp;\n"
                      "// run test_schema with KAVRO_WRITE_RECORDSETS=1 after a change of the catalog.\n";

// The three selection marks, which schema::SelectionColumns declares for the tables that
// carry them all.
bool IsSelectionColumn(const Column& c)
{
    return c.kind == u"Bool"
           && (c.name == u"Selection" || c.name == u"SelectionTemp" || c.name == u"SelectionTemp_2");
}

bool HasSelectionColumns(const std::vector<Column>& cols)
{
    return std::count_if(cols.begin(), cols.end(), IsSelectionColumn) == 3;
}

// Runs of columns that several tables carry in the same order: each is declared and bound
// once, by a struct of TableColumns.h that the classes carrying the whole run derive from.
// The model table gives the members' types and initial values; a table carries the run
// where its columns stand in that order and are alike to the model's.
struct ColumnRun {
    QString type;   // struct in schema::, and Bind<type>()
    const char* what;
    const char* model;
    std::vector<QString> columns;
};

const std::vector<ColumnRun>& ColumnRuns()
{
    static const std::vector<ColumnRun> runs = {
        {"FindingColumns", "Where, when and what was found", "Species",
         {"NumericOrder", "PlotNumber", "Date", "SpeciesName", "CollectionNumber"}},
        {"GenusEpithetColumns", "The genus and the epithet of a name with their cf marks", "Taxa",
         {"CfGenus", "Genus", "CfEpithet", "Epithet"}},
        {"InfraspecificColumns", "The author of the epithet, the subspecies and the variety of a name", "Taxa",
         {"AuthorEpithet", "SubSpecies", "AuthorSsp", "Variety", "AuthorVar"}},
        {"LeafColumns", "The leaves' and the roots' kinds", "Taxa",
         {"LeafForm", "LeafletForm", "LeafPersistenceType", "LeafConsistency", "LeafType", "RootType"}},
        {"ShootColumns", "The shoots', fruits' and diaspores' kinds, the duration and the photographs",
         "Taxa",
         {"ShootType", "ShootConsistency", "StemColour", "FruitType", "DiasporeDispersalType",
          "DiasporeSize", "SubStorageOrgans", "Duration", "Photographs"}},
        {"TermColumns", "A term in three languages, its synonyms and its description", "SlopeElements",
         {"EnglishTerm", "GermanTerm", "FrenchTerm", "Synonyms", "ShortDescription"}},
    };
    return runs;
}

// Where the names of the run start among the columns, or -1.
int NamesStart(const std::vector<Column>& cols, const ColumnRun& run)
{
    for (size_t i = 0; i + run.columns.size() <= cols.size(); ++i) {
        size_t n = 0;
        while (n < run.columns.size() && cols[i + n].name == run.columns[n])
            ++n;
        if (n == run.columns.size())
            return int(i);
    }
    return -1;
}

bool Alike(const Column& a, const Column& b)
{
    return a.name == b.name && a.kind == b.kind && a.type == b.type && a.initial == b.initial;
}

// The run's columns as its model table gives them; empty where the model lacks them.
std::vector<Column> RunColumns(const ColumnRun& run)
{
    const TableInfo* t = TableCatalog(run.model);
    if (!t)
        return {};
    const std::vector<Column> cols = Columns(*t);
    const int at = NamesStart(cols, run);
    if (at < 0)
        return {};
    return {cols.begin() + at, cols.begin() + at + int(run.columns.size())};
}

// Where the run starts among the columns, or -1 where the table does not carry it whole.
int RunStart(const std::vector<Column>& cols, const ColumnRun& run)
{
    const int at = NamesStart(cols, run);
    if (at < 0)
        return -1;
    const std::vector<Column> model = RunColumns(run);
    if (model.size() != run.columns.size())
        return -1;
    for (size_t n = 0; n < model.size(); ++n)
        if (!Alike(cols[at + n], model[n]))
            return -1;
    return at;
}

// The runs a table carries, by the index of their first column.
std::map<int, const ColumnRun*> RunsOf(const std::vector<Column>& cols)
{
    std::map<int, const ColumnRun*> out;
    for (const ColumnRun& run : ColumnRuns())
        if (const int at = RunStart(cols, run); at >= 0)
            out.emplace(at, &run);
    return out;
}

QString MemberLine(const Column& c)
{
    return QStringLiteral("    %1 %2%3;\n")
        .arg(c.type, c.member, c.initial.isEmpty() ? QString() : QStringLiteral(" = ") + c.initial);
}

QString Header(const TableInfo& t)
{
    const std::vector<Column> cols = Columns(t);
    const std::map<int, const ColumnRun*> runs = RunsOf(cols);
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("// The record set of the table [%1]: one member per column.\n").arg(t.Name());
    s += QStringLiteral("#pragma once\n\n#include \"TableSet.h\"\n\n");
    const bool marks = HasSelectionColumns(cols);
    s += QStringLiteral("class %1 : public schema::TableSet<%1>").arg(t.ClassName());
    if (marks)
        s += QStringLiteral(",\n    public schema::SelectionColumns");
    for (const auto& [at, run] : runs)
        s += QStringLiteral(",\n    public schema::%1").arg(run->type);
    s += QStringLiteral(" {\npublic:\n");
    s += QStringLiteral("    static constexpr const char* kClassName = \"%1\";\n").arg(t.ClassName());
    s += QStringLiteral("    static constexpr const char* kTable = \"[%1]\";\n").arg(t.Name());
    s += QStringLiteral("    static constexpr int kFieldCount = %1;\n\n").arg(cols.size());
    s += QStringLiteral("    using TableSet::TableSet;\n\n");
    for (int i = 0; i < int(cols.size()); ++i) {
        if (auto r = runs.find(i); r != runs.end()) {
            i += int(r->second->columns.size()) - 1;
            continue;
        }
        if (!marks || !IsSelectionColumn(cols[i]))
            s += MemberLine(cols[i]);
    }
    s += QStringLiteral("\nprotected:\n    void DoFieldExchange(dao::FieldExchange& fx) override;\n};\n");
    return s;
}

QString Source(const TableInfo& t)
{
    const QString cls = t.ClassName();
    const std::vector<Column> cols = Columns(t);
    const std::map<int, const ColumnRun*> runs = RunsOf(cols);
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("#include \"%1.h\"\n\n").arg(Stem(t));
    s += QStringLiteral("void %1::DoFieldExchange(dao::FieldExchange& fx)\n{\n").arg(cls);
    for (int i = 0; i < int(cols.size()); ++i) {
        if (auto r = runs.find(i); r != runs.end()) {
            s += QStringLiteral("    Bind%1(fx);\n").arg(r->second->type);
            i += int(r->second->columns.size()) - 1;
            continue;
        }
        s += QStringLiteral("    fx.%1(\"[%2]\", %3);\n").arg(cols[i].kind, cols[i].name, cols[i].member);
    }
    s += QStringLiteral("}\n");
    return s;
}

QString RunsHeader()
{
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("// Runs of columns that several tables carry in the same order; a record-set class\n"
                        "// that carries a whole run derives from its struct and binds it by its Bind call.\n");
    s += QStringLiteral("#pragma once\n\n#include <QString>\n#include <cstdint>\n\n"
                        "namespace dao {\nclass FieldExchange;\n}\n\nnamespace schema {\n");
    for (const ColumnRun& run : ColumnRuns()) {
        s += QStringLiteral("\n// %1.\nstruct %2 {\n").arg(QString::fromUtf8(run.what), run.type);
        for (const Column& c : RunColumns(run))
            s += MemberLine(c);
        s += QStringLiteral("\n    void Bind%1(dao::FieldExchange& fx);\n};\n").arg(run.type);
    }
    s += QStringLiteral("\n} // namespace schema\n");
    return s;
}

QString RunsSource()
{
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("#include \"TableColumns.h\"\n\n#include \"dao/Recordset.h\"\n\nnamespace schema {\n");
    for (const ColumnRun& run : ColumnRuns()) {
        s += QStringLiteral("\nvoid %1::Bind%1(dao::FieldExchange& fx)\n{\n").arg(run.type);
        for (const Column& c : RunColumns(run))
            s += QStringLiteral("    fx.%1(\"[%2]\", %3);\n").arg(c.kind, c.name, c.member);
        s += QStringLiteral("}\n");
    }
    s += QStringLiteral("\n} // namespace schema\n");
    return s;
}

QString Registry()
{
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("#include \"Recordsets.h\"\n\n");
    for (const TableInfo* t : Tables())
        s += QStringLiteral("#include \"%1.h\"\n").arg(Stem(*t));
    s += QStringLiteral("\nnamespace schema::detail {\n\nconst RecordsetClass kRecordsetClasses[%1] = {\n").arg(Tables().size());
    for (const TableInfo* t : Tables())
        s += QStringLiteral("    {%1::kClassName, [](dao::Database* db) -> std::unique_ptr<dao::Recordset> "
                            "{ return std::make_unique<%1>(db); }},\n").arg(t->ClassName());
    s += QStringLiteral("};\n\n} // namespace schema::detail\n");
    return s;
}

QString SchemaFolder()
{
    return QDir(test::DataPath(QStringLiteral("../../common/schema"))).absolutePath();
}

// Compares (or writes) one generated file; returns false when it differs.
bool Check(const QString& name, const QString& text, bool write)
{
    const QString path = SchemaFolder() + u'/' + name;
    QFile f(path);
    if (write) {
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(text.toUtf8());
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return QString::fromUtf8(f.readAll()) == text;
}

} // namespace

TEST(RecordsetClasses, CommittedClassesAreTheCatalogs)
{
    const bool write = qEnvironmentVariableIntValue("KAVRO_WRITE_RECORDSETS") == 1;
    for (const TableInfo* t : Tables()) {
        SCOPED_TRACE(t->name);
        std::set<QString> members;
        for (const Column& c : Columns(*t))
            EXPECT_TRUE(members.insert(c.member).second) << c.member.toStdString();
        EXPECT_TRUE(Check(Stem(*t) + ".h", Header(*t), write)) << "out of date; see the banner";
        EXPECT_TRUE(Check(Stem(*t) + ".cpp", Source(*t), write)) << "out of date; see the banner";
    }
    EXPECT_TRUE(Check("RecordsetClasses.cpp", Registry(), write)) << "out of date; see the banner";
    EXPECT_TRUE(Check("TableColumns.h", RunsHeader(), write)) << "out of date; see the banner";
    EXPECT_TRUE(Check("TableColumns.cpp", RunsSource(), write)) << "out of date; see the banner";
}

// Each run stands whole in its model and in at least one other table, and a table's runs
// do not share a column. A table whose columns of a run differ from the model's (the
// initial term of [Landscapes]) declares them itself.
TEST(RecordsetClasses, ColumnRunsStandInSeveralTablesApart)
{
    for (const ColumnRun& run : ColumnRuns()) {
        SCOPED_TRACE(run.type.toStdString());
        ASSERT_EQ(RunColumns(run).size(), run.columns.size()) << run.model;
        int carriers = 0;
        for (const TableInfo* t : Tables())
            carriers += RunStart(Columns(*t), run) >= 0 ? 1 : 0;
        EXPECT_GE(carriers, 2) << "a run only one table carries belongs in its class";
    }
    const std::vector<Column> landscapes = Columns(*TableCatalog("Landscapes"));
    EXPECT_EQ(RunsOf(landscapes).size(), 0u);
    const auto terms = std::find_if(ColumnRuns().begin(), ColumnRuns().end(),
                                    [](const ColumnRun& r) { return r.type == u"TermColumns"; });
    ASSERT_NE(terms, ColumnRuns().end());
    EXPECT_GE(NamesStart(landscapes, *terms), 0);
    for (const TableInfo* t : Tables()) {
        const std::vector<Column> cols = Columns(*t);
        int end = 0;
        for (const auto& [at, run] : RunsOf(cols)) {
            EXPECT_GE(at, end) << t->name << ": runs overlap at " << run->type.toStdString();
            end = at + int(run->columns.size());
        }
    }
}

TEST(RecordsetClasses, BindingsDifferFromTheStructureOnlyWhereTheyShould)
{
    int longOf16 = 0;
    for (const auto& [table, cols] : kLongBound) {
        const TableInfo* t = TableCatalog(table);
        ASSERT_NE(t, nullptr);
        for (const Column& c : Columns(*t))
            if (cols.count(c.name)) {
                EXPECT_EQ(c.kind, "Long") << c.name.toStdString();
                ++longOf16;
            }
    }
    EXPECT_EQ(longOf16, 18);
    int labelSwitches = 0;
    for (const Column& c : Columns(*TableCatalog("Specimens")))
        labelSwitches += c.initial == u"true" ? 1 : 0;
    EXPECT_EQ(labelSwitches, 17);
}
