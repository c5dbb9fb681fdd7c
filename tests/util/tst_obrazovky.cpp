// Two screens side by side, the second one small (a 1080p screen at scale
// 2): every window the main window opens appears on the main window's
// screen, centred there, and fits it.
#include "Hlavni_f/Hlavni.h"
#include "SouborPomucky.h"
#include "TestPomucky.h"
#include "TestProstredi.h"
#include "util/Platforma.h"
#include "util/Zpravy.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

const QRect prvni(0, 0, 1280, 800);
const QRect druha(1280, 0, 960, 540);

TestProstredi::TNastaveni dveObrazovky()
{
    TestProstredi::TNastaveni n;
    n.obrazovky = {prvni, druha};
    return n;
}

// Where a window stood while it was open, and on which screen.
struct TPoloha {
    QRect ram;
    QString obrazovka;
};

QScreen *obrazovkaS(const QRect &plocha)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->geometry() == plocha)
            return s;
    return nullptr;
}

} // namespace

class TestObrazovky : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogNaObrazovceHlavnihoOkna_data();
    void dialogNaObrazovceHlavnihoOkna();
    void nahledPokryjeObrazovkuHlavnihoOkna();
    void zpravaPredHlavnimOknemNaSveObrazovce();
    void paletaSeVejdeNaMalouObrazovku();

    void ulozenaPoloha_data();
    void ulozenaPoloha();
    void dialogJeDitetemOkna_data();
    void dialogJeDitetemOkna();
    void zpravaPaletyJeDitetemPalety();

private:
    // The main window on the second screen, shown.
    bool hlavniNaDruhe();
    // Presses `tlacitko` and returns where the modal window it opened stood.
    TPoloha otevri(const char *tlacitko);

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

void TestObrazovky::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(obrazovkaS(druha));
}

void TestObrazovky::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    Platforma::NastavAdresarProTesty(m_adresar->path());
    QGuiApplication::clipboard()->clear();
}

void TestObrazovky::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

bool TestObrazovky::hlavniNaDruhe()
{
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->move(druha.topLeft() + QPoint(40, 30));
    m_hlavni->show();
    if (!QTest::qWaitForWindowExposed(m_hlavni.get()))
        return false;
    QApplication::setActiveWindow(m_hlavni.get());
    return m_hlavni->screen() == obrazovkaS(druha);
}

TPoloha TestObrazovky::otevri(const char *tlacitko)
{
    TPoloha poloha;
    TestPomucky::PriModalnimOkne([&poloha](QWidget *okno) {
        poloha = {okno->frameGeometry(), okno->screen() ? okno->screen()->name() : QString()};
        if (auto *dialog = qobject_cast<QDialog *>(okno))
            dialog->reject();
        else
            okno->close();
    });
    TestPomucky::Najdi<QPushButton>(m_hlavni.get(), tlacitko)->click();
    return poloha;
}

void TestObrazovky::dialogNaObrazovceHlavnihoOkna_data()
{
    QTest::addColumn<QString>("tlacitko");
    // Qt centres its colour dialog on its parent, not on the screen.
    QTest::addColumn<bool>("naStredObrazovky");
    QTest::newRow("settings") << "Tl_Konfig" << true;
    QTest::newRow("web palette") << "Tl_WeboveBarvy" << true;
    QTest::newRow("eyedropper") << "Tl_TabulkaBarev" << true;
    QTest::newRow("about box") << "Tl_About" << true;
    QTest::newRow("message box") << "Tl_Vlozit" << true;
    QTest::newRow("colour dialog") << "TL_ColorDialog" << false;
}

void TestObrazovky::dialogNaObrazovceHlavnihoOkna()
{
    QFETCH(QString, tlacitko);
    QFETCH(bool, naStredObrazovky);
    QVERIFY(hlavniNaDruhe());
    const TPoloha poloha = otevri(qPrintable(tlacitko));
    QVERIFY2(poloha.ram.isValid(), "no window opened");
    QCOMPARE(poloha.obrazovka, obrazovkaS(druha)->name());
    QVERIFY2(druha.contains(poloha.ram), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(poloha.ram.x())
                                                        .arg(poloha.ram.y())
                                                        .arg(poloha.ram.width())
                                                        .arg(poloha.ram.height())));
    if (naStredObrazovky) {
        // The halves are truncated: one pixel either way.
        const QPoint odchylka = poloha.ram.center() - druha.center();
        QVERIFY2(qAbs(odchylka.x()) <= 1 && qAbs(odchylka.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(odchylka.x()).arg(odchylka.y())));
    }
}

void TestObrazovky::nahledPokryjeObrazovkuHlavnihoOkna()
{
    QVERIFY(hlavniNaDruhe());
    QRect plocha;
    TestPomucky::PriModalnimOkne([&plocha](QWidget *okno) {
        plocha = okno->geometry();
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    QTest::mouseClick(TestPomucky::Najdi<QLabel>(m_hlavni.get(), "Barva"), Qt::LeftButton);
    QCOMPARE(plocha, druha);
}

// With no main window yet, a message box centres on the screen it opens on.
void TestObrazovky::zpravaPredHlavnimOknemNaSveObrazovce()
{
    QRect ram;
    QScreen *obrazovka = nullptr;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        ram = okno->frameGeometry();
        obrazovka = okno->screen();
        okno->close();
    });
    ZobrazZpravu(QStringLiteral("Zpráva"));
    QVERIFY(obrazovka);
    const QPoint odchylka = ram.center() - obrazovka->geometry().center();
    QVERIFY2(qAbs(odchylka.x()) <= 1 && qAbs(odchylka.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(odchylka.x()).arg(odchylka.y())));
}

// The palette is taller than the small screen: it shrinks to the screen's
// available area, its grid scrolls, and its buttons stay in the window.
void TestObrazovky::paletaSeVejdeNaMalouObrazovku()
{
    QVERIFY(hlavniNaDruhe());
    bool vejde = false, posouva = false, tlacitkaVidet = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        vejde = obrazovkaS(druha)->availableGeometry().contains(okno->frameGeometry());
        auto *mrizka = okno->findChild<QTableWidget *>(QStringLiteral("Grid"));
        posouva = mrizka && mrizka->verticalScrollBar()->maximum() > 0;
        tlacitkaVidet = true;
        for (const char *jmeno : {"Tl_Ok", "Tl_Storno", "Panel1", "La_NazevBarvy"}) {
            const auto *w = okno->findChild<QWidget *>(QLatin1String(jmeno));
            tlacitkaVidet = tlacitkaVidet && w && okno->rect().contains(w->geometry())
                            && !w->geometry().intersects(mrizka->geometry());
        }
        static_cast<QDialog *>(okno)->reject();
    });
    TestPomucky::Najdi<QPushButton>(m_hlavni.get(), "Tl_WeboveBarvy")->click();
    QVERIFY(vejde);
    QVERIFY(posouva);
    QVERIFY(tlacitkaVidet);
}

// A stored position that leaves part of the title bar on a screen is applied
// exactly; any other opens the window whole on the nearest screen. Pigmo.ini
// is not touched until the usual write at close.
void TestObrazovky::ulozenaPoloha_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QPoint>("ulozena");
    QTest::addColumn<bool>("presne");
    QTest::addColumn<QRect>("obrazovka");
    const struct {
        const char *nazev;
        QPoint poloha;
        bool presne;
        QRect obrazovka;
    } radky[] = {
        {"on the first screen", {100, 50}, true, prvni},
        {"title bar partly on the second", {2200, 500}, true, druha},
        {"only the title bar's end on the first", {-400, 700}, true, prvni},
        {"above every screen", {100, -30}, false, prvni},
        {"far to the left", {-3000, 200}, false, prvni},
        {"far below and right", {5000, 3000}, false, druha},
        {"below the second, beside the first", {1500, 700}, false, druha},
    };
    for (const char *okno : {"Hlavni", "Web", "TabulkaBarev"})
        for (const auto &r : radky)
            QTest::addRow("%s, %s", okno, r.nazev) << okno << r.poloha << r.presne << r.obrazovka;
}

void TestObrazovky::ulozenaPoloha()
{
    QFETCH(QString, okno);
    QFETCH(QPoint, ulozena);
    QFETCH(bool, presne);
    QFETCH(QRect, obrazovka);
    const QString klic = okno == QLatin1String("Hlavni") ? okno
                         : okno == QLatin1String("Web")  ? okno
                                                         : QStringLiteral("Tabulka");
    const QByteArray ini =
        QStringLiteral("[Formular]\nPamatovatFormulare=1\n%1Zleva=%2\n%1Zhora=%3\n")
            .arg(klic)
            .arg(ulozena.x())
            .arg(ulozena.y())
            .toUtf8();
    const QString cesta = m_adresar->filePath(QStringLiteral("Pigmo.ini"));
    QVERIFY(SouborPomucky::zapisSoubor(cesta, ini));

    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    QRect ram;
    if (okno == QLatin1String("Hlavni")) {
        ram = m_hlavni->frameGeometry();
    } else {
        TestPomucky::PriModalnimOkne([&ram](QWidget *w) {
            ram = w->frameGeometry();
            static_cast<QDialog *>(w)->reject();
        });
        TestPomucky::Najdi<QPushButton>(
            m_hlavni.get(), okno == QLatin1String("Web") ? "Tl_WeboveBarvy" : "Tl_TabulkaBarev")
            ->click();
    }
    QVERIFY(ram.isValid());
    const QRect plocha = obrazovkaS(obrazovka)->availableGeometry();
    const QString popis =
        QStringLiteral("%1,%2 %3x%4").arg(ram.x()).arg(ram.y()).arg(ram.width()).arg(ram.height());
    if (presne)
        QCOMPARE(ram.topLeft(), ulozena);
    else if (ram.width() <= plocha.width() && ram.height() <= plocha.height())
        QVERIFY2(plocha.contains(ram), qPrintable(popis));
    else // Larger than the screen: its title bar on it.
        QVERIFY2(plocha.contains(ram.topLeft()), qPrintable(popis));
    QCOMPARE(SouborPomucky::obsahSouboru(cesta), ini);
}

// Every dialog and message box is a child of the window it was opened from,
// so that a compositor that places windows itself puts it over that window.
void TestObrazovky::dialogJeDitetemOkna_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::newRow("settings") << "Tl_Konfig";
    QTest::newRow("web palette") << "Tl_WeboveBarvy";
    QTest::newRow("eyedropper") << "Tl_TabulkaBarev";
    QTest::newRow("about box") << "Tl_About";
    QTest::newRow("message box") << "Tl_Vlozit";
    QTest::newRow("colour dialog") << "TL_ColorDialog";
}

void TestObrazovky::dialogJeDitetemOkna()
{
    QFETCH(QString, tlacitko);
    QVERIFY(hlavniNaDruhe());
    const QWindow *rodic = nullptr;
    TestPomucky::PriModalnimOkne([&rodic](QWidget *okno) {
        rodic = okno->windowHandle() ? okno->windowHandle()->transientParent() : nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(okno))
            dialog->reject();
        else
            okno->close();
    });
    TestPomucky::Najdi<QPushButton>(m_hlavni.get(), qPrintable(tlacitko))->click();
    QVERIFY(rodic);
    QCOMPARE(rodic, m_hlavni->windowHandle());
}

// A message of the palette window belongs to it, not to the main window.
void TestObrazovky::zpravaPaletyJeDitetemPalety()
{
    QVERIFY(hlavniNaDruhe());
    const QWindow *paleta = nullptr;
    const QWindow *rodic = nullptr;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        paleta = okno->windowHandle();
        TestPomucky::PriModalnimOkne([&rodic](QWidget *zprava) {
            rodic = zprava->windowHandle() ? zprava->windowHandle()->transientParent() : nullptr;
            zprava->close();
        });
        // Ctrl+V with no picture on the clipboard; the window's shortcut
        // needs the window active.
        QApplication::setActiveWindow(okno);
        if (QTest::qWaitForWindowActive(okno))
            QTest::keyClick(okno, Qt::Key_V, Qt::ControlModifier);
        static_cast<QDialog *>(okno)->reject();
    });
    TestPomucky::Najdi<QPushButton>(m_hlavni.get(), "Tl_TabulkaBarev")->click();
    QVERIFY(paleta);
    QVERIFY(rodic);
    QCOMPARE(rodic, paleta);
}

PIGMO_TEST_MAIN_PROSTREDI(TestObrazovky, dveObrazovky())

#include "tst_obrazovky.moc"
