#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

// Reading the eyedropper's BMP pictures. The header is checked before any
// pixel is decoded, so that a file claiming an enormous size is refused
// without any attempt to allocate it, and a file cut short is reported
// instead of being shown half black. The decoder is our own: every pixel it
// delivers comes from the file or is black (a pixel that an RLE file skips,
// a colour index past the file's colour table). Files are opened, and their
// failures worded, in Obrazek.h. Needs no widget.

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
    // Bytes from the file's start that decoding reads at most; a longer
    // file's rest is never needed.
    qint64 potrebnaDelka = 0;
};

// Checks the beginning of a file (`zacatek`, at least DelkaHlavickyBmp bytes
// when the file has them) against the file's size in bytes: the header, the
// position of the pixel data behind the headers and colour masks, and for
// uncompressed files that every row is in the file.
TBmpHlavicka ZkontrolujBmp(const QByteArray &zacatek, qint64 velikostSouboru);

// Decodes a whole BMP file held in memory into a 32-bit picture (RGB32, or
// ARGB32 when the file has an alpha channel). A null image when the file
// fails ZkontrolujBmp or its compressed pixel data end early; `hlavicka`,
// when given, then tells why.
QImage DekodujBmp(const QByteArray &data, TBmpHlavicka *hlavicka = nullptr);
