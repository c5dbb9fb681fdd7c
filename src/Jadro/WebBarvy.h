#pragma once

// The 140 named HTML colours of the palette window, in the order the window
// lists them. Needs no widget, so tests can check the table on its own.

struct TWebBarva {
    // "Web" followed by the display name, as in "WebSnow".
    const char *identifikator;
    // The colour value in the $BBGGRR notation: blue pair first, as in
    // "$FAFAFF" for red 255, green 250, blue 250.
    const char *hodnota;
};

constexpr int PocetWebBarev = 140;

// Entry `i`, 0 <= i < PocetWebBarev.
const TWebBarva &WebBarva(int i);
