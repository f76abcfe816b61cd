#pragma once
// Pages: pictures made of wrapped text, typeset formulas, boxes, arrows and
// SVG drawings, written as one command a line (see pictures/art/README.md).

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

namespace velmora::artgen {

// Draws the page file `path` into a w × h picture; the page's own size (its
// "page" line) is stretched to w × h. On failure returns a null image and sets
// `error`.
QImage renderPage(const QString& path, int w, int h, const QDir& artDir, QString* error);

// The SVG files a page draws, for the build's dependency list.
QStringList pageDependencies(const QString& path, const QDir& artDir);

}  // namespace velmora::artgen
