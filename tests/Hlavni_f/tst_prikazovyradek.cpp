// The colour given as the first command-line argument: read at start-up
// before the first refresh, reported before the window appears when it is
// malformed, and preferred to the remembered colour.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "HlidacZprav.h"
#include "Jadro/Barva.h"
#include "util/Platforma.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestPrikazovyRadek : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void argumentDavaBarvu_data();
    void argumentDavaBarvu();
    void chybnyArgument_data();
    void chybnyArgument();
    void argumentPredZapamatovanouBarvou_data();
    void argumentPredZapamatovanouBarvou();

private:
    void vytvor(const QStringList &argumenty);
    void zapisIni(const QByteArray &obsah);
    template <class T> T *najdi(const char *jmeno) const
    {
        return TestPomucky::Najdi<T>(m_hlavni.get(), jmeno);
    }
    QList<int> barva() const
    {
        return {najdi<QSlider>("RTrack")->value(), najdi<QSlider>("GTrack")->value(),
                najdi<QSlider>("BTrack")->value()};
    }
    // Every view shows the sliders' colour, as after the refresh "Create".
    void overPohledy(const QList<int> &rgb);

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
    QList<THlidacZprav::TZprava> m_zpravy;
};

void TestPrikazovyRadek::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
    m_zpravy.clear();
}

void TestPrikazovyRadek::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

void TestPrikazovyRadek::vytvor(const QStringList &argumenty)
{
    THlidacZprav hlidac;
    m_hlavni = std::make_unique<THlavni>(argumenty);
    m_zpravy = hlidac.zpravy;
}

void TestPrikazovyRadek::zapisIni(const QByteArray &obsah)
{
    QFile f(m_adresar->filePath(QStringLiteral("Pigmo.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

void TestPrikazovyRadek::overPohledy(const QList<int> &rgb)
{
    const int r = rgb[0], g = rgb[1], b = rgb[2];
    QCOMPARE(barva(), rgb);
    QCOMPARE(najdi<QLineEdit>("HEXEdit")->text(), HexText(r, g, b));
    QCOMPARE(najdi<QLineEdit>("DECEdit")->text(), QString::number(RGBBarva(r, g, b)));
    QCOMPARE(najdi<QLineEdit>("RDECEdit")->text(), QString::number(r));
    QCOMPARE(najdi<QLineEdit>("GDECEdit")->text(), QString::number(g));
    QCOMPARE(najdi<QLineEdit>("BDECEdit")->text(), QString::number(b));
    QCOMPARE(najdi<QLineEdit>("BHEXEdit")->text(), HexKanal(b));
    QCOMPARE(m_hlavni->BarvaSwatche(), RGBBarva(r, g, b));
}

void TestPrikazovyRadek::argumentDavaBarvu_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::newRow("HEX") << QStringList{QStringLiteral("#FF8000")};
    QTest::newRow("HEX lower case") << QStringList{QStringLiteral("#ff8000")};
    QTest::newRow("RGB function") << QStringList{QStringLiteral("RGB(255, 128, 0)")};
    QTest::newRow("RGB without blanks") << QStringList{QStringLiteral("rgb(255,128,0)")};
    QTest::newRow("comma list") << QStringList{QStringLiteral("255, 128, 0")};
    QTest::newRow("DEC") << QStringList{QStringLiteral("33023")};
    QTest::newRow("blanks around") << QStringList{QStringLiteral("  #FF8000  ")};
    QTest::newRow("tabs and line ends around") << QStringList{QStringLiteral("\t 33023\r\n")};
    QTest::newRow("control characters around") << QStringList{QStringLiteral("\x01\x1fRGB(255, 128, 0)\x20")};
    QTest::newRow("only the first argument counts")
        << QStringList{QStringLiteral("33023"), QStringLiteral("#0000FF"), QStringLiteral("nonsense")};
    QTest::newRow("HSL") << QStringList{QStringLiteral("hsl(30, 100%, 50%)")};
    QTest::newRow("HSV space form") << QStringList{QStringLiteral("HSV(30deg 100% 100%)")};
    QTest::newRow("CSS space form") << QStringList{QStringLiteral("rgb(255 128 0)")};
    QTest::newRow("0-1 floats") << QStringList{QStringLiteral("1, 0.502, 0")};
    QTest::newRow("option-like text after the colour") << QStringList{QStringLiteral("#FF8000"), QStringLiteral("--bogus")};
}

void TestPrikazovyRadek::argumentDavaBarvu()
{
    QFETCH(QStringList, argumenty);
    vytvor(argumenty);
    QCOMPARE(m_zpravy.size(), 0);
    overPohledy({255, 128, 0});
}

// The message names the command-line argument and appears during the
// start, before the main window does; the start then goes on with whatever
// the import managed to write.
void TestPrikazovyRadek::chybnyArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("zprava");
    const QString jineZnaky = QStringLiteral("Ve vstupním parametru je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.");
    const QString hexChyba = QStringLiteral("Neočekávaná chyba při pokusu zpracovat textovou hodnotu barvy vloženou do vstupního parametru.");
    QTest::newRow("+5") << QStringLiteral("+5") << QList<int>{0, 0, 0} << jineZnaky;
    QTest::newRow("unquoted RGB(1, 2, 3) arrives as its first word")
        << QStringLiteral("RGB(1,") << QList<int>{0, 0, 0} << jineZnaky;
    QTest::newRow("červená") << QStringLiteral("červená") << QList<int>{0, 0, 0} << jineZnaky;
    QTest::newRow("HEX length") << QStringLiteral("#12345") << QList<int>{0, 0, 0}
                                << QStringLiteral("Ve vstupním parametru je text formátu pro HEX vyjádření odstínu barvy, ale má nevyhovující počet znaků (musí být v šestnáctkovém RGB zápisu např. #ff00ff nebo v jeho zkrácené podobě např. #f0f pro odstín Fuchsia).");
    QTest::newRow("bad blue pair keeps red and green") << QStringLiteral("#FF80gg") << QList<int>{255, 128, 0} << hexChyba;
    QTest::newRow("bad green pair keeps red") << QStringLiteral("#FFgg00") << QList<int>{255, 0, 0} << hexChyba;
    QTest::newRow("RGB range") << QStringLiteral("RGB(256,0,0)") << QList<int>{0, 0, 0}
                               << QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce RGB, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (0 - 255).");
    QTest::newRow("DEC range") << QStringLiteral("16777216") << QList<int>{0, 0, 0}
                               << QStringLiteral("Ve vstupním parametru je text formátu pro RGB vyjádření odstínu barvy, ale po konverzi má hodnotu mimo povolený rozsah 0 až 16777215.");
    QTest::newRow("HSV range") << QStringLiteral("hsv(30, 100%, 101%)") << QList<int>{0, 0, 0}
                               << QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce HSV, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a jas 0 - 100 %).");
    QTest::newRow("float range") << QStringLiteral("0.5, 0.5, 2.0") << QList<int>{0, 0, 0}
                                 << QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy jako trojice desetinných čísel, ale některé číslo je mimo povolený rozsah (0 - 1).");
}

void TestPrikazovyRadek::chybnyArgument()
{
    QFETCH(QString, argument);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, zprava);
    vytvor({argument});

    QCOMPARE(m_zpravy.size(), 1);
    QCOMPARE(m_zpravy[0].text, zprava);
    QCOMPARE(m_zpravy[0].titulek, QStringLiteral("Pigmo"));
    QCOMPARE(m_zpravy[0].ikona, QMessageBox::NoIcon);
    QCOMPARE(m_zpravy[0].tlacitka.size(), 1);
    QVERIFY(!m_zpravy[0].hlavniOknoViditelne);

    // The rest of the start ran: the link, the swatches and the refresh.
    overPohledy(rgb);
    QCOMPARE(najdi<QLabel>("La_OnLine")->text(), m_hlavni->IniHodnoty.Link01);
    QCOMPARE(najdi<QFrame>("Pa_RychlaVolba240")->palette().color(QPalette::Window), QColor(230, 236, 236));
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
}

// The remembered colour applies only without an argument; an argument wins
// even when it is malformed or blank.
void TestPrikazovyRadek::argumentPredZapamatovanouBarvou_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<int>("zprav");
    QTest::newRow("no argument: the remembered red") << QStringList() << QList<int>{255, 0, 0} << 0;
    QTest::newRow("argument green") << QStringList{QStringLiteral("#00FF00")} << QList<int>{0, 255, 0} << 0;
    QTest::newRow("argument black by value") << QStringList{QStringLiteral("0")} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("malformed argument") << QStringList{QStringLiteral("xyz")} << QList<int>{0, 0, 0} << 1;
    QTest::newRow("bad green pair") << QStringList{QStringLiteral("#00gg00")} << QList<int>{0, 0, 0} << 1;
    QTest::newRow("blank argument is black") << QStringList{QStringLiteral("   ")} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("empty argument is black") << QStringList{QString()} << QList<int>{0, 0, 0} << 0;
}

void TestPrikazovyRadek::argumentPredZapamatovanouBarvou()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QList<int>, rgb);
    QFETCH(int, zprav);
    zapisIni("[Formular]\r\nPamatovatBarvu=1\r\nVybranaBarva=255\r\n");
    vytvor(argumenty);
    QCOMPARE(m_zpravy.size(), zprav);
    overPohledy(rgb);
}

QTEST_MAIN(TestPrikazovyRadek)
#include "tst_prikazovyradek.moc"
