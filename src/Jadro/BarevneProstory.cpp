#include "Jadro/BarevneProstory.h"

#include <algorithm>
#include <cmath>

namespace BarevneProstory {

namespace {

struct Matice {
    double m[3][3];
};

constexpr Trojice Nasob(const Matice &a, const Trojice &v)
{
    return {a.m[0][0] * v[0] + a.m[0][1] * v[1] + a.m[0][2] * v[2],
            a.m[1][0] * v[0] + a.m[1][1] * v[1] + a.m[1][2] * v[2],
            a.m[2][0] * v[0] + a.m[2][1] * v[1] + a.m[2][2] * v[2]};
}

constexpr Matice Soucin(const Matice &a, const Matice &b)
{
    Matice c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return c;
}

// The inverses CSS does not publish are computed once, at compile time.
constexpr Matice Inverze(const Matice &a)
{
    const auto &m = a.m;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matice r{};
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

constexpr Matice SrgbNaXyz{{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                            {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                            {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matice XyzNaSrgb{{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                            {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                            {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matice P3NaXyz{{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                          {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                          {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matice XyzNaP3{{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                          {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                          {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matice A98NaXyz{{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                           {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                           {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matice XyzNaA98 = Inverze(A98NaXyz);
// ProPhoto is defined against D50.
constexpr Matice ProPhotoNaXyzD50{{{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
                                   {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
                                   {0.0, 0.0, 0.8251046025104602}}};
constexpr Matice XyzD50NaProPhoto = Inverze(ProPhotoNaXyzD50);
constexpr Matice Rec2020NaXyz{
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
     {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
     {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matice XyzNaRec2020{
    {{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
     {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
     {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};

constexpr Matice D65NaD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                           {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                           {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matice D50NaD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                           {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                           {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};

constexpr Matice XyzNaLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                           {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                           {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matice LmsNaXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                           {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                           {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matice LmsNaOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                             {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                             {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matice OklabNaLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                             {1.0, -0.1055613458156586, -0.0638541728258133},
                             {1.0, -0.0894841775298119, -1.2914855480194092}}};
// sRGB to OKLab is the hot path of every writer: one matrix for both steps.
constexpr Matice SrgbNaLms = Soucin(XyzNaLms, SrgbNaXyz);
constexpr Matice LmsNaSrgb = Soucin(XyzNaSrgb, LmsNaXyz);

constexpr Trojice BilaD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

double Znamenko(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

double A98NaLinearni(double v)
{
    return Znamenko(v) * std::pow(std::abs(v), 563.0 / 256);
}
double LinearniNaA98(double v)
{
    return Znamenko(v) * std::pow(std::abs(v), 256.0 / 563);
}

double ProPhotoNaLinearni(double v)
{
    const double a = std::abs(v);
    return a <= 16.0 / 512 ? v / 16 : Znamenko(v) * std::pow(a, 1.8);
}

double LinearniNaProPhoto(double v)
{
    const double a = std::abs(v);
    return a >= 1.0 / 512 ? Znamenko(v) * std::pow(a, 1 / 1.8) : 16 * v;
}

constexpr double Rec2020Alfa = 1.09929682680944;
constexpr double Rec2020Beta = 0.018053968510807;

double Rec2020NaLinearni(double v)
{
    const double a = std::abs(v);
    if (a < Rec2020Beta * 4.5)
        return v / 4.5;
    return Znamenko(v) * std::pow((a + Rec2020Alfa - 1) / Rec2020Alfa, 1 / 0.45);
}

double LinearniNaRec2020(double v)
{
    const double a = std::abs(v);
    if (a > Rec2020Beta)
        return Znamenko(v) * (Rec2020Alfa * std::pow(a, 0.45) - (Rec2020Alfa - 1));
    return 4.5 * v;
}

template <typename F> Trojice KazdaSlozka(const Trojice &t, F f)
{
    return {f(t[0]), f(t[1]), f(t[2])};
}

Trojice Orizni(const Trojice &srgb)
{
    return KazdaSlozka(srgb, [](double v) { return std::clamp(v, 0.0, 1.0); });
}

bool KonecnaTrojice(const Trojice &t)
{
    return std::isfinite(t[0]) && std::isfinite(t[1]) && std::isfinite(t[2]);
}

TColor BarvaZOrizleho(const Trojice &srgb)
{
    return RGBBarva(KanalNaBajt(srgb[0]), KanalNaBajt(srgb[1]), KanalNaBajt(srgb[2]));
}

constexpr double Pi = 3.14159265358979323846;

} // namespace

double SrgbNaLinearni(double v)
{
    const double a = std::abs(v);
    return a <= 0.04045 ? v / 12.92 : Znamenko(v) * std::pow((a + 0.055) / 1.055, 2.4);
}

double LinearniNaSrgb(double v)
{
    const double a = std::abs(v);
    return a <= 0.0031308 ? v * 12.92 : Znamenko(v) * (1.055 * std::pow(a, 1 / 2.4) - 0.055);
}

Trojice SrgbNaLinearni(const Trojice &srgb)
{
    return KazdaSlozka(srgb, [](double v) { return SrgbNaLinearni(v); });
}

Trojice LinearniNaSrgb(const Trojice &linearni)
{
    return KazdaSlozka(linearni, [](double v) { return LinearniNaSrgb(v); });
}

Trojice LinearniSrgbNaXyzD65(const Trojice &linearni)
{
    return Nasob(SrgbNaXyz, linearni);
}
Trojice XyzD65NaLinearniSrgb(const Trojice &xyz)
{
    return Nasob(XyzNaSrgb, xyz);
}
Trojice XyzD65NaD50(const Trojice &xyz)
{
    return Nasob(D65NaD50, xyz);
}
Trojice XyzD50NaD65(const Trojice &xyz)
{
    return Nasob(D50NaD65, xyz);
}

Trojice ProstorNaXyzD65(EProstor prostor, const Trojice &s)
{
    switch (prostor) {
    case EProstor::Srgb:
        return Nasob(SrgbNaXyz, SrgbNaLinearni(s));
    case EProstor::SrgbLinearni:
        return Nasob(SrgbNaXyz, s);
    case EProstor::DisplayP3:
        return Nasob(P3NaXyz, SrgbNaLinearni(s));
    case EProstor::A98Rgb:
        return Nasob(A98NaXyz, KazdaSlozka(s, A98NaLinearni));
    case EProstor::ProPhotoRgb:
        return XyzD50NaD65(Nasob(ProPhotoNaXyzD50, KazdaSlozka(s, ProPhotoNaLinearni)));
    case EProstor::Rec2020:
        return Nasob(Rec2020NaXyz, KazdaSlozka(s, Rec2020NaLinearni));
    case EProstor::XyzD50:
        return XyzD50NaD65(s);
    case EProstor::XyzD65:
        return s;
    }
    return s;
}

Trojice XyzD65NaProstor(EProstor prostor, const Trojice &xyz)
{
    switch (prostor) {
    case EProstor::Srgb:
        return LinearniNaSrgb(Nasob(XyzNaSrgb, xyz));
    case EProstor::SrgbLinearni:
        return Nasob(XyzNaSrgb, xyz);
    case EProstor::DisplayP3:
        return LinearniNaSrgb(Nasob(XyzNaP3, xyz));
    case EProstor::A98Rgb:
        return KazdaSlozka(Nasob(XyzNaA98, xyz), LinearniNaA98);
    case EProstor::ProPhotoRgb:
        return KazdaSlozka(Nasob(XyzD50NaProPhoto, XyzD65NaD50(xyz)), LinearniNaProPhoto);
    case EProstor::Rec2020:
        return KazdaSlozka(Nasob(XyzNaRec2020, xyz), LinearniNaRec2020);
    case EProstor::XyzD50:
        return XyzD65NaD50(xyz);
    case EProstor::XyzD65:
        return xyz;
    }
    return xyz;
}

Trojice ProstorNaSrgb(EProstor prostor, const Trojice &slozky)
{
    if (prostor == EProstor::Srgb)
        return slozky;
    if (prostor == EProstor::SrgbLinearni)
        return LinearniNaSrgb(slozky);
    return XyzD65NaProstor(EProstor::Srgb, ProstorNaXyzD65(prostor, slozky));
}

Trojice SrgbNaProstor(EProstor prostor, const Trojice &srgb)
{
    if (prostor == EProstor::Srgb)
        return srgb;
    if (prostor == EProstor::SrgbLinearni)
        return SrgbNaLinearni(srgb);
    return XyzD65NaProstor(prostor, ProstorNaXyzD65(EProstor::Srgb, srgb));
}

Trojice XyzD65NaOklab(const Trojice &xyz)
{
    return Nasob(LmsNaOklab,
                 KazdaSlozka(Nasob(XyzNaLms, xyz), [](double v) { return std::cbrt(v); }));
}

Trojice OklabNaXyzD65(const Trojice &oklab)
{
    return Nasob(LmsNaXyz,
                 KazdaSlozka(Nasob(OklabNaLms, oklab), [](double v) { return v * v * v; }));
}

Trojice LinearniSrgbNaOklab(const Trojice &linearni)
{
    return Nasob(LmsNaOklab,
                 KazdaSlozka(Nasob(SrgbNaLms, linearni), [](double v) { return std::cbrt(v); }));
}

Trojice OklabNaLinearniSrgb(const Trojice &oklab)
{
    return Nasob(LmsNaSrgb,
                 KazdaSlozka(Nasob(OklabNaLms, oklab), [](double v) { return v * v * v; }));
}

Trojice SrgbNaOklab(const Trojice &srgb)
{
    return LinearniSrgbNaOklab(SrgbNaLinearni(srgb));
}
Trojice OklabNaSrgb(const Trojice &oklab)
{
    return LinearniNaSrgb(OklabNaLinearniSrgb(oklab));
}

Trojice NaPolarni(const Trojice &lab)
{
    const double c = std::hypot(lab[1], lab[2]);
    double h = c == 0 ? 0.0 : std::atan2(lab[2], lab[1]) * 180 / Pi;
    if (h < 0)
        h += 360;
    // A tiny negative angle plus 360 rounds to 360 itself.
    if (h >= 360)
        h -= 360;
    return {lab[0], c, h};
}

Trojice ZPolarni(const Trojice &lch)
{
    const double r = lch[2] * Pi / 180;
    return {lch[0], lch[1] * std::cos(r), lch[1] * std::sin(r)};
}

Trojice SrgbNaOklch(const Trojice &srgb)
{
    return NaPolarni(SrgbNaOklab(srgb));
}
Trojice OklchNaSrgb(const Trojice &oklch)
{
    return OklabNaSrgb(ZPolarni(oklch));
}

Trojice XyzD50NaLab(const Trojice &xyz)
{
    constexpr double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
    Trojice f{};
    for (int i = 0; i < 3; ++i) {
        const double v = xyz[i] / BilaD50[i];
        f[i] = v > epsilon ? std::cbrt(v) : (kappa * v + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Trojice LabNaXyzD50(const Trojice &lab)
{
    constexpr double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const double x = f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kappa;
    const double y = lab[0] > kappa * epsilon ? f1 * f1 * f1 : lab[0] / kappa;
    const double z = f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kappa;
    return {x * BilaD50[0], y * BilaD50[1], z * BilaD50[2]};
}

Trojice SrgbNaLab(const Trojice &srgb)
{
    return XyzD50NaLab(XyzD65NaD50(ProstorNaXyzD65(EProstor::Srgb, srgb)));
}

Trojice LabNaSrgb(const Trojice &lab)
{
    return XyzD65NaProstor(EProstor::Srgb, XyzD50NaD65(LabNaXyzD50(lab)));
}

Trojice SrgbNaLch(const Trojice &srgb)
{
    return NaPolarni(SrgbNaLab(srgb));
}
Trojice LchNaSrgb(const Trojice &lch)
{
    return LabNaSrgb(ZPolarni(lch));
}

double DeltaEOK(const Trojice &a, const Trojice &b)
{
    const double dl = a[0] - b[0], da = a[1] - b[1], db = a[2] - b[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

Trojice BarvaNaSrgb(TColor barva)
{
    return {CervenaZ(barva) / 255.0, ZelenaZ(barva) / 255.0, ModraZ(barva) / 255.0};
}

bool VGamutuSrgb(const Trojice &srgb)
{
    return srgb[0] >= 0 && srgb[0] <= 1 && srgb[1] >= 0 && srgb[1] <= 1 && srgb[2] >= 0 &&
           srgb[2] <= 1;
}

Trojice MapujDoSrgb(const Trojice &oklch)
{
    // A text may hold anything; a NaN or infinity must not reach the search,
    // which would never end with an infinite chroma.
    if (!KonecnaTrojice(oklch))
        return {0, 0, 0};
    if (oklch[0] >= 1)
        return {1, 1, 1};
    if (oklch[0] <= 0)
        return {0, 0, 0};
    const Trojice puvodni = OklchNaSrgb(oklch);
    if (VGamutuSrgb(puvodni))
        return puvodni;

    constexpr double jnd = 0.02, epsilon = 0.0001;
    Trojice soucasna = oklch;
    Trojice orizla = Orizni(puvodni);
    double e = DeltaEOK(SrgbNaOklab(orizla), ZPolarni(soucasna));
    if (e < jnd)
        return orizla;
    double min = 0, max = oklch[1];
    bool minVGamutu = true;
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2;
        soucasna[1] = chroma;
        const Trojice srgb = OklchNaSrgb(soucasna);
        if (minVGamutu && VGamutuSrgb(srgb)) {
            min = chroma;
            continue;
        }
        orizla = Orizni(srgb);
        e = DeltaEOK(SrgbNaOklab(orizla), ZPolarni(soucasna));
        if (e < jnd) {
            if (jnd - e < epsilon)
                return orizla;
            minVGamutu = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return orizla;
}

int KanalNaBajt(double v)
{
    // Written so that NaN lands on 0 instead of an undefined conversion.
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return int(std::round(v * 255));
}

TColor OklchNaBarvu(const Trojice &oklch)
{
    return BarvaZOrizleho(MapujDoSrgb(oklch));
}
TColor OklabNaBarvu(const Trojice &oklab)
{
    return OklchNaBarvu(NaPolarni(oklab));
}

TColor SrgbNaBarvu(const Trojice &srgb)
{
    // Checked in sRGB itself first: a colour inside needs no trip through OKLCH.
    if (VGamutuSrgb(srgb))
        return BarvaZOrizleho(srgb);
    if (!KonecnaTrojice(srgb))
        return 0;
    return OklchNaBarvu(SrgbNaOklch(srgb));
}

TColor LabNaBarvu(const Trojice &lab)
{
    return SrgbNaBarvu(LabNaSrgb(lab));
}
TColor LchNaBarvu(const Trojice &lch)
{
    return SrgbNaBarvu(LchNaSrgb(lch));
}
TColor ProstorNaBarvu(EProstor prostor, const Trojice &slozky)
{
    return SrgbNaBarvu(ProstorNaSrgb(prostor, slozky));
}

} // namespace BarevneProstory
