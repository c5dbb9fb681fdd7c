#pragma once

#include "Jadro/Barva.h"

// The WCAG 2 level AA for normal text.
constexpr double KontrastAA = 4.5;

// The colour nearest to `barva` in lightness, with its hue and saturation
// (HSL) kept, whose contrast ratio against `druha` is at least `cil`:
// `barva` itself when it already reaches it. Black or white reaches 4.58:1
// against any colour, so for a goal up to that there is always an answer.
TColor OdstinSKontrastem(TColor barva, TColor druha, double cil = KontrastAA);
