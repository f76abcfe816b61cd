// The relativity window and its help window, driven through their widgets.
#include "tests/support/window_test.h"
#include "tools/relativity/window/relativityhelp.h"
#include "tools/relativity/window/relativitywindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>


using namespace velmora;
using namespace velmora::relativity;
namespace ctl = relativitywindow_ctl;
namespace hctl = relativityhelp_ctl;

namespace {

class RelativityWindow : public test::WindowTest<relativitywindow> {
protected:
    // Types a plane's four values (empty entries stay empty).
    void typePlane(int plane, const char *v, const char *l = "", const char *m = "", const char *t = "")
    {
        const ui::Ctl<ui::TextField> fields[3][4] = {
            {ctl::p1velocity, ctl::p1lenght, ctl::p1mass, ctl::p1time},
            {ctl::p2velocity, ctl::p2lenght, ctl::p2mass, ctl::p2time},
            {ctl::p3velocity, ctl::p3lenght, ctl::p3mass, ctl::p3time},
        };
        const char *texts[4] = {v, l, m, t};
        for (int k = 0; k < 4; ++k)
            type(w->get(fields[plane - 1][k]), QString::fromUtf8(texts[k]));
    }
    void calculate() { click(w->get(ctl::PushButton1)); }
    QStringList box(ui::Ctl<ui::Label> v, ui::Ctl<ui::Label> l, ui::Ctl<ui::Label> m, ui::Ctl<ui::Label> t)
    {
        return {w->get(v)->Text(), w->get(l)->Text(), w->get(m)->Text(), w->get(t)->Text()};
    }
    QStringList box12() { return box(ctl::p1p2v1, ctl::p1p2L1, ctl::p1p2m1, ctl::p1p2t1); }
    QStringList box21() { return box(ctl::p2p1v1, ctl::p2p1L1, ctl::p2p1m1, ctl::p2p1t1); }
    QStringList box13() { return box(ctl::p1p3v1, ctl::p1p3l1, ctl::p1p3m1, ctl::p1p3t1); }
    QStringList box31() { return box(ctl::bp3p1v1, ctl::bp3p1l1, ctl::bp3p1m1, ctl::bp3p1t1); }
    QStringList box23() { return box(ctl::bp2p3v1, ctl::bp2p3l1, ctl::bp2p3m1, ctl::bp2p3t1); }
    QStringList box32() { return box(ctl::bp3p2v1, ctl::bp3p2l1, ctl::bp3p2m1, ctl::bp3p2t1); }
    // The field shows its text from the first character to the last.
    static bool showsWhole(ui::TextField *f)
    {
        f->grab(); // the field places its text when it paints
        const QRect r = f->contentsRect();
        return f->cursorPositionAt(QPoint(r.left() + 1, r.center().y())) == 0
               && f->cursorPositionAt(QPoint(r.right() - 1, r.center().y())) == f->text().size();
    }
};

const QStringList kPrefixes{"v: ", "L: ", "m: ", "t: "};

} // namespace

TEST_F(RelativityWindow, OpensNarrowWithBareReadoutsAndEmptyFields)
{
    EXPECT_EQ(w->Title(), "ZudiduvezaviRI");
    EXPECT_EQ(w->Width(), 644);
    EXPECT_GE(w->get(ctl::GroupBox4)->widget()->mapTo(w->content(), QPoint(0, 0)).x(), w->Width());
    EXPECT_GE(w->get(ctl::Placard1)->widget()->mapTo(w->content(), QPoint(0, 0)).y(), w->Height());
    for (const QStringList &b : {box12(), box21(), box13(), box31(), box23(), box32()})
        EXPECT_EQ(b, kPrefixes);
    EXPECT_TRUE(w->get(ctl::p1velocity)->Text().isEmpty());
    EXPECT_EQ(w->get(ctl::PushButton2)->Caption(), "Show Converters");
    EXPECT_EQ(w->get(ctl::StaticText14)->toolTip(), "Initial Lenght of the object");
    EXPECT_TRUE(w->get(ctl::StaticText15)->toolTip().isEmpty());
    test::saveScreenshot(w, "relativitywindow_open");
}

// The note is the one place that says what a velocity's sign means: it is
// drawn whole, at its own size (no smaller than the read-outs), wrapped over
// lines in the room between the plane boxes and the observation boxes.
TEST_F(RelativityWindow, TheNoteOnVelocitiesIsReadWholeOverSeveralLines)
{
    ui::Label *note = w->get(ctl::StaticText2);
    EXPECT_TRUE(note->Text().startsWith("Note: All given velocities are relative to an outside observer of the frames."));
    EXPECT_TRUE(note->Text().endsWith("indicates the frame is stationary.\r\n"));
    EXPECT_EQ(note->Text().size(), 230);
    EXPECT_EQ(note->shownText(), note->text());

    const int smallText = w->get(ctl::p1p2v1)->font().pixelSize();
    EXPECT_GE(note->font().pixelSize(), smallText);
    EXPECT_EQ(note->shownFont().pixelSize(), note->font().pixelSize()) << "drawn at its own size, not shrunk to fit";
    EXPECT_LE(note->heightForWidth(note->width()), note->height()) << "the wrapped text fits the label";
    const QRect ink = note->shownInk();
    EXPECT_TRUE(note->contentsRect().contains(ink));
    const QFontMetrics fm(note->shownFont());
    const QRect wrapped = fm.boundingRect(QRect(0, 0, note->contentsRect().width(), 1000), Qt::TextWordWrap,
                                          note->text().trimmed());
    EXPECT_GT(wrapped.height(), fm.lineSpacing()) << "wrapped over more than one line";

    const QRect noteBox(note->Left(), note->Top(), note->Width(), note->Height());
    for (const auto &box : {ctl::GroupBox1, ctl::GroupBox2, ctl::GroupBox3, ctl::GroupBox8, ctl::GroupBox7,
                            ctl::GroupBox6}) {
        const ui::GroupBox *b = w->get(box);
        EXPECT_FALSE(noteBox.intersects(QRect(b->Left(), b->Top(), b->Width(), b->Height()))) << box.name;
    }
    test::saveScreenshot(w, "relativitywindow_note");
}

TEST_F(RelativityWindow, CalculateFillsTheSixBoxes)
{
    typePlane(1, "-0.5", "10", "3", "6");
    typePlane(2, "0.5", "10", "3", "6");
    typePlane(3, "0", "1", "4", "7");
    calculate();
    EXPECT_EQ(box12(), (QStringList{"v: .8 c", "L: 6.0 m", "m: 5.0 kg", "t: 10.0 s"}));
    EXPECT_EQ(box21(), (QStringList{"v: -.8 c", "L: 6.0 m", "m: 5.0 kg", "t: 10.0 s"}));
    EXPECT_EQ(box13(), (QStringList{"v: .5 c", "L: .866 m", "m: 4.619 kg", "t: 8.083 s"}));
    EXPECT_EQ(box31(), (QStringList{"v: -.5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"}));
    EXPECT_EQ(box23(), (QStringList{"v: -.5 c", "L: .866 m", "m: 4.619 kg", "t: 8.083 s"}));
    EXPECT_EQ(box32(), (QStringList{"v: .5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"}));
    EXPECT_TRUE(boxes.messages().isEmpty());
    test::saveScreenshot(w, "relativitywindow_calculated");

    // Planes moving together see each other at rest.
    typePlane(1, "0.5", "10", "3", "6");
    QTest::keyClick(w->get(ctl::p1time), Qt::Key_Return); // Return presses the default button
    EXPECT_EQ(box12(), (QStringList{"v: .0 c", "L: 10.0 m", "m: 3.0 kg", "t: 6.0 s"}));
    EXPECT_EQ(box21(), box12());
}

TEST_F(RelativityWindow, FasterThanLightIsRefusedAndTheBoxesKeepTheirLines)
{
    typePlane(1, "0.6", "10", "4", "8");
    calculate();
    const QStringList before = box21();
    ASSERT_EQ(before, (QStringList{"v: .6 c", "L: 8.0 m", "m: 5.0 kg", "t: 10.0 s"}));
    for (const char *fast : {"1.01", "2", "-1.01", "-2"}) {
        for (int plane = 1; plane <= 3; ++plane) {
            boxes.clear();
            typePlane(plane, fast, "10", "4", "8");
            calculate();
            EXPECT_EQ(boxes.messages(),
                      QStringList{"Faster than light travel is not permitted, use only numbers below 1.0 c"})
                << fast << " in plane " << plane;
            EXPECT_EQ(box21(), before) << fast << " in plane " << plane;
            typePlane(plane, plane == 1 ? "0.6" : "0", "10", "4", "8");
        }
    }
    // Exactly 1.0 is accepted.
    boxes.clear();
    typePlane(1, "1.0");
    typePlane(2, "0", "5", "0", "3");
    calculate();
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(box12(), (QStringList{"v: -1.0 c", "L: ", "m: ", "t: INF s"}));
}

TEST_F(RelativityWindow, CalculateLeavesTheTypedFieldsAsTypedAndTypingGoesOnWhereItStopped)
{
    // A negative rest mass seen at exactly c is the one way to an infinite
    // mass of that sign; it belongs in the read-out, never in the field.
    typePlane(1, "1.0", "10", "4", "8");
    typePlane(3, "0", "1", "2", "3");
    typePlane(2, "0", "5", "-4", "3");
    calculate();
    EXPECT_EQ(box12(), (QStringList{"v: -1.0 c", "L: ", "m: -INF kg", "t: INF s"}));
    const ui::Ctl<ui::TextField> fields[] = {ctl::p1velocity, ctl::p1lenght, ctl::p1mass, ctl::p1time,
                                             ctl::p2velocity, ctl::p2lenght, ctl::p2mass, ctl::p2time,
                                             ctl::p3velocity, ctl::p3lenght, ctl::p3mass, ctl::p3time};
    const QStringList typed{"1.0", "10", "4", "8", "0", "5", "-4", "3", "0", "1", "2", "3"};
    QStringList shown;
    for (const auto f : fields)
        shown << w->get(f)->Text();
    EXPECT_EQ(shown, typed);
    test::saveScreenshot(w, "relativitywindow_infinite_mass");

    // Back in the mass field the next key lands after what the user typed.
    ui::TextField *mass = w->get(ctl::p2mass);
    mass->setFocus();
    QTest::keyClicks(mass, "9");
    EXPECT_EQ(mass->Text(), "-49");
    EXPECT_EQ(box12()[2], "m: -INF kg"); // nothing changes until Calculate
    type(w->get(ctl::p1velocity), "0.6");
    calculate();
    EXPECT_EQ(box12(), (QStringList{"v: -.6 c", "L: 4.0 m", "m: -61.25 kg", "t: 3.75 s"}));
    EXPECT_EQ(mass->Text(), "-49");
}

TEST_F(RelativityWindow, AMuonsMassAndLifetimeReadAsNumbersNotZero)
{
    // Plane 1 the ground, plane 2 a muon at 0.98 c: s = 0.19900, m = mo/s,
    // t = to/s, far below the last decimal of the lines.
    typePlane(1, "0");
    typePlane(2, "0.98", "", "1.883e-28", "2.2e-6");
    calculate();
    EXPECT_EQ(box12(), (QStringList{"v: .98 c", "L: ", "m: 9.46e-28 kg", "t: 1.11e-5 s"}));
    for (auto line : {ctl::p1p2m1, ctl::p1p2t1})
        EXPECT_EQ(w->get(line)->shownText(), w->get(line)->Text()) << line.name;
    test::saveScreenshot(w, "relativitywindow_muon");

    // A rod and a clock at the same speed keep their texts.
    typePlane(2, "0.98", "100", "", "10");
    calculate();
    EXPECT_EQ(box12(), (QStringList{"v: .98 c", "L: 19.9 m", "m: ", "t: 50.252 s"}));
}

TEST_F(RelativityWindow, ConvertersShowHideAndConvertAtEveryChange)
{
    click(w->get(ctl::PushButton2));
    EXPECT_EQ(w->Width(), 886);
    EXPECT_EQ(w->get(ctl::PushButton2)->Caption(), "Hide Converters");
    test::saveScreenshot(w, "relativitywindow_converters");

    type(w->get(ctl::msc), "299792458");
    EXPECT_EQ(w->get(ctl::cdisplay)->Text(), "1.0");
    type(w->get(ctl::msc), "3874"); // a GPS satellite
    EXPECT_EQ(w->get(ctl::cdisplay)->Text(), "1.29e-5");
    EXPECT_TRUE(showsWhole(w->get(ctl::cdisplay)));
    test::saveScreenshot(w, "relativitywindow_gps_speed");
    type(w->get(ctl::msc), "-3874"); // the other way
    EXPECT_EQ(w->get(ctl::cdisplay)->Text(), "-1.29e-5");
    EXPECT_TRUE(showsWhole(w->get(ctl::cdisplay)));
    type(w->get(ctl::msc), "");
    EXPECT_EQ(w->get(ctl::cdisplay)->Text(), ".0");
    type(w->get(ctl::cms), "0.3");
    EXPECT_EQ(w->get(ctl::msdisplay)->Text(), "89937737.4");
    type(w->get(ctl::msdisplay), "typed over"); // nothing reads it
    type(w->get(ctl::cms), "2");
    EXPECT_EQ(w->get(ctl::msdisplay)->Text(), "599584916.0");

    click(w->get(ctl::PushButton2));
    EXPECT_EQ(w->Width(), 644);
    EXPECT_EQ(w->get(ctl::PushButton2)->Caption(), "Show Converters");
    EXPECT_EQ(w->get(ctl::cms)->Text(), "2");
    EXPECT_EQ(w->get(ctl::msdisplay)->Text(), "599584916.0");

    ASSERT_TRUE(w->runMenuHandler("FileCloseWindow", -1)); // File > Close Window with the window in front
    EXPECT_EQ(ui::existing<relativitywindow>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = &ui::implicit<relativitywindow>();
    EXPECT_EQ(w->Width(), 644);
    EXPECT_TRUE(w->get(ctl::msc)->Text().isEmpty());
    EXPECT_TRUE(w->get(ctl::cdisplay)->Text().isEmpty());
}

TEST_F(RelativityWindow, MoreInfoOpensOneHelpWindowThatKeepsItsPage)
{
    click(w->get(ctl::PushButton3));
    relativityhelp *help = ui::existing<relativityhelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->get(hctl::StaticText47)->Text(), "The Light Clock");
    help->get(hctl::PushButton1)->click();
    help->get(hctl::PushButton3)->click();
    ASSERT_EQ(help->get(hctl::PagePanel1)->Value(), 2);
    click(w->get(ctl::PushButton3));
    EXPECT_EQ(ui::existing<relativityhelp>(), help);
    EXPECT_EQ(help->get(hctl::PagePanel1)->Value(), 2);
    EXPECT_EQ(help->get(hctl::StaticText47)->Text(), "More Equations");
    // Closing the tool leaves its help open.
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<relativityhelp>(), help);
}

class RelativityHelp : public test::WindowTest<relativityhelp> {
protected:
    int page() const { return w->get(hctl::PagePanel1)->Value(); }
    QString header() const { return w->get(hctl::StaticText47)->Text(); }
};

TEST_F(RelativityHelp, NextAndBackMoveThroughThePagesAndRetitleTheHeader)
{
    EXPECT_EQ(w->Title(), "ZudiduvezaviRI Help");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(header(), "The Light Clock");
    EXPECT_FALSE(w->get(hctl::PushButton9)->Enabled());
    test::saveScreenshot(w, "relativityhelp_page1");

    click(w->get(hctl::PushButton9)); // disabled: nothing happens
    EXPECT_EQ(page(), 0);
    click(w->get(hctl::PushButton1));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(header(), "Lorentz Transformations");
    test::saveScreenshot(w, "relativityhelp_page2");
    click(w->get(hctl::PushButton3));
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(header(), "More Equations");
    EXPECT_FALSE(w->get(hctl::PushButton6)->Enabled());
    test::saveScreenshot(w, "relativityhelp_page3");
    click(w->get(hctl::PushButton6));
    EXPECT_EQ(page(), 2);
    click(w->get(hctl::PushButton8));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(header(), "Lorentz Transformations");
    click(w->get(hctl::PushButton5));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(header(), "The Light Clock");

    click(w->get(hctl::PushButton1));
    reopen();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(header(), "The Light Clock");
}

TEST_F(RelativityHelp, PagesHoldTheirTextsExactly)
{
    EXPECT_EQ(w->get(hctl::StaticText18)->Text(), QString::fromUtf8("T/To = 1 / sqrt( 1 - v²/c²) = γ"));
    EXPECT_EQ(w->get(hctl::StaticText2)->Text().size(), 421);
    EXPECT_EQ(w->get(hctl::StaticText11)->Text().size(), 723);
    EXPECT_EQ(w->get(hctl::StaticText46)->Text(), "If we set up a  T/To: ratio we have gamma:");
    EXPECT_EQ(w->get(hctl::StaticText24)->Text(), QString::fromUtf8("ux = dx/dt =  γ(dx' + vdt') / γ(dt' + vdx'/c²)"));
    EXPECT_EQ(w->get(hctl::StaticText25)->Text(), "= (ux' + v) / (1 + vux'/c²) [10]");
    EXPECT_EQ(w->get(hctl::StaticText44)->Text(), QString::fromUtf8("L = Lo*sqrt( 1- v²/c²) = Lo/γ [3]"));
    EXPECT_EQ(w->get(hctl::StaticText37)->Text().size(), 203);
    EXPECT_EQ(w->get(hctl::Line18)->X1(), 170);
    EXPECT_EQ(w->get(hctl::Line18)->Y2(), 438);
    // Only the shown page's controls are visible.
    EXPECT_TRUE(w->get(hctl::StaticText2)->widget()->isVisible());
    EXPECT_FALSE(w->get(hctl::StaticText26)->widget()->isVisible());
    EXPECT_FALSE(w->get(hctl::StaticText37)->widget()->isVisible());
}
