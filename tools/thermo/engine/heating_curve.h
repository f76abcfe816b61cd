#pragma once

// The heating curve: a fixed mass of "Ice-Water-Vapor" receives a fixed heat
// per tick and passes through solid heating, the melting plateau, liquid
// heating, the boiling plateau and vapour heating; as an option it radiates
// heat in proportion to T⁴. Each tick yields the dots of a temperature-
// against-heat graph.
//
// Units: heat in cal, temperatures in K, masses in g, specific heats in
// cal/(g·K), latent heats in cal/g, area in m².
//
// Precision: all state is float. A temperature step T + dQ/(c·m) forms c·m in
// float and the division and addition in double; the latent amounts L·m and
// the heat and accumulator sums are float; the radiated heat
// (σ·ε·A)·T⁴/4.184 forms σ·ε·A in float and the rest in double.

#include "tools/thermo/engine/graphs.h"

#include <string>

namespace velmora::thermo {

struct HeatingConstants {
    float specificheatsolid = 0;
    float specificheatliquid = 0;
    float specificheatvapor = 0;
    float latentmelt = 0;
    float latentvapor = 0;
    float solidmass = 0;
    float melttemp = 0;
    float vaportemp = 0;
};

// The medium popup's one preset, "Ice-Water-Vapor".
HeatingConstants iceWaterVapor();
// What each activation of the window puts back (the vapour's specific heat
// and the two phase points are not among them).
void activationValues(HeatingConstants &c);

struct HeatingState {
    float heat = 0;        // heat supplied so far, less the heat radiated
    float temperature = 0;
    float heattomelt = 0;  // heat taken in on the melting plateau
    float heattovapor = 0; // heat taken in on the boiling plateau
};

struct HeatingInputs {
    float dq = 0;          // heat supplied per tick ("Energy/second")
    float area = 0;        // radiating area
    float emissivity = 0;
    bool radiate = false;  // "Radiate Heat as a function of temperature"
};

struct HeatingTick {
    float radiated = 0;
    draw::DrawList dots; // black, then one 3 × 3 oval per temperature step or plateau increment
};

// R = (σ·ε·A)·T⁴ / 4.184   (cal radiated in one tick, σ = 5.67e-8)
float radiatedHeat(float temperature, float emissivity, float area);

HeatingTick heatingStep(HeatingState &s, const HeatingConstants &c, const HeatingInputs &in);

std::string heatingTemperatureText(float t); // "T: 255.5714 K"
std::string heatingHeatText(float heat);     // "Q: 3.e3 Cal" under the mask "#.##e"

} // namespace velmora::thermo
