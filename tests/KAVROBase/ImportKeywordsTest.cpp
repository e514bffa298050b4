// The page of import keywords beside the README is written from the imports' own keyword
// tables: it fails here when one of them changed and the page was not written again.
#include "views/ImportKeywords.h"

#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ImportKeywords, ThePageBesideTheReadmeIsTheImportsOwnList)
{
    const QString path = QDir::cleanPath(test::DataPath() + QStringLiteral("/../../IMPORT-KEYWORDS.md"));
    const QByteArray page = importkeywords::Page().toUtf8();
    // KAVRO_WRITE_KEYWORDS=1 writes the page from the tables.
    if (qEnvironmentVariableIntValue("KAVRO_WRITE_KEYWORDS") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(page);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(file.readAll() == page)
        << path.toStdString() << " differs from the imports' keyword tables; write it again with\n"
        << "  KAVRO_WRITE_KEYWORDS=1 QT_QPA_PLATFORM=offscreen build/test/tests/test_KAVROBase "
           "--gtest_filter=ImportKeywords.*";

    // The page holds each import's own keywords.
    for (const QString& k : {QStringLiteral("`Plot number`"), QStringLiteral("`Picklist(Lower plants)`"),
                             QStringLiteral("`Path of file`"), QStringLiteral("`Author (subspecies)`"),
                             QStringLiteral("`Individual number`")})
        EXPECT_TRUE(page.contains(k.toUtf8())) << k.toStdString();
}
