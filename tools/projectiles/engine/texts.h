#pragma once

// Texts the simulator shows: result captions of the Ideal, Drag and
// Comparison pages, motion-table cells and the cursor read-out, built with
// the format masks of the number text layer.

#include "tools/projectiles/engine/flight.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/readout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::projectiles {

// One caption for the label of that name, in the order they are written.
struct LabelText {
    std::string_view name;
    std::string text;
};

// Value under a result mask. A mask without a leading "-" would print the
// magnitude, which turns a negative result (the flight-time difference with
// drag on, say) into a wrong positive one; result captions keep the sign.
std::string resultNumber(double value, std::string_view mask);

// The result captions of one successful pass, in writing order: the Drag page
// (when drag is on), the Ideal page (when the ideal path is on), then the 15
// labels of the Comparison page, each with its value or its fallback.
// `dragTime` is the drag flight time as read back from its text; without one
// (no drag flight) every drag caption, and every difference on the Comparison
// page, shows "--" in place of its number.
std::vector<LabelText> resultTexts(const LaunchInputs &in, const IdealFlight &f, std::optional<double> dragTime,
                                   bool ideal, bool drag);

// The same labels after a rejected flight: every caption and unit as above,
// "--" in place of each number, so that no result of an earlier flight
// stands under inputs that have none.
std::vector<LabelText> rejectedResultTexts(bool ideal, bool drag);

// The six headings of the motion lists.
extern const std::array<std::string_view, 6> kMotionHeadings;

// A number under "-0.0##", the same text as the mask formatting gives, made
// without its general machinery: the motion tables write six per row and
// may hold many thousand rows.
std::string motionCell(double value);
// The same text written into `out` (at most `size` characters, plain ASCII);
// returns its length.
std::size_t motionCellChars(double value, char *out, std::size_t size);

// The six cells of a motion row, each under "-0.0##".
std::array<std::string, 6> motionCells(const MotionRow &row);

// What a motion table that stopped at kMaxTableRows says in the row after
// its last one, so that no one takes that row for the landing.
extern const std::string_view kTableStopNote;

// The read-out labels' texts in the order they are written: StaticText12 (y),
// StaticText13 (x), StaticText14 (t), vx_text, vy_text, vmag_text,
// theta_text. Only for a Readout of kind Values.
extern const std::array<std::string_view, 7> kReadoutLabels;
std::array<std::string, 7> readoutTexts(const Readout &r);

// The impossible-flight message (two carriage returns between its sentences).
extern const std::string_view kImpossibleFlightMessage;

} // namespace velmora::projectiles
