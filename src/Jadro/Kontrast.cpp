#include "Jadro/Kontrast.h"

#include "Jadro/LinearniSrgb.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

double RelativniJas(TColor barva)
{
    return 0.2126 * LinearniSrgb(CervenaZ(barva)) + 0.7152 * LinearniSrgb(ZelenaZ(barva))
           + 0.0722 * LinearniSrgb(ModraZ(barva));
}

double KontrastniPomer(TColor a, TColor b)
{
    const double ja = RelativniJas(a), jb = RelativniJas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

QString TextPomeru(double pomer)
{
    // Truncated, but a ratio a rounding error puts just below 21 or 7 must
    // not lose its last hundredth.
    const qint64 setiny = qint64(std::floor(pomer * 100 + 1e-9));
    return QStringLiteral("%1.%2:1").arg(setiny / 100).arg(setiny % 100, 2, 10, QLatin1Char('0'));
}

TUrovneKontrastu UrovneKontrastu(double pomer)
{
    TUrovneKontrastu u;
    u.textAA = pomer >= 4.5;
    u.velkyTextAA = pomer >= 3.0;
    u.netextove = pomer >= 3.0;
    return u;
}

QList<double> MaticeKontrastu(const QList<TColor> &barvy)
{
    const qsizetype n = barvy.size();
    QList<double> jasy(n);
    for (qsizetype i = 0; i < n; ++i)
        jasy[i] = RelativniJas(barvy[i]) + 0.05;
    QList<double> m(n * n);
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = 0; j < n; ++j)
            m[i * n + j] = std::max(jasy[i], jasy[j]) / std::min(jasy[i], jasy[j]);
    return m;
}
