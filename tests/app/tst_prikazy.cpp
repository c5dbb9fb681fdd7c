// The command line for scripts: which arguments make a command, and the
// built program run as a process with no display, its output, standard
// error and exit status, and no settings file written beside it.
#include "app/PrikazovyRadek.h"
#include "Jadro/Identita.h"

#include <QDir>
#include <QFile>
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
    void nezapisujeNastaveni();

private:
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
    QCOMPARE(JePrikazBezOkna(p.prikaz), prikaz != EPrikaz::Okno);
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
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.remove(QStringLiteral("DISPLAY"));
    prostredi.remove(QStringLiteral("WAYLAND_DISPLAY"));
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    prostredi.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), m_adresar->filePath(QStringLiteral("config")));
    proces.setProcessEnvironment(prostredi);
    proces.setWorkingDirectory(m_adresar->path());
    proces.start(m_program, argumenty);
    QVERIFY(proces.waitForFinished(60000));
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(proces.readAllStandardError()), chyby);
    QCOMPARE(QString::fromUtf8(proces.readAllStandardOutput()), vystup);
    QCOMPARE(proces.exitCode(), kod);
}

// Nothing but the program is left in its folder after all those runs, and
// no config folder was made.
void TestPrikazy::nezapisujeNastaveni()
{
    QCOMPARE(QDir(m_adresar->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("pigmo")});
}

QTEST_GUILESS_MAIN(TestPrikazy)
#include "tst_prikazy.moc"
