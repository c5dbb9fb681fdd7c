#pragma once

#include "Jadro/Barva.h"

#include <QString>
#include <QStringList>

// The text forms a colour is written in, in the order the command line and
// the tools panel list them.
enum class EFormat { Dec, Hex, Rgb, Seznam, Hsl, Hsv, Float, Nazev };
constexpr int PocetFormatu = 8;

// "dec", "hex", "rgb", "list", "hsl", "hsv", "float", "name", in the order of
// EFormat.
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
