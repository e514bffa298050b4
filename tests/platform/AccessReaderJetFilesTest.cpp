// The Access reader on real Access files against the statement of their contents that an
// independent Jet reader wrote (the .json beside each file): every table, column type,
// row and value, Nulls, memos, OLE objects, GUIDs, dates, non-ASCII texts (Jet 3 texts with
// every byte value) and deleted rows.
#include "platform/AccessReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

QString JetFolder()
{
    return test::DataPath(QStringLiteral("jet/"));
}

using Type = AccessColumn::Type;

Type TypeOfJson(const QString& t)
{
    static const std::pair<const char*, Type> kTypes[] = {
        {"TEXT", Type::Text}, {"MEMO", Type::Memo}, {"BYTE", Type::Byte}, {"INT", Type::Integer},
        {"LONG", Type::Long}, {"FLOAT", Type::Single}, {"DOUBLE", Type::Double}, {"MONEY", Type::Currency},
        {"NUMERIC", Type::Decimal}, {"SHORT_DATE_TIME", Type::DateTime}, {"BOOLEAN", Type::Boolean},
        {"OLE", Type::OleObject}, {"BINARY", Type::Binary}, {"GUID", Type::ReplicationId},
    };
    for (const auto& [name, type] : kTypes)
        if (t == QLatin1String(name))
            return type;
    return Type::Other;
}

// One value in a form both sides can be compared in.
QString Canonical(Type type, const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    switch (type) {
    case Type::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Byte: case Type::Integer: case Type::Long:
        return QString::number(v.toLongLong());
    case Type::Single:
        return QString::number(double(v.toFloat()), 'g', 9);
    case Type::Double:
        return QString::number(v.toDouble(), 'g', 17);
    case Type::Currency: case Type::Decimal:
        return QString::number(v.toDouble(), 'f', 4);
    case Type::DateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case Type::Binary: case Type::OleObject:
        return QString::fromLatin1(v.toByteArray().toBase64());
    default:
        return v.toString();
    }
}

QString CanonicalJson(Type type, const QJsonValue& v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    switch (type) {
    case Type::Boolean:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Byte: case Type::Integer: case Type::Long:
        return QString::number(qint64(v.toDouble()));
    case Type::Single:
        return QString::number(double(float(v.toDouble())), 'g', 9);
    case Type::Double:
        return QString::number(v.toDouble(), 'g', 17);
    case Type::Currency: case Type::Decimal:
        return QString::number(v.isString() ? v.toString().toDouble() : v.toDouble(), 'f', 4);
    case Type::Binary: case Type::OleObject:
        return v.toObject().value(QStringLiteral("bytes")).toString();
    default:
        return v.toString();
    }
}

} // namespace

TEST(AccessReaderJetFiles, EveryFileThatMdbtoolsReadsComesOutAsTheIndependentReaderSawIt)
{
    const QStringList files = QDir(JetFolder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    int compared = 0;
    for (const QString& jsonName : files) {
        const QString name = jsonName.chopped(5);
        if (!name.endsWith(QLatin1String(".mdb")) && !name.endsWith(QLatin1String(".accdb")))
            continue;
        SCOPED_TRACE(name.toStdString());
        QFile jf(JetFolder() + jsonName);
        ASSERT_TRUE(jf.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(jf.readAll()).object();
        AccessDatabase db;
        ASSERT_TRUE(db.Open(JetFolder() + name)) << db.ErrorText().toStdString();
        for (const QJsonValue& tv : json.value(QStringLiteral("tables")).toArray()) {
            const QJsonObject table = tv.toObject();
            const QString tableName = table.value(QStringLiteral("name")).toString();
            SCOPED_TRACE(tableName.toStdString());
            QVector<AccessColumn> columns;
            QVector<AccessRow> rows;
            ASSERT_TRUE(db.ReadTable(tableName, columns, rows)) << db.ErrorText().toStdString();
            const QJsonArray jcolumns = table.value(QStringLiteral("columns")).toArray();
            ASSERT_EQ(columns.size(), jcolumns.size());
            QVector<Type> types;
            for (int c = 0; c < columns.size(); ++c) {
                const QJsonObject jc = jcolumns[c].toObject();
                EXPECT_EQ(columns[c].name, jc.value(QStringLiteral("name")).toString());
                types << TypeOfJson(jc.value(QStringLiteral("type")).toString());
                EXPECT_EQ(int(columns[c].type), int(types[c])) << columns[c].name.toStdString();
                if (types[c] == Type::Text) {
                    EXPECT_EQ(columns[c].length, jc.value(QStringLiteral("lengthInChars")).toInt());
                }
            }
            QStringList got, expected;
            for (const AccessRow& r : rows) {
                QStringList cells;
                for (int c = 0; c < r.size(); ++c)
                    cells << Canonical(types[c], r[c]);
                got << cells.join(QStringLiteral(" | "));
            }
            for (const QJsonValue& rv : table.value(QStringLiteral("rows")).toArray()) {
                const QJsonArray r = rv.toArray();
                QStringList cells;
                for (int c = 0; c < r.size(); ++c)
                    cells << CanonicalJson(types.value(c), r[c]);
                expected << cells.join(QStringLiteral(" | "));
            }
            // Moved (overflow) rows come at their new place: compare without regard to order.
            if (name.startsWith(QLatin1String("overflow"))) {
                got.sort();
                expected.sort();
            }
            EXPECT_EQ(got, expected);
            EXPECT_EQ(db.UnreadValues(), QVector<int>(columns.size(), 0));
            compared += int(rows.size());
        }
    }
    EXPECT_GT(compared, 500);
}
