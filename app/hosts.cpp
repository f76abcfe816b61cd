#include "app/hosts.h"

namespace velmora::shell {

namespace {
std::string &testBase()
{
    static std::string base;
    return base;
}
} // namespace

std::string updateBase()
{
    if (!testBase().empty())
        return testBase();
    return std::string("https://") + Hosts::makerHost;
}

void setUpdateBaseForTesting(const std::string &base) { testBase() = base; }

std::string versionUrl() { return updateBase() + Hosts::versionPath; }
std::string releaseNotesUrl() { return updateBase() + Hosts::releaseNotesPath; }
std::string downloadUrl() { return updateBase() + Hosts::downloadPath; }

std::string makerSiteUrl() { return std::string("http://") + Hosts::makerHost; }
std::string productSiteUrl() { return std::string("http://") + Hosts::productHost; }
std::string supportMailUrl() { return std::string("mailto:") + Hosts::supportAddress; }
std::string hyperPhysicsUrl() { return std::string("http://") + Hosts::hyperPhysicsHost + "/hbase/index.html"; }

std::string referenceSheetUrl(const std::string &fileName)
{
    return std::string("https://") + Hosts::makerHost + "/velmora/pdfs/" + fileName;
}

} // namespace velmora::shell
