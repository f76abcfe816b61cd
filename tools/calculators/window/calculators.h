#pragma once
// The calculators' windows, opened by name through the window registry.

namespace velmora::calculators {

// Registers quickcalc, Quadratic and its help window, traywindow, LabReport,
// CenterMassWindow and resistorcalc in the window registry.
void registerWindows();

} // namespace velmora::calculators
