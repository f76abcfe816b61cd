// Compiled (syntax only) three times by the handle_misuse_* tests: as it is,
// it must compile; with HANDLE_MISUSE set to 1 or 2 it must not, because of
// a misspelt handle or a handle of a kind its class does not make.
#include "platform/window.h"

namespace ui = velmora::ui;

namespace ctl {
inline constexpr ui::Ctl<ui::TextField> mass{"mass"};
inline constexpr ui::Ctl<ui::Shape> dot{ui::Kind::Oval, "dot"};
#if HANDLE_MISUSE == 2
inline constexpr ui::Ctl<ui::Label> wrongKind{ui::Kind::TextField, "wrongKind"};
#endif
} // namespace ctl

class probe : public ui::Window {
protected:
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ctl::mass, 10, 10, 80, 22},
            ui::Row{ctl::dot, 0, 10, 40, 12, 12},
        };
        return rows;
    }
    void Bind() override { bind(ctl::mass, &ui::TextField::TextChange, &probe::mass_TextChange); }

private:
    void mass_TextChange(ui::TextField &)
    {
#if HANDLE_MISUSE == 1
        get(ctl::mas)->SetText("1");
#else
        get(ctl::mass)->SetText("1");
#endif
    }
};
