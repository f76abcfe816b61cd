#include "app/prefs_file.h"

#include "platform/numtext.h"

#include <vector>

namespace velmora::shell {

namespace {
std::vector<std::string_view> firstLines(std::string_view text, size_t count)
{
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (lines.size() < count && pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    while (lines.size() < count)
        lines.emplace_back();
    return lines;
}
} // namespace

PrefsValues parsePrefs(std::string_view text)
{
    auto lines = firstLines(text, 3);
    return {num::valInt(lines[1]), num::valInt(lines[2])};
}

std::string formatPrefs(int64_t roundingType, bool checkOnLaunch)
{
    return std::string(kPrefsHeader) + "\n" + num::strInt(roundingType) + "\n" + (checkOnLaunch ? "1" : "0") + "\n";
}

} // namespace velmora::shell
