#pragma once

// The colour functions of CSS Color 4: rgb()/rgba() and hsl()/hsla() in the
// comma and the space syntax, hwb(), lab(), lch(), oklab(), oklch() and
// color() with its predefined spaces. Percentages, the hue units and `none`
// as CSS defines them; alpha is read and dropped. A colour outside sRGB is
// brought into it by the CSS gamut mapping.

#include "Jadro/Barva.h"

#include <QStringView>

enum class ECssFunkce { Zadna, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

// The function `text` starts with ("name(", any letter case, blanks allowed
// before the parenthesis); ECssFunkce::Zadna when it starts with none of them.
ECssFunkce CssFunkce(QStringView text);

// The colour of the whole `text` (one of the functions, nothing after its
// closing parenthesis); false when it is not a valid CSS colour. Linear in
// the length of the text.
bool PrectiCssBarvu(QStringView text, TColor *barva);

// A blank between the parts of a colour text: the space and every control
// character, as the import has always skipped them.
inline bool JeMezera(QChar c)
{
    return c.unicode() <= 32;
}

// `t` without the blanks at either end.
QStringView OrizniMezery(QStringView t);
