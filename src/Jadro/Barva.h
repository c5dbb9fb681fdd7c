#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// A colour value as the rest of the program stores it: red in bits 0-7,
// green in 8-15, blue in 16-23. Entries of the system-colour list carry the
// system-colour number in the lowest byte and 0xFF in the highest.
using TColor = quint32;

constexpr TColor MaxBarva = 16777215;

constexpr int CervenaZ(TColor c) { return int(c & 0xFF); }
constexpr int ZelenaZ(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int ModraZ(TColor c) { return int((c >> 16) & 0xFF); }
constexpr TColor RGBBarva(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

inline QColor NaQColor(TColor c) { return QColor(CervenaZ(c), ZelenaZ(c), ModraZ(c)); }
inline TColor ZQColor(const QColor &c) { return RGBBarva(c.red(), c.green(), c.blue()); }

// "#RRGGBB" with upper-case digits, as every view shows it.
inline QString HexText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// "#RR" for one channel.
inline QString HexKanal(int v) { return QStringLiteral("#%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }
