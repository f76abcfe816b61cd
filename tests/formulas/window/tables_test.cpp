// The window's fixed list texts agree with the catalogue, and the toolbar's
// captions are the keys that reach one window each.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formulas/catalogue/catalogue.h"
#include "formulas/window/tables.h"

using namespace velmora::formulas;

TEST(SolverTables, SeventySixEquationsWithTheirKeys)
{
    int total = 0;
    for (int s = 0; s < kSectionCount; ++s)
        total += static_cast<int>(equationNames(s).size());
    EXPECT_EQ(total, 76);
    EXPECT_EQ(equationNames(3), (std::vector<std::string_view>{"Work", "Work-Kinetic Energy Theorem"}));
    EXPECT_EQ(equationNames(12), (std::vector<std::string_view>{"Percent Error"}));
    EXPECT_EQ(equationNames(5)[3], "Elastic Coliision");
    EXPECT_TRUE(equationNames(-1).empty());
    EXPECT_TRUE(equationNames(13).empty());
}

TEST(SolverTables, CatalogueAgreesWithTheLists)
{
    for (int s = 0; s < kSectionCount; ++s) {
        const Section *section = sectionAt(s);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->row, s);
        EXPECT_EQ(section->name, sectionNames()[static_cast<std::size_t>(s)]);
        for (const Equation &e : section->equations) {
            ASSERT_GE(e.listRow, 0);
            ASSERT_LT(e.listRow, static_cast<int>(equationNames(s).size())) << section->name;
            EXPECT_EQ(e.listName, equationNames(s)[static_cast<std::size_t>(e.listRow)]);
            EXPECT_GE(e.rowsShown, 2);
            EXPECT_LE(e.rowsShown, 5);
            EXPECT_NE(e.solve, nullptr) << e.listName;
        }
    }
}

TEST(SolverTables, ToolbarCaptionsAreUniqueKeys)
{
    std::set<std::string_view> captions, windows;
    int spaces = 0;
    for (const ToolbarItem &item : toolbarItems()) {
        if (item.flexibleSpace) {
            ++spaces;
            EXPECT_EQ(item.caption, "Untitled");
            continue;
        }
        EXPECT_TRUE(captions.insert(item.caption).second) << item.caption;
        EXPECT_TRUE(windows.insert(item.window).second) << item.window;
        EXPECT_EQ(toolbarItemForCaption(item.caption), &item);
    }
    EXPECT_EQ(spaces, 2);
    EXPECT_EQ(captions.size(), 19u);
    EXPECT_EQ(toolbarItemForCaption("Untitled"), nullptr);
    EXPECT_EQ(toolbarItemForCaption("motion"), nullptr);
    EXPECT_TRUE(toolbarItemForCaption("Unit Converter")->makeVisibleOnly);
    EXPECT_EQ(toolbarItems()[12].name, "ToolItem14");
    EXPECT_EQ(toolbarItems()[16].name, "ToolItem15");
}
