#include "Jadro/BmpSoubor.h"

#include <QtAlgorithms>

#include <algorithm>

namespace {

quint32 u16(const QByteArray &b, qint64 i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8;
}

quint32 u32(const QByteArray &b, qint64 i) { return u16(b, i) | u16(b, i + 2) << 16; }

constexpr quint32 biRgb = 0;
constexpr quint32 biRle8 = 1;
constexpr quint32 biRle4 = 2;
constexpr quint32 biBitfields = 3;
constexpr quint32 biAlphaBitfields = 6;

constexpr QRgb cerna = 0xFF000000;

// Everything the headers say about where and how the pixels are stored.
struct TPopisBmp {
    TBmpHlavicka h;
    quint32 odsazeni = 0; // pixel data, from the file's start
    quint32 delkaInfo = 0;
    int bitu = 0;
    quint32 komprese = biRgb;
    bool shora = false;
    qint64 zacatekPalety = 0; // the headers and the colour masks end here
    int delkaBarvy = 4;       // bytes of one colour table entry
    int pocetBarev = 0;       // colour table entries announced (palette pictures only)
    qint64 radek = 0;         // bytes of one uncompressed row
};

bool znamaKomprese(int bitu, quint32 komprese, quint32 delkaInfo)
{
    switch (komprese) {
    case biRgb:
        return true;
    case biRle8:
        return bitu == 8;
    case biRle4:
        return bitu == 4;
    case biBitfields:
    case biAlphaBitfields:
        // The OS/2 header gives these numbers other meanings.
        return (bitu == 16 || bitu == 32) && delkaInfo != 64;
    default:
        return false;
    }
}

// Bytes of colour masks stored between the info header and the colour table.
int delkaMasekZaHlavickou(quint32 delkaInfo, quint32 komprese)
{
    if (delkaInfo != 40)
        return 0;
    if (komprese == biBitfields)
        return 12;
    if (komprese == biAlphaBitfields)
        return 16;
    return 0;
}

TPopisBmp rozeber(const QByteArray &zacatek, qint64 velikostSouboru)
{
    TPopisBmp p;
    TBmpHlavicka &h = p.h;
    if (zacatek.size() < 2 || zacatek[0] != 'B' || zacatek[1] != 'M')
        return p;
    h.stav = TBmpHlavicka::Poskozeny;
    if (zacatek.size() < 18)
        return p;
    p.odsazeni = u32(zacatek, 10);
    p.delkaInfo = u32(zacatek, 14);
    if (p.delkaInfo == 12) {
        // The old OS/2 header with 16-bit sizes and 3-byte colours.
        if (zacatek.size() < 14 + 12)
            return p;
        h.sirka = u16(zacatek, 18);
        h.vyska = u16(zacatek, 20);
        p.bitu = int(u16(zacatek, 24));
        p.delkaBarvy = 3;
    } else if (p.delkaInfo == 40 || p.delkaInfo == 52 || p.delkaInfo == 56 || p.delkaInfo == 64
               || p.delkaInfo == 108 || p.delkaInfo == 124) {
        if (zacatek.size() < 14 + 40)
            return p;
        h.sirka = qint32(u32(zacatek, 18));
        h.vyska = qint32(u32(zacatek, 22));
        p.bitu = int(u16(zacatek, 28));
        p.komprese = u32(zacatek, 30);
        p.pocetBarev = int(std::min<quint32>(u32(zacatek, 46), 256));
    } else {
        return p;
    }
    // A negative height marks a top-down file.
    p.shora = h.vyska < 0;
    h.vyska = qAbs(h.vyska);
    if (h.sirka <= 0 || h.vyska == 0)
        return p;
    if (h.sirka > MaxStranaBmp || h.vyska > MaxStranaBmp || h.sirka * h.vyska > MaxBoduBmp) {
        h.stav = TBmpHlavicka::PrilisVelky;
        return p;
    }
    if (p.bitu != 1 && p.bitu != 4 && p.bitu != 8 && p.bitu != 16 && p.bitu != 24 && p.bitu != 32)
        return p;
    if (!znamaKomprese(p.bitu, p.komprese, p.delkaInfo))
        return p;
    if (p.bitu <= 8 && (p.pocetBarev == 0 || p.pocetBarev > 1 << p.bitu))
        p.pocetBarev = 1 << p.bitu;
    if (p.bitu > 8)
        p.pocetBarev = 0;
    p.zacatekPalety = 14 + qint64(p.delkaInfo) + delkaMasekZaHlavickou(p.delkaInfo, p.komprese);
    // Pixel data overlapping the headers or the masks are no pixels. Data
    // that begin inside the colour table only shorten it: the entries that
    // are missing stay black.
    if (p.odsazeni < p.zacatekPalety || p.odsazeni >= velikostSouboru)
        return p;
    p.radek = (h.sirka * p.bitu + 31) / 32 * 4;
    if (p.komprese == biRle8 || p.komprese == biRle4) {
        // No encoder needs more than two bytes per pixel and one end of line
        // per row.
        h.potrebnaDelka = std::min(velikostSouboru,
                                   qint64(p.odsazeni) + 2 * h.sirka * h.vyska + 2 * h.vyska + 2);
    } else {
        h.potrebnaDelka = qint64(p.odsazeni) + p.radek * h.vyska;
        if (velikostSouboru < h.potrebnaDelka)
            return p;
    }
    h.stav = TBmpHlavicka::VPoradku;
    return p;
}

// One colour channel given by a bit mask, scaled to 0-255.
struct TKanal {
    quint32 maska = 0;
    int posun = 0;
    quint32 maximum = 0;

    explicit TKanal(quint32 m) : maska(m)
    {
        if (m) {
            posun = int(qCountTrailingZeroBits(m));
            maximum = m >> posun;
        }
    }
    int operator()(quint32 bod) const
    {
        if (!maximum)
            return 0;
        return int((quint64((bod & maska) >> posun) * 255 + maximum / 2) / maximum);
    }
};

struct TMasky {
    quint32 r = 0, g = 0, b = 0, a = 0;
};

TMasky masky(const QByteArray &data, const TPopisBmp &p)
{
    TMasky m;
    const bool vlastni = p.komprese == biBitfields || p.komprese == biAlphaBitfields;
    if (vlastni && (p.delkaInfo == 40 || p.delkaInfo >= 52)) {
        m.r = u32(data, 54);
        m.g = u32(data, 58);
        m.b = u32(data, 62);
    } else if (p.bitu == 16) {
        m = {0x7C00, 0x03E0, 0x001F, 0};
    } else {
        m = {0xFF0000, 0xFF00, 0xFF, 0};
    }
    // The alpha mask: in the longer headers, or after the three others.
    if ((p.delkaInfo >= 56 && p.delkaInfo != 64) || p.komprese == biAlphaBitfields)
        m.a = u32(data, 66);
    return m;
}

void nactiPaletu(const QByteArray &data, const TPopisBmp &p, QRgb *paleta)
{
    std::fill(paleta, paleta + 256, cerna);
    const qint64 vMiste = (qint64(p.odsazeni) - p.zacatekPalety) / p.delkaBarvy;
    const int pocet = int(std::min<qint64>(p.pocetBarev, vMiste));
    const auto *d = reinterpret_cast<const uchar *>(data.constData()) + p.zacatekPalety;
    for (int i = 0; i < pocet; ++i, d += p.delkaBarvy)
        paleta[i] = qRgb(d[2], d[1], d[0]);
}

QRgb *radekObrazu(QImage &obr, qint64 radekSouboru, bool shora)
{
    const int y = int(shora ? radekSouboru : obr.height() - 1 - radekSouboru);
    return reinterpret_cast<QRgb *>(obr.scanLine(y));
}

int indexBodu(const uchar *zdroj, int x, int bitu)
{
    switch (bitu) {
    case 1:
        return (zdroj[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        return (x & 1) ? zdroj[x >> 1] & 0x0F : zdroj[x >> 1] >> 4;
    default:
        return zdroj[x];
    }
}

// Returns whether the file has an alpha channel and any pixel a non-zero alpha.
bool dekodujRadky(const QByteArray &data, const TPopisBmp &p, const QRgb *paleta, QImage &obr)
{
    const TMasky m = masky(data, p);
    const TKanal r(m.r), g(m.g), b(m.b), a(m.a);
    const int w = obr.width();
    bool alfa = false;
    for (qint64 i = 0; i < p.h.vyska; ++i) {
        const auto *zdroj = reinterpret_cast<const uchar *>(data.constData()) + p.odsazeni + i * p.radek;
        QRgb *cil = radekObrazu(obr, i, p.shora);
        for (int x = 0; x < w; ++x) {
            if (p.bitu <= 8) {
                cil[x] = paleta[indexBodu(zdroj, x, p.bitu)];
                continue;
            }
            quint32 bod;
            if (p.bitu == 16)
                bod = quint32(zdroj[2 * x]) | quint32(zdroj[2 * x + 1]) << 8;
            else if (p.bitu == 24)
                bod = quint32(zdroj[3 * x]) | quint32(zdroj[3 * x + 1]) << 8 | quint32(zdroj[3 * x + 2]) << 16;
            else
                bod = quint32(zdroj[4 * x]) | quint32(zdroj[4 * x + 1]) << 8 | quint32(zdroj[4 * x + 2]) << 16
                      | quint32(zdroj[4 * x + 3]) << 24;
            const int alfaBodu = m.a ? a(bod) : 255;
            alfa = alfa || (m.a && alfaBodu != 0);
            cil[x] = qRgba(r(bod), g(bod), b(bod), alfaBodu);
        }
    }
    return alfa;
}

// RLE8 and RLE4. Pixels that the data skip (delta codes, rows ended early)
// stay as they were filled; runs past the row's end are dropped. False when
// the data end before the last row is complete.
bool dekodujRle(const QByteArray &data, const TPopisBmp &p, const QRgb *paleta, QImage &obr)
{
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const qint64 n = data.size();
    const bool ctyri = p.komprese == biRle4;
    const qint64 w = p.h.sirka, h = p.h.vyska;
    qint64 pos = p.odsazeni, x = 0, y = 0;
    while (y < h) {
        if (pos + 2 > n)
            return y == h - 1 && x >= w;
        const int pocet = d[pos], kod = d[pos + 1];
        pos += 2;
        if (pocet > 0) {
            QRgb *cil = radekObrazu(obr, y, p.shora);
            for (qint64 i = 0; i < pocet && x + i < w; ++i)
                cil[x + i] = paleta[ctyri ? ((i & 1) ? kod & 0x0F : kod >> 4) : kod];
            x += pocet;
        } else if (kod == 0) { // end of line
            x = 0;
            ++y;
        } else if (kod == 1) { // end of picture
            return true;
        } else if (kod == 2) { // delta
            if (pos + 2 > n)
                return false;
            x += d[pos];
            y += d[pos + 1];
            pos += 2;
        } else { // absolute run, padded to a 16-bit boundary
            const qint64 bajtu = ctyri ? (kod + 1) / 2 : kod;
            if (pos + bajtu > n)
                return false;
            QRgb *cil = radekObrazu(obr, y, p.shora);
            for (qint64 i = 0; i < kod && x + i < w; ++i)
                cil[x + i] = paleta[ctyri ? indexBodu(d + pos, int(i), 4) : d[pos + i]];
            x += kod;
            pos += (bajtu + 1) & ~qint64(1);
        }
    }
    return true;
}

} // namespace

TBmpHlavicka ZkontrolujBmp(const QByteArray &zacatek, qint64 velikostSouboru)
{
    return rozeber(zacatek, velikostSouboru).h;
}

QImage DekodujBmp(const QByteArray &data, TBmpHlavicka *hlavicka)
{
    TPopisBmp p = rozeber(data, data.size());
    auto vysledek = [&p, hlavicka](TBmpHlavicka::Stav stav, const QImage &obr) {
        p.h.stav = stav;
        if (hlavicka)
            *hlavicka = p.h;
        return obr;
    };
    if (p.h.stav != TBmpHlavicka::VPoradku)
        return vysledek(p.h.stav, QImage());
    // rozeber() has made sure that the headers, the masks and the colour
    // table entries used lie before the pixel data, and so in `data`.
    QRgb paleta[256];
    nactiPaletu(data, p, paleta);
    QImage obr(int(p.h.sirka), int(p.h.vyska), QImage::Format_ARGB32);
    if (obr.isNull())
        return vysledek(TBmpHlavicka::PrilisVelky, QImage());
    obr.fill(cerna);

    bool alfa = false;
    if (p.komprese == biRle8 || p.komprese == biRle4) {
        if (!dekodujRle(data, p, paleta, obr))
            return vysledek(TBmpHlavicka::Poskozeny, QImage());
    } else {
        alfa = dekodujRadky(data, p, paleta, obr);
    }
    // A file whose alpha is zero everywhere uses those bits for nothing; shown
    // as transparent it would be invisible.
    if (alfa)
        return vysledek(TBmpHlavicka::VPoradku, obr);
    obr.reinterpretAsFormat(QImage::Format_RGB32);
    for (int y = 0; y < obr.height(); ++y) {
        auto *r = reinterpret_cast<QRgb *>(obr.scanLine(y));
        for (int x = 0; x < obr.width(); ++x)
            r[x] |= cerna;
    }
    return vysledek(TBmpHlavicka::VPoradku, obr);
}
