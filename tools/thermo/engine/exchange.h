#pragma once

// Heat exchange between system A and either an infinite heat bath or a finite
// system B, advanced by one explicit step of a first-order exchange law per
// timer tick. A body is on a plateau at its melting or boiling point when its
// temperature reaches the point from the side of the phase it leaves (from
// above while cooling: vapour condensing, liquid freezing; from below while
// warming), and keeps that temperature until it has exchanged the phase
// change's latent heat. A step that would carry it across such a point stops
// at the point, so that no plateau is stepped over however coarse the time
// step; a body that has already left a phase, or has yet to reach the point,
// is not held. Each point keeps the net latent heat the body has passed
// there, since the heat may flow either way when the bath's or a start
// temperature is edited during a run: freezing takes back what melting gave
// and condensing what boiling gave, so a body that turns back on a plateau
// passes only what it passed the other way, and one that comes back to a
// point it has crossed passes all of that phase change's latent heat again.
//
// Heat: the contact passes (area/R_A)·ΔT calories a second, so in a tick
// system A takes in or gives off that much: in its temperature, by its heat
// capacity integrated over the change (a Debye solid's capacity varies
// steeply at low temperature, so the heat is taken from its heat content,
// not from the capacity at the tick's start), or on its plateau, where the
// accumulators count calories and a plateau lasts m·L·R/(area·ΔT). The other
// side takes in exactly what A gives off: the infinite bath at its fixed
// temperature, a finite system B on its plateau up to the latent heat left
// there and in its temperature beyond. No tick passes more heat than brings
// both sides to one temperature. So no heat is made or lost, B's thermal
// resistance plays no part, and where a run ends does not depend on the step.
//
// Entropy: each body's entropy changes by dQ/T in every tick (dQ the heat it
// took in, T its temperature in that tick), summed from 0 at Start: over a
// change of temperature exactly, ∫ m·C/T dT (m·C·ln(T1/T0) at a fixed
// capacity); on a plateau and for the bath at their fixed temperatures. No
// step carries one body past the other's temperature, so the giving body's T
// is never below the taking body's, and the sum of the two entropies never
// falls.
//
// Units: temperatures in K, time in s, masses in g, specific heats in
// cal/(g·K), latent heats in cal/g, heat in cal, thermal resistances in
// K·m/W, the contact area in m², entropy in J/K (1 cal = 4.184 J).
//
// Precision: every input and every piece of state is a float. Products and
// sums of floats are formed in float; quotients, the step and accumulator
// updates, logarithms and powers are evaluated in double from the float
// operands (a difference of two floats is rounded to float first) and stored
// back as float. The digits shown follow from that. The entropies are summed
// in double, tick by tick, and shown as floats. A of a fixed capacity moves
// by the exchange law's float step, new = old + k·(TB − TA), and on a plateau
// its accumulator by the tick's heat, whenever that moves the float by many
// float steps. Near the end of a run with a heavy body or a small contact
// area, k·ΔT falls below half the float spacing kelvins from the balance; so
// A keeps in reserve (in double) the heat its float temperature or
// accumulator cannot show yet, and shows it once it can, as a Debye solid A
// does always and a finite B does for its own moves. A heavy A's move of a
// few float steps, rounded to whole steps, would pass up to half a step's
// heat more or less than the contact, the same way for thousands of ticks:
// such a move takes exactly the contact's heat (in the tick in which A meets
// a finite B, the heat that brings them to one temperature) and keeps its
// rounding in the same reserve, so the bath, or a B whose plateau lasts as
// long as the contact takes to pass its latent heat, takes exactly that
// heat. A tick that moves nothing shown and passes too little
// heat to show within a run's row limit, on either body's temperature or on
// an accumulator in play, stops the run: a heavy A may show nothing of a
// tick's heat for thousands of rows while a light B still moves by it.

#include "tools/thermo/engine/debye.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::thermo {

// What one side of the exchange is made of, as read from its fields.
struct Body {
    float t0 = 0;          // start temperature "To:"
    float mass = 0;        // "m:"
    float resistance = 0;  // "R:"
    float cSolid = 0;      // "C-Solid:"
    float cLiquid = 0;     // "C-Liquid:"
    float cVapor = 0;      // "C-Vapor:"
    float latentMelt = 0;  // "C-melt:"
    float latentVapor = 0; // "C-boil:" (the latent heat of boiling)
    bool variable = false; // "Variable Heat Capacitance" enabled and ticked: the solid follows Debye's law
    float debye = 0;       // Debye temperature; 0 when no metal has been chosen
    float melt = 0;        // melting point as the model uses it
    float vapor = 0;       // boiling point as the model uses it
};

// Everything one tick reads; the window fills it from its controls each tick,
// so edits made during a run take effect at the next tick.
struct Inputs {
    Body a, b;
    bool finite = false;   // false: B is an infinite heat bath
    float dt = 0;          // time increment of one tick
    float area = 0;        // thermal contact area
    float span = 0;        // time span of the graphs' horizontal axis
};

// The run's state between ticks.
struct State {
    float temp1 = 0, temp2 = 0; // TA, TB
    float time = 0;
    float heattovapor = 0, heattomelt = 0;   // A's plateau limits
    float heattovapor2 = 0, heattomelt2 = 0; // B's plateau limits
    float dq = 0, dq2 = 0;                   // A's accumulators: boiling, melting
    float dq4 = 0, dq3 = 0;                  // B's accumulators: melting, boiling
    // The side of its phase point each accumulator counts from: +1 the body
    // came to the point from below (it melts or boils there, and freezing
    // or condensing takes that back), −1 from above, 0 not yet at the point.
    // An accumulator holds the net latent heat passed from that side.
    int dqSide = 0, dq2Side = 0, dq4Side = 0, dq3Side = 0;
    double sa = 0, sb = 0;                   // entropy of A and of the bath or B since Start, J/K
    double restA = 0; // heat A has taken in that its float temperature or accumulator does not show yet, cal
    double restB = 0; // heat a finite B has taken in that its float temperature does not show yet, cal
};

// Why a tick ended the run, if it did.
enum class Ending {
    Running,   // go on
    Converged, // the two temperatures met within 0.01 K
    Invalid,   // a temperature or time constant was not finite or not positive
    Stalled,   // the step changed nothing: float precision cannot move it on
    RowCap,    // the table reached its row limit
};

// One row of the run's table.
struct Sample {
    float time = 0, ta = 0, tb = 0, sa = 0, sb = 0;
};

// Where a tick's dots go on the 415 × 415 graph pictures. The entropy dots'
// height depends on the entropy graph's scale, so they carry their values.
struct Dots {
    double x = 0;            // time / span × 415
    bool temperature = true; // false when the start temperatures are equal (no scale)
    bool aStartedHotter = false;
    double yA = 0, yB = 0;   // temperature dots of A and of the bath or B
    float sa = 0, sb = 0;    // entropies as the table shows them, J/K
};

struct Tick {
    Ending ending = Ending::Running;
    bool recorded = false; // the tick stepped the model and added a row
    float tf = 0;          // final temperature
    Sample sample;
    Dots dots;
};

// Specific heat of the phase a temperature is in:
//   C = C-Solid below the melting point, C-Liquid from it up to the boiling
//   point, C-Vapor from the boiling point on.
// A temperature exactly at a phase point takes the phase above it.
float phaseCapacity(float t, float melt, float vapor, float cSolid, float cLiquid, float cVapor);

// Specific heat of a body at temperature t moving toward the temperature
// `toward`, cal/(g·K): the phase capacity, with the solid's following Debye's
// law when the body's variable capacity is on. Exactly at a phase point the
// body takes the capacity of the phase it moves into.
float bodyCapacity(const Body &b, float t, float toward);

// Tf = (CA·TA0·mA + CB·TB0·mB) / (CA·mA + CB·mB)   (the mixing temperature)
float mixingTemperature(float ca, float ta0, float ma, float cb, float tb0, float mb);

// τ = R·C·m / A   (time constant of one side, s)
float timeConstant(float r, float c, float m, float area);

// The final temperature a tick shows, from the phases the temperatures in `s`
// are in: the bath's start temperature, or the mixing temperature of the
// start temperatures with two finite systems.
float finalTemperature(const State &s, const Inputs &in);

inline constexpr double kJoulesPerCalorie = 4.184;

// The inputs a run needs to be positive numbers that are not, named as the
// window labels them ("System A: m", "Contact area"): the start temperatures,
// A's mass, R and three specific heats, a finite B's mass and three specific
// heats, and the contact area. An infinite bath needs only its temperature.
// Empty when every one is a positive finite float.
std::vector<std::string> nonPositiveInputs(const Inputs &in);
// The one message that names them.
std::string nonPositiveMessage(const std::vector<std::string> &names);

// One tick: reads `in`, steps `s`. An Invalid or Stalled tick leaves `s` as it
// was and records nothing; every other tick records one row.
Tick step(State &s, const Inputs &in);

// What the read-outs show of a run before its first tick: its time, the
// temperatures and entropies of `s` (at Start: 0 s, the start temperatures,
// no entropy yet) and the final temperature the first tick will show.
Tick firstMoment(const State &s, const Inputs &in);

// The line that tells why a run ended before the temperatures met: the
// step too small to move anything, the table's row limit `rowCap`, or an
// input no longer usable (named when an edit made it not a positive number).
// Empty for a run that goes on or has met.
std::string endingNote(Ending ending, const Inputs &in, std::size_t rowCap);

// A whole run: the state, the table and the rule that every run ends.
class ExchangeRun {
public:
    // Far more rows than any sensible run needs, and few enough to keep.
    static constexpr std::size_t kRowCap = 1'000'000;

    explicit ExchangeRun(std::size_t rowCap = kRowCap) : m_cap(rowCap) {}

    // Start's reset: the accumulators, limits and time to 0, TA and TB to
    // their start temperatures; the table emptied.
    void start(float ta0, float tb0);
    Tick tick(const Inputs &in);

    const State &state() const { return m_state; }
    State &state() { return m_state; }
    const std::vector<Sample> &rows() const { return m_rows; }
    std::size_t rowCap() const { return m_cap; }
    // The lowest and highest entropy of either side in the table, 0 included.
    float entropyLow() const { return m_sLow; }
    float entropyHigh() const { return m_sHigh; }

private:
    State m_state;
    std::vector<Sample> m_rows;
    std::size_t m_cap;
    float m_sLow = 0, m_sHigh = 0;
    float m_ta0 = 0, m_tb0 = 0; // the start temperatures, the temperature picture's scale
};

// ---- the texts a tick shows
std::string cellText(const Sample &s, int column); // the table's five columns
inline constexpr const char *kHeadings[5] = {"Time (S)", "System Temp (K)", "Bath Temp (K)", "System Entropy (J/K)",
                                             "Bath Entropy (J/K)"};
std::string timeText(float time);         // "T = 0.1 s"
std::string systemTempText(float ta);     // "Ta = 398.6796 K"
std::string bathTempText(float tb);       // "Tb = 50 K"
std::string finalTempText(float tf);      // "Tf = 50 K"
std::string entropyText(float s);         // "S = -0.0048 J/K"

} // namespace velmora::thermo
