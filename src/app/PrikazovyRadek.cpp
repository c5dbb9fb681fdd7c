#include "app/PrikazovyRadek.h"

#include "Jadro/Formaty.h"
#include "Jadro/Identita.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Kontrast.h"
#include "Jadro/Obrazek.h"
#include "Jadro/PaletaZObrazku.h"
#include "Jadro/Simulace.h"
#include "Jadro/SouboryPalet.h"
#include "Jadro/Sablona.h"
#include "Jadro/Texty.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTextStream>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The texts' translation context; lupdate cannot see a free tr().
class TTexty {
    Q_DECLARE_TR_FUNCTIONS(PrikazovyRadek)
};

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
        p = chyba(TTexty::tr("%1 potřebuje %2").arg(prepinac, coChybi));
        return false;
    }
    if (a.size() - i - 1 > pocet) {
        p = chyba(TTexty::tr("nadbytečný argument „%1“").arg(a[i + 1 + pocet]));
        return false;
    }
    return true;
}

// The colour text read as the start-up argument is: trimmed, then imported.
// Only an empty text differs: the window starts black with it, but a script
// that passes an unset variable must not get black as an answer.
bool prectiBarvu(const QString &text, TColor &barva, QTextStream &chyby)
{
    const QString orezany = OrizniRidiciZnaky(text);
    if (orezany.trimmed().isEmpty()) {
        chyby << QStringLiteral("pigmo: ") << TTexty::tr("prázdný text není barva") << '\n';
        return false;
    }
    const TImportBarvy import = ImportujTextBarvy(orezany, ZdrojPrikazovyRadek);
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
              << TTexty::tr("neznámý formát „%1“; formáty: %2").arg(p.format, NazvyFormatu().join(QStringLiteral(", ")))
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
        vystup << TTexty::tr(m.uroven) << QStringLiteral(": ") << (pomer >= m.mez ? TTexty::tr("vyhovuje") : TTexty::tr("nevyhovuje"))
               << '\n';
    return KodUspech;
}

QString pigmo(const QString &radek)
{
    return QStringLiteral("pigmo: ") + radek;
}

// Formats are chosen by the extensions, both checked before anything is read.
int prevodPalety(const TPrikazovyRadek &p, QTextStream &chyby)
{
    const QString &vstup = p.soubory.value(0), &vystup = p.soubory.value(1);
    for (const QString &soubor : {vstup, vystup}) {
        EFormatPalety format;
        if (!FormatPalety(soubor, &format)) {
            chyby << pigmo(TTexty::tr("neznámý formát palety „%1“; přípony: %2")
                               .arg(soubor, PriponyPalet().join(QStringLiteral(", "))))
                  << '\n';
            return KodChybnyPrikaz;
        }
    }
    TCteniPalety cteni;
    QString chyba;
    if (!NactiSouborPalety(vstup, &cteni, &chyba)) {
        chyby << pigmo(chyba) << '\n';
        return KodNectenaBarva;
    }
    if (cteni.priblizne > 0 || cteni.vynechane > 0)
        chyby << pigmo(ShrnutiImportu(cteni)) << '\n';
    if (!UlozSouborPalety(vystup, cteni.paleta, &chyba)) {
        chyby << pigmo(chyba) << '\n';
        return KodNectenaBarva;
    }
    return KodUspech;
}

int paletaZObrazku(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    int pocet = VychoziBarevZObrazku;
    if (p.soubory.size() > 1) {
        bool ok = false;
        pocet = p.soubory[1].toInt(&ok);
        if (!ok || pocet < MinBarevZObrazku || pocet > MaxBarevZObrazku) {
            chyby << pigmo(TTexty::tr("počet barev „%1“ není číslo od %2 do %3")
                               .arg(p.soubory[1])
                               .arg(MinBarevZObrazku)
                               .arg(MaxBarevZObrazku))
                  << '\n';
            return KodChybnyPrikaz;
        }
    }
    QString chyba;
    const QImage obrazek = NactiObrazek(p.soubory.value(0), p.soubory.value(0), &chyba);
    if (obrazek.isNull()) {
        chyby << pigmo(chyba) << '\n';
        return KodNectenaBarva;
    }
    for (TColor barva : PaletaZObrazku(obrazek, pocet))
        vystup << HexText(CervenaZ(barva), ZelenaZ(barva), ModraZ(barva)) << '\n';
    return KodUspech;
}

int simulace(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    const qsizetype dvojtecka = p.simulace.indexOf(QLatin1Char(':'));
    ETypSimulace typ;
    double zavaznost = 1.0;
    bool ok = SimulacePodleNazvu(p.simulace.left(dvojtecka), &typ);
    if (ok && dvojtecka >= 0) {
        // "C" locale: the decimal point whatever the user's language.
        zavaznost = QLocale::c().toDouble(p.simulace.mid(dvojtecka + 1), &ok);
        ok = ok && zavaznost >= 0 && zavaznost <= 1;
    }
    if (!ok) {
        chyby << pigmo(TTexty::tr("neznámá simulace „%1“; typy: protan, deutan, tritan, achroma, "
                          "případně se závažností 0–1 za dvojtečkou (deutan:0.6)")
                           .arg(p.simulace))
              << '\n';
        return KodChybnyPrikaz;
    }
    TColor barva = 0;
    if (!prectiBarvu(p.barvy.value(0), barva, chyby))
        return KodNectenaBarva;
    const TColor vysledek = SimulujBarvu(barva, typ, zavaznost);
    vystup << HexText(CervenaZ(vysledek), ZelenaZ(vysledek), ModraZ(vysledek)) << '\n';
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
    bool vyber = false;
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
        if (arg == QLatin1String("--to") && vyber) {
            if (!operandy(a, i, 1, arg, TTexty::tr("FORMÁT"), p))
                return p;
            p.prikaz = EPrikaz::VyberNaVystup;
            p.format = a[i + 1];
            p.mala = mala;
            return p;
        }
        if (arg == QLatin1String("--to")) {
            if (!operandy(a, i, 2, arg, TTexty::tr("FORMÁT a BARVU"), p))
                return p;
            p.prikaz = EPrikaz::Prevod;
            p.format = a[i + 1];
            p.barvy = QStringList{a[i + 2]};
            p.mala = mala;
            return p;
        }
        if (arg == QLatin1String("--contrast")) {
            if (!operandy(a, i, 2, arg, TTexty::tr("dvě barvy"), p))
                return p;
            p.prikaz = EPrikaz::Kontrast;
            p.barvy = a.mid(i + 1);
            return p;
        }
        if (arg == QLatin1String("--palette-convert")) {
            if (!operandy(a, i, 2, arg, TTexty::tr("VSTUP a VÝSTUP"), p))
                return p;
            p.prikaz = EPrikaz::PrevodPalety;
            p.soubory = a.mid(i + 1);
            return p;
        }
        if (arg == QLatin1String("--palette-from")) {
            // The count is optional: one or two operands.
            if (!operandy(a, i, a.size() - i - 1 >= 2 ? 2 : 1, arg, TTexty::tr("OBRÁZEK"), p))
                return p;
            p.prikaz = EPrikaz::PaletaZObrazku;
            p.soubory = a.mid(i + 1);
            return p;
        }
        if (arg == QLatin1String("--simulate")) {
            if (!operandy(a, i, 2, arg, TTexty::tr("TYP a BARVU"), p))
                return p;
            p.prikaz = EPrikaz::Simulace;
            p.simulace = a[i + 1];
            p.barvy = QStringList{a[i + 2]};
            return p;
        }
        // Picking from the screen opens the window, and main() starts the
        // pick; followed by --to (and --lower) it prints the colour instead.
        if (arg == QLatin1String("--pick")) {
            const QString dalsi = a.value(i + 1);
            if (dalsi != QLatin1String("--to") && dalsi != QLatin1String("--lower"))
                return p;
            vyber = true;
            continue;
        }
        if (arg.startsWith(QLatin1String("--")))
            return chyba(TTexty::tr("neznámý přepínač „%1“ (přepínače vypíše pigmo --help)").arg(arg));
        // A first argument such as "-5" is a colour text for the window.
        if (i == 0)
            return p;
        return chyba(TTexty::tr("nečekaný argument „%1“").arg(arg));
    }
    // Only "--lower" was given.
    return chyba(TTexty::tr("--lower platí jen před --to"));
}

bool JePrikazBezOkna(EPrikaz prikaz)
{
    return prikaz != EPrikaz::Okno && prikaz != EPrikaz::VyberNaVystup;
}

int SpustPrikaz(const TPrikazovyRadek &p, QTextStream &vystup, QTextStream &chyby)
{
    switch (p.prikaz) {
    case EPrikaz::Okno:
    case EPrikaz::VyberNaVystup:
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
    case EPrikaz::PrevodPalety:
        return prevodPalety(p, chyby);
    case EPrikaz::PaletaZObrazku:
        return paletaZObrazku(p, vystup, chyby);
    case EPrikaz::Simulace:
        return simulace(p, vystup, chyby);
    case EPrikaz::Chyba:
        chyby << p.chyba << '\n';
        return KodChybnyPrikaz;
    }
    return KodChybnyPrikaz;
}

void ObsadZavreneStandardniVystupy()
{
#ifdef Q_OS_UNIX
    for (int cislo : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(cislo, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nahrada = ::open("/dev/null", O_RDONLY);
        if (nahrada >= 0 && nahrada != cislo) {
            ::dup2(nahrada, cislo);
            ::close(nahrada);
        }
    }
#endif
}

int SpustPrikaz(const TPrikazovyRadek &prikaz)
{
    int kod = KodChybnyPrikaz;
    bool zapsano = true;
    QTextStream chyby(stderr);
    {
        QTextStream vystup(stdout);
        kod = SpustPrikaz(prikaz, vystup, chyby);
        errno = 0;
        vystup.flush();
        zapsano = vystup.status() == QTextStream::Ok;
    }
    // The C library's buffer may still hold the answer: only its flush
    // tells whether the bytes got anywhere.
    zapsano = std::fflush(stdout) == 0 && !std::ferror(stdout) && zapsano;
    if (zapsano)
        return kod;
    const int cislo = errno;
    chyby << QStringLiteral("pigmo: ")
          << (cislo ? TTexty::tr("standardní výstup nelze zapsat: %1").arg(qt_error_string(cislo))
                    : TTexty::tr("standardní výstup nelze zapsat"))
          << '\n';
    chyby.flush();
    return KodChybaVystupu;
}

QString TextNapovedy()
{
    return TTexty::tr("Použití:\n"
              "  pigmo [BARVA]                      otevře okno, případně s BARVOU\n"
              "  pigmo --pick [BARVA]               otevře okno a hned vybírá barvu z obrazovky\n"
              "  pigmo [--lower] --to FORMÁT BARVA  vypíše BARVU ve FORMÁTU\n"
              "  pigmo --contrast BARVA BARVA       vypíše kontrastní poměr dvou barev\n"
              "  pigmo --pick [--lower] --to FORMÁT vybere barvu z obrazovky bez hlavního\n"
              "                                     okna a vypíše ji ve FORMÁTU\n"
              "  pigmo --palette-convert VSTUP VÝSTUP  převede soubor palety do jiného formátu\n"
              "  pigmo --palette-from OBRÁZEK [N]   vypíše N typických barev obrázku\n"
              "  pigmo --simulate TYP[:MÍRA] BARVA  vypíše BARVU, jak ji vidí barvoslepý\n"
              "\n"
              "Přepínače:\n"
              "  --to FORMÁT BARVA   vypíše BARVU na jeden řádek ve FORMÁTU\n"
              "  --lower             (před --to) zapíše všechna písmena malá\n"
              "  --contrast A B      kontrastní poměr barev A a B podle WCAG 2 na prvním\n"
              "                      řádku (např. 4.47:1, useknutý na dvě desetinná místa),\n"
              "                      pod ním hodnocení úrovní AA a AAA\n"
              "  --palette-convert VSTUP VÝSTUP\n"
              "                      formáty podle přípon: gpl (GIMP), ase (Adobe Swatch\n"
              "                      Exchange), aco (Photoshop), soc (LibreOffice), css,\n"
              "                      json, txt; soubor nejvýš 8 MiB a 65535 barev\n"
              "  --palette-from OBRÁZEK [N]\n"
              "                      N (2 až 32, bez udání 8) nejtypičtějších barev obrázku\n"
              "                      v OKLab, nejčastější první, jako HEX po řádcích\n"
              "  --simulate TYP[:MÍRA] BARVA\n"
              "                      TYP protan, deutan, tritan (Machado 2009, MÍRA 0 až 1,\n"
              "                      bez udání 1) nebo achroma; výsledek jako HEX\n"
              "  --pick              vybere barvu z obrazovky hned po startu; když už Pigmo\n"
              "                      v sezení běží, vybírá jeho okno a příkaz hned skončí\n"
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
              "Návratový kód: 0 v pořádku, 1 nečitelná barva, paleta nebo obrázek (zpráva\n"
              "na standardní chybový výstup), 2 chybný příkaz, neznámý formát nebo chybná\n"
              "šablona, 3 výsledek nelze zapsat na standardní výstup (např. plný disk),\n"
              "4 výběr z obrazovky zrušen, 5 výběr z obrazovky v tomto sezení nefunguje.\n");
}
