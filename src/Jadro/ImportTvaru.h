#pragma once

// The colour text forms that carry their own marker and are therefore tried
// before the HEX, RGB-list and decimal rules: the CSS Color 4 functions
// (rgb()/rgba() only with what CSS alone writes: a percentage, a decimal
// point, a slash or a fourth value), "hsl(…)", "hsv(…)", the CSS space form
// "rgb(r g b)", a list of three 0-1 numbers with a decimal point, and an HTML
// colour name.

#include "Jadro/ImportBarvy.h"

#include <QString>

// When `text` carries the marker of one of the forms: fills the writes (all
// three channels) or the error of `vysledek` and returns true. Returns false
// and leaves `vysledek` alone for any other text, which the older rules then
// read exactly as before.
bool ImportujZnackovanyTvar(const QString &text, TImportBarvy &vysledek);
