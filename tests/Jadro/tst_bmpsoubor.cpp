// The BMP header check and loader of the eyedropper, without a window.
#include "Jadro/BmpSoubor.h"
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
