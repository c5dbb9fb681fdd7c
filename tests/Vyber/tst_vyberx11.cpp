// Picking from the screen on X11, under an X server of the test's own: the
// exact device pixel under the pointer at the scale factor the test runs
// with (CTest runs it at 1, 1.5 and 2), at the screen's edges, with the arrow
// keys, and through the main window, its shortcut and the option --pick.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "VlastniXvfb.h"
#include "CekaniNaPrekryv.h"
#include "Vyber/Lupa.h"
#include "Vyber/PrekryvX11.h"
#include "Vyber/VyberZObrazovky.h"
#include "VzorObrazovky.h"
#include "util/Platforma.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using VzorObrazovky::barvaVzoru;
using VzorObrazovky::nastavVzorNaKoren;

namespace {

QRect zarizeniPrimarni()
{
    return TPrekryvX11::ZarizeniObrazovky(QGuiApplication::primaryScreen());
}

} // namespace

class TestVyberX11 : public QObject {
    Q_OBJECT

public:
    explicit TestVyberX11(bool mameX) : m_mameX(mameX) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presnyPixel_data();
    void presnyPixel();
    void lupaNaObrazovce_data();
    void lupaNaObrazovce();
    void sipkyPosouvajiOPixel_data();
    void sipkyPosouvajiOPixel();
    void zruseniNicNevybere_data();
    void zruseniNicNevybere();
    void prumerAPridani();
    void koleckoPriblizi();
    void necinnostZrusi();
    void zniceniUvolniUchopeni();
    void oznaceniOknaProPortal();

    void hlavniOknoPrevezmeBarvu_data();
    void hlavniOknoPrevezmeBarvu();
    void zruseniNechaBarvu_data();
    void zruseniNechaBarvu();
    void volbaPickPriSpusteni();

private:
    THlavni &vytvorHlavni(const QByteArray &ini);
    // Starts the pick with the main window's shortcut and waits for the overlay.
    TPrekryvX11 *spustZkratkou();
    QList<int> barvaHlavniho() const;

    bool m_mameX;
    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
    QStringList m_puvody;
};

void TestVyberX11::initTestCase()
{
    if (!m_mameX)
        QSKIP("Xvfb is not installed; the X11 picker cannot be tested here");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(nastavVzorNaKoren());
    qInfo("scale factor %g, screen %dx%d device pixels",
          QGuiApplication::primaryScreen()->devicePixelRatio(), zarizeniPrimarni().width(),
          zarizeniPrimarni().height());
}

void TestVyberX11::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
    m_puvody.clear();
}

void TestVyberX11::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
    // Deleted overlay windows and pickers go with the posted deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- The overlay on its own -------------------------------------------------

// Odd device pixels are the ones that a pick from Qt's rounded mouse
// positions cannot reach at scale 2; the corners are where the magnifier
// and the picture's bounds meet.
void TestVyberX11::presnyPixel_data()
{
    QTest::addColumn<QPoint>("bod");
    const QRect r = zarizeniPrimarni();
    QTest::newRow("lichy") << QPoint(351, 177);
    QTest::newRow("sudy") << QPoint(352, 178);
    QTest::newRow("levy horni roh") << r.topLeft();
    QTest::newRow("pravy dolni roh") << r.bottomRight();
    QTest::newRow("pravy horni roh") << r.topRight();
    QTest::newRow("levy okraj lichy") << QPoint(r.left(), 301);
}

void TestVyberX11::presnyPixel()
{
    QFETCH(QPoint, bod);
    TPrekryvX11::PresunUkazatel(bod);
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    QSignalSpy zruseno(&vyber, &TPrekryvX11::Zruseno);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    QCOMPARE(TPrekryvX11::PoziceUkazatele(), bod);
    QWidget *okno = vyber.AktivniOkno();
    QVERIFY(okno);
    QTest::mouseClick(okno, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(zruseno.size(), 0);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaVzoru(bod));
    // The overlay is gone and holds nothing any more.
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
    QVERIFY(vyber.Okna().isEmpty());
}

void TestVyberX11::lupaNaObrazovce_data()
{
    presnyPixel_data();
}

// The magnifier stays whole on the screen, never covers the pointer, and its
// centre cell shows the pixel that a click would pick.
void TestVyberX11::lupaNaObrazovce()
{
    QFETCH(QPoint, bod);
    TPrekryvX11::PresunUkazatel(bod);
    TPrekryvX11 vyber;
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    QWidget *okno = vyber.AktivniOkno();
    const QRect lupa = vyber.Lupa();
    QVERIFY(!lupa.isEmpty());
    QVERIFY2(okno->rect().contains(lupa), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(lupa.x())
                                                         .arg(lupa.y())
                                                         .arg(lupa.width())
                                                         .arg(lupa.height())));
    const qreal pomer = okno->devicePixelRatioF();
    const QPointF ukazatel = QPointF(bod - zarizeniPrimarni().topLeft()) / pomer;
    QVERIFY(!QRectF(lupa).contains(ukazatel));

    // The magnifier is a window of its own, right where Lupa() says.
    QWidget *okenkoLupy = vyber.OknoLupy();
    QVERIFY(okenkoLupy && okenkoLupy->isVisible());
    QCOMPARE(okenkoLupy->geometry(), lupa.translated(okno->pos()));
    const QImage obraz = okenkoLupy->grab().toImage();
    QCOMPARE(QColor(obraz.pixel((QPointF(TLupa::StredMrizky()) * pomer).toPoint())),
             barvaVzoru(bod));
    QTest::keyClick(okno, Qt::Key_Escape);
}

void TestVyberX11::sipkyPosouvajiOPixel_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("klavesy");
    QTest::addColumn<QPoint>("cil");
    const QRect r = zarizeniPrimarni();
    QTest::newRow("vpravo a dolu")
        << QPoint(351, 177) << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
        << QPoint(353, 178);
    QTest::newRow("vlevo a nahoru")
        << QPoint(352, 178) << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up} << QPoint(351, 176);
    // The server keeps the pointer on the screen.
    QTest::newRow("za levy okraj")
        << r.topLeft() << QList<int>{Qt::Key_Left, Qt::Key_Up} << r.topLeft();
    // Shift moves ten pixels at a time.
    QTest::newRow("shift vpravo a nahoru")
        << QPoint(351, 177)
        << QList<int>{(Qt::SHIFT | Qt::Key_Right).toCombined(),
                      (Qt::SHIFT | Qt::Key_Up).toCombined(), Qt::Key_Left}
        << QPoint(360, 167);
    QTest::newRow("shift vlevo a dolu") << QPoint(352, 178)
                                        << QList<int>{(Qt::SHIFT | Qt::Key_Left).toCombined(),
                                                      (Qt::SHIFT | Qt::Key_Down).toCombined()}
                                        << QPoint(342, 188);
}

void TestVyberX11::sipkyPosouvajiOPixel()
{
    QFETCH(QPoint, start);
    QFETCH(QList<int>, klavesy);
    QFETCH(QPoint, cil);
    TPrekryvX11::PresunUkazatel(start);
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    for (int k : klavesy)
        QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key(k & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
    QCOMPARE(TPrekryvX11::PoziceUkazatele(), cil);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Return);
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaVzoru(cil));
}

void TestVyberX11::zruseniNicNevybere_data()
{
    QTest::addColumn<bool>("pravymTlacitkem");
    QTest::newRow("Escape") << false;
    QTest::newRow("prave tlacitko") << true;
}

void TestVyberX11::zruseniNicNevybere()
{
    QFETCH(bool, pravymTlacitkem);
    TPrekryvX11::PresunUkazatel(QPoint(100, 100));
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    QSignalSpy zruseno(&vyber, &TPrekryvX11::Zruseno);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    if (pravymTlacitkem)
        QTest::mouseClick(vyber.AktivniOkno(), Qt::RightButton, {}, QPoint(20, 20));
    else
        QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
    QTRY_COMPARE(zruseno.size(), 1);
    QCOMPARE(vybrano.size(), 0);
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
}

// At x = 256 the pattern's red runs 255, 0, 1: the 3 × 3 mean there is 85,
// not the centre's 0. Shift+click and Shift+Enter keep the mean and go on
// picking; a plain click ends the pick with it.
void TestVyberX11::prumerAPridani()
{
    const QPoint bod(256, 100);
    TPrekryvX11::PresunUkazatel(bod);
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    QSignalSpy pridano(&vyber, &TPrekryvX11::Pridano);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    auto *lupa = qobject_cast<TLupa *>(vyber.OknoLupy());
    QVERIFY(lupa);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Plus);
    QCOMPARE(lupa->Prumer(), 3);
    const QColor prumer(85, 100, VzorObrazovky::ModraVzoru);
    QCOMPARE(lupa->Barva(), prumer);
    QTest::mouseClick(vyber.AktivniOkno(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    QTRY_COMPARE(pridano.size(), 1);
    QCOMPARE(pridano.last().first().value<QColor>(), prumer);
    QVERIFY(!vyber.Okna().isEmpty());
    QVERIFY(QWidget::keyboardGrabber());
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(pridano.size(), 2);
    QCOMPARE(pridano.last().first().value<QColor>(), QColor(85, 110, VzorObrazovky::ModraVzoru));
    QCOMPARE(vybrano.size(), 0);
    QTest::mouseClick(vyber.AktivniOkno(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(vybrano.first().first().value<QColor>(), QColor(85, 110, VzorObrazovky::ModraVzoru));
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
}

// The wheel over the overlay zooms the magnifier, which still shows the
// pointer's pixel at its centre; Shift+wheel widens the averaging area.
void TestVyberX11::koleckoPriblizi()
{
    const QPoint bod(351, 177);
    TPrekryvX11::PresunUkazatel(bod);
    TPrekryvX11 vyber;
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    auto *lupa = qobject_cast<TLupa *>(vyber.OknoLupy());
    QVERIFY(lupa);
    auto kolecko = [&](int delta, Qt::KeyboardModifiers modifikatory) {
        QWheelEvent udalost(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                            modifikatory, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vyber.AktivniOkno(), &udalost);
    };
    QList<int> zvetseni;
    for (int delta : {120, 120, -120, -120, -120, -120}) {
        kolecko(delta, {});
        zvetseni << lupa->Zvetseni();
        const QImage obraz = lupa->grab().toImage();
        const qreal pomer = lupa->devicePixelRatioF();
        QCOMPARE(QColor(obraz.pixel((QPointF(TLupa::StredMrizky()) * pomer).toPoint())),
                 barvaVzoru(bod));
    }
    QCOMPARE(zvetseni, (QList<int>{16, 32, 16, 10, 8, 4}));
    kolecko(120, Qt::ShiftModifier);
    kolecko(120, Qt::ShiftModifier);
    QCOMPARE(lupa->Prumer(), 5);
    QCOMPARE(lupa->Zvetseni(), 4);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
}

// A forgotten pick lets go of the pointer and keyboard by itself, as
// Escape does; input in between keeps it.
void TestVyberX11::necinnostZrusi()
{
    TPrekryvX11::PresunUkazatel(QPoint(100, 100));
    TPrekryvX11 vyber;
    vyber.NastavLimitNecinnosti(1500);
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    QSignalSpy zruseno(&vyber, &TPrekryvX11::Zruseno);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    QTest::qWait(800);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Right);
    QTest::qWait(1000);
    QCOMPARE(zruseno.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(zruseno.size(), 1, 5000);
    QCOMPARE(vybrano.size(), 0);
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
    QTRY_VERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(vyber.Okna().isEmpty());
}

// Deleting a running picker releases everything it holds.
void TestVyberX11::zniceniUvolniUchopeni()
{
    auto vyber = std::make_unique<TPrekryvX11>();
    vyber->Zacni();
    QVERIFY(CekejNaPrekryv(*vyber));
    QVERIFY(QWidget::mouseGrabber());
    vyber.reset();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || (w->objectName() != QLatin1String("PrekryvVyberu") &&
                                     w->objectName() != QLatin1String("LupaVyberu")),
                 qPrintable(w->objectName()));
}

// The portal learns which window its dialogs belong to.
void TestVyberX11::oznaceniOknaProPortal()
{
    QWidget okno;
    QCOMPARE(OznaceniOkna(&okno), QString());
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(OznaceniOkna(&okno), QStringLiteral("x11:%1").arg(quint64(okno.winId()), 0, 16));
    QCOMPARE(OznaceniOkna(nullptr), QString());
}

// --- Through the main window ------------------------------------------------

THlavni &TestVyberX11::vytvorHlavni(const QByteArray &ini)
{
    if (!ini.isEmpty()) {
        QFile f(m_adresar->filePath(QStringLiteral("Pigmo.ini")));
        if (!f.open(QIODevice::WriteOnly) || f.write(ini) != ini.size())
            qWarning("cannot write the settings file");
    }
    m_hlavni = std::make_unique<THlavni>(QStringList{QStringLiteral("#102030")});
    m_hlavni->SledovaniSynchronizace = [this](const QString &puvod) { m_puvody << puvod; };
    m_hlavni->show();
    QApplication::setActiveWindow(m_hlavni.get());
    if (!QTest::qWaitForWindowActive(m_hlavni.get()))
        qWarning("main window not active");
    return *m_hlavni;
}

TPrekryvX11 *TestVyberX11::spustZkratkou()
{
    QTest::keyClick(m_hlavni.get(), Qt::Key_P, Qt::ControlModifier);
    auto *vyber = m_hlavni->findChild<TPrekryvX11 *>();
    return vyber && CekejNaPrekryv(*vyber) ? vyber : nullptr;
}

QList<int> TestVyberX11::barvaHlavniho() const
{
    QList<int> rgb;
    for (const char *s : {"RTrack", "GTrack", "BTrack"})
        rgb << TestPomucky::Najdi<QSlider>(m_hlavni.get(), s)->value();
    return rgb;
}

// The picked colour enters as every source's does: the sliders, then one
// refresh of its own, then, when the settings say so, the copy in the
// chosen format.
void TestVyberX11::hlavniOknoPrevezmeBarvu_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("schranka");
    const QPoint bod(5, 3);
    const QColor c = barvaVzoru(bod);
    QTest::newRow("bez kopie") << QByteArray() << QStringLiteral("beze změny");
    QTest::newRow("kopie HEX") << QByteArray("[Formular]\nKopirovatPoVyberu=1\nFormatUkladani=1\n")
                               << HexText(c.red(), c.green(), c.blue());
    QTest::newRow("kopie RGB malymi")
        << QByteArray("[Formular]\nKopirovatPoVyberu=1\nFormatUkladani=2\n"
                      "VelikostPismenUkladani=1\n")
        << QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

void TestVyberX11::hlavniOknoPrevezmeBarvu()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, schranka);
    const QPoint bod(5, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("beze změny"));
    vytvorHlavni(ini);
    TPrekryvX11::PresunUkazatel(bod);
    m_puvody.clear();
    TPrekryvX11 *vyber = spustZkratkou();
    QVERIFY(vyber);
    QTest::mouseClick(vyber->AktivniOkno(), Qt::LeftButton, {}, QPoint(3, 3));
    const QColor c = barvaVzoru(bod);
    QTRY_COMPARE(barvaHlavniho(), (QList<int>{c.red(), c.green(), c.blue()}));
    QCOMPARE(m_puvody.last(), QStringLiteral("Akce_VyberZObrazovky"));
    QCOMPARE(m_puvody.count(QStringLiteral("Akce_VyberZObrazovky")), 1);
    QCOMPARE(TestPomucky::Najdi<QLineEdit>(m_hlavni.get(), "HEXEdit")->text(),
             HexText(c.red(), c.green(), c.blue()));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), schranka);
}

void TestVyberX11::zruseniNechaBarvu_data()
{
    zruseniNicNevybere_data();
}

void TestVyberX11::zruseniNechaBarvu()
{
    QFETCH(bool, pravymTlacitkem);
    QGuiApplication::clipboard()->setText(QStringLiteral("beze změny"));
    vytvorHlavni("[Formular]\nKopirovatPoVyberu=1\n");
    TPrekryvX11::PresunUkazatel(QPoint(7, 9));
    m_puvody.clear();
    TPrekryvX11 *vyber = spustZkratkou();
    QVERIFY(vyber);
    if (pravymTlacitkem)
        QTest::mouseClick(vyber->AktivniOkno(), Qt::RightButton, {}, QPoint(3, 3));
    else
        QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
    QTRY_VERIFY(m_hlavni->findChild<TPrekryvX11 *>() == nullptr);
    QCOMPARE(barvaHlavniho(), (QList<int>{0x10, 0x20, 0x30}));
    QCOMPARE(m_puvody, QStringList());
    // Escape is also the main window's key for closing; the pick takes it.
    QVERIFY(m_hlavni->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beze změny"));
    // A second pick can start after the first has ended.
    QVERIFY(spustZkratkou());
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
}

// The program itself, started with --pick and a colour: it picks at once,
// and the copy after the pick shows the result to another program.
void TestVyberX11::volbaPickPriSpusteni()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("xdotool is not installed");
    QTemporaryDir slozka;
    const QString program = slozka.filePath(QStringLiteral("pigmo"));
    QVERIFY(QFile::copy(QStringLiteral(PIGMO_PROGRAM), program));
    QFile ini(slozka.filePath(QStringLiteral("Pigmo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Formular]\nKopirovatPoVyberu=1\nFormatUkladani=1\n");
    ini.close();

    const QPoint bod(9, 2);
    TPrekryvX11::PresunUkazatel(QPoint(300, 300));
    QGuiApplication::clipboard()->setText(QStringLiteral("beze změny"));
    QProcess pigmo;
    pigmo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pigmo.start(program, {QStringLiteral("--pick"), QStringLiteral("#010203")});
    QVERIFY(pigmo.waitForStarted());
    // The overlay is up once its magnifier's dark box is on the screen.
    QVERIFY(QTest::qWaitFor(
        [] {
            const QImage s = TPrekryvX11::Zachyt(QRect(QPoint(300, 300), QSize(400, 400)));
            for (int y = 0; y < s.height(); y += 4)
                for (int x = 0; x < s.width(); x += 4)
                    if (s.pixel(x, y) == qRgb(32, 32, 32))
                        return true;
            return false;
        },
        10000));
    TPrekryvX11::PresunUkazatel(bod);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("click"), QStringLiteral("1")}), 0);
    const QColor c = barvaVzoru(bod);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(),
                              HexText(c.red(), c.green(), c.blue()), 10000);
    pigmo.terminate();
    QVERIFY(pigmo.waitForFinished());
}

int main(int argc, char *argv[])
{
    // The X11 session of the test's own, whatever the developer runs.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    qunsetenv("PIGMO_PICKER");
    // Before the application object: it connects to the display at once.
    TVlastniXvfb server;
    const bool mameX = server.spust("1280x800x24");
    if (mameX) {
        qputenv("DISPLAY", server.displej());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikace(argc, argv);
    TestVyberX11 test(mameX);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vyberx11.moc"
