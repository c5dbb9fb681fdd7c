#include "util/SystemoveBarvy.h"

#include "Jadro/KonstantyBarev.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct TRole {
    QPalette::ColorGroup skupina;
    QPalette::ColorRole role;
};

// The desktop palette's nearest counterpart of each system-colour number.
TRole roleSystemoveBarvy(int cislo)
{
    constexpr auto A = QPalette::Active;
    switch (cislo) {
    case 0: return {A, QPalette::Midlight};           // scroll bar
    case 1: return {A, QPalette::Dark};               // desktop background
    case 2: case 13: case 27: case 29: return {A, QPalette::Highlight};
    case 3: case 12: case 28: return {A, QPalette::Mid};
    case 4: case 30: return {A, QPalette::Window};    // menu, menu bar
    case 5: return {A, QPalette::Base};               // window background
    case 6: case 21: return {A, QPalette::Shadow};
    case 7: return {A, QPalette::WindowText};         // menu text
    case 8: return {A, QPalette::Text};               // window text
    case 9: case 14: return {A, QPalette::HighlightedText};
    case 10: case 11: case 15: return {A, QPalette::Button};
    case 16: return {A, QPalette::Dark};              // button shadow
    case 17: return {QPalette::Disabled, QPalette::Text};
    case 18: return {A, QPalette::ButtonText};
    case 19: return {QPalette::Inactive, QPalette::HighlightedText};
    case 20: return {A, QPalette::Light};
    case 22: return {A, QPalette::Midlight};
    case 23: return {A, QPalette::ToolTipText};
    case 24: return {A, QPalette::ToolTipBase};
    case 26: return {A, QPalette::Link};
    default: return {A, QPalette::Button};
    }
}

} // namespace

TColor SystemovaBarvaNaRGB(TColor c)
{
    if (!JeSystemovaBarva(c))
        return c;
    const TRole r = roleSystemoveBarvy(int(c & 0xFF));
    return ZQColor(QGuiApplication::palette().color(r.skupina, r.role));
}
