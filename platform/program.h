#pragma once
// What the formula solver asks of the program that runs it: the two settings
// the user keeps in the preferences file and the work of the solver's first
// opening. The application answers (it owns the settings, the preferences
// file and the update check) and installs itself at its construction.

#include <cstdint>

namespace velmora::ui {

class Program {
public:
    virtual ~Program() = default;

    virtual std::int64_t roundingType() const = 0;
    virtual void setRoundingType(std::int64_t type) = 0;
    // 1 asks for the silent update check at launch.
    virtual std::int64_t checkUpdates() const = 0;
    // The first opening's set-up: the folder, the preferences file (read, or
    // created with the tour) and the launch-time update check.
    virtual void runFirstOpenSetup() = 0;

    // 1 once the formula solver window has finished its first opening in
    // this run; the solver window alone reads and sets it.
    std::int64_t launchDone = 0;
};

// The installed program. Before one is installed (a window driven on its
// own), a stand-in keeps the settings in memory at their start values and its
// first-opening work does nothing.
Program &program();
// nullptr goes back to the stand-in.
void setProgram(Program *p);

} // namespace velmora::ui
