// The user's own copy format: what each placeholder gives, and the faults a
// template is turned away for, each with a message that names it.
#include "Jadro/Formaty.h"
#include "Jadro/Sablona.h"

#include <QTest>

class TestSablona : public QObject {
    Q_OBJECT

private slots:
    void vyplneni_data();
    void vyplneni();
    void kazdyFormatJeSymbol();
    void chyby_data();
    void chyby();
};

void TestSablona::vyplneni_data()
{
    QTest::addColumn<QString>("sablona");
    QTest::addColumn<bool>("mala");
    QTest::addColumn<QString>("text");
    const struct {
        const char *sablona;
        bool mala;
        const char *text;
    } tabulka[] = {
        {"{r};{g};{b}", false, "255;128;0"},
        {"0x{rx}{gx}{bx}", false, "0xFF8000"},
        {"0x{rx}{gx}{bx}", true, "0xff8000"},
        {"vec3({rf}, {gf}, {bf})", false, "vec3(1.000, 0.502, 0.000)"},
        {"{hex}", false, "#FF8000"},
        {"{hex}", true, "#ff8000"},
        {"--accent: {oklch};", false, "--accent: OKLCH(73.189% 0.18580 52.98);"},
        {"{name} = {dec}", false, "~DarkOrange = 33023"},
        // Doubled braces are the braces themselves; the template's own
        // letters keep their case.
        {"{{\"Barva\": \"{hex}\"}}", true, "{\"Barva\": \"#ff8000\"}"},
        {"{{{r}}}", false, "{255}"},
        {"{{r}}", false, "{r}"},
        {"Žádný symbol", false, "Žádný symbol"},
    };
    for (const auto &p : tabulka)
        QTest::addRow("%s%s", p.sablona, p.mala ? " lower" : "")
            << QString::fromUtf8(p.sablona) << p.mala << QString::fromUtf8(p.text);
}

void TestSablona::vyplneni()
{
    QFETCH(QString, sablona);
    QFETCH(bool, mala);
    QFETCH(QString, text);
    QString chyba;
    QVERIFY2(OverSablonu(sablona, &chyba), qPrintable(chyba));
    QCOMPARE(TextSablony(sablona, RGBBarva(255, 128, 0), mala), text);
}

// Every format the command line knows is a placeholder giving its text.
void TestSablona::kazdyFormatJeSymbol()
{
    const TColor barva = RGBBarva(18, 52, 86);
    for (int i = 0; i < PocetFormatu; ++i) {
        const QString sablona = QLatin1Char('{') + NazvyFormatu()[i] + QLatin1Char('}');
        QVERIFY(OverSablonu(sablona));
        QCOMPARE(TextSablony(sablona, barva), TextFormatu(barva, EFormat(i)));
        QVERIFY(ZastupneSymboly().contains(sablona));
    }
}

void TestSablona::chyby_data()
{
    QTest::addColumn<QString>("sablona");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("unknown placeholder")
        << QStringLiteral("{r};{cmyk}")
        << QStringLiteral("Neznámý zástupný symbol „{cmyk}“ v šabloně.");
    QTest::newRow("upper-case name")
        << QStringLiteral("{HEX}") << QStringLiteral("Neznámý zástupný symbol „{HEX}“ v šabloně.");
    QTest::newRow("empty braces") << QStringLiteral("a{}b")
                                  << QStringLiteral("Neznámý zástupný symbol „{}“ v šabloně.");
    QTest::newRow("blank inside") << QStringLiteral("{ r }")
                                  << QStringLiteral("Neznámý zástupný symbol „{ r }“ v šabloně.");
    QTest::newRow("unclosed") << QStringLiteral("{r};{g")
                              << QStringLiteral("V šabloně chybí zavírací závorka „}“ za „{g“");
    QTest::newRow("brace inside a placeholder")
        << QStringLiteral("{r{g}}")
        << QStringLiteral("V šabloně chybí zavírací závorka „}“ za „{r{g}}“");
    QTest::newRow("lone closing brace")
        << QStringLiteral("{r}}") << QStringLiteral("V šabloně je samotná závorka „}“");
    QTest::newRow("empty") << QString() << QStringLiteral("Šablona je prázdná.");
}

void TestSablona::chyby()
{
    QFETCH(QString, sablona);
    QFETCH(QString, zprava);
    QString chyba;
    QVERIFY(!OverSablonu(sablona, &chyba));
    QVERIFY2(chyba.startsWith(zprava), qPrintable(chyba));
    QCOMPARE(TextSablony(sablona, RGBBarva(1, 2, 3)), QString());
}

QTEST_GUILESS_MAIN(TestSablona)
#include "tst_sablona.moc"
