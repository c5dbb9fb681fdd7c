#pragma once

#include "Jadro/Barva.h"

#include <QImage>
#include <QList>

constexpr int MinBarevZObrazku = 2;
constexpr int MaxBarevZObrazku = 32;
constexpr int VychoziBarevZObrazku = 8;

// The `pocet` (clamped to 2-32) most representative colours of `obrazek`,
// the most common first: a median cut in OKLab over the picture's colours.
// The same picture always gives the same colours; a picture with fewer
// distinct colours gives fewer, and a fully transparent one none. Pixels
// less than half opaque do not count.
QList<TColor> PaletaZObrazku(const QImage &obrazek, int pocet = VychoziBarevZObrazku);
