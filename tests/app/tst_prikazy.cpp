// The command line for scripts: which arguments make a command, and the
// built program run as a process with no display, its output, standard
// error and exit status, and no settings file written beside it.
#include "app/PrikazovyRadek.h"
#include "Jadro/Identita.h"
#include "SouborPomucky.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(EPrikaz)

namespace {

const QString ZpravaHsl = QStringLiteral(
    "Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce HSL, ale má nevyhovující "
    "strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).\n");
const QString ZpravaHex = QStringLiteral(
    "Neočekávaná chyba při pokusu zpracovat textovou hodnotu barvy vloženou do vstupního parametru.\n");
const QString ZpravaJine = QStringLiteral(
    "Ve vstupním parametru je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.\n");
const QString ZnameSymboly = QStringLiteral(
    "{dec} {hex} {rgb} {list} {hsl} {hsv} {float} {name} {oklch} {oklab} {lab} {lch} {hwb} {p3} "
    "{r} {g} {b} {rx} {gx} {bx} {rf} {gf} {bf}");
const QString Formaty = QStringLiteral("dec, hex, rgb, list, hsl, hsv, float, name, oklch, oklab, lab, lch, hwb, p3");

QString radky(std::initializer_list<const char *> r)
{
    QString s;
    for (const char *x : r)
        s += QString::fromUtf8(x) + QLatin1Char('\n');
    return s;
}

} // namespace

class TestPrikazy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void rozbor_data();
    void rozbor();

    void proces_data();
    void proces();
    void chybaZapisu_data();
    void chybaZapisu();
    void jazyk_data();
    void jazyk();
    void nezapisujeNastaveni();
    void palety();

private:
    QProcessEnvironment prostredi() const;

    std::unique_ptr<QTemporaryDir> m_adresar;
    QString m_program;
};

// The program runs from a folder of its own, so that a settings file written
// beside it would show.
void TestPrikazy::initTestCase()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    m_program = m_adresar->filePath(QStringLiteral("pigmo"));
    QVERIFY(QFile::copy(QStringLiteral(PIGMO_PROGRAM), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(m_program) | QFile::ExeOwner));
}

void TestPrikazy::rozbor_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<EPrikaz>("prikaz");
    QTest::addColumn<bool>("mala");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("barvy");

    const auto okno = EPrikaz::Okno;
    const auto chyba = EPrikaz::Chyba;
    const struct {
        const char *nazev;
        QStringList argumenty;
        EPrikaz prikaz;
        bool mala;
        QString format;
        QStringList barvy;
    } tabulka[] = {
        // The window keeps every argument it had.
        {"no argument", {}, okno, false, {}, {}},
        {"colour", {"#ff8000"}, okno, false, {}, {}},
        {"negative number is a colour text", {"-5"}, okno, false, {}, {}},
        {"single dash and letters", {"-x"}, okno, false, {}, {}},
        {"colour then an option", {"#ff8000", "--bogus"}, okno, false, {}, {}},
        {"colour then --to", {"red", "--to", "hex", "red"}, okno, false, {}, {}},
        {"--help", {"--help"}, EPrikaz::Napoveda, false, {}, {}},
        {"-h", {"-h"}, EPrikaz::Napoveda, false, {}, {}},
        {"--version", {"--version"}, EPrikaz::Verze, false, {}, {}},
        {"-v", {"-v"}, EPrikaz::Verze, false, {}, {}},
        {"--to", {"--to", "hsl", "#FF8000"}, EPrikaz::Prevod, false, "hsl", {"#FF8000"}},
        {"--lower --to", {"--lower", "--to", "name", "red"}, EPrikaz::Prevod, true, "name", {"red"}},
        {"colour text that starts with a dash", {"--to", "hex", "-5"}, EPrikaz::Prevod, false, "hex", {"-5"}},
        {"--contrast", {"--contrast", "#777777", "white"}, EPrikaz::Kontrast, false, {}, {"#777777", "white"}},
        {"unknown --", {"--bogus"}, chyba, false, {}, {}},
        {"bare --", {"--"}, chyba, false, {}, {}},
        {"--lower alone", {"--lower"}, chyba, false, {}, {}},
        {"--lower after --to", {"--to", "hex", "red", "--lower"}, chyba, false, {}, {}},
        {"--to without colour", {"--to", "hex"}, chyba, false, {}, {}},
        {"--to without anything", {"--to"}, chyba, false, {}, {}},
        {"--contrast with one colour", {"--contrast", "red"}, chyba, false, {}, {}},
        {"--contrast with three colours", {"--contrast", "red", "blue", "white"}, chyba, false, {}, {}},
        {"--lower then a colour", {"--lower", "red"}, chyba, false, {}, {}},
        {"--pick", {"--pick"}, okno, false, {}, {}},
        {"--pick with a colour", {"--pick", "red"}, okno, false, {}, {}},
        {"--pick --to", {"--pick", "--to", "hex"}, EPrikaz::VyberNaVystup, false, "hex", {}},
        {"--pick --lower --to", {"--pick", "--lower", "--to", "rgb"}, EPrikaz::VyberNaVystup, true, "rgb", {}},
        {"--lower --pick --to", {"--lower", "--pick", "--to", "rgb"}, EPrikaz::VyberNaVystup, true, "rgb", {}},
        {"--pick --to without format", {"--pick", "--to"}, chyba, false, {}, {}},
        {"--pick --to with a colour", {"--pick", "--to", "hex", "red"}, chyba, false, {}, {}},
        {"--pick --lower alone", {"--pick", "--lower"}, chyba, false, {}, {}},
        {"--simulate", {"--simulate", "deutan:0.5", "red"}, EPrikaz::Simulace, false, {}, {"red"}},
        {"--simulate without colour", {"--simulate", "deutan"}, chyba, false, {}, {}},
        {"--palette-convert",
         {"--palette-convert", "a.gpl", "b.ase"},
         EPrikaz::PrevodPalety,
         false,
         {},
         {}},
        {"--palette-convert one file", {"--palette-convert", "a.gpl"}, chyba, false, {}, {}},
        {"--palette-from", {"--palette-from", "a.png"}, EPrikaz::PaletaZObrazku, false, {}, {}},
        {"--palette-from N",
         {"--palette-from", "a.png", "5"},
         EPrikaz::PaletaZObrazku,
         false,
         {},
         {}},
        {"--palette-from alone", {"--palette-from"}, chyba, false, {}, {}},
        {"--palette-from extra", {"--palette-from", "a.png", "5", "x"}, chyba, false, {}, {}},
    };
    for (const auto &p : tabulka)
        QTest::addRow("%s", p.nazev) << p.argumenty << p.prikaz << p.mala << p.format << p.barvy;
}

void TestPrikazy::rozbor()
{
    QFETCH(QStringList, argumenty);
    QFETCH(EPrikaz, prikaz);
    QFETCH(bool, mala);
    QFETCH(QString, format);
    QFETCH(QStringList, barvy);
    const TPrikazovyRadek p = RozeberPrikazovyRadek(argumenty);
    QCOMPARE(p.prikaz, prikaz);
    QCOMPARE(p.mala, mala);
    QCOMPARE(p.format, format);
    QCOMPARE(p.barvy, barvy);
    // Picking to standard output needs the screen, though no main window.
    QCOMPARE(JePrikazBezOkna(p.prikaz), prikaz != EPrikaz::Okno && prikaz != EPrikaz::VyberNaVystup);
    // A malformed command says so on one line that names the program.
    if (prikaz == EPrikaz::Chyba) {
        QVERIFY(p.chyba.startsWith(QStringLiteral("pigmo: ")));
        QVERIFY(!p.chyba.contains(QLatin1Char('\n')));
    } else {
        QVERIFY(p.chyba.isEmpty());
    }
}

void TestPrikazy::proces_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("vystup");
    QTest::addColumn<QString>("chyby");

    const QString nic;
    // Each format of #FF8000 in both letter cases.
    const char *formaty[][3] = {
        {"dec", "33023", "33023"},
        {"hex", "#FF8000", "#ff8000"},
        {"rgb", "RGB(255, 128, 0)", "rgb(255, 128, 0)"},
        {"list", "255, 128, 0", "255, 128, 0"},
        {"hsl", "HSL(30, 100%, 50%)", "hsl(30, 100%, 50%)"},
        {"hsv", "HSV(30, 100%, 100%)", "hsv(30, 100%, 100%)"},
        {"float", "1.000, 0.502, 0.000", "1.000, 0.502, 0.000"},
        {"name", "~DarkOrange", "~darkorange"},
        {"oklch", "OKLCH(73.189% 0.18580 52.98)", "oklch(73.189% 0.18580 52.98)"},
        {"oklab", "OKLAB(73.189% 0.11186 0.14836)", "oklab(73.189% 0.11186 0.14836)"},
        {"lab", "LAB(67.82 45.49 74.84)", "lab(67.82 45.49 74.84)"},
        {"lch", "LCH(67.82 87.58 58.71)", "lch(67.82 87.58 58.71)"},
        {"hwb", "HWB(30.1 0.0% 0.0%)", "hwb(30.1 0.0% 0.0%)"},
        {"p3", "COLOR(DISPLAY-P3 0.9361 0.5290 0.1987)", "color(display-p3 0.9361 0.5290 0.1987)"},
        // The user's own template: a format with a brace.
        {"{r};{g};{b}", "255;128;0", "255;128;0"},
        {"{{{hex}}} {rx}", "{#FF8000} FF", "{#ff8000} ff"},
    };
    for (const auto &f : formaty) {
        QTest::addRow("--to %s", f[0]) << QStringList{"--to", f[0], "#FF8000"} << 0
                                       << QString::fromLatin1(f[1]) + QLatin1Char('\n') << nic;
        QTest::addRow("--lower --to %s", f[0]) << QStringList{"--lower", "--to", f[0], "#FF8000"} << 0
                                               << QString::fromLatin1(f[2]) + QLatin1Char('\n') << nic;
    }
    // Every form the paste reads.
    QTest::newRow("from a name") << QStringList{"--to", "hex", "Tomato"} << 0 << QStringLiteral("#FF6347\n") << nic;
    QTest::newRow("from hsl") << QStringList{"--to", "rgb", "hsl(210, 50%, 40%)"} << 0
                              << QStringLiteral("RGB(51, 102, 153)\n") << nic;
    QTest::newRow("from hsv") << QStringList{"--to", "hex", "hsv(30deg 100% 100%)"} << 0
                              << QStringLiteral("#FF8000\n") << nic;
    QTest::newRow("from floats") << QStringList{"--to", "list", "0.5, 0.5, 0.5"} << 0
                                 << QStringLiteral("128, 128, 128\n") << nic;
    QTest::newRow("from the css space form") << QStringList{"--to", "dec", "rgb(255 128 0)"} << 0
                                             << QStringLiteral("33023\n") << nic;
    QTest::newRow("from decimal") << QStringList{"--to", "name", "255"} << 0 << QStringLiteral("Red\n") << nic;
    QTest::newRow("blanks around the colour") << QStringList{"--to", "hex", " \t#f80 "} << 0
                                              << QStringLiteral("#FF8800\n") << nic;
    QTest::newRow("exact name has no tilde") << QStringList{"--to", "name", "#ff6347"} << 0
                                             << QStringLiteral("Tomato\n") << nic;
    QTest::newRow("from oklch") << QStringList{"--to", "hex", "oklch(62.796% 0.25768 29.23)"} << 0
                                << QStringLiteral("#FF0000\n") << nic;
    QTest::newRow("from display-p3 outside sRGB") << QStringList{"--to", "{r}, {g}, {b}", "color(display-p3 1 0 0)"}
                                                  << 0 << QStringLiteral("255, 11, 12\n") << nic;
    QTest::newRow("from rgb() with percentages") << QStringList{"--to", "hex", "rgb(100%, 50%, 0%)"} << 0
                                                 << QStringLiteral("#FF8000\n") << nic;
    QTest::newRow("from the nearest name") << QStringList{"--to", "hex", "~DarkOrange"} << 0
                                           << QStringLiteral("#FF8C00\n") << nic;
    QTest::newRow("contrast of css colours") << QStringList{"--contrast", "oklch(1 0 0)", "lab(0 0 0)"} << 0
                                             << radky({"21.00:1", "AA, běžný text (4.5:1): vyhovuje",
                                                       "AA, velký text (3:1): vyhovuje",
                                                       "AAA, běžný text (7:1): vyhovuje",
                                                       "AAA, velký text (4.5:1): vyhovuje"})
                                             << nic;
    QTest::newRow("nearest name in lower case") << QStringList{"--lower", "--to", "name", "RebeccaPurple"} << 0
                                                << QStringLiteral("~darkslateblue\n") << nic;

    // Unreadable colours: the import's message, status 1.
    QTest::newRow("bad hex pair") << QStringList{"--to", "hex", "#ff00gg"} << 1 << nic << ZpravaHex;
    QTest::newRow("hue out of range") << QStringList{"--to", "hex", "hsl(400, 0%, 0%)"} << 1 << nic << ZpravaHsl;
    QTest::newRow("Czech word") << QStringList{"--to", "hex", "červená"} << 1 << nic << ZpravaJine;
    QTest::newRow("contrast with a bad colour") << QStringList{"--contrast", "white", "nic"} << 1 << nic
                                                << ZpravaJine;
    // An empty or blank colour is no colour for a script (the window reads it as black).
    const QString prazdna = QStringLiteral("pigmo: prázdný text není barva\n");
    QTest::newRow("empty colour") << QStringList{"--to", "hex", ""} << 1 << nic << prazdna;
    QTest::newRow("blank colour") << QStringList{"--lower", "--to", "dec", " \t "} << 1 << nic << prazdna;
    QTest::newRow("no-break space only") << QStringList{"--to", "hex", "\u00a0"} << 1 << nic << prazdna;
    QTest::newRow("contrast with an empty colour") << QStringList{"--contrast", "", "white"} << 1 << nic
                                                   << prazdna;
    QTest::newRow("contrast with a blank second colour") << QStringList{"--contrast", "black", "  "} << 1 << nic
                                                         << prazdna;

    // Unknown format: the names on standard error, status 2, and the
    // format is checked before the colour.
    const QString neznamy = QStringLiteral("pigmo: neznámý formát „%1“; formáty: ") + Formaty + QLatin1Char('\n');
    QTest::newRow("format in upper case") << QStringList{"--to", "HSL", "red"} << 2 << nic << neznamy.arg("HSL");
    QTest::newRow("unknown format and colour") << QStringList{"--to", "css", "#zz"} << 2 << nic
                                               << neznamy.arg("css");
    // A wrong template: its fault on standard error, status 2, before the colour.
    QTest::newRow("unknown placeholder") << QStringList{"--to", "{r} {cmyk}", "#zz"} << 2 << nic
                                         << QStringLiteral("pigmo: Neznámý zástupný symbol „{cmyk}“ v šabloně. "
                                                           "Známé jsou: ")
                                                + ZnameSymboly + QStringLiteral(".\n");
    QTest::newRow("lone brace") << QStringList{"--to", "}", "red"} << 2 << nic
                                << QStringLiteral(
                                       "pigmo: V šabloně je samotná závorka „}“; jako znak se píše „}}“.\n");

    // Contrast: the truncated ratio first, then the verdicts.
    QTest::newRow("#777777 on white")
        << QStringList{"--contrast", "#777777", "white"} << 0
        << radky({"4.47:1", "AA, běžný text (4.5:1): nevyhovuje", "AA, velký text (3:1): vyhovuje",
                  "AAA, běžný text (7:1): nevyhovuje", "AAA, velký text (4.5:1): nevyhovuje"})
        << nic;
    QTest::newRow("#767676 on white")
        << QStringList{"--contrast", "#767676", "white"} << 0
        << radky({"4.54:1", "AA, běžný text (4.5:1): vyhovuje", "AA, velký text (3:1): vyhovuje",
                  "AAA, běžný text (7:1): nevyhovuje", "AAA, velký text (4.5:1): vyhovuje"})
        << nic;
    QTest::newRow("white on #595959")
        << QStringList{"--contrast", "white", "#595959"} << 0
        << radky({"7.00:1", "AA, běžný text (4.5:1): vyhovuje", "AA, velký text (3:1): vyhovuje",
                  "AAA, běžný text (7:1): vyhovuje", "AAA, velký text (4.5:1): vyhovuje"})
        << nic;
    QTest::newRow("black on white") << QStringList{"--contrast", "0", "16777215"} << 0
                                    << radky({"21.00:1", "AA, běžný text (4.5:1): vyhovuje",
                                              "AA, velký text (3:1): vyhovuje", "AAA, běžný text (7:1): vyhovuje",
                                              "AAA, velký text (4.5:1): vyhovuje"})
                                    << nic;

    // Colour-vision simulation: the severity after a colon, 1 when left out.
    QTest::newRow("--simulate protan") << QStringList{"--simulate", "protan:0.55", "blue"} << 0
                                       << QStringLiteral("#0048FF\n") << nic;
    QTest::newRow("--simulate deutan") << QStringList{"--simulate", "deutan", "#008000"} << 0
                                       << QStringLiteral("#776A18\n") << nic;
    QTest::newRow("--simulate tritan 0") << QStringList{"--simulate", "tritan:0", "#123456"} << 0
                                         << QStringLiteral("#123456\n") << nic;
    QTest::newRow("--simulate achroma")
        << QStringList{"--simulate", "achroma", "green"} << 0 << QStringLiteral("#6D6D6D\n") << nic;
    const QString neznamaSimulace =
        QStringLiteral("pigmo: neznámá simulace „%1“; typy: protan, deutan, tritan, achroma, "
                       "případně se závažností 0–1 za "
                       "dvojtečkou (deutan:0.6)\n");
    QTest::newRow("--simulate unknown type") << QStringList{"--simulate", "protanopia", "red"} << 2
                                             << nic << neznamaSimulace.arg("protanopia");
    QTest::newRow("--simulate severity above 1") << QStringList{"--simulate", "protan:1.5", "red"}
                                                 << 2 << nic << neznamaSimulace.arg("protan:1.5");
    QTest::newRow("--simulate bad colour")
        << QStringList{"--simulate", "protan", "nic"} << 1 << nic << ZpravaJine;

    // Conventions.
    const QString verze = QStringLiteral("Pigmo ") + VerzeProgramu() + QLatin1Char('\n');
    QTest::newRow("--version") << QStringList{"--version"} << 0 << verze << nic;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << verze << nic;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << TextNapovedy() << nic;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << TextNapovedy() << nic;
    QTest::newRow("unknown option")
        << QStringList{"--bogus", "red"} << 2 << nic
        << QStringLiteral("pigmo: neznámý přepínač „--bogus“ (přepínače vypíše pigmo --help)\n");
    QTest::newRow("missing colour") << QStringList{"--to", "hex"} << 2 << nic
                                    << QStringLiteral("pigmo: --to potřebuje FORMÁT a BARVU\n");
    QTest::newRow("extra argument") << QStringList{"--contrast", "red", "blue", "x"} << 2 << nic
                                    << QStringLiteral("pigmo: nadbytečný argument „x“\n");
}

// The program runs with no display at all and with a platform that would
// fail if anything tried to open a window.
void TestPrikazy::proces()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, vystup);
    QFETCH(QString, chyby);

    QProcess proces;
    proces.setProcessEnvironment(prostredi());
    proces.setWorkingDirectory(m_adresar->path());
    proces.start(m_program, argumenty);
    QVERIFY(proces.waitForFinished(60000));
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(proces.readAllStandardError()), chyby);
    QCOMPARE(QString::fromUtf8(proces.readAllStandardOutput()), vystup);
    QCOMPARE(proces.exitCode(), kod);
}

// An answer that does not reach standard output is a failure, never 0: a
// full disk, or an output the caller closed (the shell's ">&-").
void TestPrikazy::chybaZapisu_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<bool>("zavreny");

    const QStringList prikazy[] = {
        {"--to", "hex", "red"}, {"--contrast", "black", "white"}, {"--help"}, {"--version"}};
    for (const QStringList &p : prikazy) {
        QTest::addRow("%s to /dev/full", qPrintable(p.first())) << p << false;
        QTest::addRow("%s to a closed output", qPrintable(p.first())) << p << true;
    }
}

void TestPrikazy::chybaZapisu()
{
    QFETCH(QStringList, argumenty);
    QFETCH(bool, zavreny);

    QProcess proces;
    proces.setProcessEnvironment(prostredi());
    proces.setWorkingDirectory(m_adresar->path());
    if (zavreny) {
        proces.start(QStringLiteral("/bin/sh"),
                     QStringList{"-c", "exec \"$0\" \"$@\" >&-", m_program} + argumenty);
    } else {
        proces.setStandardOutputFile(QStringLiteral("/dev/full"));
        proces.start(m_program, argumenty);
    }
    QVERIFY(proces.waitForFinished(60000));
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    // One line with the system's reason, in the program's language.
    const QString chyby = QString::fromUtf8(proces.readAllStandardError());
    QVERIFY2(chyby.startsWith(QStringLiteral("pigmo: standardní výstup nelze zapsat: ")), qPrintable(chyby));
    QVERIFY2(chyby.count(QLatin1Char('\n')) == 1 && chyby.endsWith(QLatin1Char('\n')), qPrintable(chyby));
    QCOMPARE(proces.exitCode(), 3);
}

// The command line speaks the user's language from the environment, as the
// window does by default, and never looks at "Jazyk" in Pigmo.ini.
void TestPrikazy::jazyk_data()
{
    QTest::addColumn<QStringList>("promenne"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QByteArray>("ini");       // Pigmo.ini beside the program
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("zacatekVystupu");
    QTest::addColumn<QString>("chyby");

    const QString nic;
    const QByteArray bezIni;
    const QString anglicky = QStringLiteral("Usage:\n  pigmo [COLOR] ");
    const QString cesky = QStringLiteral("Použití:\n  pigmo [BARVA] ");
    const QStringList napoveda{"--help"};
    QTest::newRow("--help, LANG=en_US") << QStringList{"", "", "", "en_US.UTF-8"} << bezIni << napoveda << 0
                                        << anglicky << nic;
    QTest::newRow("--help, LANGUAGE=en over LANG=cs") << QStringList{"en:cs", "", "", "cs_CZ.UTF-8"} << bezIni
                                                      << napoveda << 0 << anglicky << nic;
    QTest::newRow("--help, LANG=de_DE is not Czech") << QStringList{"", "", "", "de_DE.UTF-8"} << bezIni
                                                     << napoveda << 0 << anglicky << nic;
    QTest::newRow("--help, LANG=C") << QStringList{"", "", "", "C"} << bezIni << napoveda << 0 << cesky << nic;
    QTest::newRow("--help, LC_ALL=C over LANG=en") << QStringList{"", "C.UTF-8", "", "en_US.UTF-8"} << bezIni
                                                   << napoveda << 0 << cesky << nic;
    QTest::newRow("--help, LANGUAGE=cs over LANG=en") << QStringList{"cs", "", "", "en_US.UTF-8"} << bezIni
                                                      << napoveda << 0 << cesky << nic;
    QTest::newRow("Jazyk=2 in Pigmo.ini is ignored")
        << QStringList{"", "", "", "C"} << QByteArray("[Formular]\r\nJazyk=2\r\n") << napoveda << 0 << cesky << nic;
    QTest::newRow("Jazyk=1 in Pigmo.ini is ignored")
        << QStringList{"", "", "", "en_US.UTF-8"} << QByteArray("[Formular]\r\nJazyk=1\r\n") << napoveda << 0
        << anglicky << nic;

    const QStringList en{"", "", "", "en_GB.UTF-8"};
    QTest::newRow("contrast verdicts")
        << en << bezIni << QStringList{"--contrast", "#777777", "white"} << 0
        << radky({"4.47:1", "AA, normal text (4.5:1): fails", "AA, large text (3:1): passes",
                  "AAA, normal text (7:1): fails", "AAA, large text (4.5:1): fails"})
        << nic;
    QTest::newRow("unknown option") << en << bezIni << QStringList{"--bogus"} << 2 << nic
                                    << QStringLiteral("pigmo: unknown option “--bogus” (pigmo --help lists the options)\n");
    QTest::newRow("missing colour") << en << bezIni << QStringList{"--to", "hex"} << 2 << nic
                                    << QStringLiteral("pigmo: --to needs FORMAT and COLOR\n");
    QTest::newRow("unknown format") << en << bezIni << QStringList{"--to", "css", "red"} << 2 << nic
                                    << QStringLiteral("pigmo: unknown format “css”; formats: ") + Formaty + "\n";
    QTest::newRow("empty colour") << en << bezIni << QStringList{"--to", "hex", ""} << 1 << nic
                                  << QStringLiteral("pigmo: an empty text is not a color\n");
    QTest::newRow("unreadable colour")
        << en << bezIni << QStringList{"--to", "hex", "nic"} << 1 << nic
        << QStringLiteral("The command-line argument holds a color as a number, but it also contains characters "
                          "other than digits.\n");
}

void TestPrikazy::jazyk()
{
    QFETCH(QStringList, promenne);
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, zacatekVystupu);
    QFETCH(QString, chyby);

    const QString cestaIni = m_adresar->filePath(QStringLiteral("Pigmo.ini"));
    if (!ini.isEmpty())
        QVERIFY(SouborPomucky::zapisSoubor(cestaIni, ini));
    QProcessEnvironment p = prostredi();
    const char *const jmena[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 4; ++i) {
        if (promenne.value(i).isEmpty())
            p.remove(QLatin1String(jmena[i]));
        else
            p.insert(QLatin1String(jmena[i]), promenne.value(i));
    }
    QProcess proces;
    proces.setProcessEnvironment(p);
    proces.setWorkingDirectory(m_adresar->path());
    proces.start(m_program, argumenty);
    const bool skoncil = proces.waitForFinished(60000);
    QFile::remove(cestaIni);
    QVERIFY(skoncil);
    const QString vystup = QString::fromUtf8(proces.readAllStandardOutput());
    QCOMPARE(QString::fromUtf8(proces.readAllStandardError()), chyby);
    QVERIFY2(vystup.startsWith(zacatekVystupu), qPrintable(vystup));
    QCOMPARE(proces.exitCode(), kod);
}

QProcessEnvironment TestPrikazy::prostredi() const
{
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.remove(QStringLiteral("DISPLAY"));
    prostredi.remove(QStringLiteral("WAYLAND_DISPLAY"));
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    prostredi.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), m_adresar->filePath(QStringLiteral("config")));
    return prostredi;
}

// Nothing but the program is left in its folder after all those runs, and
// no config folder was made.
void TestPrikazy::nezapisujeNastaveni()
{
    QCOMPARE(QDir(m_adresar->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("pigmo")});
}

// Palette files and pictures: real files in a folder of their own.
void TestPrikazy::palety()
{
    QTemporaryDir adresar;
    auto spust = [&](const QStringList &argumenty, QString *vystup, QString *chyby) {
        QProcess proces;
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.remove(QStringLiteral("DISPLAY"));
        prostredi.remove(QStringLiteral("WAYLAND_DISPLAY"));
        prostredi.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        proces.setProcessEnvironment(prostredi);
        proces.setWorkingDirectory(adresar.path());
        proces.start(m_program, argumenty);
        proces.waitForFinished(60000);
        *vystup = QString::fromUtf8(proces.readAllStandardOutput());
        *chyby = QString::fromUtf8(proces.readAllStandardError());
        return proces.exitCode();
    };
    QFile gpl(adresar.filePath(QStringLiteral("značka.gpl")));
    QVERIFY(gpl.open(QIODevice::WriteOnly));
    gpl.write("GIMP Palette\nName: Značka\n255 128 0\tOranžová\n  0  72 255\tModrá obloha\n");
    gpl.close();
    QString vystup, chyby;
    // Through the binary formats and back to text, names and all.
    QCOMPARE(spust({"--palette-convert", "značka.gpl", "značka.aco"}, &vystup, &chyby), 0);
    QCOMPARE(chyby, QString());
    QCOMPARE(spust({"--palette-convert", "značka.aco", "značka.ase"}, &vystup, &chyby), 0);
    QCOMPARE(spust({"--palette-convert", "značka.ase", "značka.css"}, &vystup, &chyby), 0);
    QFile css(adresar.filePath(QStringLiteral("značka.css")));
    QVERIFY(css.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(css.readAll()),
             QStringLiteral(":root {\n  --Oranžová: #FF8000;\n  --Modrá\\ obloha: #0048FF;\n}\n"));
    QCOMPARE(vystup, QString());

    QCOMPARE(spust({"--palette-convert", "značka.gpl", "značka.xyz"}, &vystup, &chyby), 2);
    QVERIFY2(chyby.startsWith(QStringLiteral("pigmo: neznámý formát palety „značka.xyz“")),
             qPrintable(chyby));
    QCOMPARE(spust({"--palette-convert", "chybí.gpl", "b.txt"}, &vystup, &chyby), 1);
    QVERIFY2(chyby.contains(QStringLiteral("chybí.gpl")), qPrintable(chyby));
    QVERIFY(!QFile::exists(adresar.filePath(QStringLiteral("b.txt"))));

    QImage obrazek(80, 60, QImage::Format_RGB32);
    obrazek.fill(QColor(0x20, 0x40, 0xC0));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 50; ++x)
            obrazek.setPixel(x, y, qRgb(0xFF, 0xD7, 0x00));
    QVERIFY(obrazek.save(adresar.filePath(QStringLiteral("obrázek.png"))));
    QCOMPARE(spust({"--palette-from", "obrázek.png"}, &vystup, &chyby), 0);
    QCOMPARE(vystup, QStringLiteral("#FFD700\n#2040C0\n"));
    QCOMPARE(spust({"--palette-from", "obrázek.png", "33"}, &vystup, &chyby), 2);
    QCOMPARE(chyby, QStringLiteral("pigmo: počet barev „33“ není číslo od 2 do 32\n"));
    QCOMPARE(spust({"--palette-from", "značka.gpl", "3"}, &vystup, &chyby), 1);
    QVERIFY2(chyby.contains(QStringLiteral("značka.gpl")), qPrintable(chyby));
    QCOMPARE(vystup, QString());
}

QTEST_GUILESS_MAIN(TestPrikazy)
#include "tst_prikazy.moc"
