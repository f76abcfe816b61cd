#pragma once

#include "platform/layout.h"

#include <span>

namespace velmora::thermo {

namespace ui = velmora::ui;

// The thermodynamics window's rows, and the contact-area dialog's.
std::span<const ui::Row> thermoRows();
std::span<const ui::Row> contactRows();

} // namespace velmora::thermo
