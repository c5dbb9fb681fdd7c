#pragma once

// Writes small PNG files chunk by chunk, so that a test can give a header
// any size it likes and a palette picture pixels past its palette.

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace ZapisPng {

inline QByteArray be32(quint32 v)
{
    QByteArray b;
    for (int posun : {24, 16, 8, 0})
        b.append(char((v >> posun) & 0xFF));
    return b;
}

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline QByteArray Blok(const char *typ, const QByteArray &obsah)
{
    const QByteArray s = QByteArray(typ) + obsah;
    return be32(quint32(obsah.size())) + s + be32(crc32(s));
}

// A file of `w` x `h` pixels, 8 bits per sample: colour type 2 (RGB) or 3
// (palette, with `paleta` as its PLTE). `radky` are the rows without their
// filter bytes; the header may claim a size they do not fill.
inline QByteArray Data(quint32 w, quint32 h, int typ, const QList<QRgb> &paleta,
                       const QList<QByteArray> &radky)
{
    QByteArray ihdr = be32(w) + be32(h);
    ihdr.append(char(8));
    ihdr.append(char(typ));
    ihdr.append(QByteArray(3, '\0'));
    QByteArray plte;
    for (QRgb c : paleta) {
        plte.append(char(qRed(c)));
        plte.append(char(qGreen(c)));
        plte.append(char(qBlue(c)));
    }
    QByteArray surova;
    for (const QByteArray &r : radky)
        surova += QByteArray(1, '\0') + r;
    // qCompress puts the length before the zlib stream.
    const QByteArray idat = qCompress(surova).mid(4);
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b += Blok("IHDR", ihdr);
    if (!plte.isEmpty())
        b += Blok("PLTE", plte);
    return b + Blok("IDAT", idat) + Blok("IEND", {});
}

} // namespace ZapisPng
