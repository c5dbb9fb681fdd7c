// Opening the named web colour palette until its first paint.
//
//   build/bench/bench_web            (QT_QPA_PLATFORM=offscreen for headless runs)
//
// openVsBareTable prints the median times of the palette and of a bare
// 141 x 6 QTableWidget filled with the same number of texts and shown, and
// their ratio, which is the figure to quote.
#include "Web_f/Web.h"
#include "BenchPomucky.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>
#include <vector>

namespace {

qint64 otevriPaletu()
{
    QElapsedTimer t;
    t.start();
    TIniHodnoty h;
    TWeb web(h);
    BenchPomucky::UkazAPockejNaMalovani(web, web.findChild<QTableWidget *>(QStringLiteral("Grid"))->viewport());
    return t.nsecsElapsed();
}

qint64 holaTabulka()
{
    QElapsedTimer t;
    t.start();
    QTableWidget g(141, 6);
    g.resize(641, 537);
    for (int r = 0; r < 141; ++r)
        for (int s = 0; s < 6; ++s)
            g.setItem(r, s, new QTableWidgetItem(QString::number(r * 6 + s)));
    BenchPomucky::UkazAPockejNaMalovani(g, g.viewport());
    return t.nsecsElapsed();
}

} // namespace

class BenchWeb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        otevriPaletu();
        holaTabulka();
    }

    void openVsBareTable()
    {
        std::vector<qint64> paleta, hola;
        for (int i = 0; i < 41; ++i) {
            paleta.push_back(otevriPaletu());
            hola.push_back(holaTabulka());
        }
        const double mp = BenchPomucky::Median(paleta), mh = BenchPomucky::Median(hola);
        qInfo("open to first paint: palette %.3f ms, bare 141 x 6 table %.3f ms, ratio %.2f",
              mp / 1e6, mh / 1e6, mp / mh);
    }

    void openPalette()
    {
        QBENCHMARK {
            otevriPaletu();
        }
    }

    void bareTable()
    {
        QBENCHMARK {
            holaTabulka();
        }
    }
};

QTEST_MAIN(BenchWeb)
#include "bench_web.moc"
