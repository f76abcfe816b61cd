#include "platform/build_info.h"

namespace velmora {

std::string versionString() { return VELMORA_VERSION; }
std::string buildDate() { return VELMORA_BUILD_DATE; }

} // namespace velmora
