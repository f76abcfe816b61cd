#include "tools/forces/engine/scenarios.h"

namespace velmora::forces {

namespace {
constexpr std::string_view kNoMass2 = "m₂:    ";
// A block roped along a ramp (C and D): y is normal to the ramp, so the
// weight enters by its normal component, and N = m₁g·cosθ − T·sinφ is the
// normal force the x-line's friction term and the solution use.
constexpr std::string_view kPulledAlongRampY = "m₁:    ΣFy = N + T·sinφ - m₁g·cosθ = 0";
} // namespace

const std::array<Scenario, 13> &scenarios()
{
    static const std::array<Scenario, 13> table = {{
        {"A", 1, "Block pulled along with a tension", 6, 5,
         {{{"m₁ =", "kg"}, {"T =", "N"}, {"φ =", "º"}, {"µk =", ""}, {"µs =", ""}, {"g =", "m/s²"}, {}}},
         "fbd_simA", "fbd_simA_alt",
         {"m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g = 0", kNoMass2, kNoMass2,
          "m₁:    ΣFx = T·cosφ = m₁a", "m₁:    ΣFy = N + T·sinφ - m₁g = 0", kNoMass2, kNoMass2},
         true},
        {"B", 2, "Block on an angled ramp", 4, 1,
         {{{"θ =", "º"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}, {}, {}, {}}},
         "fbd_simB", "fbd_simB_alt",
         {"m₁:    ΣFx = g(m₁·sinθ-µm₁·cosθ) = m₁a", "m₁:    ΣFy = N - m₁g·cosθ = 0", kNoMass2, kNoMass2,
          "m₁:    ΣFx = m₁g·sinθ= m₁a", "m₁:    ΣFy = N - m₁g·cosθ = 0", kNoMass2, kNoMass2},
         true},
        {"C", 3, "Block being pulled up a ramp", 7, 4,
         {{{"m₁ =", "kg"}, {"θ =", "º"}, {"T =", "N"}, {"ɸ =", "º"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}}},
         "fbd_simC", "fbd_simC_alt",
         {"m₁:    ΣFx = m₁g·sinθ - T·cosφ - µ(m₁g·cosθ - T·sinφ) = m₁a", kPulledAlongRampY, kNoMass2, kNoMass2,
          "m₁:    ΣFx = m₁g·sinθ - T·cosφ = m₁a", kPulledAlongRampY, kNoMass2, kNoMass2},
         true},
        {"D", 4, "Block being pulled down a ramp", 7, 4,
         {{{"m₁ =", "kg"}, {"θ =", "º"}, {"T =", "N"}, {"ɸ =", "º"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}}},
         "fbd_simD", "fbd_simD_alt",
         {"m₁:    ΣFx = T·cosφ - m₁g·sinθ - µ(m₁g·cosθ - T·sinφ) = m₁a", kPulledAlongRampY, kNoMass2, kNoMass2,
          "m₁:    ΣFx = T·cosφ - m₁g·sinθ = m₁a", kPulledAlongRampY, kNoMass2, kNoMass2},
         false},
        {"E", 5, "Half-Atwood", 5, 2,
         {{{"m₁ =", "kg"}, {"m₂ =", "kg"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}, {}, {}}},
         "fbd_simE", "fbd_simE_alt",
         {"m₁:    ΣFx = T - µ·m₁g = m₁a", "m₁:    ΣFy = N - m₁g = 0", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a",
          "m₁:    ΣFx = T = m₁a", "m₁:    ΣFy = N - m₁g = 0", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a"},
         false},
        {"F", 6, "Angled Half-Atwood (Down)", 6, 3,
         {{{"m₁ =", "kg"}, {"θ₁ =", "º"}, {"m₂ =", "kg"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}, {}}},
         "fbd_simF", "fbd_simF_alt",
         {"m₁:    ΣFx = T - m₁g·sinθ₁ - µm₁g·cosθ₁ = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = 0",
          "m₂:    ΣFy = m₂g - T = m₂a", "m₁:    ΣFx = T - m₁g·sinθ₁ = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
          "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T = m₂a"},
         false},
        {"G", 7, "Angled Half-Atwood (Down)", 6, 3,
         {{{"m₁ =", "kg"}, {"θ₁ =", "º"}, {"m₂ =", "kg"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}, {}}},
         "fbd_simG", "fbd_simG_alt",
         {"m₁:    ΣFx = m₁g·sinθ₁ - µm₁g·cosθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = 0",
          "m₂:    ΣFy = T - m₂g = m₂a", "m₁:    ΣFx = m₁g·sinθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
          "m₂:    ΣFx = 0", "m₂:    ΣFy = T - m₂g = m₂a"},
         false},
        {"H", 8, "Dual Angled Half-Atwood (Up)", 7, 4,
         {{{"m₁ =", "kg"}, {"θ₁ =", "º"}, {"m₂ =", "kg"}, {"θ₂ =", "º"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}}},
         "fbd_simH", "fbd_simH_alt",
         {"m₁:    ΣFx = m₁g·sinθ₁ - µm₁g·cosθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0",
          "m₂:    ΣFx = T - m₂g·sinθ₂ - µm₂g·cosθ₂ = m₂a", "m₂:    ΣFy = N₂ - m₂g·cosθ₂ = 0",
          "m₁:    ΣFx = m₁g·sinθ₁ - T = m₁a", "m₁:    ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:    ΣFx = T - m₂g·sinθ₂ = m₂a",
          "m₂:    ΣFy = N₂ - m₂g·cosθ₂ = 0"},
         false},
        {"I", 9, "Angled Half-Atwood (Up)", 7, 4,
         {{{"m₁ =", "kg"}, {"θ₁ =", "º"}, {"m₂ =", "kg"}, {"θ₂ =", "º"}, {"g =", "m/s²"}, {"µk =", ""}, {"µs =", ""}}},
         "fbd_simI", "fbd_simI_alt",
         {"m₁:   ΣFx = T - m₁g·sinθ₁ - µm₁g·cosθ₁ = m₁a", "m₁:   ΣFy = N₁ - m₁g·cosθ₁ = 0",
          "m₂:   ΣFx = m₂g·sinθ₂ - µm₂g·cosθ₂ - T = m₂a", "m₂:   ΣFy = N₂ - m₂g·cosθ₂ = 0",
          "m₁:   ΣFx = T - m₁g·sinθ₁= m₁a", "m₁:   ΣFy = N₁ - m₁g·cosθ₁ = 0", "m₂:   ΣFx = m₂g·sinθ₂ - T = m₂a",
          "m₂:   ΣFy = N₂ - m₂g·cosθ₂ = 0"},
         false},
        {"J", 10, "Atwood (Up)", 3, 2,
         {{{"m₁ =", "kg"}, {"m₂ =", "kg"}, {"g =", "m/s²"}, {}, {}, {}, {}}},
         "fbd_simJ", "fbd_simJ",
         {"m₁:    ΣFx = 0", "m₁:    ΣFy = m₁g - T = m₁a", "m₂:    ΣFx = 0", "m₂:    ΣFy = T - m₂g = m₂a",
          "m₁:     ΣFx = 0", "m₁:     ΣFy = m₁g - T = m₁a", "m₂:    ΣFx = 0", "m₂:    ΣFy = T - m₂g = m₂a"},
         false},
        {"K", 11, "Atwood (Down)", 3, 2,
         {{{"m₁ =", "kg"}, {"m₂ =", "kg"}, {"g =", "m/s²"}, {}, {}, {}, {}}},
         "fbd_simK", "fbd_simK",
         {"m₁:    ΣFx = 0", "m₁:    ΣFy = T - m₁g = m₁a", "m₂:    ΣFx = 0", "m₂:    ΣFy = m₂g - T= m₂a",
          "m₁:     ΣFx = 0", "m₁:     ΣFy = T - m₁g = m₁a", "m₂:    ΣFx = 0", "m₂:     ΣFy = m₂g - T= m₂a"},
         false},
        {"L", 12, "Mass on a string", 3, 2,
         {{{"m₁ =", "kg"}, {"T =", "N"}, {"g =", "m/s²"}, {}, {}, {}, {}}},
         "fbd_simL", "",
         {"m₁:    ΣFx = 0", "m₁:    ΣFy = T - m₁g = m₁a", kNoMass2, kNoMass2, "m₁:    ΣFx = 0",
          "m₁:    ΣFy = T - m₁g = m₁a", kNoMass2, "m₂:     "},
         false},
        {"M", 13, "Mass on two angled tensions", 4, 3,
         {{{"m₁ =", "kg"}, {"θ₁ =", "º"}, {"θ₂ =", "º"}, {"g =", "m/s²"}, {}, {}, {}}},
         "fbd_simM", "",
         {"m₁:    ΣFx = T₂·cosθ₂ - T₁·cosθ₁ = 0", "m₁:    ΣFy = T₂·sinθ₂ + T₁·sinθ₁ - m₁g = 0", kNoMass2, kNoMass2,
          "m₁:    ΣFx = T₂·cosθ₂ - T₁·cosθ₁ = 0", "m₁:    ΣFy = T₂·sinθ₂ + T₁·sinθ₁ - m₁g = 0", kNoMass2, kNoMass2},
         false},
    }};
    return table;
}

const Scenario *scenarioForCaption(std::string_view caption)
{
    for (const Scenario &s : scenarios())
        if (s.caption == caption)
            return &s;
    return nullptr;
}

const Scenario *scenarioFor(int selection)
{
    if (selection < 1 || selection > kScenarioCount)
        return nullptr;
    return &scenarios()[static_cast<size_t>(selection - 1)];
}

std::string_view diagramFor(int selection, bool friction)
{
    // The switch knows the pictures of A to K only; L and M keep theirs.
    if (selection < 1 || selection > 11)
        return {};
    const Scenario &s = scenarios()[static_cast<size_t>(selection - 1)];
    return friction ? s.picture : s.pictureNoFriction;
}

std::array<std::string_view, 4> equationLines(const Scenario &s, bool friction)
{
    const size_t first = friction ? 0 : 4;
    return {s.equations[first], s.equations[first + 1], s.equations[first + 2], s.equations[first + 3]};
}

const std::array<ToolItem, 15> &toolItems()
{
    static const std::array<ToolItem, 15> items = {{
        {"ToolItem11", "Untitled", "", true},
        {"ToolItem1", "A", "Force_Set_A", false},
        {"ToolItem2", "B", "Force_Set_B", false},
        {"ToolItem3", "C", "Force_Set_C", false},
        {"ToolItem4", "D", "Force_Set_D", false},
        {"ToolItem5", "E", "Force_Set_E", false},
        {"ToolItem6", "F", "Force_Set_F", false},
        {"ToolItem8", "G", "Force_Set_G", false},
        {"ToolItem9", "H", "Force_Set_H", false},
        {"ToolItem10", "I", "Force_Set_I", false},
        {"ToolItem7", "J", "Force_Set_J", false},
        {"ToolItem14", "K", "Force_Set_K", false},
        {"ToolItem13", "L", "Force_Set_L", false},
        {"ToolItem15", "M", "Force_Set_M", false},
        {"ToolItem12", "Untitled", "", true},
    }};
    return items;
}

} // namespace velmora::forces
