// WCAG 2 relative luminance and contrast ratio, and the ratio's text.
#include "Jadro/Kontrast.h"
#include "Jadro/LinearniSrgb.h"

#include <QTest>

class TestKontrast : public QObject {
    Q_OBJECT

private slots:
    void referencniDvojice_data();
    void referencniDvojice();
    void jas_data();
    void jas();
    void linearniTabulka();
    void textPomeru_data();
    void textPomeru();
    void urovne_data();
    void urovne();
    void matice();
};

// The W3C reference pairs, each in both orders: the ratio does not depend on
// which colour is the text.
void TestKontrast::referencniDvojice_data()
{
    QTest::addColumn<TColor>("a");
    QTest::addColumn<TColor>("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pomer");
    const TColor bila = RGBBarva(255, 255, 255);
    const struct {
        const char *nazev;
        TColor barva;
        const char *text;
        double pomer;
    } tabulka[] = {
        {"black", RGBBarva(0, 0, 0), "21.00:1", 21.0},
        {"#777777", RGBBarva(0x77, 0x77, 0x77), "4.47:1", 4.478},
        {"#767676", RGBBarva(0x76, 0x76, 0x76), "4.54:1", 4.542},
        {"#595959", RGBBarva(0x59, 0x59, 0x59), "7.00:1", 7.004},
        {"white", bila, "1.00:1", 1.0},
    };
    for (const auto &p : tabulka) {
        QTest::addRow("%s on white", p.nazev) << p.barva << bila << QString::fromLatin1(p.text) << p.pomer;
        QTest::addRow("white on %s", p.nazev) << bila << p.barva << QString::fromLatin1(p.text) << p.pomer;
    }
    QTest::newRow("blue on yellow") << RGBBarva(0, 0, 255) << RGBBarva(255, 255, 0) << QStringLiteral("8.00:1")
                                    << 8.002;
    QTest::newRow("red on black") << RGBBarva(255, 0, 0) << RGBBarva(0, 0, 0) << QStringLiteral("5.25:1") << 5.252;
}

void TestKontrast::referencniDvojice()
{
    QFETCH(TColor, a);
    QFETCH(TColor, b);
    QFETCH(QString, text);
    QFETCH(double, pomer);
    const double vysledek = KontrastniPomer(a, b);
    QVERIFY2(std::abs(vysledek - pomer) < 0.001, qPrintable(QString::number(vysledek, 'f', 6)));
    QCOMPARE(TextPomeru(vysledek), text);
}

void TestKontrast::jas_data()
{
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<double>("jas");
    QTest::newRow("black") << RGBBarva(0, 0, 0) << 0.0;
    QTest::newRow("white") << RGBBarva(255, 255, 255) << 1.0;
    QTest::newRow("red") << RGBBarva(255, 0, 0) << 0.2126;
    QTest::newRow("green") << RGBBarva(0, 255, 0) << 0.7152;
    QTest::newRow("blue") << RGBBarva(0, 0, 255) << 0.0722;
    // 10/255 lies below the threshold: the linear part of the curve.
    QTest::newRow("dark grey, linear part") << RGBBarva(10, 10, 10) << (10 / 255.0 / 12.92);
    QTest::newRow("grey 128") << RGBBarva(128, 128, 128) << 0.2158605;
}

void TestKontrast::jas()
{
    QFETCH(TColor, barva);
    QFETCH(double, jas);
    QVERIFY2(std::abs(RelativniJas(barva) - jas) < 1e-6, qPrintable(QString::number(RelativniJas(barva), 'f', 8)));
}

// Truncation, never rounding up: 4.479 is 4.47.
// The written-out table is the transfer function to the last bit at every
// 8-bit value: a contrast at a level's edge (4.5, 7) may not come out
// otherwise than computed.
void TestKontrast::linearniTabulka()
{
    for (int v = 0; v < 256; ++v)
        QVERIFY2(LinearniSrgb(v) == LinearniSrgbVypoctem(v),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(v)
                                .arg(LinearniSrgb(v), 0, 'g', 17)
                                .arg(LinearniSrgbVypoctem(v), 0, 'g', 17)));
}

void TestKontrast::textPomeru_data()
{
    QTest::addColumn<double>("pomer");
    QTest::addColumn<QString>("text");
    QTest::newRow("4.479") << 4.479 << QStringLiteral("4.47:1");
    QTest::newRow("4.4999") << 4.4999 << QStringLiteral("4.49:1");
    QTest::newRow("4.5") << 4.5 << QStringLiteral("4.50:1");
    QTest::newRow("6.999") << 6.999 << QStringLiteral("6.99:1");
    QTest::newRow("one") << 1.0 << QStringLiteral("1.00:1");
    QTest::newRow("21") << 21.0 << QStringLiteral("21.00:1");
    QTest::newRow("just below 21 by rounding error") << (21.0 - 1e-12) << QStringLiteral("21.00:1");
    QTest::newRow("10.05") << 10.05 << QStringLiteral("10.05:1");
}

void TestKontrast::textPomeru()
{
    QFETCH(double, pomer);
    QFETCH(QString, text);
    QCOMPARE(TextPomeru(pomer), text);
}

// Decided on the exact ratio: #777777 on white is 4.478, which fails AA
// for normal text although it would print as 4.5 when rounded to one place.
void TestKontrast::urovne_data()
{
    QTest::addColumn<double>("pomer");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("velky");
    QTest::newRow("4.4999") << 4.4999 << false << true;
    QTest::newRow("4.5") << 4.5 << true << true;
    QTest::newRow("2.9999") << 2.9999 << false << false;
    QTest::newRow("3") << 3.0 << false << true;
    QTest::newRow("#777777 on white") << KontrastniPomer(RGBBarva(0x77, 0x77, 0x77), MaxBarva) << false << true;
}

void TestKontrast::urovne()
{
    QFETCH(double, pomer);
    QFETCH(bool, text);
    QFETCH(bool, velky);
    const TUrovneKontrastu u = UrovneKontrastu(pomer);
    QCOMPARE(u.textAA, text);
    QCOMPARE(u.velkyTextAA, velky);
    QCOMPARE(u.netextove, velky);
}

void TestKontrast::matice()
{
    const QList<TColor> barvy = {0, MaxBarva, RGBBarva(0x76, 0x76, 0x76)};
    const QList<double> m = MaticeKontrastu(barvy);
    QCOMPARE(m.size(), 9);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            QVERIFY(std::abs(m[i * 3 + j] - KontrastniPomer(barvy[i], barvy[j])) < 1e-12);
    QCOMPARE(m[0 * 3 + 1], 21.0);
}

QTEST_GUILESS_MAIN(TestKontrast)
#include "tst_kontrast.moc"
