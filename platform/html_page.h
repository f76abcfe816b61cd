#pragma once
// How a page for the HTML view is shown: laid out as rich text only when that
// is cheap, otherwise as its plain text, so that showing any page within the
// size cap holds the user's thread for well under 100 ms and never crashes.
//
// The decision is taken on what Qt's own HTML reader makes of the page (the
// document it builds, before anything is laid out), not on a second reading
// of the text: the two disagree ("< table>" is a table to Qt). Only the cost
// of building that document is bounded beforehand, by counts of the text that
// no spelling of the markup can hide.
#include <QFont>
#include <QString>
#include <QTextDocument>

#include <memory>

class QTextEdit;

namespace velmora::ui::html_page {

// What may reach Qt's reader. It starts an element at every '<' and nowhere
// else, so the '<' count bounds the elements; reading deeply nested ones costs
// it time that grows with the square of their depth. A table costs it a block
// for every row and column, whatever the cells, so rows, cells and column spans
// are bounded before it builds one; each image costs it time in proportion to
// the text before it in its paragraph, and to the images before it; and a
// style sheet costs it time that grows with its rules times the cube of the
// nesting. Names are counted wherever they could be spelled, in any case and
// with entities, so a count is never below what the reader sees.
inline constexpr int kMaxTags = 1000;           // '<' characters
inline constexpr int kMaxTableTags = 200;       // table rows and cells ("tr", "td", "th")
inline constexpr qint64 kMaxImageWork = 400000; // "img" elements times the page's characters
// A page that could hold a style sheet ("<style>") or a column span
// ("colspan", up to 20480 columns a cell) is not read as markup at all.

// What the document may hold. Tables, or frames of any kind, nested deeper
// than kMaxFrameNesting (each level costs about half as much again as the one
// above it), more table cells than kMaxTableCells, a table of more columns
// than kMaxTableColumns (Qt shares out the width among them again and again,
// laying out their cells each time), more paragraphs than kMaxBlocks, a word
// longer than kMaxWordLength between places where a line may break, table
// text that weighs more than kMaxTableTextCost, or a size past the ones
// below, and the page is shown as plain text.
inline constexpr int kMaxFrameNesting = 3;
inline constexpr int kMaxTableCells = 500;
inline constexpr int kMaxTableColumns = 20;
inline constexpr int kMaxBlocks = 2000;
inline constexpr int kMaxWordLength = 80;
// The text inside tables, weighed by how deep it lies (a character at table
// depth d counts 2^(d-1), every cell as kCellCost characters more): Qt lays a
// cell out again for each table around it, so that a page of many long cells
// three deep costs several times its size. Past this weight the page is shown
// as plain text; at it, the table lays out in about a third of 100 ms, which
// leaves room for the rest of a page at the cap.
inline constexpr int kCellCost = 20;
inline constexpr qint64 kMaxTableTextCost = 20000;
// Sizes the page's formats may ask for. Larger ones leave a line room for a
// character or two, and tens of thousands of lines cost long to lay out; some
// (a huge cell padding) Qt never finishes laying out at all.
inline constexpr int kMaxIndentLevels = 8;  // list and block indents, 40 px each
inline constexpr qreal kMaxInsetPx = 320;   // a paragraph's margins and indents together
inline constexpr qreal kMaxLengthPx = 400;  // margins, paddings, borders, widths
inline constexpr qreal kMaxSpacingPx = 20;  // between letters or words
inline constexpr qreal kMaxFontSize = 48;   // points or pixels
// Combining marks cost Qt's shaping time: on one letter (accents stacked on
// it) time that grows with the square of their number, and the diacritics
// written over Latin, Greek or Cyrillic letters several times a letter's.
inline constexpr int kMaxMarks = 2;          // on one letter
inline constexpr int kMaxDiacritics = 2000;  // on the page

// A plain-text line may break after this many characters of one word.
inline constexpr int kPlainBreakEvery = 40;
// Past this many lines, plain text runs on in its last paragraph: thousands
// of tiny paragraphs cost more to lay out than the same text in one.
inline constexpr int kMaxPlainLines = 2000;

// False when the page must not reach Qt's reader (the counts above).
bool readingIsCheap(const QString &html);

// The page as Qt reads it, its images taken out (nothing is loaded, so an
// image would only hold a broken picture's room), when reading it and laying
// it out is cheap; null otherwise. `font` is the view's. The document loads
// nothing: no image, style sheet or background, from the web or from disk.
std::unique_ptr<QTextDocument> richDocument(const QString &html, const QFont &font = QFont());

// The page's text without its markup: block elements end lines, the common
// entities are decoded, very long words get places to break, and combining
// marks past the limits above are left out (after a letter and a mark that
// have a character of their own are written as that character).
QString plainText(const QString &html);

// Shows the page in `view`: rich when `whole` and richDocument() has one,
// otherwise as plain text. The view keeps each document it is given; the one
// it showed before is deleted. True when the page is shown as rich text.
bool show(QTextEdit &view, const QString &html, bool whole);

} // namespace velmora::ui::html_page
