#include "Jadro/ImportTvaru.h"

#include "Jadro/Barva.h"
#include "Jadro/CssBarvy.h"
#include "Jadro/Formaty.h"

#include <vector>

namespace {

// Anything above this many thousandths is out of every range; accumulation
// stops there, so that a megabyte of digits neither overflows nor slows down.
constexpr qint64 StropTisicin = qint64(1) << 40;

bool jeCislice(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A decimal number "[+|-]digits[.digits]" (either digit run may be empty,
// not both).
struct TCislo {
    qint64 tisiciny = 0;    // value × 1000, truncated, at most StropTisicin
    bool presne = true;     // no non-zero digit after the third decimal
    bool zaporne = false;   // a minus sign before a non-zero value
    bool desetinne = false; // written with a decimal point
    QStringView cislice;    // the decimal digits after the point
    qint64 cele = 0;        // the whole part, at most StropTisicin
};

// Reads the number at the start of `t` and returns what follows it; `ok`
// false when there is no number.
QStringView ctiCislo(QStringView t, TCislo &c, bool &ok)
{
    qsizetype i = 0;
    bool minus = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        minus = t[i++] == QLatin1Char('-');
    qsizetype cislic = 0;
    for (; i < t.size() && jeCislice(t[i]); ++i, ++cislic)
        c.cele = std::min(StropTisicin, c.cele * 10 + (t[i].unicode() - '0'));
    c.tisiciny = std::min(StropTisicin, c.cele * 1000);
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        c.desetinne = true;
        const qsizetype zacatek = ++i;
        qint64 rad = 100;
        for (; i < t.size() && jeCislice(t[i]); ++i, ++cislic) {
            const int d = t[i].unicode() - '0';
            if (rad > 0)
                c.tisiciny = std::min(StropTisicin, c.tisiciny + d * rad);
            else if (d != 0)
                c.presne = false;
            rad /= 10;
        }
        c.cislice = t.mid(zacatek, i - zacatek);
    }
    ok = cislic > 0;
    c.zaporne = minus && (c.tisiciny > 0 || !c.presne);
    return t.mid(i);
}

// A whole token that is a number with an optional unit (matched in any
// letter case); false when it is anything else.
bool ctiHodnotu(QStringView token, QLatin1String jednotka, TCislo &c)
{
    bool ok = false;
    QStringView zbytek = ctiCislo(token, c, ok);
    if (!ok)
        return false;
    return zbytek.isEmpty() || zbytek.compare(jednotka, Qt::CaseInsensitive) == 0;
}

bool vRozsahu(const TCislo &c, qint64 maxTisicin)
{
    return !c.zaporne && (c.tisiciny < maxTisicin || (c.tisiciny == maxTisicin && c.presne));
}

// The three values between the parentheses: separated by commas when there
// is a comma, else by blanks. False when there are not exactly three.
bool rozdelNaTri(QStringView vnitrek, QStringView casti[3])
{
    int n = 0;
    if (vnitrek.contains(QLatin1Char(','))) {
        qsizetype zacatek = 0;
        for (qsizetype i = 0; i <= vnitrek.size(); ++i)
            if (i == vnitrek.size() || vnitrek[i] == QLatin1Char(',')) {
                if (n == 3)
                    return false;
                casti[n++] = OrizniMezery(vnitrek.mid(zacatek, i - zacatek));
                zacatek = i + 1;
            }
    } else {
        qsizetype i = 0;
        while (i < vnitrek.size()) {
            while (i < vnitrek.size() && JeMezera(vnitrek[i]))
                ++i;
            const qsizetype zacatek = i;
            while (i < vnitrek.size() && !JeMezera(vnitrek[i]))
                ++i;
            if (i > zacatek) {
                if (n == 3)
                    return false;
                casti[n++] = vnitrek.mid(zacatek, i - zacatek);
            }
        }
    }
    return n == 3;
}

// "name(" with blanks allowed before the parenthesis, any letter case:
// returns what lies between the parentheses, or false.
bool funkce(QStringView text, QLatin1String nazev, QStringView &vnitrek)
{
    if (!text.startsWith(nazev, Qt::CaseInsensitive))
        return false;
    QStringView zbytek = text.mid(nazev.size());
    while (!zbytek.isEmpty() && JeMezera(zbytek.front()))
        zbytek = zbytek.mid(1);
    if (!zbytek.startsWith(QLatin1Char('(')))
        return false;
    vnitrek = zbytek.mid(1);
    return true;
}

void zapis(TImportBarvy &v, TColor barva)
{
    v.zapisy = {{0, CervenaZ(barva)}, {1, ZelenaZ(barva)}, {2, ModraZ(barva)}};
}

// "hsl(…)" or "hsv(…)": once the marker is there, anything but three values
// in range is this form's error.
// What only the CSS forms of rgb() and hsl() hold: a slash, a fourth value,
// and for rgb() a percentage or a decimal point, for hsl() a hue unit other
// than degrees or `none`.
bool maZnakyCss(QStringView vnitrek, bool hsl)
{
    int carek = 0, slov = 0;
    bool veSlove = false;
    for (QChar c : vnitrek) {
        if (c == QLatin1Char('/'))
            return true;
        if (!hsl && (c == QLatin1Char('%') || c == QLatin1Char('.')))
            return true;
        carek += c == QLatin1Char(',');
        const bool slovo = !JeMezera(c) && c != QLatin1Char(',') && c != QLatin1Char(')');
        slov += slovo && !veSlove;
        veSlove = slovo;
    }
    if (carek == 3 || (carek == 0 && slov >= 4))
        return true;
    if (!hsl)
        return false;
    for (const char *slovo : {"turn", "rad", "none"})
        if (vnitrek.contains(QLatin1String(slovo), Qt::CaseInsensitive))
            return true;
    return false;
}

// rgb()/rgba() and hsl()/hsla() with what only CSS writes, and every text of
// the newer CSS functions: read by the CSS rules alone.
bool importCss(QStringView text, TImportBarvy &v)
{
    const ECssFunkce f = CssFunkce(text);
    QStringView vnitrek;
    switch (f) {
    case ECssFunkce::Zadna:
        return false;
    case ECssFunkce::Rgb:
        funkce(text,
               text.startsWith(QLatin1String("rgba"), Qt::CaseInsensitive) ? QLatin1String("rgba")
                                                                           : QLatin1String("rgb"),
               vnitrek);
        if (!maZnakyCss(vnitrek, false))
            return false;
        break;
    case ECssFunkce::Hsl:
        // "hsl(" keeps its own rules; only what they turn away may be CSS.
        if (!funkce(text, QLatin1String("hsla"), vnitrek)) {
            funkce(text, QLatin1String("hsl"), vnitrek);
            if (!maZnakyCss(vnitrek, true))
                return false;
        }
        break;
    default:
        break;
    }
    TColor barva = 0;
    if (PrectiCssBarvu(text, &barva)) {
        v.chyba = EChybaImportu::Zadna;
        zapis(v, barva);
    } else {
        v.chyba = f == ECssFunkce::Rgb   ? EChybaImportu::RgbRozsah
                  : f == ECssFunkce::Hsl ? EChybaImportu::HslRozsah
                                         : EChybaImportu::CssFunkce;
    }
    return true;
}

bool importHslHsv(QStringView text, TImportBarvy &v)
{
    QStringView vnitrek;
    const bool hsl = funkce(text, QLatin1String("hsl"), vnitrek);
    if (!hsl && !funkce(text, QLatin1String("hsv"), vnitrek))
        return false;
    v.chyba = hsl ? EChybaImportu::HslRozsah : EChybaImportu::HsvRozsah;
    if (!vnitrek.endsWith(QLatin1Char(')')))
        return true;
    vnitrek.chop(1);
    QStringView casti[3];
    TCislo h, s, l;
    if (!rozdelNaTri(vnitrek, casti) || !ctiHodnotu(casti[0], QLatin1String("deg"), h) ||
        !ctiHodnotu(casti[1], QLatin1String("%"), s) ||
        !ctiHodnotu(casti[2], QLatin1String("%"), l))
        return true;
    if (!vRozsahu(h, 360000) || !vRozsahu(s, 100000) || !vRozsahu(l, 100000))
        return true;
    v.chyba = EChybaImportu::Zadna;
    zapis(v, hsl ? HslNaBarvu(h.tisiciny, s.tisiciny, l.tisiciny)
                 : HsvNaBarvu(h.tisiciny, s.tisiciny, l.tisiciny));
    return true;
}

// "rgb(255 128 0)": only when it is exactly that, three whole numbers and
// blanks; "rgb(" with commas or anything else stays with the older rules.
bool importRgbMezery(QStringView text, TImportBarvy &v)
{
    QStringView vnitrek;
    if (!funkce(text, QLatin1String("rgb"), vnitrek) || !vnitrek.endsWith(QLatin1Char(')')) ||
        vnitrek.contains(QLatin1Char(',')))
        return false;
    vnitrek.chop(1);
    QStringView casti[3];
    if (!rozdelNaTri(vnitrek, casti))
        return false;
    int kanaly[3];
    for (int i = 0; i < 3; ++i) {
        TCislo c;
        bool ok = false;
        if (!ctiCislo(casti[i], c, ok).isEmpty() || !ok || c.desetinne ||
            casti[i].front() == QLatin1Char('+') || casti[i].front() == QLatin1Char('-'))
            return false;
        kanaly[i] = int(std::min<qint64>(c.cele, 256));
    }
    if (kanaly[0] > 255 || kanaly[1] > 255 || kanaly[2] > 255)
        v.chyba = EChybaImportu::RgbRozsah;
    else
        zapis(v, RGBBarva(kanaly[0], kanaly[1], kanaly[2]));
    return true;
}

// One 0-1 number as a channel, rounded to the nearest of 0-255 with halves
// up. Exact: floor(510·x) is carried digit by digit from the right, and
// round(255·x) = floor((floor(510·x) + 1) / 2).
int kanalZDesetinneho(const TCislo &c)
{
    qint64 prenos = 0;
    for (qsizetype i = c.cislice.size() - 1; i >= 0; --i)
        prenos = ((c.cislice[i].unicode() - '0') * 510 + prenos) / 10;
    const qint64 dvojnasobek = 510 * c.cele + prenos;
    return int((dvojnasobek + 1) / 2);
}

// "0.5, 0.5, 0.5": three numbers, at least one with a decimal point, and
// nothing else but commas and blanks.
bool importDesetinnych(QStringView text, TImportBarvy &v)
{
    QStringView casti[3];
    if (!text.contains(QLatin1Char('.')) || !rozdelNaTri(text, casti))
        return false;
    TCislo c[3];
    bool desetinne = false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        if (!ctiCislo(casti[i], c[i], ok).isEmpty() || !ok)
            return false;
        desetinne = desetinne || c[i].desetinne;
    }
    if (!desetinne)
        return false;
    for (const TCislo &x : c)
        if (!vRozsahu(x, 1000)) {
            v.chyba = EChybaImportu::FloatRozsah;
            return true;
        }
    zapis(v, RGBBarva(kanalZDesetinneho(c[0]), kanalZDesetinneho(c[1]), kanalZDesetinneho(c[2])));
    return true;
}

bool importNazvu(const QString &text, TImportBarvy &v)
{
    // No colour name is longer than this; a long text is not compared at all.
    if (text.size() > 33)
        return false;
    TColor barva = 0;
    // "~Name", the nearest name as the name format writes it, is that name's colour.
    const QString nazev = text.startsWith(QLatin1Char('~')) ? text.mid(1) : text;
    if (!WebBarvaPodleNazvu(nazev, &barva))
        return false;
    zapis(v, barva);
    return true;
}

} // namespace

bool ImportujZnackovanyTvar(const QString &text, TImportBarvy &vysledek)
{
    return importCss(text, vysledek) || importHslHsv(text, vysledek) ||
           importRgbMezery(text, vysledek) || importDesetinnych(text, vysledek) ||
           importNazvu(text, vysledek);
}
