// The colour text formats: writing one colour in all fourteen formats (the
// nearest name among the 140 HTML colours included), reading each CSS Color 4
// form, and pasting a text of megabytes in one of the marked forms.
//
//   build/bench/bench_formaty        (QT_QPA_PLATFORM=offscreen for headless runs)
//   QTEST_FUNCTION_TIMEOUT=3600000 build/bench/bench_formaty exhaustiveRoundTrip
//                                    (minutes: every colour in every exact format)
//
// Figures are the thread's CPU time. allFormatsPerColour prints the median
// microseconds per colour (goal: under 20); readCssForm the median
// microseconds per read of each new form (goal: under 5). pasteStaysLinear prints the paste time of 1, 2 and 4 MB texts and the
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
        std::printf("all %d formats and the nearest name: %.2f us per colour (median of 15 x %zu colours)\n",
                    PocetFormatu, us, barvy.size());
    }

    void readCssForm_data()
    {
        QTest::addColumn<QString>("text");
        const char *texty[] = {
            "oklch(73.189% 0.18580 52.98)",
            "oklch(0.7 0.4 30)", // outside sRGB: the gamut mapping's search
            "OKLAB(73.189% 0.11186 0.14836)",
            "LAB(67.82 45.49 74.84)",
            "LCH(67.82 87.58 58.71)",
            "HWB(30.1 0.0% 0.0%)",
            "COLOR(DISPLAY-P3 0.9361 0.5290 0.1987)",
            "color(display-p3 1 0 0)", // outside sRGB
            "color(rec2020 0.2 0.4 0.6 / 50%)",
            "rgb(100% 50% 0% / .5)",
            "hsla(30, 100%, 50%, 0.5)",
            "#FF800080",
        };
        for (const char *t : texty)
            QTest::newRow(t) << QString::fromLatin1(t);
    }

    // The whole paste rule, as the clipboard's text reaches it.
    void readCssForm()
    {
        QFETCH(QString, text);
        const int pocet = 20000;
        std::vector<qint64> casy;
        for (int i = 0; i < 9; ++i) {
            const qint64 t = casVlakna();
            for (int j = 0; j < pocet; ++j)
                if (ImportujTextBarvy(text, ZdrojSchranka).zapisy.size() != 3)
                    QFAIL("not read");
            casy.push_back(casVlakna() - t);
        }
        std::printf("read %s: %.3f us (median of 9 x %d)\n", qPrintable(text),
                    BenchPomucky::Median(casy) / 1000.0 / pocet, pocet);
    }

    // Every colour written in every exact format and read back, as one figure.
    void exhaustiveRoundTrip()
    {
        if (!QCoreApplication::arguments().contains(QStringLiteral("exhaustiveRoundTrip")))
            QSKIP("minutes long: run it by name");
        const EFormat formaty[] = {EFormat::Dec,   EFormat::Hex,   EFormat::Rgb, EFormat::Seznam,
                                   EFormat::Float, EFormat::Oklch, EFormat::Oklab, EFormat::Lab,
                                   EFormat::Lch,   EFormat::Hwb,   EFormat::P3};
        const qint64 t = casVlakna();
        qint64 chyb = 0;
        for (TColor c = 0; c <= MaxBarva; ++c)
            for (EFormat f : formaty) {
                const TImportBarvy v = ImportujTextBarvy(TextFormatu(c, f), ZdrojSchranka);
                chyb += v.zapisy.size() != 3
                        || RGBBarva(v.zapisy[0].hodnota, v.zapisy[1].hodnota, v.zapisy[2].hodnota) != c;
            }
        const double s = (casVlakna() - t) / 1e9;
        std::printf("exhaustive round trip, %zu formats x 16777216 colours: %.1f s CPU, %lld colours not back\n",
                    std::size(formaty), s, chyb);
        QCOMPARE(chyb, qint64(0));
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
