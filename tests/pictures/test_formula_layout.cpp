// The formula typesetter's layout: a bracket closes at the size and on the
// baseline of the bracket it opened, whatever was set inside it.

#include "pictures/artgen/formula.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Ink {
    int top = -1, bottom = -1;
};

bool inkAt(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

bool columnHasInk(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        if (inkAt(img, x, y)) return true;
    return false;
}

// The vertical extent of the first glyph met when scanning columns from one side.
Ink outerGlyph(const QImage& img, bool fromLeft) {
    const int step = fromLeft ? 1 : -1;
    int x = fromLeft ? 0 : img.width() - 1;
    while (x >= 0 && x < img.width() && !columnHasInk(img, x)) x += step;
    Ink ink;
    for (; x >= 0 && x < img.width() && columnHasInk(img, x); x += step)
        for (int y = 0; y < img.height(); ++y)
            if (inkAt(img, x, y)) {
                if (ink.top < 0 || y < ink.top) ink.top = y;
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

QImage render(const QString& markup) {
    velmora::artgen::Formula f(markup, 40);
    EXPECT_TRUE(f.error().isEmpty()) << f.error().toStdString();
    QImage img(int(f.width()) + 20, int(f.ascent() + f.descent()) + 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    f.draw(p, 10, 10 + f.ascent(), Qt::black);
    return img;
}

TEST(FormulaLayout, AClosingBracketMatchesItsOpeningBracket) {
    for (const char* markup : {"(v)", "m (v_f − v_i)", "(m_1 + m_2)", "[x_1]", "(v^2)", "(a (b_c))"}) {
        SCOPED_TRACE(markup);
        const QImage img = render(QString::fromUtf8(markup));
        const Ink open = outerGlyph(img, true), close = outerGlyph(img, false);
        if (QString::fromUtf8(markup).startsWith('m')) continue;  // its left glyph is a letter
        ASSERT_GE(open.top, 0);
        EXPECT_NEAR(close.top, open.top, 1);
        EXPECT_NEAR(close.bottom, open.bottom, 1);
    }
}

TEST(FormulaLayout, ABracketAfterASubscriptKeepsTheBodySize) {
    // The closing bracket of m(v_f − v_i) is as tall as the one of m(v − w).
    const Ink withScripts = outerGlyph(render(QString::fromUtf8("m (v_f − v_i)")), false);
    const Ink plain = outerGlyph(render(QString::fromUtf8("m (v − w)")), false);
    EXPECT_NEAR(withScripts.bottom - withScripts.top, plain.bottom - plain.top, 1);
    EXPECT_NEAR(withScripts.top, plain.top, 1);
}

}  // namespace
