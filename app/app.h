#pragma once
#include "app/settings.h"
#include "platform/program.h"
#include "platform/registry.h"
#include "platform/window_names.h" // the names windows are registered and opened by

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The running program: version data, the user's settings, the application
// menu actions and what the solver asks of the program (ui::Program). The
// windows it opens by name are the platform's registry (platform/registry.h);
// the calls here are the same registry. One instance for the whole run,
// reached through app(); it installs itself as the ui::program().
class App : public ui::Program {
public:
    using OpenMode = ui::OpenMode;

    App();
    ~App() override;
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // Start-up once the Qt application exists: version data, the application
    // menu bar, the menu handlers and the shell's own windows.
    void startUp();
    // The default window: the formula solver when it is registered, else a
    // plain window titled "Velmora" that carries the menu bar.
    void openDefaultWindow();
    // Exit: every window is closed first, so each one's closing work (the
    // preferences file) still runs, then the event loop ends.
    void quit();

    // Version data.
    std::string version() const;     // the short version, "9.0.1"
    std::string longVersion() const; // the copyright notice
    std::string buildDate() const;

    // The rounding type and the launch-check flag, one store for the run.
    shell::Settings &settings() { return settings_; }
    std::int64_t roundingType() const override { return settings_.roundingType(); }
    void setRoundingType(std::int64_t type) override { settings_.setRoundingType(type); }
    std::int64_t checkUpdates() const override { return settings_.checkUpdates(); }

    // Windows opened by name (ui::registerWindow and the rest).
    void registerWindow(std::string name, std::function<void()> open);
    void registerWindow(std::string name, std::function<void()> show, std::function<void()> makeVisible);
    // Does nothing and answers false for a name nobody registered.
    bool openWindow(const std::string &name, OpenMode mode = OpenMode::Show);
    bool hasWindow(const std::string &name) const;
    void unregisterWindow(const std::string &name);
    // The names of the registered windows, in name order.
    std::vector<std::string> windowNames() const;

    // The application's menu actions, by item name, in the order they are
    // registered. Each answers true.
    static const std::vector<std::string> &handlerNames();
    bool hasHandler(const std::string &name) const;
    bool runHandler(const std::string &name);
    // The menu actions that open a window, each with the window's name, in
    // the order they are registered: the table the window-name check reads.
    struct WindowAction {
        std::string item;
        std::string window;
    };
    static const std::vector<WindowAction> &windowActions();

    // The check the user asks for (Internet menu, preferences button): waits
    // for the answer, at most 10 seconds, then shows the update window or
    // says that there is nothing new.
    void UpdateMethod();
    // The silent check at launch: runs in the background and shows the
    // update window only when a newer release is found.
    void launchUpdateCheck();
    // The first opening's set-up, for the solver window to call while
    // launchDone is 0: makes the folder, reads the preferences file or
    // creates it and shows the tour, and runs the launch check when the
    // file read asks for it.
    void runFirstOpenSetup() override;

private:
    shell::Settings settings_;
};

// The one application object. Made on first call.
App &app();

} // namespace velmora
