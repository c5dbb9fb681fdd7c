#pragma once

#include "Jadro/Barva.h"

#include <QList>
#include <QString>
#include <QStringList>

// One colour of a palette. A name is optional: empty means none.
struct TBarvaPalety {
    TColor barva = 0;
    QString nazev;
    // Lines of a GIMP palette that Pigmo does not use (comments, blank
    // lines) which stood just before this colour, kept so that a save puts
    // them back where they were.
    QStringList radkyPred;

    bool operator==(const TBarvaPalety &o) const
    {
        return barva == o.barva && nazev == o.nazev && radkyPred == o.radkyPred;
    }
};

// A named, ordered list of colours.
struct TPaleta {
    QString nazev;
    QList<TBarvaPalety> barvy;
    // GIMP palette header lines Pigmo does not use ("Columns:", comments).
    QStringList hlavicka;
    // Unused lines after the last colour.
    QStringList radkyNaKonci;

    bool operator==(const TPaleta &o) const
    {
        return nazev == o.nazev && barvy == o.barvy && hlavicka == o.hlavicka &&
               radkyNaKonci == o.radkyNaKonci;
    }
};

// The limits every palette reader keeps: a larger file or more colours is
// refused before anything is imported.
constexpr qint64 MaxVelikostPalety = 8 * 1024 * 1024;
constexpr int MaxBarevPalety = 65535;

// The name a colour is known by in a file that needs one: its own, or its
// HEX text when it has none.
QString NazevNeboHex(const TBarvaPalety &b);
// The inverse: a name that is just the colour's own HEX text is no name.
QString VlastniNazev(const QString &nazev, TColor barva);

// The text of a GIMP palette: "GIMP Palette", the name, the kept header
// (or "Columns: 8" and "#" for a palette without one), then one line
// "  R   G   B<tab>NAME" per colour with its kept lines before it.
QByteArray TextGpl(const TPaleta &paleta);

// Reads a GIMP palette (UTF-8; "Channels: RGBA" files have their alpha
// dropped). On failure returns false and `duvod` says what is wrong, with
// the line number; `paleta` is then untouched.
bool CtiGpl(const QByteArray &data, TPaleta *paleta, QString *duvod);
