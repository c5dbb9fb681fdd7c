#pragma once

// The user's own copy format: a template whose placeholders in braces stand
// for the colour. Every format name ({hex}, {rgb}, {oklch}, …) gives that
// format's text; {r} {g} {b} the channels 0-255, {rx} {gx} {bx} two
// hexadecimal digits, {rf} {gf} {bf} the channels 0-1 with three decimals;
// {{ and }} are literal braces.

#include "Jadro/Barva.h"

#include <QString>

// True when `sablona` is a template that can be filled; else false with a
// message in `chyba` that names the fault (an unknown placeholder, an
// unclosed or a lone brace, an empty template).
bool OverSablonu(const QString &sablona, QString *chyba = nullptr);

// `sablona` filled with `barva`; `mala` writes the placeholders' letters in
// lower case, as the formats do, and leaves the template's own text alone.
// A template that OverSablonu turns away gives the empty text.
QString TextSablony(const QString &sablona, TColor barva, bool mala = false);

// The placeholders, for the help texts: "{r} {g} {b} {rx} …".
QString ZastupneSymboly();
