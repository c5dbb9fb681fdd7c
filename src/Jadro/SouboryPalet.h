#pragma once

// Palette files of other programs, read and written without any window.
// Every reader takes its bytes as untrusted: a file over MaxVelikostPalety
// (8 MiB) or with more than MaxBarevPalety (65,535) colours is refused, no
// field is read past the data, and a refused file gives no colour at all.

#include "Jadro/Paleta.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class EFormatPalety { Gpl, Ase, Aco, Soc, Css, Json, Txt };

// The format by the file's extension (any letter case).
bool FormatPalety(const QString &cesta, EFormatPalety *format);

// "*.gpl *.ase …" for a file dialog, and the extensions themselves.
QStringList PriponyPalet();

// What a reader gives.
struct TCteniPalety {
    TPaleta paleta;
    int priblizne = 0; // CMYK colours converted without a colour profile
    int vynechane = 0; // entries that are no colour (CSS properties, other colour spaces)
};

// Reads `data` as `format`. On failure returns false and `duvod` says what
// is wrong (without the file's name).
bool CtiPaletu(const QByteArray &data, EFormatPalety format, TCteniPalety *vysledek,
               QString *duvod);

// The bytes of `paleta` in `format`. Fails only for a palette the format
// cannot hold (.aco counts its colours in 16 bits).
bool ZapisPaletu(const TPaleta &paleta, EFormatPalety format, QByteArray *data, QString *duvod);

// The file `cesta`, by its extension. A palette with no name of its own is
// named after the file. On failure `chyba` is a whole sentence naming the
// file and what is wrong.
bool NactiSouborPalety(const QString &cesta, TCteniPalety *vysledek, QString *chyba);

// Writes `paleta` to `cesta` in the format of its extension, atomically.
bool UlozSouborPalety(const QString &cesta, const TPaleta &paleta, QString *chyba);

// One sentence on what an import gave: the count, and what was approximate
// or left out.
QString ShrnutiImportu(const TCteniPalety &cteni);
