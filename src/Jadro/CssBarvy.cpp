#include "Jadro/CssBarvy.h"

#include "Jadro/BarevneProstory.h"
#include "Jadro/Formaty.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace BarevneProstory;

namespace {

const struct {
    const char *nazev;
    ECssFunkce funkce;
} nazvyFunkci[] = {
    {"rgba", ECssFunkce::Rgb},    {"rgb", ECssFunkce::Rgb},     {"hsla", ECssFunkce::Hsl},
    {"hsl", ECssFunkce::Hsl},     {"hwb", ECssFunkce::Hwb},     {"lab", ECssFunkce::Lab},
    {"lch", ECssFunkce::Lch},     {"oklab", ECssFunkce::Oklab}, {"oklch", ECssFunkce::Oklch},
    {"color", ECssFunkce::Color},
};

// The function and what follows its opening parenthesis.
ECssFunkce funkce(QStringView text, QStringView *vnitrek)
{
    for (const auto &f : nazvyFunkci) {
        const QLatin1String nazev(f.nazev);
        if (!text.startsWith(nazev, Qt::CaseInsensitive))
            continue;
        QStringView zbytek = text.mid(nazev.size());
        while (!zbytek.isEmpty() && JeMezera(zbytek.front()))
            zbytek = zbytek.mid(1);
        if (!zbytek.startsWith(QLatin1Char('(')))
            continue;
        if (vnitrek)
            *vnitrek = zbytek.mid(1);
        return f.funkce;
    }
    return ECssFunkce::Zadna;
}

// One component as written.
struct TSlozka {
    enum EDruh { Cislo, Procento, Uhel, Zadna } druh = Cislo;
    double hodnota = 0; // an angle already in degrees
};

bool jeCislice(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// CSS <number>: [+-] digits [. digits] [e [+-] digits], or [+-] . digits [...].
// Returns its length at the start of `t`, 0 when there is none.
qsizetype delkaCisla(QStringView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    qsizetype cislic = 0;
    for (; i < t.size() && jeCislice(t[i]); ++i)
        ++cislic;
    if (i + 1 < t.size() && t[i] == QLatin1Char('.') && jeCislice(t[i + 1])) {
        ++i;
        for (; i < t.size() && jeCislice(t[i]); ++i)
            ++cislic;
    }
    if (cislic == 0)
        return 0;
    // An exponent only when digits follow, so that "1em" stays a unit.
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            ++j;
        if (j < t.size() && jeCislice(t[j])) {
            while (j < t.size() && jeCislice(t[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The number `delkaCisla` found, in the C locale whatever the user's is.
bool prevedCislo(QStringView cislo, double &v)
{
    char znaky[64];
    if (cislo.startsWith(QLatin1Char('+')))
        cislo = cislo.mid(1);
    if (cislo.size() >= qsizetype(sizeof znaky)) {
        // Rare enough that Qt's slower conversion may take it.
        bool ok = false;
        v = cislo.toDouble(&ok);
        return ok && std::isfinite(v);
    }
    for (qsizetype i = 0; i < cislo.size(); ++i)
        znaky[i] = char(cislo[i].unicode());
    const auto [konec, chyba] = std::from_chars(znaky, znaky + cislo.size(), v);
    return chyba == std::errc() && konec == znaky + cislo.size() && std::isfinite(v);
}

bool ctiSlozku(QStringView token, TSlozka &s)
{
    if (token.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        s.druh = TSlozka::Zadna;
        return true;
    }
    const qsizetype n = delkaCisla(token);
    if (n == 0)
        return false;
    double v = 0;
    if (!prevedCislo(token.left(n), v))
        return false;
    const QStringView jednotka = token.mid(n);
    s.hodnota = v;
    if (jednotka.isEmpty()) {
        s.druh = TSlozka::Cislo;
        return true;
    }
    if (jednotka == QLatin1String("%")) {
        s.druh = TSlozka::Procento;
        return true;
    }
    const struct {
        const char *nazev;
        double stupnu;
    } uhly[] = {{"deg", 1}, {"grad", 0.9}, {"rad", 180 / 3.14159265358979323846}, {"turn", 360}};
    for (const auto &u : uhly)
        if (jednotka.compare(QLatin1String(u.nazev), Qt::CaseInsensitive) == 0) {
            s.druh = TSlozka::Uhel;
            s.hodnota = v * u.stupnu;
            return true;
        }
    return false;
}

// What lies between the parentheses, split into its parts.
struct TObsah {
    QStringView prostor; // the first word of color()
    TSlozka slozky[3];
    bool carky = false; // the legacy comma syntax
};

bool rozdelCarkami(QStringView vnitrek, TObsah &o)
{
    QStringView casti[4];
    int n = 0;
    qsizetype zacatek = 0;
    for (qsizetype i = 0; i <= vnitrek.size(); ++i)
        if (i == vnitrek.size() || vnitrek[i] == QLatin1Char(',')) {
            if (n == 4)
                return false;
            casti[n++] = OrizniMezery(vnitrek.mid(zacatek, i - zacatek));
            zacatek = i + 1;
        }
    if (n < 3)
        return false;
    o.carky = true;
    for (int i = 0; i < n; ++i) {
        TSlozka s;
        // The comma syntax knows no `none`.
        if (!ctiSlozku(casti[i], s) || s.druh == TSlozka::Zadna)
            return false;
        if (i < 3)
            o.slozky[i] = s;
        else if (s.druh == TSlozka::Uhel)
            return false;
    }
    return true;
}

// The space syntax: [space] c1 c2 c3 [/ alpha]; the slash need not stand
// between blanks.
bool rozdelMezerami(QStringView vnitrek, bool sProstorem, TObsah &o)
{
    QStringView tokeny[7];
    int n = 0;
    qsizetype i = 0;
    while (i < vnitrek.size()) {
        if (JeMezera(vnitrek[i])) {
            ++i;
            continue;
        }
        qsizetype konec = i + 1;
        if (vnitrek[i] != QLatin1Char('/'))
            while (konec < vnitrek.size() && !JeMezera(vnitrek[konec]) &&
                   vnitrek[konec] != QLatin1Char('/'))
                ++konec;
        if (n == 7)
            return false;
        tokeny[n++] = vnitrek.mid(i, konec - i);
        i = konec;
    }
    int k = 0;
    if (sProstorem) {
        if (n == 0)
            return false;
        o.prostor = tokeny[k++];
    }
    if (n - k != 3 && n - k != 5)
        return false;
    for (int j = 0; j < 3; ++j)
        if (tokeny[k + j] == QLatin1String("/") || !ctiSlozku(tokeny[k + j], o.slozky[j]))
            return false;
    if (n - k == 5) {
        TSlozka alfa;
        if (tokeny[k + 3] != QLatin1String("/") || !ctiSlozku(tokeny[k + 4], alfa) ||
            alfa.druh == TSlozka::Uhel)
            return false;
    }
    return true;
}

// A number, or a percentage of `proSto`; `none` is 0. No angle.
bool hodnota(const TSlozka &s, double proSto, double &v)
{
    switch (s.druh) {
    case TSlozka::Cislo:
        v = s.hodnota;
        return true;
    case TSlozka::Procento:
        v = s.hodnota / 100 * proSto;
        return true;
    case TSlozka::Zadna:
        v = 0;
        return true;
    case TSlozka::Uhel:
        break;
    }
    return false;
}

// A hue in degrees, 0 to under 360: a number or an angle.
bool odstin(const TSlozka &s, double &h)
{
    if (s.druh == TSlozka::Procento)
        return false;
    h = s.druh == TSlozka::Zadna ? 0.0 : std::fmod(s.hodnota, 360.0);
    if (h < 0)
        h += 360;
    return true;
}

bool prostorPodleNazvu(QStringView nazev, EProstor &p)
{
    const struct {
        const char *nazev;
        EProstor prostor;
    } prostory[] = {
        {"srgb", EProstor::Srgb},
        {"srgb-linear", EProstor::SrgbLinearni},
        {"display-p3", EProstor::DisplayP3},
        {"a98-rgb", EProstor::A98Rgb},
        {"prophoto-rgb", EProstor::ProPhotoRgb},
        {"rec2020", EProstor::Rec2020},
        {"xyz", EProstor::XyzD65},
        {"xyz-d50", EProstor::XyzD50},
        {"xyz-d65", EProstor::XyzD65},
    };
    for (const auto &x : prostory)
        if (nazev.compare(QLatin1String(x.nazev), Qt::CaseInsensitive) == 0) {
            p = x.prostor;
            return true;
        }
    return false;
}

// hsl(h 100% 50%) of CSS in 0-1, for hwb().
Trojice CistyOdstin(double h)
{
    auto f = [h](int n) {
        const double k = std::fmod(n + h / 30, 12.0);
        return 0.5 - 0.5 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

bool barvaZObsahu(ECssFunkce f, const TObsah &o, TColor &barva)
{
    const TSlozka *s = o.slozky;
    double a = 0, b = 0, c = 0;
    switch (f) {
    case ECssFunkce::Rgb: {
        int k[3];
        for (int i = 0; i < 3; ++i) {
            double v;
            if (!hodnota(s[i], 255, v))
                return false;
            k[i] = int(std::round(std::clamp(v, 0.0, 255.0)));
        }
        barva = RGBBarva(k[0], k[1], k[2]);
        return true;
    }
    case ECssFunkce::Hsl: {
        if (!odstin(s[0], a) || !hodnota(s[1], 100, b) || !hodnota(s[2], 100, c))
            return false;
        // The exact integer conversion the older HSL form uses, so that both
        // read the same text alike.
        qint64 tisiciny = std::llround(a * 1000);
        if (tisiciny >= 360000)
            tisiciny = 0;
        barva = HslNaBarvu(tisiciny, std::llround(std::clamp(b, 0.0, 100.0) * 1000),
                           std::llround(std::clamp(c, 0.0, 100.0) * 1000));
        return true;
    }
    case ECssFunkce::Hwb: {
        if (!odstin(s[0], a) || !hodnota(s[1], 100, b) || !hodnota(s[2], 100, c))
            return false;
        const double w = std::clamp(b, 0.0, 100.0) / 100, k = std::clamp(c, 0.0, 100.0) / 100;
        Trojice rgb;
        if (w + k >= 1) {
            const double seda = w / (w + k);
            rgb = {seda, seda, seda};
        } else {
            rgb = CistyOdstin(a);
            for (double &x : rgb)
                x = x * (1 - w - k) + w;
        }
        barva = RGBBarva(KanalNaBajt(rgb[0]), KanalNaBajt(rgb[1]), KanalNaBajt(rgb[2]));
        return true;
    }
    case ECssFunkce::Lab:
    case ECssFunkce::Oklab: {
        const bool ok = f == ECssFunkce::Oklab;
        if (!hodnota(s[0], ok ? 1 : 100, a) || !hodnota(s[1], ok ? 0.4 : 125, b) ||
            !hodnota(s[2], ok ? 0.4 : 125, c))
            return false;
        a = std::clamp(a, 0.0, ok ? 1.0 : 100.0);
        barva = ok ? OklabNaBarvu({a, b, c}) : LabNaBarvu({a, b, c});
        return true;
    }
    case ECssFunkce::Lch:
    case ECssFunkce::Oklch: {
        const bool ok = f == ECssFunkce::Oklch;
        if (!hodnota(s[0], ok ? 1 : 100, a) || !hodnota(s[1], ok ? 0.4 : 150, b) ||
            !odstin(s[2], c))
            return false;
        a = std::clamp(a, 0.0, ok ? 1.0 : 100.0);
        b = std::max(b, 0.0);
        barva = ok ? OklchNaBarvu({a, b, c}) : LchNaBarvu({a, b, c});
        return true;
    }
    case ECssFunkce::Color: {
        EProstor prostor;
        if (!prostorPodleNazvu(o.prostor, prostor) || !hodnota(s[0], 1, a) ||
            !hodnota(s[1], 1, b) || !hodnota(s[2], 1, c))
            return false;
        barva = ProstorNaBarvu(prostor, {a, b, c});
        return true;
    }
    case ECssFunkce::Zadna:
        break;
    }
    return false;
}

} // namespace

ECssFunkce CssFunkce(QStringView text)
{
    return funkce(text, nullptr);
}

bool PrectiCssBarvu(QStringView text, TColor *barva)
{
    QStringView vnitrek;
    const ECssFunkce f = funkce(OrizniMezery(text), &vnitrek);
    if (f == ECssFunkce::Zadna)
        return false;
    vnitrek = OrizniMezery(vnitrek);
    if (!vnitrek.endsWith(QLatin1Char(')')))
        return false;
    vnitrek.chop(1);
    if (vnitrek.contains(QLatin1Char('(')) || vnitrek.contains(QLatin1Char(')')))
        return false;
    TObsah obsah;
    const bool carky = vnitrek.contains(QLatin1Char(','));
    // Only the older functions have the comma syntax.
    if (carky && f != ECssFunkce::Rgb && f != ECssFunkce::Hsl)
        return false;
    if (carky ? !rozdelCarkami(vnitrek, obsah)
              : !rozdelMezerami(vnitrek, f == ECssFunkce::Color, obsah))
        return false;
    TColor vysledek = 0;
    if (!barvaZObsahu(f, obsah, vysledek))
        return false;
    *barva = vysledek;
    return true;
}

QStringView OrizniMezery(QStringView t)
{
    while (!t.isEmpty() && JeMezera(t.front()))
        t = t.mid(1);
    while (!t.isEmpty() && JeMezera(t.back()))
        t.chop(1);
    return t;
}
