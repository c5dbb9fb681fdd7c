// Picking from the screen on X11, on a 1920 × 1080 screen of an X server of
// the benchmark's own: from the command to the overlay drawn, against one
// full-screen grab measured in the same run; from the portal's answer to the
// frozen frame drawn, against one decode of its PNG; one magnifier redraw
// after a pointer move, plain and with the 15 × 15 average. Run it in
// Release; nothing here is asserted.
#include "../tests/Vyber/VlastniXvfb.h"
#include "../tests/Vyber/VzorObrazovky.h"
#include "BenchPomucky.h"
#include "Jadro/Obrazek.h"
#include "Vyber/Lupa.h"
#include "Vyber/PrekryvX11.h"
#include "Vyber/ZmrazenyObraz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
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

// A screenshot-like PNG of the whole screen: flat areas, gradients and
// noisy ones, so that it neither compresses to nothing nor costs as much as
// pure noise.
QString ulozSnimek(const QTemporaryDir &slozka)
{
    const QSize velikost = TZmrazenyObraz::PlochaZarizeni().size();
    QImage obraz(velikost, QImage::Format_RGB32);
    QRandomGenerator nahoda(42);
    for (int y = 0; y < velikost.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < velikost.width(); ++x) {
            const int pole = (x / 240 + y / 180) % 3;
            radek[x] = pole == 0   ? qRgb(236, 236, 236)
                       : pole == 1 ? qRgb(x & 0xFF, y & 0xFF, 0x5A)
                                   : QRgb(nahoda.generate() | 0xFF000000u);
        }
    }
    const QString cesta = slozka.filePath(QStringLiteral("vzor.png"));
    if (!obraz.save(cesta, "PNG"))
        qFatal("the screenshot could not be written");
    return cesta;
}

// From the portal's answer (a file) until every frame window is on the
// screen and painted. The portal's file is removed by the picker, so each
// run gets a fresh copy, made before the clock starts.
qint64 odOdpovediKeSnimku(const QString &vzor, const QTemporaryDir &slozka)
{
    const QString kopie = slozka.filePath(QStringLiteral("snimek.png"));
    QFile::remove(kopie);
    if (!QFile::copy(vzor, kopie))
        qFatal("the screenshot could not be copied");
    TZmrazenyObraz vyber;
    QElapsedTimer t;
    t.start();
    vyber.PrevezmiSnimek(QUrl::fromLocalFile(kopie));
    if (vyber.Okna().isEmpty())
        qFatal("the frozen frame was not shown");
    BenchPomucky::PocitadloMalovani malovani;
    vyber.Okna().first()->installEventFilter(&malovani);
    auto hotovo = [&] {
        for (QWidget *okno : vyber.Okna())
            if (!okno->windowHandle() || !okno->windowHandle()->isExposed())
                return false;
        return malovani.namalovano;
    };
    while (!hotovo())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    // The server has the frame once it answers a later request.
    TPrekryvX11::PoziceUkazatele();
    const qint64 ns = t.nsecsElapsed();
    vyber.Okna().first()->removeEventFilter(&malovani);
    return ns;
}

qint64 jednoDekodovani(const QString &vzor)
{
    QElapsedTimer t;
    t.start();
    QString chyba;
    const QImage obraz = NactiObrazek(vzor, QStringLiteral("vzor.png"), &chyba);
    const qint64 ns = t.nsecsElapsed();
    if (obraz.isNull())
        qFatal("the screenshot could not be decoded");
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

    // Goal: under 150 ms, and under twice one decode of the same PNG (see
    // porovnaniSnimku).
    void odpovedAzPoSnimek()
    {
        QTemporaryDir slozka;
        const QString vzor = ulozSnimek(slozka);
        odOdpovediKeSnimku(vzor, slozka);
        usadSe();
        QBENCHMARK
        {
            odOdpovediKeSnimku(vzor, slozka);
            usadSe();
        }
    }

    void porovnaniSnimku()
    {
        QTemporaryDir slozka;
        const QString vzor = ulozSnimek(slozka);
        std::vector<qint64> snimek, dekodovani;
        for (int i = 0; i < 11; ++i)
            dekodovani.push_back(jednoDekodovani(vzor));
        for (int i = 0; i < 11; ++i) {
            snimek.push_back(odOdpovediKeSnimku(vzor, slozka));
            usadSe();
        }
        const double s = BenchPomucky::Median(snimek) / 1e6;
        const double d = BenchPomucky::Median(dekodovani) / 1e6;
        qInfo("portal answer to frozen frame drawn %.2f ms, one decode of its PNG %.2f ms "
              "(ratio %.2f)",
              s, d, s / d);
    }

    // Goal: under 4 ms, also with the 15 × 15 average. The pointer moves
    // one pixel; the magnifier follows and its old and new places are
    // repainted and sent to the server.
    void prekresleniLupy_data()
    {
        QTest::addColumn<int>("prumer");
        QTest::newRow("1x1") << 1;
        QTest::newRow("15x15") << 15;
    }

    void prekresleniLupy()
    {
        QFETCH(int, prumer);
        TPrekryvX11::PresunUkazatel(QPoint(900, 500));
        TPrekryvX11 vyber;
        vyber.Zacni();
        QVERIFY(QTest::qWaitForWindowExposed(vyber.OknoLupy()));
        auto *okno = qobject_cast<TLupa *>(vyber.OknoLupy());
        QVERIFY(okno);
        okno->NastavPrumer(prumer);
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
