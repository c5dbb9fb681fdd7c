// Colour-vision simulation against colorspacious (the same matrices in
// linear sRGB, linear blends between the published severities, clipped,
// then rounded), and the CIEDE2000 difference.
#include "Jadro/Simulace.h"

#include <QTest>

Q_DECLARE_METATYPE(ETypSimulace)

class TestSimulace : public QObject {
    Q_OBJECT

private slots:
    void referencni_data();
    void referencni();
    void nazvy();
    void ciede2000_data();
    void ciede2000();
};

void TestSimulace::referencni_data()
{
    QTest::addColumn<ETypSimulace>("typ");
    QTest::addColumn<double>("zavaznost");
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<TColor>("vysledek");
    const TColor modra = RGBBarva(0, 0, 255), zelena = RGBBarva(0, 128, 0);
    const TColor oranzova = RGBBarva(255, 128, 0), mata = RGBBarva(30, 200, 90);
    QTest::newRow("protan 0.55 blue")
        << ETypSimulace::Protan << 0.55 << modra << RGBBarva(0x00, 0x48, 0xff);
    QTest::newRow("deutan 0.55 blue")
        << ETypSimulace::Deutan << 0.55 << modra << RGBBarva(0x00, 0x37, 0xfd);
    QTest::newRow("tritan 0.55 blue")
        << ETypSimulace::Tritan << 0.55 << modra << RGBBarva(0x00, 0x42, 0xdc);
    QTest::newRow("protan 1 green")
        << ETypSimulace::Protan << 1.0 << zelena << RGBBarva(0x83, 0x72, 0x00);
    QTest::newRow("deutan 1 green")
        << ETypSimulace::Deutan << 1.0 << zelena << RGBBarva(0x77, 0x6a, 0x18);
    QTest::newRow("tritan 1 green")
        << ETypSimulace::Tritan << 1.0 << zelena << RGBBarva(0x00, 0x7c, 0x6c);
    QTest::newRow("protan 0.25 orange")
        << ETypSimulace::Protan << 0.25 << oranzova << RGBBarva(0xe3, 0x8a, 0x00);
    QTest::newRow("deutan 0.25 orange")
        << ETypSimulace::Deutan << 0.25 << oranzova << RGBBarva(0xe7, 0x94, 0x00);
    QTest::newRow("tritan 0.25 orange")
        << ETypSimulace::Tritan << 0.25 << oranzova << RGBBarva(0xf7, 0x84, 0x39);
    QTest::newRow("protan 0.73") << ETypSimulace::Protan << 0.73 << mata
                                 << RGBBarva(0xba, 0xb8, 0x54);
    QTest::newRow("deutan 0.73") << ETypSimulace::Deutan << 0.73 << mata
                                 << RGBBarva(0xad, 0xae, 0x61);
    QTest::newRow("tritan 0.73") << ETypSimulace::Tritan << 0.73 << mata
                                 << RGBBarva(0x00, 0xc7, 0x97);
    QTest::newRow("severity 0") << ETypSimulace::Deutan << 0.0 << RGBBarva(12, 34, 56)
                                << RGBBarva(12, 34, 56);
    QTest::newRow("severity above 1 is 1")
        << ETypSimulace::Protan << 7.0 << zelena << RGBBarva(0x83, 0x72, 0x00);
    QTest::newRow("achroma green")
        << ETypSimulace::Achroma << 1.0 << zelena << RGBBarva(0x6d, 0x6d, 0x6d);
    QTest::newRow("achroma white") << ETypSimulace::Achroma << 1.0 << MaxBarva << MaxBarva;
}

void TestSimulace::referencni()
{
    QFETCH(ETypSimulace, typ);
    QFETCH(double, zavaznost);
    QFETCH(TColor, barva);
    QFETCH(TColor, vysledek);
    QCOMPARE(QString::number(SimulujBarvu(barva, typ, zavaznost), 16),
             QString::number(vysledek, 16));
}

void TestSimulace::nazvy()
{
    for (int i = 0; i < PocetTypuSimulace; ++i) {
        ETypSimulace typ;
        QVERIFY(SimulacePodleNazvu(NazevSimulace(ETypSimulace(i)).toUpper(), &typ));
        QCOMPARE(int(typ), i);
    }
    ETypSimulace typ;
    QVERIFY(!SimulacePodleNazvu(QStringLiteral("protanopia"), &typ));
}

using Lab = std::array<double, 3>;

// Pairs of Sharma, Wu and Dalal's test data, chosen for their traps: hue
// across 0, a chroma of zero, the blue region's rotation term.
void TestSimulace::ciede2000_data()
{
    QTest::addColumn<Lab>("a");
    QTest::addColumn<Lab>("b");
    QTest::addColumn<double>("rozdil");
    QTest::newRow("1") << Lab{50, 2.6772, -79.7751} << Lab{50, 0, -82.7485} << 2.0425;
    QTest::newRow("7") << Lab{50, 0, 0} << Lab{50, -1, 2} << 2.3669;
    QTest::newRow("17") << Lab{50, 2.5, 0} << Lab{73, 25, -18} << 27.1492;
    QTest::newRow("25") << Lab{60.2574, -34.0099, 36.2677} << Lab{60.4626, -34.1751, 39.4387}
                        << 1.2644;
}

void TestSimulace::ciede2000()
{
    QFETCH(Lab, a);
    QFETCH(Lab, b);
    QFETCH(double, rozdil);
    QVERIFY2(std::abs(RozdilCiede2000(a, b) - rozdil) < 0.0001,
             qPrintable(QString::number(RozdilCiede2000(a, b))));
    QVERIFY(std::abs(RozdilCiede2000(b, a) - rozdil) < 0.0001);
    QCOMPARE(RozdilCiede2000(RGBBarva(10, 20, 30), RGBBarva(10, 20, 30)), 0.0);
    QVERIFY(std::abs(RozdilCiede2000(TColor(0), MaxBarva) - 100) < 0.01);
}

QTEST_GUILESS_MAIN(TestSimulace)
#include "tst_simulace.moc"
