// The picture eyedropper on a large picture: opening it and picking a pixel.
//
//   build/bench/bench_tabulka        (QT_QPA_PLATFORM=offscreen for headless runs)
//
// The benchmark writes an 8000 x 6000 24-bit BMP (144 MB) into a temporary
// folder. openVsBareLoad prints the median times of opening the eyedropper
// on it (until the picture's first paint) and of a bare QImage load of the
// same file, and their ratio, which is the figure to quote. largeFolder
// prints the median time of opening the eyedropper, until its first paint,
// on a folder of 100000 small BMP files, all of which it lists before the
// window shows.
#include "TabulkaBarev_f/TabulkaBarev.h"
#include "BenchPomucky.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

constexpr int sirka = 8000;
constexpr int vyska = 6000;

void pridej32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

bool zapisVelkyBmp(const QString &cesta)
{
    const int radek = sirka * 3; // a multiple of 4 already
    QByteArray h("BM");
    pridej32(h, quint32(54 + radek * vyska));
    pridej32(h, 0);
    pridej32(h, 54);
    pridej32(h, 40);
    pridej32(h, sirka);
    pridej32(h, vyska);
    pridej32(h, 1 | (24 << 16)); // planes, bits per pixel
    pridej32(h, 0);
    pridej32(h, quint32(radek * vyska));
    pridej32(h, 2835);
    pridej32(h, 2835);
    pridej32(h, 0);
    pridej32(h, 0);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(h) != h.size())
        return false;
    QByteArray data(radek, '\0');
    for (int y = 0; y < vyska; ++y) {
        for (int x = 0; x < sirka; ++x) {
            data[3 * x] = char(x);
            data[3 * x + 1] = char(y);
            data[3 * x + 2] = char(x ^ y);
        }
        if (f.write(data) != data.size())
            return false;
    }
    return true;
}

} // namespace

class BenchTabulka : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_adresar;
    QString adresar() const { return m_adresar.path() + QLatin1Char('/'); }

    qint64 otevriTabulku()
    {
        QElapsedTimer t;
        t.start();
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        QWidget *obraz = okno.findChild<QWidget *>(QStringLiteral("Image1"));
        BenchPomucky::UkazAPockejNaMalovani(okno, obraz);
        return t.nsecsElapsed();
    }

    qint64 holeNacteni()
    {
        QElapsedTimer t;
        t.start();
        QImage obraz(adresar() + QStringLiteral("velky.bmp"), "bmp");
        if (obraz.isNull())
            qFatal("bare load failed");
        return t.nsecsElapsed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        QVERIFY(zapisVelkyBmp(adresar() + QStringLiteral("velky.bmp")));
        otevriTabulku();
        holeNacteni();
    }

    void openVsBareLoad()
    {
        std::vector<qint64> tabulka, hole;
        for (int i = 0; i < 7; ++i) {
            tabulka.push_back(otevriTabulku());
            hole.push_back(holeNacteni());
        }
        const double mt = BenchPomucky::Median(tabulka), mh = BenchPomucky::Median(hole);
        qInfo("8000 x 6000 BMP: eyedropper open to first paint %.1f ms, bare QImage load %.1f ms, "
              "ratio %.2f",
              mt / 1e6, mh / 1e6, mt / mh);
    }

    void largeFolder()
    {
        constexpr int pocet = 100000;
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());
        QByteArray maly("BM");
        pridej32(maly, 58);
        pridej32(maly, 0);
        pridej32(maly, 54);
        pridej32(maly, 40);
        pridej32(maly, 1);
        pridej32(maly, 1);
        pridej32(maly, 1 | (24 << 16));
        maly += QByteArray(24, '\0') + QByteArray(4, '\x7F');
        for (int i = 0; i < pocet; ++i) {
            QFile f(slozka.filePath(QStringLiteral("obr%1.bmp").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(maly) == maly.size());
        }
        std::vector<qint64> casy;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            TIniHodnoty h;
            TTabulkaBarev okno(h, slozka.path() + QLatin1Char('/'));
            BenchPomucky::UkazAPockejNaMalovani(okno);
            casy.push_back(t.nsecsElapsed());
        }
        qInfo("folder of %d BMP files: eyedropper open to first paint %.1f ms", pocet,
              BenchPomucky::Median(casy) / 1e6);
    }

    // One pick: the press on the picture up to the new swatch and texts.
    void pickPixel()
    {
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QWidget *obraz = okno.findChild<QWidget *>(QStringLiteral("Image1"));
        int x = 1;
        QBENCHMARK {
            const QPointF bod(x, 7);
            QMouseEvent stisk(QEvent::MouseButtonPress, bod, obraz->mapToGlobal(bod), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(obraz, &stisk);
            x = (x + 37) % 300;
        }
    }
};

QTEST_MAIN(BenchTabulka)
#include "bench_tabulka.moc"
