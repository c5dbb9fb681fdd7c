// Pigmo under a real Wayland compositor (weston), as a native Wayland client
// or, with PIGMO_TEST_XWAYLAND set, on weston's Xwayland: the start, copy and
// paste seen by another Wayland client (wl-clipboard) with keys typed on the
// compositor's seat, a maximize request to every window, and the stored
// window positions kept through a start and a close.
#include "Hlavni_f/Hlavni.h"
#include "SouborPomucky.h"
#include "TestPomucky.h"
#include "VlastniKompozitor.h"
#include "Vyber/VyberZObrazovky.h"
#include "util/Platforma.h"
#include "util/Wayland.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

namespace {

TVlastniKompozitor *kompozitor = nullptr;
QString *chybiKompozitor = nullptr;

bool naXwaylandu()
{
    return qEnvironmentVariableIsSet("PIGMO_TEST_XWAYLAND");
}

// Keys typed on the compositor's seat: the X server weston runs in.
bool napis(const QString &klavesy)
{
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kompozitor->displejSedadla()));
    QProcess xdotool;
    xdotool.setProcessEnvironment(prostredi);
    // Over weston's window, which then has the X server's keyboard focus.
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5"),
                   QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"),
                   klavesy});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// The Wayland clipboard as another client reads it.
QString schranka()
{
    QProcess p;
    p.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    // The events are handled meanwhile: the clipboard may be this program's.
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 5000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("<wl-paste hangs>");
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where a maximize request left a window.
struct TPoMaximalizaci {
    bool otevreno = false;
    QSize pred, po;
    Qt::WindowStates stav;
};

TPoMaximalizaci maximalizuj(QWidget *okno)
{
    TPoMaximalizaci v;
    v.otevreno = true;
    v.pred = okno->size();
    QWindow *w = okno->windowHandle();
    // What the maximize button of the title bar Qt draws does.
    w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
    // A fixed-size window comes back; one that may grow is maximized.
    (void)QTest::qWaitFor(
        [&] { return !(w->windowStates() & Qt::WindowMaximized) && okno->size() == v.pred; }, 3000);
    QTest::qWait(300);
    v.po = okno->size();
    v.stav = w->windowStates();
    return v;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nativniStart();
    void kopirovaniAVlozeni();
    void maximalizace_data();
    void maximalizace();
    void ulozenePolohyZustanou();
    void naXwayland();

private:
    bool ukazHlavni();
    QString ini() const { return m_adresar->filePath(QStringLiteral("Pigmo.ini")); }

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

void TestWayland::initTestCase()
{
    if (!chybiKompozitor->isEmpty())
        QSKIP(qPrintable(*chybiKompozitor));
}

void TestWayland::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestWayland::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

bool TestWayland::ukazHlavni()
{
    m_hlavni = std::make_unique<THlavni>(QStringList{QStringLiteral("#FF8000")});
    m_hlavni->show();
    // The compositor gives the keyboard to a new window; Qt cannot ask for it.
    return QTest::qWaitForWindowExposed(m_hlavni.get()) &&
           QTest::qWaitFor([this] { return m_hlavni->isActiveWindow(); }, 5000);
}

void TestWayland::nativniStart()
{
    if (naXwaylandu())
        QSKIP("the native start is the Wayland run's");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(Wayland::JeWayland());
    QVERIFY(ukazHlavni());
    QCOMPARE(m_hlavni->findChild<QLineEdit *>(QStringLiteral("HEXEdit"))->text(),
             QStringLiteral("#FF8000"));
}

// Ctrl+C and Ctrl+V typed on the seat: the compositor accepts Pigmo's
// clipboard, and Pigmo reads another client's.
void TestWayland::kopirovaniAVlozeni()
{
    // HEX for the copy.
    QVERIFY(zapisSoubor(ini(), "[Formular]\nFormatUkladani=1\n"));
    QVERIFY(ukazHlavni());
    QVERIFY(napis(QStringLiteral("ctrl+c")));
    QTRY_COMPARE_WITH_TIMEOUT(schranka(), QStringLiteral("#FF8000"), 5000);

    QProcess wlCopy;
    wlCopy.start(QStringLiteral("wl-copy"), {QStringLiteral("rgb(0, 255, 128)")});
    QVERIFY(QTest::qWaitFor([&wlCopy] { return wlCopy.state() == QProcess::NotRunning; }, 5000));
    QTRY_COMPARE_WITH_TIMEOUT(schranka(), QStringLiteral("rgb(0, 255, 128)"), 5000);
    QTRY_VERIFY(m_hlavni->isActiveWindow());
    QVERIFY(napis(QStringLiteral("ctrl+v")));
    QTRY_COMPARE_WITH_TIMEOUT(m_hlavni->findChild<QLineEdit *>(QStringLiteral("HEXEdit"))->text(),
                              QStringLiteral("#00FF80"), 5000);
    // Copied again, it replaces the other client's clipboard.
    QVERIFY(napis(QStringLiteral("ctrl+c")));
    QTRY_COMPARE_WITH_TIMEOUT(schranka(), QStringLiteral("#00FF80"), 5000);
}

void TestWayland::maximalizace_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<bool>("pevna");
    QTest::newRow("main window") << QString() << true;
    QTest::newRow("about box") << "Tl_About" << true;
    QTest::newRow("settings") << "Tl_Konfig" << true;
    QTest::newRow("web palette") << "Tl_WeboveBarvy" << true;
    QTest::newRow("message box") << "Tl_Vlozit" << true;
    QTest::newRow("colour dialog") << "TL_ColorDialog" << true;
    QTest::newRow("tools window") << "Tl_Nastroje" << true;
    QTest::newRow("eyedropper") << "Tl_TabulkaBarev" << false;
}

// A fixed-size window keeps its size and state, one that may grow grows;
// neither ends the program (the compositor would end it with a protocol
// error, and this test with it).
void TestWayland::maximalizace()
{
    QFETCH(QString, tlacitko);
    QFETCH(bool, pevna);
    if (naXwaylandu())
        QSKIP("on Xwayland the window manager draws the title bar");
    QVERIFY(ukazHlavni());
    TPoMaximalizaci v;
    if (tlacitko.isEmpty()) {
        v = maximalizuj(m_hlavni.get());
    } else if (tlacitko == QLatin1String("Tl_Nastroje")) {
        // Beside the main window, not modal.
        TestPomucky::Najdi<QPushButton>(m_hlavni.get(), "Tl_Nastroje")->click();
        auto *nastroje = TestPomucky::Najdi<QWidget>(m_hlavni.get(), "Nastroje");
        QVERIFY(QTest::qWaitForWindowExposed(nastroje));
        v = maximalizuj(nastroje);
        nastroje->close();
    } else {
        if (tlacitko == QLatin1String("Tl_Vlozit")) {
            // A clipboard that is no colour makes "Vložit" show its message.
            QProcess wlCopy;
            wlCopy.start(QStringLiteral("wl-copy"), {QStringLiteral("bez barvy")});
            QVERIFY(QTest::qWaitFor([&wlCopy] { return wlCopy.state() == QProcess::NotRunning; },
                                    5000));
            QTRY_COMPARE_WITH_TIMEOUT(schranka(), QStringLiteral("bez barvy"), 5000);
        }
        TestPomucky::PriModalnimOkne([&v](QWidget *okno) {
            if (QTest::qWaitForWindowExposed(okno))
                v = maximalizuj(okno);
            okno->close();
        });
        TestPomucky::Najdi<QPushButton>(m_hlavni.get(), qPrintable(tlacitko))->click();
    }
    QVERIFY(v.otevreno);
    if (pevna) {
        QCOMPARE(v.po, v.pred);
        QVERIFY(!(v.stav & Qt::WindowMaximized));
    } else {
        QVERIFY(v.po.width() > v.pred.width());
    }
    // Still connected: the main window answers a round trip to the compositor.
    QVERIFY(m_hlavni->isVisible());
    QVERIFY(napis(QStringLiteral("ctrl+c")));
}

// A Wayland client can neither place its windows nor learn where they stand:
// the positions stored in Pigmo.ini stay as they were, byte for byte.
void TestWayland::ulozenePolohyZustanou()
{
    if (naXwaylandu())
        QSKIP("Xwayland windows have positions");
    const QByteArray polohy =
        "HlavniZleva=321\nHlavniZhora=123\nTabulkaZleva=77\nTabulkaZhora=$58\n"
        "WebZleva=-55\nWebZhora=66\n";
    QVERIFY(zapisSoubor(ini(), "[Formular]\nPamatovatFormulare=1\n" + polohy));
    QVERIFY(ukazHlavni());
    for (const char *tlacitko : {"Tl_WeboveBarvy", "Tl_TabulkaBarev"}) {
        bool otevreno = false;
        TestPomucky::PriModalnimOkne([&otevreno](QWidget *okno) {
            otevreno = QTest::qWaitForWindowExposed(okno);
            static_cast<QDialog *>(okno)->reject();
        });
        TestPomucky::Najdi<QPushButton>(m_hlavni.get(), tlacitko)->click();
        QVERIFY2(otevreno, tlacitko);
    }
    m_hlavni->close();
    const QByteArray obsah = obsahSouboru(ini());
    QVERIFY2(obsah.contains(polohy), obsah.constData());
    // The rest of the close's write happened.
    QVERIFY2(obsah.contains("VybranaBarva=33023\n"), obsah.constData());
}

// On Xwayland the picker must not be the X11 overlay: it sees no Wayland
// window and would read black everywhere.
void TestWayland::naXwayland()
{
    if (!naXwaylandu())
        QSKIP("the Xwayland run's");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    QVERIFY(ukazHlavni());
    // The session as this process finds it: Xwayland under weston.
    const TSezeni sezeni = TSezeni::Zjisti();
    QVERIFY(sezeni.wayland || sezeni.xwayland);
    QCOMPARE(ZvolDruhVyberu(sezeni, QString()), TDruhVyberu::Portal);
}

int main(int argc, char *argv[])
{
    TVlastniKompozitor vlastni;
    QString chybi = vlastni.spust(naXwaylandu());
    kompozitor = &vlastni;
    chybiKompozitor = &chybi;
    if (chybi.isEmpty() && !naXwaylandu()) {
        // Qt's Wayland client comes in a package of its own; without it the
        // test runs offscreen and skips.
        qputenv("QT_QPA_PLATFORM", "wayland;offscreen");
    } else if (chybi.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", vlastni.displejXwaylandu());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window's settings and Qt's own stay in the test's folders.
    QTemporaryDir domov;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.path()));
    qputenv("HOME", QFile::encodeName(domov.path()));
    QApplication aplikace(argc, argv);
    if (chybi.isEmpty() && !naXwaylandu() &&
        QGuiApplication::platformName() != QLatin1String("wayland"))
        chybi = QStringLiteral("Qt's Wayland plugin (qt6-wayland) is not installed");
    Wayland::Nainstaluj();
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
