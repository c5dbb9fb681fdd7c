// The small text routines: splitting at "|" and the all-digits test.
#include "Jadro/Texty.h"

#include <QTest>

class TestTexty : public QObject {
    Q_OBJECT

private slots:
    void rozdelText_data();
    void rozdelText();
    void rozdelTextVyprazdniSeznam();
    void jenCislice_data();
    void jenCislice();
};

void TestTexty::rozdelText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("casti");
    QTest::newRow("empty text is one empty piece") << QString() << QStringList{QString()};
    QTest::newRow("no separator") << QStringLiteral("255") << QStringList{QStringLiteral("255")};
    QTest::newRow("three numbers") << QStringLiteral("255|128|0")
                                   << QStringList{QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0")};
    QTest::newRow("only separators") << QStringLiteral("||") << QStringList{QString(), QString(), QString()};
    QTest::newRow("empty middle and ends") << QStringLiteral("|1||2|")
                                           << QStringList{QString(), QStringLiteral("1"), QString(),
                                                          QStringLiteral("2"), QString()};
    QTest::newRow("other characters stay") << QStringLiteral("a, b|č")
                                           << QStringList{QStringLiteral("a, b"), QStringLiteral("č")};
}

void TestTexty::rozdelText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, casti);
    QStringList seznam;
    RozdelText(text, seznam);
    QCOMPARE(seznam, casti);
    QCOMPARE(seznam.size(), text.count(QLatin1Char('|')) + 1);
}

void TestTexty::rozdelTextVyprazdniSeznam()
{
    QStringList seznam{QStringLiteral("old"), QStringLiteral("pieces"), QStringLiteral("here")};
    RozdelText(QStringLiteral("x"), seznam);
    QCOMPARE(seznam, QStringList{QStringLiteral("x")});
}

void TestTexty::jenCislice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vysledek");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("digits") << QStringLiteral("0123456789") << true;
    QTest::newRow("leading zeros") << QStringLiteral("0065280") << true;
    QTest::newRow("plus sign") << QStringLiteral("+5") << false;
    QTest::newRow("minus sign") << QStringLiteral("-5") << false;
    QTest::newRow("blank inside") << QStringLiteral("12 3") << false;
    QTest::newRow("hex letters") << QStringLiteral("ff00ff") << false;
    QTest::newRow("separator") << QStringLiteral("1|2") << false;
    // Digits of other scripts are not decimal digits of a colour value.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662\u0663") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("1\uFF12") << false;
    QTest::newRow("superscript two") << QStringLiteral("1\u00B2") << false;
}

void TestTexty::jenCislice()
{
    QFETCH(QString, text);
    QFETCH(bool, vysledek);
    QCOMPARE(JenCislice(text), vysledek);
}

QTEST_GUILESS_MAIN(TestTexty)
#include "tst_texty.moc"
