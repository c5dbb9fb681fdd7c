// The colour spaces against values other libraries publish, and the CSS
// gamut mapping.
#include "Jadro/BarevneProstory.h"

#include <QTest>

using namespace BarevneProstory;

Q_DECLARE_METATYPE(BarevneProstory::Trojice)
Q_DECLARE_METATYPE(BarevneProstory::EProstor)

namespace {

QString Text(const Trojice &t)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(t[0], 0, 'g', 17)
        .arg(t[1], 0, 'g', 17)
        .arg(t[2], 0, 'g', 17);
}

bool Blizko(const Trojice &a, const Trojice &b, double tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(a[i] - b[i]) <= tolerance))
            return false;
    return true;
}

} // namespace

class TestBarevneProstory : public QObject {
    Q_OBJECT

private slots:
    void publikovaneHodnoty_data();
    void publikovaneHodnoty();
    void mapovaniGamutu_data();
    void mapovaniGamutu();
    void zpetVsechProstoru_data();
    void zpetVsechProstoru();
    void nekonecnaNevisi();
};

// The published vectors (color.js, culori), to the digits they are given with.
void TestBarevneProstory::publikovaneHodnoty_data()
{
    QTest::addColumn<Trojice>("vysledek");
    QTest::addColumn<Trojice>("ocekavany");
    QTest::addColumn<double>("tolerance");
    const Trojice cervena{1, 0, 0};
    QTest::newRow("red in OKLab") << SrgbNaOklab(cervena) << Trojice{0.627955, 0.224863, 0.125846}
                                  << 6e-7;
    QTest::newRow("red in OKLCH") << SrgbNaOklch(cervena)
                                  << Trojice{0.6279553639, 0.2576833038, 29.2338802796} << 1e-9;
    const Trojice tmava = BarvaNaSrgb(RGBBarva(0x11, 0x11, 0x11));
    QTest::newRow("#111 OKLCH lightness")
        << Trojice{SrgbNaOklch(tmava)[0], 0, 0} << Trojice{0.17763777307657064, 0, 0} << 1e-12;
    QTest::newRow("slategray in CIE LCh") << SrgbNaLch(BarvaNaSrgb(RGBBarva(0x70, 0x80, 0x90)))
                                          << Trojice{52.6973, 11.2342, 253.0026} << 6e-5;
    QTest::newRow("OKLCH back to red")
        << OklchNaSrgb({0.6279553639, 0.2576833038, 29.2338802796}) << cervena << 1e-9;
    QTest::newRow("LCh back to slategray")
        << LchNaSrgb(SrgbNaLch({0x70 / 255.0, 0x80 / 255.0, 0x90 / 255.0}))
        << Trojice{0x70 / 255.0, 0x80 / 255.0, 0x90 / 255.0} << 1e-12;
    QTest::newRow("white is D65 in XYZ")
        << ProstorNaXyzD65(EProstor::Srgb, {1, 1, 1})
        << Trojice{0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290} << 1e-12;
    QTest::newRow("white is D50 after adaptation")
        << XyzD65NaD50(ProstorNaXyzD65(EProstor::Srgb, {1, 1, 1}))
        << Trojice{0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585} << 1e-6;
    QTest::newRow("white in CIE Lab") << SrgbNaLab({1, 1, 1}) << Trojice{100, 0, 0} << 1e-4;
}

void TestBarevneProstory::publikovaneHodnoty()
{
    QFETCH(Trojice, vysledek);
    QFETCH(Trojice, ocekavany);
    QFETCH(double, tolerance);
    QVERIFY2(Blizko(vysledek, ocekavany, tolerance),
             qPrintable(Text(vysledek) + " != " + Text(ocekavany)));
}

// CSS Color 4's own examples of the mapping, and the 8-bit colour each gives.
void TestBarevneProstory::mapovaniGamutu_data()
{
    QTest::addColumn<EProstor>("prostor");
    QTest::addColumn<Trojice>("slozky");
    QTest::addColumn<Trojice>("srgb");
    QTest::addColumn<TColor>("barva");
    QTest::newRow("display-p3 red") << EProstor::DisplayP3 << Trojice{1, 0, 0}
                                    << Trojice{1, 0.04457, 0.045932} << RGBBarva(255, 11, 12);
    QTest::newRow("display-p3 green") << EProstor::DisplayP3 << Trojice{0, 1, 0}
                                      << Trojice{0, 0.98576, 0.15974} << RGBBarva(0, 251, 41);
    QTest::newRow("display-p3 (2 0 1) is white")
        << EProstor::DisplayP3 << Trojice{2, 0, 1} << Trojice{1, 1, 1} << RGBBarva(255, 255, 255);
    QTest::newRow("sRGB inside is kept") << EProstor::Srgb << Trojice{0.2, 0.4, 0.6}
                                         << Trojice{0.2, 0.4, 0.6} << RGBBarva(51, 102, 153);
    QTest::newRow("negative lightness is black")
        << EProstor::Srgb << Trojice{-1, -1, -1} << Trojice{0, 0, 0} << RGBBarva(0, 0, 0);
}

void TestBarevneProstory::mapovaniGamutu()
{
    QFETCH(EProstor, prostor);
    QFETCH(Trojice, slozky);
    QFETCH(Trojice, srgb);
    QFETCH(TColor, barva);
    const Trojice oklch = NaPolarni(XyzD65NaOklab(ProstorNaXyzD65(prostor, slozky)));
    const Trojice mapovana = MapujDoSrgb(oklch);
    // The published figures have five or six digits.
    QVERIFY2(Blizko(mapovana, srgb, 1e-5), qPrintable(Text(mapovana)));
    QCOMPARE(ProstorNaBarvu(prostor, slozky), barva);
    QCOMPARE(OklchNaBarvu(oklch), barva);
}

// Each space and its inverse meet again, also outside sRGB.
void TestBarevneProstory::zpetVsechProstoru_data()
{
    QTest::addColumn<EProstor>("prostor");
    QTest::newRow("srgb") << EProstor::Srgb;
    QTest::newRow("srgb-linear") << EProstor::SrgbLinearni;
    QTest::newRow("display-p3") << EProstor::DisplayP3;
    QTest::newRow("a98-rgb") << EProstor::A98Rgb;
    QTest::newRow("prophoto-rgb") << EProstor::ProPhotoRgb;
    QTest::newRow("rec2020") << EProstor::Rec2020;
    QTest::newRow("xyz-d50") << EProstor::XyzD50;
    QTest::newRow("xyz-d65") << EProstor::XyzD65;
}

void TestBarevneProstory::zpetVsechProstoru()
{
    QFETCH(EProstor, prostor);
    for (const Trojice &srgb : {Trojice{0, 0, 0}, Trojice{1, 1, 1}, Trojice{1, 0.5, 0},
                                Trojice{0.01, 0.02, 0.9}, Trojice{1.2, -0.1, 0.5}}) {
        const Trojice tam = SrgbNaProstor(prostor, srgb);
        QVERIFY2(Blizko(ProstorNaSrgb(prostor, tam), srgb, 1e-9), qPrintable(Text(srgb)));
    }
    // The 8-bit colours come back through the mapping unchanged.
    for (TColor c = 0; c <= MaxBarva; c += 99991) {
        const Trojice v = SrgbNaProstor(prostor, BarvaNaSrgb(c));
        QCOMPARE(ProstorNaBarvu(prostor, v), c);
        QCOMPARE(OklchNaBarvu(SrgbNaOklch(BarvaNaSrgb(c))), c);
        QCOMPARE(LabNaBarvu(SrgbNaLab(BarvaNaSrgb(c))), c);
    }
}

// Whatever a text held, the mapping ends with a colour.
void TestBarevneProstory::nekonecnaNevisi()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(OklchNaBarvu({0.5, inf, 30}), TColor(0));
    QCOMPARE(OklchNaBarvu({nan, 0.1, 30}), TColor(0));
    QCOMPARE(SrgbNaBarvu({nan, 0.5, 0.5}), TColor(0));
    QCOMPARE(CervenaZ(OklchNaBarvu({0.6, 1e300, 30})) > 200, true);
}

QTEST_GUILESS_MAIN(TestBarevneProstory)
#include "tst_barevneprostory.moc"
