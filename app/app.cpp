#include "app/app.h"

#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "app/prefs_window.h"
#include "app/update_window.h"
#include "app/version_fetch.h"
#include "platform/build_info.h"
#include "platform/desktop.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QApplication>

namespace velmora {

namespace {

// One menu action: an item that opens a window by name (the window is data,
// so a test can check every name against the registered windows), or an item
// that does something else.
struct Action {
    const char *item;
    const char *window; // nullptr when the item opens no window
    App::OpenMode mode;
    std::function<void(App &)> run;
};

Action opens(const char *item, const char *window) { return {item, window, App::OpenMode::Show, {}}; }
Action reveals(const char *item, const char *window) { return {item, window, App::OpenMode::Visible, {}}; }
// A Features item: its window comes from the platform's one Features table.
Action feature(const char *item, App::OpenMode mode = App::OpenMode::Show)
{
    return {item, ui::featureWindow(item), mode, {}};
}
Action runs(const char *item, std::function<void(App &)> run)
{
    return {item, nullptr, App::OpenMode::Show, std::move(run)};
}

void link(const std::string &url) { ShowURL(QString::fromStdString(url)); }
Action sheet(const char *item, const char *file)
{
    return runs(item, [file](App &) { link(shell::referenceSheetUrl(file)); });
}

// The application's menu actions in the order they are registered.
const std::vector<Action> &actions()
{
    static const std::vector<Action> table = {
        feature("FeaturesShowmainformulawindow", App::OpenMode::Visible),
        reveals("FileAbout", names::aboutwindow),
        feature("FeaturesForceDiagrams"),
        feature("FeaturesCalculator"),
        feature("FeaturesCircuits"),
        feature("FeaturesVadAduz"),
        feature("FeaturesMotionAnalysis"),
        feature("FeaturesOptics"),
        feature("FeaturesOrbits"),
        feature("FeaturesOscillations"),
        feature("FeaturesPeriodicTable"),
        feature("FeaturesProjectiles"),
        feature("FeaturesQuadratic"),
        feature("FeaturesZudiduvezaviRI"),
        feature("FeaturesSpectrum"),
        feature("FeaturesSuperposition"),
        feature("FeaturesUnitConverter"),
        feature("FeaturesVectors"),
        runs("InternetGotoHyperPhysicsReference", [](App &) { link(shell::hyperPhysicsUrl()); }),
        reveals("FilePreferences", names::prefs),
        runs("InternetEmailSupport", [](App &) { link(shell::supportMailUrl()); }),
        runs("InternetGotoMakerSite", [](App &) { link(shell::makerSiteUrl()); }),
        runs("InternetCheckforUpdates", [](App &a) { a.UpdateMethod(); }),
        feature("FeaturesNumberBin"),
        feature("OtherThermodynamics"),
        reveals("HelpHelp", names::newhelpwindow),
        feature("FeaturesGravity"),
        runs("InternetGotoProductSite", [](App &) { link(shell::productSiteUrl()); }),
        feature("OtherVisualVectorAddition"),
        sheet("PrintableReferenceSheetsLinksDynamics", "Dynamics.pdf"),
        sheet("PrintableReferenceSheetsLinksKinematics", "Kinematics.pdf"),
        sheet("PrintableReferenceSheetsLinksMathematics", "Mathematics.pdf"),
        sheet("PrintableReferenceSheetsLinksGravitation", "Gravitation.pdf"),
        sheet("PrintableReferenceSheetsLinksEnergy", "Energy.pdf"),
        sheet("PrintableReferenceSheetsLinksProjectiles", "Projectiles.pdf"),
        sheet("PrintableReferenceSheetsLinksVelmoraManual", "Manual.pdf"),
        feature("FeaturesResistorColorBands"),
        opens("HelpShowFirstrunwindow", names::firstRunWindow),
        runs("InternetFollowusonTwitter", [](App &) { link(shell::Hosts::twitterPage); }),
        runs("InternetFollowusonFacebook", [](App &) { link(shell::Hosts::facebookPage); }),
        reveals("HelpKeyboardShortcuts", names::keyboardWindow),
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

App::App() { ui::setProgram(this); }

App::~App() { ui::setProgram(nullptr); }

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
    registerWindow(names::prefs, [] { ui::implicit<shell::prefs>().Show(); },
                   [] { ui::implicit<shell::prefs>().SetVisible(true); });
    registerWindow(names::updatewindow, [] { ui::implicit<shell::updatewindow>().Show(); },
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
    ui::registerWindow(std::move(name), std::move(open));
}

void App::registerWindow(std::string name, std::function<void()> show, std::function<void()> visible)
{
    ui::registerWindow(std::move(name), std::move(show), std::move(visible));
}

bool App::openWindow(const std::string &name, OpenMode mode) { return ui::openWindow(name, mode); }

bool App::hasWindow(const std::string &name) const { return ui::hasWindow(name); }

void App::unregisterWindow(const std::string &name) { ui::unregisterWindow(name); }

const std::vector<std::string> &App::handlerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Action &entry : actions())
            n.push_back(entry.item);
        return n;
    }();
    return names;
}

const std::vector<App::WindowAction> &App::windowActions()
{
    static const std::vector<WindowAction> table = [] {
        std::vector<WindowAction> t;
        for (const Action &entry : actions())
            if (entry.window)
                t.push_back({entry.item, entry.window});
        return t;
    }();
    return table;
}

std::vector<std::string> App::windowNames() const { return ui::registeredWindows(); }

bool App::hasHandler(const std::string &name) const
{
    for (const Action &entry : actions())
        if (entry.item == name)
            return true;
    return false;
}

bool App::runHandler(const std::string &name)
{
    for (const Action &entry : actions()) {
        if (entry.item == name) {
            if (entry.window)
                openWindow(entry.window, entry.mode);
            else
                entry.run(*this);
            return true;
        }
    }
    return false;
}

void App::UpdateMethod()
{
    std::string body = shell::fetchTextWaiting(shell::versionUrl(), shell::kWaitingCheckDeadlineMs);
    if (shell::isNewerRelease(body)) {
        shell::ReleaseAnnouncement announce(body);
        openWindow(names::updatewindow, OpenMode::Show);
    } else if (!shell::isVersionAnswer(body)) {
        MsgBox(shell::kCheckFailedMessage); // no answer is not "nothing new"
    } else {
        MsgBox("There are no updates available");
    }
}

void App::launchUpdateCheck()
{
    // Nobody waits for this answer: setting up the network and TLS stack can
    // wait until the solver is on screen.
    ui::afterFirstPaint(qApp, [this] {
        shell::fetchTextInBackground(shell::versionUrl(), qApp, [this](std::string body) {
            if (shell::isNewerRelease(body)) {
                shell::ReleaseAnnouncement announce(body);
                openWindow(names::updatewindow, OpenMode::Show);
            }
        });
    });
}

void App::runFirstOpenSetup()
{
    switch (settings_.loadOrCreate()) {
    case shell::Settings::LoadOutcome::Created:
        openWindow("firstRunWindow", OpenMode::Show);
        return; // a first start makes no update check
    case shell::Settings::LoadOutcome::Unusable:
        // The standard settings ask for the launch check, but the user's own
        // choice lies in the file that could not be read, and may be no.
        return;
    case shell::Settings::LoadOutcome::Read:
        if (settings_.checkUpdates() == 1)
            launchUpdateCheck();
        return;
    }
}

App &app()
{
    static App instance;
    return instance;
}

} // namespace velmora
