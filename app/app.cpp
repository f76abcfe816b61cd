#include "app/app.h"

#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "app/prefs_window.h"
#include "app/update_window.h"
#include "app/version_fetch.h"
#include "platform/build_info.h"
#include "platform/desktop.h"
#include "platform/window.h"

#include <QApplication>

namespace velmora {

namespace {

using Action = std::function<void(App &)>;

void showWindow(App &a, const char *name) { a.openWindow(name, App::OpenMode::Show); }
void makeVisible(App &a, const char *name) { a.openWindow(name, App::OpenMode::Visible); }
void link(const std::string &url) { ShowURL(QString::fromStdString(url)); }

// The application's menu actions in the order they are registered.
const std::vector<std::pair<std::string, Action>> &actions()
{
    using shell::referenceSheetUrl;
    static const std::vector<std::pair<std::string, Action>> table = {
        {"FeaturesShowmainformulawindow", [](App &a) { makeVisible(a, "formulaWindow"); }},
        {"FileAbout", [](App &a) { makeVisible(a, "aboutwindow"); }},
        {"FeaturesForceDiagrams", [](App &a) { showWindow(a, "fbdsim"); }},
        {"FeaturesCalculator", [](App &a) { showWindow(a, "quickcalc"); }},
        {"FeaturesCircuits", [](App &a) { showWindow(a, "circuitSim"); }},
        {"FeaturesVadAduz", [](App &a) { showWindow(a, "LabReport"); }},
        {"FeaturesMotionAnalysis", [](App &a) { showWindow(a, "motionanalysis"); }},
        {"FeaturesOptics", [](App &a) { showWindow(a, "optics"); }},
        {"FeaturesOrbits", [](App &a) { showWindow(a, "orbits"); }},
        {"FeaturesOscillations", [](App &a) { showWindow(a, "GraphWindow"); }},
        {"FeaturesPeriodicTable", [](App &a) { showWindow(a, "tabulon"); }},
        {"FeaturesProjectiles", [](App &a) { showWindow(a, "trajectory"); }},
        {"FeaturesQuadratic", [](App &a) { showWindow(a, "Quadratic"); }},
        {"FeaturesZudiduvezaviRI", [](App &a) { showWindow(a, "relativitywindow"); }},
        {"FeaturesSpectrum", [](App &a) { showWindow(a, "spectrum"); }},
        {"FeaturesSuperposition", [](App &a) { showWindow(a, "superposition"); }},
        {"FeaturesUnitConverter", [](App &a) { showWindow(a, "mrunit"); }},
        {"FeaturesVectors", [](App &a) { showWindow(a, "vectorWindow"); }},
        {"InternetGotoHyperPhysicsReference", [](App &) { link(shell::hyperPhysicsUrl()); }},
        {"FilePreferences", [](App &a) { makeVisible(a, "prefs"); }},
        {"InternetEmailSupport", [](App &) { link(shell::supportMailUrl()); }},
        {"InternetGotoMakerSite", [](App &) { link(shell::makerSiteUrl()); }},
        {"InternetCheckforUpdates", [](App &a) { a.UpdateMethod(); }},
        {"FeaturesNumberBin", [](App &a) { showWindow(a, "traywindow"); }},
        {"OtherThermodynamics", [](App &a) { showWindow(a, "Thermowindow"); }},
        {"HelpHelp", [](App &a) { makeVisible(a, "newhelpwindow"); }},
        {"FeaturesGravity", [](App &a) { showWindow(a, "gravityWindow"); }},
        {"InternetGotoProductSite", [](App &) { link(shell::productSiteUrl()); }},
        {"OtherVisualVectorAddition", [](App &a) { showWindow(a, "oldvectorWindow"); }},
        {"PrintableReferenceSheetsLinksDynamics", [](App &) { link(referenceSheetUrl("Dynamics.pdf")); }},
        {"PrintableReferenceSheetsLinksKinematics", [](App &) { link(referenceSheetUrl("Kinematics.pdf")); }},
        {"PrintableReferenceSheetsLinksMathematics", [](App &) { link(referenceSheetUrl("Mathematics.pdf")); }},
        {"PrintableReferenceSheetsLinksGravitation", [](App &) { link(referenceSheetUrl("Gravitation.pdf")); }},
        {"PrintableReferenceSheetsLinksEnergy", [](App &) { link(referenceSheetUrl("Energy.pdf")); }},
        {"PrintableReferenceSheetsLinksProjectiles", [](App &) { link(referenceSheetUrl("Projectiles.pdf")); }},
        {"PrintableReferenceSheetsLinksVelmoraManual", [](App &) { link(referenceSheetUrl("Manual.pdf")); }},
        {"FeaturesResistorColorBands", [](App &a) { showWindow(a, "resistorcalc"); }},
        {"HelpShowFirstrunwindow", [](App &a) { showWindow(a, "firstRunWindow"); }},
        {"InternetFollowusonTwitter", [](App &) { link(shell::Hosts::twitterPage); }},
        {"InternetFollowusonFacebook", [](App &) { link(shell::Hosts::facebookPage); }},
        {"HelpKeyboardShortcuts", [](App &a) { makeVisible(a, "keyboardWindow"); }},
    };
    return table;
}

// Stands in for the formula solver until that window is registered.
class plainMainWindow : public ui::Window {
protected:
    ui::WindowProps Properties() const override
    {
        return ui::WindowProps{}.Title("Velmora").Size(800, 500).MinSize(300, 200);
    }
    void AddMenuHandlers() override
    {
        addMenuHandler("FileCloseWindow", [this] {
            Close();
            return true;
        });
    }
};

} // namespace

App::App() = default;

void App::startUp()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    QCoreApplication::setApplicationName("Velmora");
    QCoreApplication::setApplicationVersion(QString::fromStdString(version()));
    ui::setApplicationMenuBar(&shell::MainMenuBar());
    for (const std::string &name : handlerNames())
        ui::dispatcher().addAppHandler(QString::fromStdString(name), [this, name] { return runHandler(name); });
    // Exit is the framework's quit item: no window handler stands before it.
    ui::dispatcher().addAppHandler("FileQuit", [this] {
        quit();
        return true;
    });
    registerWindow("prefs", [] { ui::implicit<shell::prefs>().Show(); },
                   [] { ui::implicit<shell::prefs>().SetVisible(true); });
    registerWindow("updatewindow", [] { ui::implicit<shell::updatewindow>().Show(); },
                   [] { ui::implicit<shell::updatewindow>().SetVisible(true); });
    // However the run ends, the windows' closing work is done first.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { ui::closeAllWindows(); });
}

void App::openDefaultWindow()
{
    if (!openWindow("formulaWindow", OpenMode::Show))
        ui::implicit<plainMainWindow>().Show();
}

void App::quit()
{
    ui::closeAllWindows();
    QCoreApplication::quit();
}

std::string App::version() const { return versionString(); }
std::string App::longVersion() const { return "Copyright \u00A9 Velmora Labs. All rights reserved."; }
std::string App::buildDate() const { return velmora::buildDate(); }

void App::registerWindow(std::string name, std::function<void()> open)
{
    windows_[std::move(name)] = {open, open};
}

void App::registerWindow(std::string name, std::function<void()> show, std::function<void()> visible)
{
    windows_[std::move(name)] = {std::move(show), std::move(visible)};
}

bool App::openWindow(const std::string &name, OpenMode mode)
{
    auto it = windows_.find(name);
    if (it == windows_.end())
        return false;
    // Copy first: opening a window may register more windows.
    auto fn = mode == OpenMode::Show ? it->second.show : it->second.makeVisible;
    if (fn)
        fn();
    return true;
}

bool App::hasWindow(const std::string &name) const { return windows_.count(name) != 0; }

void App::unregisterWindow(const std::string &name) { windows_.erase(name); }

const std::vector<std::string> &App::handlerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto &entry : actions())
            n.push_back(entry.first);
        return n;
    }();
    return names;
}

bool App::hasHandler(const std::string &name) const
{
    for (const auto &entry : actions())
        if (entry.first == name)
            return true;
    return false;
}

bool App::runHandler(const std::string &name)
{
    for (const auto &entry : actions()) {
        if (entry.first == name) {
            entry.second(*this);
            return true;
        }
    }
    return false;
}

void App::UpdateMethod()
{
    std::string body = shell::fetchTextWaiting(shell::versionUrl());
    if (shell::isNewerRelease(body))
        openWindow("updatewindow", OpenMode::Show);
    else
        MsgBox("There are no updates available");
}

void App::launchUpdateCheck()
{
    shell::fetchTextInBackground(shell::versionUrl(), qApp, [this](std::string body) {
        if (shell::isNewerRelease(body))
            openWindow("updatewindow", OpenMode::Show);
    });
}

void App::runFirstOpenSetup()
{
    if (settings_.loadOrCreate() == shell::Settings::LoadOutcome::Created) {
        openWindow("firstRunWindow", OpenMode::Show);
        return; // a first start makes no update check
    }
    if (settings_.checkUpdates() == 1)
        launchUpdateCheck();
}

App &app()
{
    static App instance;
    return instance;
}

} // namespace velmora
