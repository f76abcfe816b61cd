#include "platform/build_info.h"

#include <gtest/gtest.h>

#include <regex>

using namespace velmora;

TEST(BuildInfo, VersionAndDateToTheSecond)
{
    EXPECT_EQ(versionString(), "9.0.1");
    EXPECT_TRUE(std::regex_match(buildDate(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << buildDate();
    EXPECT_EQ(buildDate(), buildDate());
    EXPECT_EQ(parseBuildStamp("2026-12-13 19:20:05\n"), "2026-12-13 19:20:05");
    EXPECT_EQ(parseBuildStamp("2026-13-13 19:20:05"), "");
    EXPECT_EQ(parseBuildStamp("garbage"), "");
    EXPECT_EQ(parseBuildStamp(""), "");
}
