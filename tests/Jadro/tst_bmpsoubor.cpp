// The BMP header check and loader of the eyedropper, without a window.
#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"
#include "ZapisBmp.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray vzor(int w, int h, int bitu, bool shora)
{
    return ZapisBmp::Data(w, h, bitu, shora, [w, h](int x, int y) { return ZapisBmp::Vzor(x, y, w, h); });
}

// A header alone, claiming the given size.
QByteArray hlavicka(qint32 w, qint32 h, int bitu = 24)
{
    QByteArray b = vzor(4, 4, 24, false).left(54);
    auto zapis32 = [&b](int i, qint32 v) {
        for (int k = 0; k < 4; ++k)
            b[i + k] = char((quint32(v) >> (8 * k)) & 0xFF);
    };
    zapis32(18, w);
    zapis32(22, h);
    b[28] = char(bitu);
    return b;
}

// The old OS/2 header (12 bytes) with 16-bit sizes.
QByteArray hlavickaOs2(int w, int h)
{
    QByteArray b("BM");
    ZapisBmp::pridej32(b, 0);
    ZapisBmp::pridej32(b, 0);
    ZapisBmp::pridej32(b, 26);
    ZapisBmp::pridej32(b, 12);
    ZapisBmp::pridej16(b, quint32(w));
    ZapisBmp::pridej16(b, quint32(h));
    ZapisBmp::pridej16(b, 1);
    ZapisBmp::pridej16(b, 24);
    return b;
}

// A file put together from its parts: the 40-byte info header, then
// `zaHlavickou` (masks, colour table), then `pixely`. The pixel data start
// at `odsazeni`, or right after the parts when it is -1.
QByteArray slozeny(qint32 w, qint32 h, int bitu, int komprese, const QByteArray &zaHlavickou,
                   const QByteArray &pixely, qint64 odsazeni = -1, quint32 barev = 0)
{
    const quint32 data = odsazeni < 0 ? quint32(14 + 40 + zaHlavickou.size()) : quint32(odsazeni);
    QByteArray b("BM");
    ZapisBmp::pridej32(b, quint32(14 + 40 + zaHlavickou.size() + pixely.size()));
    ZapisBmp::pridej32(b, 0);
    ZapisBmp::pridej32(b, data);
    ZapisBmp::pridej32(b, 40);
    ZapisBmp::pridej32(b, quint32(w));
    ZapisBmp::pridej32(b, quint32(h));
    ZapisBmp::pridej16(b, 1);
    ZapisBmp::pridej16(b, quint32(bitu));
    ZapisBmp::pridej32(b, quint32(komprese));
    ZapisBmp::pridej32(b, quint32(pixely.size()));
    ZapisBmp::pridej32(b, 2835);
    ZapisBmp::pridej32(b, 2835);
    ZapisBmp::pridej32(b, barev);
    ZapisBmp::pridej32(b, 0);
    return b + zaHlavickou + pixely;
}

QByteArray bajty(std::initializer_list<int> hodnoty)
{
    QByteArray b;
    for (int v : hodnoty)
        b.append(char(v));
    return b;
}

// Colour table entries (blue, green, red, reserved) of the given colours.
QByteArray paleta(std::initializer_list<QRgb> barvy)
{
    QByteArray b;
    for (QRgb c : barvy)
        b += bajty({qBlue(c), qGreen(c), qRed(c), 0});
    return b;
}

const QRgb K = qRgb(0, 0, 0);
const QRgb R = qRgb(255, 0, 0);
const QRgb G = qRgb(0, 255, 0);
const QRgb B = qRgb(0, 0, 255);
} // namespace

class TestBmpSoubor : public QObject {
    Q_OBJECT

private slots:
    void kontrolaHlavicky_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("velikost"); // -1: the data's own size
        QTest::addColumn<int>("stav");

        const QByteArray dobry = vzor(5, 3, 24, false);
        QTest::newRow("24 bitu zdola") << dobry << qint64(-1) << int(TBmpHlavicka::VPoradku);
        QTest::newRow("8 bitu shora") << vzor(5, 3, 8, true) << qint64(-1) << int(TBmpHlavicka::VPoradku);
        QTest::newRow("OS/2") << hlavickaOs2(2, 2) << qint64(26 + 2 * 8) << int(TBmpHlavicka::VPoradku);
        QTest::newRow("text") << QByteArray("hello world, no picture here at all, just text")
                              << qint64(-1) << int(TBmpHlavicka::NeniBmp);
        QTest::newRow("prazdny") << QByteArray() << qint64(0) << int(TBmpHlavicka::NeniBmp);
        QTest::newRow("jen podpis") << QByteArray("BM") << qint64(2) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("useknuta hlavicka") << dobry.left(30) << qint64(30) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("useknuta data") << dobry << qint64(dobry.size() - 1) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("sirka 0") << hlavicka(0, 4) << qint64(1000) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("vyska 0") << hlavicka(4, 0) << qint64(1000) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("zaporna sirka") << hlavicka(-4, 4) << qint64(1000) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("nesmyslne bity") << hlavicka(4, 4, 7) << qint64(1000) << int(TBmpHlavicka::Poskozeny);
        QTest::newRow("60000 x 60000") << hlavicka(60000, 60000) << qint64(54) << int(TBmpHlavicka::PrilisVelky);
        QTest::newRow("60000 x -60000") << hlavicka(60000, -60000) << qint64(54) << int(TBmpHlavicka::PrilisVelky);
        QTest::newRow("nejmensi zaporna vyska")
            << hlavicka(10, std::numeric_limits<qint32>::min()) << qint64(54) << int(TBmpHlavicka::PrilisVelky);
        QTest::newRow("20001 x 1") << hlavicka(20001, 1) << qint64(1 << 20) << int(TBmpHlavicka::PrilisVelky);
        QTest::newRow("10000 x 10000") << hlavicka(10000, 10000) << qint64(54) << int(TBmpHlavicka::PrilisVelky);
        // The limits themselves are allowed; only a short file then fails.
        QTest::newRow("20000 x 1 cely") << hlavicka(20000, 1) << qint64(54 + 60000) << int(TBmpHlavicka::VPoradku);
        QTest::newRow("8000 x 8000 kratky") << hlavicka(8000, 8000) << qint64(54) << int(TBmpHlavicka::Poskozeny);
    }

    void kontrolaHlavicky()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, velikost);
        QFETCH(int, stav);
        const TBmpHlavicka h = ZkontrolujBmp(data.left(DelkaHlavickyBmp), velikost < 0 ? data.size() : velikost);
        QCOMPARE(int(h.stav), stav);
    }

    void nactenePixely_data()
    {
        QTest::addColumn<int>("bitu");
        QTest::addColumn<bool>("shora");
        QTest::newRow("24 bitu zdola") << 24 << false;
        QTest::newRow("24 bitu shora") << 24 << true;
        QTest::newRow("8 bitu zdola") << 8 << false;
        QTest::newRow("8 bitu shora") << 8 << true;
    }

    // Every pixel of the written file is read back where it was written.
    void nactenePixely()
    {
        QFETCH(int, bitu);
        QFETCH(bool, shora);
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath(QStringLiteral("obr.bmp"));
        const int w = 7, h = 5;
        QVERIFY(ZapisBmp::Uloz(cesta, vzor(w, h, bitu, shora)));
        QString chyba;
        const QImage obr = NactiBmp(cesta, QStringLiteral("obr.bmp"), &chyba);
        QVERIFY2(!obr.isNull(), qPrintable(chyba));
        QCOMPARE(obr.size(), QSize(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(obr.pixel(x, y) & 0xFFFFFF, ZapisBmp::Vzor(x, y, w, h) & 0xFFFFFF);
    }

    void nepratelskeObrazky_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("rozmer");
        // Row by row from the top; empty when the file is refused as damaged.
        QTest::addColumn<QList<QRgb>>("body");

        // Every pixel uses index 255 of a one-entry table: the missing
        // entries are black.
        QTest::newRow("index za paletou")
            << slozeny(2, 2, 8, 0, paleta({R}), bajty({255, 255, 0, 0, 255, 0, 0, 0}), -1, 1)
            << QSize(2, 2) << QList<QRgb>{K, R, K, K};
        // RLE8: a run, an end of line, a delta skipping two pixels and a row,
        // an absolute run, an end of picture. Skipped pixels are black.
        QTest::newRow("RLE8 s preskoky")
            << slozeny(4, 3, 8, 1, paleta({R, G, B}),
                       bajty({2, 1, 0, 0, 0, 2, 2, 1, 0, 3, 2, 0, 1, 0, 0, 1}))
            << QSize(4, 3) << QList<QRgb>{K, K, B, R, K, K, K, K, G, G, K, K};
        QTest::newRow("RLE4 s preskoky")
            << slozeny(4, 2, 4, 2, paleta({R, G, B}), bajty({3, 0x12, 0, 0, 0, 2, 1, 0, 0, 1}))
            << QSize(4, 2) << QList<QRgb>{K, K, K, K, G, B, G, K};
        // A run longer than the row loses its rest; it does not wrap.
        QTest::newRow("RLE8 beh za radek")
            << slozeny(2, 2, 8, 1, paleta({R, G}), bajty({5, 1, 0, 0, 1, 0, 0, 1}))
            << QSize(2, 2) << QList<QRgb>{R, K, G, G};
        QTest::newRow("RLE8 bez konce")
            << slozeny(4, 3, 8, 1, paleta({R, G}), bajty({4, 1, 0, 0, 4, 0})) << QSize()
            << QList<QRgb>{};
        QTest::newRow("RLE8 utnuty absolutni beh")
            << slozeny(4, 1, 8, 1, paleta({R, G}), bajty({0, 4, 1, 0})) << QSize() << QList<QRgb>{};
        // Pixel data said to begin inside the info header.
        QTest::newRow("data v hlavicce")
            << slozeny(2, 2, 24, 0, QByteArray(), QByteArray(16, '\x7F'), 30) << QSize()
            << QList<QRgb>{};
        // The offset points at the second colour table entry: the data are
        // there, the table ends where they begin.
        QTest::newRow("data v palete")
            << slozeny(2, 2, 8, 0, paleta({R}) + bajty({0, 1, 0, 0, 1, 0, 0, 0}) + paleta({G, B}),
                       QByteArray(), 58, 4)
            << QSize(2, 2) << QList<QRgb>{K, R, R, K};
        // Rows counted from an offset inside the table would fit; from the
        // table's end they would not. Neither reading may go past the file.
        QTest::newRow("data v palete, kratky soubor")
            << slozeny(3, 2, 8, 0, paleta({R, G, B}), bajty({0, 1}), 58, 3) << QSize(3, 2)
            << QList<QRgb>{K, R, R, R, K, R};
        // The offset points at the colour masks of a 16-bit file.
        QTest::newRow("data v maskach")
            << slozeny(2, 1, 16, 3, bajty({0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0}),
                       bajty({0, 0xF8, 0xE0, 7}), 58)
            << QSize() << QList<QRgb>{};
        QTest::newRow("16 bitu 565")
            << slozeny(2, 1, 16, 3, bajty({0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0}),
                       bajty({0, 0xF8, 0xE0, 7}))
            << QSize(2, 1) << QList<QRgb>{R, G};
        QTest::newRow("kratka data 8 bitu")
            << slozeny(4, 4, 8, 0, paleta({R}), QByteArray(15, '\0')) << QSize() << QList<QRgb>{};
        QTest::newRow("data za koncem souboru")
            << slozeny(1, 1, 24, 0, QByteArray(), bajty({1, 2, 3, 0}), 4000) << QSize()
            << QList<QRgb>{};
    }

    // Hostile files: refused as damaged, or shown with pixels that come from
    // the file or are black.
    void nepratelskeObrazky()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, rozmer);
        QFETCH(QList<QRgb>, body);
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath(QStringLiteral("zly.bmp"));
        QVERIFY(ZapisBmp::Uloz(cesta, data));
        // The same memory, first filled with a picture of another colour,
        // would show through any pixel the decoder leaves unwritten.
        const QByteArray predchozi = vzor(rozmer.isValid() ? rozmer.width() : 4,
                                          rozmer.isValid() ? rozmer.height() : 4, 24, false);
        QVERIFY(!DekodujBmp(predchozi).isNull());
        QString chyba;
        const QImage obr = NactiBmp(cesta, QStringLiteral("zlý.bmp"), &chyba);
        if (body.isEmpty()) {
            QVERIFY(obr.isNull());
            QVERIFY2(chyba.contains(QStringLiteral("„zlý.bmp“ je poškozený")), qPrintable(chyba));
            return;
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

    void chybyNacteni_data()
    {
        QTest::addColumn<QByteArray>("data"); // empty: no file at all
        QTest::addColumn<QString>("cast");
        QTest::newRow("chybi") << QByteArray() << QStringLiteral("nebyl nalezen");
        QTest::newRow("text") << QByteArray("just text") << QStringLiteral("není obrázek ve formátu BMP");
        QTest::newRow("useknuty") << vzor(9, 9, 24, false).left(100) << QStringLiteral("poškozený");
        QTest::newRow("obri") << hlavicka(60000, 60000) << QStringLiteral("příliš velký");
    }

    // The message names the file (Czech letters and blanks intact).
    void chybyNacteni()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, cast);
        QTemporaryDir adresar;
        const QString jmeno = QStringLiteral("žluťoučký kůň.bmp");
        const QString cesta = adresar.filePath(jmeno);
        if (!data.isEmpty())
            QVERIFY(ZapisBmp::Uloz(cesta, data));
        QString chyba;
        QVERIFY(NactiBmp(cesta, jmeno, &chyba).isNull());
        QVERIFY2(chyba.contains(cast), qPrintable(chyba));
        QVERIFY2(chyba.contains(QStringLiteral("„žluťoučký kůň.bmp“")), qPrintable(chyba));
    }

    void slozkaSeNeotevira()
    {
        QTemporaryDir adresar;
        QVERIFY(QDir(adresar.path()).mkdir(QStringLiteral("x.bmp")));
        QString chyba;
        QVERIFY(NactiBmp(adresar.filePath(QStringLiteral("x.bmp")), QStringLiteral("x.bmp"), &chyba).isNull());
        QVERIFY2(chyba.contains(QStringLiteral("nelze otevřít")), qPrintable(chyba));
    }
};

QTEST_GUILESS_MAIN(TestBmpSoubor)
#include "tst_bmpsoubor.moc"
