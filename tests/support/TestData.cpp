#include "support/TestData.h"

QString test::DataPath(const QString& relative)
{
    const QString root = QStringLiteral(KAVRO_TEST_DATA);
    return relative.isEmpty() ? root : root + u'/' + relative;
}
