#include "Jadro/ImportBarvy.h"

#include "Jadro/ImportTvaru.h"
#include "Jadro/Texty.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int MaxKanal = 255;
constexpr int MaxBarvaTextu = 16777215;

bool jeCislice(char32_t c)
{
    return c >= '0' && c <= '9';
}

int hexHodnota(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    return -1;
}

// A character outside the Basic Multilingual Plane is one character, not two
// UTF-16 units, so that the length rules count what the user sees.
qsizetype pocetZnaku(QStringView text)
{
    qsizetype n = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

// The decimal value of a text of ASCII digits. Accumulation stops once the
// value is above MaxBarvaTextu, so a clipboard full of digits neither
// overflows nor takes longer than one pass.
int hodnotaCislic(QStringView cislice)
{
    int v = 0;
    for (QChar c : cislice)
        if (v <= MaxBarvaTextu)
            v = v * 10 + (c.unicode() - '0');
    return v;
}

void zapisBarvu(TImportBarvy &vysledek, int r, int g, int b)
{
    vysledek.zapisy = {{0, r}, {1, g}, {2, b}};
}

void importHex(const QString &text, TImportBarvy &vysledek)
{
    // Longer than nine characters of two units each cannot have length 4, 5,
    // 7 or 9.
    const QList<uint> znaky = text.size() <= 18 ? text.toUcs4() : QList<uint>();
    const qsizetype n = znaky.size();
    if (n != 7 && n != 4 && n != 9 && n != 5) {
        vysledek.chyba = EChybaImportu::HexDelka;
        return;
    }
    // The alpha digits of #RGBA and #RRGGBBAA are checked first, so that a
    // bad one changes no channel, and are then dropped: Pigmo holds an
    // opaque colour.
    if (n == 5 || n == 9)
        for (qsizetype i = n - (n == 5 ? 1 : 2); i < n; ++i)
            if (hexHodnota(znaky[i]) < 0) {
                vysledek.chyba = EChybaImportu::HexNeocekavana;
                return;
            }
    QList<uint> plne = znaky;
    if (n == 4 || n == 5)
        plne = {znaky[0], znaky[1], znaky[1], znaky[2], znaky[2], znaky[3], znaky[3]};
    for (int kanal = 0; kanal < 3; ++kanal) {
        const int h = hexHodnota(plne[1 + 2 * kanal]);
        const int l = hexHodnota(plne[2 + 2 * kanal]);
        if (h < 0 || l < 0) {
            // The channels before the bad pair stay written.
            vysledek.chyba = EChybaImportu::HexNeocekavana;
            return;
        }
        vysledek.zapisy.push_back({kanal, h * 16 + l});
    }
    // The alpha digits of #RGBA and #RRGGBBAA must be digits too, and are
    // then dropped: Pigmo holds an opaque colour.
    if (n == 5 || n == 9)
        for (qsizetype i = n - (n == 5 ? 1 : 2); i < n; ++i)
            if (hexHodnota(znaky[i]) < 0) {
                vysledek.chyba = EChybaImportu::HexNeocekavana;
                return;
            }
}

} // namespace

QString DoplnMrizku(const QString &text)
{
    if (text.size() != 3 && text.size() != 6)
        return text;
    bool pismeno = false;
    for (QChar c : text) {
        if (hexHodnota(c.unicode()) < 0)
            return text;
        pismeno = pismeno || !jeCislice(c.unicode());
    }
    return pismeno ? QLatin1Char('#') + text : text;
}

bool BarvaImportu(const TImportBarvy &import, TColor *barva)
{
    if (import.chyba != EChybaImportu::Zadna || import.zapisy.size() != 3)
        return false;
    int kanaly[3] = {0, 0, 0};
    for (const TZapisKanalu &z : import.zapisy)
        kanaly[z.kanal] = z.hodnota;
    *barva = RGBBarva(kanaly[0], kanaly[1], kanaly[2]);
    return true;
}

bool MaDveCarky(const QString &text)
{
    int carky = 0;
    for (QChar c : text)
        if (c == QLatin1Char(',') && ++carky > 2)
            return false;
    return carky == 2 && pocetZnaku(text) >= 5;
}

void RozeberRGB(const QString &text, int &r, int &g, int &b)
{
    // One pass: the pieces between commas, of which only the digits count.
    // The same as keeping digits and commas and splitting at the commas,
    // without building the pieces.
    int *vystupy[] = {&r, &g, &b};
    r = g = b = 0;
    int kus = 0;
    for (QChar c : text) {
        if (c == QLatin1Char(',')) {
            if (++kus == 3)
                break;
        } else if (jeCislice(c.unicode())) {
            int &v = *vystupy[kus];
            if (v <= MaxBarvaTextu)
                v = v * 10 + (c.unicode() - '0');
        }
    }
}

TImportBarvy ImportujTextBarvy(const QString &text, int zdroj)
{
    TImportBarvy vysledek;
    if (ImportujZnackovanyTvar(text, vysledek)) {
        // Read by its own form; the older rules would take any text with
        // two commas for the RGB function.
    } else if (text.startsWith(QLatin1Char('#'))) {
        importHex(text, vysledek);
    } else if (MaDveCarky(text)) {
        int r, g, b;
        RozeberRGB(text, r, g, b);
        if (r > MaxKanal || g > MaxKanal || b > MaxKanal)
            vysledek.chyba = EChybaImportu::RgbRozsah;
        else
            zapisBarvu(vysledek, r, g, b);
    } else if (JenCislice(text)) {
        const int hodnota = hodnotaCislic(text);
        if (hodnota > MaxBarvaTextu)
            vysledek.chyba = EChybaImportu::DecRozsah;
        else
            zapisBarvu(vysledek, hodnota & 0xFF, (hodnota >> 8) & 0xFF, (hodnota >> 16) & 0xFF);
    } else {
        vysledek.chyba = EChybaImportu::JineZnaky;
    }

    vysledek.zprava = ZpravaImportu(vysledek.chyba, zdroj);
    // The command line is refreshed by the start-up that follows. A bad HEX
    // pair may already have moved a channel, so its views are refreshed too.
    vysledek.obnovit = zdroj == ZdrojSchranka && (vysledek.chyba == EChybaImportu::Zadna ||
                                                  vysledek.chyba == EChybaImportu::HexNeocekavana);
    return vysledek;
}

QString ZpravaImportu(EChybaImportu chyba, int zdroj)
{
    const bool schranka = zdroj == ZdrojSchranka;
    // The place opens each sentence: "%1 je text ..." reads "Ve schránce je text ...".
    const QString kde =
        schranka           ? QCoreApplication::translate("ImportBarvy", "Ve schránce")
        : zdroj == ZdrojPole ? QCoreApplication::translate("ImportBarvy", "V poli")
                             : QCoreApplication::translate("ImportBarvy", "Ve vstupním parametru");
    switch (chyba) {
    case EChybaImportu::Zadna:
        return QString();
    case EChybaImportu::HexDelka:
        return QCoreApplication::translate(
                   "ImportBarvy", "%1 je text formátu pro HEX vyjádření odstínu barvy, ale má "
                                  "nevyhovující počet znaků (musí být v šestnáctkovém RGB "
                                  "zápisu např. #ff00ff nebo v jeho zkrácené podobě např. "
                                  "#f0f pro odstín Fuchsia).")
            .arg(kde);
    case EChybaImportu::HexNeocekavana:
        if (zdroj == ZdrojPole)
            return QCoreApplication::translate(
                       "ImportBarvy", "%1 je text formátu pro HEX vyjádření odstínu barvy, ale "
                                      "obsahuje i jiné znaky než šestnáctkové číslice 0 - 9 a A - F.")
                .arg(kde);
        return schranka
                   ? QCoreApplication::translate(
                         "ImportBarvy",
                         "Neočekávaná chyba při pokusu zpracovat textový obsah schránky.")
                   : QCoreApplication::translate("ImportBarvy",
                                                 "Neočekávaná chyba při pokusu zpracovat textovou "
                                                 "hodnotu barvy vloženou do vstupního parametru.");
    case EChybaImportu::RgbRozsah:
        return QCoreApplication::translate(
                   "ImportBarvy", "%1 je text pro vyjádření odstínu barvy ve formátu funkce RGB, "
                                  "ale má nevyhovující strukturu, nebo některý parametr funkce "
                                  "je mimo povolený rozsah (0 - 255).")
            .arg(kde);
    case EChybaImportu::DecRozsah:
        return QCoreApplication::translate(
                   "ImportBarvy", "%1 je text formátu pro RGB vyjádření odstínu barvy, ale po "
                                  "konverzi má hodnotu mimo povolený rozsah 0 až 16777215.")
            .arg(kde);
    case EChybaImportu::JineZnaky:
        return QCoreApplication::translate(
                   "ImportBarvy", "%1 je text formátu pro RGB vyjádření odstínu barvy, ale "
                                  "obsahuje i jiné znaky než čísla.")
            .arg(kde);
    case EChybaImportu::HslRozsah:
        return QCoreApplication::translate(
                   "ImportBarvy",
                   "%1 je text pro vyjádření odstínu barvy ve formátu funkce HSL, "
                   "ale má nevyhovující strukturu, nebo některý parametr funkce "
                   "je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).")
            .arg(kde);
    case EChybaImportu::HsvRozsah:
        return QCoreApplication::translate(
                   "ImportBarvy",
                   "%1 je text pro vyjádření odstínu barvy ve formátu funkce HSV, "
                   "ale má nevyhovující strukturu, nebo některý parametr funkce "
                   "je mimo povolený rozsah (odstín 0 - 360, sytost a jas 0 - 100 %).")
            .arg(kde);
    case EChybaImportu::CssFunkce:
        return QCoreApplication::translate(
                   "ImportBarvy",
                   "%1 je text pro vyjádření odstínu barvy ve formátu funkce CSS "
                   "(hwb, lab, lch, oklab, oklch nebo color), ale má nevyhovující "
                   "strukturu, neznámý barevný prostor nebo hodnotu, kterou CSS nepřijme.")
            .arg(kde);
    case EChybaImportu::FloatRozsah:
        return QCoreApplication::translate(
                   "ImportBarvy", "%1 je text pro vyjádření odstínu barvy jako trojice desetinných "
                                  "čísel, ale některé číslo je mimo povolený rozsah (0 - 1).")
            .arg(kde);
    }
    return QString();
}

QString TextKopie(int formatUkladani, int velikostPismenUkladani, const QString &decText,
                  const QString &hexText, int r, int g, int b)
{
    QString text;
    switch (formatUkladani) {
    case 0:
        text = decText;
        break;
    case 1:
        text = hexText;
        break;
    case 2:
        text = QStringLiteral("RGB(%1, %2, %3)").arg(r).arg(g).arg(b);
        break;
    case 3:
        text = QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b);
        break;
    default:
        break;
    }
    if (velikostPismenUkladani == 1)
        // Only A-Z: whatever else the field holds is copied as it stands.
        for (QChar &c : text)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}
