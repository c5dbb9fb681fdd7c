// Start-up of the main window and the cost of one colour change.
//
//   build/bench/bench_hlavni            (QT_QPA_PLATFORM=offscreen for headless runs)
//
// startVsBareWidget prints the median times of the main window, of a bare
// QWidget of the same size and of the same designed form without any of the
// window's behaviour, and the ratios; the machine's speed cancels out of them.
// The second ratio is the cost of the program's own start-up work (settings,
// list, first refresh) on top of creating and painting its Qt controls.
#include "Hlavni_f/Hlavni.h"
#include "ui_Hlavni.h"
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

qint64 startFormulare()
{
    QElapsedTimer t;
    t.start();
    QWidget w;
    Ui::THlavni ui;
    ui.setupUi(&w);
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
        startFormulare();
    }

    void startVsBareWidget()
    {
        std::vector<qint64> hlavni, holy, formular;
        for (int i = 0; i < 41; ++i) {
            hlavni.push_back(startHlavniho());
            holy.push_back(startHoleho());
            formular.push_back(startFormulare());
        }
        const double mh = BenchPomucky::Median(hlavni), mw = BenchPomucky::Median(holy),
                     mf = BenchPomucky::Median(formular);
        qInfo("start-up to first paint: main window %.3f ms, bare widget %.3f ms (ratio %.2f), "
              "designed form without behaviour %.3f ms (ratio %.2f)",
              mh / 1e6, mw / 1e6, mh / mw, mf / 1e6, mh / mf);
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
