// The CSS Color 4 colour texts as the paste, the start-up argument and the
// command line read them: each form with the colour a browser shows for it,
// and the texts CSS would not read.
#include "Jadro/CssBarvy.h"
#include "Jadro/ImportBarvy.h"

#include <QTest>

Q_DECLARE_METATYPE(EChybaImportu)

namespace {

constexpr auto OK = EChybaImportu::Zadna;
constexpr auto CSS = EChybaImportu::CssFunkce;
constexpr auto RGB = EChybaImportu::RgbRozsah;
constexpr auto HSL = EChybaImportu::HslRozsah;
constexpr auto HEX = EChybaImportu::HexNeocekavana;

} // namespace

class TestCssBarvy : public QObject {
    Q_OBJECT

private slots:
    void cteni_data();
    void cteni();
    void dlouhyText();
};

void TestCssBarvy::cteni_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<EChybaImportu>("chyba");
    const struct {
        const char *text;
        int r, g, b;
        EChybaImportu chyba;
    } tabulka[] = {
        // rgb(): percentages, decimals, alpha in both syntaxes.
        {"rgb(100%, 50%, 0%)", 255, 128, 0, OK},
        {"rgb(100% 50% 0%)", 255, 128, 0, OK},
        {"rgb(255 128 0 / 50%)", 255, 128, 0, OK},
        {"rgb(255 128 0/.5)", 255, 128, 0, OK},
        {"rgba(255, 128, 0, 0.5)", 255, 128, 0, OK},
        {"RGBA(255,128,0,50%)", 255, 128, 0, OK},
        {"rgb(12.7, 0, 0)", 13, 0, 0, OK},
        {"rgb(127.5 0 0)", 128, 0, 0, OK},
        {"rgb(1.5e2 0 0)", 150, 0, 0, OK},
        {"rgb(none 128 0 / 1)", 0, 128, 0, OK},
        {"rgb(300 -20 0 / 1)", 255, 0, 0, OK},
        {"rgb(1 2 3 4)", 0, 0, 0, RGB},
        {"rgb(1 2 3 / 4deg)", 0, 0, 0, RGB},
        {"rgb(50% 0 0 / )", 0, 0, 0, RGB},
        {"rgb(none, 0, 0, 1)", 0, 0, 0, RGB},
        // hsl()/hsla() with alpha and hue units.
        {"hsla(30, 100%, 50%, 0.5)", 255, 128, 0, OK},
        {"hsl(30 100% 50% / 50%)", 255, 128, 0, OK},
        {"hsl(30, 100%, 50%, 1)", 255, 128, 0, OK},
        {"hsl(.5turn 50% 50%)", 64, 191, 191, OK},
        {"hsl(200grad 50% 50%)", 64, 191, 191, OK},
        {"hsl(3.14159265rad 50% 50%)", 64, 191, 191, OK},
        {"hsl(none 0% 50%)", 128, 128, 128, OK},
        {"hsla(30 100% 50% / x)", 0, 0, 0, HSL},
        // hwb(): the published sRGB (0.6, 0.2, 0.2); whiteness and blackness
        // summing past 100 % give a grey.
        {"hwb(0 20% 40%)", 153, 51, 51, OK},
        {"HWB(30.1 0.0% 0.0%)", 255, 128, 0, OK},
        {"hwb(90 60% 60% / 0.3)", 128, 128, 128, OK},
        {"hwb(0, 20%, 40%)", 0, 0, 0, CSS},
        // lab(), lch(): CIE D50, percentages of 100, 125 and 150.
        {"lab(67.82 45.49 74.84)", 255, 128, 0, OK},
        {"LAB(67.82% 36.392% 59.872%)", 255, 128, 0, OK},
        {"lch(67.82 87.58 58.71)", 255, 128, 0, OK},
        {"lch(52.6973 11.2342 253.0026)", 112, 128, 144, OK},
        {"lab(100 0 0)", 255, 255, 255, OK},
        {"lab(-10 0 0)", 0, 0, 0, OK},
        // oklab(), oklch(): lightness 100 % is 1, a chroma of 100 % is 0.4.
        {"oklab(73.189% 0.11186 0.14836)", 255, 128, 0, OK},
        {"oklch(73.189% 0.18580 52.98)", 255, 128, 0, OK},
        {"oklch(0.7318912 0.1857963 52.98 / 0.5)", 255, 128, 0, OK},
        {"oklch(62.796% 0.25768 29.23)", 255, 0, 0, OK},
        {"oklch(0.6279553639 64.420826% 0.0812052230turn)", 255, 0, 0, OK},
        {"oklch(40% 50% .5turn)", 0, 87, 74, OK},
        {"oklch(40% 0.2 180)", 0, 87, 74, OK},
        {"oklch(none none none)", 0, 0, 0, OK},
        {"oklch(1 0.4 30)", 255, 255, 255, OK},
        {"OKLCH(0.5 0.1)", 0, 0, 0, CSS},
        {"oklch(0.5 0.1 30%)", 0, 0, 0, CSS},
        {"oklch(0.5 0.1 30 / 1 2)", 0, 0, 0, CSS},
        {"oklch(0.5 0.1 30", 0, 0, 0, CSS},
        {"oklch(0.5 0.1 30) x", 0, 0, 0, CSS},
        {"oklch(calc(0.5) 0.1 30)", 0, 0, 0, CSS},
        {"oklch(1e999 0.1 30)", 0, 0, 0, CSS},
        // color(): each space; outside sRGB by the CSS gamut mapping.
        {"color(srgb 1 0.5 0)", 255, 128, 0, OK},
        {"color(srgb 100% 50% 0%)", 255, 128, 0, OK},
        {"color(srgb-linear 1 0.21586 0)", 255, 128, 0, OK},
        {"color(display-p3 1 0 0)", 255, 11, 12, OK},
        {"color(display-p3 0 1 0)", 0, 251, 41, OK},
        {"color(display-p3 2 0 1)", 255, 255, 255, OK},
        {"COLOR(DISPLAY-P3 0.9361 0.5290 0.1987)", 255, 128, 0, OK},
        {"color(xyz 0.95047 1 1.08883)", 255, 255, 255, OK},
        {"color(xyz-d65 0 0 0)", 0, 0, 0, OK},
        {"color(xyz-d50 0.96422 1 0.82521)", 255, 255, 255, OK},
        {"color(a98-rgb 1 1 1)", 255, 255, 255, OK},
        {"color(prophoto-rgb 0 0 0)", 0, 0, 0, OK},
        {"color(rec2020 1 1 1)", 255, 255, 255, OK},
        {"color(display-p3 none 0 0 / 50%)", 0, 0, 0, OK},
        {"color(cmyk 0 0 0)", 0, 0, 0, CSS},
        {"color(srgb 1 0)", 0, 0, 0, CSS},
        {"color(1 0 0)", 0, 0, 0, CSS},
        // Hex with alpha, and the nearest name.
        {"#FF800080", 255, 128, 0, OK},
        {"#f808", 255, 136, 0, OK},
        {"#FF8000GG", 0, 0, 0, HEX},
        {"~DarkOrange", 255, 140, 0, OK},
        {"~darkorange", 255, 140, 0, OK},
    };
    for (const auto &p : tabulka)
        QTest::addRow("%s", p.text)
            << QString::fromUtf8(p.text) << RGBBarva(p.r, p.g, p.b) << p.chyba;
}

void TestCssBarvy::cteni()
{
    QFETCH(QString, text);
    QFETCH(TColor, barva);
    QFETCH(EChybaImportu, chyba);
    const TImportBarvy import = ImportujTextBarvy(text, ZdrojSchranka);
    QCOMPARE(import.chyba, chyba);
    QCOMPARE(import.zprava.isEmpty(), chyba == OK);
    if (chyba != OK) {
        // A bad alpha pair changes no channel.
        QCOMPARE(import.zapisy.size(), size_t(0));
        return;
    }
    QCOMPARE(import.zapisy.size(), size_t(3));
    QCOMPARE(RGBBarva(import.zapisy[0].hodnota, import.zapisy[1].hodnota, import.zapisy[2].hodnota),
             barva);
}

// A clipboard of megabytes inside a function is turned away in one pass.
void TestCssBarvy::dlouhyText()
{
    const QString cisla =
        QStringLiteral("oklch(") + QString(4 * 1024 * 1024, QLatin1Char('1')) + QLatin1Char(')');
    QCOMPARE(ImportujTextBarvy(cisla, ZdrojSchranka).chyba, CSS);
    const QString mezery =
        QStringLiteral("color(srgb") + QString(4 * 1024 * 1024, QLatin1Char(' ')) + "1 0 0)";
    QCOMPARE(ImportujTextBarvy(mezery, ZdrojSchranka).chyba, OK);
    QString lomitka = QStringLiteral("lab(");
    for (int i = 0; i < 1024 * 1024; ++i)
        lomitka += QStringLiteral("1 / ");
    QCOMPARE(ImportujTextBarvy(lomitka + ')', ZdrojSchranka).chyba, CSS);
}

QTEST_GUILESS_MAIN(TestCssBarvy)
#include "tst_cssbarvy.moc"
