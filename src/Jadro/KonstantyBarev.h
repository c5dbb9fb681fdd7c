#pragma once

#include "Jadro/Barva.h"

#include <QString>

// One entry of the named-constant list: 16 standard colours, 4 extended ones
// and 30 system colours, in the list's order.
struct TKonstantaBarvy {
    const char *nazev;   // list text
    TColor hodnota;      // colour value; system colours: 0xFF000000 | number
    const char *cesky;   // Czech label text
};

constexpr int PocetKonstantBarev = 50;
constexpr int PrvniSystemovaBarva = 20;

const TKonstantaBarvy &KonstantaBarvy(int pozice);

inline bool JeSystemovaBarva(TColor c) { return (c >> 24) == 0xFF; }

// The desktop's colour of a system colour: SystemovaBarvaNaRGB() in
// util/SystemoveBarvy.h.
