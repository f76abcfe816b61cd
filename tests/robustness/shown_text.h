#pragma once
// Texts a user should never see in a field, label or list cell: what the C
// library or a careless conversion prints for values the program's own number
// text writes differently. The number text prints infinity as "INF"/"-INF",
// NaN as "NaN" (both standing alone, as a whole number), zero unsigned, and
// an exponent always with its digits; anything else of that kind is a fault.
#include <QString>
#include <QStringList>

namespace velmora::robustness {

// What is wrong with the text, one entry per fault found ("" entries never);
// empty when the text is fine. `typed` holds the texts the user typed into
// this control: a fault inside something the user typed is the user's own.
QStringList unseemlyParts(const QString &text, const QStringList &typed = {});

// The texts that an entry of the user's may show as: the entry itself and,
// when it runs over several lines, each line (a one-line label that echoes a
// field shows the field's first line only). Empty for an empty entry.
QStringList enteredTexts(const QString &entry);

} // namespace velmora::robustness
