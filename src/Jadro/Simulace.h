#pragma once

#include "Jadro/Barva.h"

#include <QString>
#include <array>

// How a colour looks to a viewer with a colour-vision deficiency. The three
// dichromacies follow Machado, Oliveira and Fernandes (2009): their matrices
// apply to linear sRGB, a severity between the published tenths takes the
// linear blend of the two neighbouring matrices, the result is clipped to
// 0-1 and rounded to 8 bits. Achromatopsia keeps the relative luminance alone.
enum class ETypSimulace { Protan, Deutan, Tritan, Achroma };

constexpr int PocetTypuSimulace = 4;

// `zavaznost` 0 (none) to 1 (full); values outside are clamped. Achromatopsia
// ignores it.
TColor SimulujBarvu(TColor barva, ETypSimulace typ, double zavaznost = 1.0);

// "protan", "deutan", "tritan", "achroma".
QString NazevSimulace(ETypSimulace typ);
bool SimulacePodleNazvu(const QString &nazev, ETypSimulace *typ);

// CIEDE2000 colour difference of two colours, in CIE Lab D50, and of two
// CIE Lab values.
double RozdilCiede2000(TColor a, TColor b);
double RozdilCiede2000(const std::array<double, 3> &lab1, const std::array<double, 3> &lab2);

// Below this CIEDE2000 difference two colours count as hard to tell apart.
constexpr double MezZamenitelnosti = 5.0;
