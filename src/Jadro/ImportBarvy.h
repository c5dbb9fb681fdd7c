#pragma once

// The colour as text without any window: recognising a colour text from the
// command line or the clipboard, and the text that the copy command writes.
// Kept free of widgets so that tests and the fuzzer can call it directly.

#include "Jadro/Barva.h"

#include <QString>
#include <vector>

// Where a colour text came from; the messages name it.
enum EZdrojTextu : int {
    ZdrojPrikazovyRadek = 0,
    ZdrojSchranka = 1,
    // A field of the tools window that reads any colour text.
    ZdrojPole = 2,
};

enum class EChybaImportu {
    Zadna,
    HexDelka,       // "#" with a length other than 4, 5, 7 or 9
    HexNeocekavana, // a pair of the HEX text is not two hexadecimal digits
    RgbRozsah,      // a number of the RGB list is above 255
    DecRozsah,      // the decimal colour value is above 16777215
    JineZnaky,      // none of the forms
    HslRozsah,      // "hsl(" not followed by three values in range
    HsvRozsah,      // "hsv(" not followed by three values in range
    FloatRozsah,    // a number of the 0-1 list is out of range
    CssFunkce,      // hwb(), lab(), lch(), oklab(), oklch() or color() that CSS would not read
};

// One slider write: kanal 0 is red, 1 green, 2 blue.
struct TZapisKanalu {
    int kanal = 0;
    int hodnota = 0;
    bool operator==(const TZapisKanalu &o) const { return kanal == o.kanal && hodnota == o.hodnota; }
};

// What importing a text does, in this order: the slider writes, then the
// message (when there is one), then the refresh "Akce_Vlozit" (when asked).
struct TImportBarvy {
    std::vector<TZapisKanalu> zapisy;
    EChybaImportu chyba = EChybaImportu::Zadna;
    QString zprava;
    bool obnovit = false;
};

// Recognises `text` (already trimmed by the caller) as a HEX colour (also
// with alpha, #RGBA and #RRGGBBAA), an RGB list or a decimal colour, or as one
// of the forms each known by its own marker, which are tried first: the CSS
// Color 4 functions, "hsl(…)"/"hsv(…)", the CSS space form "rgb(r g b)", a
// list of three 0-1 numbers with a decimal point, and an HTML colour name
// (also as the nearest name "~Name"). Runs in time linear in the length of
// the text.
TImportBarvy ImportujTextBarvy(const QString &text, int zdroj);

// The field for any colour also takes hex without its "#": six or three
// hexadecimal digits of which at least one is a letter (an all-digit text is
// a decimal value). Returns `text` with the "#" put in front of such a text,
// any other text as it is.
QString DoplnMrizku(const QString &text);

// The colour of a successful import; false when the text was no colour.
bool BarvaImportu(const TImportBarvy &import, TColor *barva);

// The message shown for `chyba` when the text came from `zdroj`; empty for
// EChybaImportu::Zadna.
QString ZpravaImportu(EChybaImportu chyba, int zdroj);

// At least five characters and exactly two commas.
bool MaDveCarky(const QString &text);

// Reads the three numbers of an RGB list: only digits count, commas separate
// the numbers, every other character is dropped; an empty number is 0.
// A number too long to matter is left at some value above 16777215.
void RozeberRGB(const QString &text, int &r, int &g, int &b);

// The text of the copy command. Formats: 0 the decimal field's text, 1 the
// hexadecimal field's text, 2 "RGB(r, g, b)", 3 "r, g, b", any other the
// empty text. velikostPismen 1 turns the letters A-Z into lower case; any
// other value leaves the text as it is.
QString TextKopie(int formatUkladani, int velikostPismenUkladani, const QString &decText,
                  const QString &hexText, int r, int g, int b);
