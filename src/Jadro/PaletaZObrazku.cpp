#include "Jadro/PaletaZObrazku.h"

#include "Jadro/BarevneProstory.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

namespace BP = BarevneProstory;

// The picture is first counted into 32 levels per channel, keeping the sum
// of each cell's exact colours: one pass over the pixels, after which the
// cut works on at most 32,768 cells whatever the picture's size.
constexpr int bituNaKanal = 5;
constexpr int bunek = 1 << (3 * bituNaKanal);

struct TBunka {
    BP::Trojice lab{};
    double vaha = 0;
    int poradi = 0; // the cell's index: the last word of every comparison
};

struct TKrabice {
    size_t od = 0, po = 0; // cells [od, po)
    double chyba = 0;      // weighted squared distance from its mean
    BP::Trojice stred{};
    double vaha = 0;
};

void spocitej(const std::vector<TBunka> &b, TKrabice &k)
{
    k.vaha = 0;
    k.stred = {};
    for (size_t i = k.od; i < k.po; ++i) {
        k.vaha += b[i].vaha;
        for (int o = 0; o < 3; ++o)
            k.stred[size_t(o)] += b[i].vaha * b[i].lab[size_t(o)];
    }
    for (double &s : k.stred)
        s /= k.vaha;
    k.chyba = 0;
    for (size_t i = k.od; i < k.po; ++i)
        for (int o = 0; o < 3; ++o) {
            const double d = b[i].lab[size_t(o)] - k.stred[size_t(o)];
            k.chyba += b[i].vaha * d * d;
        }
}

// Splits `k` at the weighted median of its widest-spread axis.
TKrabice rozdel(std::vector<TBunka> &b, TKrabice &k)
{
    std::array<double, 3> rozptyl{};
    for (size_t i = k.od; i < k.po; ++i)
        for (int o = 0; o < 3; ++o) {
            const double d = b[i].lab[size_t(o)] - k.stred[size_t(o)];
            rozptyl[size_t(o)] += b[i].vaha * d * d;
        }
    const size_t osa = size_t(std::max_element(rozptyl.begin(), rozptyl.end()) - rozptyl.begin());
    std::sort(b.begin() + long(k.od), b.begin() + long(k.po),
              [osa](const TBunka &x, const TBunka &y) {
                  if (x.lab[osa] != y.lab[osa])
                      return x.lab[osa] < y.lab[osa];
                  return x.poradi < y.poradi;
              });
    double soucet = 0;
    size_t rez = k.od + 1;
    for (size_t i = k.od; i < k.po - 1; ++i) {
        soucet += b[i].vaha;
        rez = i + 1;
        if (soucet >= k.vaha / 2)
            break;
    }
    TKrabice druha;
    druha.od = rez;
    druha.po = k.po;
    k.po = rez;
    spocitej(b, k);
    spocitej(b, druha);
    return druha;
}

} // namespace

QList<TColor> PaletaZObrazku(const QImage &vstup, int pocet)
{
    pocet = std::clamp(pocet, MinBarevZObrazku, MaxBarevZObrazku);
    if (vstup.isNull())
        return {};
    const QImage obrazek =
        vstup.format() == QImage::Format_RGB32 || vstup.format() == QImage::Format_ARGB32
            ? vstup
            : vstup.convertToFormat(QImage::Format_ARGB32);
    const bool alfa = obrazek.hasAlphaChannel();
    std::vector<quint32> pocty(bunek, 0);
    std::vector<std::array<quint64, 3>> soucty(bunek, {0, 0, 0});
    const int sirka = obrazek.width();
    for (int y = 0; y < obrazek.height(); ++y) {
        const QRgb *radek = reinterpret_cast<const QRgb *>(obrazek.constScanLine(y));
        for (int x = 0; x < sirka; ++x) {
            const QRgb p = radek[x];
            if (alfa && qAlpha(p) < 128)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const int i = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
            ++pocty[size_t(i)];
            soucty[size_t(i)][0] += quint64(r);
            soucty[size_t(i)][1] += quint64(g);
            soucty[size_t(i)][2] += quint64(b);
        }
    }
    std::vector<TBunka> bunky;
    for (int i = 0; i < bunek; ++i) {
        const quint32 n = pocty[size_t(i)];
        if (n == 0)
            continue;
        TBunka c;
        const auto &s = soucty[size_t(i)];
        c.lab = BP::SrgbNaOklab({s[0] / (255.0 * n), s[1] / (255.0 * n), s[2] / (255.0 * n)});
        c.vaha = n;
        c.poradi = i;
        bunky.push_back(c);
    }
    if (bunky.empty())
        return {};
    std::vector<TKrabice> krabice(1);
    krabice[0].po = bunky.size();
    spocitej(bunky, krabice[0]);
    while (int(krabice.size()) < pocet) {
        // The box that the cut helps most: the largest error among those of
        // more than one cell; the first such box on a tie.
        size_t nejhorsi = krabice.size();
        for (size_t i = 0; i < krabice.size(); ++i)
            if (krabice[i].po - krabice[i].od > 1 &&
                (nejhorsi == krabice.size() || krabice[i].chyba > krabice[nejhorsi].chyba))
                nejhorsi = i;
        if (nejhorsi == krabice.size())
            break;
        krabice.push_back(rozdel(bunky, krabice[nejhorsi]));
    }
    std::stable_sort(krabice.begin(), krabice.end(),
                     [](const TKrabice &a, const TKrabice &b) { return a.vaha > b.vaha; });
    QList<TColor> vysledek;
    for (const TKrabice &k : krabice)
        vysledek.append(BP::OklabNaBarvu(k.stred));
    return vysledek;
}
