// Temporary profile of one test.
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>

namespace test {

ScopedTestProfile::ScopedTestProfile()
    : m_previous(Profile::LocationForTests())
{
    EXPECT_TRUE(m_dir.isValid()) << "no temporary folder for the profile";
    Profile::SetLocationForTests(m_dir.path());
}

ScopedTestProfile::~ScopedTestProfile()
{
    Profile::SetLocationForTests(m_previous);
}

} // namespace test
