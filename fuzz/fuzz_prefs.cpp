// The preferences file may hold anything a user or a crash left there:
// reading it never fails, and what is written reads back the same. The bytes
// go through the same line split the program reads the file with, in memory,
// so each input costs no file system work (the real-file round trip is in
// the unit tests).
#include "app/prefs_file.h"
#include "platform/files.h"

#include <QByteArray>

#include <algorithm>
#include <cstdlib>

using namespace velmora;
using namespace velmora::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The program reads no more than this of the file.
    const size_t readable = std::min(size, size_t(files::kMaxReadBytes));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(readable));
    const QStringList lines = files::splitLines(bytes);
    for (const QString &line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            std::abort(); // a line end inside a line
    const PrefsValues v = parsePrefs(lines);
    // What would be written back reads the same.
    const QStringList written = formatPrefs(v.roundingType, v.checkUpdates == 1);
    const PrefsValues again = parsePrefs(files::splitLines((written.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
    if (written.size() != 3 || written.value(0) != QLatin1String(kPrefsHeader) || again.roundingType != v.roundingType
        || again.checkUpdates != (v.checkUpdates == 1 ? 1 : 0))
        std::abort();
    return 0;
}
