// The program's version as the About box shows it.
#include "util/Verze.h"

#include <QTest>

class TestVerze : public QObject {
    Q_OBJECT

private slots:
    void verzeProgramu() { QCOMPARE(ZjistiVerziProgramu(), QStringLiteral("1.1")); }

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
