#pragma once
// The fixed texts of the solver window: the sections and equations its two
// lists show, and the items of its toolbar with the windows they open.
#include <array>
#include <string_view>
#include <vector>

namespace velmora::formulas {

inline constexpr int kSectionCount = 13;

// Section names in sectionList order.
const std::array<std::string_view, kSectionCount> &sectionNames();
// The equation names of one section in equationList order; empty outside 0..12.
const std::vector<std::string_view> &equationNames(int sectionRow);

struct ToolbarItem {
    std::string_view name;      // the item's property name
    std::string_view caption;   // the dispatch key
    bool flexibleSpace = false;
    std::string_view picture;   // image set, empty for a space
    std::string_view window;    // the window it opens (app/window_names.h), empty for a space
    bool makeVisibleOnly = false; // the unit converter is made visible, not raised
};

// The 21 items in bar order.
const std::array<ToolbarItem, 21> &toolbarItems();
// The item whose caption matches exactly, or nullptr (the spaces' "Untitled" matches none).
const ToolbarItem *toolbarItemForCaption(std::string_view caption);

} // namespace velmora::formulas
