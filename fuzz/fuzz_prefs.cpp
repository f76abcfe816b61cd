// The preferences file may hold anything a user or a crash left there:
// reading it never fails, and what is written reads back the same.
#include "app/prefs_file.h"

#include <cstdlib>
#include <string>

using namespace velmora::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const PrefsValues v = parsePrefs(text);
    const PrefsValues again = parsePrefs(formatPrefs(v.roundingType, v.checkUpdates != 0));
    if (again.roundingType != v.roundingType || again.checkUpdates != (v.checkUpdates != 0 ? 1 : 0))
        std::abort();
    return 0;
}
