// The tools window's update on one colour change: all formats, the nearest
// name, the contrast, the sliders and the colour area, painted as the screen
// would show them. A slider drag runs it on every step.
#include "Jadro/Historie.h"
#include "Jadro/IniHodnoty.h"
#include "Nastroje_f/Nastroje.h"
#include "Nastroje_f/PlochaBarvy.h"

#include <QLineEdit>
#include <QTest>

class BenchNastroje : public QObject {
    Q_OBJECT

private slots:
    void zmenaBarvy_data();
    void zmenaBarvy();
    void prekresleniPlochy();
};

void BenchNastroje::zmenaBarvy_data()
{
    QTest::addColumn<bool>("mala");
    QTest::addColumn<int>("krokOdstinu");
    QTest::addColumn<bool>("prekreslit");
    QTest::newRow("velká písmena, červená po krocích") << false << 0 << false;
    QTest::newRow("malá písmena, červená po krocích") << true << 0 << false;
    // Each step a new hue: the area's colours are all computed again.
    QTest::newRow("nový odstín každý krok") << false << 1 << false;
    // The same, and the whole window painted as the event loop would.
    QTest::newRow("nový odstín, okno překresleno") << false << 1 << true;
}

void BenchNastroje::zmenaBarvy()
{
    QFETCH(bool, mala);
    QFETCH(int, krokOdstinu);
    QFETCH(bool, prekreslit);
    TIniHodnoty hodnoty;
    hodnoty.VelikostPismenUkladani = mala ? 1 : 0;
    THistorie historie;
    QWidget hlavni;
    TNastroje nastroje(hodnoty, historie, &hlavni);
    nastroje.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nastroje));
    // Steps as in a drag, so that every line really changes.
    int krok = 0;
    QBENCHMARK {
        const int r = krok & 0xFF;
        nastroje.Zobraz(krokOdstinu ? RGBBarva(255, r, 64) : RGBBarva(r, 128, 64));
        if (prekreslit)
            nastroje.repaint();
        ++krok;
    }
    QVERIFY(!nastroje.findChild<QLineEdit *>(QStringLiteral("Ed_FormatNazev"))->text().isEmpty());
}

// One repaint of a 300 × 300 colour area after the hue has changed.
void BenchNastroje::prekresleniPlochy()
{
    TPlochaBarvy plocha;
    plocha.setFixedSize(300, 300);
    plocha.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plocha));
    int odstin = 0;
    QBENCHMARK {
        plocha.Nastav(odstin, 50, 50);
        plocha.repaint();
        odstin = (odstin + 1) % 360;
    }
}

QTEST_MAIN(BenchNastroje)
#include "bench_nastroje.moc"
