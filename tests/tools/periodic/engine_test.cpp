#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/periodic/engine/element_data.h"
#include "tools/periodic/engine/molar_mass.h"

#include "platform/num/num.h"

#include <cmath>

using namespace velmora::periodic;

namespace {

struct RecordCase {
    const char* routine;
    const char* texts[10];
};

TEST(ElementRecords, TextsAsTheDetailPanelShowsThem)
{
    const RecordCase cases[] = {
        {"hydrogen", {"Hydrogen", "1.00794", "1", "Non-metals", ".79 Angstroms", "14.4 cm³/mol", "-258.975º C",
                      "-252.734º C", " .05868 kJ/mol", "+1"}},
        {"potassium", {"Potassium (K)", "39.0983", "19", "Alkali-metals", "2.77 Angstroms", "45.46 cm³/mol",
                       "63.35º C", "759º C", " 2.334 kJ/mol", "+1"}},
        {"Stronium", {"Strontium (Sr)", "87.62", "38", "Alkali-Earth metals", "2.45 Angstroms", "33.7 cm³/mol",
                      "769º C", "1384º C", " 8.3 kJ/mol", "+2"}},
        {"Roentgenium", {"Roentgenium (Rg)", "272", "111", "Transition Metals", "n/a Angstroms", "n/a cm³/mol",
                         "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}},
        {"Ununbium", {"Ununbium (Uub)", "285", "112", "Transition Metals", "n/a Angstroms", "n/a cm³/mol", "n/aº C",
                      "n/aº C", "n/a kJ/mol", "n/a"}},
        // mended: osmium's points swapped back, manganese's volume
        {"Osmium", {"Osmium (Os)", "190.23", "76", "Transition Metals", "1.92 Angstroms", "8.49 cm³/mol", "3027º C",
                    "5012º C", "31.8 kJ/mol", "+3,+4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        const ElementRecord* r = recordByRoutine(c.routine);
        ASSERT_NE(r, nullptr);
        const char* got[10] = {r->elementsname, r->atomicmass, r->atomicnumber, r->series, r->atomicradius,
                               r->atomicvolume, r->meltingpoint, r->boilingpoint, r->heatoffusion, r->oxystates};
        for (int i = 0; i < 10; ++i) EXPECT_STREQ(got[i], c.texts[i]) << i;
    }
    EXPECT_STREQ(recordByRoutine("Manganese")->atomicvolume, "7.39 cm³/mol");
}

// Values that were a neighbour's or off by a factor, against the handbooks:
// helium's fusion heat was sixty times its whole heat of vaporisation,
// arsenic's more than its atomisation enthalpy; zirconium had titanium's
// volume, ytterbium thulium's, promethium praseodymium's points, fermium einsteinium's.
TEST(ElementRecords, MendedValuesAgreeWithTheHandbooks)
{
    struct Field {
        const char* routine;
        const char* ElementRecord::*field;
        const char* text;
    };
    const Field cases[] = {
        {"Helium", &ElementRecord::heatoffusion, "0.02 kJ/mol"},
        {"Nickel", &ElementRecord::atomicvolume, "6.59 cm³/mol"},     // 58.69 / 8.908
        {"Zirconium", &ElementRecord::atomicvolume, "14.0 cm³/mol"},  // 91.22 / 6.51
        {"Ytterbium", &ElementRecord::atomicvolume, "24.8 cm³/mol"},  // 173.04 / 6.965
        {"Thulium", &ElementRecord::atomicvolume, "18.1 cm³/mol"},    // 168.93 / 9.32
        {"Arsenic", &ElementRecord::heatoffusion, "24.44 kJ/mol"},
        {"Arsenic", &ElementRecord::meltingpoint, "614º C"},          // it sublimes at 1 atm: kept
        {"Promethium", &ElementRecord::meltingpoint, "1042º C"},
        {"Promethium", &ElementRecord::boilingpoint, "3000º C"},
        {"Promethium", &ElementRecord::heatoffusion, "7.7 kJ/mol"},
        {"Oxygen", &ElementRecord::meltingpoint, "-218.79º C"},       // 54.36 K
        {"Curium", &ElementRecord::meltingpoint, "1340º C"},
        {"Berkelium", &ElementRecord::meltingpoint, "986º C"},
        {"Fermium", &ElementRecord::meltingpoint, "1527º C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        const ElementRecord* r = recordByRoutine(c.routine);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->*c.field, c.text);
    }
}

// Every element that has both points melts below its boiling point, and no
// two elements share both points (a record copied from another).
TEST(ElementRecords, MeltingBelowBoilingAndNoCopiedPoints)
{
    auto celsius = [](const char* text) -> std::optional<double> {
        std::string s(text);
        if (s.rfind("n/a", 0) == 0) return std::nullopt;
        return std::stod(s);
    };
    std::map<std::pair<std::string, std::string>, std::string> seen;
    for (int n = 1; n <= kElementCount; ++n) {
        const ElementRecord* r = recordByNumber(n);
        const auto melt = celsius(r->meltingpoint), boil = celsius(r->boilingpoint);
        if (!melt || !boil) continue;
        EXPECT_LT(*melt, *boil) << r->elementsname;
        const auto [it, fresh] = seen.emplace(std::pair{std::string(r->meltingpoint), std::string(r->boilingpoint)},
                                              r->elementsname);
        EXPECT_TRUE(fresh) << r->elementsname << " has the points of " << it->second;
    }
}

// A volume copied from a neighbour: elements up to three places apart rarely
// share an atomic volume to its last digit. Iron and copper (55.845 / 7.874
// and 63.546 / 8.96, both 7.09) and ruthenium and rhodium (8.3 in the older
// tables) truly do.
TEST(ElementRecords, NoVolumeCopiedFromANeighbour)
{
    const std::set<std::pair<std::string, std::string>> truly{{"Iron", "Copper"}, {"Ruthenium", "Rhodium"}};
    for (int n = 1; n <= kElementCount; ++n) {
        const ElementRecord* r = recordByNumber(n);
        if (std::string(r->atomicvolume).rfind("n/a", 0) == 0) continue;
        for (int m = n + 1; m <= std::min(n + 3, kElementCount); ++m) {
            const ElementRecord* s = recordByNumber(m);
            if (std::string(r->atomicvolume) != s->atomicvolume) continue;
            EXPECT_TRUE(truly.count({r->routine, s->routine}))
                << s->elementsname << " has the volume of " << r->elementsname << ", " << r->atomicvolume;
        }
    }
}

TEST(ElementRecords, OnePerNumberInOrder)
{
    for (int n = 1; n <= kElementCount; ++n) {
        const ElementRecord* r = recordByNumber(n);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(std::string(r->atomicnumber), std::to_string(n));
        EXPECT_GT(massAdded(*r), 0) << n;
    }
    EXPECT_EQ(recordByNumber(0), nullptr);
    EXPECT_EQ(recordByNumber(113), nullptr);
    // Argon's record is complete
    const ElementRecord* ar = recordByRoutine("Argon");
    ASSERT_NE(ar, nullptr);
    EXPECT_STREQ(ar->atomicmass, "39.948");
    EXPECT_STREQ(ar->oxystates, "0");
}

TEST(ElementTiles, HoverTextsAndElement)
{
    struct Case {
        const char* tile;
        const char* an;
        const char* en;
        const char* amm;
        const char* ic;
        const char* routine;
    } cases[] = {
        {"Canvas2", "1", "Hydrogen", "1.00794", "+1", "hydrogen"},
        {"Canvas83", "2", "Helium", "4.0026", "--", "Helium"},
        {"Canvas58", "6", "Carbon", "12.0107", "+4", "Carbon"},
        {"Canvas73", "9", "Fluorine", "18.9984", "-1", "Flourine"},
        {"Canvas9", "4", "Beryllium", "9.012182", "+2", "Berylium"},
        {"Canvas99", "90", "Thorium", "232.0381", "+4", "Thorium"},
        {"Canvas84", "57", "Lanthanum", nullptr, nullptr, nullptr},
        {"Canvas111", "102", "Nobelium", nullptr, nullptr, "Nobelium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        auto i = tileByName(c.tile);
        ASSERT_TRUE(i.has_value());
        const ElementTile& t = kTiles[static_cast<size_t>(*i)];
        EXPECT_STREQ(t.an, c.an);
        EXPECT_STREQ(t.en, c.en);
        if (c.amm) { EXPECT_STREQ(t.amm, c.amm); }
        if (c.ic) { EXPECT_STREQ(t.ic, c.ic); }
        if (c.routine) { EXPECT_STREQ(t.routine, c.routine); }
    }
}

TEST(ElementTiles, EveryTileHasItsOwnElementAndNoOverlap)
{
    std::set<std::string> routines, names;
    for (int i = 0; i < kTileCount; ++i) {
        const ElementTile& t = kTiles[static_cast<size_t>(i)];
        EXPECT_EQ(std::string(t.an), std::to_string(i + 1));
        ASSERT_NE(recordByRoutine(t.routine), nullptr) << t.tile;
        EXPECT_EQ(std::string(recordOfTile(t).atomicnumber), t.an);
        routines.insert(t.routine);
        names.insert(t.tile);
        // the centre of a tile finds that tile
        auto hit = tileAt(t.rect.left + t.rect.width / 2, t.rect.top + t.rect.height / 2);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(*hit, i) << t.tile;
    }
    EXPECT_EQ(routines.size(), 110u);
    EXPECT_EQ(names.size(), 110u);
    EXPECT_FALSE(tileAt(5, 5).has_value());
    EXPECT_FALSE(tileAt(-100000, 1 << 30).has_value());
}

TEST(ElementNames, SpeltAsIupacSpellsThem)
{
    // Tile, the hover name, and the name the click writes and lists; the
    // routines keep their own names in the code.
    struct Case {
        const char* tile;
        const char* hover;
        const char* elementsname;
        const char* routine;
    } cases[] = {
        {"Canvas73", "Fluorine", "Fluorine (F)", "Flourine"},
        {"Canvas64", "Phosphorus", "Phosphorus (P)", "Phosphorus"},
        {"Canvas22", "Niobium", "Niobium (Nb)", "Niobium"},
        {"Canvas86", "Praseodymium", "Praseodymium (Pr)", "Praseodymium"},
        {"Canvas87", "Neodymium", "Neodymium (Nd)", "Neodymium"},
        {"Canvas88", "Promethium", "Promethium (Pm)", "Promethium"},
        {"Canvas93", "Dysprosium", "Dysprosium (Dy)", "Dysprosium"},
        {"Canvas97", "Ytterbium", "Ytterbium (Yb)", "Ytterbium"},
        {"Canvas50", "Darmstadtium", "Darmstadtium (Ds)", "Darmstadtium"},
        {"Canvas9", "Beryllium", "Beryllium (Be)", "Berylium"},
        {"Canvas51", "Lutetium", "Lutetium (Lu)", "Lutenium"},
        {"Canvas102", "Neptunium", "Neptunium (Np)", "Neptunian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        const ElementTile& t = kTiles[static_cast<size_t>(*tileByName(c.tile))];
        EXPECT_STREQ(t.en, c.hover);
        EXPECT_STREQ(t.routine, c.routine);
        EXPECT_STREQ(recordOfTile(t).elementsname, c.elementsname);
        EXPECT_EQ(listRow(recordOfTile(t)), std::string(c.hover) + "  - " + recordOfTile(t).atomicmass);
    }
}

TEST(ElementNames, EveryTileNamesItsElementAsItsClickDoes)
{
    // The hover read-out, the detail panel and the list show one name per element.
    for (const ElementTile& t : kTiles) {
        SCOPED_TRACE(t.tile);
        const ElementRecord& r = recordOfTile(t);
        const std::string name = t.en;
        EXPECT_EQ(std::string(r.elementsname).substr(0, name.size()), name) << r.elementsname;
        EXPECT_EQ(listRow(r), name + "  - " + r.atomicmass);
    }
}

TEST(ElementTiles, MassesOfTileAndRecordAgreeWhereTheTotalUsesThem)
{
    // the read-out and the sum must not contradict each other for the mended elements
    for (const char* name : {"Canvas73", "Canvas9", "Canvas99"}) {
        const ElementTile& t = kTiles[static_cast<size_t>(*tileByName(name))];
        EXPECT_DOUBLE_EQ(massAdded(recordOfTile(t)), std::stod(t.amm)) << name;
    }
}

TEST(ListRows, NameWithoutSymbolThenMass)
{
    EXPECT_EQ(listRow(*recordByRoutine("hydrogen")), "Hydrogen  - 1.00794");
    EXPECT_EQ(listRow(*recordByRoutine("potassium")), "Potassium  - 39.0983");
    EXPECT_EQ(listRow(*recordByRoutine("Stronium")), "Strontium  - 87.62");
    EXPECT_EQ(listRow(*recordByRoutine("Berylium")), "Beryllium  - 9.012182");
    EXPECT_EQ(listRow(*recordByRoutine("Meitnerium")), "Meitnerium  - 268");
    EXPECT_EQ(listRow(*recordByRoutine("Ununbium")), "Ununbium  - 285");
}

double molarMassOf(std::initializer_list<std::pair<const char*, int>> formula, MolarMass& m)
{
    for (auto [routine, count] : formula)
        for (int k = 0; k < count; ++k) m.add(*recordByRoutine(routine));
    return m.accumulator;
}

TEST(MolarMassCalculator, CompoundsAndTotals)
{
    struct Case {
        std::initializer_list<std::pair<const char*, int>> formula;
        double grams;
        const char* total;
    };
    const Case cases[] = {
        {{{"hydrogen", 2}, {"Oxygen", 1}}, 18.01528, "18.01528 g/mol"},
        {{{"sodium", 1}, {"Chlorine", 1}}, 58.44247, "58.44247 g/mol"},
        {{{"potassium", 1}, {"calcium", 1}}, 79.1763, "79.1763 g/mol"},
        {{{"hydrogen", 1}, {"lithium", 1}}, 7.94894, "7.94894 g/mol"},
        {{{"calcium", 1}, {"Flourine", 2}}, 78.0748, "78.0748 g/mol"},       // CaF2 with the mended fluorine
        {{{"Berylium", 1}, {"Oxygen", 1}}, 25.011582, "25.011582 g/mol"},    // BeO with the mended beryllium
        {{{"Thorium", 1}, {"Oxygen", 2}}, 264.0369, "264.0369 g/mol"},       // ThO2 with the mended thorium
    };
    for (const auto& c : cases) {
        MolarMass m;
        EXPECT_NEAR(molarMassOf(c.formula, m), c.grams, 1e-9);
        EXPECT_EQ(m.totalText(), c.total);
    }
}

TEST(MolarMassCalculator, ClickHydrogenThenLithium)
{
    MolarMass m;
    EXPECT_EQ(m.add(*recordByRoutine("hydrogen")), "1.00794 g/mol");
    EXPECT_EQ(gramsOfAmount("1", m.accumulator, "0.000"), "1.008");
    EXPECT_EQ(molesInMass("100", m.accumulator), "99.212");
    EXPECT_EQ(gramsOfAmount("2", m.accumulator, "0.00"), "2.02");
    EXPECT_EQ(m.add(*recordByRoutine("lithium")), "7.94894 g/mol");
    EXPECT_EQ(gramsOfAmount("2", m.accumulator, "0.000"), "15.898");
    EXPECT_EQ(molesInMass("100", m.accumulator), "12.580");
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_EQ(m.rows[1], "Lithium  - 6.941");
    m.add(*recordByRoutine("hydrogen"));
    EXPECT_EQ(m.rows[0], m.rows[2]);
    m.clear();
    EXPECT_EQ(m.accumulator, 0);
    EXPECT_TRUE(m.rows.empty());
}

TEST(MolarMassCalculator, ZeroTotalAndOddInput)
{
    EXPECT_EQ(gramsOfAmount("5", 0, "0.00"), "0.00");
    EXPECT_EQ(molesInMass("100", 0), "INF");
    EXPECT_EQ(molesInMass("0", 0), "NaN");
    EXPECT_EQ(molesInMass("abc", 10), "0.000");
    // a small negative amount is written small, and the unsigned masks give it no minus sign
    EXPECT_EQ(gramsOfAmount("-0.0001", 1.00794, "0.00"), "1.01e-4");
    EXPECT_EQ(molesInMass("-0.0001", 1.00794), "9.92e-5");
    EXPECT_EQ(gramsOfAmount("1e400", 1.0, "0.00"), "INF");
}

TEST(MolarMassCalculator, SmallAmountsReadBackAsTheirHandValues)
{
    MolarMass gold, water, magnesium;
    molarMassOf({{"Gold", 1}}, gold);
    molarMassOf({{"hydrogen", 2}, {"Oxygen", 1}}, water);
    molarMassOf({{"Magnesium", 1}}, magnesium);
    ASSERT_EQ(gold.totalText(), "196.9665 g/mol");
    ASSERT_EQ(water.totalText(), "18.01528 g/mol");
    ASSERT_EQ(magnesium.totalText(), "24.305 g/mol");
    const double H2O = water.accumulator;
    struct Row {
        const char* what;
        std::string shown;
        const char* expected;
        double hand;
    };
    const Row rows[] = {
        {"25 mg of gold", molesInMass("0.025", gold.accumulator), "1.27e-4", 1.2693e-4},
        {"1 mg of water", molesInMass("0.001", H2O), "5.55e-5", 5.5508e-5},
        {"0.0001 mol of water", gramsOfAmount("0.0001", H2O, "0.00"), "1.80e-3", 1.8015e-3},
        {"0.00025 mol of water", gramsOfAmount("0.00025", H2O, "0.00"), "4.50e-3", 4.5038e-3},
        {"a magnesium ribbon, 0.0200 g", molesInMass("0.0200", magnesium.accumulator), "8.23e-4", 8.2288e-4},
        {"0.00001 mol of water, clicked", gramsOfAmount("0.00001", H2O, "0.000"), "1.80e-4", 1.8015e-4},
        {"control: 100 g of water", molesInMass("100", H2O), "5.551", 5.551},
        {"control: 1 mol of water", gramsOfAmount("1", H2O, "0.00"), "18.02", 18.02},
        // Around the last decimal of "0.000" and "0.00" and the second digit they keep.
        {"just below 0.001 mol", molesInMass("0.0072", H2O), "4.00e-4", 3.9966e-4},
        {"just above 0.001 mol", molesInMass("0.0108", H2O), "5.99e-4", 5.9949e-4},
        {"one digit, 0.009 mol", molesInMass("0.17", H2O), "9.44e-3", 9.4364e-3},
        {"two digits, 0.011 mol", molesInMass("0.19", H2O), "0.011", 0.011},
        {"just below 0.01 g", gramsOfAmount("0.0002", H2O, "0.00"), "3.60e-3", 3.6031e-3},
        {"just above 0.01 g", gramsOfAmount("0.0004", H2O, "0.00"), "7.21e-3", 7.2061e-3},
        {"two digits, 0.11 g", gramsOfAmount("0.006", H2O, "0.00"), "0.11", 0.11},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.shown, r.expected) << r.what;
        EXPECT_NEAR(velmora::num::val(r.shown), r.hand, 0.01 * r.hand) << r.what << ": " << r.shown;
    }
    // No mass, no moles: exactly 0 keeps the mask's text.
    EXPECT_EQ(molesInMass("0", gold.accumulator), "0.000");
    EXPECT_EQ(gramsOfAmount("0", H2O, "0.00"), "0.00");
}

} // namespace
