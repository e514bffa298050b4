// Shared pieces of the data-exchange tests: the committed fixture files and the plots
// form opened on a database.
#pragma once

#include "../plots/PlotsFormFixture.h"
#include "support/TestData.h"

#include <QFile>
#include <QTextStream>

namespace exchangetest {

inline QString Fixture(const QString& name)
{
    return test::DataPath(QStringLiteral("exchange/")) + name;
}

// Copies a fixture into the folder of the test database; the copy's path.
inline QString CopyFixture(const test::TestDatabase& db, const QString& name, const QString& as = QString())
{
    const QString target = db.File(as.isEmpty() ? name : as);
    QFile::remove(target);
    QFile::copy(Fixture(name), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

inline QString WriteFile(const test::TestDatabase& db, const QString& name, const QByteArray& bytes)
{
    const QString path = db.File(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

} // namespace exchangetest
