// Where Pigmo.ini lives: beside the executable, or for the installed program
// in the user's config folder; and that the first write into a folder that
// does not exist yet creates it, through the real main window and settings
// dialog.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "util/Platforma.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestAdresarNastaveni : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void vyberAdresare_data();
    void vyberAdresare();
    void programZeStromuSestaveni();
    void prvniZapisZalozi_data();
    void prvniZapisZalozi();
    void slozkuNelzeZalozit();

private:
    QString cesta(const QString &relativni) const;
    QString obsah(const QString &relativni) const;

    std::unique_ptr<QTemporaryDir> m_koren;
};

void TestAdresarNastaveni::init()
{
    m_koren = std::make_unique<QTemporaryDir>();
    QVERIFY(m_koren->isValid());
}

void TestAdresarNastaveni::cleanup()
{
    Platforma::NastavAdresarProTesty(QString());
    m_koren.reset();
}

QString TestAdresarNastaveni::cesta(const QString &relativni) const
{
    return m_koren->filePath(relativni);
}

QString TestAdresarNastaveni::obsah(const QString &relativni) const
{
    QFile f(cesta(relativni));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Paths are relative to a temporary root; "-" stands for an empty text.
void TestAdresarNastaveni::vyberAdresare_data()
{
    QTest::addColumn<QString>("programu");
    QTest::addColumn<QString>("instalacni");
    QTest::addColumn<QString>("ocekavany");

    QTest::newRow("nainstalovany") << "usr/bin" << "usr/bin" << "config/Pigmo/";
    QTest::newRow("s lomitkem") << "usr/bin/" << "usr/bin" << "config/Pigmo/";
    QTest::newRow("s dvema teckami") << "usr/lib/../bin" << "usr/bin/" << "config/Pigmo/";
    // /bin and /usr/bin are one folder on a merged /usr.
    QTest::newRow("pres odkaz programu") << "bin" << "usr/bin" << "config/Pigmo/";
    QTest::newRow("pres odkaz instalace") << "usr/bin" << "bin" << "config/Pigmo/";
    QTest::newRow("strom sestaveni") << "build/src" << "usr/bin" << "build/src/";
    QTest::newRow("podslozka instalace") << "usr/bin/x" << "usr/bin" << "usr/bin/x/";
    QTest::newRow("nadrazena instalace") << "usr" << "usr/bin" << "usr/";
    QTest::newRow("instalace neexistuje") << "build/src" << "opt/nic/bin" << "build/src/";
    QTest::newRow("bez instalace") << "usr/bin" << "-" << "usr/bin/";
}

void TestAdresarNastaveni::vyberAdresare()
{
    QFETCH(QString, programu);
    QFETCH(QString, instalacni);
    QFETCH(QString, ocekavany);
    QDir koren(m_koren->path());
    for (const char *slozka : {"usr/bin/x", "usr/lib", "build/src"})
        QVERIFY(koren.mkpath(QLatin1String(slozka)));
    QVERIFY(QFile::link(cesta(QStringLiteral("usr/bin")), cesta(QStringLiteral("bin"))));

    const QString vysledek = Platforma::VyberAdresarNastaveni(
        cesta(programu), instalacni == QLatin1String("-") ? QString() : cesta(instalacni),
        cesta(QStringLiteral("config/Pigmo")));
    QCOMPARE(QDir::cleanPath(vysledek) + QLatin1Char('/'), QDir::cleanPath(cesta(ocekavany)) + '/');
    QVERIFY(vysledek.endsWith(QLatin1Char('/')));
    // The palettes follow the same rule, in the data folder.
    const QString palety = Platforma::VyberAdresarPalet(
        cesta(programu), instalacni == QLatin1String("-") ? QString() : cesta(instalacni),
        cesta(QStringLiteral("data")));
    QString ocekavanePalety = ocekavany;
    ocekavanePalety.replace(QStringLiteral("config/"), QStringLiteral("data/"));
    QCOMPARE(QDir::cleanPath(palety), QDir::cleanPath(cesta(ocekavanePalety + QStringLiteral("palety"))));
    QVERIFY(palety.endsWith(QLatin1Char('/')));
    // Deciding creates nothing.
    QVERIFY(!QFileInfo::exists(cesta(QStringLiteral("config"))));
}

// A test program is not the installed one: its settings stay beside it, as
// they do for every program run from its build tree.
void TestAdresarNastaveni::programZeStromuSestaveni()
{
    const QString vedle = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QCOMPARE(Platforma::AdresarNastaveni(), vedle);
    QCOMPARE(Platforma::AdresarPalet(), vedle + QStringLiteral("palety/"));
    Platforma::NastavAdresarProTesty(m_koren->path());
    QCOMPARE(Platforma::AdresarNastaveni(), m_koren->path() + QLatin1Char('/'));
    QCOMPARE(Platforma::AdresarPalet(), m_koren->path() + QStringLiteral("/palety/"));
}

// A fresh config folder does not exist until the first write: either write
// moment creates it, and the next start reads what was written there.
void TestAdresarNastaveni::prvniZapisZalozi_data()
{
    QTest::addColumn<bool>("pres_nastaveni");
    QTest::newRow("OK v Nastavení") << true;
    QTest::newRow("zavření okna") << false;
}

void TestAdresarNastaveni::prvniZapisZalozi()
{
    QFETCH(bool, pres_nastaveni);
    const QString slozka = cesta(QStringLiteral("config/Pigmo"));
    Platforma::NastavAdresarProTesty(slozka);
    {
        THlavni hlavni({QStringLiteral("#FF8000")});
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        QCOMPARE(hlavni.AdresarProgramu, slozka + QLatin1Char('/'));
        // Reading at start-up created nothing.
        QVERIFY(!QFileInfo::exists(slozka));

        if (pres_nastaveni) {
            TestPomucky::PriModalnimOkne([](QWidget *okno) {
                QTest::mouseClick(TestPomucky::Najdi<QCheckBox>(okno, "ChB_PamatovatFormulare"),
                                  Qt::LeftButton);
                QTest::mouseClick(TestPomucky::Najdi<QCheckBox>(okno, "ChB_PamatovatBarvu"),
                                  Qt::LeftButton);
                QTest::mouseClick(TestPomucky::Najdi<QPushButton>(okno, "Tl_Ok"), Qt::LeftButton);
            });
            QTest::mouseClick(TestPomucky::Najdi<QPushButton>(&hlavni, "Tl_Konfig"),
                              Qt::LeftButton);
            QVERIFY2(obsah(QStringLiteral("config/Pigmo/Pigmo.ini"))
                         .contains(QStringLiteral("PamatovatFormulare=1")),
                     "the dialog's OK wrote no file into the new folder");
        } else {
            // On in the record only, so that the close is the first write.
            hlavni.IniHodnoty.PamatovatFormulare = true;
            QVERIFY(!QFileInfo::exists(slozka));
        }

        QTest::mouseClick(TestPomucky::Najdi<QPushButton>(&hlavni, "Tl_Konec"), Qt::LeftButton);
        QVERIFY(!hlavni.isVisible());
    }
    QCOMPARE(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("Pigmo.ini")});
    QVERIFY(obsah(QStringLiteral("config/Pigmo/Pigmo.ini"))
                .contains(QStringLiteral("VybranaBarva=33023")));

    // Where both remembering options were stored, the next start finds the
    // colour in the new folder.
    THlavni znovu;
    QCOMPARE(TestPomucky::Najdi<QLineEdit>(&znovu, "HEXEdit")->text(),
             pres_nastaveni ? QStringLiteral("#FF8000") : QStringLiteral("#000000"));
}

// A folder that cannot be made (its parent is a file) is reported in Czech,
// naming the file, and the program goes on.
void TestAdresarNastaveni::slozkuNelzeZalozit()
{
    QFile soubor(cesta(QStringLiteral("config")));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    const QString slozka = cesta(QStringLiteral("config/Pigmo"));
    Platforma::NastavAdresarProTesty(slozka);

    THlavni hlavni;
    hlavni.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
    hlavni.IniHodnoty.PamatovatFormulare = true;
    QString text;
    TestPomucky::ZavriZpravu(&text);
    QTest::mouseClick(TestPomucky::Najdi<QPushButton>(&hlavni, "Tl_Konec"), Qt::LeftButton);
    const QString ocekavany = QStringLiteral("Nastavení se nepodařilo uložit do souboru „%1“: ")
                                  .arg(QDir::toNativeSeparators(slozka + QStringLiteral("/Pigmo.ini")));
    QVERIFY2(text.startsWith(ocekavany), qPrintable(text));
    QVERIFY(QFileInfo(cesta(QStringLiteral("config"))).isFile());
}

QTEST_MAIN(TestAdresarNastaveni)
#include "tst_adresarnastaveni.moc"
