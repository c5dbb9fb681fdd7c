// Picking from the screen on X11, on a 1920 × 1080 screen of an X server of
// the benchmark's own: from the command to the overlay drawn, against one
// full-screen grab measured in the same run, and one magnifier redraw after
// a pointer move. Run it in Release; nothing here is asserted.
#include "../tests/Vyber/VlastniXvfb.h"
#include "../tests/Vyber/VzorObrazovky.h"
#include "BenchPomucky.h"
#include "Vyber/PrekryvX11.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

using VzorObrazovky::nastavVzorNaKoren;

namespace {

QRect celaObrazovka()
{
    return TPrekryvX11::ZarizeniObrazovky(QGuiApplication::primaryScreen());
}

// From Zacni() until every overlay window is on the screen and the
// magnifier has painted its first frame.
qint64 odPrikazuKVykresleni()
{
    QElapsedTimer t;
    t.start();
    TPrekryvX11 vyber;
    vyber.Zacni();
    BenchPomucky::PocitadloMalovani lupa;
    vyber.OknoLupy()->installEventFilter(&lupa);
    auto hotovo = [&] {
        for (QWidget *okno : vyber.Okna())
            if (!okno->windowHandle() || !okno->windowHandle()->isExposed())
                return false;
        return lupa.namalovano;
    };
    while (!hotovo())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The server has the frame once it answers a later request.
    TPrekryvX11::PoziceUkazatele();
    const qint64 ns = t.nsecsElapsed();
    vyber.OknoLupy()->removeEventFilter(&lupa);
    return ns;
}

// Closed overlays are deleted and the server has repainted what they covered.
void usadSe()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    TPrekryvX11::PoziceUkazatele();
}

qint64 jednoZachyceni()
{
    QElapsedTimer t;
    t.start();
    const QImage obraz = TPrekryvX11::Zachyt(celaObrazovka());
    const qint64 ns = t.nsecsElapsed();
    if (obraz.isNull())
        qFatal("the screen could not be grabbed");
    return ns;
}

} // namespace

class BenchVyber : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Xvfb is not installed");
        // Neighbouring pixels differ, so every move changes the magnifier.
        QVERIFY(nastavVzorNaKoren());
        // The first overlay also loads fonts and cursors; that is start-up, not picking.
        odPrikazuKVykresleni();
        usadSe();
        qInfo("screen %dx%d device pixels, scale factor %g", celaObrazovka().width(),
              celaObrazovka().height(), QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    // Goal: under 100 ms, and under twice one full-screen grab (see porovnani).
    void prikazAzPoVykresleniPrekryvu()
    {
        QBENCHMARK
        {
            odPrikazuKVykresleni();
            usadSe();
        }
    }

    // Both measured in this run, each as the median of 15, with the server
    // left to settle in between.
    void porovnani()
    {
        std::vector<qint64> prekryv, zachyceni;
        for (int i = 0; i < 15; ++i) {
            zachyceni.push_back(jednoZachyceni());
            usadSe();
        }
        for (int i = 0; i < 15; ++i) {
            prekryv.push_back(odPrikazuKVykresleni());
            usadSe();
        }
        const double p = BenchPomucky::Median(prekryv) / 1e6;
        const double z = BenchPomucky::Median(zachyceni) / 1e6;
        qInfo("command to overlay drawn %.2f ms, one full-screen grab %.2f ms (ratio %.2f)", p, z,
              p / z);
    }

    void zachyceniCeleObrazovky()
    {
        QBENCHMARK
        {
            jednoZachyceni();
        }
    }

    // Goal: under 4 ms. The pointer moves one pixel; the magnifier follows
    // and its old and new places are repainted and sent to the server.
    void prekresleniLupy()
    {
        TPrekryvX11::PresunUkazatel(QPoint(900, 500));
        TPrekryvX11 vyber;
        vyber.Zacni();
        QVERIFY(QTest::qWaitForWindowExposed(vyber.OknoLupy()));
        QWidget *okno = vyber.OknoLupy();
        BenchPomucky::PocitadloMalovani pocitadlo;
        okno->installEventFilter(&pocitadlo);
        int krok = 0;
        QBENCHMARK
        {
            TPrekryvX11::PresunUkazatel(QPoint(900 + (++krok % 2), 500));
            pocitadlo.namalovano = false;
            vyber.PohybUkazatele();
            while (!pocitadlo.namalovano)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            TPrekryvX11::PoziceUkazatele();
        }
        okno->removeEventFilter(&pocitadlo);
    }
};

int main(int argc, char *argv[])
{
    TVlastniXvfb server;
    if (server.spust("1920x1080x24")) {
        qputenv("DISPLAY", server.displej());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikace(argc, argv);
    BenchVyber bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_vyber.moc"
