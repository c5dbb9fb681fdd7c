#pragma once

// Writes small BMP files byte by byte, so the tests do not depend on the
// encoder of the library they check.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRgb>
#include <QString>
#include <functional>

namespace ZapisBmp {

inline void pridej16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void pridej32(QByteArray &b, quint32 v)
{
    pridej16(b, v & 0xFFFF);
    pridej16(b, v >> 16);
}

// A complete file: `bitu` 24, or 8 with a palette of the colours used;
// `shora` writes a top-down file (negative height). `bod(x, y)` gives the
// colour of the pixel in column x, row y counted from the top.
inline QByteArray Data(int sirka, int vyska, int bitu, bool shora,
                       const std::function<QRgb(int, int)> &bod)
{
    QList<QRgb> paleta;
    if (bitu == 8)
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x)
                if (!paleta.contains(bod(x, y) & 0xFFFFFF))
                    paleta.append(bod(x, y) & 0xFFFFFF);
    const int radek = (sirka * bitu + 31) / 32 * 4;
    const quint32 odsazeni = 14 + 40 + quint32(paleta.size()) * 4;
    QByteArray b;
    b.append("BM");
    pridej32(b, odsazeni + quint32(radek * vyska));
    pridej32(b, 0);
    pridej32(b, odsazeni);
    pridej32(b, 40);
    pridej32(b, quint32(sirka));
    pridej32(b, quint32(shora ? -vyska : vyska));
    pridej16(b, 1);
    pridej16(b, quint32(bitu));
    pridej32(b, 0); // uncompressed
    pridej32(b, quint32(radek * vyska));
    pridej32(b, 2835);
    pridej32(b, 2835);
    pridej32(b, quint32(paleta.size()));
    pridej32(b, 0);
    for (QRgb c : paleta) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    for (int i = 0; i < vyska; ++i) {
        const int y = shora ? i : vyska - 1 - i;
        QByteArray r;
        for (int x = 0; x < sirka; ++x) {
            const QRgb c = bod(x, y);
            if (bitu == 8) {
                r.append(char(paleta.indexOf(c & 0xFFFFFF)));
            } else {
                r.append(char(qBlue(c)));
                r.append(char(qGreen(c)));
                r.append(char(qRed(c)));
            }
        }
        r.append(QByteArray(radek - r.size(), '\0'));
        b.append(r);
    }
    return b;
}

inline bool Uloz(const QString &cesta, const QByteArray &data)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A picture with a known pattern: the top-left quarter pure red, one pixel
// (1, 2) of red 10, green 171, blue 205, the bottom-right pixel blue, the
// rest a gradient. Sizes at least 4 x 4.
inline QRgb Vzor(int x, int y, int sirka, int vyska)
{
    if (x == 1 && y == 2)
        return qRgb(10, 171, 205);
    if (x == sirka - 1 && y == vyska - 1)
        return qRgb(0, 0, 255);
    if (x < sirka / 2 && y < vyska / 2 && !(x == 1 && y == 2))
        return qRgb(255, 0, 0);
    return qRgb((x * 7) % 256, (y * 11) % 256, 64);
}

} // namespace ZapisBmp
