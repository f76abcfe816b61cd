#include "tools/thermo/engine/heating_curve.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::thermo {

HeatingConstants iceWaterVapor()
{
    HeatingConstants c;
    c.specificheatvapor = 0.48f;
    c.specificheatliquid = 1.0f;
    c.specificheatsolid = 0.5f;
    c.latentmelt = 80.0f;
    c.latentvapor = 540.0f;
    c.melttemp = 273.0f;
    c.vaportemp = 373.0f;
    c.solidmass = 5000.0f;
    return c;
}

void activationValues(HeatingConstants &c)
{
    c.specificheatsolid = 1.05f;
    c.specificheatliquid = 1.0f;
    c.latentmelt = 80.0f;
    c.latentvapor = 540.0f;
    c.solidmass = 5000.0f;
}

float radiatedHeat(float temperature, float emissivity, float area)
{
    const float sigma = 5.67e-8f;
    const float factor = sigma * emissivity * area;
    return float(double(factor) * std::pow(double(temperature), 4.0) / 4.184);
}

HeatingTick heatingStep(HeatingState &s, const HeatingConstants &c, const HeatingInputs &in)
{
    HeatingTick t;
    t.radiated = in.radiate ? radiatedHeat(s.temperature, in.emissivity, in.area) : 0.0f;
    s.heat = (s.heat + in.dq) - t.radiated;

    const float m = c.solidmass;
    const float meltAmount = c.latentmelt * m;
    const float vaporAmount = c.latentvapor * m;
    t.dots.ForeColor(kHeatingDot);
    auto dot = [&] { t.dots.DrawOval(double(s.heat) / 15000.0, 500.0 - double(s.temperature), 3, 3); };
    auto warm = [&](float specific) {
        const float cm = specific * m;
        s.temperature = float(double(s.temperature) + double(in.dq) / double(cm));
        dot();
    };

    if (s.temperature < c.melttemp) {
        warm(c.specificheatsolid);
    } else if (s.heattomelt < meltAmount) {
        s.heattomelt = s.heattomelt + in.dq;
        dot();
    }
    if (s.heattomelt >= meltAmount) {
        if (s.temperature < c.vaportemp) {
            warm(c.specificheatliquid);
        } else if (s.heattovapor < vaporAmount) {
            s.heattovapor = s.heattovapor + in.dq;
            dot();
        }
    }
    if (s.heattomelt >= meltAmount && s.heattovapor >= vaporAmount)
        warm(c.specificheatvapor);
    return t;
}

std::string heatingTemperatureText(float t)
{
    return "T: " + num::strSingle(t) + " K";
}

std::string heatingHeatText(float heat)
{
    return "Q: " + num::format(heat, "#.##e") + " Cal";
}

} // namespace velmora::thermo
