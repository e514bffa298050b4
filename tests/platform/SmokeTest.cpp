#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Smoke, RunsOnTheOffscreenPlatform)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}
