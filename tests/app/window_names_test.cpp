// Every menu item and toolbar button that opens a window names one that is
// registered, or one the tools have not built yet; never a misspelt name
// that would make the item do nothing without a word.
#include "app/app.h"
#include "platform/window_names.h"
#include "app/windows.h"
#include "formulas/window/tables.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

// A menu item or a toolbar button and the window it opens by name.
struct Opener {
    std::string item;
    std::string window;
};

bool contains(const auto &list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// What is wrong with the names, one line each: an opener whose window is
// neither registered nor waiting to be built, and a window still listed as
// not built yet although it is registered (its tool forgot to take it off).
std::vector<std::string> nameProblems(const std::vector<Opener> &openers, const std::vector<std::string> &registered,
                                      std::span<const std::string_view> notBuiltYet)
{
    std::vector<std::string> problems;
    for (const Opener &o : openers)
        if (!contains(registered, o.window) && !contains(notBuiltYet, o.window))
            problems.push_back(o.item + " opens \"" + o.window + "\", which is neither registered nor on notBuiltYet");
    for (std::string_view name : notBuiltYet)
        if (contains(registered, name))
            problems.push_back("\"" + std::string(name) + "\" is registered but still on notBuiltYet");
    return problems;
}

// The application's own tables: its menu actions and the solver's toolbar.
std::vector<Opener> programOpeners()
{
    std::vector<Opener> out;
    for (const App::WindowAction &a : App::windowActions())
        out.push_back({a.item, a.window});
    for (const formulas::ToolbarItem &b : formulas::toolbarItems())
        if (!b.flexibleSpace)
            out.push_back({"toolbar " + std::string(b.caption), std::string(b.window)});
    return out;
}

class WindowNames : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        files::setTestModeEnabled(true);
        app().startUp();
        registerAllWindows();
    }
};

TEST_F(WindowNames, EveryMenuItemAndToolbarButtonOpensARegisteredWindowOrOneNotBuiltYet)
{
    const std::vector<Opener> openers = programOpeners();
    ASSERT_GT(openers.size(), 40u); // both tables were read
    EXPECT_EQ(nameProblems(openers, app().windowNames(), names::notBuiltYet), std::vector<std::string>{});
}

TEST_F(WindowNames, TheBuiltWindowsAreRegistered)
{
    const std::vector<std::string> registered = app().windowNames();
    for (const char *name : {names::formulaWindow, names::prefs, names::updatewindow, names::trajectory})
        EXPECT_TRUE(contains(registered, name)) << name;
    EXPECT_TRUE(std::is_sorted(registered.begin(), registered.end()));
}

// The check itself catches the faults it is there for.
TEST_F(WindowNames, TheCheckFindsAMisspeltNameAndABuiltWindowLeftOnTheList)
{
    std::vector<Opener> openers = programOpeners();
    const std::vector<std::string> registered = app().windowNames();

    std::vector<Opener> misspelt = openers;
    auto projectiles = std::find_if(misspelt.begin(), misspelt.end(),
                                    [](const Opener &o) { return o.item == "FeaturesProjectiles"; });
    ASSERT_NE(projectiles, misspelt.end());
    projectiles->window = "trajectroy";
    EXPECT_EQ(nameProblems(misspelt, registered, names::notBuiltYet),
              std::vector<std::string>{
                  "FeaturesProjectiles opens \"trajectroy\", which is neither registered nor on notBuiltYet"});

    misspelt = openers;
    misspelt.push_back({"toolbar Forces", "fbdSim"});
    EXPECT_EQ(nameProblems(misspelt, registered, names::notBuiltYet),
              std::vector<std::string>{"toolbar Forces opens \"fbdSim\", which is neither registered nor on notBuiltYet"});

    std::vector<std::string_view> waiting(std::begin(names::notBuiltYet), std::end(names::notBuiltYet));
    waiting.push_back(names::trajectory);
    EXPECT_EQ(nameProblems(openers, registered, waiting),
              std::vector<std::string>{"\"trajectory\" is registered but still on notBuiltYet"});

    // A window taken off the list before it is registered leaves its items dangling.
    waiting.assign(std::begin(names::notBuiltYet), std::end(names::notBuiltYet));
    std::vector<std::string> unregistered = registered;
    std::erase(unregistered, std::string(names::spectrum));
    std::erase(waiting, std::string_view(names::spectrum));
    const std::vector<std::string> problems = nameProblems(openers, unregistered, waiting);
    ASSERT_EQ(problems.size(), 2u); // the Features item and the toolbar button
    EXPECT_EQ(problems[0], "FeaturesSpectrum opens \"spectrum\", which is neither registered nor on notBuiltYet");
    EXPECT_EQ(problems[1], "toolbar Spectrum opens \"spectrum\", which is neither registered nor on notBuiltYet");
}

} // namespace
