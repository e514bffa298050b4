// Points every Profile at a temporary folder for one test and puts the previous location
// back at the end.
#pragma once

#include "platform/Profile.h"

#include <QTemporaryDir>

namespace test {

class ScopedTestProfile {
public:
    ScopedTestProfile();
    ~ScopedTestProfile();
    ScopedTestProfile(const ScopedTestProfile&) = delete;
    ScopedTestProfile& operator=(const ScopedTestProfile&) = delete;

    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace test
