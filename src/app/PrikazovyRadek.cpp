#include "app/PrikazovyRadek.h"

#include "Jadro/Formaty.h"
#include "Jadro/Identita.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Kontrast.h"
#include "Jadro/Sablona.h"
#include "Jadro/Texty.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("PrikazovyRadek", text); }

TPrikazovyRadek chyba(const QString &radek)
{
    TPrikazovyRadek p;
    p.prikaz = EPrikaz::Chyba;
    p.chyba = QStringLiteral("pigmo: ") + radek;
    return p;
}

// The operands of `prepinac` at `i`: exactly `pocet` arguments and nothing
// after them.
bool operandy(const QStringList &a, qsizetype i, int pocet, const QString &prepinac, const QString &coChybi,
              TPrikazovyRadek &p)
{
    if (a.size() - i - 1 < pocet) {
        p = chyba(tr("%1 potřebuje %2").arg(prepinac, coChybi));
        return false;
    }
    if (a.size() - i - 1 > pocet) {
        p = chyba(tr("nadbytečný argument „%1“").arg(a[i + 1 + pocet]));
        return false;
    }
    return true;
}

// The colour text read as the start-up argument is: trimmed, then imported.
bool prectiBarvu(const QString &text, TColor &barva, QTextStream &chyby)
{
    const TImportBarvy import = ImportujTextBarvy(OrizniRidiciZnaky(text), ZdrojPrikazovyRadek);
    if (import.chyba != EChybaImportu::Zadna || import.zapisy.size() != 3) {
        chyby << import.zprava << '\n';
        return false;
    }
    barva = RGBBarva(import.zapisy[0].hodnota, import.zapisy[1].hodnota, import.zapisy[2].hodnota);
    return true;
}

// A format argument with a brace is the user's own template.
bool jeSablona(const QString &format)
{
    return format.contains(QLatin1Char('{')) || format.contains(QLatin1Char('}'));
}

int prevod(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    EFormat format = EFormat::Hex;
    if (jeSablona(p.format)) {
        QString chyba;
        if (!OverSablonu(p.format, &chyba)) {
            chyby << QStringLiteral("pigmo: ") << chyba << '\n';
            return KodChybnyPrikaz;
        }
    } else if (!FormatPodleNazvu(p.format, &format)) {
        chyby << QStringLiteral("pigmo: ")
              << tr("neznámý formát „%1“; formáty: %2").arg(p.format, NazvyFormatu().join(QStringLiteral(", ")))
              << '\n';
        return KodChybnyPrikaz;
    }
    TColor barva = 0;
    if (!prectiBarvu(p.barvy.value(0), barva, chyby))
        return KodNectenaBarva;
    vystup << (jeSablona(p.format) ? TextSablony(p.format, barva, p.mala) : TextFormatu(barva, format, p.mala))
           << '\n';
    return KodUspech;
}

int kontrast(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    TColor a = 0, b = 0;
    if (!prectiBarvu(p.barvy.value(0), a, chyby) || !prectiBarvu(p.barvy.value(1), b, chyby))
        return KodNectenaBarva;
    const double pomer = KontrastniPomer(a, b);
    vystup << TextPomeru(pomer) << '\n';
    // Decided on the exact ratio: 4.499 fails AA although no digit shows it.
    const struct {
        const char *uroven;
        double mez;
    } meze[] = {
        {QT_TRANSLATE_NOOP("PrikazovyRadek", "AA, běžný text (4.5:1)"), 4.5},
        {QT_TRANSLATE_NOOP("PrikazovyRadek", "AA, velký text (3:1)"), 3.0},
        {QT_TRANSLATE_NOOP("PrikazovyRadek", "AAA, běžný text (7:1)"), 7.0},
        {QT_TRANSLATE_NOOP("PrikazovyRadek", "AAA, velký text (4.5:1)"), 4.5},
    };
    for (const auto &m : meze)
        vystup << tr(m.uroven) << QStringLiteral(": ") << (pomer >= m.mez ? tr("vyhovuje") : tr("nevyhovuje"))
               << '\n';
    return KodUspech;
}

} // namespace

QStringList ArgumentyProgramu(int argc, char *argv[])
{
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a << QString::fromLocal8Bit(argv[i]);
    return a;
}

TPrikazovyRadek RozeberPrikazovyRadek(const QStringList &a)
{
    TPrikazovyRadek p;
    if (a.isEmpty() || !a.first().startsWith(QLatin1Char('-')))
        return p;
    bool mala = false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString &arg = a[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            p.prikaz = EPrikaz::Napoveda;
            return p;
        }
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            p.prikaz = EPrikaz::Verze;
            return p;
        }
        if (arg == QLatin1String("--lower")) {
            mala = true;
            continue;
        }
        if (arg == QLatin1String("--to")) {
            if (!operandy(a, i, 2, arg, tr("FORMÁT a BARVU"), p))
                return p;
            p.prikaz = EPrikaz::Prevod;
            p.format = a[i + 1];
            p.barvy = QStringList{a[i + 2]};
            p.mala = mala;
            return p;
        }
        if (arg == QLatin1String("--contrast")) {
            if (!operandy(a, i, 2, arg, tr("dvě barvy"), p))
                return p;
            p.prikaz = EPrikaz::Kontrast;
            p.barvy = a.mid(i + 1);
            return p;
        }
        // Picking from the screen opens the window; main() starts the pick.
        if (arg == QLatin1String("--pick"))
            return p;
        if (arg.startsWith(QLatin1String("--")))
            return chyba(tr("neznámý přepínač „%1“ (přepínače vypíše pigmo --help)").arg(arg));
        // A first argument such as "-5" is a colour text for the window.
        if (i == 0)
            return p;
        return chyba(tr("nečekaný argument „%1“").arg(arg));
    }
    // Only "--lower" was given.
    return chyba(tr("--lower platí jen před --to"));
}

bool JePrikazBezOkna(EPrikaz prikaz) { return prikaz != EPrikaz::Okno; }

int SpustPrikaz(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    switch (p.prikaz) {
    case EPrikaz::Okno:
        break;
    case EPrikaz::Napoveda:
        vystup << TextNapovedy();
        return KodUspech;
    case EPrikaz::Verze:
        vystup << QStringLiteral("Pigmo ") << VerzeProgramu() << '\n';
        return KodUspech;
    case EPrikaz::Prevod:
        return prevod(p, vystup, chyby);
    case EPrikaz::Kontrast:
        return kontrast(p, vystup, chyby);
    case EPrikaz::Chyba:
        chyby << p.chyba << '\n';
        return KodChybnyPrikaz;
    }
    return KodChybnyPrikaz;
}

int SpustPrikaz(const TPrikazovyRadek &prikaz)
{
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    return SpustPrikaz(prikaz, vystup, chyby);
}

QString TextNapovedy()
{
    return tr("Použití:\n"
              "  pigmo [BARVA]                      otevře okno, případně s BARVOU\n"
              "  pigmo --pick [BARVA]               otevře okno a hned vybírá barvu z obrazovky\n"
              "  pigmo [--lower] --to FORMÁT BARVA  vypíše BARVU ve FORMÁTU\n"
              "  pigmo --contrast BARVA BARVA       vypíše kontrastní poměr dvou barev\n"
              "\n"
              "Přepínače:\n"
              "  --to FORMÁT BARVA   vypíše BARVU na jeden řádek ve FORMÁTU\n"
              "  --lower             (před --to) zapíše všechna písmena malá\n"
              "  --contrast A B      kontrastní poměr barev A a B podle WCAG 2 na prvním\n"
              "                      řádku (např. 4.47:1, useknutý na dvě desetinná místa),\n"
              "                      pod ním hodnocení úrovní AA a AAA\n"
              "  --pick              vybere barvu z obrazovky hned po startu\n"
              "  -h, --help          vypíše tuto nápovědu\n"
              "  -v, --version       vypíše verzi programu\n"
              "\n"
              "Formáty: dec, hex, rgb, list, hsl, hsv, float, name, oklch, oklab, lab, lch, hwb, p3\n"
              "  (např. 33023, #FF8000, RGB(255, 128, 0), 255, 128, 0, HSL(30, 100%, 50%),\n"
              "  HSV(30, 100%, 100%), 1.000, 0.502, 0.000, ~DarkOrange,\n"
              "  OKLCH(73.189% 0.18580 52.98), OKLAB(73.189% 0.11186 0.14836),\n"
              "  LAB(67.82 45.49 74.84), LCH(67.82 87.58 58.71), HWB(30.1 0.0% 0.0%),\n"
              "  COLOR(DISPLAY-P3 0.9361 0.5290 0.1987))\n"
              "\n"
              "FORMÁT se složenou závorkou je vlastní šablona: {název formátu} dá text\n"
              "formátu, {r} {g} {b} kanály 0-255, {rx} {gx} {bx} dvě šestnáctkové číslice,\n"
              "{rf} {gf} {bf} kanály 0-1 na tři desetinná místa, {{ a }} jsou závorky;\n"
              "např. pigmo --to '{r};{g};{b}' '#FF8000' vypíše 255;128;0.\n"
              "\n"
              "BARVA je text, jaký přijme i vložení ze schránky: #FF8000, #F80, 33023,\n"
              "RGB(255, 128, 0), 255, 128, 0, rgb(255 128 0), hsl(30, 100%, 50%),\n"
              "hsv(30deg 100% 100%), 1.0, 0.5, 0, název barvy HTML (tomato, ~DarkOrange),\n"
              "#RRGGBBAA, #RGBA a každá barevná funkce CSS Color 4: rgb(100% 50% 0% / 50%),\n"
              "rgba(), hsla(), hwb(), lab(), lch(), oklab(), oklch(40% 50% .5turn),\n"
              "color(display-p3 1 0 0) a další prostory funkce color(). Průhlednost se\n"
              "zahodí; barva mimo sRGB se do něj převede mapováním gamutu podle CSS.\n"
              "\n"
              "Příkazy neotvírají okno, nepotřebují grafické prostředí a nečtou ani\n"
              "nezapisují Pigmo.ini.\n"
              "\n"
              "Návratový kód: 0 v pořádku, 1 nečitelná barva (zpráva na standardní\n"
              "chybový výstup), 2 chybný příkaz, neznámý formát nebo chybná šablona.\n");
}
