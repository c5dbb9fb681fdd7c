#include "Jadro/Formaty.h"

#include "Jadro/BarevneProstory.h"
#include "Jadro/LinearniSrgb.h"
#include "Jadro/WebBarvy.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const char *const nazvyFormatu[PocetFormatu] = {"dec", "hex",   "rgb",  "list",  "hsl",
                                                "hsv", "float", "name", "oklch", "oklab",
                                                "lab", "lch",   "hwb",  "p3"};

// Decimals of the display-p3 components: the fewest with which every 8-bit
// colour reads back as itself.
constexpr int DesetinnychP3 = 4;

// Rounding of a non-negative fraction to the nearest integer, halves up.
// Integer arithmetic, so that a half is a half and not 0.4999…
constexpr qint64 Zaokrouhli(qint64 citatel, qint64 jmenovatel)
{
    return (2 * citatel + jmenovatel) / (2 * jmenovatel);
}

// A short Latin-1 text built in place: QString::arg() would cost more than
// the whole conversion.
class TSkladac {
public:
    TSkladac &text(const char *t)
    {
        while (*t)
            m_buf[m_n++] = *t++;
        return *this;
    }
    TSkladac &cislo(qint64 v)
    {
        char obracene[24];
        int n = 0;
        do {
            obracene[n++] = char('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n > 0)
            m_buf[m_n++] = obracene[--n];
        return *this;
    }
    TSkladac &hex2(int v)
    {
        static const char cislice[] = "0123456789ABCDEF";
        m_buf[m_n++] = cislice[(v >> 4) & 0xF];
        m_buf[m_n++] = cislice[v & 0xF];
        return *this;
    }
    // Three decimals of v / 255, rounded.
    TSkladac &desetinne(int v)
    {
        const int tisiciny = int(Zaokrouhli(1000 * qint64(v), 255));
        cislo(tisiciny / 1000).text(".");
        m_buf[m_n++] = char('0' + tisiciny / 100 % 10);
        m_buf[m_n++] = char('0' + tisiciny / 10 % 10);
        m_buf[m_n++] = char('0' + tisiciny % 10);
        return *this;
    }
    // `v` rounded to `mist` decimals (halves away from zero), all of them
    // written, so that columns of such numbers line up. A value that rounds
    // to zero has no minus sign.
    TSkladac &pevne(double v, int mist)
    {
        qint64 nasobek = 1;
        for (int i = 0; i < mist; ++i)
            nasobek *= 10;
        qint64 n = std::llround(v * double(nasobek));
        if (n < 0) {
            text("-");
            n = -n;
        }
        cislo(n / nasobek);
        if (mist == 0)
            return *this;
        text(".");
        const qint64 zlomek = n % nasobek;
        for (qint64 rad = nasobek / 10; rad > 0; rad /= 10)
            m_buf[m_n++] = char('0' + zlomek / rad % 10);
        return *this;
    }
    // The hue of a polar form: a rounding up to 360 is 0 again.
    TSkladac &odstin(double h, int mist)
    {
        const double nasobek = std::pow(10.0, mist);
        return pevne(std::round(h * nasobek) >= 360 * nasobek ? 0.0 : h, mist);
    }
    QString vysledek(bool mala) const
    {
        QString s = QString::fromLatin1(m_buf, m_n);
        return mala ? s.toLower() : s;
    }

private:
    char m_buf[64];
    int m_n = 0;
};

struct TOdstinSytost {
    int odstin = 0; // whole degrees 0-359
    int max = 0;
    int min = 0;
};

// Hue in whole degrees of an RGB colour; 0 for a grey.
TOdstinSytost Odstin(int r, int g, int b)
{
    TOdstinSytost v;
    v.max = std::max({r, g, b});
    v.min = std::min({r, g, b});
    const int d = v.max - v.min;
    if (d == 0)
        return v;
    // Hue in sixtieths of the rotation times d, made non-negative first so
    // that the rounding never meets a negative half.
    qint64 citatel;
    if (v.max == r)
        citatel = 60 * qint64(g - b) + (g < b ? 360 * qint64(d) : 0);
    else if (v.max == g)
        citatel = 60 * qint64(b - r) + 120 * qint64(d);
    else
        citatel = 60 * qint64(r - g) + 240 * qint64(d);
    // 359.5 and above round to 360, which is 0 again.
    v.odstin = int(Zaokrouhli(citatel, d) % 360);
    return v;
}

// Hue in tenths of a degree 0-3599, exact, as Odstin() does in whole degrees.
int OdstinDesetiny(int r, int g, int b)
{
    const int max = std::max({r, g, b}), min = std::min({r, g, b});
    const int d = max - min;
    if (d == 0)
        return 0;
    qint64 citatel;
    if (max == r)
        citatel = 600 * qint64(g - b) + (g < b ? 3600 * qint64(d) : 0);
    else if (max == g)
        citatel = 600 * qint64(b - r) + 1200 * qint64(d);
    else
        citatel = 600 * qint64(r - g) + 2400 * qint64(d);
    return int(Zaokrouhli(citatel, d) % 3600);
}

// Tenths as "12.3".
void Desetiny(TSkladac &t, int desetiny)
{
    t.cislo(desetiny / 10).text(".").cislo(desetiny % 10);
}

// The CSS Color 4 forms. A grey (three equal channels) has hue 0: its
// computed hue is only rounding noise.
void CssTvar(TSkladac &t, TColor barva, EFormat format)
{
    using namespace BarevneProstory;
    const int r = CervenaZ(barva), g = ZelenaZ(barva), b = ModraZ(barva);
    const bool seda = r == g && g == b;
    const Trojice srgb = BarvaNaSrgb(barva);
    switch (format) {
    case EFormat::Oklch: {
        const Trojice lch = SrgbNaOklch(srgb);
        t.text("OKLCH(").pevne(lch[0] * 100, 3).text("% ").pevne(seda ? 0.0 : lch[1], 5).text(" ");
        t.odstin(seda ? 0.0 : lch[2], 2).text(")");
        break;
    }
    case EFormat::Oklab: {
        const Trojice lab = SrgbNaOklab(srgb);
        t.text("OKLAB(").pevne(lab[0] * 100, 3).text("% ").pevne(seda ? 0.0 : lab[1], 5).text(" ");
        t.pevne(seda ? 0.0 : lab[2], 5).text(")");
        break;
    }
    case EFormat::Lab: {
        const Trojice lab = SrgbNaLab(srgb);
        t.text("LAB(").pevne(lab[0], 2).text(" ").pevne(seda ? 0.0 : lab[1], 2).text(" ");
        t.pevne(seda ? 0.0 : lab[2], 2).text(")");
        break;
    }
    case EFormat::Lch: {
        const Trojice lch = SrgbNaLch(srgb);
        t.text("LCH(").pevne(lch[0], 2).text(" ").pevne(seda ? 0.0 : lch[1], 2).text(" ");
        t.odstin(seda ? 0.0 : lch[2], 2).text(")");
        break;
    }
    case EFormat::Hwb: {
        const int max = std::max({r, g, b}), min = std::min({r, g, b});
        t.text("HWB(");
        Desetiny(t, OdstinDesetiny(r, g, b));
        t.text(" ");
        Desetiny(t, int(Zaokrouhli(1000 * qint64(min), 255)));
        t.text("% ");
        Desetiny(t, int(Zaokrouhli(1000 * qint64(255 - max), 255)));
        t.text("%)");
        break;
    }
    case EFormat::P3: {
        const Trojice p3 = SrgbNaProstor(EProstor::DisplayP3, srgb);
        t.text("COLOR(DISPLAY-P3 ")
            .pevne(p3[0], DesetinnychP3)
            .text(" ")
            .pevne(p3[1], DesetinnychP3);
        t.text(" ").pevne(p3[2], DesetinnychP3).text(")");
        break;
    }
    default:
        break;
    }
}

// "HSL(h, s%, l%)" or "HSV(h, s%, v%)": the second and third numbers.
void SytostASvetlost(const TOdstinSytost &o, bool hsv, int &sytost, int &treti)
{
    const int d = o.max - o.min;
    if (hsv) {
        treti = int(Zaokrouhli(100 * qint64(o.max), 255));
        sytost = o.max == 0 ? 0 : int(Zaokrouhli(100 * qint64(d), o.max));
        return;
    }
    const int soucet = o.max + o.min;
    treti = int(Zaokrouhli(100 * qint64(soucet), 510));
    const int jmenovatel = 255 - std::abs(soucet - 255);
    sytost = jmenovatel == 0 ? 0 : int(Zaokrouhli(100 * qint64(d), jmenovatel));
}

// ---- CIELAB (D65) and CIEDE2000 ----

struct TLab {
    double L = 0, a = 0, b = 0;
    double C = 0; // chroma of a and b, needed by every comparison
};

double FunkceLab(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

TLab NaLab(TColor barva)
{
    const double r = LinearniSrgb(CervenaZ(barva));
    const double g = LinearniSrgb(ZelenaZ(barva));
    const double b = LinearniSrgb(ModraZ(barva));
    // sRGB to XYZ, then relative to the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = FunkceLab(x), fy = FunkceLab(y), fz = FunkceLab(z);
    TLab lab;
    lab.L = 116 * fy - 16;
    lab.a = 500 * (fx - fy);
    lab.b = 200 * (fy - fz);
    lab.C = std::hypot(lab.a, lab.b);
    return lab;
}

constexpr double Pi = 3.14159265358979323846;
constexpr double Stupne = 180.0 / Pi;
constexpr double Radiany = Pi / 180.0;
constexpr double Cos30 = 0.86602540378443864676, Sin30 = 0.5;
constexpr double Cos6 = 0.99452189536827333692, Sin6 = 0.10452846326765347140;
constexpr double Cos63 = 0.45399049973954679156, Sin63 = 0.89100652418836786236;

// The lightness weight S_L: the lightness term alone, divided by it, is a
// lower bound of the whole difference, which lets the search skip most
// colours without any trigonometry.
double VahaSvetlosti(double prumerL)
{
    const double t = (prumerL - 50) * (prumerL - 50);
    return 1 + 0.015 * t / std::sqrt(20 + t);
}

double Mocnina7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// CIEDE2000 colour difference with kL = kC = kH = 1.
double RozdilLab(const TLab &p, const TLab &q)
{
    const double prumerC = (p.C + q.C) / 2;
    const double c7 = Mocnina7(prumerC);
    const double G = 0.5 * (1 - std::sqrt(c7 / (c7 + 6103515625.0))); // 25^7
    const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
    const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
    auto uhel = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) * Stupne;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = uhel(p.b, a1), h2 = uhel(q.b, a2);

    const double dL = q.L - p.L;
    const double dC = C2 - C1;
    double dh = 0;
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(dh * Radiany / 2);

    const double Lp = (p.L + q.L) / 2;
    const double Cp = (C1 + C2) / 2;
    double hp = h1 + h2;
    if (C1 * C2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hp /= 2;
        else
            hp = hp < 360 ? (hp + 360) / 2 : (hp - 360) / 2;
    }
    // T = 1 - 0.17 cos(h - 30) + 0.24 cos 2h + 0.32 cos(3h + 6) - 0.20 cos(4h - 63),
    // from one sine and cosine of h by the multiple-angle formulas.
    const double s1 = std::sin(hp * Radiany), c1 = std::cos(hp * Radiany);
    const double c2 = 2 * c1 * c1 - 1, s2 = 2 * s1 * c1;
    const double c3 = c1 * (4 * c1 * c1 - 3), s3 = s1 * (3 - 4 * s1 * s1);
    const double c4 = 2 * c2 * c2 - 1, s4 = 2 * s2 * c2;
    const double T = 1 - 0.17 * (c1 * Cos30 + s1 * Sin30) + 0.24 * c2 +
                     0.32 * (c3 * Cos6 - s3 * Sin6) - 0.20 * (c4 * Cos63 + s4 * Sin63);
    const double dTheta = 30 * std::exp(-((hp - 275) / 25) * ((hp - 275) / 25));
    const double Cp7 = Mocnina7(Cp);
    const double RC = 2 * std::sqrt(Cp7 / (Cp7 + 6103515625.0));
    const double SL = VahaSvetlosti(Lp);
    const double SC = 1 + 0.045 * Cp;
    const double SH = 1 + 0.015 * Cp * T;
    const double RT = -std::sin(2 * dTheta * Radiany) * RC;

    const double l = dL / SL, c = dC / SC, h = dH / SH;
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

// A lower bound of the CIEDE2000 difference without any trigonometry:
// ΔE² ≥ (ΔL/S_L)² + (1 - sin 60°)·(Δa'² + Δb'²)/S_C², because the rotation
// term |R_T| is at most 2·sin 60°, S_H never exceeds S_C, and the a' scale
// 1 + G lies between 1 and 1.5.
double DolniMez(const TLab &p, const TLab &q)
{
    const double l = (q.L - p.L) / VahaSvetlosti((p.L + q.L) / 2);
    const double sc = 1 + 0.045 * 1.5 * (p.C + q.C) / 2;
    const double ab = ((q.a - p.a) * (q.a - p.a) + (q.b - p.b) * (q.b - p.b)) / (sc * sc);
    return std::sqrt(l * l + (1 - 0.8660254037844386) * ab);
}

struct TPojmenovana {
    TColor barva;
    TLab lab;
    QString nazev;
};

TColor HodnotaWebBarvy(const TWebBarva &w)
{
    // "$BBGGRR" is the colour value itself in hexadecimal.
    return TColor(QByteArray(w.hodnota + 1).toUInt(nullptr, 16));
}

const std::vector<TPojmenovana> &Pojmenovane()
{
    static const std::vector<TPojmenovana> tabulka = [] {
        std::vector<TPojmenovana> t;
        t.reserve(PocetWebBarev);
        for (int i = 0; i < PocetWebBarev; ++i) {
            const TColor c = HodnotaWebBarvy(WebBarva(i));
            // Drop the "Web" prefix: the name as the palette shows it.
            t.push_back({c, NaLab(c), QString::fromLatin1(WebBarva(i).identifikator + 3)});
        }
        return t;
    }();
    return tabulka;
}

// CSS spellings the palette does not list: the "grey" forms and the one
// keyword newer than the 140 colours.
const struct {
    const char *nazev;
    TColor barva;
} dalsiNazvy[] = {
    {"grey", RGBBarva(128, 128, 128)},       {"darkgrey", RGBBarva(169, 169, 169)},
    {"dimgrey", RGBBarva(105, 105, 105)},    {"lightgray", RGBBarva(211, 211, 211)},
    {"slategrey", RGBBarva(112, 128, 144)},  {"lightslategrey", RGBBarva(119, 136, 153)},
    {"darkslategrey", RGBBarva(47, 79, 79)}, {"rebeccapurple", RGBBarva(102, 51, 153)},
};

} // namespace

QStringList NazvyFormatu()
{
    QStringList nazvy;
    for (const char *n : nazvyFormatu)
        nazvy << QString::fromLatin1(n);
    return nazvy;
}

bool FormatPodleNazvu(const QString &nazev, EFormat *format)
{
    for (int i = 0; i < PocetFormatu; ++i)
        if (nazev == QLatin1String(nazvyFormatu[i])) {
            if (format)
                *format = EFormat(i);
            return true;
        }
    return false;
}

QString TextFormatu(TColor barva, EFormat format, bool mala)
{
    const int r = CervenaZ(barva), g = ZelenaZ(barva), b = ModraZ(barva);
    TSkladac t;
    switch (format) {
    case EFormat::Dec:
        return QString::number(RGBBarva(r, g, b));
    case EFormat::Hex:
        t.text("#").hex2(r).hex2(g).hex2(b);
        break;
    case EFormat::Rgb:
        t.text("RGB(").cislo(r).text(", ").cislo(g).text(", ").cislo(b).text(")");
        break;
    case EFormat::Seznam:
        t.cislo(r).text(", ").cislo(g).text(", ").cislo(b);
        break;
    case EFormat::Hsl:
    case EFormat::Hsv: {
        const bool hsv = format == EFormat::Hsv;
        const TOdstinSytost o = Odstin(r, g, b);
        int sytost, treti;
        SytostASvetlost(o, hsv, sytost, treti);
        t.text(hsv ? "HSV(" : "HSL(")
            .cislo(o.odstin)
            .text(", ")
            .cislo(sytost)
            .text("%, ")
            .cislo(treti)
            .text("%)");
        break;
    }
    case EFormat::Float:
        t.desetinne(r).text(", ").desetinne(g).text(", ").desetinne(b);
        break;
    case EFormat::Nazev: {
        bool presne = false;
        const QString nazev = NejblizsiWebovaBarva(barva, &presne);
        const QString text = presne ? nazev : QLatin1Char('~') + nazev;
        return mala ? text.toLower() : text;
    }
    case EFormat::Oklch:
    case EFormat::Oklab:
    case EFormat::Lab:
    case EFormat::Lch:
    case EFormat::Hwb:
    case EFormat::P3:
        CssTvar(t, barva, format);
        break;
    }
    return t.vysledek(mala);
}

QString NejblizsiWebovaBarva(TColor barva, bool *presne)
{
    barva &= MaxBarva;
    const std::vector<TPojmenovana> &tabulka = Pojmenovane();
    for (const TPojmenovana &p : tabulka)
        if (p.barva == barva) {
            if (presne)
                *presne = true;
            return p.nazev;
        }

    // Start from the nearest by plain Lab distance: with a close first
    // bound, the lightness term alone rules out most of the table.
    const TLab lab = NaLab(barva);
    size_t nejblizsi = 0;
    double nejmensi = std::numeric_limits<double>::max();
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TLab &q = tabulka[i].lab;
        const double e = (q.L - lab.L) * (q.L - lab.L) + (q.a - lab.a) * (q.a - lab.a) +
                         (q.b - lab.b) * (q.b - lab.b);
        if (e < nejmensi) {
            nejmensi = e;
            nejblizsi = i;
        }
    }
    nejmensi = RozdilLab(lab, tabulka[nejblizsi].lab);
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TLab &q = tabulka[i].lab;
        if (i == nejblizsi || DolniMez(lab, q) > nejmensi)
            continue;
        const double d = RozdilLab(lab, q);
        // Of two equally near, the one listed first.
        if (d < nejmensi || (d == nejmensi && i < nejblizsi)) {
            nejmensi = d;
            nejblizsi = i;
        }
    }
    if (presne)
        *presne = false;
    return tabulka[nejblizsi].nazev;
}

double Ciede2000(double L1, double a1, double b1, double L2, double a2, double b2)
{
    const TLab p{L1, a1, b1, std::hypot(a1, b1)};
    const TLab q{L2, a2, b2, std::hypot(a2, b2)};
    return RozdilLab(p, q);
}

bool WebBarvaPodleNazvu(const QString &nazev, TColor *barva)
{
    // Every pasted text asks, so a text that cannot be a name (digits, "#",
    // parentheses, or longer than any name) is turned away at once.
    if (nazev.isEmpty() || nazev.size() > 32)
        return false;
    for (QChar c : nazev)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    static const QHash<QString, TColor> podleNazvu = [] {
        QHash<QString, TColor> h;
        for (const auto &d : dalsiNazvy)
            h.insert(QString::fromLatin1(d.nazev), d.barva);
        for (const TPojmenovana &p : Pojmenovane())
            h.insert(p.nazev.toLower(), p.barva);
        return h;
    }();
    const auto i = podleNazvu.constFind(nazev.toLower());
    if (i == podleNazvu.constEnd())
        return false;
    *barva = i.value();
    return true;
}

TColor HslNaBarvu(qint64 odstin, qint64 sytost, qint64 svetlost)
{
    // CSS: f(n) = L - S·min(L, 1-L)·max(-1, min(k-3, 9-k, 1)) with
    // k = (n + H/30) mod 12. Hue in millidegrees, S and L in thousandths of a
    // percent, so every step stays an exact integer up to the final rounding.
    const qint64 a = sytost * std::min(svetlost, 100000 - svetlost);
    auto kanal = [&](int n) {
        const qint64 k = (n * 30000 + odstin) % 360000;
        const qint64 t = std::max<qint64>(-30000, std::min({k - 90000, 270000 - k, qint64(30000)}));
        // value·3e14 = L·3e9 - a·t
        const qint64 citatel = 255 * (svetlost * 3000000000LL - a * t);
        return int(Zaokrouhli(citatel, 300000000000000LL));
    };
    return RGBBarva(kanal(0), kanal(8), kanal(4));
}

TColor HsvNaBarvu(qint64 odstin, qint64 sytost, qint64 jas)
{
    // CSS-style: f(n) = V - V·S·max(0, min(k, 4-k, 1)), k = (n + H/60) mod 6.
    auto kanal = [&](int n) {
        const qint64 k = (n * 60000 + odstin) % 360000;
        const qint64 t = std::max<qint64>(0, std::min({k, 240000 - k, qint64(60000)}));
        // value·6e14 = V·(6e9 - S·t)
        const qint64 citatel = 255 * (jas * (6000000000LL - sytost * t));
        return int(Zaokrouhli(citatel, 600000000000000LL));
    };
    return RGBBarva(kanal(5), kanal(3), kanal(1));
}
