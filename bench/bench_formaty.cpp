// The colour text formats: writing one colour in all eight formats (the
// nearest name among the 140 HTML colours included), and pasting a text of
// megabytes in one of the marked forms.
//
//   build/bench/bench_formaty        (QT_QPA_PLATFORM=offscreen for headless runs)
//
// Figures are the thread's CPU time. allFormatsPerColour prints the median
// microseconds per colour (goal: under 20). pasteStaysLinear prints the paste time of 1, 2 and 4 MB texts and the
// ratio 4 MB / 1 MB, which stays near 4 when the paste is linear;
// importStaysLinear the same for the import alone, which the clipboard's
// copies of the text do not blur.
#include "Hlavni_f/Hlavni.h"
#include "Jadro/Formaty.h"
#include "Jadro/ImportBarvy.h"
#include "BenchPomucky.h"
#include "util/Platforma.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// CPU time of this thread: on a shared machine the wall clock mostly
// measures the other processes.
qint64 casVlakna()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::vector<TColor> nahodneBarvy(int pocet)
{
    QRandomGenerator nahoda(20261216);
    std::vector<TColor> barvy;
    for (int i = 0; i < pocet; ++i)
        barvy.push_back(TColor(nahoda.bounded(int(MaxBarva) + 1)));
    return barvy;
}

qsizetype vsechnyFormaty(const std::vector<TColor> &barvy)
{
    qsizetype delka = 0;
    for (TColor c : barvy)
        for (int f = 0; f < PocetFormatu; ++f)
            delka += TextFormatu(c, EFormat(f)).size();
    return delka;
}

const int Megabajt = 1024 * 1024;

QString velkyText(int tvar, int velikost)
{
    switch (tvar) {
    case 0: // 0-1 floats with a long first number
        return QStringLiteral("0.") + QString(velikost, QLatin1Char('5')) + QStringLiteral(", 0.5, 1");
    case 1: // HSL with a long run of blanks
        return QStringLiteral("hsl(210,") + QString(velikost, QLatin1Char(' ')) + QStringLiteral("50%, 40%)");
    default: // CSS space form with a long run of blanks
        return QStringLiteral("rgb(1") + QString(velikost, QLatin1Char(' ')) + QStringLiteral("2 3)");
    }
}

} // namespace

class BenchFormaty : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        Platforma::NastavAdresarProTesty(m_adresar.path());
    }

    void allFormats()
    {
        const std::vector<TColor> barvy = nahodneBarvy(1000);
        qsizetype delka = 0;
        QBENCHMARK {
            delka += vsechnyFormaty(barvy);
        }
        QVERIFY(delka > 0);
    }

    void allFormatsPerColour()
    {
        const std::vector<TColor> barvy = nahodneBarvy(10000);
        vsechnyFormaty(barvy);
        std::vector<qint64> casy;
        for (int i = 0; i < 15; ++i) {
            const qint64 t = casVlakna();
            vsechnyFormaty(barvy);
            casy.push_back(casVlakna() - t);
        }
        const double us = BenchPomucky::Median(casy) / 1000.0 / double(barvy.size());
        std::printf("all 8 formats and the nearest name: %.2f us per colour (median of 15 x %zu colours)\n", us,
                    barvy.size());
    }

    void nearestName()
    {
        const std::vector<TColor> barvy = nahodneBarvy(1000);
        qsizetype delka = 0;
        QBENCHMARK {
            for (TColor c : barvy)
                delka += NejblizsiWebovaBarva(c).size();
        }
        QVERIFY(delka > 0);
    }

    void tvary_data()
    {
        QTest::addColumn<int>("tvar");
        QTest::newRow("floats") << 0;
        QTest::newRow("hsl") << 1;
        QTest::newRow("rgb space form") << 2;
    }

    // The import alone, without the clipboard's copies of the text.
    void importStaysLinear_data() { tvary_data(); }
    void importStaysLinear()
    {
        QFETCH(int, tvar);
        double casy[3] = {};
        const int velikosti[3] = {1, 2, 4};
        for (int i = 0; i < 3; ++i) {
            const QString text = velkyText(tvar, velikosti[i] * Megabajt);
            std::vector<qint64> mereni;
            for (int opakovani = 0; opakovani < 9; ++opakovani) {
                const qint64 t = casVlakna();
                const TImportBarvy v = ImportujTextBarvy(text, ZdrojSchranka);
                mereni.push_back(casVlakna() - t);
                QCOMPARE(v.chyba, EChybaImportu::Zadna);
            }
            casy[i] = BenchPomucky::Median(mereni) / 1e6;
            std::printf("import %s, %d MB: %.2f ms\n", QTest::currentDataTag(), velikosti[i], casy[i]);
        }
        std::printf("import %s: 4 MB / 1 MB = %.2f\n", QTest::currentDataTag(), casy[2] / casy[0]);
    }

    // Through the real clipboard and the paste button.
    void pasteStaysLinear_data() { tvary_data(); }

    void pasteStaysLinear()
    {
        QFETCH(int, tvar);
        THlavni hlavni;
        auto *vlozit = hlavni.findChild<QPushButton *>(QStringLiteral("Tl_Vlozit"));
        QVERIFY(vlozit);
        double casy[3] = {};
        const int velikosti[3] = {1, 2, 4};
        for (int i = 0; i < 3; ++i) {
            QGuiApplication::clipboard()->setText(velkyText(tvar, velikosti[i] * Megabajt));
            std::vector<qint64> mereni;
            for (int opakovani = 0; opakovani < 5; ++opakovani) {
                hlavni.findChild<QSlider *>(QStringLiteral("RTrack"))->setValue(77);
                const qint64 t = casVlakna();
                QTest::mouseClick(vlozit, Qt::LeftButton);
                mereni.push_back(casVlakna() - t);
            }
            QVERIFY(hlavni.findChild<QSlider *>(QStringLiteral("RTrack"))->value() != 77);
            casy[i] = BenchPomucky::Median(mereni) / 1e6;
            std::printf("%s, %d MB: %.1f ms\n", QTest::currentDataTag(), velikosti[i], casy[i]);
        }
        std::printf("%s: 4 MB / 1 MB = %.2f\n", QTest::currentDataTag(), casy[2] / casy[0]);
    }

private:
    QTemporaryDir m_adresar;
};

QTEST_MAIN(BenchFormaty)
#include "bench_formaty.moc"
