#pragma once

#include "Jadro/Barva.h"

#include <QString>
#include <QStringList>

// The text forms a colour is written in, in the order the command line and
// the tools panel list them. The CSS Color 4 forms after Nazev carry enough
// fixed decimals that every 8-bit colour reads back as itself.
enum class EFormat { Dec, Hex, Rgb, Seznam, Hsl, Hsv, Float, Nazev, Oklch, Oklab, Lab, Lch, Hwb, P3 };
constexpr int PocetFormatu = 14;

// "dec", "hex", "rgb", "list", "hsl", "hsv", "float", "name", "oklch",
// "oklab", "lab", "lch", "hwb", "p3", in the order of EFormat.
QStringList NazvyFormatu();

// The format the command line spells `nazev` (exact lower-case name); false
// when there is none.
bool FormatPodleNazvu(const QString &nazev, EFormat *format);

// `barva` (an RGB value) written in `format`; `mala` writes every letter in
// lower case.
QString TextFormatu(TColor barva, EFormat format, bool mala = false);

// The HTML colour name (palette spelling) of `barva`; when it is none, the
// nearest one by CIEDE2000 and `presne` false.
QString NejblizsiWebovaBarva(TColor barva, bool *presne = nullptr);

// The colour of an HTML colour name in any letter case: the palette's names
// and the CSS spellings it lacks ("grey" forms, "RebeccaPurple").
bool WebBarvaPodleNazvu(const QString &nazev, TColor *barva);

// CSS HSL and HSV to RGB. Hue in millidegrees 0-360000, the percentages in
// thousandths of a percent 0-100000; each channel is rounded to the nearest
// integer, halves up.
TColor HslNaBarvu(qint64 odstin, qint64 sytost, qint64 svetlost);
TColor HsvNaBarvu(qint64 odstin, qint64 sytost, qint64 jas);

// CIEDE2000 difference of two CIELAB colours (kL = kC = kH = 1): the measure
// of the nearest name.
double Ciede2000(double L1, double a1, double b1, double L2, double a2, double b2);
