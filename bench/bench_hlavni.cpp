// Start-up of the main window and the cost of one colour change.
//
//   build/bench/bench_hlavni            (QT_QPA_PLATFORM=offscreen for headless runs)
//
// startVsBareWidget prints the median times of both and their ratio, which is
// the figure to quote: the machine's speed cancels out of it.
#include "Hlavni_f/Hlavni.h"
#include "util/Platforma.h"
#include "BenchPomucky.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace {

qint64 startHlavniho()
{
    QElapsedTimer t;
    t.start();
    THlavni h;
    BenchPomucky::UkazAPockejNaMalovani(h);
    return t.nsecsElapsed();
}

qint64 startHoleho()
{
    QElapsedTimer t;
    t.start();
    QWidget w;
    w.setFixedSize(426, 337);
    BenchPomucky::UkazAPockejNaMalovani(w);
    return t.nsecsElapsed();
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
        const double mh = BenchPomucky::Median(hlavni), mw = BenchPomucky::Median(holy);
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
