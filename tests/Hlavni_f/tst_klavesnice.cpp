// Commands that the mouse gives on controls which never take the focus
// (the brightness arrows, the grey swatches, the preview and the link) are
// also on the keyboard, and the controls' tooltips name the keys.

#include "HlavniPomucky.h"

#include "Cely_f/Cely.h"
#include "Hlavni_f/SpinTlacitko.h"
#include "TestPomucky.h"

#include <QDesktopServices>
#include <QToolButton>
#include <QtTest>

using namespace HlavniPomucky;

// Checks the keyboard commands of the main window against what the mouse does. For the brightness
// and grey commands the same starting colour is set twice, changed once by a click and once by
// keys, and both results must equal the expected colour. The preview and the link have no such
// pair: their tests press the key and catch the window or the address that opens. A fresh window
// is made for each test row, so no colour or focus carries over.
Q_DECLARE_METATYPE(HlavniPomucky::TRGB)

class ZachytOtevreni : public QObject {
    Q_OBJECT
public:
    // A list rather than a single value, so that an address opened twice is noticed too.
    QList<QUrl> adresy;
public slots:
    // QDesktopServices calls this by name through the meta-object system, so it must stay a slot
    // that takes one QUrl.
    void otevri(const QUrl &adresa) { adresy.append(adresa); }
};

class TestKlavesnice : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_okno.reset(); }

    void zkratkaDelaToCoMys_data();
    void zkratkaDelaToCoMys();
    void napovedaUvadiZkratku_data();
    void napovedaUvadiZkratku();
    void nahledZKlavesnice();
    void odkazZKlavesnice();

private:
    // Gives the command the mouse's way.
    void kliknout(const QString &ovladac);

    std::unique_ptr<TOkno> m_okno;
};

void TestKlavesnice::init()
{
    m_okno = std::make_unique<TOkno>();
    QVERIFY(m_okno->ukaz());
    // The keys go to a field: the window's commands win over its own keys.
    m_okno->edit("DECEdit")->setFocus();
}

// "JasSpin+" and "JasSpin-" are not names of controls: the last character picks the arrow of the
// one control JasSpin. Any other name is looked up as it stands.
void TestKlavesnice::kliknout(const QString &ovladac)
{
    if (ovladac == "JasSpin+" || ovladac == "JasSpin-") {
        auto *spin = m_okno->prvek<TSpinTlacitko>("JasSpin");
        QTest::mouseClick(ovladac.endsWith('+') ? spin->nahoru() : spin->dolu(), Qt::LeftButton);
    } else {
        QTest::mouseClick(m_okno->prvek<QWidget>(qPrintable(ovladac)), Qt::LeftButton);
    }
}

void TestKlavesnice::zkratkaDelaToCoMys_data()
{
    QTest::addColumn<TRGB>("zacatek");
    QTest::addColumn<QKeySequence>("zkratka");
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<TRGB>("vysledek");

    const QKeySequence svetlejsi(Qt::CTRL | Qt::Key_Up), tmavsi(Qt::CTRL | Qt::Key_Down);
    const QKeySequence dalsi(Qt::CTRL | Qt::Key_G), predchozi(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    // One step moves all three channels by 1.
    QTest::newRow("lighter") << TRGB{10, 20, 30} << svetlejsi << "JasSpin+" << TRGB{11, 21, 31};
    QTest::newRow("darker") << TRGB{10, 20, 30} << tmavsi << "JasSpin-" << TRGB{9, 19, 29};
    QTest::newRow("next grey") << TRGB{100, 100, 100} << dalsi << "Pa_RychlaVolba128"
                               << TRGB{128, 128, 128};
    QTest::newRow("previous grey") << TRGB{100, 100, 100} << predchozi << "Pa_RychlaVolba80"
                                   << TRGB{80, 80, 80};
    // A colour counts by its mean brightness, here 80.
    QTest::newRow("next grey of a colour") << TRGB{10, 200, 30} << dalsi << "Pa_RychlaVolba100"
                                           << TRGB{100, 100, 100};
    // Past the last swatch the choice starts again at the other end: 255 goes on to 0, and the row
    // below goes from 0 back to 255.
    QTest::newRow("next grey wraps") << TRGB{255, 255, 255} << dalsi << "Pa_RychlaVolba0"
                                     << TRGB{0, 0, 0};
    QTest::newRow("previous grey wraps") << TRGB{0, 0, 0} << predchozi << "Pa_RychlaVolba255"
                                         << TRGB{255, 255, 255};
}

void TestKlavesnice::zkratkaDelaToCoMys()
{
    QFETCH(TRGB, zacatek);
    QFETCH(QKeySequence, zkratka);
    QFETCH(QString, ovladac);
    QFETCH(TRGB, vysledek);

    m_okno->nastav(zacatek.r, zacatek.g, zacatek.b);
    kliknout(ovladac);
    QCOMPARE(m_okno->rgb(), vysledek);

    // The colour is set again, or the keys would continue from the click's result and give 12, 22,
    // 32 instead of 11, 21, 31.
    m_okno->nastav(zacatek.r, zacatek.g, zacatek.b);
    QTest::keySequence(QApplication::focusWidget(), zkratka);
    QCOMPARE(m_okno->rgb(), vysledek);
    QVERIFY(m_okno->pohledySouhlasi());
    // The field with the focus took nothing of the keys.
    QCOMPARE(m_okno->text("DECEdit"), QString::number(vysledek.r + vysledek.g * 256 + vysledek.b * 65536));
}

void TestKlavesnice::napovedaUvadiZkratku_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<QKeySequence>("zkratka");
    QTest::newRow("brightness up") << "JasSpin" << QKeySequence(Qt::CTRL | Qt::Key_Up);
    QTest::newRow("brightness down") << "JasSpin" << QKeySequence(Qt::CTRL | Qt::Key_Down);
    QTest::newRow("swatch next") << "Pa_RychlaVolba140" << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("swatch previous") << "Pa_RychlaVolba0" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    QTest::newRow("preview") << "Barva" << QKeySequence(Qt::Key_F11);
    QTest::newRow("link") << "La_OnLine" << QKeySequence(Qt::CTRL | Qt::Key_L);
}

void TestKlavesnice::napovedaUvadiZkratku()
{
    QFETCH(QString, ovladac);
    QFETCH(QKeySequence, zkratka);
    const QString napoveda = m_okno->prvek<QWidget>(qPrintable(ovladac))->toolTip();
    // The key is compared in its native spelling, which differs between platforms.
    QVERIFY2(napoveda.contains(zkratka.toString(QKeySequence::NativeText)), qPrintable(napoveda));
}

void TestKlavesnice::nahledZKlavesnice()
{
    m_okno->nastav(1, 2, 3);
    TColor barva = 0;
    bool cely = false;
    // Set up before the key press, because a modal window keeps keyClick from returning until it
    // closes. Escape is sent to whatever window came up, so a wrong one is closed as well and the
    // test fails on the flag instead of hanging.
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        if (auto *c = qobject_cast<TCely *>(okno)) {
            cely = true;
            barva = c->Barva();
        }
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QVERIFY(cely);
    QCOMPARE(barva, RGBBarva(1, 2, 3));
}

void TestKlavesnice::odkazZKlavesnice()
{
    ZachytOtevreni zachyt;
    // Takes over https addresses, so no browser is started. The receiver is a local object, so the
    // handler is removed again before the check that may return early.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &zachyt, "otevri");
    // Changed after the window was built: the command has to read the address when the key is
    // pressed.
    m_okno->hlavni->IniHodnoty.Link01 = QStringLiteral("https://example.org/barvy");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(zachyt.adresy, QList<QUrl>{QUrl(QStringLiteral("https://example.org/barvy"))});
}

QTEST_MAIN(TestKlavesnice)

#include "tst_klavesnice.moc"
