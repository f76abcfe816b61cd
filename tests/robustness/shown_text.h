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

} // namespace velmora::robustness
