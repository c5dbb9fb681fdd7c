#include "Jadro/Formaty.h"

#include "Jadro/WebBarvy.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char *const nazvyFormatu[PocetFormatu] = {"dec", "hex", "rgb", "list", "hsl", "hsv", "float", "name"};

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
    TSkladac &cislo(int v)
    {
        char obracene[12];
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

double Linearni(int kanal)
{
    static const std::array<double, 256> tabulka = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return tabulka[size_t(kanal)];
}

double FunkceLab(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

TLab NaLab(TColor barva)
{
    const double r = Linearni(CervenaZ(barva));
    const double g = Linearni(ZelenaZ(barva));
    const double b = Linearni(ModraZ(barva));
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
    const double T = 1 - 0.17 * std::cos((hp - 30) * Radiany) + 0.24 * std::cos(2 * hp * Radiany)
                     + 0.32 * std::cos((3 * hp + 6) * Radiany) - 0.20 * std::cos((4 * hp - 63) * Radiany);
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
    {"grey", RGBBarva(128, 128, 128)},
    {"darkgrey", RGBBarva(169, 169, 169)},
    {"dimgrey", RGBBarva(105, 105, 105)},
    {"lightgray", RGBBarva(211, 211, 211)},
    {"slategrey", RGBBarva(112, 128, 144)},
    {"lightslategrey", RGBBarva(119, 136, 153)},
    {"darkslategrey", RGBBarva(47, 79, 79)},
    {"rebeccapurple", RGBBarva(102, 51, 153)},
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
        t.text(hsv ? "HSV(" : "HSL(").cislo(o.odstin).text(", ").cislo(sytost).text("%, ").cislo(treti).text("%)");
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

    const TLab lab = NaLab(barva);
    const TPojmenovana *nejblizsi = nullptr;
    double nejmensi = 0;
    for (const TPojmenovana &p : tabulka) {
        if (nejblizsi) {
            const double dolniMez = std::abs(p.lab.L - lab.L) / VahaSvetlosti((p.lab.L + lab.L) / 2);
            if (dolniMez >= nejmensi)
                continue;
        }
        const double d = RozdilLab(lab, p.lab);
        if (!nejblizsi || d < nejmensi) {
            nejblizsi = &p;
            nejmensi = d;
        }
    }
    if (presne)
        *presne = false;
    return nejblizsi->nazev;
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
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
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
