// Every registered window, built: its captions fit their labels, Tab goes
// only to controls in view, and its layout table names each control once
// (name and index), names as a parent only a control made before it, and
// each row made a control of its kind, of the class that kind belongs to.
// Generic over the windows, so each new window is held to the same rules.
#include "app/app.h"
#include "platform/window_names.h"
#include "app/windows.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/window.h"
#include "tests/support/menu_reader.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>

#include <QCoreApplication>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace velmora {
namespace {

// The class a control of this kind must be, for each class that makes kinds.
template <class... C>
bool madeByItsClass(ui::Control &c)
{
    bool fits = true;
    auto check = [&](auto *tag, const auto &kinds) {
        using Class = std::remove_pointer_t<decltype(tag)>;
        if (std::find(std::begin(kinds), std::end(kinds), c.kind()) != std::end(kinds))
            fits = fits && dynamic_cast<Class *>(&c) != nullptr;
    };
    (check(static_cast<C *>(nullptr), ui::ControlKinds<C>::kinds), ...);
    return fits;
}

bool madeByItsClass(ui::Control &c)
{
    using namespace ui;
    return madeByItsClass<Label, TextField, PushButton, CheckBox, SegmentedControl, PagePanel, DisclosureTriangle,
                          Placard, Separator, GroupBox, Shape, Line, Toolbar, PopupMenu, ComboBox, ListBox, Slider,
                          Canvas, HTMLViewer, Timer>(c);
}

void checkRows(ui::Window &w)
{
    const std::string window = w.Title().toStdString() + " (" + typeid(w).name() + ")";
    std::set<std::pair<std::string, int>> seen;
    std::map<std::string, ui::Control *> made;
    for (const ui::Row &row : w.layoutRows()) {
        const std::string name = row.name;
        const std::string where = window + ": " + name + (row.index == ui::kNoIndex ? "" : "(" + std::to_string(row.index) + ")");
        EXPECT_FALSE(name.empty()) << where;
        EXPECT_TRUE(seen.insert({name, row.index}).second) << where << " is laid out twice";
        if (row.parent && *row.parent) {
            const auto parent = made.find(row.parent);
            EXPECT_NE(parent, made.end()) << where << " names a parent not made before it: " << row.parent;
            auto *panel = parent != made.end() ? dynamic_cast<ui::PagePanel *>(parent->second) : nullptr;
            if (panel) {
                EXPECT_LE(row.page, panel->PanelCount()) << where << " lies on a page its panel lacks";
            }
        }
        ui::Control *c = w.controlByName(QString::fromUtf8(row.name), row.index);
        EXPECT_NE(c, nullptr) << where << " was not made";
        if (!c)
            continue;
        EXPECT_EQ(c->kind(), row.kind) << where;
        EXPECT_TRUE(madeByItsClass(*c)) << where << " is not of its kind's class";
        made.emplace(name, c);
    }
}

// A table with the faults the rules catch: a control laid out twice, a
// parent named before it is made, a page its panel lacks.
class faultyLayout : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Faulty").Visible(false); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Label, "caption", ui::kNoIndex, 10, 10, 80, 20},
            ui::Row{ui::Kind::Label, "caption", ui::kNoIndex, 10, 40, 80, 20},
            ui::Row{ui::Kind::TextField, "early", ui::kNoIndex, 10, 70, 80, 22}.Parent("box"),
            ui::Row{ui::Kind::Rectangle, "box", ui::kNoIndex, 5, 60, 200, 100},
            ui::Row{ui::Kind::PagePanel, "pages", ui::kNoIndex, 220, 10, 100, 100}.Pages(2),
            ui::Row{ui::Kind::Label, "third", ui::kNoIndex, 230, 20, 80, 20}.Parent("pages").Page(3),
        };
        return rows;
    }
};

TEST(WindowLayouts, TheRulesCatchATwiceLaidOutControlAnEarlyParentAndAMissingPage)
{
    ui::Window &w = ui::implicit<faultyLayout>();
    ::testing::TestPartResultArray found;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
        checkRows(w);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < found.size(); ++i)
        messages.push_back(found.GetTestPartResult(i).message());
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("caption is laid out twice"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("names a parent not made before it: box"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("lies on a page its panel lacks"), std::string::npos) << messages[2];
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No shown caption's glyphs leave its label's box and none is cut short: the platform draws a
// caption that would not fit in a smaller font, and this catches one that
// still does not fit at the smallest size it allows.
void checkLabelsFit(ui::Window &w)
{
    const std::string window = w.Title().toStdString();
    for (ui::Control *c : w.controls()) {
        auto *l = dynamic_cast<ui::Label *>(c);
        if (!l || l->text().isEmpty())
            continue;
        const QRect box = l->contentsRect(), ink = l->shownInk();
        EXPECT_TRUE(box.contains(ink)) << window << ": " << l->Name().toStdString() << "(" << l->Index() << ") \""
                                       << l->text().toStdString() << "\" needs " << ink.width() << "x" << ink.height()
                                       << " at " << ink.x() << "," << ink.y() << " in a " << box.width() << "x"
                                       << box.height() << " box";
        EXPECT_EQ(l->shownText(), l->text()) << window << ": " << l->Name().toStdString() << "(" << l->Index()
                                             << ") is cut short even at the smallest size";
    }
}

// Every list shows what it was laid out to show: each heading whole in its
// column, every column inside the list when it has no horizontal scroll bar,
// and as many whole rows as its height was laid out for (at least one).
void checkListsFit(ui::Window &w)
{
    const std::string window = w.Title().toStdString();
    for (ui::Control *c : w.controls()) {
        auto *l = dynamic_cast<ui::ListBox *>(c);
        if (!l)
            continue;
        const std::string name = window + ": " + l->Name().toStdString() + "(" + std::to_string(l->Index()) + ")";
        const int visible = l->viewport()->width();
        for (int col = 0; col < l->ColumnCount(); ++col) {
            if (l->HasHeading())
                EXPECT_TRUE(l->headingFits(col)) << name << " heading \"" << l->Heading(col).toStdString()
                                                 << "\" does not fit its " << l->columnWidth(col) << "-px column";
            if (!l->HorizontalScrollBar())
                EXPECT_LE(l->columnViewportPosition(col) + l->columnWidth(col), visible)
                    << name << " column " << col << " lies outside the list's " << visible << " visible pixels";
        }
        const int heading = l->HasHeading() ? l->HeadingHeight() : 0;
        // Rows that would all fit at their least height are all shown.
        const int inner = l->contentsRect().height() - heading;
        const int laidOutFor = std::max({1, (l->height() - heading) / l->RowHeight(),
                                         l->ListCount() * l->MinRowHeight() <= inner ? l->ListCount() : 0});
        const int shown = l->viewport()->height() / l->verticalHeader()->defaultSectionSize();
        const int wanted = std::min(std::max(l->ListCount(), 1), laidOutFor);
        EXPECT_GE(shown, wanted) << name << " shows " << shown << " whole rows of the " << wanted
                                 << " it was laid out for";
    }
}

// Tab and Shift+Tab, pressed round the whole window, never give the focus to
// a control the user cannot see: hidden, beyond the window's edge or clipped
// away by its container.
void checkTabStaysInView(ui::Window &w)
{
    const std::string window = w.Title().toStdString();
    const int steps = 2 * int(w.controls().size()) + 4;
    for (bool back : {false, true})
        for (int i = 0; i < steps; ++i) {
            QWidget *from = w.focusWidget() ? w.focusWidget() : &w;
            QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier, back ? QString() : QStringLiteral("\t"));
            QCoreApplication::sendEvent(from, &press);
            QWidget *now = w.focusWidget();
            if (!now || !w.content()->isAncestorOf(now))
                continue;
            std::string name = now->objectName().toStdString();
            for (ui::Control *c : w.controls())
                if (c->widget() && (c->widget() == now || c->widget()->isAncestorOf(now)))
                    name = c->Name().toStdString();
            EXPECT_TRUE(w.canBeSeen(now)) << window << ": " << (back ? "Shift+Tab" : "Tab") << " gave the focus to "
                                          << name << ", which cannot be seen (at "
                                          << now->mapTo(w.content(), QPoint()).x() << ","
                                          << now->mapTo(w.content(), QPoint()).y() << " in a content area of "
                                          << w.content()->width() << "x" << w.content()->height() << ")";
        }
}

class crampedLabel : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Cramped").Visible(false); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Label, "fits", ui::kNoIndex, 10, 10, 80, 24}.Text("y = ").Size(16),
            ui::Row{ui::Kind::Label, "shrinks", ui::kNoIndex, 10, 40, 20, 20}.Text("yᵢ = ").Size(16).Alignment(ui::Align::Right),
            ui::Row{ui::Kind::Label, "descends", ui::kNoIndex, 10, 70, 150, 20}.Text("Projectile g").Size(16),
            ui::Row{ui::Kind::Label, "never", ui::kNoIndex, 10, 100, 20, 20}.Text("A caption far too long").Size(16),
        };
        return rows;
    }
};

TEST(WindowLayouts, ACaptionIsDrawnSmallerOnlyAsFarAsItsBoxNeeds)
{
    auto &w = ui::implicit<crampedLabel>();
    auto label = [&](const char *n) { return w.control<ui::Label>(n); };
    // A line whose descenders would leave the box moves up rather than shrinks;
    // one too wide for its box is drawn smaller.
    for (const char *n : {"fits", "descends"})
        EXPECT_EQ(label(n)->shownFont().pixelSize(), 16) << n;
    EXPECT_LT(label("shrinks")->shownFont().pixelSize(), 16);
    for (const char *n : {"fits", "descends", "shrinks"})
        EXPECT_TRUE(label(n)->contentsRect().contains(label(n)->shownInk())) << n;
    // The check names the one caption that does not fit even at the smallest size.
    ::testing::TestPartResultArray found;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
        checkLabelsFit(w);
    }
    ASSERT_EQ(found.size(), 1);
    EXPECT_NE(std::string(found.GetTestPartResult(0).message()).find("never"), std::string::npos);
    w.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The names the application can open: its own list when it has one, else
// every name of the table that is registered.
template <class A>
std::vector<std::string> openableNames(A &a)
{
    std::vector<std::string> out;
    if constexpr (requires { a.windowNames(); }) {
        for (const auto &n : a.windowNames())
            out.push_back(std::string(n));
    } else {
        for (const char *n : {names::formulaWindow, names::prefs, names::updatewindow, names::trajectory})
            out.push_back(n);
    }
    std::erase_if(out, [&](const std::string &n) { return !a.hasWindow(n); });
    return out;
}

TEST(WindowLayouts, EveryRegisteredWindowKeepsTheLayoutRules)
{
    files::setTestModeEnabled(true);
    http::CannedFetcher canned;
    http::ScopedFetcher noNetwork(&canned);
    app().startUp();
    registerAllWindows();
    app().launchDone = 1; // no first-run set-up while the windows open

    std::set<std::type_index> checked;
    for (const std::string &name : openableNames(app())) {
        const std::vector<ui::Window *> before = ui::openWindows();
        app().openWindow(name);
        for (ui::Window *w : ui::openWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() && checked.insert(typeid(*w)).second) {
                checkRows(*w);
                checkLabelsFit(*w);
                checkListsFit(*w);
                checkTabStaysInView(*w);
            }
        ui::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // At least the solver and the projectile simulator.
    EXPECT_GE(checked.size(), 2u);
}

using velmora::test::readMenus;

TEST(WindowLayouts, TheMainWindowsMenusStayReachableAfterOtherWindowsClose)
{
    files::setTestModeEnabled(true);
    http::CannedFetcher canned;
    http::ScopedFetcher noNetwork(&canned);
    app().startUp();
    registerAllWindows();
    app().launchDone = 1;

    app().openWindow(names::formulaWindow);
    ASSERT_FALSE(ui::openWindows().empty());
    ui::Window *main = ui::openWindows().front();
    ASSERT_NE(main->windowMenuBar(), nullptr);
    // The main window's menus are not read before the other window's, so a
    // screen reader meets the shared items first in the window that closes.
    for (const char *other : {names::relativitywindow, names::quickcalc}) {
        if (!app().hasWindow(other))
            continue;
        const std::vector<ui::Window *> open = ui::openWindows();
        app().openWindow(other);
        for (ui::Window *w : ui::openWindows())
            if (std::find(open.begin(), open.end(), w) == open.end()) {
                QStringList theirs;
                readMenus(QAccessible::queryAccessibleInterface(w->windowMenuBar()), theirs);
                w->Close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList after;
        readMenus(QAccessible::queryAccessibleInterface(main->windowMenuBar()), after);
        EXPECT_FALSE(after.isEmpty());
        EXPECT_FALSE(after.contains("(gone)")) << "after " << other << " closed: " << after.join(", ").toStdString();
    }
    ui::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace velmora
