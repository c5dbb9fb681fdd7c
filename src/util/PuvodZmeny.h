#pragma once

#include <QString>

// Where a change of the main window's colour came from: the refresh leaves
// that view alone (the field being typed in keeps its text), and the history
// decides by it whether and when the colour counts. Every source of a colour
// has its value here, so renaming a control changes neither.
enum class EPuvodZmeny {
    Create, // the start-up: the stored colour or the argument
    RTrack, // the channel sliders
    GTrack,
    BTrack,
    DECEdit,  // the decimal field
    HEXEdit,  // the hexadecimal field
    RDECEdit, // the channel fields
    GDECEdit,
    BDECEdit,
    RychlaVolba, // a grey swatch
    ColorBox,    // the list of named constants
    Inverze,
    ColorDialog,     // Qt's colour dialog
    Kontrast,        // the contrast colour
    Vlozit,          // paste
    Web,             // the palette of HTML colours
    TabulkaBarev,    // the picture eyedropper
    VyberZObrazovky, // picking from the screen
    Historie,        // the tools window's history
    Prohodit,        // the tools window's swap
    DosahnoutAA,     // the tools window's "reach AA"
    NastrojeBarva,   // the tools window's field for a colour in any notation
    NastrojeFormat,  // one of the tools window's format lines
    NastrojePlocha,  // the tools window's saturation and lightness area
    NastrojeOdstin,  // the hue strip beside that area
    HslOdstin,       // the tools window's HSL sliders
    HslSytost,
    HslSvetlost,
    OklchSvetlost, // the tools window's OKLCH sliders
    OklchChroma,
    OklchOdstin,
    Paleta, // a colour of the palettes window
};

// The origin's name as the refresh has always been told it (the object name
// of the control it came from, "Create" for the start-up); the tests watch
// the refresh by these names.
QString NazevPuvodu(EPuvodZmeny puvod);

// A change made step by step (a slider or area drag, typing in a field, a
// spinner or a swatch): the colour it leads to counts once it stands still.
bool JePostupnaZmena(EPuvodZmeny puvod);
