#include "formulas/window/tables.h"

#include "platform/window_names.h"

namespace velmora::formulas {

const std::array<std::string_view, kSectionCount> &sectionNames()
{
    static const std::array<std::string_view, kSectionCount> names = {
        "Kinematics", "Projectiles", "Dynamics", "Work", "Energy", "Momentum", "Gravitation",
        "Optics & Waves", "Electromagnetism", "Circuits", "Thermodynamics", "Modern", "Other"};
    return names;
}

const std::vector<std::string_view> &equationNames(int sectionRow)
{
    static const std::array<std::vector<std::string_view>, kSectionCount> names = {{
        {"Horizontal Position", "Vertical Position", "Linear Acceleration", "Centripetal Acceleration",
         "Instantaneous Velocity", "Velocity thru Displacement", "Average Velocity (1)",
         "Average Velocity (2)", "Linear Velocity (circular)"},
        {"Initial Horizontal Velocity", "Initial Vertical Velocity", "Horizontal Position",
         "Vertical Position", "Horizontal Range", "Overall Velocity", "Overall Angle",
         "Vertical Velocity (time)", "Vertical Velocity (displacement)"},
        {"Newton's Second Law", "Weight", "Kinetic Frictional Force", "Static Frictional Force",
         "Normal Force on an Incline", "Hooke's Law", "Pendulum", "Mass on a Spring"},
        {"Work", "Work-Kinetic Energy Theorem"},
        {"Gravitational Potential Energy", "Elastic Potential Energy", "Kinetic Energy",
         "Total Mechanical Energy", "Power", "Energy lost to Friction", "Conservation of Energy"},
        {"Momentum", "Impulse", "Change in Momentum", "Elastic Coliision", "Inelastic Collision"},
        {"Orbital Period", "Orbital Velocity", "Escape Velocity", "Gravitational Acceleration",
         "Gravitational Force", "Gravitational Potential Energy"},
        {"Index of Refraction", "Critical Angle", "Snelle's Law", "Interference Fringes",
         "Wave Velocity", "Frequency"},
        {"Coulomb's Law", "Magnetic Force", "Electric Flux", "Magnetic Flux", "Electric Field",
         "Electric Potential", "Electric Potential Energy"},
        {"Current", "Ohm's Law", "Power (1)", "Power (2)", "Resistors in Series",
         "Two Resistors in Parallel", "Three Resistors in Parallel", "Four Resistors in Parallel"},
        {"Sensible Heat", "Latent Heat", "Linear Expansion", "Ideal Gas Law"},
        {"Lorentz Velocity Transformation", "Time Dilation", "Length Contraction",
         "Mass-Energy Equivalence"},
        {"Percent Error"},
    }};
    static const std::vector<std::string_view> none;
    if (sectionRow < 0 || sectionRow >= kSectionCount)
        return none;
    return names[static_cast<std::size_t>(sectionRow)];
}

const std::array<ToolbarItem, 21> &toolbarItems()
{
    static const std::array<ToolbarItem, 21> items = {{
        {"MotionAnalysis", "Motion", false, "toolbar_motion_set", names::motionanalysis},
        {"ToolItem10", "Vectors", false, "toolbar_vectors_set", names::vectorWindow},
        {"ToolItem5", "Projectiles", false, "toolbar_projectile_set", names::trajectory},
        {"ToolItem3", "Forces", false, "toolbar_force_set", names::fbdsim},
        {"ToolItem17", "Gravity", false, "toolbar_gravity_set", names::gravityWindow},
        {"ToolItem7", "Circuits", false, "toolbar_circuit_set", names::circuitSim},
        {"ToolItem1", "Optics", false, "toolbar_optics_set", names::optics},
        {"ToolItem6", "Spectrum", false, "toolbar_spectrum_set", names::spectrum},
        {"ToolItem4", "Orbits", false, "toolbar_orbits_set", names::orbits},
        {"ToolItem12", "Superposition", false, "toolbar_superposition_set", names::superposition},
        {"ToolItem11", "Oscillations", false, "toolbar_oscillation_set", names::GraphWindow},
        {"ToolItem8", "ZudiduvezaviRI", false, "toolbar_relativity_set", names::relativitywindow},
        {"ToolItem14", "Untitled", true, "", ""},
        {"UniitConverter", "Unit Converter", false, "toolbar_unitconverter_set", names::mrunit, true},
        {"ToolItem13", "Calculator", false, "toolbar_calculator_set", names::quickcalc},
        {"toolbar14", "Quadratic", false, "toolbar_quadratic_set", names::Quadratic},
        {"ToolItem15", "Untitled", true, "", ""},
        {"ToolItem9", "Center of Mass", false, "toolbar_centermass_set", names::CenterMassWindow},
        {"Tabulon", "Tabulon", false, "toolbar_periodic_set", names::tabulon},
        {"ToolItem16", "VadAduz", false, "toolbar_vadaduz_set", names::LabReport},
        {"ToolItem2", "Preferences", false, "toolbar_preferences_set", names::prefs},
    }};
    return items;
}

const ToolbarItem *toolbarItemForCaption(std::string_view caption)
{
    for (const ToolbarItem &item : toolbarItems())
        if (!item.flexibleSpace && item.caption == caption)
            return &item;
    return nullptr;
}

} // namespace velmora::formulas
