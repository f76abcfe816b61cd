#pragma once
// The window tests' shared fixture. Every test drives real widgets on the
// offscreen platform with app-data files in test mode, message boxes and URLs
// recorded instead of shown, and a canned fetcher in place of the network.
//
//   class SpeedWindow : public velmora::test::WindowTest<speedWindow> {};
//   TEST_F(SpeedWindow, TypingShowsTheSpeed)
//   {
//       type(w->get(ctl::distance), "100");
//       click(w->get(ctl::go));
//       EXPECT_EQ(w->get(ctl::result)->Text(), "10 m/s");
//       EXPECT_TRUE(boxes.messages().isEmpty());
//   }
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/menu.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace velmora::test {

// A picture for a person to look at, saved as <name>.png into the folder that
// VELMORA_SCREENSHOTS names, and only then:
//   VELMORA_SCREENSHOTS=/tmp/shots ./build/bin/<topic>_window_test
inline void saveScreenshot(const QImage &picture, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
inline void saveScreenshot(QWidget *w, const QString &name)
{
    if (!qEnvironmentVariableIsEmpty("VELMORA_SCREENSHOTS"))
        saveScreenshot(w->grab().toImage(), name);
}

// What every window test shares, whatever windows it opens.
class WindowTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setTestModeEnabled(true);
        if (cannedNetwork)
            useCanned_.emplace(&canned);
    }
    void TearDown() override
    {
        closeAll();
        useCanned_.reset();
    }

    // Closes every window, as quitting does, and lets the deferred deletes run.
    static void closeAll()
    {
        ui::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Replaces a field's text keystroke by keystroke, as typing over a
    // selection does; an empty text deletes the selection.
    static void type(ui::TextField *f, const QString &text)
    {
        f->setFocus();
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, text);
    }
    // A left click at `at` (the widget's centre when not given).
    static void click(QWidget *target, QPoint at = {}) { QTest::mouseClick(target, Qt::LeftButton, {}, at); }
    // Chooses a row as a user does.
    static void pick(ui::PopupMenu *menu, int row) { menu->SetListIndex(row); }
    static void pick(ui::ListBox *list, int row) { list->SetListIndex(row); }
    // Chooses a menu item: the front window's handler first, then the
    // application's. False when nothing handled it.
    static bool pick(const QString &menuItem, int index = -1)
    {
        return ui::dispatcher().run(menuItem, index, ui::frontWindow());
    }

    // A fixture that talks to a local server of its own sets this false in
    // its constructor.
    bool cannedNetwork = true;
    desktop::Recorder boxes;    // message boxes and URLs, recorded
    http::CannedFetcher canned; // every request answered "" unless told otherwise

private:
    std::optional<http::ScopedFetcher> useCanned_;
};

// A fresh W for every test, closed after it.
template <class W>
class WindowTest : public WindowTestBase {
protected:
    void SetUp() override
    {
        WindowTestBase::SetUp();
        w = &ui::implicit<W>();
    }
    void TearDown() override
    {
        if (auto *open = ui::existing<W>())
            open->Close();
        WindowTestBase::TearDown();
    }
    // Closes the window (unless the test closed it already) and opens a new
    // one, as a user reopening it does.
    W &reopen()
    {
        if (auto *open = ui::existing<W>())
            open->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = &ui::implicit<W>();
        return *w;
    }

    W *w = nullptr;
};

} // namespace velmora::test
