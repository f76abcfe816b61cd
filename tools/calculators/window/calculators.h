#pragma once
// The calculators' windows, opened by name through the application.

namespace velmora::calculators {

// Registers quickcalc, Quadratic and its help window, traywindow, LabReport,
// CenterMassWindow and resistorcalc with the application.
void registerWindows();

} // namespace velmora::calculators
