#include "platform/numtext.h"

#include <QDateTime>
#include <QLocale>

namespace velmora {

double Val(const QString& text) { return num::val(text.toStdString()); }

int64_t ValInt(const QString& text) { return num::valInt(text.toStdString()); }

double CDbl(const QString& text)
{
    QLocale pointForm = QLocale::c();
    pointForm.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = pointForm.toDouble(text, &ok);
    return ok ? v : 0.0;
}

QString Str(float value) { return QString::fromStdString(num::strSingle(value)); }
QString Str(double value) { return QString::fromStdString(num::strDouble(value)); }

QString Str(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QString::fromStdString(
        num::strDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()));
}

QString Format(double value, const QString& mask)
{
    return QString::fromStdString(num::format(value, mask.toStdString()));
}

} // namespace velmora
