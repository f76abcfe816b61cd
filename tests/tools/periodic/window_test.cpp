// The periodic table window driven as a user would: hovering and clicking the
// element tiles, editing the two amounts and pressing Clear.

#include "tools/periodic/window/tabulon.h"

#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::periodic;
namespace ctl = velmora::periodic::tabulon_ctl;

namespace {

QString q(const char *s) { return QString::fromUtf8(s); }

class PeriodicWindow : public test::WindowTest<tabulon> {
protected:
    ui::Canvas *tileNamed(const char *name)
    {
        auto i = tileByName(name);
        EXPECT_TRUE(i.has_value()) << name;
        return i ? w->tile(*i) : nullptr;
    }
    // The mouse moving over a tile with no button held.
    void hover(const char *name)
    {
        ui::Canvas *c = tileNamed(name);
        ASSERT_NE(c, nullptr);
        const QPointF at(c->width() / 2.0, c->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, c->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
    }
    void press(const char *name)
    {
        ui::Canvas *c = tileNamed(name);
        ASSERT_NE(c, nullptr);
        click(c);
    }
    QStringList readout() const
    {
        return {w->get(ctl::an)->Text(), w->get(ctl::en)->Text(), w->get(ctl::amm)->Text(), w->get(ctl::ic)->Text()};
    }
    QString total() const { return w->get(ctl::acctotal)->Text(); }
    static constexpr ui::Ctl<ui::Label> kDetails[] = {ctl::elementsname, ctl::atomicmass,   ctl::atomicnumber,
                                                      ctl::series,       ctl::atomicradius, ctl::atomicvolume,
                                                      ctl::meltingpoint, ctl::boilingpoint, ctl::heatoffusion,
                                                      ctl::oxystates};
    QStringList details() const
    {
        QStringList out;
        for (auto l : kDetails) out << w->get(l)->Text();
        return out;
    }
    // The control owning the focused widget (an editable combo box focuses its line edit).
    QWidget *focusedControl(const QList<QWidget *> &among) const
    {
        for (QWidget *f = QApplication::focusWidget(); f; f = f->parentWidget())
            if (among.contains(f)) return f;
        return QApplication::focusWidget();
    }
};

TEST_F(PeriodicWindow, OpensWithItsInitialTexts)
{
    EXPECT_EQ(w->Title(), "Tabulon");
    EXPECT_EQ(w->Width(), 622);
    EXPECT_EQ(w->Height(), 538);
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
    EXPECT_EQ(total(), "");
    EXPECT_EQ(w->get(ctl::molefield)->Text(), "1");
    EXPECT_EQ(w->get(ctl::gramfield2)->Text(), "100");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "1");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    for (int i = 0; i < kTileCount; ++i) ASSERT_NE(w->tile(i), nullptr) << i;
}

TEST_F(PeriodicWindow, HoverShowsTheElementUnderTheMouse)
{
    struct Case {
        const char *tile;
        QStringList texts;
    } cases[] = {
        {"Canvas2", {"1", "Hydrogen", "1.00794", "+1"}},
        {"Canvas83", {"2", "Helium", "4.0026", "--"}},
        {"Canvas89", {"62", "Samarium", "150.36", "+3"}},
        {"Canvas84", {"57", "Lanthanum", q(kTiles[56].amm), q(kTiles[56].ic)}},
        {"Canvas98", {"89", q(kTiles[88].en), q(kTiles[88].amm), q(kTiles[88].ic)}},
        {"Canvas111", {"102", "Nobelium", q(kTiles[101].amm), q(kTiles[101].ic)}},
        {kTiles[109].tile, {"110", q(kTiles[109].en), q(kTiles[109].amm), "--"}},
        {"Canvas9", {"4", "Beryllium", "9.012182", "+2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tile);
        hover(c.tile);
        EXPECT_EQ(readout(), c.texts);
    }
}

TEST_F(PeriodicWindow, ClickFillsDetailsAndAddsToTheTotal)
{
    press("Canvas2"); // hydrogen
    EXPECT_EQ(w->get(ctl::elementsname)->Text(), "Hydrogen");
    EXPECT_EQ(w->get(ctl::meltingpoint)->Text(), q("-258.975º C"));
    EXPECT_EQ(w->get(ctl::heatoffusion)->Text(), " .05868 kJ/mol");
    EXPECT_EQ(total(), "1.00794 g/mol");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "1.008");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "99.212");
    ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), 1);
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(0, 0), "Hydrogen  - 1.00794");

    type(w->get(ctl::molefield), "2");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "2.02");

    press("Canvas3"); // lithium
    EXPECT_EQ(total(), "7.94894 g/mol");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "15.898");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "12.580");
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(1, 0), "Lithium  - 6.941");
    // clicks do not touch the hover read-out
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
}

TEST_F(PeriodicWindow, SmallAmountsReadAsNumbersNotZero)
{
    press("Canvas41"); // gold
    ASSERT_EQ(total(), "196.9665 g/mol");
    ui::TextField *moles = w->get(ctl::molefield2);
    type(w->get(ctl::gramfield2), "0.025"); // 25 mg: 1.269e-4 mol
    EXPECT_EQ(moles->Text(), "1.27e-4");
    moles->grab(); // the field places its text when it paints
    const QRect r = moles->contentsRect();
    EXPECT_EQ(moles->cursorPositionAt(QPoint(r.left() + 1, r.center().y())), 0);
    EXPECT_EQ(moles->cursorPositionAt(QPoint(r.right() - 1, r.center().y())), moles->text().size())
        << "the field shows the whole text";
    test::saveScreenshot(w, "tabulon_gold_25mg");
    type(w->get(ctl::molefield), "0.0001"); // 0.0197 g
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "1.97e-2");
    type(w->get(ctl::molefield), "0.001"); // 0.197 g: two digits, as the mask writes them
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "0.20");
    type(w->get(ctl::gramfield2), "0");
    EXPECT_EQ(moles->Text(), "0.000");
}

TEST_F(PeriodicWindow, MendedMassesReachTheTotal)
{
    press("Canvas11"); // calcium
    press("Canvas73"); // fluorine
    press("Canvas73");
    EXPECT_EQ(total(), "78.0748 g/mol");
    EXPECT_EQ(w->get(ctl::ListBox1)->Cell(1, 0), "Fluorine  - 18.9984");
    press("Canvas99"); // thorium
    EXPECT_EQ(w->get(ctl::atomicmass)->Text(), "232.0381");
    press("Canvas32"); // osmium: melting below boiling
    EXPECT_EQ(w->get(ctl::meltingpoint)->Text(), q("3027º C"));
    EXPECT_EQ(w->get(ctl::boilingpoint)->Text(), q("5012º C"));
}

TEST_F(PeriodicWindow, AClickShowsTheHandbookValuesOfMendedRecords)
{
    press("Canvas88"); // promethium: it showed praseodymium's points
    EXPECT_EQ(details(), (QStringList{"Promethium (Pm)", "144.9127", "61", "Lanthanides", "2.62 Angstroms",
                                      q("22.39 cm³/mol"), q("1042º C"), q("3000º C"), "7.7 kJ/mol", "+3"}));
    press("Canvas83"); // helium
    EXPECT_EQ(w->get(ctl::heatoffusion)->Text(), "0.02 kJ/mol");
    press("Canvas19"); // zirconium: it showed titanium's volume
    EXPECT_EQ(w->get(ctl::atomicvolume)->Text(), q("14.0 cm³/mol"));
    press("Canvas97"); // ytterbium: it showed thulium's volume
    EXPECT_EQ(w->get(ctl::atomicvolume)->Text(), q("24.8 cm³/mol"));
    press("Canvas96"); // thulium keeps its own
    EXPECT_EQ(w->get(ctl::atomicvolume)->Text(), q("18.1 cm³/mol"));
    press("Canvas109"); // fermium: it showed einsteinium's melting point
    EXPECT_EQ(w->get(ctl::meltingpoint)->Text(), q("1527º C"));
}

TEST_F(PeriodicWindow, ElementNamesAreSpeltAsIupacSpellsThem)
{
    // The hover read-out, the detail panel and the list row of each element.
    struct Case {
        const char *tile;
        const char *name, *symbol;
    } cases[] = {
        {"Canvas73", "Fluorine", "F"},       {"Canvas64", "Phosphorus", "P"},    {"Canvas22", "Niobium", "Nb"},
        {"Canvas86", "Praseodymium", "Pr"},  {"Canvas87", "Neodymium", "Nd"},    {"Canvas88", "Promethium", "Pm"},
        {"Canvas93", "Dysprosium", "Dy"},    {"Canvas97", "Ytterbium", "Yb"},    {"Canvas50", "Darmstadtium", "Ds"},
        {"Canvas9", "Beryllium", "Be"},      {"Canvas51", "Lutetium", "Lu"},     {"Canvas102", "Neptunium", "Np"},
    };
    int rows = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tile);
        hover(c.tile);
        EXPECT_EQ(w->get(ctl::en)->Text(), c.name);
        press(c.tile);
        EXPECT_EQ(w->get(ctl::elementsname)->Text(), QString("%1 (%2)").arg(c.name, c.symbol));
        ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), ++rows);
        EXPECT_EQ(w->get(ctl::ListBox1)->Cell(rows - 1, 0), QString("%1  - %2").arg(c.name, w->get(ctl::atomicmass)->Text()));
    }
}

TEST_F(PeriodicWindow, ClearResetsTheCalculatorButNotTheDetails)
{
    hover("Canvas58");
    press("Canvas58");
    press("Canvas68");
    click(w->get(ctl::PushButton2));
    EXPECT_EQ(total(), "n/a");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 0);
    EXPECT_EQ(w->get(ctl::molefield)->Text(), "1");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "");
    EXPECT_EQ(w->get(ctl::gramfield2)->Text(), "100");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "");
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
    EXPECT_EQ(w->get(ctl::elementsname)->Text(), "Oxygen (O)");
    // a zero total: grams 0, moles the fixed text of a division by zero
    type(w->get(ctl::molefield), "3");
    EXPECT_EQ(w->get(ctl::moleresult)->Text(), "0.00");
    type(w->get(ctl::gramfield2), "50");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "INF");
    type(w->get(ctl::gramfield2), "");
    EXPECT_EQ(w->get(ctl::molefield2)->Text(), "NaN");
    click(w->get(ctl::PushButton2));
    click(w->get(ctl::PushButton2));
    EXPECT_EQ(total(), "n/a");
    press("Canvas2");
    EXPECT_EQ(total(), "1.00794 g/mol");
}

TEST_F(PeriodicWindow, DetailPanelAndQuickSearchStandBesideTheTable)
{
    w->Show();
    struct Caption {
        ui::Ctl<ui::Label> label;
        const char *text;
        bool bold;
    } captions[] = {
        {ctl::StaticText1, "Quick Search:", false},   {ctl::StaticText2, "Element's Name:", true},
        {ctl::StaticText3, "Atomic Mass:", true},     {ctl::StaticText4, "Atomic Number:", true},
        {ctl::StaticText5, "Series:", true},          {ctl::StaticText6, "Atomic Radius:", true},
        {ctl::StaticText7, "Atomic Volume:", true},   {ctl::StaticText8, "Melting Point:", true},
        {ctl::StaticText9, "Boiling Point:", true},   {ctl::StaticText10, "Heat of Fusion:", true},
        {ctl::StaticText11, "Ionic Charge:", true},
        {ctl::StaticText18, "Type in Element Name or Symbol and Press Return.", false},
    };
    for (const auto &c : captions) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(w->get(c.label)->Text(), c.text);
        EXPECT_EQ(w->get(c.label)->font().bold(), c.bold);
    }
    EXPECT_EQ(w->get(ctl::GroupBox1)->Caption(), "             General Information");
    EXPECT_EQ(w->get(ctl::GroupBox2)->Caption(), "            Additional Information");
    EXPECT_EQ(details(), (QStringList{"", "", "", "Series:", "", "", "", "", "", ""}));
    EXPECT_EQ(w->get(ctl::ComboBox1)->Text(), "");
    EXPECT_EQ(w->get(ctl::ComboBox1)->ListCount(), 0);

    // The table, the read-out and the calculator are shown whole inside the
    // window (the separator lines only run on past its bottom edge); the
    // detail panel and the quick-search box stand wholly beyond its right edge.
    const QRect inside(0, 0, w->Width(), w->Height());
    int offScreen = 0;
    for (ui::Control *c : w->controls()) {
        if (c->kind() == ui::Kind::Line) continue;
        QWidget *widget = c->widget();
        SCOPED_TRACE(c->Name().toStdString());
        const QRect r(widget->mapTo(w, QPoint(0, 0)), widget->size());
        if (r.left() >= w->Width()) {
            ++offScreen;
            continue;
        }
        EXPECT_TRUE(widget->isVisible());
        // The grey instruction bar is laid out two pixels wider than the window.
        const QRect allowed = c == w->get(ctl::Rectangle1) ? inside.adjusted(0, 0, 2, 0) : inside;
        EXPECT_TRUE(allowed.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    for (ui::Control *c : {static_cast<ui::Control *>(w->get(ctl::GroupBox1)), static_cast<ui::Control *>(w->get(ctl::GroupBox2)),
                           static_cast<ui::Control *>(w->get(ctl::ComboBox1)), static_cast<ui::Control *>(w->get(ctl::elementsname))}) {
        const QRect r(c->widget()->mapTo(w, QPoint(0, 0)), c->widget()->size());
        EXPECT_FALSE(inside.intersects(r)) << c->Name().toStdString() << " shows inside the window";
    }
    EXPECT_GT(offScreen, 0);
}

TEST_F(PeriodicWindow, ClickShowsEveryKindOfElementInTheDetailPanel)
{
    struct Case {
        const char *tile;
        QStringList texts;
    } cases[] = {
        {"Canvas2",
         {"Hydrogen", "1.00794", "1", "Non-metals", ".79 Angstroms", q("14.4 cm³/mol"), q("-258.975º C"),
          q("-252.734º C"), " .05868 kJ/mol", "+1"}},
        {"Canvas17",
         {"Rutherfordium (Rf)", "261.1089", "104", "Transition metals", "n/a Angstroms", q("n/a cm³/mol"),
          q("n/aº C"), q("n/aº C"), " n/a kJ/mol", "n/a"}},
        {"Canvas84", {}}, // a lanthanide
        {"Canvas99", {}}, // an actinide
        {"Canvas50", {}}, // the last tile
    };
    int rows = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tile);
        press(c.tile);
        const ElementRecord &r = recordOfTile(kTiles[static_cast<size_t>(*tileByName(c.tile))]);
        const QStringList expected =
            !c.texts.isEmpty() ? c.texts
                               : QStringList{q(r.elementsname), q(r.atomicmass), q(r.atomicnumber), q(r.series),
                                             q(r.atomicradius), q(r.atomicvolume), q(r.meltingpoint),
                                             q(r.boilingpoint), q(r.heatoffusion), q(r.oxystates)};
        EXPECT_EQ(details(), expected);
        ASSERT_EQ(w->get(ctl::ListBox1)->ListCount(), ++rows);
        EXPECT_EQ(w->get(ctl::ListBox1)->Cell(rows - 1, 0), q(listRow(r).c_str()));
    }
    EXPECT_EQ(details()[2], "110");
    // Elements 111 and 112 have records but no tile the mouse could reach.
    for (int n : {111, 112}) {
        const ElementRecord *r = recordByNumber(n);
        ASSERT_NE(r, nullptr);
        for (int i = 0; i < kTileCount; ++i) EXPECT_STRNE(kTiles[static_cast<size_t>(i)].routine, r->routine);
        w->showElement(*r);
        EXPECT_EQ(details()[2], QString::number(n));
    }
}

TEST_F(PeriodicWindow, EveryElementsDetailsFitTheirLabelsBesideTheirCaptions)
{
    w->Show();
    const ui::Ctl<ui::Label> captionOf[] = {ctl::StaticText2, ctl::StaticText3,  ctl::StaticText4,
                                            ctl::StaticText5, ctl::StaticText6,  ctl::StaticText7,
                                            ctl::StaticText8, ctl::StaticText9,  ctl::StaticText10,
                                            ctl::StaticText11};
    // The glyphs' box in window coordinates.
    auto ink = [&](ui::Label *l) { return l->shownInk().translated(l->mapTo(w, QPoint(0, 0))); };
    for (int n = 1; n <= kElementCount; ++n) {
        w->showElement(*recordByNumber(n));
        for (size_t i = 0; i < std::size(kDetails); ++i) {
            ui::Label *label = w->get(kDetails[i]);
            ui::Label *caption = w->get(captionOf[i]);
            const std::string what = std::to_string(n) + " " + label->Name().toStdString() + " \"" +
                                     label->Text().toStdString() + "\"";
            EXPECT_TRUE(label->contentsRect().contains(label->shownInk())) << what;
            EXPECT_LT(ink(caption).right(), ink(label).left()) << what;
        }
    }
}

// The quick-search box lies beyond the window's fixed width, where nobody
// can see it: Tab goes from the calculator's last field back to Clear.
TEST_F(PeriodicWindow, TabRunsThroughTheCalculatorAndPassesTheUnseenQuickSearch)
{
    w->Show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QList<QWidget *> order = {w->get(ctl::molefield),  w->get(ctl::moleresult), w->get(ctl::ListBox1),
                                    w->get(ctl::gramfield2), w->get(ctl::molefield2), w->get(ctl::PushButton2)};
    w->get(ctl::PushButton2)->setFocus();
    QList<QWidget *> seen;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusedControl(order);
    }
    EXPECT_EQ(seen, order);
}

TEST_F(PeriodicWindow, QuickSearchAndReturnChangeNothing)
{
    w->Show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    press("Canvas2");
    const QStringList before = details();
    ui::ComboBox *search = w->get(ctl::ComboBox1);
    search->setFocus();
    QTest::keyClicks(search, "Fe");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(search->ListCount(), 0);
    EXPECT_EQ(details(), before);
    EXPECT_EQ(total(), "1.00794 g/mol");
    EXPECT_EQ(w->get(ctl::ListBox1)->ListCount(), 1);
    EXPECT_EQ(readout(), (QStringList{"--", "--", "--", "--"}));
    // Neither Return nor Escape in a field presses Clear.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        w->get(ctl::gramfield2)->setFocus();
        QTest::keyClick(w->get(ctl::gramfield2), key);
        EXPECT_EQ(total(), "1.00794 g/mol");
    }
}

TEST_F(PeriodicWindow, ListRowsAreStriped)
{
    w->Show();
    for (const char *t : {"Canvas2", "Canvas2", "Canvas68"}) press(t);
    ui::ListBox *list = w->get(ctl::ListBox1);
    const QImage img = list->viewport()->grab().toImage();
    auto colourOfRow = [&](int row) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        return QColor(img.pixel(cell.right() - 6, cell.center().y())).rgb();
    };
    EXPECT_EQ(colourOfRow(0), QColor(238, 243, 254).rgb());
    EXPECT_EQ(colourOfRow(1), QColor(255, 255, 255).rgb());
    EXPECT_EQ(colourOfRow(2), QColor(238, 243, 254).rgb());
}

TEST_F(PeriodicWindow, ClosingWindowMenuOnlyHides)
{
    press("Canvas2");
    EXPECT_TRUE(w->runMenuHandler("FileCloseWindow", 0));
    EXPECT_FALSE(w->Visible());
    w->Show();
    EXPECT_EQ(total(), "1.00794 g/mol");
    tabulon &fresh = reopen();
    EXPECT_EQ(fresh.get(ctl::acctotal)->Text(), "");
    EXPECT_EQ(fresh.get(ctl::ListBox1)->ListCount(), 0);
}

TEST_F(PeriodicWindow, Screenshot)
{
    w->Show();
    hover("Canvas89");
    for (const char *t : {"Canvas2", "Canvas2", "Canvas68", "Canvas7", "Canvas86", "Canvas17"}) press(t);
    QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull());
    test::saveScreenshot(img, "tabulon");
}

} // namespace

TEST_F(PeriodicWindow, TheMolesWrittenForALargeMassShowTheirStart)
{
    press("Canvas2"); // hydrogen
    type(w->get(ctl::gramfield2), "100000");
    ui::TextField *moles = w->get(ctl::molefield2);
    ASSERT_EQ(moles->Text(), "99212.255");
    moles->grab(); // the field scrolls its text when it paints
    EXPECT_EQ(moles->cursorPositionAt(QPoint(moles->contentsRect().left() + 6, moles->height() / 2)), 0);
}
