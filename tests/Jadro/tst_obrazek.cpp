// Opening pictures of any format for the eyedropper, without a window: the
// limits read from the header, content before file name, and pictures made
// safe to paint and pick from.
#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"
#include "ZapisBmp.h"
#include "ZapisPng.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

namespace {
const QRgb cervena = qRgb(255, 0, 0);
const QRgb cerna = qRgb(0, 0, 0);

// A PNG of one red pixel with `vlozit` put before its IDAT and `pripojit`
// after its IEND.
QByteArray pngS(const QByteArray &vlozit, const QByteArray &pripojit = QByteArray())
{
    QByteArray png = ZapisPng::Data(1, 1, 2, {}, {QByteArray("\xFF\x00\x00", 3)});
    png.insert(png.indexOf("IDAT") - 4, vlozit);
    return png + pripojit;
}

QByteArray zakoduj(const QImage &obr, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(obr);
    return data;
}

// Fresh heap blocks filled with ~`bajt` (glibc's perturbation; no effect
// under AddressSanitizer, which fills them itself), for the life of the object.
class TVyplnHaldy {
public:
    explicit TVyplnHaldy(int bajt) { mallopt(M_PERTURB, bajt); }
    ~TVyplnHaldy() { mallopt(M_PERTURB, 0); }
};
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

        // A PNG's chunks are checked before Qt sees them: libpng would
        // allocate what a chunk claims, metadata included, before reading it.
        const QByteArray png1 = ZapisPng::Data(1, 1, 2, {}, {QByteArray("\xFF\x00\x00", 3)});
        QTest::newRow("PNG, text chunk claiming 1.2 GB (44 bytes)")
            << png1.left(33) + ZapisPng::be32(1200000000) + "tEXtabc" << QSize() << QList<QRgb>{}
            << QStringLiteral("je poškozený");
        QTest::newRow("PNG, chunk of length 0xFFFFFFFF")
            << pngS(QByteArray("\xFF\xFF\xFF\xFFzTXt", 8)) << QSize() << QList<QRgb>{}
            << QStringLiteral("je poškozený");
        QTest::newRow("PNG, 200 kB of text is skipped")
            << pngS(ZapisPng::Blok("tEXt", "Comment\0" + QByteArray(200000, 'x'))) << QSize(1, 1)
            << QList<QRgb>{cervena} << QString();
        QTest::newRow("PNG, compressed text and a profile are skipped")
            << pngS(ZapisPng::Blok("zTXt", "Comment\0\0" + qCompress(QByteArray(1 << 20, 'x')).mid(4))
                    + ZapisPng::Blok("iCCP", "x\0\0" + QByteArray(30, '\x55')))
            << QSize(1, 1) << QList<QRgb>{cervena} << QString();
        QTest::newRow("PNG, bytes after IEND") << pngS({}, "trailing") << QSize(1, 1)
                                               << QList<QRgb>{cervena} << QString();
        QTest::newRow("PNG without IEND") << png1.left(png1.size() - 12) << QSize() << QList<QRgb>{}
                                          << QStringLiteral("je poškozený");
        QTest::newRow("PNG, IHDR not first") << pngS({}).remove(8, 25) << QSize() << QList<QRgb>{}
                                             << QStringLiteral("je poškozený");
        // libtiff hands over pixels it never decoded; TIFF is not offered.
        QImage tiff(12, 9, QImage::Format_RGB32);
        tiff.fill(cervena);
        QTest::newRow("TIFF") << zakoduj(tiff, "tiff") << QSize() << QList<QRgb>{}
                              << QStringLiteral("není obrázek");
        // Qt's GIF decoder leaves pixels of a frame that ends early as the
        // heap held them (found by fuzz_obrazek); GIF is not offered either.
        QTest::newRow("GIF") << QByteArray::fromBase64(
            "R0lGODlhDgALAPABAP8AAMDAwiH5BAUAAAEALAACHwyOELvp2hJr0UxqoGVanftZHsiNUyhpAAAAAA4ACwAAAh8M"
            "jhC76doSa9FMaqBlWp37WR7IjVMoaVdFQlBWUDggADs=")
                             << QSize() << QList<QRgb>{} << QStringLiteral("není obrázek");
        QTest::newRow("JPEG") << zakoduj(tiff, "jpeg") << QSize(12, 9)
                              << QList<QRgb>(12 * 9, qRgb(254, 0, 0)) << QString();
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
            // Whatever the heap held before, the answer is the same: no
            // pixel comes from memory that neither the file nor black filled.
            for (int bajt : {0x01, 0xFE}) {
                QString jinaChyba;
                QImage jiny;
                {
                    const TVyplnHaldy vypln(bajt);
                    jiny = NactiObrazekZDat(data, QStringLiteral("obrázek.gif"), &jinaChyba);
                }
                QCOMPARE(jiny, obr);
                QCOMPARE(jinaChyba, chyba);
            }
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
        for (const char *typ : {"image/jpeg", "image/bmp"})
            QVERIFY2(TypyObrazku().contains(QLatin1String(typ)), typ);
        for (const char *maska : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
            QVERIFY2(MaskyObrazku().contains(QLatin1String(maska)), maska);
        // Formats whose decoders may hand over pixels from neither the file
        // nor black are not offered.
        for (const char *typ : {"image/gif", "image/tiff"})
            QVERIFY2(!TypyObrazku().contains(QLatin1String(typ)), typ);
        for (const char *maska : {"*.gif", "*.tif", "*.tiff", "*.ico"})
            QVERIFY2(!MaskyObrazku().contains(QLatin1String(maska)), maska);
    }
};

QTEST_GUILESS_MAIN(TestObrazek)
#include "tst_obrazek.moc"
