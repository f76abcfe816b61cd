#pragma once
// Windows opened by name. Each tool registers its own windows here and opens
// the others by their names (platform/window_names.h), so a tool needs no
// other tool, and none needs the application, to build or to be tested. The
// application calls every tool's registration and wires the menus to it.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::ui {

// How a window is brought up: Show raises it in front, Visible only makes it
// visible.
enum class OpenMode { Show, Visible };

// Put before the definition of a library's registerWindows(). Every start
// runs all of them, and code is read into memory in blocks around what runs:
// kept together in one place of the program, they bring in one block rather
// than one from each tool's library.
#define VELMORA_RUNS_AT_EVERY_START [[gnu::hot]]

// `open` brings the window up (creating it when none exists); the second form
// lets a window make itself visible without coming to the front. A name
// registered again replaces the earlier entry.
void registerWindow(std::string name, std::function<void()> open);
void registerWindow(std::string name, std::function<void()> show, std::function<void()> makeVisible);
// Does nothing and answers false for a name nobody registered.
bool openWindow(const std::string &name, OpenMode mode = OpenMode::Show);
bool hasWindow(const std::string &name);
void unregisterWindow(const std::string &name);
// The names of the registered windows, in name order.
std::vector<std::string> registeredWindows();

// The Features menu's items that open a window, each with the window it
// opens: the one table for the application's actions and for the windows
// that answer these items themselves.
struct FeatureItem {
    const char *item;
    const char *window;
    // The lab statistics and centre-of-mass windows answer this item
    // themselves while in front; the others always reach the application.
    bool answeredByToolWindows;
};
std::span<const FeatureItem> featureItems();
// The window a Features item opens; nullptr for an item not in the table.
const char *featureWindow(std::string_view item);

} // namespace velmora::ui
