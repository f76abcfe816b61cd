// The calculator windows driven as a user would: typing into the fields and
// cells, pressing the keys, choosing from the popups and the menus, and
// reading the texts the windows show.

#include "tools/calculators/engine/number_bin.h"
#include "tools/calculators/window/calculators.h"
#include "tools/calculators/window/center_mass.h"
#include "tools/calculators/window/lab_report.h"
#include "tools/calculators/window/quadratic.h"
#include "tools/calculators/window/quickcalc.h"
#include "tools/calculators/window/resistorcalc.h"
#include "tools/calculators/window/traywindow.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "tests/support/german_locale.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <variant>

using namespace velmora;
using namespace velmora::calculators;

namespace {

QString q(const char *s) { return QString::fromUtf8(s); }

// Closes every calculator window so each test starts from a fresh one.
void closeAll()
{
    if (auto *w = ui::existing<helpwindow>()) w->Close();
    if (auto *w = ui::existing<Quadratic>()) w->Close();
    if (auto *w = ui::existing<quickcalc>()) w->Close();
    if (auto *w = ui::existing<traywindow>()) w->Close();
    if (auto *w = ui::existing<LabReport>()) w->Close();
    if (auto *w = ui::existing<CenterMassWindow>()) w->Close();
    if (auto *w = ui::existing<resistorcalc>()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class W>
class WindowTest : public ::testing::Test {
protected:
    desktop::Recorder boxes;
    W *w = nullptr;

    void SetUp() override
    {
        closeAll();
        calculators::registerWindows();
        w = &ui::implicit<W>();
    }
    void TearDown() override
    {
        closeAll();
        EXPECT_TRUE(boxes.messages().isEmpty());
    }

    // Replaces the field's text keystroke by keystroke.
    static void type(QLineEdit *f, const QString &text)
    {
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Backspace);
        else
            QTest::keyClicks(f, text);
    }
    // A menu command with this window in front.
    bool menu(const char *item) { return ui::dispatcher().run(QLatin1String(item), -1, w); }

    // Clicks a cell of a list as the mouse would.
    static void clickCell(ui::ListBox *l, int row, int col)
    {
        const QRect r = l->visualRect(l->model()->index(row, col));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QLineEdit *editor(ui::ListBox *l) { return qobject_cast<QLineEdit *>(l->activeEditor()); }

    // The window in front with the keyboard, so keys go where a user's go.
    void activate()
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton); }
    // Keys typed into whatever has the focus, as a user types them.
    static void keys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents(); // what the key leaves for later, as Return's commit
    }
    // "row,column" of the cell whose editor has the focus, "" when none does.
    static std::string editing(ui::ListBox *l)
    {
        QWidget *ed = l->activeEditor();
        if (!ed || !ed->hasFocus())
            return "";
        const QModelIndex i = l->indexAt(ed->geometry().center());
        return std::to_string(i.row()) + "," + std::to_string(i.column());
    }
};

// ---------------------------------------------------------------- quickcalc

using QuickCalc = WindowTest<quickcalc>;
namespace qc = quickcalc_ctl;

TEST_F(QuickCalc, OpensWithTheUpperLineAndAnEmptyDisplay)
{
    EXPECT_EQ(w->Title(), "QuickCalc");
    EXPECT_EQ(w->Width(), 275);
    EXPECT_EQ(w->Height(), 374);
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "0+0 =");
    EXPECT_EQ(w->get(qc::maindisplay)->Text(), "");
    EXPECT_EQ(w->get(qc::PushButton11)->Caption(), q("10\u02E3"));
    EXPECT_EQ(w->get(qc::PushButton15)->Caption(), q("\u00B2\u221A"));
    w->get(qc::PushButton1)->Push();
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "0+0 =");
    EXPECT_EQ(w->get(qc::maindisplay)->Text(), "");
}

TEST_F(QuickCalc, KeysOnScreenCalculate)
{
    // Digits are typed into the display; the rest are buttons.
    struct Case {
        std::vector<std::variant<const char *, ui::Ctl<ui::PushButton>>> keys;
        const char *display, *upper;
    };
    const Case cases[] = {
        {{"5", qc::PushButton3, "3", qc::PushButton1}, "8", "5 + 3 ="},
        {{"5", qc::PushButton3, "3", qc::PushButton1, qc::PushButton5, "2", qc::PushButton1}, "16", "8 x 2 ="},
        {{"9", qc::PushButton4, "4", qc::PushButton1}, "5", "9 - 4 ="},
        {{"8", qc::PushButton6, "2", qc::PushButton1}, "4", "8 / 2 ="},
        {{"5", qc::PushButton3, "3", qc::PushButton4}, "", "8 -"},
        {{"5", qc::PushButton3, "3", qc::PushButton4, "1", qc::PushButton1}, "7", "8 - 1 ="},
        {{"7", qc::PushButton6, "0", qc::PushButton1}, "INF", "7 / 0 ="},
        {{"5", qc::PushButton3, qc::PushButton7, qc::PushButton1}, "", ""},
        {{"1000", qc::PushButton17}, "3", "log(1000) ="},
        {{"30", qc::PushButton35}, "0.5", "sin(30\u00BA) ="},
        {{"8", qc::PushButton16}, "2", "\u00B3\u221A8 ="},
        {{"27", qc::PushButton16}, "3", "\u00B3\u221A27 ="},
        {{"-8", qc::PushButton16}, "-2", "\u00B3\u221A-8 ="},
        {{"-27", qc::PushButton16}, "-3", "\u00B3\u221A-27 ="},
        {{"abc", qc::PushButton40}, "9.8", "g = "},
        {{qc::PushButton20}, "3.141592", "\u03C0 = "},
        // A result of a function key is the second operand of the pending one.
        {{"2", qc::PushButton3, "3", qc::PushButton9, qc::PushButton1}, "11", "2 + 9 ="},
        // Memory: store, add, recall.
        {{"4", qc::PushButton23, qc::PushButton7, "6", qc::PushButton12, qc::PushButton7, qc::PushButton22},
         "10", "M = 10"},
    };
    for (const Case &c : cases) {
        closeAll();
        w = &ui::implicit<quickcalc>();
        auto *display = w->get(qc::maindisplay);
        for (const auto &k : c.keys) {
            if (const auto *typed = std::get_if<const char *>(&k))
                QTest::keyClicks(display, q(*typed));
            else
                QTest::mouseClick(w->get(std::get<ui::Ctl<ui::PushButton>>(k)), Qt::LeftButton);
        }
        EXPECT_EQ(display->Text(), q(c.display)) << c.upper;
        EXPECT_EQ(w->get(qc::uppertext)->Text(), q(c.upper)) << c.display;
    }
}

TEST_F(QuickCalc, TheDisplayMaskLimitsTypingOnly)
{
    auto *display = w->get(qc::maindisplay);
    QTest::keyClicks(display, "12a3.5x");
    // The first key has no mask yet; then only digits and one point pass.
    EXPECT_EQ(display->Text(), "123.5");
    display->selectAll();
    QTest::keyClicks(display, "4");
    QTest::mouseClick(w->get(qc::PushButton4), Qt::LeftButton);
    QTest::keyClicks(display, "10");
    QTest::keyClick(display, Qt::Key_Return);  // Equals is the default button
    EXPECT_EQ(display->Text(), "-6");
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "4 - 10 =");
}

// Plays typed texts and key clicks on a fresh calculator.
using CalcKey = std::variant<const char *, ui::Ctl<ui::PushButton>>;
quickcalc *playOnFreshCalculator(const std::vector<CalcKey> &keys)
{
    closeAll();
    auto *w = &ui::implicit<quickcalc>();
    auto *display = w->get(qc::maindisplay);
    for (const CalcKey &k : keys) {
        if (const auto *typed = std::get_if<const char *>(&k))
            QTest::keyClicks(display, q(*typed));
        else
            QTest::mouseClick(w->get(std::get<ui::Ctl<ui::PushButton>>(k)), Qt::LeftButton);
    }
    return w;
}

TEST_F(QuickCalc, TheDisplayTakesOneLeadingMinusSign)
{
    struct Case {
        std::vector<CalcKey> keys;
        const char *display, *upper;
    };
    const Case cases[] = {
        {{"-5", qc::PushButton3, "3", qc::PushButton1}, "-2", "-5 + 3 ="},
        {{"-0.5", qc::PushButton38}, "-30", "asin(-0.5) ="},
        {{"-3", qc::PushButton9}, "9", "(-3)\u00B2 = "},
        // The same with the display's limit already set by an earlier number.
        {{"1", qc::PushButton7, "-5", qc::PushButton3, "3", qc::PushButton1}, "-2", "-5 + 3 ="},
        {{"1", qc::PushButton7, "-0.5", qc::PushButton38}, "-30", "asin(-0.5) ="},
        {{"7", qc::PushButton5, "-2", qc::PushButton1}, "-14", "7 x -2 ="},
        // One sign, in front only; the other limits stay.
        {{"1", qc::PushButton7, "--5-3"}, "-53", ""},
        {{"1", qc::PushButton7, "5-"}, "5", ""},
        {{"1", qc::PushButton7, "-1234567890.12345"}, "-123456789.1234", ""},
    };
    for (const Case &c : cases) {
        w = playOnFreshCalculator(c.keys);
        EXPECT_EQ(w->get(qc::maindisplay)->Text(), q(c.display)) << c.upper;
        EXPECT_EQ(w->get(qc::uppertext)->Text(), q(c.upper)) << c.display;
    }
}

TEST_F(QuickCalc, TrigonometricKeysAreExactAtRightAngles)
{
    struct Case {
        std::vector<CalcKey> keys;
        const char *display, *upper;
    };
    const auto cosKey = qc::PushButton34, sinKey = qc::PushButton35, tanKey = qc::PushButton18;
    const Case cases[] = {
        // Once 2.648454e-14, 5.296908e-14 and 3.775788e+13.
        {{"90", cosKey}, "0", "cos(90\u00BA) ="},
        {{"180", sinKey}, "0", "sin(180\u00BA) ="},
        {{"90", tanKey}, "INF", "tan(90\u00BA) ="},
        {{"-90", tanKey}, "-INF", "tan(-90\u00BA) ="},
        {{"270", tanKey}, "-INF", "tan(270\u00BA) ="},
        {{"180", tanKey}, "0", "tan(180\u00BA) ="},
        {{"360", sinKey}, "0", "sin(360\u00BA) ="},
        {{"270", cosKey}, "0", "cos(270\u00BA) ="},
        {{"90", sinKey}, "1", "sin(90\u00BA) ="},
        {{"-90", sinKey}, "-1", "sin(-90\u00BA) ="},
        {{"180", cosKey}, "-1", "cos(180\u00BA) ="},
        {{"-540", cosKey}, "-1", "cos(-540\u00BA) ="},
        {{"0", tanKey}, "0", "tan(0\u00BA) ="},
        // Other angles as before; a turn more is the same angle.
        {{"30", sinKey}, "0.5", "sin(30\u00BA) ="},
        {{"60", cosKey}, "0.5", "cos(60\u00BA) ="},
        {{"45", tanKey}, "1", "tan(45\u00BA) ="},
        {{"390", sinKey}, "0.5", "sin(390\u00BA) ="},
        {{"123456789", sinKey}, "-0.2079117", "sin(1.234568e+08\u00BA) ="},  // 123456792 = 192° + whole turns
        // 1e38 held as a single is 128° past whole turns: sin 128° = 0.7880108.
        {{"38", qc::PushButton11, sinKey}, "0.7880108", "sin(1e+38\u00BA) ="},
        // The inverse keys at 0 and ±1.
        {{"0", qc::PushButton37}, "90", "acos(0) ="},
        {{"1", qc::PushButton37}, "0", "acos(1) ="},
        {{"-1", qc::PushButton37}, "180", "acos(-1) ="},
        {{"-1", qc::PushButton38}, "-90", "asin(-1) ="},
        {{"0", qc::PushButton38}, "0", "asin(0) ="},
        {{"-1", qc::PushButton19}, "-45", "atan(-1) ="},
        {{"0", qc::PushButton19}, "0", "atan(0) ="},
    };
    for (const Case &c : cases) {
        w = playOnFreshCalculator(c.keys);
        EXPECT_EQ(w->get(qc::maindisplay)->Text(), q(c.display)) << c.upper;
        EXPECT_EQ(w->get(qc::uppertext)->Text(), q(c.upper)) << c.display;
    }
    w = playOnFreshCalculator({"90", tanKey});
    velmora::test::saveScreenshot(w, QStringLiteral("quickcalc_tan90"));
    // A result with no value is an operand like any other: tan 90° + 1 stays INF.
    w = playOnFreshCalculator({"90", tanKey, qc::PushButton3, "1", qc::PushButton1});
    EXPECT_EQ(w->get(qc::maindisplay)->Text(), "INF");
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "INF + 1 =");
}

TEST_F(QuickCalc, ReadsNumbersInThePointFormWhateverTheLocale)
{
    // A German locale takes "." for its thousands separator and would read
    // 9.810 as 9810. It is made the default here, and the C library's locale
    // where the machine has it; a second run of these tests starts under
    // LANG=de_DE.UTF-8, which makes it the system locale too.
    const test::GermanLocale german;
    if (test::GermanLocale::startedGerman()) {
        EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    }

    struct Case {
        std::vector<CalcKey> keys;
        const char *display, *upper;
    };
    const std::vector<CalcKey> eighth = {"0.5", qc::PushButton5, "0.25", qc::PushButton1};
    std::vector<CalcKey> eighthPlusOne = eighth;
    eighthPlusOne.insert(eighthPlusOne.end(), {qc::PushButton3, "1", qc::PushButton1});
    const Case cases[] = {
        {{"9.810", qc::PushButton5, "2", qc::PushButton1}, "19.62", "9.81 x 2 ="},
        {eighth, "0.125", "0.5 x 0.25 ="},
        {eighthPlusOne, "1.125", "0.125 + 1 ="},
        {{"1234.567", qc::PushButton3, "0.001", qc::PushButton1}, "1234.568", "1234.567 + 0.001 ="},
        {{"7", qc::PushButton6, "0", qc::PushButton1, qc::PushButton4, "1", qc::PushButton1}, "INF", "INF - 1 ="},
    };
    for (const Case &c : cases) {
        w = playOnFreshCalculator(c.keys);
        EXPECT_EQ(w->get(qc::maindisplay)->Text(), q(c.display)) << c.upper;
        EXPECT_EQ(w->get(qc::uppertext)->Text(), q(c.upper)) << c.display;
    }
}

TEST_F(QuickCalc, KeypadOperatorsArmEqualsAndClearForgetsTheOperator)
{
    auto *display = w->get(qc::maindisplay);
    QTest::keyClicks(display, "6");
    QTest::keyClick(display, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "6 x");
    EXPECT_EQ(display->Text(), "");
    QTest::keyClicks(display, "7");
    QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(display->Text(), "42");
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "6 x 7 =");

    QTest::keyClick(display, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(display, Qt::Key_Clear);
    QTest::keyClicks(display, "4");
    w->get(qc::PushButton1)->Push();
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "=");
    EXPECT_EQ(display->Text(), "4");
}

TEST_F(QuickCalc, CloseWindowHidesAndKeepsTheRegisters)
{
    QTest::keyClicks(w->get(qc::maindisplay), "5");
    w->get(qc::PushButton3)->Push();
    EXPECT_FALSE(menu("FileCloseWindow"));
    EXPECT_FALSE(w->Visible());
    ASSERT_EQ(ui::existing<quickcalc>(), w);
    ui::openWindow(names::quickcalc);
    EXPECT_TRUE(w->Visible());
    QTest::keyClicks(w->get(qc::maindisplay), "3");
    w->get(qc::PushButton1)->Push();
    EXPECT_EQ(w->get(qc::maindisplay)->Text(), "8");

    // The close box ends it: the next opening starts afresh.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::openWindow(names::quickcalc);
    w = ui::existing<quickcalc>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get(qc::uppertext)->Text(), "0+0 =");
}

TEST_F(QuickCalc, TypedKeysReachTheDisplayWhicheverKeyWasClickedLast)
{
    activate();
    auto *display = w->get(qc::maindisplay);
    auto *upper = w->get(qc::uppertext);
    click(display);
    keys("9");
    click(w->get(qc::PushButton3)); // +
    keys("4");
    click(w->get(qc::PushButton1)); // Equals
    EXPECT_EQ(upper->Text(), "9 + 4 =");
    EXPECT_EQ(display->Text(), "13");

    click(w->get(qc::PushButton7)); // Clear Display
    keys("4");
    click(w->get(qc::PushButton8)); // 1/x
    EXPECT_EQ(display->Text(), "0.25");
    keys("5");
    EXPECT_EQ(display->Text(), "0.255");
    EXPECT_EQ(upper->Text(), "1/4 = ");

    // A key reached with Tab and pressed from the keyboard hands the typing
    // back to the display too; the typing limit holds as ever.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->get(qc::PushButton4));
    key(Qt::Key_Space);
    EXPECT_EQ(upper->Text(), "0.255 -");
    keys("1.23456");
    EXPECT_EQ(display->Text(), "1.2345");
    key(Qt::Key_Return);
    EXPECT_EQ(upper->Text(), "0.255 - 1.2345 =");
    EXPECT_EQ(display->Text(), "-0.9795");
}

// ---------------------------------------------------------------- Quadratic

using QuadraticWindow = WindowTest<Quadratic>;
namespace qd = quadratic_ctl;

TEST_F(QuadraticWindow, SolvesAtEveryKeystroke)
{
    EXPECT_EQ(w->Title(), "Quadratic");
    EXPECT_EQ(w->get(qd::bterm)->Text(), "-b");
    EXPECT_EQ(w->get(qd::squareterm)->Text(), q("b\u00B2 - 4ac"));
    EXPECT_EQ(w->get(qd::scalemenu)->Text(), "5");
    struct Case {
        const char *a, *b, *c, *r1, *r2;
        QuadraticWarning warning;
    };
    const Case cases[] = {
        {"1", "-3", "2", "2", "1", QuadraticWarning::None},
        {"1", "2", "5", " (-2.00 + 4.00i)/2.00", " (-2.00 - 4.00i)/2.00", QuadraticWarning::Complex},
        {"1", "2", "1", " (-2.00 + .00i)/2.00", " (-2.00 - .00i)/2.00", QuadraticWarning::None},
        {"0", "2", "4", "-2", "", QuadraticWarning::Linear},
        {"0", "0", "4", "", "", QuadraticWarning::None},
        // Roots that −b ± √E would lose to cancellation.
        {"1", "-3000.3", "1", "3000.3", "0.0003333", QuadraticWarning::None},
        {"1", "-123456.7", "1", "123456.7", "8.100005e-06", QuadraticWarning::None},
        {"1", "-1e10", "1", "1e+10", "1e-10", QuadraticWarning::None},
        {"1", "0.1", "0", "0", "-0.1", QuadraticWarning::None},
        // E = 1e-46 is 0 in single precision, yet the roots are real: 2
        // and 1, or 0.99999984 for the coefficients as singles.
        {"1e-23", "-3e-23", "2e-23", "2", "0.9999998", QuadraticWarning::None},
        // Complex roots keep the digits that make them: −250 ± 193.65i,
        // −12.5 ± 9.68i and ±i, where "-#.00" alone showed a fraction over .00.
        {"0.002", "1", "200", " (-1.00 + 0.7745967i)/0.004", " (-1.00 - 0.7745967i)/0.004", QuadraticWarning::Complex},
        {"0.004", "0.1", "1", " (-0.1 + 0.07745967i)/0.008", " (-0.1 - 0.07745967i)/0.008", QuadraticWarning::Complex},
        {"0.001", "0", "0.001", " (.00 + 0.002i)/0.002", " (.00 - 0.002i)/0.002", QuadraticWarning::Complex},
        // Perfect squares typed in decimals have their double root, (x − 9.8)²
        // 9.8 and not 9.801681 and 9.79832; a hundredth off, the complex pair
        // and its warning.
        {"1", "-19.6", "96.04", " (19.60 + .00i)/2.00", " (19.60 - .00i)/2.00", QuadraticWarning::None},
        {"1", "-19.8", "98.01", " (19.80 + .00i)/2.00", " (19.80 - .00i)/2.00", QuadraticWarning::None},
        {"1", "-0.6", "0.09", " (0.6 + .00i)/2.00", " (0.6 - .00i)/2.00", QuadraticWarning::None},
        {"4", "4.4", "1.21", " (-4.40 + .00i)/8.00", " (-4.40 - .00i)/8.00", QuadraticWarning::None},
        {"1", "-19.6", "96.05", " (19.60 + 0.1999931i)/2.00", " (19.60 - 0.1999931i)/2.00",
         QuadraticWarning::Complex},
        // Two close roots stay two: (x − 1000)(x − 1001) read as the double
        // root (2001.00 ± .00i)/2.00. With coefficients single holds exactly E
        // carries no rounding; −200.1 carries some, and its roots move a little.
        {"1", "-2001", "1001000", "1001", "1000", QuadraticWarning::None},
        {"1", "-1449", "524900", "725", "724", QuadraticWarning::None},
        {"1", "-200.1", "10010", "100.1058", "99.99423", QuadraticWarning::None},
        {"1", "-1447", "523452", "724", "723", QuadraticWarning::None},
    };
    for (const Case &c : cases) {
        type(w->get(qd::a_field), q(c.a));
        type(w->get(qd::b_field), q(c.b));
        type(w->get(qd::c_field), q(c.c));
        EXPECT_EQ(w->get(qd::resultfield1)->Text(), q(c.r1)) << c.a << c.b << c.c;
        EXPECT_EQ(w->get(qd::resultfield2)->Text(), q(c.r2)) << c.a << c.b << c.c;
        EXPECT_EQ(w->warningtag, c.warning) << c.a << c.b << c.c;
        // Shown whole, in a smaller font where the label needs it.
        EXPECT_EQ(w->get(qd::resultfield1)->shownText(), q(c.r1)) << c.a << c.b << c.c;
        EXPECT_EQ(w->get(qd::resultfield2)->shownText(), q(c.r2)) << c.a << c.b << c.c;
    }
    // The longest fraction the plain texts make still fits.
    type(w->get(qd::a_field), "-0.0006172835");
    type(w->get(qd::b_field), "0.1234567");
    type(w->get(qd::c_field), "-9");
    EXPECT_EQ(w->get(qd::resultfield2)->Text(), q(" (-0.1234567 - 0.08355028i)/-0.001234567"));
    EXPECT_EQ(w->get(qd::resultfield2)->shownText(), w->get(qd::resultfield2)->Text());
    velmora::test::saveScreenshot(w, QStringLiteral("quadratic_long_complex_fraction"));
    type(w->get(qd::a_field), "0.004");
    type(w->get(qd::b_field), "0.1");
    type(w->get(qd::c_field), "1");
    velmora::test::saveScreenshot(w, QStringLiteral("quadratic_complex_small_a"));
    type(w->get(qd::a_field), "1e-23");
    type(w->get(qd::b_field), "-3e-23");
    type(w->get(qd::c_field), "2e-23");
    velmora::test::saveScreenshot(w, QStringLiteral("quadratic_tiny_discriminant"));
    {
        // A German user's "." groups thousands; typed coefficients are still
        // read in the point form, the tiny discriminant's roots among them.
        const test::GermanLocale german;
        type(w->get(qd::b_field), "-3.00e-23");
        EXPECT_EQ(w->get(qd::resultfield1)->Text(), "2");
        EXPECT_EQ(w->get(qd::resultfield2)->Text(), "0.9999998");
        type(w->get(qd::a_field), "1");
        type(w->get(qd::b_field), "-3000.3");
        type(w->get(qd::c_field), "1");
        EXPECT_EQ(w->get(qd::resultfield1)->Text(), "3000.3");
        EXPECT_EQ(w->get(qd::resultfield2)->Text(), "0.0003333");
    }
    // A hundredth off the square shows the complex warning; its last digit
    // typed over makes the square, whose double root takes the warning away.
    type(w->get(qd::a_field), "1");
    type(w->get(qd::b_field), "-19.6");
    type(w->get(qd::c_field), "96.05");
    ASSERT_EQ(w->warningtag, QuadraticWarning::Complex);
    QTest::keyClick(w->get(qd::c_field), Qt::Key_End);
    QTest::keyClick(w->get(qd::c_field), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(w->get(qd::c_field), "4");
    EXPECT_EQ(w->get(qd::c_field)->Text(), "96.04");
    EXPECT_EQ(w->get(qd::resultfield1)->Text(), " (19.60 + .00i)/2.00");
    EXPECT_EQ(w->get(qd::resultfield2)->Text(), " (19.60 - .00i)/2.00");
    EXPECT_EQ(w->warningtag, QuadraticWarning::None);
    velmora::test::saveScreenshot(w, QStringLiteral("quadratic_perfect_square"));
    type(w->get(qd::a_field), "1");
    type(w->get(qd::b_field), "-3");
    type(w->get(qd::c_field), "2");
    EXPECT_EQ(w->get(qd::bterm)->Text(), "3");
    EXPECT_EQ(w->get(qd::squareterm)->Text(), q("(-3)\u00B2 - 4(1)(2)"));
    EXPECT_EQ(w->get(qd::dterm)->Text(), "2(1)");
}

TEST_F(QuadraticWindow, BTermShowsMinusBAsTyped)
{
    struct Case {
        const char *b, *bterm;
    };
    // Once -0.100000001490116, cut to "-0.1000000\u2026", for 0.1.
    const Case cases[] = {
        {"0.1", "-0.1"},          {"-3", "3"},          {"9.81", "-9.81"},        {"-0.001", "0.001"},
        {"123.456", "-123.456"},  {"0.3333333", "-0.3333333"}, {"-123456.7", "123456.7"}, {"1e10", "-1e+10"},
        {"6.67e-11", "-6.67e-11"}, {"", "0"},
    };
    type(w->get(qd::a_field), "1");
    type(w->get(qd::c_field), "0");
    for (const Case &c : cases) {
        type(w->get(qd::b_field), q(c.b));
        EXPECT_EQ(w->get(qd::bterm)->Text(), q(c.bterm)) << c.b;
        EXPECT_EQ(w->get(qd::bterm)->shownText(), q(c.bterm)) << c.b;
    }
    type(w->get(qd::b_field), "0.1");
    EXPECT_EQ(w->get(qd::squareterm)->Text(), q("(0.1)\u00B2 - 4(1)(0)"));
    velmora::test::saveScreenshot(w, QStringLiteral("quadratic_bterm"));
}

// Counts the pixels of the graph in pure red.
int redPixels(ui::Canvas *c)
{
    const QImage img = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

TEST_F(QuadraticWindow, GraphFollowsCoefficientsAndSliders)
{
    auto *canvas = w->get(qd::Canvas1);
    EXPECT_EQ(redPixels(canvas), 0);
    type(w->get(qd::a_field), "0.01");
    const int wide = redPixels(canvas);
    EXPECT_GT(wide, 300);
    // Stretching y makes the parabola climb out of the canvas sooner.
    w->get(qd::Slider2)->SetValue(20);
    EXPECT_LT(redPixels(canvas), wide);
    type(w->get(qd::a_field), "");
    EXPECT_EQ(redPixels(canvas), 0);
}

TEST_F(QuadraticWindow, HelpIconOpensTheTwoHelpPages)
{
    auto *icon = w->get(qd::Canvas3);
    w->Canvas3_MouseEnter(*icon);
    EXPECT_EQ(w->helptag, 1);
    w->Canvas3_MouseExit(*icon);
    EXPECT_EQ(w->helptag, 0);
    QTest::mouseClick(icon, Qt::LeftButton);
    auto *help = ui::existing<helpwindow>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Visible());
    auto *prev = help->get(helpwindow_ctl::PushButton2);
    auto *next = help->get(helpwindow_ctl::PushButton1);
    EXPECT_FALSE(prev->Enabled());
    const QImage page1 = help->grab().toImage();
    next->Push();
    EXPECT_EQ(help->slideval, 1);
    EXPECT_FALSE(next->Enabled());
    EXPECT_TRUE(prev->Enabled());
    EXPECT_NE(help->grab().toImage(), page1);
    // The help window's paint does not bring back a closed solver.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prev->Push();
    help->grab();
    EXPECT_EQ(ui::existing<Quadratic>(), nullptr);
    EXPECT_EQ(help->slideval, 0);
}

TEST_F(QuadraticWindow, CloseWindowClosesIt)
{
    EXPECT_TRUE(menu("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<Quadratic>(), nullptr);
}

// ---------------------------------------------------------------- LabReport

using LabWindow = WindowTest<LabReport>;
namespace lr = labreport_ctl;

TEST_F(LabWindow, OpensWithEightTermsAndAnEmptyResult)
{
    EXPECT_EQ(w->Title(), "VadAduz");
    auto *list = w->get(lr::LabBox);
    ASSERT_EQ(list->ListCount(), 8);
    EXPECT_EQ(list->Cell(7, 0), "8");
    EXPECT_EQ(list->Cell(3, 1), "0");
    EXPECT_EQ(list->Heading(2), "Difference from Avg");
    EXPECT_EQ(w->get(lr::DataPopUp)->Text(), "8");
    EXPECT_EQ(w->get(lr::DataPopUp)->ListCount(), 20);
    EXPECT_EQ(w->get(lr::ResultsBox)->Heading(1), "Standard Deviation");
    EXPECT_EQ(w->get(lr::ResultsBox)->Cell(0, 0), "");
}

TEST_F(LabWindow, TypedMeasurementsGiveTheStatistics)
{
    auto *list = w->get(lr::LabBox);
    w->get(lr::DataPopUp)->SetListIndex(2);
    ASSERT_EQ(list->ListCount(), 3);
    type(w->get(lr::actualField), "5");
    clickCell(list, 0, 1);
    ASSERT_NE(editor(list), nullptr);
    type(editor(list), "2");
    QTest::keyClick(editor(list), Qt::Key_Return);
    // Return moved the editing down with the text selected: typing replaces it.
    QTest::keyClicks(editor(list), "4");
    QTest::keyClick(editor(list), Qt::Key_Return);
    QTest::keyClicks(editor(list), "6");
    EXPECT_EQ(list->Cell(0, 2), "-2");
    EXPECT_EQ(list->Cell(1, 2), "0");
    EXPECT_EQ(list->Cell(2, 3), "20");
    EXPECT_EQ(list->Cell(0, 3), "-60");
    auto *results = w->get(lr::ResultsBox);
    EXPECT_EQ(results->Cell(0, 0), "4");
    EXPECT_EQ(results->Cell(0, 1), "2");
    EXPECT_EQ(results->Cell(0, 2), "-20");

    // Up moves the editing a row and selects the cell's text.
    QTest::keyClick(editor(list), Qt::Key_Up);
    QCoreApplication::processEvents();
    ASSERT_NE(editor(list), nullptr);
    EXPECT_EQ(editor(list)->selectedText(), "4");

    // A click in another column starts no editing.
    clickCell(list, 1, 3);
    EXPECT_EQ(list->Cell(1, 3), "-20");
}

// Measured constants: the deviation shows the spread of the measurements, as
// the differences beside it do, not "0" or "INF".
TEST_F(LabWindow, MeasuredConstantsShowTheirDeviation)
{
    struct Case {
        const char *actual;
        const char *typed[3];
        const char *differences[3];
        const char *average, *deviation; // by hand 6.6e-34 and 1e-35, …
    };
    const Case cases[] = {
        {"6.626e-34", {"6.5e-34", "6.6e-34", "6.7e-34"}, {"-1.000001e-35", "0", "1.000001e-35"}, "6.6e-34",
         "1.000001e-35"},
        {"1.381e-23", {"1.37e-23", "1.38e-23", "1.39e-23"}, {"-9.999916e-26", "0", "1.000007e-25"}, "1.38e-23",
         "9.999995e-26"},
        {"6.022e23", {"6.0e23", "6.1e23", "5.9e23"}, {"-7.205759e+16", "9.999973e+21", "-1.000004e+22"},
         "6.000001e+23", "1.000001e+22"},
    };
    for (const Case &c : cases) {
        closeAll();
        w = &ui::implicit<LabReport>();
        activate();
        auto *list = w->get(lr::LabBox);
        auto *results = w->get(lr::ResultsBox);
        w->get(lr::DataPopUp)->SetListIndex(2); // three terms
        click(w->get(lr::actualField));
        keys(q(c.actual));
        clickCell(list, 0, 1);
        for (const char *t : c.typed) {
            keys(q(t));
            key(Qt::Key_Return);
        }
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(list->Cell(r, 1).toStdString(), c.typed[r]);
            EXPECT_EQ(list->Cell(r, 2).toStdString(), c.differences[r]) << c.actual << " row " << r;
        }
        EXPECT_EQ(results->Cell(0, 0).toStdString(), c.average);
        EXPECT_EQ(results->Cell(0, 1).toStdString(), c.deviation) << c.actual;
        // The whole number is seen under its heading.
        EXPECT_LT(QFontMetrics(results->font()).horizontalAdvance(results->Cell(0, 1)) + 8,
                  results->columnWidth(1));
        if (c.actual == cases[0].actual)
            test::saveScreenshot(w, "labStatistics-planck");
    }
}

TEST_F(LabWindow, ChangingTheTermsKeepsTheTypedRowsAndRecomputes)
{
    auto *list = w->get(lr::LabBox);
    auto *results = w->get(lr::ResultsBox);
    type(w->get(lr::actualField), "9.81");
    const char *typed[] = {"9.81", "9.79", "9.75", "9.78", "9.8", "9.77", "9.7", "9.8"};
    clickCell(list, 0, 1);
    for (const char *t : typed) {
        ASSERT_NE(editor(list), nullptr);
        QTest::keyClicks(editor(list), t);
        QTest::keyClick(editor(list), Qt::Key_Return);
    }
    EXPECT_EQ(results->Cell(0, 0), "9.775001"); // single precision

    // 12 terms: the 8 measurements stay, four "0" rows follow, and the
    // average is taken over all 12 at once.
    w->get(lr::DataPopUp)->SetListIndex(11);
    ASSERT_EQ(list->ListCount(), 12);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list->Cell(i, 1), typed[i]) << i;
    EXPECT_EQ(list->Cell(8, 0), "9");
    EXPECT_EQ(list->Cell(11, 1), "0");
    EXPECT_EQ(results->Cell(0, 0), "6.516667");
    EXPECT_EQ(list->Cell(11, 2), "-6.516667");
    EXPECT_EQ(list->Cell(0, 3), "0"); // 9.81 against 9.81
    EXPECT_EQ(list->Cell(0, 2), "3.293334");
    test::saveScreenshot(w, "labStatistics-12terms");

    // 3 terms: the first three stay and the dropped rows leave the average.
    w->get(lr::DataPopUp)->SetListIndex(2);
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(2, 1), "9.75");
    EXPECT_EQ(results->Cell(0, 0), "9.783334");
    // Back to 5: the rows dropped before come back as "0", not as their old values.
    w->get(lr::DataPopUp)->SetListIndex(4);
    EXPECT_EQ(list->Cell(3, 1), "0");
    EXPECT_EQ(results->Cell(0, 0), "5.87");
}

TEST_F(LabWindow, TabTakesTheTypingToTheNextMeasurement)
{
    activate();
    auto *list = w->get(lr::LabBox);
    auto *results = w->get(lr::ResultsBox);
    w->get(lr::DataPopUp)->SetListIndex(1); // two terms
    type(w->get(lr::actualField), "5");
    clickCell(list, 0, 1);
    keys("3");
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(list), "1,1"); // the only editable cell of a row is its value
    keys("4");
    key(Qt::Key_Return);             // the last row: the editing stays there
    EXPECT_EQ(editing(list), "1,1");
    EXPECT_EQ(list->Cell(0, 1), "3");
    EXPECT_EQ(list->Cell(1, 1), "4");
    EXPECT_EQ(results->Cell(0, 0), "3.5");
    EXPECT_EQ(results->Cell(0, 1), "0.7071068");
    EXPECT_EQ(results->Cell(0, 2), "-30");

    // Shift+Tab goes back a row; Escape gives the cell back its measurement.
    clickCell(list, 1, 1);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editing(list), "0,1");
    keys("10");
    EXPECT_EQ(results->Cell(0, 0), "7");
    key(Qt::Key_Escape);
    EXPECT_EQ(editing(list), "");
    EXPECT_EQ(list->Cell(0, 1), "3");
    EXPECT_EQ(results->Cell(0, 0), "3.5");
    EXPECT_EQ(list->Cell(0, 3), "-40");

    // Tab in the last row's value commits it and leaves the list.
    clickCell(list, 1, 1);
    keys("6");
    key(Qt::Key_Tab);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(results->Cell(0, 0), "4.5");
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, list);
    EXPECT_TRUE(w->isAncestorOf(next));
}

// Return in the last row has no row to move to: it commits the measurement
// and keeps the editing there with the text selected, so the next key
// replaces it instead of being lost.
TEST_F(LabWindow, ReturnInTheLastRowKeepsTheEditingThere)
{
    activate();
    auto *list = w->get(lr::LabBox);
    auto *results = w->get(lr::ResultsBox);
    w->get(lr::DataPopUp)->SetListIndex(2); // three terms
    clickCell(list, 2, 1);
    keys("7");
    key(Qt::Key_Return);
    EXPECT_EQ(editing(list), "2,1");
    EXPECT_EQ(editor(list)->selectedText(), "7");
    EXPECT_EQ(results->Cell(0, 0), "2.333333");
    keys("8");
    EXPECT_EQ(list->Cell(2, 1), "8");
    EXPECT_EQ(list->Cell(2, 2), "5.333333");
    EXPECT_EQ(results->Cell(0, 0), "2.666667");

    // What Return committed stays when Escape drops what came after it.
    key(Qt::Key_Return);
    keys("9");
    EXPECT_EQ(results->Cell(0, 0), "3");
    key(Qt::Key_Escape);
    EXPECT_EQ(editing(list), "");
    EXPECT_EQ(list->Cell(2, 1), "8");
    EXPECT_EQ(results->Cell(0, 0), "2.666667");

    // Tab after it still leaves the list from its last cell.
    clickCell(list, 2, 1);
    keys("4");
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(list->Cell(2, 1), "4");
    EXPECT_EQ(results->Cell(0, 0), "1.333333");
}

TEST_F(LabWindow, FeaturesItemsOpenTheOtherTools)
{
    EXPECT_TRUE(menu("FeaturesCalculator"));
    auto *calc = ui::existing<quickcalc>();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->Visible());
    EXPECT_TRUE(menu("FeaturesCalculator"));
    EXPECT_EQ(ui::existing<quickcalc>(), calc);
    EXPECT_TRUE(menu("FeaturesQuadratic"));
    EXPECT_NE(ui::existing<Quadratic>(), nullptr);
    // An item of a tool not built yet is still answered here.
    EXPECT_TRUE(menu("FeaturesOrbits"));
    // Items the window does not answer go on to the application.
    EXPECT_FALSE(w->hasMenuHandler("FeaturesNumberBin"));
    EXPECT_TRUE(menu("FileCloseWindow"));
}

// ---------------------------------------------------------------- CenterMassWindow

using CentreWindow = WindowTest<CenterMassWindow>;
namespace cm = centermass_ctl;

TEST_F(CentreWindow, MassesAndPositionsGiveTheCentre)
{
    EXPECT_EQ(w->Title(), "Center of Mass for a System of Particles");
    auto *list = w->get(cm::LabBox);
    ASSERT_EQ(list->ListCount(), 24);
    EXPECT_EQ(list->Heading(1), "Mass (kg)");
    EXPECT_EQ(w->get(cm::FinalCalc)->Text(), "= ");

    clickCell(list, 0, 1);
    type(editor(list), "2");
    QTest::keyClick(editor(list), Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor(list)->selectedText(), "0");
    QTest::keyClicks(editor(list), "1");
    EXPECT_EQ(w->get(cm::FinalCalc)->Text(), "= 1.00 m");
    QTest::keyClick(editor(list), Qt::Key_Return);
    QTest::keyClicks(editor(list), "5");
    QTest::keyClick(editor(list), Qt::Key_Left);
    QCoreApplication::processEvents();
    QTest::keyClicks(editor(list), "6");
    EXPECT_EQ(w->get(cm::FinalCalc)->Text(), "= 4.00 m");
    // Fractions and signs of positions are kept.
    type(editor(list), "0");
    clickCell(list, 0, 2);
    type(editor(list), "-1.5");
    EXPECT_EQ(w->get(cm::FinalCalc)->Text(), "= -1.50 m");
    // Clicking the number column opens no editor.
    clickCell(list, 3, 0);
    EXPECT_EQ(list->Cell(3, 0), "4");
}

TEST_F(CentreWindow, MassesAndPositionsOfAnySizeGiveTheCentre)
{
    struct Particle {
        const char *mass, *position;
    };
    struct Case {
        std::vector<Particle> rows;
        const char *text;
        bool whole; // the label shows the text whole; a centre past 10^18 m is cut short
    };
    const Case cases[] = {
        // The Sun and Jupiter: 1.898e27 · 7.785e11 / 1.9909e30, just outside the Sun.
        {{{"1.989e30", "0"}, {"1.898e27", "7.785e11"}}, "= 742174134.49 m", true},
        {{{"2", "1e20"}, {"2", "0"}}, "= 50000000000000000000.00 m", false},
        // The Earth and the Moon.
        {{{"5.972e24", "0"}, {"7.342e22", "3.844e8"}}, "= 4668434.62 m", true},
    };
    for (const Case &c : cases) {
        closeAll();
        w = &ui::implicit<CenterMassWindow>();
        auto *list = w->get(cm::LabBox);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            clickCell(list, int(r), 1);
            type(editor(list), q(c.rows[r].mass));
            clickCell(list, int(r), 2);
            type(editor(list), q(c.rows[r].position));
        }
        EXPECT_EQ(w->get(cm::FinalCalc)->Text(), q(c.text));
        EXPECT_EQ(w->get(cm::FinalCalc)->shownText() == q(c.text), c.whole) << c.text;
    }
}

TEST_F(CentreWindow, AMoleculesCentreReadsAsANumberNotZero)
{
    // Carbon monoxide: the oxygen 1.128e-10 m from the carbon, on either side.
    auto *list = w->get(cm::LabBox);
    auto *centre = w->get(cm::FinalCalc);
    clickCell(list, 0, 1);
    type(editor(list), "1.993e-26");
    clickCell(list, 1, 1);
    type(editor(list), "2.657e-26");
    clickCell(list, 1, 2);
    type(editor(list), "1.128e-10");
    EXPECT_EQ(centre->Text(), "= 6.45e-11 m");
    EXPECT_EQ(centre->shownText(), centre->Text());
    test::saveScreenshot(w, "centermass_co");
    type(editor(list), "-1.128e-10");
    EXPECT_EQ(centre->Text(), "= -6.45e-11 m");
    EXPECT_EQ(centre->shownText(), centre->Text());
    // On the carbon itself the centre is exactly 0.
    type(editor(list), "0");
    EXPECT_EQ(centre->Text(), "= .00 m");
}

TEST_F(CentreWindow, TabTakesTheTypingFromTheMassToThePosition)
{
    activate();
    auto *list = w->get(cm::LabBox);
    auto *centre = w->get(cm::FinalCalc);
    clickCell(list, 0, 1);
    keys("3");
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(list), "0,2");
    keys("4");
    key(Qt::Key_Return); // Return keeps its move a row down, the text selected
    EXPECT_EQ(centre->Text(), "= 4.00 m");
    EXPECT_EQ(editing(list), "1,2");
    EXPECT_EQ(editor(list)->selectedText(), "0");
    // Back to the mass of the same row, then on past the "#" of the next.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editing(list), "1,1");
    keys("1");
    EXPECT_EQ(centre->Text(), "= 3.00 m");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(list), "2,1");
    // The arrows keep their moves.
    key(Qt::Key_Up);
    EXPECT_EQ(editing(list), "1,1");

    // Tab in the last position commits it and ends the editing (the list is
    // the window's one control that takes the focus, so it keeps it).
    clickCell(list, 23, 2);
    keys("7");
    key(Qt::Key_Tab);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(list->Cell(23, 2), "7");
}

TEST_F(CentreWindow, ReturnInTheLastRowKeepsTheEditingThere)
{
    activate();
    auto *list = w->get(cm::LabBox);
    auto *centre = w->get(cm::FinalCalc);
    clickCell(list, 23, 1);
    keys("2");
    key(Qt::Key_Return);
    EXPECT_EQ(editing(list), "23,1");
    EXPECT_EQ(editor(list)->selectedText(), "2");
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(list), "23,2");
    keys("3");
    key(Qt::Key_Return);
    EXPECT_EQ(editing(list), "23,2");
    EXPECT_EQ(centre->Text(), "= 3.00 m");
    keys("5");
    EXPECT_EQ(list->Cell(23, 2), "5");
    EXPECT_EQ(centre->Text(), "= 5.00 m");

    // Enter on the keypad does the same; Escape then gives back what it committed.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(editing(list), "23,2");
    EXPECT_EQ(editor(list)->selectedText(), "5");
    keys("6");
    EXPECT_EQ(centre->Text(), "= 6.00 m");
    key(Qt::Key_Escape);
    EXPECT_EQ(editing(list), "");
    EXPECT_EQ(list->Cell(23, 2), "5");
    EXPECT_EQ(centre->Text(), "= 5.00 m");
}

TEST_F(CentreWindow, FeaturesVadAduzOpensTheLabWindow)
{
    EXPECT_TRUE(menu("FeaturesVadAduz"));
    EXPECT_NE(ui::existing<LabReport>(), nullptr);
}

// ---------------------------------------------------------------- resistorcalc

using ResistorWindow = WindowTest<resistorcalc>;
namespace rc = resistorcalc_ctl;

TEST_F(ResistorWindow, BandsGiveResistanceAndColours)
{
    EXPECT_EQ(w->Title(), "Resistor Color Code Calculator");
    EXPECT_EQ(w->get(rc::resistanceText)->Text(), q("R = 0 \u03A9"));
    EXPECT_EQ(w->get(rc::calcText)->Text(), q("R = ((0  x 10) + 0) x 10\u2070"));
    EXPECT_EQ(w->get(rc::band, 2)->FillColor(), ui::rgb(0, 0, 0));
    EXPECT_EQ(w->get(rc::bandpopup, 1)->ListCount(), 9);
    w->get(rc::bandpopup, 0)->SetListIndex(4);
    w->get(rc::bandpopup, 1)->SetListIndex(7);
    w->get(rc::bandpopup, 2)->SetListIndex(3);
    EXPECT_EQ(w->get(rc::resistanceText)->Text(), q("R = 47 k\u03A9"));
    EXPECT_EQ(w->get(rc::calcText)->Text(), q("R = ((4  x 10) + 7) x 10\u00B3"));
    EXPECT_EQ(w->get(rc::band, 0)->FillColor(), ui::rgb(255, 251, 0));
    EXPECT_EQ(w->get(rc::band, 1)->FillColor(), ui::rgb(148, 33, 147));
    EXPECT_EQ(w->get(rc::band, 2)->FillColor(), ui::rgb(255, 147, 0));
    EXPECT_EQ(w->get(rc::bandpopup, 2)->Text(), "Orange (3)");
    // 47 × 10⁸ Ω, held as 4 700 000 256 in single precision.
    w->get(rc::bandpopup, 2)->SetListIndex(8);
    EXPECT_EQ(w->get(rc::resistanceText)->Text(), q("R = 4700 M\u03A9"));
}

// ---------------------------------------------------------------- traywindow

using NumberBinWindow = WindowTest<traywindow>;
namespace tw = traywindow_ctl;

TEST_F(NumberBinWindow, CollectsListsCopiesAndClears)
{
    binValues().clear();
    closeAll();
    ui::openWindow(names::traywindow);
    w = ui::existing<traywindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Title(), "Number Bin");
    auto *list = w->get(tw::traylistbox);
    EXPECT_EQ(list->ListCount(), 0);
    for (const char *v : {"5", "7", "abc"}) {
        type(w->get(tw::newval), q(v));
        QTest::keyClick(w->get(tw::newval), Qt::Key_Return);  // Insert Value is the default button
    }
    EXPECT_EQ(w->get(tw::newval)->Text(), "");
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(0, 1), "0");
    EXPECT_EQ(list->Cell(1, 1), "7");
    EXPECT_EQ(list->Cell(2, 1), "5");
    EXPECT_EQ(list->Cell(2, 0), "3");

    // A click on the number column still copies the value.
    clickCell(list, 1, 0);
    EXPECT_EQ(ClipboardText(), "7");
    EXPECT_EQ(w->get(tw::valuefield)->Text(), "7");
    EXPECT_EQ(w->get(tw::StaticText41)->Text(), "Row # 2 =");

    // The values outlive the window, each listed once.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::openWindow(names::traywindow);
    w = ui::existing<traywindow>();
    w->Event_Activate();
    EXPECT_EQ(w->get(tw::traylistbox)->ListCount(), 3);

    w->get(tw::BevelButton1)->Push();
    EXPECT_EQ(w->get(tw::traylistbox)->ListCount(), 0);
    EXPECT_TRUE(binValues().empty());
}

// ---------------------------------------------------------------- every window

TEST(CalculatorWindows, RegisteredByNameAndRendered)
{
    calculators::registerWindows();
    for (const char *name : {names::quickcalc, names::Quadratic, names::helpwindow, names::traywindow,
                             names::LabReport, names::CenterMassWindow, names::resistorcalc}) {
        ASSERT_TRUE(ui::hasWindow(name)) << name;
        ASSERT_TRUE(ui::openWindow(name)) << name;
        ui::Window *front = nullptr;
        for (ui::Window *x : ui::openWindows())
            if (x->metaObject() && x->isVisible())
                front = x;
        ASSERT_NE(front, nullptr) << name;
        if (auto *quad = dynamic_cast<Quadratic *>(front)) {
            quad->get(qd::a_field)->SetText("0.05");
            quad->get(qd::b_field)->SetText("-1");
            quad->get(qd::c_field)->SetText("-20");
        }
        velmora::test::saveScreenshot(front, QString::fromUtf8(name));
        closeAll();
    }
}

} // namespace

TEST_F(QuickCalc, TypingHoldsAtNineWholeDigitsAndKeepsThePointAndFourDecimals)
{
    auto *display = w->get(qc::maindisplay);
    QTest::keyClicks(display, "1234567890.12345");
    EXPECT_EQ(display->Text(), "123456789.1234");
}

TEST_F(LabWindow, ColumnsShareTheListAndEveryHeadingIsWhole)
{
    for (auto h : {lr::LabBox, lr::ResultsBox}) {
        ui::ListBox *list = w->get(h);
        const int n = list->ColumnCount();
        for (int c = 0; c < n; ++c) {
            EXPECT_NEAR(list->columnWidth(c), list->viewport()->width() / n, n) << c;
            EXPECT_TRUE(list->headingFits(c)) << list->Heading(c).toStdString();
        }
    }
}

TEST_F(QuickCalc, TypingAfterAResultBeyondTheLimitStartsANewNumberWithinIt)
{
    using Key = std::variant<const char *, ui::Ctl<ui::PushButton>>;
    const std::vector<Key> minusInfinity = {"4", qc::PushButton4, "10", qc::PushButton1, qc::PushButton6, "0", qc::PushButton1};
    const std::vector<Key> minusSix = {"4", qc::PushButton4, "10", qc::PushButton1};
    const std::vector<Key> eight = {"5", qc::PushButton3, "3", qc::PushButton1};
    const QString longNumber(400, QLatin1Char('9'));
    enum class Edit { TypeAtEnd, TypeAtStart, PasteAtEnd, PasteOverAll, Backspace };
    struct Case {
        const std::vector<Key> &keys;
        const char *result;
        Edit edit;
        QString text;
        const char *shown;
    };
    const Case cases[] = {
        {minusInfinity, "-INF", Edit::TypeAtEnd, "5", "5"},
        {minusInfinity, "-INF", Edit::TypeAtStart, "5", "5"},
        {minusInfinity, "-INF", Edit::TypeAtEnd, "1234567890.12345", "123456789.1234"},
        {minusInfinity, "-INF", Edit::PasteAtEnd, "42", "42"},
        {minusInfinity, "-INF", Edit::PasteAtEnd, longNumber, "-INF"},
        {minusInfinity, "-INF", Edit::PasteOverAll, longNumber, "-INF"},
        {minusInfinity, "-INF", Edit::PasteAtEnd, "abc", "-INF"},
        {minusInfinity, "-INF", Edit::Backspace, "", "-IN"},
        // A negative result is still a number: digits typed behind it edit it
        // while it stays within the limit.
        {minusSix, "-6", Edit::TypeAtEnd, "3", "-63"},
        {minusSix, "-6", Edit::TypeAtEnd, "1234567890", "-612345678"},
        {minusSix, "-6", Edit::TypeAtStart, "3", "-6"},
        {minusSix, "-6", Edit::PasteAtEnd, longNumber, "-6"},
        {eight, "8", Edit::TypeAtEnd, "5", "85"},
        {eight, "8", Edit::PasteAtEnd, longNumber, "8"},
    };
    for (const Case &c : cases) {
        closeAll();
        w = &ui::implicit<quickcalc>();
        auto *display = w->get(qc::maindisplay);
        for (const Key &k : c.keys) {
            if (const auto *typed = std::get_if<const char *>(&k))
                QTest::keyClicks(display, q(*typed));
            else
                QTest::mouseClick(w->get(std::get<ui::Ctl<ui::PushButton>>(k)), Qt::LeftButton);
        }
        ASSERT_EQ(display->Text(), q(c.result));
        display->setFocus();
        QTest::keyClick(display, c.edit == Edit::TypeAtStart ? Qt::Key_Home : Qt::Key_End);
        switch (c.edit) {
        case Edit::TypeAtEnd:
        case Edit::TypeAtStart:
            QTest::keyClicks(display, c.text);
            break;
        case Edit::PasteOverAll:
            display->selectAll();
            [[fallthrough]];
        case Edit::PasteAtEnd:
            SetClipboardText(c.text);
            QTest::keyClick(display, Qt::Key_V, Qt::ControlModifier);
            break;
        case Edit::Backspace:
            QTest::keyClick(display, Qt::Key_Backspace);
            break;
        }
        EXPECT_EQ(display->Text().toStdString(), c.shown) << c.result << " then " << c.text.left(20).toStdString();
        if (&c == &cases[0])
            velmora::test::saveScreenshot(w, QStringLiteral("quickcalc_typed_after_minus_inf"));
    }
}
