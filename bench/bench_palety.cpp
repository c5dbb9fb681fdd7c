// Palettes: import and export of a 10,000-colour palette in every format,
// the palette of an 8000 x 6000 picture, and the contrast matrix of a
// 256-colour palette redrawn.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_palety
//
// Figures are the thread's CPU time, the median of several runs, printed in
// milliseconds. Goals: the picture under 1000 ms, the matrix under 50 ms.
#include "Jadro/PaletaZObrazku.h"
#include "Jadro/SouboryPalet.h"
#include "Palety_f/MaticeKontrastu.h"

#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

qint64 casVlakna()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double medianMs(int opakovani, const std::function<void()> &prace)
{
    std::vector<double> casy;
    for (int i = 0; i < opakovani; ++i) {
        const qint64 od = casVlakna();
        prace();
        casy.push_back((casVlakna() - od) / 1e6);
    }
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

TPaleta velkaPaleta(int pocet)
{
    TPaleta p;
    p.nazev = QStringLiteral("Velká paleta");
    quint32 x = 1;
    for (int i = 0; i < pocet; ++i) {
        x = x * 1664525 + 1013904223;
        p.barvy.append({TColor(x >> 8) & MaxBarva, QStringLiteral("Barva č. %1 – žluťoučká").arg(i), {}});
    }
    return p;
}

} // namespace

class BenchPalety : public QObject {
    Q_OBJECT

private slots:
    void importExport_data();
    void importExport();
    void paletaZObrazku();
    void maticeKontrastu();
};

void BenchPalety::importExport_data()
{
    QTest::addColumn<QString>("pripona");
    for (const QString &p : PriponyPalet())
        QTest::newRow(qPrintable(p)) << p;
}

void BenchPalety::importExport()
{
    QFETCH(QString, pripona);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("paleta.") + pripona);
    const TPaleta paleta = velkaPaleta(10000);
    QString chyba;
    const double zapis = medianMs(5, [&] { QVERIFY(UlozSouborPalety(cesta, paleta, &chyba)); });
    TCteniPalety cteni;
    const double cteniMs = medianMs(5, [&] { QVERIFY(NactiSouborPalety(cesta, &cteni, &chyba)); });
    QCOMPARE(cteni.paleta.barvy.size(), 10000);
    std::printf("%-5s 10000 colours: export %.1f ms, import %.1f ms\n", qPrintable(pripona), zapis, cteniMs);
}

void BenchPalety::paletaZObrazku()
{
    QImage obrazek(8000, 6000, QImage::Format_RGB32);
    quint32 x = 7;
    for (int y = 0; y < obrazek.height(); ++y) {
        QRgb *radek = reinterpret_cast<QRgb *>(obrazek.scanLine(y));
        for (int s = 0; s < obrazek.width(); ++s) {
            x = x * 1664525 + 1013904223;
            // A gradient with noise: many distinct colours, as a photograph has.
            radek[s] = qRgb((s * 255 / 8000 + int(x >> 28)) & 255, (y * 255 / 6000 + int((x >> 20) & 15)) & 255,
                            int((x >> 8) & 255));
        }
    }
    QList<TColor> barvy;
    const double ms = medianMs(3, [&] { barvy = PaletaZObrazku(obrazek, 8); });
    QCOMPARE(barvy.size(), 8);
    std::printf("palette of 8 from 8000 x 6000: %.0f ms (goal under 1000)\n", ms);
}

void BenchPalety::maticeKontrastu()
{
    QScrollArea plocha;
    auto *matice = new TMaticeKontrastu;
    plocha.setWidget(matice);
    plocha.resize(900, 700);
    plocha.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plocha));
    QList<TColor> barvy;
    for (int i = 0; i < 256; ++i)
        barvy << RGBBarva(i, (i * 7) & 255, 255 - i);
    const double ms = medianMs(7, [&] {
        matice->NastavBarvy(barvy);
        plocha.viewport()->repaint();
    });
    std::printf("contrast matrix of 256 colours set and redrawn: %.1f ms (goal under 50)\n", ms);
}

QTEST_MAIN(BenchPalety)
#include "bench_palety.moc"
