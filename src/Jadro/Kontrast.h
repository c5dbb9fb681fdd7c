#pragma once

#include "Jadro/Barva.h"

#include <QString>

// WCAG 2 relative luminance of `barva`, 0 for black to 1 for white.
double RelativniJas(TColor barva);

// WCAG 2 contrast ratio of two colours, 1 to 21, exact (not rounded).
double KontrastniPomer(TColor a, TColor b);

// The ratio truncated (never rounded up) to two decimals, as "4.47:1".
QString TextPomeru(double pomer);
