// Picking from the screen with two monitors side by side, under an X server
// of the test's own: the overlay covers both, the magnifier stays on the
// monitor under the pointer, and a pick on either gives the exact device
// pixel at the scale factors the test runs with (CTest runs it at 1, at 2,
// and with the right monitor alone at 2). The pointer moves and clicks
// through the X server, as a user's does.
#include "DvaMonitory.h"
#include "CekaniNaPrekryv.h"
#include "Vyber/Lupa.h"
#include "Vyber/PrekryvX11.h"
#include "VzorObrazovky.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <xcb/xcb.h>

using VzorObrazovky::barvaCelehoVzoru;

namespace {

// Where the X server has put a window, in device pixels of the root window.
QRect zarizeniOkna(const QWidget *okno)
{
    xcb_connection_t *c = VzorObrazovky::spojeni();
    const xcb_window_t koren = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto id = xcb_window_t(okno->winId());
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t *t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, koren, 0, 0), nullptr);
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
}

QRect monitorBodu(QPoint zarizeni)
{
    return TDvaMonitory::Levy().contains(zarizeni) ? TDvaMonitory::Levy() : TDvaMonitory::Pravy();
}

QString jmenoMonitoru(QPoint zarizeni)
{
    return QLatin1String(TDvaMonitory::Levy().contains(zarizeni) ? TDvaMonitory::JmenoLeveho
                                                                 : TDvaMonitory::JmenoPraveho);
}

QScreen *obrazovka(const QString &jmeno)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == jmeno)
            return s;
    return nullptr;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestVyberDvaMonitory : public QObject {
    Q_OBJECT

public:
    explicit TestVyberDvaMonitory(std::string chyba) : m_chyba(std::move(chyba)) {}

private slots:
    void initTestCase();
    void init();

    void prekryvKryjeObaMonitory();
    void lupaZustaneNaMonitoru_data();
    void lupaZustaneNaMonitoru();
    void lupaMimoMonitory_data();
    void lupaMimoMonitory();
    void presnyPixel_data();
    void presnyPixel();
    void sipkyPresHranici_data();
    void sipkyPresHranici();

private:
    // Moves the pointer, or clicks, through the X server.
    static void xdotool(const QStringList &volby);

    std::string m_chyba;
};

void TestVyberDvaMonitory::initTestCase()
{
    if (!m_chyba.empty())
        QSKIP(qPrintable(QStringLiteral("no X server with two monitors: %1")
                             .arg(QString::fromStdString(m_chyba))));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Qt sees the two monitors, each where RandR puts it.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    for (const char *jmeno : {TDvaMonitory::JmenoLeveho, TDvaMonitory::JmenoPraveho}) {
        QScreen *s = obrazovka(QLatin1String(jmeno));
        QVERIFY2(s, jmeno);
        const QRect ocekavana = QLatin1String(jmeno) == QLatin1String(TDvaMonitory::JmenoLeveho)
                                    ? TDvaMonitory::Levy()
                                    : TDvaMonitory::Pravy();
        QCOMPARE(TPrekryvX11::ZarizeniObrazovky(s), ocekavana);
        qInfo("%s: scale factor %g", jmeno, s->devicePixelRatio());
    }
}

void TestVyberDvaMonitory::init()
{
    QVERIFY(VzorObrazovky::nastavCelyVzorNaKoren());
}

void TestVyberDvaMonitory::xdotool(const QStringList &volby)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), volby);
    if (!p.waitForFinished() || p.exitCode() != 0)
        qWarning("xdotool %s failed", qPrintable(volby.join(QLatin1Char(' '))));
}

// Each monitor gets an overlay window of its own, exactly over it, and
// together they show the frozen picture of both: once the screen under them
// changes, every pixel outside the magnifier still shows the old one.
void TestVyberDvaMonitory::prekryvKryjeObaMonitory()
{
    TPrekryvX11::PresunUkazatel(QPoint(300, 200));
    TPrekryvX11 vyber;
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    QCOMPARE(vyber.Okna().size(), 2);
    QList<QRect> okna;
    for (QWidget *okno : vyber.Okna())
        okna << zarizeniOkna(okno);
    std::sort(okna.begin(), okna.end(),
              [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
    QCOMPARE(okna, (QList<QRect>{TDvaMonitory::Levy(), TDvaMonitory::Pravy()}));

    QVERIFY(VzorObrazovky::nastavPozadiKorene(1, 1, [](int, int) { return 0xFF00FFu; }));
    const QRect lupa = zarizeniOkna(vyber.OknoLupy());
    const QRect vse = TDvaMonitory::Levy() | TDvaMonitory::Pravy();
    const QImage obraz = TPrekryvX11::Zachyt(vse);
    QCOMPARE(obraz.size(), vse.size());
    int chyb = 0;
    for (const QRect &monitor : {TDvaMonitory::Levy(), TDvaMonitory::Pravy()})
        for (int y = monitor.top(); y <= monitor.bottom(); y += 7)
            for (int x = monitor.left(); x <= monitor.right(); x += 5) {
                // The last row and column of each monitor too.
                const QPoint p(x + 5 > monitor.right() ? monitor.right() : x,
                               y + 7 > monitor.bottom() ? monitor.bottom() : y);
                if (lupa.contains(p) || QColor(obraz.pixel(p)) == barvaCelehoVzoru(p))
                    continue;
                if (++chyb <= 3)
                    qWarning("pixel %d,%d shows %s", p.x(), p.y(),
                             qPrintable(QColor(obraz.pixel(p)).name()));
            }
    QCOMPARE(chyb, 0);
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
}

// Along the shared edge, on each monitor's outer edges and in their corners
// the magnifier stays whole on the monitor under the pointer, never covers
// the pointer, and its centre cell shows the pixel that a click would pick.
void TestVyberDvaMonitory::lupaZustaneNaMonitoru_data()
{
    QTest::addColumn<QPoint>("bod");
    const QRect l = TDvaMonitory::Levy();
    const QRect p = TDvaMonitory::Pravy();
    QTest::newRow("levy u hranice") << QPoint(l.right(), 360);
    QTest::newRow("levy u hranice dole") << l.bottomRight() - QPoint(3, 2);
    QTest::newRow("levy levy dolni roh") << l.bottomLeft();
    QTest::newRow("pravy u hranice") << QPoint(p.left(), 361);
    QTest::newRow("pravy u hranice nahore") << p.topLeft() + QPoint(1, 0);
    QTest::newRow("pravy pravy okraj") << QPoint(p.right(), 300);
    QTest::newRow("pravy pravy dolni roh") << p.bottomRight();
    QTest::newRow("pravy pravy horni roh") << p.topRight();
}

void TestVyberDvaMonitory::lupaZustaneNaMonitoru()
{
    QFETCH(QPoint, bod);
    // The pick starts on the other monitor; the pointer then moves over.
    const QPoint start = monitorBodu(bod) == TDvaMonitory::Levy() ? TDvaMonitory::Pravy().center()
                                                                  : TDvaMonitory::Levy().center();
    TPrekryvX11::PresunUkazatel(start);
    TPrekryvX11 vyber;
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    xdotool({QStringLiteral("mousemove"), QString::number(bod.x()), QString::number(bod.y())});
    QTRY_COMPARE(vyber.AktivniOkno()->screen()->name(), jmenoMonitoru(bod));

    QWidget *okenkoLupy = vyber.OknoLupy();
    QVERIFY(okenkoLupy && okenkoLupy->isVisible());
    QTRY_VERIFY2(monitorBodu(bod).contains(zarizeniOkna(okenkoLupy)),
                 qPrintable(text(zarizeniOkna(okenkoLupy))));
    const QRect lupa = zarizeniOkna(okenkoLupy);
    QVERIFY2(!lupa.contains(bod), qPrintable(text(lupa)));
    // As large as the monitor's scale factor makes it.
    const qreal pomer = obrazovka(jmenoMonitoru(bod))->devicePixelRatio();
    QCOMPARE(lupa.size(), TLupa::Velikost() * pomer);
    // What the monitor shows in the magnifier's centre cell.
    const QPoint stred = lupa.topLeft() + (QPointF(TLupa::StredMrizky()) * pomer).toPoint();
    QTRY_COMPARE(QColor(TPrekryvX11::Zachyt(QRect(stred, QSize(1, 1))).pixel(0, 0)),
                 barvaCelehoVzoru(bod));
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
}

// Monitors of different sizes leave parts of the root window on none, where
// the pointer of an X server that does not hold it to the monitors can go:
// the magnifier then stays whole on the nearest monitor.
void TestVyberDvaMonitory::lupaMimoMonitory_data()
{
    QTest::addColumn<QPoint>("bod");
    QTest::addColumn<QString>("monitor");
    const QRect p = TDvaMonitory::Pravy();
    const QString pravy = QLatin1String(TDvaMonitory::JmenoPraveho);
    const QString levy = QLatin1String(TDvaMonitory::JmenoLeveho);
    QTest::newRow("nad pravym") << QPoint(p.right() - 100, p.top() - 20) << pravy;
    QTest::newRow("pod pravym u okraje") << QPoint(p.right(), p.bottom() + 50) << pravy;
    QTest::newRow("pod pravym u leveho") << QPoint(p.left() + 10, p.bottom() + 50) << levy;
}

void TestVyberDvaMonitory::lupaMimoMonitory()
{
    QFETCH(QPoint, bod);
    QFETCH(QString, monitor);
    TPrekryvX11::PresunUkazatel(TDvaMonitory::Levy().center());
    TPrekryvX11 vyber;
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    xdotool({QStringLiteral("mousemove"), QString::number(bod.x()), QString::number(bod.y())});
    QTRY_COMPARE(TPrekryvX11::PoziceUkazatele(), bod);
    QTRY_COMPARE(vyber.AktivniOkno()->screen()->name(), monitor);
    const QRect zarizeni = TPrekryvX11::ZarizeniObrazovky(obrazovka(monitor));
    QTRY_VERIFY2(zarizeni.contains(zarizeniOkna(vyber.OknoLupy())),
                 qPrintable(text(zarizeniOkna(vyber.OknoLupy()))));
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Escape);
}

// Odd device pixels are those that Qt's rounded mouse positions cannot reach
// at a scale factor of 2; the right monitor's first column is where a pick
// in its own coordinates would land on the left one.
void TestVyberDvaMonitory::presnyPixel_data()
{
    QTest::addColumn<QPoint>("bod");
    const QRect l = TDvaMonitory::Levy();
    const QRect p = TDvaMonitory::Pravy();
    QTest::newRow("pravy lichy") << p.topLeft() + QPoint(351, 177);
    QTest::newRow("pravy sudy") << p.topLeft() + QPoint(352, 178);
    QTest::newRow("pravy prvni sloupec") << QPoint(p.left(), 301);
    QTest::newRow("pravy pravy dolni roh") << p.bottomRight();
    QTest::newRow("pravy levy horni roh") << p.topLeft();
    QTest::newRow("levy posledni sloupec") << QPoint(l.right(), 403);
    QTest::newRow("levy lichy") << QPoint(513, 255);
}

void TestVyberDvaMonitory::presnyPixel()
{
    QFETCH(QPoint, bod);
    TPrekryvX11::PresunUkazatel(monitorBodu(bod) == TDvaMonitory::Levy()
                                    ? TDvaMonitory::Pravy().center()
                                    : TDvaMonitory::Levy().center());
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    QSignalSpy zruseno(&vyber, &TPrekryvX11::Zruseno);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    xdotool({QStringLiteral("mousemove"), QString::number(bod.x()), QString::number(bod.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(zruseno.size(), 0);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaCelehoVzoru(bod));
    QTRY_VERIFY(QWidget::keyboardGrabber() == nullptr);
}

// The arrow keys move the pointer one device pixel at a time, over the
// shared edge too, and Enter picks where they stop.
void TestVyberDvaMonitory::sipkyPresHranici_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("kroku");
    QTest::addColumn<QPoint>("cil");
    const int hranice = TDvaMonitory::Pravy().left();
    QTest::newRow("doprava") << QPoint(hranice - 2, 400) << int(Qt::Key_Right) << 3
                             << QPoint(hranice + 1, 400);
    QTest::newRow("doleva") << QPoint(hranice + 1, 401) << int(Qt::Key_Left) << 2
                            << QPoint(hranice - 1, 401);
}

void TestVyberDvaMonitory::sipkyPresHranici()
{
    QFETCH(QPoint, start);
    QFETCH(int, klavesa);
    QFETCH(int, kroku);
    QFETCH(QPoint, cil);
    TPrekryvX11::PresunUkazatel(start);
    TPrekryvX11 vyber;
    QSignalSpy vybrano(&vyber, &TPrekryvX11::Vybrano);
    vyber.Zacni();
    QVERIFY(CekejNaPrekryv(vyber));
    for (int i = 0; i < kroku; ++i)
        QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key(klavesa));
    QCOMPARE(TPrekryvX11::PoziceUkazatele(), cil);
    QCOMPARE(vyber.AktivniOkno()->screen()->name(), jmenoMonitoru(cil));
    QVERIFY(monitorBodu(cil).contains(zarizeniOkna(vyber.OknoLupy())));
    QTest::keyClick(QWidget::keyboardGrabber(), Qt::Key_Return);
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaCelehoVzoru(cil));
}

int main(int argc, char *argv[])
{
    // The X11 session of the test's own, whatever the developer runs.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    qunsetenv("PIGMO_PICKER");
    // Before the application object: it reads the monitors at once.
    TDvaMonitory server;
    const std::string chyba = server.spust();
    qputenv("QT_QPA_PLATFORM", chyba.empty() ? "xcb" : "offscreen");
    QApplication aplikace(argc, argv);
    TestVyberDvaMonitory test(chyba);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vyberdvamonitory.moc"
