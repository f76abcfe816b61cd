// Canvases, timers, shapes and the smaller controls.
#include "platform/window.h"

#include <QApplication>
#include <QPainter>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(200, 200);
        canvas = new ui::Canvas(&host);
        canvas->setGeometry(10, 10, 100, 80);
        canvas->MouseDown = [this](ui::Canvas &, int64_t x, int64_t y) {
            log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
            return claim;
        };
        canvas->MouseDrag = [this](ui::Canvas &, int64_t x, int64_t y) {
            log.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
        };
        canvas->MouseUp = [this](ui::Canvas &, int64_t x, int64_t y) {
            log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
        };
        canvas->MouseMove = [this](ui::Canvas &, int64_t x, int64_t y) {
            log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        };
        host.show();
    }
    QWidget host;
    ui::Canvas *canvas = nullptr;
    bool claim = false;
    std::vector<std::string> log;
};

} // namespace

TEST_F(CanvasTest, MouseDownDecidesWhetherDragAndUpFollow)
{
    EXPECT_TRUE(canvas->hasMouseTracking());
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    QTest::mouseMove(canvas, QPoint(5, 6));
    claim = false;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(7, 8));
    QMouseEvent drag(QEvent::MouseMove, QPointF(9, 9), canvas->mapToGlobal(QPointF(9, 9)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(log, (std::vector<std::string>{"move 5,6", "down 7,8"}));

    log.clear();
    claim = true;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(7, 8));
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(log, (std::vector<std::string>{"down 7,8", "drag 9,9", "up 9,9"}));
}

TEST_F(CanvasTest, PaintDrawsOverTheBackdrop)
{
    auto backdrop = velmora::NewPicture(100, 80);
    backdrop->graphics().ForeColor = velmora::RGB(0, 0, 255);
    backdrop->graphics().FillRect(0, 0, 100, 80);
    canvas->SetBackdrop(backdrop);
    canvas->Paint = [](ui::Canvas &, velmora::Graphics &g) {
        g.ForeColor = velmora::RGB(255, 0, 0);
        g.FillRect(0, 0, g.Width() / 2, g.Height());
    };
    const QImage img = canvas->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(80, 10)), QColor(0, 0, 255));
}

TEST(Timers, ModesPeriodsAndStoppingInsideTheTick)
{
    QObject owner;
    ui::Timer single(&owner);
    int singles = 0;
    single.Action = [&](ui::Timer &) { ++singles; };
    single.SetPeriod(0);
    single.SetMode(ui::Timer::ModeSingle);

    ui::Timer repeat(&owner);
    int repeats = 0;
    repeat.SetPeriod(0);
    repeat.Action = [&](ui::Timer &t) {
        if (++repeats == 3)
            t.SetMode(ui::Timer::ModeOff); // the tick still runs to its end
    };
    repeat.SetMode(ui::Timer::ModeMultiple);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        QApplication::processEvents();
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(single.Mode(), ui::Timer::ModeOff);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(repeat.isRunning());
}

TEST(Timers, DieWithTheirWindowAndCallLaterRunsAfterTheEvent)
{
    struct TimerWindow : ui::Window {
        int ticks = 0;
        ui::WindowProps Properties() const override { return ui::WindowProps{}.Visible(false); }
        std::span<const ui::Row> Layout() const override
        {
            static constexpr ui::Row rows[] = {ui::timerRow("ticker", 2, 0)};
            return rows;
        }
        void Bind() override
        {
            bind("ticker", &ui::Timer::Action, [this](ui::Timer &) { ++ticks; });
        }
    };
    auto &w = ui::implicit<TimerWindow>();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(w.ticks, 0);
    auto *t = w.control<ui::Timer>("ticker");
    w.Close();
    EXPECT_FALSE(t->isRunning());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QObject ctx;
    std::vector<int> order;
    ui::callLater(&ctx, [&] { order.push_back(2); });
    order.push_back(1);
    QApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// Work put off until the first paint waits for a window to paint, runs once,
// and runs anyway when no window ever shows.
TEST(Timers, AfterFirstPaintWaitsForAPaintedWindow)
{
    QObject ctx;
    int runs = 0;
    ui::afterFirstPaint(&ctx, [&] { ++runs; }, 60000);
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing has painted yet";
    {
        QWidget shown;
        shown.resize(100, 100);
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        QTest::qWait(50);
        EXPECT_EQ(runs, 1);
        shown.update();
        QTest::qWait(50);
        EXPECT_EQ(runs, 1) << "a later paint does not run it again";
    }

    int fallbacks = 0;
    ui::afterFirstPaint(&ctx, [&] { ++fallbacks; }, 20);
    QTest::qWait(100);
    EXPECT_EQ(fallbacks, 1);

    int gone = 0;
    {
        QObject shortLived;
        ui::afterFirstPaint(&shortLived, [&] { ++gone; }, 20);
    }
    QTest::qWait(100);
    EXPECT_EQ(gone, 0) << "nothing runs once its context is gone";
}

TEST(SmallControls, SegmentsPanelsTrianglesAndShapes)
{
    QWidget host;
    host.resize(300, 300);
    auto *seg = new ui::SegmentedControl(&host);
    int clicked = -1;
    seg->Action = [&](ui::SegmentedControl &, int i) { clicked = i; };
    seg->AddSegment("Polar", 60);
    seg->AddSegment("Components", 90);
    EXPECT_EQ(seg->width(), 150);
    seg->SetSelected(1); // from code: no Action
    EXPECT_EQ(clicked, -1);
    EXPECT_EQ(seg->Selected(), 1);
    host.show();
    QTest::mouseClick(seg->segmentButton(0), Qt::LeftButton);
    EXPECT_EQ(clicked, 0);

    auto *tabs = new ui::PagePanel(&host, ui::Kind::TabPanel);
    tabs->setGeometry(0, 40, 200, 150);
    int changes = 0;
    tabs->Change = [&](ui::PagePanel &) { ++changes; };
    tabs->AddPage("Ideal");
    tabs->AddPage("Drag");
    EXPECT_EQ(tabs->Value(), 0);
    EXPECT_EQ(changes, 0);
    tabs->SetValue(-1); // ignored
    tabs->SetValue(5);
    EXPECT_EQ(tabs->Value(), 0);
    tabs->tabBar()->setCurrentIndex(1); // as a click does
    EXPECT_EQ(tabs->Value(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(tabs->page(0)->isVisibleTo(tabs));
    EXPECT_TRUE(tabs->page(1)->isVisibleTo(tabs));

    auto *tri = new ui::DisclosureTriangle(&host);
    tri->setGeometry(250, 10, 16, 16);
    int actions = 0;
    tri->Action = [&](ui::DisclosureTriangle &) { ++actions; };
    EXPECT_EQ(tri->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(tri, Qt::LeftButton);
    EXPECT_TRUE(tri->Value());
    EXPECT_EQ(actions, 1);

    auto *rect = new ui::Shape(&host, ui::Kind::Rectangle);
    rect->setGeometry(220, 200, 40, 40);
    rect->SetFillColor(ui::rgb(10, 20, 30));
    rect->SetTopLeftColor(ui::rgb(255, 0, 0));
    rect->SetBottomRightColor(ui::rgb(0, 255, 0));
    rect->SetBorderWidth(2);
    const QImage img = rect->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(20, 20)), QColor(10, 20, 30));
    EXPECT_EQ(QColor(img.pixel(20, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(20, 38)), QColor(0, 255, 0));
}

TEST(SmallControls, TextFieldMaskRestrictsTypingOnly)
{
    QWidget host;
    auto *f = new ui::TextField(&host);
    int changes = 0;
    f->TextChange = [&](ui::TextField &tf) {
        ++changes;
        tf.SetMask("0.##"); // re-set on every change, as windows do: must not recurse
    };
    f->SetText(".05"); // code writes are kept even when they do not fit
    EXPECT_EQ(f->Text(), ".05");
    EXPECT_EQ(changes, 1);
    host.show();
    f->setFocus();
    f->SetText("");
    QTest::keyClicks(f, "3.4x57");
    EXPECT_EQ(f->Text(), "3.45");
}

TEST(SmallControls, EditableComboBoxRaisesTextChangeOnPicksAndKeys)
{
    QWidget host;
    auto *combo = new ui::ComboBox(&host);
    std::vector<std::string> texts;
    combo->TextChange = [&](ui::ComboBox &c) { texts.push_back(c.Text().toStdString()); };
    combo->AddRow("1000");
    combo->AddRow("2000");
    EXPECT_TRUE(texts.empty()); // adding rows changes nothing
    EXPECT_EQ(combo->Text(), "");
    combo->SetListIndex(1);
    EXPECT_EQ(texts, std::vector<std::string>{"2000"});
    host.show();
    combo->lineEdit()->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_End);
    QTest::keyClicks(combo->lineEdit(), "5");
    EXPECT_EQ(texts.back(), "20005");
}

TEST(SmallControls, KeypadKeysAreReadFromTheKeyBeingHandled)
{
    QWidget host;
    auto *f = new ui::TextField(&host);
    std::vector<int> seen;
    f->KeyDown = [&](ui::TextField &, const QString &) {
        for (int code : {69, 78, 75, 67, 71, 123, 126})
            if (ui::AsyncKeyDown(code))
                seen.push_back(code);
        return true;
    };
    host.show();
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(f, Qt::Key_Plus); // the main keyboard's plus is not the keypad's
    QTest::keyClick(f, Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(f, Qt::Key_Clear);
    QTest::keyClick(f, Qt::Key_Left);
    EXPECT_EQ(seen, (std::vector<int>{69, 67, 71, 123}));
    EXPECT_FALSE(ui::AsyncKeyDown(69)); // outside a key event nothing is down
}

TEST_F(CanvasTest, EnterAndExitReachTheirHandlers)
{
    std::vector<std::string> seen;
    canvas->MouseEnter = [&](ui::Canvas &) { seen.push_back("enter"); };
    canvas->MouseExit = [&](ui::Canvas &) { seen.push_back("exit"); };
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), canvas->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(canvas, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
}

// A caption wider than its label is moved or shrunk into the box by the
// label's fit rule; what is drawn must then be the whole caption: as much ink
// as the same text drawn freely in the font the label shows it in.
TEST(Labels, ACaptionMovedIntoItsBoxIsDrawnWhole)
{
    struct Case { const char *text; ui::Align align; int width; } cases[] = {
        {"P% = ", ui::Align::Right, 40},
        {"yᵢ = ", ui::Align::Right, 20},
        {"W = mg", ui::Align::Left, 44},
    };
    auto inkOf = [](const QImage &image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    for (const Case &c : cases) {
        QWidget host;
        auto *l = new ui::Label(&host);
        QFont f = l->font();
        f.setPixelSize(16);
        l->setFont(f);
        l->setGeometry(0, 0, c.width, 20);
        l->SetAlignment(c.align);
        l->setText(QString::fromUtf8(c.text));
        ASSERT_TRUE(l->contentsRect().contains(l->shownInk())) << c.text;

        QImage free(200, 60, QImage::Format_RGB32);
        free.fill(Qt::white);
        {
            QPainter p(&free);
            p.setFont(l->shownFont());
            p.setPen(Qt::black);
            p.drawText(40, 40, l->text());
        }
        const int whole = inkOf(free);
        ASSERT_GT(whole, 0);
        EXPECT_GE(inkOf(l->grab().toImage()), whole * 95 / 100) << c.text << ": part of the caption is cut off";
    }
}
