#include "platform/program.h"

namespace velmora::ui {

namespace {

class StandIn : public Program {
public:
    std::int64_t roundingType() const override { return rounding_; }
    void setRoundingType(std::int64_t type) override { rounding_ = type; }
    std::int64_t checkUpdates() const override { return 0; }
    void runFirstOpenSetup() override {}

private:
    std::int64_t rounding_ = 5;
};

Program *installed = nullptr;

} // namespace

Program &program()
{
    static StandIn standIn;
    return installed ? *installed : standIn;
}

void setProgram(Program *p) { installed = p; }

} // namespace velmora::ui
