#include "platform/build_info.h"

#include "platform/numtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace velmora {

std::string versionString() { return VELMORA_VERSION; }

std::string parseBuildStamp(const std::string& text)
{
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    const QDateTime when = QDateTime::fromString(QString::fromStdString(line), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? line : std::string();
}

std::string buildDate()
{
    static const std::string date = [] {
        QFile stamp(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/build_date.txt"));
        if (stamp.open(QIODevice::ReadOnly)) {
            std::string parsed = parseBuildStamp(stamp.read(64).toStdString());
            if (!parsed.empty())
                return parsed;
        }
        // __DATE__ is "Mmm dd yyyy" in English, whatever the locale.
        const QDate day = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
        const QTime time = QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("HH:mm:ss"));
        return Str(QDateTime(day, time)).toStdString();
    }();
    return date;
}

} // namespace velmora
