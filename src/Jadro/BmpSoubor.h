#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// Reading the eyedropper's BMP pictures. The header is checked before the
// decoder runs, so that a file claiming an enormous size is refused without
// any attempt to allocate it, and a file cut short is reported instead of
// being shown half black. Needs no widget.

// The largest picture the eyedropper opens: each side, and all pixels
// together (64 million pixels take 256 MB as 32-bit pixels).
constexpr int MaxStranaBmp = 20000;
constexpr qint64 MaxBoduBmp = 64000000;

// Bytes of the file's beginning that ZkontrolujBmp needs at most.
constexpr int DelkaHlavickyBmp = 14 + 40;

struct TBmpHlavicka {
    enum Stav {
        VPoradku,
        NeniBmp,    // no "BM" signature
        Poskozeny,  // the header is impossible or the pixel data are cut short
        PrilisVelky // larger than MaxStranaBmp / MaxBoduBmp
    };
    Stav stav = NeniBmp;
    // Width and height in pixels (height positive also for top-down files);
    // filled whenever the header gives them.
    qint64 sirka = 0;
    qint64 vyska = 0;
};

// Checks the beginning of a file (`zacatek`, at least DelkaHlavickyBmp bytes
// when the file has them) against the file's size in bytes.
TBmpHlavicka ZkontrolujBmp(const QByteArray &zacatek, qint64 velikostSouboru);

// Loads the BMP file at `cesta`. On failure returns a null image and sets
// `chyba` to a Czech message that names the file as `jmeno`.
QImage NactiBmp(const QString &cesta, const QString &jmeno, QString *chyba);
