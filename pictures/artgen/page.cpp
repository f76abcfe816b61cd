#include "pictures/artgen/page.h"

#include "pictures/artgen/formula.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QtMath>

namespace velmora::artgen {
namespace {

QStringList readLines(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok) return {};
    QStringList lines;
    QString pending;
    for (QString line : QString::fromUtf8(f.readAll()).split('\n')) {
        // A line ending in a backslash goes on in the next line.
        if (line.endsWith('\\')) {
            pending += line.chopped(1);
            continue;
        }
        lines << pending + line;
        pending.clear();
    }
    if (!pending.isEmpty()) lines << pending;
    return lines;
}

QFont textFont(double px, bool bold, bool italic = false) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")});
    f.setPixelSize(std::max(1, qRound(px)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Wrapped text in a box; "\n" breaks a line, "\p" adds a paragraph gap.
void drawWrapped(QPainter& p, const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align,
                 double lineFactor = 1.18) {
    QFontMetricsF fm(font);
    const double lineH = fm.height() * lineFactor;
    double y = box.top();
    QString body = text;
    body.replace(QStringLiteral("\\p"), QStringLiteral("\n\x01\n"));
    for (const QString& para : body.split(QStringLiteral("\\n"))) {
        for (const QString& piece : para.split('\n')) {
            if (piece == QStringLiteral("\x01")) {
                y += lineH * 0.45;
                continue;
            }
            QTextLayout layout(piece, font);
            QTextOption opt;
            opt.setWrapMode(QTextOption::WordWrap);
            opt.setAlignment(align);
            layout.setTextOption(opt);
            layout.beginLayout();
            double ly = 0;
            for (;;) {
                QTextLine line = layout.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(box.width());
                line.setPosition(QPointF(0, ly));
                ly += lineH;
            }
            layout.endLayout();
            layout.draw(&p, QPointF(box.left(), y));
            y += std::max(ly, lineH);
        }
    }
}

void drawArrow(QPainter& p, QPointF a, QPointF b, double width, const QColor& c, bool dashed = false) {
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (len < 1e-6) return;
    const double head = std::max(7.0, width * 3.6);
    const QPointF dir((b.x() - a.x()) / len, (b.y() - a.y()) / len);
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = b - dir * head;
    QPen pen(c, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.drawLine(a, base + dir * 1.0);
    QPainterPath tip;
    tip.moveTo(b);
    tip.lineTo(base + normal * head * 0.45);
    tip.lineTo(base - normal * head * 0.45);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(tip);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

QStringList pageDependencies(const QString& path, const QDir& artDir) {
    bool ok = false;
    QStringList deps;
    for (const QString& line : readLines(path, &ok)) {
        const QStringList f = line.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
        if (f.size() >= 6 && f[0] == QLatin1String("svg")) deps << artDir.filePath(f[5]);
    }
    return deps;
}

QImage renderPage(const QString& path, int w, int h, const QDir& artDir, QString* error) {
    bool ok = false;
    const QStringList lines = readLines(path, &ok);
    if (!ok) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    int lineNo = 0;
    for (const QString& raw : lines) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Commands: words before an optional "|", free text after it.
        const int bar = line.indexOf('|');
        const QString head = bar < 0 ? line : line.left(bar).trimmed();
        const QString text = bar < 0 ? QString() : line.mid(bar + 1).trimmed();
        const QStringList f = head.split(QRegularExpression(QStringLiteral("\\s+")));
        auto num = [&](int i) { return i < f.size() ? f[i].toDouble() : 0.0; };
        auto colour = [&](int i, const QColor& fallback) {
            return i < f.size() && f[i].startsWith('#') ? QColor(f[i]) : fallback;
        };
        auto has = [&](const QString& word) { return f.contains(word); };
        const QString cmd = f[0];
        auto bad = [&](const QString& why) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNo).arg(why);
        };

        if (cmd == QLatin1String("page")) {
            p.resetTransform();
            p.scale(w / num(1), h / num(2));
        } else if (cmd == QLatin1String("fill")) {
            p.fillRect(QRectF(-1, -1, 1e5, 1e5), colour(1, Qt::white));
        } else if (cmd == QLatin1String("box")) {
            const QRectF r(num(1), num(2), num(3), num(4));
            QColor fillC = colour(5, Qt::white);
            if (f.size() > 5 && f[5] == QLatin1String("none")) fillC = Qt::transparent;
            const QColor strokeC = colour(6, Qt::transparent);
            const double radius = f.size() > 7 ? num(7) : 0;
            p.setBrush(fillC);
            p.setPen(strokeC.alpha() ? QPen(strokeC, f.size() > 8 ? num(8) : 1.0) : QPen(Qt::NoPen));
            p.drawRoundedRect(r, radius, radius);
            p.setBrush(Qt::NoBrush);
        } else if (cmd == QLatin1String("ellipse")) {
            p.setBrush(colour(5, Qt::white));
            p.setPen(f.size() > 6 ? QPen(colour(6, Qt::black), f.size() > 7 ? num(7) : 1.0) : QPen(Qt::NoPen));
            p.drawEllipse(QRectF(num(1), num(2), num(3), num(4)));
            p.setBrush(Qt::NoBrush);
        } else if (cmd == QLatin1String("text") || cmd == QLatin1String("center") ||
                   cmd == QLatin1String("right")) {
            // text x y w h size #colour [bold] [italic] | words
            const QRectF r(num(1), num(2), num(3), num(4));
            p.setPen(colour(6, QColor(30, 30, 30)));
            Qt::Alignment align = cmd == QLatin1String("center") ? Qt::AlignHCenter
                                  : cmd == QLatin1String("right") ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
            drawWrapped(p, r, text, textFont(num(5), has(QStringLiteral("bold")), has(QStringLiteral("italic"))),
                        align);
        } else if (cmd == QLatin1String("formula") || cmd == QLatin1String("formulaleft")) {
            // formula x y w h size #colour | markup
            const QRectF r(num(1), num(2), num(3), num(4));
            Formula fm(text, num(5));
            if (!fm.error().isEmpty()) {
                bad(fm.error());
                return {};
            }
            const QColor c = colour(6, QColor(22, 36, 71));
            if (cmd == QLatin1String("formula")) {
                fm.drawFitted(p, r, c);
            } else {
                const double hgt = fm.ascent() + fm.descent();
                const double scale = std::min({1.0, r.width() / fm.width(), r.height() / hgt});
                p.save();
                p.translate(r.left(), r.center().y() - hgt * scale / 2 + fm.ascent() * scale);
                p.scale(scale, scale);
                fm.draw(p, 0, 0, c);
                p.restore();
            }
        } else if (cmd == QLatin1String("svg")) {
            QSvgRenderer svg(artDir.filePath(f.value(5)));
            if (!svg.isValid()) {
                bad(QStringLiteral("cannot draw %1").arg(f.value(5)));
                return {};
            }
            svg.render(&p, QRectF(num(1), num(2), num(3), num(4)));
        } else if (cmd == QLatin1String("line")) {
            p.setPen(QPen(colour(6, Qt::black), num(5), has(QStringLiteral("dash")) ? Qt::DashLine : Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(QPointF(num(1), num(2)), QPointF(num(3), num(4)));
        } else if (cmd == QLatin1String("arrow")) {
            drawArrow(p, QPointF(num(1), num(2)), QPointF(num(3), num(4)), num(5), colour(6, Qt::black),
                      has(QStringLiteral("dash")));
        } else {
            bad(QStringLiteral("unknown command '%1'").arg(cmd));
            return {};
        }
    }
    return img;
}

}  // namespace velmora::artgen
