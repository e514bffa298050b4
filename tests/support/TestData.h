#pragma once

#include <QString>

namespace test {

// A path below the source tree's tests/data folder (the folder itself for an empty one).
// The folder is compiled into one object only, so the other test objects do not depend on
// where the checkout lies and a compiler cache can share them between checkouts.
QString DataPath(const QString& relative = QString());

} // namespace test
