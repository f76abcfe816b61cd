#pragma once

// The periodic table window "Tabulon": the table picture with a live tile over
// each element cell, a hover read-out of the element under the mouse, and a
// molar-mass calculator that adds the mass of every element clicked. The ten
// detail labels are written on every click but lie beyond the fixed width.

#include "platform/graphics.h"
#include "platform/window.h"
#include "tools/periodic/engine/element_data.h"
#include "tools/periodic/engine/molar_mass.h"

#include <array>
#include <cstdint>

namespace velmora::periodic {

namespace ui = velmora::ui;

namespace tabulon_ctl {
inline constexpr ui::Ctl<ui::Shape> Rectangle1{ui::Kind::Rectangle, "Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
// hover read-out
inline constexpr ui::Ctl<ui::Label> an{"an"};
inline constexpr ui::Ctl<ui::Label> en{"en"};
inline constexpr ui::Ctl<ui::Label> amm{"amm"};
inline constexpr ui::Ctl<ui::Label> ic{"ic"};
// molar-mass calculator
inline constexpr ui::Ctl<ui::ListBox> ListBox1{"ListBox1"};
inline constexpr ui::Ctl<ui::Label> acctotal{"acctotal"};
inline constexpr ui::Ctl<ui::PushButton> PushButton2{"PushButton2"};
inline constexpr ui::Ctl<ui::Line> Line3{"Line3"};
inline constexpr ui::Ctl<ui::TextField> molefield{"molefield"};
inline constexpr ui::Ctl<ui::Label> StaticText16{"StaticText16"};
inline constexpr ui::Ctl<ui::TextField> moleresult{"moleresult"};
inline constexpr ui::Ctl<ui::Label> StaticText17{"StaticText17"};
inline constexpr ui::Ctl<ui::TextField> gramfield2{"gramfield2"};
inline constexpr ui::Ctl<ui::Label> StaticText13{"StaticText13"};
inline constexpr ui::Ctl<ui::TextField> molefield2{"molefield2"};
inline constexpr ui::Ctl<ui::Label> StaticText15{"StaticText15"};
// detail panel: captions, group boxes and the labels each click fills
inline constexpr ui::Ctl<ui::Label> StaticText5{"StaticText5"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox1{"GroupBox1"};
inline constexpr ui::Ctl<ui::Label> StaticText2{"StaticText2"};
inline constexpr ui::Ctl<ui::Label> StaticText3{"StaticText3"};
inline constexpr ui::Ctl<ui::Label> StaticText4{"StaticText4"};
inline constexpr ui::Ctl<ui::GroupBox> GroupBox2{"GroupBox2"};
inline constexpr ui::Ctl<ui::Label> StaticText6{"StaticText6"};
inline constexpr ui::Ctl<ui::Label> StaticText7{"StaticText7"};
inline constexpr ui::Ctl<ui::Label> StaticText8{"StaticText8"};
inline constexpr ui::Ctl<ui::Label> StaticText9{"StaticText9"};
inline constexpr ui::Ctl<ui::Label> StaticText10{"StaticText10"};
inline constexpr ui::Ctl<ui::Label> StaticText11{"StaticText11"};
inline constexpr ui::Ctl<ui::Label> elementsname{"elementsname"};
inline constexpr ui::Ctl<ui::Label> atomicmass{"atomicmass"};
inline constexpr ui::Ctl<ui::Label> atomicnumber{"atomicnumber"};
inline constexpr ui::Ctl<ui::Label> series{"series"};
inline constexpr ui::Ctl<ui::Label> atomicradius{"atomicradius"};
inline constexpr ui::Ctl<ui::Label> atomicvolume{"atomicvolume"};
inline constexpr ui::Ctl<ui::Label> meltingpoint{"meltingpoint"};
inline constexpr ui::Ctl<ui::Label> boilingpoint{"boilingpoint"};
inline constexpr ui::Ctl<ui::Label> heatoffusion{"heatoffusion"};
inline constexpr ui::Ctl<ui::Label> oxystates{"oxystates"};
// quick search, and the line between the table and the panel
inline constexpr ui::Ctl<ui::Label> StaticText1{"StaticText1"};
inline constexpr ui::Ctl<ui::Label> StaticText18{"StaticText18"};
inline constexpr ui::Ctl<ui::ComboBox> ComboBox1{"ComboBox1"};
inline constexpr ui::Ctl<ui::Line> Line1{"Line1"};
} // namespace tabulon_ctl

class tabulon : public ui::Window {
public:
    MolarMass molar; // the running total (accumulator) and the listed rows

    // The element tiles, in the order of kTiles (atomic number); built after
    // the layout from the tile table, named "Canvas2" … "Canvas111".
    ui::Canvas *tile(int i) const;

    // An element's routine: detail labels, total, conversions, list row.
    void showElement(const ElementRecord &record);
    void calc();

    // ---- events (public so tests can raise what the offscreen platform does not deliver)
    void Event_Paint(Graphics &g) override;
    void tileMouseMove(int i);
    bool tileMouseDown(int i);
    void PushButton2_Action(ui::PushButton &b);
    void molefield_TextChange(ui::TextField &f);
    void gramfield2_TextChange(ui::TextField &f);

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void CreateControls() override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    std::array<ui::Canvas *, kTileCount> m_tiles{};
};

void registerWindows();

} // namespace velmora::periodic
