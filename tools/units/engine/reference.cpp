// The reference tables as data. The Greek letters and math symbols are the
// exact code points the tables name: ϕ is U+03D5, μ U+03BC, ∆ U+2206.

#include "tools/units/engine/reference.h"

#include <array>

namespace velmora::units {

namespace {

constexpr ReferenceRow kAbbreviationsAM[] = {
    {"a", "Acceleration"}, {"A", "Amps"},   {"ATM", "Atmospheres"}, {"c", "Light Speed"}, {"C", "Coulombs"},
    {"g", "Gravity"},      {"H", "Height"}, {"Hz", "Hertz"},        {"J", "Joules"},      {"K", "Kelvin"},
    {"Kg", "Kilogram"},    {"L", "Length"}, {"m", "Meters"},        {"m/s", "meters/second"},
};
constexpr ReferenceRow kAbbreviationsNZ[] = {{"Nm", "Newton-Meter"}};
constexpr ReferenceRow kFundamental[] = {
    {"\u03C0", "3.141592654"}, {"e", "2.718281828"}, {"", ""}, {"g", "9.81"}, {"G", "6.67e-11"}, {"k", "9e9"},
    {"H", ""},
};
constexpr ReferenceRow kGreek[] = {
    {"\u03B1", "Alpha"}, {"\u03B2", "Beta"}, {"\u03B4", "Delta"}, {"\u03B5", "Epsilon"}, {"\u03B3", "Gamma"},
    {"\u03BB", "Lamda"}, {"\u03BC", "Mu"},   {"\u03BD", "Nu"},    {"\u03C0", "Pi"},      {"\u03C1", "Rho"},
    {"\u03C3", "Sigma"}, {"\u03C4", "Tau"},  {"\u03C8", "Psi"},   {"\u03C9", "Omega"},   {"\u03D5", "Phi"},
};
constexpr ReferenceRow kHeatOfFusion[] = {{"Water", "333.5 kJ/Kg"}};

// Planetary data: one body per row in every table (Mercury to Pluto in rows
// 0 to 8, the Moon in 10, the Sun in 12). The Sun's radius is in metres like
// the rest of its column, and its escape velocity is √(2GM/R) ≈ 617.7 km/s.
using Bodies = std::array<ReferenceRow, 13>;
constexpr Bodies bodies(const char *mercury, const char *venus, const char *earth, const char *mars,
                        const char *jupiter, const char *saturn, const char *uranus, const char *neptune,
                        const char *pluto, const char *moon, const char *sun)
{
    return {{{"Mercury", mercury}, {"Venus", venus}, {"Earth", earth}, {"Mars", mars}, {"Jupiter", jupiter},
             {"Saturn", saturn}, {"Uranus", uranus}, {"Neptune", neptune}, {"Pluto", pluto}, {"", ""},
             {"Moon", moon}, {"", ""}, {"Sun", sun}}};
}
constexpr Bodies kPlanetMass = bodies("3.302e23", "48.685e23", "59.736e23", "6.4185e23", "18986e23",
                                                       "5684.6e23", "868.32e23", "1024.3e23", "0.15e23", "7.35e22",
                                                       "1.99e30");
constexpr Bodies kPlanetRadius = bodies("2440e3", "6052e3", "6378e3", "3397e3", "71492e3", "60268e3",
                                                         "25559e3", "24622e3", "1151e3", "1737.1e3", "6.96e8");
constexpr Bodies kPlanetDistance = bodies("57.9e9", "108.2e9", "149.6e9", "227.9e9", "778.6e9",
                                                           "1433.5e9", "2872.5e9", "4495.1e9", "5870e9", "n/a", "n/a");
constexpr Bodies kOrbitalPeriod = bodies(
    "88.0", "224.7", "365.2", "687.0", "4331", "10747", "30589", "59800", "90588", "27.3", "n/a");
constexpr Bodies kOrbitalVelocity = bodies(
    "47900", "35000", "29800", "24100", "13100", "9700", "6800", "5400", "4700", "1000", "n/a");
constexpr Bodies kEscapeVelocity = bodies(
    "4300", "10400", "11200", "5000", "59500", "35500", "21300", "23500", "1100", "2400", "617700");

constexpr ReferenceRow kMathSymbols[] = {
    {"\u2211", "Sigma"}, {"\u2206", "Delta"}, {"\u22A5", "Perpindicular"}};
constexpr ReferenceRow kParticleMasses[] = {
    {"Electron", "9.10938e-31"}, {"Proton", "1.6726e-27"}, {"Neutron", "1.6749e-27"}, {"", ""},
    {"Alpha", "6.65e-27"},       {"Beta", "9.10938e-31"},    {"Gamma", "0"},
};
constexpr ReferenceRow kParticleCharges[] = {
    {"Electron", "-1.60217e-19"}, {"Proton", "1.60217e-19"}, {"Neutron", "0"}, {"", ""},
    // a beta particle here is the β⁻, an electron, so its sign matches the Electron row
    {"Alpha", "2+"},             {"Beta", "1-"},            {"Gamma", "0"},
};

// The hidden picker's coefficient tables.
constexpr ReferenceRow kStaticFriction[] = {
    {"Alum. on Steel", "0.61"}, {"Cop. on Steel", "0.53"},  {"Glass on Glass", "0.94"},
    {"Ice on Ice", "0.1"},      {"Steel on Steel", "0.74"}, {"Wood on Wood", ".35"},
};
constexpr ReferenceRow kKineticFriction[] = {
    {"Alum. on Steel", "0.47"}, {"Cop. on Steel", "0.36"},  {"Glass on Glass", "0.4"},
    {"Ice on Ice", "0.03"},     {"Steel on Steel", "0.57"}, {"Wood on Wood", "0.2"},
};
constexpr ReferenceRow kDrag[] = {
    {"Airfoil", "0.045"}, {"Bullet", "0.295"}, {"Sphere", "0.4"}, {"Prism", "1.14"}, {"Flat Plate", "1.28"},
};

const ReferenceTable kTables[] = {
    {57, kStaticFriction, false},   {58, kKineticFriction, false}, {60, kDrag, false},
    {100, kAbbreviationsAM},        {101, kAbbreviationsNZ},       {102, kFundamental},
    {103, kGreek},                  {104, kHeatOfFusion},          {105, kPlanetMass},
    {106, kPlanetRadius},           {107, kPlanetDistance},        {108, kOrbitalPeriod},
    {109, kOrbitalVelocity},        {110, kEscapeVelocity},        {111, kMathSymbols},
    {112, kParticleMasses},         {113, kParticleCharges},
};

} // namespace

const ReferenceTable *referenceTable(int code)
{
    for (const ReferenceTable &t : kTables)
        if (t.code == code)
            return &t;
    return nullptr;
}

Grid referenceGrid(const ReferenceTable &t)
{
    Grid g;
    for (std::size_t r = 0; r < t.rows.size() && r < std::size_t(kGridRows); ++r) {
        g.name[r] = t.rows[r].item;
        g.value[r] = t.rows[r].value;
    }
    g.valueFieldVisible = t.valueFieldVisible;
    return g;
}

} // namespace velmora::units
