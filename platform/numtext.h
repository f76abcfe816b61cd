#pragma once
// Number text: the decimal parse, the plain number-to-text conversion and the
// format masks every window writes its results through.
//
// The core (namespace velmora::num, platform/num/num.h) is pure C++; the
// functions here are thin QString wrappers over it.

#include "platform/num/num.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <QString>

class QDateTime;

namespace velmora {

// ---- Qt-facing API -------------------------------------------------------

double Val(const QString& text);
// Preferences line read: Val, then truncation toward zero.
int64_t ValInt(const QString& text);
// Whole-text conversion: the text as a whole is a number in the point form
// the plain conversion writes ("-0.9795", "1e+20", "INF", "-INF", "NaN"),
// else it reads 0. No thousands separators. It reads the same whatever the
// machine's locale: a German one would take "9.810" for 9810.
double CDbl(const QString& text);

inline int64_t ToInt64(double value) { return num::toInt64(value); }

QString Str(float value);
QString Str(double value);
QString Str(const QDateTime& when);
// Any integer type prints as bare digits (and is never taken as a float).
template <std::integral T>
QString Str(T value)
{
    if constexpr (std::is_signed_v<T>)
        return QString::fromStdString(num::strInt(static_cast<int64_t>(value)));
    else
        return QString::fromStdString(num::strUInt(static_cast<uint64_t>(value)));
}

QString Format(double value, const QString& mask);

} // namespace velmora
