// Start-up of the main window and the cost of one colour change.
//
//   build/bench/bench_hlavni            (QT_QPA_PLATFORM=offscreen for headless runs)
//
// startVsBareWidget prints the median times of both and their ratio, which is
// the figure to quote: the machine's speed cancels out of it.
#include "Hlavni_f/Hlavni.h"
#include "util/Platforma.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

class PocitadloMalovani : public QObject {
public:
    bool namalovano = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            namalovano = true;
        return false;
    }
};

// Shows the window and returns once it has painted.
void ukazAPockejNaMalovani(QWidget &w)
{
    PocitadloMalovani pocitadlo;
    w.installEventFilter(&pocitadlo);
    w.show();
    while (!pocitadlo.namalovano)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w.removeEventFilter(&pocitadlo);
}

qint64 startHlavniho()
{
    QElapsedTimer t;
    t.start();
    THlavni h;
    ukazAPockejNaMalovani(h);
    return t.nsecsElapsed();
}

qint64 startHoleho()
{
    QElapsedTimer t;
    t.start();
    QWidget w;
    w.setFixedSize(426, 337);
    ukazAPockejNaMalovani(w);
    return t.nsecsElapsed();
}

double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

} // namespace

class BenchHlavni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        Platforma::NastavAdresarProTesty(m_adresar.path());
        // Warm up fonts, styles and the platform window code for both.
        startHlavniho();
        startHoleho();
    }

    void startVsBareWidget()
    {
        std::vector<qint64> hlavni, holy;
        for (int i = 0; i < 41; ++i) {
            hlavni.push_back(startHlavniho());
            holy.push_back(startHoleho());
        }
        const double mh = median(hlavni), mw = median(holy);
        qInfo("start-up to first paint: main window %.3f ms, bare widget %.3f ms, ratio %.2f",
              mh / 1e6, mw / 1e6, mh / mw);
    }

    void startMainWindow()
    {
        QBENCHMARK {
            startHlavniho();
        }
    }

    void startBareWidget()
    {
        QBENCHMARK {
            startHoleho();
        }
    }

    // A list choice that moves all three sliders runs the whole nested
    // cascade of refreshes; alternate black and white so every choice does.
    void listChoiceCascade()
    {
        THlavni h;
        auto *seznam = h.findChild<QComboBox *>(QStringLiteral("ColorBox"));
        QVERIFY(seznam);
        const int cerna = seznam->findText(QStringLiteral("Black"));
        const int bila = seznam->findText(QStringLiteral("White"));
        bool naBilou = true;
        QBENCHMARK {
            const int i = naBilou ? bila : cerna;
            seznam->setCurrentIndex(i);
            emit seznam->activated(i);
            naBilou = !naBilou;
        }
    }

private:
    QTemporaryDir m_adresar;
};

QTEST_MAIN(BenchHlavni)
#include "bench_hlavni.moc"
