#pragma once

#include "Jadro/Barva.h"

#include <QList>
#include <QString>

// WCAG 2 relative luminance of `barva`, 0 for black to 1 for white.
double RelativniJas(TColor barva);

// WCAG 2 contrast ratio of two colours, 1 to 21, exact (not rounded).
double KontrastniPomer(TColor a, TColor b);

// The ratio truncated (never rounded up) to two decimals, as "4.47:1".
QString TextPomeru(double pomer);

// The WCAG 2 levels a pair of colours meets, each decided on the exact
// ratio: 4.499 fails the 4.5 of normal text.
struct TUrovneKontrastu {
    bool textAA = false;      // 4.5:1, normal text
    bool velkyTextAA = false; // 3:1, large text
    bool netextove = false;   // 3:1, user interface components and graphics
};
TUrovneKontrastu UrovneKontrastu(double pomer);

// The ratio of every pair of `barvy`, row by row: entry i * n + j is the
// ratio of colour i against colour j.
QList<double> MaticeKontrastu(const QList<TColor> &barvy);
