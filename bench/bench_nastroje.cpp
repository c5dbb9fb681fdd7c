// The tools window's update on one colour change: all formats, the nearest
// name and the contrast. A slider drag runs it on every step.
#include "Jadro/Historie.h"
#include "Jadro/IniHodnoty.h"
#include "Nastroje_f/Nastroje.h"

#include <QLineEdit>
#include <QTest>

class BenchNastroje : public QObject {
    Q_OBJECT

private slots:
    void zmenaBarvy_data();
    void zmenaBarvy();
};

void BenchNastroje::zmenaBarvy_data()
{
    QTest::addColumn<bool>("mala");
    QTest::newRow("velká písmena") << false;
    QTest::newRow("malá písmena") << true;
}

void BenchNastroje::zmenaBarvy()
{
    QFETCH(bool, mala);
    TIniHodnoty hodnoty;
    hodnoty.VelikostPismenUkladani = mala ? 1 : 0;
    THistorie historie;
    QWidget hlavni;
    TNastroje nastroje(hodnoty, historie, &hlavni);
    nastroje.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nastroje));
    // Red steps as in a drag, so that every line really changes.
    int krok = 0;
    QBENCHMARK {
        nastroje.Zobraz(RGBBarva(krok & 0xFF, 128, 64));
        ++krok;
    }
    QVERIFY(!nastroje.findChild<QLineEdit *>(QStringLiteral("Ed_FormatNazev"))->text().isEmpty());
}

QTEST_MAIN(BenchNastroje)
#include "bench_nastroje.moc"
