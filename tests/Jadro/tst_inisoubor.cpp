#include "Jadro/IniSoubor.h"
#include "SouborPomucky.h"
#include "Jadro/Kodovani1250.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PIGMO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIGMO_ASAN 1
#endif
#endif

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

struct stat udajeSouboru(const QString &cesta)
{
    struct stat udaje = {};
    ::stat(QFile::encodeName(cesta).constData(), &udaje);
    return udaje;
}

// Every field and start value by its key name, so that tables can name them.
QVariant pole(const TIniHodnoty &h, const TStartHodnoty &s, const QString &nazev)
{
    const QHash<QString, std::function<QVariant()>> pole = {
        {"PamatovatFormulare", [&] { return QVariant(h.PamatovatFormulare); }},
        {"PamatovatBarvu", [&] { return QVariant(h.PamatovatBarvu); }},
        {"VybranaBarva", [&] { return QVariant(s.VybranaBarva); }},
        {"HlavniZleva", [&] { return QVariant(s.HlavniZleva); }},
        {"HlavniZhora", [&] { return QVariant(s.HlavniZhora); }},
        {"TabulkaZleva", [&] { return QVariant(h.TabulkaZleva); }},
        {"TabulkaZhora", [&] { return QVariant(h.TabulkaZhora); }},
        {"TabulkaSirka", [&] { return QVariant(h.TabulkaSirka); }},
        {"TabulkaVyska", [&] { return QVariant(h.TabulkaVyska); }},
        {"TabulkaVybranyObrazek", [&] { return QVariant(h.TabulkaVybranyObrazek); }},
        {"TabulkaVybranaBarva", [&] { return QVariant(h.TabulkaVybranaBarva); }},
        {"WebZleva", [&] { return QVariant(h.WebZleva); }},
        {"WebZhora", [&] { return QVariant(h.WebZhora); }},
        {"UzivBarvyZleva", [&] { return QVariant(h.UzivBarvyZleva); }},
        {"UzivBarvyZhora", [&] { return QVariant(h.UzivBarvyZhora); }},
        {"UzivBarvyVybranaSada", [&] { return QVariant(h.UzivBarvyVybranaSada); }},
        {"UzivBarvyVybranaBarva", [&] { return QVariant(h.UzivBarvyVybranaBarva); }},
        {"FormatUkladani", [&] { return QVariant(h.FormatUkladani); }},
        {"VelikostPismenUkladani", [&] { return QVariant(h.VelikostPismenUkladani); }},
        {"KopirovatPoVyberu", [&] { return QVariant(h.KopirovatPoVyberu); }},
        {"Jazyk", [&] { return QVariant(h.Jazyk); }},
        {"SablonaKopie", [&] { return QVariant(h.SablonaKopie); }},
        {"KopirovatSablonou", [&] { return QVariant(h.KopirovatSablonou); }},
        {"Link01", [&] { return QVariant(h.Link01); }},
    };
    return pole.value(nazev)();
}

// clang-format off
const QStringList vsechnyKlice = {
    "PamatovatFormulare", "PamatovatBarvu", "VybranaBarva", "HlavniZleva", "HlavniZhora",
    "TabulkaZleva", "TabulkaZhora", "TabulkaSirka", "TabulkaVyska", "TabulkaVybranyObrazek",
    "TabulkaVybranaBarva", "WebZleva", "WebZhora", "UzivBarvyZleva", "UzivBarvyZhora",
    "UzivBarvyVybranaSada", "UzivBarvyVybranaBarva", "FormatUkladani", "VelikostPismenUkladani",
    "KopirovatPoVyberu", "Jazyk", "SablonaKopie", "KopirovatSablonou", "Link01"};
// clang-format on

// Lists the fields in which two records differ; empty when they match.
QStringList rozdily(const TIniHodnoty &a, const TStartHodnoty &as, const TIniHodnoty &b,
                    const TStartHodnoty &bs)
{
    QStringList r;
    for (const QString &k : vsechnyKlice) {
        if (pole(a, as, k) != pole(b, bs, k))
            r << QStringLiteral("%1: %2 != %3")
                     .arg(k, pole(a, as, k).toString(), pole(b, bs, k).toString());
    }
    return r;
}

// A record in which every value differs from its default.
TIniHodnoty vyplnenyZaznam()
{
    TIniHodnoty h;
    h.PamatovatFormulare = true;
    h.PamatovatBarvu = true;
    h.TabulkaZleva = -12;
    h.TabulkaZhora = 34;
    h.TabulkaSirka = 560;
    h.TabulkaVyska = 780;
    h.TabulkaVybranyObrazek = QStringLiteral("duha a mraky.bmp");
    h.TabulkaVybranaBarva = 0x123456;
    h.WebZleva = 90;
    h.WebZhora = -2147483647 - 1;
    h.UzivBarvyZleva = 11;
    h.UzivBarvyZhora = 22;
    h.UzivBarvyVybranaSada = QStringLiteral("Moje sada");
    h.UzivBarvyVybranaBarva = 255;
    h.FormatUkladani = 2;
    h.VelikostPismenUkladani = 1;
    h.KopirovatPoVyberu = true;
    h.SablonaKopie = QStringLiteral("0x{rx}{gx}{bx}; {{ {oklch} }}");
    h.KopirovatSablonou = true;
    h.Link01 = QStringLiteral("https://example.org/barvy?a=1&b=2");
    return h;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

QByteArray cp1250(const QString &text)
{
    return ZakodujCp1250(text);
}

// The lines of a file that the program does not own, each with its line
// ending: no byte-order mark, no encoding marker, no line of a key of ours.
QList<QByteArray> ciziRadky(QByteArray obsah)
{
    if (obsah.startsWith("\xEF\xBB\xBF"))
        obsah.remove(0, 3);
    QList<QByteArray> radky;
    for (qsizetype pozice = 0; pozice < obsah.size();) {
        qsizetype konec = obsah.indexOf('\n', pozice);
        konec = konec < 0 ? obsah.size() : konec + 1;
        const QByteArray radek = obsah.mid(pozice, konec - pozice);
        pozice = konec;
        const QByteArray text = radek.trimmed().toLower();
        if (text == "; kodovani=windows-1250" || text == "; kodovani=utf-8")
            continue;
        const qsizetype rovnitko = text.indexOf('=');
        if (rovnitko > 0 && vsechnyKlice.contains(QString::fromLatin1(text.first(rovnitko).trimmed()),
                                                  Qt::CaseInsensitive))
            continue;
        radky << radek;
    }
    return radky;
}

#ifndef PIGMO_ASAN
// Reads and saves a file of the given size in a child process whose address
// space may grow by no more than four times that size and 30 MB; returns
// the child's exit code (0 when all went well).
int cteniSLimitemPameti(const QString &cesta, qint64 velikost)
{
    long stranky = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &stranky) != 1)
            stranky = 0;
        std::fclose(statm);
    }
    if (stranky <= 0)
        return 10;
    rlimit limit;
    limit.rlim_cur = limit.rlim_max =
        rlim_t(stranky) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(4 * velikost + 30'000'000);
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return 11;
    try {
        const TIniSoubor soubor(cesta);
        TIniHodnoty h;
        TStartHodnoty s;
        soubor.Nacti(h, s);
        if (h.WebZleva != 7)
            return 2;
        h.WebZhora = 9;
        if (!soubor.ZapisPriZavreni(h, 0, 0, 0))
            return 3;
        soubor.Nacti(h, s);
        if (h.WebZleva != 7 || h.WebZhora != 9)
            return 4;
    } catch (const std::bad_alloc &) {
        return 5;
    }
    return 0;
}
#endif

} // namespace

class TestIniSoubor : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_slozka;
    QString cesta() const { return m_slozka->filePath(QStringLiteral("Pigmo.ini")); }

    void nacti(TIniHodnoty &h, TStartHodnoty &s) const { TIniSoubor(cesta()).Nacti(h, s); }

private slots:
    void init()
    {
        m_slozka = std::make_unique<QTemporaryDir>();
        QVERIFY(m_slozka->isValid());
    }
    void cleanup() { m_slozka.reset(); }

    void bezSouboruVychoziHodnoty()
    {
        TIniHodnoty h = vyplnenyZaznam();
        TStartHodnoty s{1, 2, 3};
        nacti(h, s);
        QCOMPARE(rozdily(h, s, TIniHodnoty(), TStartHodnoty()), QStringList());
        QCOMPARE(h.TabulkaVybranaBarva, 16777215);
        QCOMPARE(h.UzivBarvyVybranaBarva, 16777215);
        QVERIFY(h.Link01.startsWith(QStringLiteral("https://")));
        QVERIFY(!QFile::exists(cesta()));
        QCOMPARE(QDir(m_slozka->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Each key lands in its own field.
    void vsechnyKliceDoSvychPoli()
    {
        QByteArray obsah("[Formular]\n");
        int cislo = 100;
        for (const QString &k : vsechnyKlice) {
            if (k == QLatin1String("Link01"))
                obsah += "[Adresy]\n";
            obsah += k.toLatin1() + '=' + QByteArray::number(cislo++) + '\n';
        }
        QVERIFY(zapisSoubor(cesta(), obsah));
        TIniHodnoty h;
        TStartHodnoty s;
        nacti(h, s);
        cislo = 100;
        for (const QString &k : vsechnyKlice) {
            const QVariant hodnota = pole(h, s, k);
            if (hodnota.typeId() == QMetaType::Bool)
                QCOMPARE(hodnota, QVariant(true));
            else if (hodnota.typeId() == QMetaType::QString)
                QCOMPARE(hodnota, QVariant(QString::number(cislo)));
            else
                QCOMPARE(hodnota, QVariant(cislo));
            ++cislo;
        }
    }

    void pravidlaCteni_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<QVariant>("ocekavano");

        const QByteArray f("[Formular]\n");
        QTest::newRow("desitkove") << f + "TabulkaZleva=123\n"
                                   << "TabulkaZleva" << QVariant(123);
        QTest::newRow("dolar") << f + "TabulkaZleva=$1F\n"
                               << "TabulkaZleva" << QVariant(31);
        QTest::newRow("0x") << f + "TabulkaZleva=0x1F\n"
                            << "TabulkaZleva" << QVariant(31);
        QTest::newRow("0X") << f + "TabulkaZleva=0X1f\n"
                            << "TabulkaZleva" << QVariant(31);
        QTest::newRow("zaporne") << f + "HlavniZleva=-250\n"
                                 << "HlavniZleva" << QVariant(-250);
        QTest::newRow("nejmensi") << f + "HlavniZleva=-2147483648\n"
                                  << "HlavniZleva" << QVariant(INT_MIN);
        QTest::newRow("nejvetsi") << f + "HlavniZleva=2147483647\n"
                                  << "HlavniZleva" << QVariant(INT_MAX);
        QTest::newRow("preteceni") << f + "HlavniZleva=2147483648\n"
                                   << "HlavniZleva" << QVariant(0);
        QTest::newRow("mezery kolem") << f + "  TabulkaZleva \t=  42 \t\n"
                                      << "TabulkaZleva" << QVariant(42);
        QTest::newRow("mezera uvnitr") << f + "TabulkaZleva=4 2\n"
                                       << "TabulkaZleva" << QVariant(0);
        QTest::newRow("neni cislo") << f + "TabulkaVybranaBarva=abc\n"
                                    << "TabulkaVybranaBarva" << QVariant(16777215);
        QTest::newRow("prazdne") << f + "TabulkaVybranaBarva=\n"
                                 << "TabulkaVybranaBarva" << QVariant(16777215);
        QTest::newRow("jen predpona") << f + "TabulkaVybranaBarva=$\n"
                                      << "TabulkaVybranaBarva" << QVariant(16777215);
        QTest::newRow("bez rovnitka") << f + "TabulkaVybranaBarva\n"
                                      << "TabulkaVybranaBarva" << QVariant(16777215);
        QTest::newRow("logicka 2") << f + "PamatovatBarvu=2\n"
                                   << "PamatovatBarvu" << QVariant(true);
        QTest::newRow("logicka -1") << f + "PamatovatBarvu=-1\n"
                                    << "PamatovatBarvu" << QVariant(true);
        QTest::newRow("logicka $10") << f + "PamatovatBarvu=$10\n"
                                     << "PamatovatBarvu" << QVariant(true);
        QTest::newRow("logicka 0") << f + "PamatovatBarvu=0\n"
                                   << "PamatovatBarvu" << QVariant(false);
        QTest::newRow("logicka abc") << f + "PamatovatBarvu=abc\n"
                                     << "PamatovatBarvu" << QVariant(false);
        QTest::newRow("logicka true") << f + "PamatovatBarvu=true\n"
                                      << "PamatovatBarvu" << QVariant(false);
        QTest::newRow("mala pismena")
            << QByteArray("[formular]\ntabulkazleva=7\n") << "TabulkaZleva" << QVariant(7);
        QTest::newRow("velka pismena")
            << QByteArray("[ FORMULAR ]\nTABULKAZLEVA=7\n") << "TabulkaZleva" << QVariant(7);
        QTest::newRow("prvni z opakovanych klicu") << f + "TabulkaZleva=1\nTabulkaZleva=2\n"
                                                   << "TabulkaZleva" << QVariant(1);
        QTest::newRow("prvni z opakovanych sekci")
            << f + "TabulkaZleva=1\n[Adresy]\n[Formular]\nTabulkaZleva=2\n"
            << "TabulkaZleva" << QVariant(1);
        QTest::newRow("klic pred sekci")
            << QByteArray("TabulkaZleva=5\n[Formular]\n") << "TabulkaZleva" << QVariant(0);
        QTest::newRow("klic v cizi sekci")
            << QByteArray("[Jina]\nTabulkaZleva=5\n") << "TabulkaZleva" << QVariant(0);
        QTest::newRow("poznamka") << f + ";TabulkaZleva=5\n"
                                  << "TabulkaZleva" << QVariant(0);
        QTest::newRow("crlf") << QByteArray("[Formular]\r\nTabulkaZleva=9\r\n") << "TabulkaZleva"
                              << QVariant(9);
        QTest::newRow("bez konce radku") << f + "TabulkaZleva=9"
                                         << "TabulkaZleva" << QVariant(9);
        QTest::newRow("text oriznuty")
            << f + "TabulkaVybranyObrazek =  duha a mraky.bmp \t\n"
            << "TabulkaVybranyObrazek" << QVariant(QStringLiteral("duha a mraky.bmp"));
        QTest::newRow("text s rovnitkem")
            << QByteArray("[Adresy]\nLink01=https://x.cz/?a=b\n") << "Link01"
            << QVariant(QStringLiteral("https://x.cz/?a=b"));
        QTest::newRow("prazdny text")
            << QByteArray("[Adresy]\nLink01=\n") << "Link01" << QVariant(QString());
        QTest::newRow("text v cizi sekci") << QByteArray("[Formular]\nLink01=https://x.cz/\n")
                                           << "Link01" << QVariant(TIniHodnoty::VychoziLink01());
        // A letter outside ASCII never stands for an ASCII one: U+017F, the
        // long s, folds to "s", but would mean another key in Windows-1250.
        QTest::newRow("dlouhe s neni s")
            << f + "UzivBarvyVybrana\xC5\xBF" + "ada=x\nUzivBarvyVybranaSada=y\n"
            << "UzivBarvyVybranaSada" << QVariant(QStringLiteral("y"));
        QTest::newRow("dlouhe s v nazvu sekce")
            << QByteArray("[Adre\xC5\xBFy]\nLink01=x\n[Adresy]\nLink01=y\n") << "Link01"
            << QVariant(QStringLiteral("y"));
        QTest::newRow("utf-8 bez BOM")
            << f + "TabulkaVybranyObrazek=k\xC5\xAF\xC5\x88.bmp\n"
            << "TabulkaVybranyObrazek" << QVariant(QStringLiteral("kůň.bmp"));
        QTest::newRow("utf-8 s BOM")
            << "\xEF\xBB\xBF" + f + "TabulkaVybranyObrazek=k\xC5\xAF\xC5\x88.bmp\n"
            << "TabulkaVybranyObrazek" << QVariant(QStringLiteral("kůň.bmp"));
    }

    void pravidlaCteni()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, klic);
        QFETCH(QVariant, ocekavano);
        QVERIFY(zapisSoubor(cesta(), obsah));
        TIniHodnoty h;
        TStartHodnoty s;
        nacti(h, s);
        QCOMPARE(pole(h, s, klic), ocekavano);
        QCOMPARE(obsahSouboru(cesta()), obsah);
    }

    void zapisPriZavreniDoPrazdneSlozky()
    {
        QString chyba;
        QVERIFY(TIniSoubor(cesta()).ZapisPriZavreni(vyplnenyZaznam(), 0xFF8000, -5, 40, &chyba));
        QCOMPARE(chyba, QString());
        QCOMPARE(QString::fromLatin1(obsahSouboru(cesta())),
                 QStringLiteral("[Formular]\n"
                                "VybranaBarva=16744448\n"
                                "HlavniZleva=-5\n"
                                "HlavniZhora=40\n"
                                "TabulkaZleva=-12\n"
                                "TabulkaZhora=34\n"
                                "TabulkaSirka=560\n"
                                "TabulkaVyska=780\n"
                                "TabulkaVybranyObrazek=duha a mraky.bmp\n"
                                "TabulkaVybranaBarva=1193046\n"
                                "WebZleva=90\n"
                                "WebZhora=-2147483648\n"
                                "UzivBarvyZleva=11\n"
                                "UzivBarvyZhora=22\n"
                                "UzivBarvyVybranaSada=Moje sada\n"
                                "UzivBarvyVybranaBarva=255\n"));
    }

    void zapisNastaveniDoPrazdneSlozky()
    {
        TIniHodnoty h = vyplnenyZaznam();
        h.PamatovatBarvu = false;
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(h));
        QCOMPARE(QString::fromLatin1(obsahSouboru(cesta())),
                 QStringLiteral("[Formular]\n"
                                "FormatUkladani=2\n"
                                "VelikostPismenUkladani=1\n"
                                "PamatovatFormulare=1\n"
                                "PamatovatBarvu=0\n"
                                "KopirovatPoVyberu=1\n"
                                "Jazyk=0\n"
                                "SablonaKopie=0x{rx}{gx}{bx}; {{ {oklch} }}\n"
                                "KopirovatSablonou=1\n"
                                "[Adresy]\n"
                                "Link01=https://example.org/barvy?a=1&b=2\n"));
    }

    // Keys new to an existing section go to its end, not to the end of the file.
    void novyKlicNaKonecSvesekce()
    {
        QVERIFY(zapisSoubor(cesta(), "[Formular]\nWebZleva=1\n\n[Adresy]\nLink01=x\n"));
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(TIniHodnoty()));
        QCOMPARE(QString::fromLatin1(obsahSouboru(cesta())),
                 QStringLiteral("[Formular]\nWebZleva=1\n"
                                "FormatUkladani=0\nVelikostPismenUkladani=0\n"
                                "PamatovatFormulare=0\nPamatovatBarvu=0\n"
                                "KopirovatPoVyberu=0\nJazyk=0\n"
                                "SablonaKopie={hex}\nKopirovatSablonou=0\n"
                                "\n[Adresy]\nLink01=https://paletton.com/\n"));
    }

    void obaZapisyZaSebouATamAZpet()
    {
        const TIniHodnoty h = vyplnenyZaznam();
        const TIniSoubor soubor(cesta());
        QVERIFY(soubor.ZapisNastaveni(h));
        QVERIFY(soubor.ZapisPriZavreni(h, 0xABCDEF, 100, -200));
        const QString text = QString::fromLatin1(obsahSouboru(cesta()));
        QVERIFY2(text.indexOf(QLatin1String("UzivBarvyVybranaBarva=255\n[Adresy]\n")) > 0,
                 qPrintable(text));

        TIniHodnoty prectene;
        TStartHodnoty start;
        soubor.Nacti(prectene, start);
        QCOMPARE(rozdily(prectene, start, h, TStartHodnoty{0xABCDEF, 100, -200}), QStringList());

        // Writing what was read changes nothing.
        QVERIFY(soubor.ZapisNastaveni(prectene));
        QVERIFY(soubor.ZapisPriZavreni(prectene, start.VybranaBarva, start.HlavniZleva,
                                       start.HlavniZhora));
        QCOMPARE(QString::fromLatin1(obsahSouboru(cesta())), text);
    }

    // Whatever the program does not know stays as it was, byte for byte, and
    // the keys it knows are rewritten where they stand.
    void ciziObsahZustava_data()
    {
        QTest::addColumn<QByteArray>("konec");
        QTest::newRow("lf") << QByteArray("\n");
        QTest::newRow("crlf") << QByteArray("\r\n");
    }

    void ciziObsahZustava()
    {
        QFETCH(QByteArray, konec);
        const QList<QByteArray> radky = {
            "; Pigmo",
            "Osirely=pred sekci",
            "",
            "[Formular]",
            "  hlavnizleva = 5   ; stara",
            "Neznamy=ponechat  ",
            "UzivBarvyZleva=$10",
            "UzivBarvyZhora=-3",
            "UzivBarvyVybranaSada= Sada \"A\" ",
            "UzivBarvyVybranaBarva=0x00FF00",
            "smeti bez rovnitka \x01\x02",
            "HlavniZleva=999",
            "",
            "[Cizi]",
            "VybranaBarva=42",
            "  ",
            "[Adresy]",
            "Link01=https://a.cz/",
            "Link02=https://b.cz/",
        };
        QVERIFY(zapisSoubor(cesta(), radky.join(konec) + konec));

        TIniHodnoty h;
        TStartHodnoty s;
        const TIniSoubor soubor(cesta());
        soubor.Nacti(h, s);
        QCOMPARE(h.UzivBarvyZleva, 16);
        QCOMPARE(h.UzivBarvyZhora, -3);
        QCOMPARE(h.UzivBarvyVybranaSada, QStringLiteral("Sada \"A\""));
        QCOMPARE(h.UzivBarvyVybranaBarva, 0xFF00);
        QCOMPARE(s.HlavniZleva, 0); // "5   ; stara" is no number
        QCOMPARE(s.VybranaBarva, 0);
        h.PamatovatFormulare = true;
        QVERIFY(soubor.ZapisPriZavreni(h, 7, 8, 9));
        QVERIFY(soubor.ZapisNastaveni(h));

        QList<QByteArray> ocekavane = radky;
        ocekavane[4] = "HlavniZleva=8";
        ocekavane[6] = "UzivBarvyZleva=16";
        ocekavane[9] = "UzivBarvyVybranaBarva=65280";
        ocekavane[8] = "UzivBarvyVybranaSada=Sada \"A\"";
        ocekavane.insert(12, QByteArray("VybranaBarva=7"));
        ocekavane.insert(13, QByteArray("HlavniZhora=9"));
        ocekavane.insert(14, QByteArray("TabulkaZleva=0"));
        ocekavane.insert(15, QByteArray("TabulkaZhora=0"));
        ocekavane.insert(16, QByteArray("TabulkaSirka=0"));
        ocekavane.insert(17, QByteArray("TabulkaVyska=0"));
        ocekavane.insert(18, QByteArray("TabulkaVybranyObrazek="));
        ocekavane.insert(19, QByteArray("TabulkaVybranaBarva=16777215"));
        ocekavane.insert(20, QByteArray("WebZleva=0"));
        ocekavane.insert(21, QByteArray("WebZhora=0"));
        ocekavane.insert(22, QByteArray("FormatUkladani=0"));
        ocekavane.insert(23, QByteArray("VelikostPismenUkladani=0"));
        ocekavane.insert(24, QByteArray("PamatovatFormulare=1"));
        ocekavane.insert(25, QByteArray("PamatovatBarvu=0"));
        ocekavane.insert(26, QByteArray("KopirovatPoVyberu=0"));
        ocekavane.insert(27, QByteArray("Jazyk=0"));
        ocekavane.insert(28, QByteArray("SablonaKopie={hex}"));
        ocekavane.insert(29, QByteArray("KopirovatSablonou=0"));
        ocekavane.last() = "Link02=https://b.cz/";
        ocekavane[ocekavane.size() - 2] = "Link01=https://a.cz/";
        QCOMPARE(obsahSouboru(cesta()), ocekavane.join(konec) + konec);
    }

    // A last line without a line ending gets one before anything is added
    // after it; the file's own style is kept.
    void posledniRadekBezKonce()
    {
        QVERIFY(zapisSoubor(cesta(), "[Formular]\r\nWebZleva=1"));
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(TIniHodnoty()));
        QCOMPARE(obsahSouboru(cesta()),
                 QByteArray("[Formular]\r\nWebZleva=1\r\nFormatUkladani=0\r\n"
                            "VelikostPismenUkladani=0\r\nPamatovatFormulare=0\r\n"
                            "PamatovatBarvu=0\r\nKopirovatPoVyberu=0\r\nJazyk=0\r\n"
                            "SablonaKopie={hex}\r\nKopirovatSablonou=0\r\n[Adresy]\r\n"
                            "Link01=https://paletton.com/\r\n"));

        QVERIFY(zapisSoubor(cesta(), "[Jina]\na=1"));
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(TIniHodnoty()));
        QVERIFY(obsahSouboru(cesta()).startsWith("[Jina]\na=1\n[Formular]\nFormatUkladani=0\n"));
    }

    // Files written on Windows are Windows-1250 and must come back unchanged.
    void souborVeWindows1250()
    {
        const QByteArray puvodni("; P\xF8\xEDli\x9A \x9Elu\x9Doun\xFD\r\n"
                                 "[Formular]\r\n"
                                 "TabulkaVybranyObrazek=\x9Elu\x9Dou\xE8k\xFD k\xF9\xF2.bmp\r\n"
                                 "UzivBarvyVybranaSada=\xC8"
                                 "erven\xE1\r\n");
        QVERIFY(zapisSoubor(cesta(), puvodni));
        TIniHodnoty h;
        TStartHodnoty s;
        const TIniSoubor soubor(cesta());
        soubor.Nacti(h, s);
        QCOMPARE(h.TabulkaVybranyObrazek, QStringLiteral("žluťoučký kůň.bmp"));
        QCOMPARE(h.UzivBarvyVybranaSada, QStringLiteral("Červená"));

        QVERIFY(soubor.ZapisPriZavreni(h, 0, 0, 0));
        const QByteArray novy = obsahSouboru(cesta());
        QVERIFY2(novy.startsWith(puvodni), novy.constData());
        QVERIFY(!novy.startsWith("\xEF\xBB\xBF"));
    }

    void ceskeZnakyNovehoSouboruVeWindows1250()
    {
        TIniHodnoty h;
        h.Link01 = QStringLiteral("https://barvy.cz/žluťoučký");
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(h));
        QVERIFY(obsahSouboru(cesta()).endsWith("Link01=https://barvy.cz/\x9Elu\x9Dou\xE8k\xFD\n"));
        TIniHodnoty prectene;
        TStartHodnoty s;
        nacti(prectene, s);
        QCOMPARE(prectene.Link01, h.Link01);
    }

    // A name Windows-1250 cannot hold turns the file into UTF-8 with a BOM;
    // the program's own lines follow, every other line keeps its bytes.
    void znakMimoWindows1250_data()
    {
        QTest::addColumn<QString>("obrazek");
        QTest::newRow("cinstina") << QStringLiteral("颜色.bmp");
        QTest::newRow("emoji") << QStringLiteral("paleta 🎨.bmp");
    }

    void znakMimoWindows1250()
    {
        QFETCH(QString, obrazek);
        QVERIFY(zapisSoubor(cesta(), "; k\xF9\xF2\n[Formular]\nUzivBarvyVybranaSada=\xC8"
                                     "erven\xE1\n"));
        TIniHodnoty h;
        TStartHodnoty s;
        const TIniSoubor soubor(cesta());
        soubor.Nacti(h, s);
        h.TabulkaVybranyObrazek = obrazek;
        QVERIFY(soubor.ZapisPriZavreni(h, 0, 0, 0));

        const QByteArray novy = obsahSouboru(cesta());
        QVERIFY(novy.startsWith("\xEF\xBB\xBF; k\xF9\xF2\n[Formular]\n"));
        QVERIFY(novy.contains("\nUzivBarvyVybranaSada=\xC4\x8C"
                              "erven\xC3\xA1\n"));
        QVERIFY(novy.contains("TabulkaVybranyObrazek=" + obrazek.toUtf8() + "\n"));
        TIniHodnoty prectene;
        soubor.Nacti(prectene, s);
        QCOMPARE(prectene.TabulkaVybranyObrazek, obrazek);
        QCOMPARE(prectene.UzivBarvyVybranaSada, QStringLiteral("Červená"));
    }

    // Every encoding keeps the bytes of the lines the program does not own,
    // and what the program writes reads back as written, save after save.
    void kodovaniSouboru_data()
    {
        QTest::addColumn<QByteArray>("puvodni");
        QTest::addColumn<QString>("precteno"); // the picture name in the file
        QTest::addColumn<QString>("obrazek");  // the picture name saved
        QTest::addColumn<QByteArray>("zacatek"); // how the saved file begins
        QTest::addColumn<QByteArray>("radek");   // the picture's line as saved

        const QByteArray bom("\xEF\xBB\xBF");
        const QString cizi = QStringLiteral("; Příliš žluťoučký kůň\n");
        const QString formular = QStringLiteral("[Formular]\nUzivBarvyVybranaSada=Červená\n"
                                                "TabulkaVybranyObrazek=starý.bmp\n");
        const QString zbytek = QStringLiteral("[Jiná]\nNázev=úpěl ďábelské ódy\n"
                                              "[Adresy]\nLink01=https://barvy.cz/žluť\n");
        const QByteArray adresy("[Adresy]\nLink01=https://barvy.cz/\n");

        QTest::newRow("utf-8") << utf8(cizi + formular + zbytek) << "starý.bmp"
                               << "kůň 颜色.bmp" << utf8(cizi)
                               << utf8("TabulkaVybranyObrazek=kůň 颜色.bmp\n");
        QTest::newRow("utf-8 s BOM a radkem ve 1250")
            << bom + utf8(cizi) + cp1250("; úpěl ďábelské ódy\n") + utf8(formular + zbytek)
            << "starý.bmp"
            << "žluťoučký.bmp" << bom + utf8(cizi)
            << utf8("TabulkaVybranyObrazek=žluťoučký.bmp\n");
        QTest::newRow("windows-1250") << cp1250(cizi + formular + zbytek) << "starý.bmp"
                                      << "žluťoučký kůň.bmp" << cp1250(cizi)
                                      << cp1250("TabulkaVybranyObrazek=žluťoučký kůň.bmp\n");
        // The new name, bytes DA 8A, would read as UTF-8 "ڊ".
        QTest::newRow("1250 platna jako utf-8")
            << "; Pigmo\n[Formular]\nTabulkaVybranyObrazek=k\xF9\xF2.bmp\n" + adresy
            << "kůň.bmp"
            << "ÚŠ.bmp" << QByteArray("; kodovani=windows-1250\n; Pigmo\n")
            << QByteArray("TabulkaVybranyObrazek=\xDA\x8A.bmp\n");
        QTest::newRow("zbloudily bajt v prepisovanem radku")
            << utf8(cizi + QStringLiteral("[Formular]\nUzivBarvyVybranaSada=Červená\n")) +
                   "TabulkaVybranyObrazek=k\xC5\xAF\xF2.bmp\n" + utf8(zbytek)
            << "kůň.bmp"
            << "kůň.bmp" << utf8(cizi) << utf8("TabulkaVybranyObrazek=kůň.bmp\n");
        QTest::newRow("zbloudily bajt v cizim radku")
            << utf8(cizi) + "; \xE1\n" + utf8(formular + zbytek) << "starý.bmp"
            << "ÚŠ.bmp" << utf8(cizi) + "; \xE1\n" << utf8("TabulkaVybranyObrazek=ÚŠ.bmp\n");
        // Without the old name's letters the file would read as Windows-1250.
        QTest::newRow("utf-8 jen v prepisovanem radku")
            << "; \xE1\n" + utf8(QStringLiteral("[Formular]\nUzivBarvyVybranaSada=Č\n"
                                                 "TabulkaVybranyObrazek=kůň.bmp\n")) +
                   adresy
            << "kůň.bmp"
            << "a.bmp" << QByteArray("; kodovani=utf-8\n; \xE1\n")
            << QByteArray("TabulkaVybranyObrazek=a.bmp\n");
        // The file becomes UTF-8; Link01, not written at close, follows.
        QTest::newRow("1250 a znak mimo ni") << cp1250(cizi + formular + zbytek) << "starý.bmp"
                                             << "颜色.bmp" << bom + cp1250(cizi)
                                             << utf8("TabulkaVybranyObrazek=颜色.bmp\n");
        // The marker would no longer be true; the byte-order mark replaces it.
        QTest::newRow("znacka 1250 a znak mimo ni")
            << "; kodovani=windows-1250\n; Pigmo\n[Formular]\nTabulkaVybranyObrazek=\xDA\x8A.bmp\n" +
                   adresy
            << "ÚŠ.bmp"
            << "颜色.bmp" << bom + "; Pigmo\n[Formular]\n"
            << utf8("TabulkaVybranyObrazek=颜色.bmp\n");
        QTest::newRow("ascii") << "[Formular]\nWebZleva=1\n" + adresy << QString()
                               << "kůň.bmp" << QByteArray("[Formular]\n")
                               << QByteArray("TabulkaVybranyObrazek=k\xF9\xF2.bmp\n");
        QTest::newRow("ascii se znackou utf-8")
            << "; kodovani=utf-8\n[Formular]\n" + adresy << QString() << "kůň.bmp"
            << QByteArray("; kodovani=utf-8\n[Formular]\n")
            << utf8("TabulkaVybranyObrazek=kůň.bmp\n");
        QTest::newRow("crlf ve 1250")
            << cp1250(cizi + formular + zbytek).replace("\n", "\r\n") << "starý.bmp"
            << "kůň.bmp" << cp1250(cizi).replace("\n", "\r\n")
            << cp1250("TabulkaVybranyObrazek=kůň.bmp\r\n");
    }

    void kodovaniSouboru()
    {
        QFETCH(QByteArray, puvodni);
        QFETCH(QString, precteno);
        QFETCH(QString, obrazek);
        QFETCH(QByteArray, zacatek);
        QFETCH(QByteArray, radek);
        QVERIFY(zapisSoubor(cesta(), puvodni));
        const TIniSoubor soubor(cesta());
        TIniHodnoty h;
        TStartHodnoty s;
        soubor.Nacti(h, s);
        QCOMPARE(h.TabulkaVybranyObrazek, precteno);

        h.TabulkaVybranyObrazek = obrazek;
        const TStartHodnoty start{1, 2, 3};
        QVERIFY(soubor.ZapisPriZavreni(h, start.VybranaBarva, start.HlavniZleva,
                                       start.HlavniZhora));
        const QByteArray prvni = obsahSouboru(cesta());
        QVERIFY2(prvni.startsWith(zacatek), prvni.constData());
        QVERIFY2(prvni.contains('\n' + radek), prvni.constData());
        QCOMPARE(ciziRadky(prvni), ciziRadky(puvodni));

        for (int zapis = 0; zapis < 2; ++zapis) {
            TIniHodnoty znovu;
            soubor.Nacti(znovu, s);
            QCOMPARE(rozdily(znovu, s, h, start), QStringList());
            if (zapis == 0) {
                // Saving what was read changes no byte.
                QVERIFY(soubor.ZapisPriZavreni(znovu, s.VybranaBarva, s.HlavniZleva,
                                               s.HlavniZhora));
                QCOMPARE(obsahSouboru(cesta()), prvni);
                QVERIFY(soubor.ZapisNastaveni(znovu));
                QCOMPARE(ciziRadky(obsahSouboru(cesta())), ciziRadky(puvodni));
            }
        }
    }

    // A line break in a value would smuggle a line of its own into the file.
    void zalomeniVHodnoteNevytvoriRadek()
    {
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("a.bmp\nPamatovatBarvu=1\r\n[Adresy]");
        const TIniSoubor soubor(cesta());
        QVERIFY(soubor.ZapisPriZavreni(h, 0, 0, 0));
        QVERIFY(soubor.ZapisNastaveni(h));
        TIniHodnoty prectene;
        TStartHodnoty s;
        soubor.Nacti(prectene, s);
        QCOMPARE(prectene.PamatovatBarvu, false);
        QCOMPARE(prectene.TabulkaVybranyObrazek,
                 QStringLiteral("a.bmp PamatovatBarvu=1  [Adresy]"));
        QCOMPARE(obsahSouboru(cesta()).count('\n'), 15 + 1 + 8 + 2);
    }

    void opravneniZustavaji()
    {
        QVERIFY(zapisSoubor(cesta(), "[Formular]\nWebZleva=1\n"));
        const QFile::Permissions opravneni =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(cesta(), opravneni | QFile::ReadUser | QFile::WriteUser));
        const QFile::Permissions pred = QFile::permissions(cesta());
        QVERIFY(TIniSoubor(cesta()).ZapisNastaveni(TIniHodnoty()));
        QCOMPARE(QFile::permissions(cesta()), pred);

        const QFile::Permissions jine = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                        QFile::WriteUser | QFile::WriteGroup;
        QVERIFY(QFile::setPermissions(cesta(), jine));
        QVERIFY(TIniSoubor(cesta()).ZapisPriZavreni(TIniHodnoty(), 0, 0, 0));
        QCOMPARE(QFile::permissions(cesta()), jine);
        QVERIFY(obsahSouboru(cesta()).contains("WebZleva=0\n"));
    }

    void selhaniZapisu_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("nadrazena cesta je soubor") << "soubor";
        QTest::newRow("cesta je slozka") << "slozka";
        QTest::newRow("cesta je roura") << "roura";
        QTest::newRow("slozka jen ke cteni") << "jenCteni";
        QTest::newRow("soubor nelze cist") << "necitelny";
        // Also for the superuser, who could replace it.
        QTest::newRow("vlastnik nesmi zapisovat") << "chraneny";
        // Reports size 0 and never ends: only a bounded read stops.
        QTest::newRow("odkaz na nekonecny soubor") << "pagemap";
    }

    void selhaniZapisu()
    {
        QFETCH(QString, pripad);
        const QByteArray puvodni("[Formular]\nWebZleva=5\n");
        QString cil = cesta();
        if (pripad == QLatin1String("soubor")) {
            QVERIFY(zapisSoubor(m_slozka->filePath("obyc"), "x"));
            cil = m_slozka->filePath("obyc/Pigmo.ini");
        } else if (pripad == QLatin1String("slozka")) {
            QVERIFY(QDir(m_slozka->path()).mkdir("Pigmo.ini"));
        } else if (pripad == QLatin1String("roura")) {
            // Nobody writes into this pipe: a read from it would wait forever.
            QCOMPARE(::mkfifo(QFile::encodeName(cil).constData(), 0600), 0);
            TIniHodnoty h;
            TStartHodnoty s;
            TIniSoubor(cil).Nacti(h, s);
            QCOMPARE(rozdily(h, s, TIniHodnoty(), TStartHodnoty()), QStringList());
        } else if (pripad == QLatin1String("chraneny")) {
            QVERIFY(zapisSoubor(cesta(), puvodni));
            QVERIFY(QFile::setPermissions(cesta(), QFile::ReadOwner | QFile::ReadUser |
                                                       QFile::ReadGroup | QFile::ReadOther));
        } else if (pripad == QLatin1String("pagemap")) {
            if (!QFileInfo::exists(QStringLiteral("/proc/self/pagemap")))
                QSKIP("Systém nemá /proc/self/pagemap.");
            QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), cil));
            TIniHodnoty h = vyplnenyZaznam();
            TStartHodnoty s{1, 2, 3};
            TIniSoubor(cil).Nacti(h, s);
            QCOMPARE(rozdily(h, s, TIniHodnoty(), TStartHodnoty()), QStringList());
        } else {
            if (geteuid() == 0)
                QSKIP("Správce systému smí číst i zapisovat bez ohledu na oprávnění.");
            QVERIFY(zapisSoubor(cesta(), puvodni));
            if (pripad == QLatin1String("jenCteni"))
                QVERIFY(
                    QFile::setPermissions(m_slozka->path(), QFile::ReadOwner | QFile::ExeOwner));
            else
                QVERIFY(QFile::setPermissions(cesta(), QFile::WriteOwner));
        }

        for (int zapis = 0; zapis < 2; ++zapis) {
            QString chyba;
            const TIniSoubor soubor(cil);
            const bool ok = zapis == 0 ? soubor.ZapisNastaveni(vyplnenyZaznam(), &chyba)
                                       : soubor.ZapisPriZavreni(vyplnenyZaznam(), 1, 2, 3, &chyba);
            QVERIFY(!ok);
            const QString zacatek =
                QStringLiteral("Nastavení se nepodařilo uložit do souboru „%1“: ")
                    .arg(QDir::toNativeSeparators(cil));
            QVERIFY2(chyba.startsWith(zacatek), qPrintable(chyba));
            QVERIFY2(chyba.size() > zacatek.size() + 5 && chyba.endsWith(QLatin1Char('.')),
                     qPrintable(chyba));
            if (pripad == QLatin1String("chraneny"))
                QVERIFY2(chyba.endsWith(QStringLiteral(": soubor je chráněn proti zápisu.")),
                         qPrintable(chyba));
        }
        if (pripad == QLatin1String("chraneny"))
            QCOMPARE(udajeSouboru(cesta()).st_mode & 07777, mode_t(0444));
        if (pripad == QLatin1String("pagemap"))
            QCOMPARE(QFileInfo(cil).symLinkTarget(), QStringLiteral("/proc/self/pagemap"));

        QFile::setPermissions(m_slozka->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(cesta(), QFile::ReadOwner | QFile::WriteOwner);
        if (pripad == QLatin1String("jenCteni") || pripad == QLatin1String("necitelny") ||
            pripad == QLatin1String("chraneny")) {
            QCOMPARE(obsahSouboru(cesta()), puvodni);
            QCOMPARE(QDir(m_slozka->path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"Pigmo.ini"});
        }
    }

    // A file this large is not a settings file: it reads as defaults and is
    // never replaced (a sparse file, so the test costs no disk space).
    void prilisVelkySouborSeNeprepisuje()
    {
        {
            QFile f(cesta());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("[Formular]\nPamatovatBarvu=1\nWebZleva=5\n") > 0);
            QVERIFY(f.resize(qint64(16) * 1024 * 1024 + 1));
        }
        TIniHodnoty h;
        TStartHodnoty s;
        nacti(h, s);
        QCOMPARE(rozdily(h, s, TIniHodnoty(), TStartHodnoty()), QStringList());

        QString chyba;
        QVERIFY(!TIniSoubor(cesta()).ZapisNastaveni(vyplnenyZaznam(), &chyba));
        QVERIFY2(chyba.contains(QLatin1String("16 MiB")), qPrintable(chyba));
        QVERIFY2(chyba.contains(QDir::toNativeSeparators(cesta())), qPrintable(chyba));
        QCOMPARE(QFileInfo(cesta()).size(), qint64(16) * 1024 * 1024 + 1);
        QFile f(cesta());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray zacatek("[Formular]\nPamatovatBarvu=1\nWebZleva=5\n");
        QCOMPARE(f.read(zacatek.size() + 1), zacatek + '\0');
    }

    // A file of nothing but line breaks, just under the cap (with room for the
    // lines a save adds), reads and saves within a few times its size.
    void velkySouborVMeziPameti()
    {
#ifdef PIGMO_ASAN
        QSKIP("AddressSanitizer si rezervuje obrovský adresní prostor; limit nelze nastavit.");
#else
        const qint64 velikost = qint64(16) * 1024 * 1024 - 4096;
        {
            const QByteArray zacatek("[Formular]\n");
            const QByteArray konec("WebZleva=7\n");
            QByteArray obsah = zacatek;
            obsah += QByteArray(velikost - zacatek.size() - konec.size(), '\n');
            obsah += konec;
            QVERIFY(zapisSoubor(cesta(), obsah));
        }
        const pid_t dite = fork();
        QVERIFY(dite >= 0);
        if (dite == 0)
            _exit(cteniSLimitemPameti(cesta(), velikost));
        int stav = 0;
        QCOMPARE(waitpid(dite, &stav, 0), dite);
        QVERIFY2(WIFEXITED(stav), "podřízený proces skončil signálem");
        QCOMPARE(WEXITSTATUS(stav), 0);
        QVERIFY(QFileInfo(cesta()).size() > velikost);
#endif
    }

    // The superuser's save gives the file back to its owner and group with its
    // mode; a file its owner may not write is not replaced.
    void vlastnikSouboruPriUlozeni_data()
    {
        QTest::addColumn<int>("rezim");
        QTest::addColumn<bool>("odkaz");
        QTest::addColumn<bool>("uspech");
        QTest::newRow("0640") << 0640 << false << true;
        QTest::newRow("0604") << 0604 << false << true;
        QTest::newRow("0200") << 0200 << false << true;
        QTest::newRow("0640 pres odkaz") << 0640 << true << true;
        QTest::newRow("0444") << 0444 << false << false;
        QTest::newRow("0066") << 0066 << false << false;
        QTest::newRow("0444 pres odkaz") << 0444 << true << false;
    }

    void vlastnikSouboruPriUlozeni()
    {
        QFETCH(int, rezim);
        QFETCH(bool, odkaz);
        QFETCH(bool, uspech);
        if (geteuid() != 0)
            QSKIP("Vlastníka souboru smí předat jen správce systému.");
        const uid_t vlastnik = 54321;
        const gid_t skupina = 65432;
        const QString soubor = odkaz ? m_slozka->filePath(QStringLiteral("skutecny.ini")) : cesta();
        const QByteArray puvodni("[Formular]\nWebZleva=5\n");
        QVERIFY(zapisSoubor(soubor, puvodni));
        if (odkaz)
            QVERIFY(QFile::link(soubor, cesta()));
        QCOMPARE(::chown(QFile::encodeName(soubor).constData(), vlastnik, skupina), 0);
        QCOMPARE(::chmod(QFile::encodeName(soubor).constData(), mode_t(rezim)), 0);

        QString chyba;
        QCOMPARE(TIniSoubor(cesta()).ZapisPriZavreni(TIniHodnoty(), 0, 0, 0, &chyba), uspech);
        const struct stat udaje = udajeSouboru(soubor);
        QCOMPARE(udaje.st_uid, vlastnik);
        QCOMPARE(udaje.st_gid, skupina);
        QCOMPARE(udaje.st_mode & 07777, mode_t(rezim));
        if (odkaz)
            QCOMPARE(QFileInfo(cesta()).symLinkTarget(), soubor);
        if (uspech) {
            QVERIFY(obsahSouboru(soubor).contains("\nWebZleva=0\n"));
        } else {
            QCOMPARE(obsahSouboru(soubor), puvodni);
            QCOMPARE(chyba, QStringLiteral("Nastavení se nepodařilo uložit do souboru „%1“: "
                                           "soubor je chráněn proti zápisu.")
                                .arg(QDir::toNativeSeparators(cesta())));
        }
        QCOMPARE(QDir(m_slozka->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 odkaz ? 2 : 1);
    }

    // Damaged or huge files read without a crash; what cannot be read takes
    // its default and a write keeps the rest of the file.
    void poskozenySoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("webZleva");

        QByteArray smeti(1 << 20, Qt::Uninitialized);
        QRandomGenerator nahoda(1250);
        for (char &c : smeti)
            c = char(nahoda.bounded(256));
        QTest::newRow("nahodne bajty") << smeti << 0;
        QTest::newRow("smeti a klic")
            << QByteArray("\0\0\x01\n[Formular]\nWebZleva=3\n\xFF\xFE\0", 29) + smeti << 3;
        QTest::newRow("nula v hodnote") << QByteArray("[Formular]\nWebZleva=3\0 4\n", 25) << 0;
        QTest::newRow("radek bez konce") << QByteArray(1 << 20, 'a') << 0;
        QTest::newRow("15 MiB na jednom radku")
            << "[Formular]\nTabulkaVybranyObrazek=" + QByteArray(15 * 1024 * 1024, '7') +
                   "\nWebZleva=4\n"
            << 4;
        QTest::newRow("dlouhe cislo") << "[Formular]\nWebZleva=" + QByteArray(1 << 20, '7') << 0;
        QByteArray mnoho("[Formular]\n");
        for (int i = 0; i < 100000; ++i)
            mnoho += "Klic" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\n';
        QTest::newRow("100000 klicu") << mnoho + "WebZleva=6\n" << 6;
        QByteArray sekce;
        for (int i = 0; i < 100000; ++i)
            sekce += "[S" + QByteArray::number(i) + "]\nWebZleva=1\n";
        QTest::newRow("100000 sekci") << sekce + "[Formular]\nWebZleva=8\n" << 8;
        QTest::newRow("same zavorky") << QByteArray(1 << 20, '[') << 0;
        QTest::newRow("same rovnitka") << "[Formular]\n" + QByteArray(1 << 20, '=') << 0;
        QTest::newRow("same konce radku") << QByteArray(1 << 20, '\n') << 0;
    }

    void poskozenySoubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(int, webZleva);
        QVERIFY(zapisSoubor(cesta(), obsah));
        TIniHodnoty h;
        TStartHodnoty s;
        const TIniSoubor soubor(cesta());
        soubor.Nacti(h, s);
        QCOMPARE(h.WebZleva, webZleva);
        QCOMPARE(h.TabulkaVybranaBarva, 16777215);

        QVERIFY(soubor.ZapisNastaveni(h));
        TIniHodnoty znovu;
        soubor.Nacti(znovu, s);
        QCOMPARE(znovu.WebZleva, webZleva);
        QCOMPARE(znovu.Link01, h.Link01);
        QVERIFY(QFileInfo(cesta()).size() >= obsah.size());
    }
};

QTEST_GUILESS_MAIN(TestIniSoubor)
#include "tst_inisoubor.moc"
