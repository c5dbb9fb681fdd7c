// Opening pictures of any format for the eyedropper, without a window: the
// limits read from the header, content before file name, and pictures made
// safe to paint and pick from.
#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"
#include "ZapisBmp.h"
#include "ZapisPng.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QRgb cervena = qRgb(255, 0, 0);
const QRgb cerna = qRgb(0, 0, 0);
} // namespace

class TestObrazek : public QObject {
    Q_OBJECT

private slots:
    void nacteni_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("rozmer");
        QTest::addColumn<QList<QRgb>>("body"); // row by row; empty: refused
        QTest::addColumn<QString>("cast");     // of the message when refused

        QTest::newRow("PNG RGB")
            << ZapisPng::Data(2, 1, 2, {}, {QByteArray("\xFF\x00\x00\x0A\xAB\xCD", 6)}) << QSize(2, 1)
            << QList<QRgb>{cervena, qRgb(10, 171, 205)} << QString();
        QTest::newRow("PNG s paletou")
            << ZapisPng::Data(2, 1, 3, {cerna, cervena}, {QByteArray("\x01\x00", 2)}) << QSize(2, 1)
            << QList<QRgb>{cervena, cerna} << QString();
        QTest::newRow("PNG 30000 x 30000")
            << ZapisPng::Data(30000, 30000, 2, {}, {QByteArray(6, 0)}) << QSize() << QList<QRgb>{}
            << QStringLiteral("má rozměry 30000 × 30000 bodů a je příliš velký");
        QTest::newRow("PNG 20000 x 4000")
            << ZapisPng::Data(20000, 4000, 2, {}, {QByteArray(6, 0)}) << QSize() << QList<QRgb>{}
            << QStringLiteral("příliš velký");
        const QByteArray png = ZapisPng::Data(2, 2, 2, {}, {QByteArray(6, 0x40), QByteArray(6, 0x40)});
        QTest::newRow("PNG bez konce") << png.left(png.size() - 20) << QSize() << QList<QRgb>{}
                                       << QStringLiteral("je poškozený");
        QTest::newRow("BMP") << ZapisBmp::Data(2, 1, 24, false, [](int x, int) {
            return x ? cervena : cerna;
        }) << QSize(2, 1) << QList<QRgb>{cerna, cervena} << QString();
        QTest::newRow("text") << QByteArray("plain text, no picture") << QSize() << QList<QRgb>{}
                              << QStringLiteral("není obrázek");
        QTest::newRow("prazdny") << QByteArray() << QSize() << QList<QRgb>{}
                                 << QStringLiteral("není obrázek");
    }

    // The same bytes from a file, whatever its name says, and from memory.
    void nacteni()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, rozmer);
        QFETCH(QList<QRgb>, body);
        QFETCH(QString, cast);
        QTemporaryDir adresar;
        // The name lies about the format: the content decides.
        const QString cesta = adresar.filePath(QStringLiteral("obrázek.gif"));
        QVERIFY(ZapisBmp::Uloz(cesta, data));
        for (bool zeSouboru : {true, false}) {
            QString chyba;
            const QImage obr = zeSouboru ? NactiObrazek(cesta, QStringLiteral("obrázek.gif"), &chyba)
                                         : NactiObrazekZDat(data, QStringLiteral("obrázek.gif"), &chyba);
            if (body.isEmpty()) {
                QVERIFY(obr.isNull());
                QVERIFY2(chyba.contains(QStringLiteral("„obrázek.gif“")), qPrintable(chyba));
                QVERIFY2(chyba.contains(cast), qPrintable(chyba));
                continue;
            }
            QVERIFY2(!obr.isNull(), qPrintable(chyba));
            QCOMPARE(obr.size(), rozmer);
            QCOMPARE(obr.format(), QImage::Format_RGB32);
            QList<QRgb> nactene;
            for (int y = 0; y < obr.height(); ++y)
                for (int x = 0; x < obr.width(); ++x)
                    nactene << obr.pixel(x, y);
            QCOMPARE(nactene, body);
        }
    }

    void bezpecnyFormat_data()
    {
        QTest::addColumn<QImage>("vstup");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QRgb>("bod"); // the pixel (1, 0) of the result

        QImage paleta(2, 1, QImage::Format_Indexed8);
        paleta.setColorTable({cervena});
        paleta.setPixel(0, 0, 0);
        paleta.setPixel(1, 0, 200);
        QTest::newRow("index za tabulkou") << paleta << QImage::Format_RGB32 << cerna;
        QImage mono(2, 1, QImage::Format_Mono);
        mono.setColorTable({cervena});
        mono.setPixel(0, 0, 0);
        mono.setPixel(1, 0, 1);
        QTest::newRow("mono s jednou barvou") << mono << QImage::Format_RGB32 << cerna;
        QImage alfa(2, 1, QImage::Format_ARGB32_Premultiplied);
        alfa.fill(qRgba(0, 0, 0, 0));
        alfa.setPixel(1, 0, qRgba(128, 0, 0, 128));
        QTest::newRow("pruhledny") << alfa << QImage::Format_ARGB32 << qRgba(255, 0, 0, 128);
        QImage sedy(2, 1, QImage::Format_Grayscale8);
        sedy.fill(77);
        QTest::newRow("sedy") << sedy << QImage::Format_RGB32 << qRgb(77, 77, 77);
    }

    void bezpecnyFormat()
    {
        QFETCH(QImage, vstup);
        QFETCH(QImage::Format, format);
        QFETCH(QRgb, bod);
        const QImage obr = BezpecnyObrazek(vstup);
        QCOMPARE(obr.format(), format);
        QCOMPARE(obr.colorCount(), 0);
        QCOMPARE(obr.pixel(1, 0), bod);
    }

    void limitySchranky()
    {
        QString chyba;
        QVERIFY(PrevezmiObrazek(QImage(20001, 1, QImage::Format_RGB32), QStringLiteral("x"), &chyba).isNull());
        QVERIFY2(chyba.contains(QStringLiteral("20001 × 1")), qPrintable(chyba));
        QVERIFY(!PrevezmiObrazek(QImage(20000, 1, QImage::Format_RGB32), QStringLiteral("x"), &chyba).isNull());
    }

    void typyAMasky()
    {
        QCOMPARE(TypyObrazku().value(0), QStringLiteral("image/png"));
        for (const char *typ : {"image/jpeg", "image/gif", "image/bmp"})
            QVERIFY2(TypyObrazku().contains(QLatin1String(typ)), typ);
        for (const char *maska : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"})
            QVERIFY2(MaskyObrazku().contains(QLatin1String(maska)), maska);
    }
};

QTEST_GUILESS_MAIN(TestObrazek)
#include "tst_obrazek.moc"
