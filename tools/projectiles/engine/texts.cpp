#include "tools/projectiles/engine/texts.h"

#include "platform/num/num.h"

#include <charconv>
#include <cstring>
#include <cmath>

namespace velmora::projectiles {

namespace {

constexpr std::string_view kCR = "\r";
constexpr std::string_view kMps = " m/s";
constexpr std::string_view kMps2 = " m/s\u00B2";
constexpr std::string_view kDeg = " \u00BA";
constexpr std::string_view kSec = " s";
constexpr std::string_view kMetre = " m";
constexpr std::string_view kJoule = " J";

constexpr std::string_view kNoNumber = "--";

std::string caption(std::string_view prefix, double value, std::string_view mask, std::string_view unit, bool cr,
                    bool dashes)
{
    std::string s(prefix);
    if (dashes)
        s += kNoNumber;
    else
        s += resultNumber(value, mask);
    s += unit;
    if (cr)
        s += kCR;
    return s;
}

} // namespace

std::string resultNumber(double value, std::string_view mask)
{
    if (!mask.empty() && mask.front() == '-')
        return num::format(value, mask);
    std::string signedMask = "-";
    signedMask += mask;
    return num::format(value, signedMask);
}

namespace {

// `rejected`: no ideal flight, so no result at all has a number.
std::vector<LabelText> buildResultTexts(const LaunchInputs &in, const IdealFlight &f, std::optional<double> dragTime,
                                        bool ideal, bool drag, bool rejected)
{
    const bool idealDashes = rejected;
    const bool dragDashes = rejected || !dragTime;
    const double Td = dragTime.value_or(0);
    auto idealCaption = [idealDashes](auto... a) { return projectiles::caption(a..., idealDashes); };
    auto dragCaption = [dragDashes](auto... a) { return projectiles::caption(a..., dragDashes); };
    std::vector<LabelText> out;
    out.reserve(37);
    const double v0 = in.v0;
    const double theta = in.theta;
    const double g = std::fabs(in.g);
    const double m = std::fabs(in.mass);
    const double vx0 = f.vx0;
    const double vy0 = f.vy0;
    const double T = f.T;
    const double R = f.R;
    const double Hmax = f.Hmax;
    const double tHd = f.tHd;
    const double Vxi = std::cos(kDegToRadComponents * theta) * v0;
    const double Vyi = std::sin(kDegToRadComponents * theta) * v0;

    // Drag values.
    double vyd = 0, Vfd = 0, Ekd = 0, Xd = 0, Hd = 0;
    if (drag) {
        // The landing and the peak on the drawn drag path, whose forms keep
        // their digits as k falls (the path of a tiny k is the ideal one).
        const DragPath path = mainDragPath(in);
        const double vxd = path.vx(Td);
        vyd = path.vy(Td);
        Vfd = std::sqrt(vxd * vxd + vyd * vyd);
        Ekd = ((0.5 * m) * Vfd) * Vfd;
        Xd = path.x(Td);
        Hd = path.y(tHd);
        out.push_back({"draginitialvelocity", dragCaption("Vi = ", v0, "0.00", kMps, true)});
        out.push_back({"dragvxvelocity", dragCaption("Vxi = ", Vxi, "0.00", kMps, true)});
        out.push_back({"dragvyvelocity", dragCaption("Vyi = ", Vyi, "0.00", kMps, true)});
        out.push_back({"dgravity", dragCaption("g = ", g, "0.00", kMps2, true)});
        out.push_back({"dangle", dragCaption("\u03B8 = ", theta, "0.00", kDeg, true)});
        out.push_back({"timedrag", dragCaption("T = ", Td, "0.000", kSec, true)});
        out.push_back({"draggingdistance", dragCaption("X = ", Xd, "0.00", kMetre, true)});
        out.push_back({"dragfinalvelocity", dragCaption("Vf = ", Vfd, "0.00", kMps, true)});
        out.push_back({"dragheighttime", dragCaption("Hmt = ", tHd, "0.0##", kSec, false)});
        out.push_back({"dragfke", dragCaption("Fke = ", Ekd, "0.00", kJoule, true)});
        out.push_back({"dragheightmax", dragCaption("Hm = ", Hd, "0.0##", kMetre, false)});
    }

    // Ideal values.
    const double tP = f.tH;
    // A flight of no time (level or straight down from the landing height)
    // lands at its launch speed: its horizontal speed is vx0, not 0/0.
    const double vxLanding = T != 0 ? R / T : vx0;
    const double Vf = std::sqrt((vy0 - T * g) * (vy0 - T * g) + vxLanding * vxLanding);
    const double Ek = ((Vf * m) * Vf) * 0.5;
    if (ideal) {
        out.push_back({"initialvelocityd", idealCaption("Vi = ", v0, "0.00", kMps, true)});
        out.push_back({"vhorizontalcomponentd", idealCaption("Vxi = ", Vxi, "-0.00", kMps, true)});
        out.push_back({"vverticalcomponentd", idealCaption("Vyi = ", Vyi, "-0.00", kMps, true)});
        out.push_back({"finalvelocityd", idealCaption("Vf = ", Vf, "0.00", kMps, true)});
        out.push_back({"gravityd", idealCaption("g = ", g, "0.00", kMps2, true)});
        out.push_back({"thetad", idealCaption("\u03B8 = ", theta, "0.00", kDeg, true)});
        out.push_back({"timed", idealCaption("T = ", T, "0.000", kSec, true)});
        out.push_back({"distanced", idealCaption("X = ", R, "0.00", kMetre, true)});
        // The peak height itself for every angle (a downward throw peaks at
        // its launch height); only the line ending differs below level.
        out.push_back({"heightmaximumdistanced", idealCaption("Hm = ", Hmax, "0.00", kMetre, !(theta < 0))});
        out.push_back({"heighttimed", idealCaption("Hmt = ", tP, "0.00", kSec, true)});
        out.push_back({"StaticText22", idealCaption("Fke = ", Ek, "0.00", kJoule, false)});
    }

    // Comparison page: ideal line, drag line, difference, row by row.
    struct Row {
        std::string_view idealName, dragName, diffName, prefix;
        double idealValue, dragValue;
        std::string_view idealMask, dragMask, diffMask, unit;
        bool cr;
    };
    const Row rows[] = {
        {"basictime", "dragtime", "minustime", "T: ", T, Td, "0.000", "0.000", "0.000", kSec, true},
        {"basicdistance", "dragdistance", "minusdistance", "D: ", R, Xd, "0.000", "0.00", "0.000", kMetre, true},
        {"compareheightmaxtime", "compareheightmaxtimedrag", "heighttimedifference", "Hmt: ", tP, tHd, "0.000",
         "0.000", "-0.0##", kSec, false},
        {"cheightmax", "cdheightmax", "cheightdifference", "Hm: ", Hmax, Hd, "0.0##", "0.0##", "0.0##", kMetre, false},
        {"cfinalvelocity", "cdfinalvelocity", "vfdifference", "Vf: ", Vf, Vfd, "0.000", "0.0##", "0.0##", kMps, false},
    };
    for (const Row &r : rows) {
        out.push_back({r.idealName, ideal ? idealCaption(r.prefix, r.idealValue, r.idealMask, r.unit, r.cr)
                                          : std::string(r.prefix)});
        out.push_back(
            {r.dragName, drag ? dragCaption(r.prefix, r.dragValue, r.dragMask, r.unit, r.cr) : std::string(r.prefix)});
        std::string diff;
        if (drag && ideal)
            diff = caption("", r.idealValue - r.dragValue, r.diffMask, r.unit, r.cr, idealDashes || dragDashes);
        out.push_back({r.diffName, diff});
    }
    return out;
}

} // namespace

std::vector<LabelText> resultTexts(const LaunchInputs &in, const IdealFlight &f, std::optional<double> dragTime,
                                   bool ideal, bool drag)
{
    return buildResultTexts(in, f, dragTime, ideal, drag, false);
}

std::vector<LabelText> rejectedResultTexts(bool ideal, bool drag)
{
    return buildResultTexts(LaunchInputs{}, idealFlight(LaunchInputs{}), std::nullopt, ideal, drag, true);
}

const std::array<std::string_view, 6> kMotionHeadings = {
    "T (s)", "\u03B8 (\u00BA)", "V (m/s)", "Vy (m/s)", "X (m)", "Y (m)",
};

std::size_t motionCellChars(double v, char *out, std::size_t size)
{
    std::string_view text;
    std::string special;
    char buf[400];
    std::size_t n = 0;
    if (!std::isfinite(v)) {
        special = num::format(v, "-0.0##");
        text = special;
    } else {
        const double a = std::fabs(v);
        // An exact tie at the fourth decimal is an odd number of sixteenths
        // (0.0625 times an odd number always ends in 5); the printing rounds
        // those to even, the mask away from zero.
        const double sixteenths = a * 16;
        const bool tie = sixteenths < 9007199254740992.0 && sixteenths == std::floor(sixteenths) &&
                         std::fmod(sixteenths, 2.0) == 1.0;
        buf[0] = '-';
        char *digits = buf + 1;
        if (tie) {
            const auto r = std::to_chars(digits, buf + sizeof buf, a, std::chars_format::fixed, 4);  // exact
            n = std::size_t(r.ptr - digits) - 1;  // drop the 5
            std::ptrdiff_t i = std::ptrdiff_t(n) - 1;
            for (; i >= 0; --i) {
                char &d = digits[i];
                if (d == '.')
                    continue;
                if (d == '9') {
                    d = '0';
                    continue;
                }
                ++d;
                break;
            }
            if (i < 0) {
                std::memmove(digits + 1, digits, n);
                digits[0] = '1';
                ++n;
            }
        } else {
            const auto r = std::to_chars(digits, buf + sizeof buf, a, std::chars_format::fixed, 3);
            n = std::size_t(r.ptr - digits);
        }
        while (n >= 2 && digits[n - 1] == '0' && digits[n - 2] != '.')
            --n;
        const bool shownZero = std::string_view(digits, n) == "0.0";
        text = std::signbit(v) && !shownZero ? std::string_view(buf, n + 1) : std::string_view(digits, n);
    }
    const std::size_t len = text.size() < size ? text.size() : size;
    std::memcpy(out, text.data(), len);
    return len;
}

std::string motionCell(double v)
{
    char buf[400];
    return std::string(buf, motionCellChars(v, buf, sizeof buf));
}

std::array<std::string, 6> motionCells(const MotionRow &row)
{
    return {motionCell(row.t),  motionCell(row.angle), motionCell(row.speed),
            motionCell(row.vy), motionCell(row.x),     motionCell(row.y)};
}

const std::string_view kTableStopNote = "\u2026 the table stops at 5,000 rows";
static_assert(kMaxTableRows == 5000, "the stop note names the bound");

const std::array<std::string_view, 7> kReadoutLabels = {
    "StaticText12", "StaticText13", "StaticText14", "vx_text", "vy_text", "vmag_text", "theta_text",
};

std::array<std::string, 7> readoutTexts(const Readout &r)
{
    // Heights below the launch point's zero, distances and velocities to the
    // left keep their sign, as the results and the tables do: a mask without
    // the sign would read 10.72 m for a ball 10.72 m below the cliff top.
    // Time and speed are never negative.
    return {
        "y = " + num::format(r.y, "-0.00") + " m",
        "x = " + num::format(r.x, "-0.00") + " m",
        "t = " + num::format(r.t, "0.00") + " s",
        "vx = " + num::format(r.vx, "-0.00") + " m/s",
        "vy = " + num::format(double(r.vy), "-0.00") + " m/s",
        "v = " + num::format(double(r.v), "0.00") + " m/s",
        "\u03B8 = " + num::format(double(r.phi), "-0.00") + "\u00BA",
    };
}

const std::string_view kImpossibleFlightMessage =
    "The parameters you have chosen for initial velocity, gravity, angle, or landing height are not physically "
    "possible.\r\rFor example, you may have chosen a landing height that the projectile cannot achieve based on the "
    "initial velocity, initial height, and initial angle";

} // namespace velmora::projectiles
