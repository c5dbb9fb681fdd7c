#include "Jadro/Simulace.h"

#include "Jadro/BarevneProstory.h"

#include <algorithm>
#include <cmath>

namespace {

namespace BP = BarevneProstory;

using Matice = double[3][3];

// The published matrices for severities 0, 0.1, …, 1.
const Matice machado[3][11] = {
    // protanomaly
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}},
     {{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}},
     {{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}},
     {{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}},
     {{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}},
     {{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}},
     {{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}},
     {{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}},
     {{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}},
     {{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}},
     {{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    // deuteranomaly
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}},
     {{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}},
     {{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}},
     {{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}},
     {{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}},
     {{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}},
     {{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}},
     {{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}},
     {{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}},
     {{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}},
     {{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    // tritanomaly
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}},
     {{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}},
     {{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}},
     {{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}},
     {{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}},
     {{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}},
     {{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}},
     {{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}},
     {{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}},
     {{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}},
     {{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};

const char *const nazvy[PocetTypuSimulace] = {"protan", "deutan", "tritan", "achroma"};

// The matrix for `zavaznost`, blended from its two neighbours.
void matice(int typ, double zavaznost, double m[3][3])
{
    const double desetiny = std::clamp(zavaznost, 0.0, 1.0) * 10.0;
    const int dolni = std::min(int(std::floor(desetiny)), 9);
    const double podil = desetiny - dolni;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] =
                (1 - podil) * machado[typ][dolni][i][j] + podil * machado[typ][dolni + 1][i][j];
}

double rad(double stupne)
{
    return stupne * M_PI / 180.0;
}

} // namespace

TColor SimulujBarvu(TColor barva, ETypSimulace typ, double zavaznost)
{
    const BP::Trojice lin = BP::SrgbNaLinearni(BP::BarvaNaSrgb(barva));
    BP::Trojice vysledek{};
    if (typ == ETypSimulace::Achroma) {
        const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
        vysledek = {y, y, y};
    } else {
        double m[3][3];
        matice(int(typ), zavaznost, m);
        for (int i = 0; i < 3; ++i)
            vysledek[size_t(i)] =
                std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    }
    const BP::Trojice srgb = BP::LinearniNaSrgb(vysledek);
    return RGBBarva(BP::KanalNaBajt(srgb[0]), BP::KanalNaBajt(srgb[1]), BP::KanalNaBajt(srgb[2]));
}

QString NazevSimulace(ETypSimulace typ)
{
    return QString::fromLatin1(nazvy[int(typ)]);
}

bool SimulacePodleNazvu(const QString &nazev, ETypSimulace *typ)
{
    for (int i = 0; i < PocetTypuSimulace; ++i)
        if (nazev.compare(QLatin1String(nazvy[i]), Qt::CaseInsensitive) == 0) {
            *typ = ETypSimulace(i);
            return true;
        }
    return false;
}

double RozdilCiede2000(TColor a, TColor b)
{
    return RozdilCiede2000(BP::SrgbNaLab(BP::BarvaNaSrgb(a)), BP::SrgbNaLab(BP::BarvaNaSrgb(b)));
}

// Sharma, Wu and Dalal's formulation, with their hue conventions.
double RozdilCiede2000(const BP::Trojice &l1, const BP::Trojice &l2)
{
    const double c1 = std::hypot(l1[1], l1[2]), c2 = std::hypot(l2[1], l2[2]);
    const double cPrumer = (c1 + c2) / 2;
    const double c7 = std::pow(cPrumer, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * l1[1], a2 = (1 + g) * l2[1];
    const double cc1 = std::hypot(a1, l1[2]), cc2 = std::hypot(a2, l2[2]);
    auto odstin = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) * 180.0 / M_PI;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = odstin(l1[2], a1), h2 = odstin(l2[2], a2);
    const double dL = l2[0] - l1[0];
    const double dC = cc2 - cc1;
    double dh = 0;
    if (cc1 * cc2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cc1 * cc2) * std::sin(rad(dh / 2));
    const double lPrumer = (l1[0] + l2[0]) / 2;
    const double ccPrumer = (cc1 + cc2) / 2;
    double hPrumer = h1 + h2;
    if (cc1 * cc2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hPrumer = (h1 + h2) / 2;
        else
            hPrumer = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hPrumer - 30)) + 0.24 * std::cos(rad(2 * hPrumer)) +
                     0.32 * std::cos(rad(3 * hPrumer + 6)) - 0.20 * std::cos(rad(4 * hPrumer - 63));
    const double dTheta = 30 * std::exp(-std::pow((hPrumer - 275) / 25, 2));
    const double cc7 = std::pow(ccPrumer, 7);
    const double rc = 2 * std::sqrt(cc7 / (cc7 + std::pow(25.0, 7)));
    const double l50 = std::pow(lPrumer - 50, 2);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * ccPrumer;
    const double sh = 1 + 0.015 * ccPrumer * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}
