// The preferences file may hold anything a user or a crash left there:
// reading it never fails, and what is written reads back the same.
#include "app/prefs_file.h"
#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace velmora;
using namespace velmora::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QString::fromLatin1(kPrefsFileName));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const PrefsValues v = parsePrefs(files::readLines(path));
    // What would be written back reads the same (the atomic write itself is
    // covered by the unit tests; syncing it here would slow the run a hundredfold).
    const QStringList written = formatPrefs(v.roundingType, v.checkUpdates != 0);
    const PrefsValues again = parsePrefs(written);
    if (written.value(0) != QLatin1String(kPrefsHeader) || again.roundingType != v.roundingType ||
        again.checkUpdates != (v.checkUpdates != 0 ? 1 : 0))
        std::abort();
    return 0;
}
