// The program's version as the About box shows it.
#include "util/Verze.h"

#include "Jadro/Identita.h"

#include <QTest>

class TestVerze : public QObject {
    Q_OBJECT

private slots:
    void verzeProgramu() { QCOMPARE(ZjistiVerziProgramu(), QStringLiteral("1.1")); }

    // The About box and the packages read the same project version.
    void verzeZProjektu()
    {
        QCOMPARE(ZjistiVerziProgramu(), HlavniAVedlejsiCislo(VerzeProgramu()));
    }

    // Only the first two numbers count; a text that is not a whole version
    // gives no version rather than a wrong one.
    void hlavniAVedlejsiCislo_data()
    {
        QTest::addColumn<QString>("verze");
        QTest::addColumn<QString>("text");
        QTest::newRow("dve cisla") << QStringLiteral("1.1") << QStringLiteral("1.1");
        QTest::newRow("tri cisla") << QStringLiteral("2.0.3") << QStringLiteral("2.0");
        QTest::newRow("ctyri cisla") << QStringLiteral("1.10.0.7") << QStringLiteral("1.10");
        QTest::newRow("jedno cislo") << QStringLiteral("3") << QStringLiteral("3.0");
        QTest::newRow("nejvetsi") << QStringLiteral("65535.65535") << QStringLiteral("65535.65535");
        QTest::newRow("prilis velke") << QStringLiteral("65536.1") << QString();
        QTest::newRow("prazdna") << QString() << QString();
        QTest::newRow("pripona") << QStringLiteral("1.1-rc1") << QString();
        QTest::newRow("text") << QStringLiteral("verze") << QString();
    }
    void hlavniAVedlejsiCislo()
    {
        QFETCH(QString, verze);
        QFETCH(QString, text);
        QCOMPARE(HlavniAVedlejsiCislo(verze), text);
    }

    // The two 16-bit halves are unsigned numbers.
    void textVerze_data()
    {
        QTest::addColumn<quint32>("slovo");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.1") << quint32(0x00010001) << QStringLiteral("1.1");
        QTest::newRow("0.0") << quint32(0) << QStringLiteral("0.0");
        QTest::newRow("10.25") << quint32((10u << 16) | 25u) << QStringLiteral("10.25");
        QTest::newRow("nejvyssi") << quint32(0xFFFFFFFF) << QStringLiteral("65535.65535");
    }
    void textVerze()
    {
        QFETCH(quint32, slovo);
        QFETCH(QString, text);
        QCOMPARE(TextVerze(slovo), text);
    }
};

QTEST_MAIN(TestVerze)
#include "tst_verze.moc"
