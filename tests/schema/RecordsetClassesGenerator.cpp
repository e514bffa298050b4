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

QString Header(const TableInfo& t)
{
    const std::vector<Column> cols = Columns(t);
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("// The record set of the table [%1]: one member per column.\n").arg(t.Name());
    s += QStringLiteral("#pragma once\n\n#include \"TableSet.h\"\n\n");
    const bool marks = HasSelectionColumns(cols);
    s += QStringLiteral("class %1 : public schema::TableSet<%1>%2 {\npublic:\n")
             .arg(t.ClassName(), marks ? QStringLiteral(",\n    public schema::SelectionColumns") : QString());
    s += QStringLiteral("    static constexpr const char* kClassName = \"%1\";\n").arg(t.ClassName());
    s += QStringLiteral("    static constexpr const char* kTable = \"[%1]\";\n").arg(t.Name());
    s += QStringLiteral("    static constexpr int kFieldCount = %1;\n\n").arg(cols.size());
    s += QStringLiteral("    using TableSet::TableSet;\n\n");
    for (const Column& c : cols)
        if (!marks || !IsSelectionColumn(c))
            s += QStringLiteral("    %1 %2%3;\n")
                     .arg(c.type, c.member, c.initial.isEmpty() ? QString() : QStringLiteral(" = ") + c.initial);
    s += QStringLiteral("\nprotected:\n    void DoFieldExchange(dao::FieldExchange& fx) override;\n};\n");
    return s;
}

QString Source(const TableInfo& t)
{
    const QString cls = t.ClassName();
    QString s = QString::fromUtf8(kBanner);
    s += QStringLiteral("#include \"%1.h\"\n\n").arg(Stem(t));
    s += QStringLiteral("void %1::DoFieldExchange(dao::FieldExchange& fx)\n{\n").arg(cls);
    for (const Column& c : Columns(t))
        s += QStringLiteral("    fx.%1(\"[%2]\", %3);\n").arg(c.kind, c.name, c.member);
    s += QStringLiteral("}\n");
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
