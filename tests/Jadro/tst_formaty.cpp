// The colour written in the text formats, the nearest colour name, and
// the HSL/HSV to RGB conversions the import uses.
#include "Jadro/Formaty.h"

#include <QTest>

namespace {

TColor Hex(const char *text)
{
    // "#RRGGBB" as written, turned into the colour value.
    const uint v = QByteArray(text + 1).toUInt(nullptr, 16);
    return RGBBarva(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
}

} // namespace

class TestFormaty : public QObject {
    Q_OBJECT

private slots:
    void nazvy();
    void formatPodleNazvu_data();
    void formatPodleNazvu();

    void text_data();
    void text();
    void malaPismena_data();
    void malaPismena();
    void cssTvary_data();
    void cssTvary();

    void nejblizsiNazev_data();
    void nejblizsiNazev();
    void ciede2000_data();
    void ciede2000();

    void nazevNaBarvu_data();
    void nazevNaBarvu();

    void hslNaBarvu_data();
    void hslNaBarvu();
    void hsvNaBarvu_data();
    void hsvNaBarvu();
    void hslAHsvTamAZpet();
};

void TestFormaty::nazvy()
{
    QCOMPARE(NazvyFormatu(),
             (QStringList{QStringLiteral("dec"), QStringLiteral("hex"), QStringLiteral("rgb"),
                          QStringLiteral("list"), QStringLiteral("hsl"), QStringLiteral("hsv"),
                          QStringLiteral("float"), QStringLiteral("name"), QStringLiteral("oklch"),
                          QStringLiteral("oklab"), QStringLiteral("lab"), QStringLiteral("lch"),
                          QStringLiteral("hwb"), QStringLiteral("p3")}));
    QCOMPARE(NazvyFormatu().size(), PocetFormatu);
}

void TestFormaty::formatPodleNazvu_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("znamy");
    QTest::addColumn<int>("format");
    const QStringList nazvy = NazvyFormatu();
    for (int i = 0; i < nazvy.size(); ++i)
        QTest::addRow("%s", qPrintable(nazvy[i])) << nazvy[i] << true << i;
    QTest::newRow("upper case is not a name") << QStringLiteral("HEX") << false << -1;
    QTest::newRow("blank around") << QStringLiteral(" hex") << false << -1;
    QTest::newRow("empty") << QString() << false << -1;
    QTest::newRow("prefix") << QStringLiteral("hs") << false << -1;
    QTest::newRow("html") << QStringLiteral("html") << false << -1;
}

void TestFormaty::formatPodleNazvu()
{
    QFETCH(QString, nazev);
    QFETCH(bool, znamy);
    QFETCH(int, format);
    EFormat nalezeny = EFormat::Nazev;
    QCOMPARE(FormatPodleNazvu(nazev, &nalezeny), znamy);
    if (znamy)
        QCOMPARE(int(nalezeny), format);
}

// One row per colour, one column per format, in EFormat order.
void TestFormaty::text_data()
{
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<QStringList>("texty");
    const struct {
        const char *nazev;
        const char *hex;
        QStringList texty;
    } tabulka[] = {
        {"orange", "#FF8000",
         {"33023", "#FF8000", "RGB(255, 128, 0)", "255, 128, 0", "HSL(30, 100%, 50%)", "HSV(30, 100%, 100%)",
          "1.000, 0.502, 0.000", "~DarkOrange"}},
        // Greys: hue and saturation 0.
        {"black", "#000000",
         {"0", "#000000", "RGB(0, 0, 0)", "0, 0, 0", "HSL(0, 0%, 0%)", "HSV(0, 0%, 0%)", "0.000, 0.000, 0.000",
          "Black"}},
        {"white", "#FFFFFF",
         {"16777215", "#FFFFFF", "RGB(255, 255, 255)", "255, 255, 255", "HSL(0, 0%, 100%)",
          "HSV(0, 0%, 100%)", "1.000, 1.000, 1.000", "White"}},
        {"grey 128", "#808080",
         {"8421504", "#808080", "RGB(128, 128, 128)", "128, 128, 128", "HSL(0, 0%, 50%)", "HSV(0, 0%, 50%)",
          "0.502, 0.502, 0.502", "Gray"}},
        {"grey 127", "#7F7F7F",
         {"8355711", "#7F7F7F", "RGB(127, 127, 127)", "127, 127, 127", "HSL(0, 0%, 50%)", "HSV(0, 0%, 50%)",
          "0.498, 0.498, 0.498", "~Gray"}},
        {"grey 1", "#010101",
         {"65793", "#010101", "RGB(1, 1, 1)", "1, 1, 1", "HSL(0, 0%, 0%)", "HSV(0, 0%, 0%)",
          "0.004, 0.004, 0.004", "~Black"}},
        // Primaries and secondaries; Cyan and Magenta come before Aqua and
        // Fuchsia in the palette.
        {"red", "#FF0000",
         {"255", "#FF0000", "RGB(255, 0, 0)", "255, 0, 0", "HSL(0, 100%, 50%)", "HSV(0, 100%, 100%)",
          "1.000, 0.000, 0.000", "Red"}},
        {"green", "#00FF00",
         {"65280", "#00FF00", "RGB(0, 255, 0)", "0, 255, 0", "HSL(120, 100%, 50%)", "HSV(120, 100%, 100%)",
          "0.000, 1.000, 0.000", "Lime"}},
        {"blue", "#0000FF",
         {"16711680", "#0000FF", "RGB(0, 0, 255)", "0, 0, 255", "HSL(240, 100%, 50%)", "HSV(240, 100%, 100%)",
          "0.000, 0.000, 1.000", "Blue"}},
        {"yellow", "#FFFF00",
         {"65535", "#FFFF00", "RGB(255, 255, 0)", "255, 255, 0", "HSL(60, 100%, 50%)", "HSV(60, 100%, 100%)",
          "1.000, 1.000, 0.000", "Yellow"}},
        {"cyan", "#00FFFF",
         {"16776960", "#00FFFF", "RGB(0, 255, 255)", "0, 255, 255", "HSL(180, 100%, 50%)",
          "HSV(180, 100%, 100%)", "0.000, 1.000, 1.000", "Cyan"}},
        {"magenta", "#FF00FF",
         {"16711935", "#FF00FF", "RGB(255, 0, 255)", "255, 0, 255", "HSL(300, 100%, 50%)",
          "HSV(300, 100%, 100%)", "1.000, 0.000, 1.000", "Magenta"}},
        {"dark half-tone", "#800000",
         {"128", "#800000", "RGB(128, 0, 0)", "128, 0, 0", "HSL(0, 100%, 25%)", "HSV(0, 100%, 50%)",
          "0.502, 0.000, 0.000", "Maroon"}},
        {"palette spelling", "#D3D3D3",
         {"13882323", "#D3D3D3", "RGB(211, 211, 211)", "211, 211, 211", "HSL(0, 0%, 83%)", "HSV(0, 0%, 83%)",
          "0.827, 0.827, 0.827", "Lightgrey"}},
        {"css example", "#336699",
         {"10053171", "#336699", "RGB(51, 102, 153)", "51, 102, 153", "HSL(210, 50%, 40%)",
          "HSV(210, 67%, 60%)", "0.200, 0.400, 0.600", "~RoyalBlue"}},
        // Hue wrap-around: just below 360 degrees is 0 again, just above is 359.
        {"hue 359.76 is 0", "#FF0001",
         {"65791", "#FF0001", "RGB(255, 0, 1)", "255, 0, 1", "HSL(0, 100%, 50%)", "HSV(0, 100%, 100%)",
          "1.000, 0.000, 0.004", "~Red"}},
        {"hue 359.29 is 359", "#FF0003",
         {"196863", "#FF0003", "RGB(255, 0, 3)", "255, 0, 3", "HSL(359, 100%, 50%)", "HSV(359, 100%, 100%)",
          "1.000, 0.000, 0.012", "~Red"}},
        // Rounding halves up: hue 0.5, hue 359.5, saturation 0.5 %.
        {"hue 0.5 is 1", "#C85150",
         {"5263816", "#C85150", "RGB(200, 81, 80)", "200, 81, 80", "HSL(1, 52%, 55%)", "HSV(1, 60%, 78%)",
          "0.784, 0.318, 0.314", "~IndianRed"}},
        {"hue 359.5 is 0", "#C85051",
         {"5329096", "#C85051", "RGB(200, 80, 81)", "200, 80, 81", "HSL(0, 52%, 55%)", "HSV(0, 60%, 78%)",
          "0.784, 0.314, 0.318", "~IndianRed"}},
        {"HSV saturation 0.5 is 1", "#C8C7C7",
         {"13092808", "#C8C7C7", "RGB(200, 199, 199)", "200, 199, 199", "HSL(0, 1%, 78%)", "HSV(0, 1%, 78%)",
          "0.784, 0.780, 0.780", "~Silver"}},
        {"HSL saturation 2.5 is 3", "#292827",
         {"2566185", "#292827", "RGB(41, 40, 39)", "41, 40, 39", "HSL(30, 3%, 16%)", "HSV(30, 5%, 16%)",
          "0.161, 0.157, 0.153", "~Black"}},
    };
    for (const auto &p : tabulka)
        QTest::addRow("%s", p.nazev) << Hex(p.hex) << p.texty;
}

void TestFormaty::text()
{
    QFETCH(TColor, barva);
    QFETCH(QStringList, texty);
    // The eight older formats; the CSS forms have a table of their own.
    QCOMPARE(texty.size(), int(EFormat::Nazev) + 1);
    for (int i = 0; i < texty.size(); ++i)
        QCOMPARE(TextFormatu(barva, EFormat(i)), texty[i]);
}

// The CSS forms against the values culori and color.js publish, rounded to
// the decimals each form writes.
void TestFormaty::cssTvary_data()
{
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mala");
    const struct {
        const char *nazev;
        const char *hex;
        EFormat format;
        const char *text;
    } tabulka[] = {
        {"orange", "#FF8000", EFormat::Oklch, "OKLCH(73.189% 0.18580 52.98)"},
        {"orange", "#FF8000", EFormat::Oklab, "OKLAB(73.189% 0.11186 0.14836)"},
        {"orange", "#FF8000", EFormat::Lab, "LAB(67.82 45.49 74.84)"},
        {"orange", "#FF8000", EFormat::Lch, "LCH(67.82 87.58 58.71)"},
        {"orange", "#FF8000", EFormat::Hwb, "HWB(30.1 0.0% 0.0%)"},
        {"orange", "#FF8000", EFormat::P3, "COLOR(DISPLAY-P3 0.9361 0.5290 0.1987)"},
        {"red", "#FF0000", EFormat::Oklch, "OKLCH(62.796% 0.25768 29.23)"},
        {"red", "#FF0000", EFormat::Oklab, "OKLAB(62.796% 0.22486 0.12585)"},
        {"slategray", "#708090", EFormat::Lch, "LCH(52.70 11.23 253.00)"},
        // Negative components keep their sign; a value rounding to zero
        // has none.
        {"blue", "#0000FF", EFormat::Oklab, "OKLAB(45.201% -0.03246 -0.31153)"},
        {"white", "#FFFFFF", EFormat::Oklch, "OKLCH(100.000% 0.00000 0.00)"},
        {"white", "#FFFFFF", EFormat::Lab, "LAB(100.00 0.00 0.00)"},
        {"white", "#FFFFFF", EFormat::Hwb, "HWB(0.0 100.0% 0.0%)"},
        {"white", "#FFFFFF", EFormat::P3, "COLOR(DISPLAY-P3 1.0000 1.0000 1.0000)"},
        {"black", "#000000", EFormat::Oklch, "OKLCH(0.000% 0.00000 0.00)"},
        {"black", "#000000", EFormat::Lch, "LCH(0.00 0.00 0.00)"},
        {"black", "#000000", EFormat::Hwb, "HWB(0.0 0.0% 100.0%)"},
        // A grey's hue is 0, not the noise of its computed chroma.
        {"grey #111", "#111111", EFormat::Oklch, "OKLCH(17.764% 0.00000 0.00)"},
        {"grey #808080", "#808080", EFormat::Lch, "LCH(53.59 0.00 0.00)"},
        {"hwb(0 20% 40%)", "#993333", EFormat::Hwb, "HWB(0.0 20.0% 40.0%)"},
        {"hue 359.8", "#FF0001", EFormat::Hwb, "HWB(359.8 0.0% 0.0%)"},
    };
    for (const auto &p : tabulka) {
        const QString text = QString::fromLatin1(p.text);
        QTest::addRow("%s %s", p.nazev, qPrintable(NazvyFormatu()[int(p.format)]))
            << Hex(p.hex) << int(p.format) << text << text.toLower();
    }
}

void TestFormaty::cssTvary()
{
    QFETCH(TColor, barva);
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(QString, mala);
    QCOMPARE(TextFormatu(barva, EFormat(format)), text);
    QCOMPARE(TextFormatu(barva, EFormat(format), true), mala);
}

void TestFormaty::malaPismena_data()
{
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<QStringList>("texty");
    QTest::newRow("orange") << Hex("#FF8000")
                            << QStringList{"33023", "#ff8000", "rgb(255, 128, 0)", "255, 128, 0",
                                           "hsl(30, 100%, 50%)", "hsv(30, 100%, 100%)", "1.000, 0.502, 0.000",
                                           "~darkorange"};
    QTest::newRow("exact name") << Hex("#ABCDEF") << QStringList{
        "15715755", "#abcdef", "rgb(171, 205, 239)", "171, 205, 239", "hsl(210, 68%, 80%)", "hsv(210, 28%, 94%)",
        "0.671, 0.804, 0.937", "~lightsteelblue"};
    QTest::newRow("palette name") << Hex("#FF6347")
                                  << QStringList{"4678655", "#ff6347", "rgb(255, 99, 71)", "255, 99, 71",
                                                 "hsl(9, 100%, 64%)", "hsv(9, 72%, 100%)", "1.000, 0.388, 0.278",
                                                 "tomato"};
}

void TestFormaty::malaPismena()
{
    QFETCH(TColor, barva);
    QFETCH(QStringList, texty);
    for (int i = 0; i < texty.size(); ++i)
        QCOMPARE(TextFormatu(barva, EFormat(i), true), texty[i]);
}

void TestFormaty::nejblizsiNazev_data()
{
    QTest::addColumn<TColor>("barva");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("presne");
    QTest::newRow("Tomato") << Hex("#FF6347") << QStringLiteral("Tomato") << true;
    QTest::newRow("Aqua shares Cyan's value") << Hex("#00FFFF") << QStringLiteral("Cyan") << true;
    QTest::newRow("DarkSlategray spelling") << Hex("#2F4F4F") << QStringLiteral("DarkSlategray") << true;
    QTest::newRow("one step off red") << Hex("#FE0000") << QStringLiteral("Red") << false;
    QTest::newRow("orange between three oranges") << Hex("#FF8000") << QStringLiteral("DarkOrange") << false;
    QTest::newRow("RebeccaPurple is no palette colour") << Hex("#663399") << QStringLiteral("DarkSlateBlue")
                                                        << false;
    // Plain RGB distance would pick Black for this very dark blue; its hue
    // brings it nearer MidnightBlue in CIEDE2000.
    QTest::newRow("dark blue") << Hex("#000040") << QStringLiteral("MidnightBlue") << false;
    QTest::newRow("bits above the colour are ignored") << (Hex("#FF6347") | 0xFF000000u)
                                                       << QStringLiteral("Tomato") << true;
}

void TestFormaty::nejblizsiNazev()
{
    QFETCH(TColor, barva);
    QFETCH(QString, nazev);
    QFETCH(bool, presne);
    bool nalezenoPresne = !presne;
    QCOMPARE(NejblizsiWebovaBarva(barva, &nalezenoPresne), nazev);
    QCOMPARE(nalezenoPresne, presne);
    QCOMPARE(NejblizsiWebovaBarva(barva), nazev);
}

// Published CIEDE2000 test pairs, including the hue-mean and hue-difference
// discontinuities near 180 degrees apart.
void TestFormaty::ciede2000_data()
{
    QTest::addColumn<QList<double>>("lab");
    QTest::addColumn<double>("rozdil");
    const struct {
        QList<double> lab;
        double rozdil;
    } tabulka[] = {
        {{50, 2.6772, -79.7751, 50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803, 50, 0, -82.7485}, 2.8615},
        {{50, -1.3802, -84.2814, 50, 0, -82.7485}, 1.0000},
        {{50, 0, 0, 50, -1, 2}, 2.3669},
        {{50, -1, 2, 50, 0, 0}, 2.3669},
        {{50, 2.49, -0.001, 50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001, 50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49, 50, 0.0009, -2.49}, 4.8045},
        {{50, -0.001, 2.49, 50, 0.0011, -2.49}, 4.7461},
        {{50, 2.5, 0, 50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0, 73, 25, -18}, 27.1492},
        {{50, 2.5, 0, 61, -5, 29}, 22.8977},
        {{50, 2.5, 0, 56, -27, -3}, 31.9030},
        {{50, 2.5, 0, 58, 24, 15}, 19.4535},
        {{50, 2.5, 0, 50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694, 23.0331, 14.973, -42.5619}, 2.0373},
    };
    int i = 0;
    for (const auto &p : tabulka)
        QTest::addRow("pair %d", ++i) << p.lab << p.rozdil;
}

void TestFormaty::ciede2000()
{
    QFETCH(QList<double>, lab);
    QFETCH(double, rozdil);
    const double d = Ciede2000(lab[0], lab[1], lab[2], lab[3], lab[4], lab[5]);
    QVERIFY2(std::abs(d - rozdil) < 0.00005, qPrintable(QString::number(d, 'f', 6)));
}

void TestFormaty::nazevNaBarvu_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("znamy");
    QTest::addColumn<TColor>("barva");
    QTest::newRow("tomato") << QStringLiteral("tomato") << true << Hex("#FF6347");
    QTest::newRow("TOMATO") << QStringLiteral("TOMATO") << true << Hex("#FF6347");
    QTest::newRow("RebeccaPurple") << QStringLiteral("RebeccaPurple") << true << Hex("#663399");
    QTest::newRow("lightgray and lightgrey") << QStringLiteral("LightGray") << true << Hex("#D3D3D3");
    QTest::newRow("lightgrey") << QStringLiteral("lightgrey") << true << Hex("#D3D3D3");
    QTest::newRow("grey") << QStringLiteral("grey") << true << Hex("#808080");
    QTest::newRow("darkslategrey") << QStringLiteral("darkslategrey") << true << Hex("#2F4F4F");
    QTest::newRow("aqua") << QStringLiteral("aqua") << true << Hex("#00FFFF");
    QTest::newRow("navy") << QStringLiteral("Navy") << true << Hex("#000080");
    QTest::newRow("with prefix Web") << QStringLiteral("WebRed") << false << TColor(0);
    QTest::newRow("blank inside") << QStringLiteral("dark orange") << false << TColor(0);
    QTest::newRow("nearest marker") << QStringLiteral("~red") << false << TColor(0);
    QTest::newRow("Czech name") << QStringLiteral("červená") << false << TColor(0);
    QTest::newRow("empty") << QString() << false << TColor(0);
}

void TestFormaty::nazevNaBarvu()
{
    QFETCH(QString, nazev);
    QFETCH(bool, znamy);
    QFETCH(TColor, barva);
    TColor nalezena = 12345;
    QCOMPARE(WebBarvaPodleNazvu(nazev, &nalezena), znamy);
    QCOMPARE(nalezena, znamy ? barva : TColor(12345));
}

void TestFormaty::hslNaBarvu_data()
{
    QTest::addColumn<QList<qint64>>("hsl");
    QTest::addColumn<TColor>("barva");
    QTest::newRow("css example") << QList<qint64>{210000, 50000, 40000} << Hex("#336699");
    QTest::newRow("orange") << QList<qint64>{30000, 100000, 50000} << Hex("#FF8000");
    QTest::newRow("hue 360 is red") << QList<qint64>{360000, 100000, 50000} << Hex("#FF0000");
    QTest::newRow("hue 0 is red") << QList<qint64>{0, 100000, 50000} << Hex("#FF0000");
    QTest::newRow("grey ignores hue") << QList<qint64>{123000, 0, 50000} << Hex("#808080");
    QTest::newRow("lightness 0 is black") << QList<qint64>{200000, 100000, 0} << Hex("#000000");
    QTest::newRow("lightness 100 is white") << QList<qint64>{200000, 100000, 100000} << Hex("#FFFFFF");
    QTest::newRow("green") << QList<qint64>{120000, 100000, 50000} << Hex("#00FF00");
    QTest::newRow("blue") << QList<qint64>{240000, 100000, 50000} << Hex("#0000FF");
    QTest::newRow("magenta") << QList<qint64>{300000, 100000, 50000} << Hex("#FF00FF");
    // 0.1 * 255 = 25.5 exactly: a half, rounded up.
    QTest::newRow("lightness 10 rounds 25.5 up") << QList<qint64>{0, 0, 10000} << Hex("#1A1A1A");
    QTest::newRow("decimals") << QList<qint64>{210500, 50500, 40250} << Hex("#33669A");
}

void TestFormaty::hslNaBarvu()
{
    QFETCH(QList<qint64>, hsl);
    QFETCH(TColor, barva);
    QCOMPARE(HslNaBarvu(hsl[0], hsl[1], hsl[2]), barva);
}

void TestFormaty::hsvNaBarvu_data()
{
    QTest::addColumn<QList<qint64>>("hsv");
    QTest::addColumn<TColor>("barva");
    QTest::newRow("orange") << QList<qint64>{30000, 100000, 100000} << Hex("#FF8000");
    QTest::newRow("steel") << QList<qint64>{210000, 67000, 60000} << Hex("#326699");
    QTest::newRow("hue 360 is red") << QList<qint64>{360000, 100000, 100000} << Hex("#FF0000");
    QTest::newRow("value 0 is black") << QList<qint64>{90000, 100000, 0} << Hex("#000000");
    QTest::newRow("saturation 0 is grey") << QList<qint64>{90000, 0, 50000} << Hex("#808080");
    QTest::newRow("cyan") << QList<qint64>{180000, 100000, 100000} << Hex("#00FFFF");
    QTest::newRow("yellow") << QList<qint64>{60000, 100000, 100000} << Hex("#FFFF00");
    QTest::newRow("value 10 rounds 25.5 up") << QList<qint64>{0, 0, 10000} << Hex("#1A1A1A");
}

void TestFormaty::hsvNaBarvu()
{
    QFETCH(QList<qint64>, hsv);
    QFETCH(TColor, barva);
    QCOMPARE(HsvNaBarvu(hsv[0], hsv[1], hsv[2]), barva);
}

// HSL and HSV in whole numbers lose precision, but reading the text back
// lands within one step of every channel for every 17th level.
void TestFormaty::hslAHsvTamAZpet()
{
    auto cisla = [](const QString &text) {
        QList<qint64> v;
        QString c;
        for (QChar z : text + QLatin1Char(' ')) {
            if (z.isDigit()) {
                c += z;
            } else if (!c.isEmpty()) {
                v << c.toLongLong() * 1000;
                c.clear();
            }
        }
        return v;
    };
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17) {
                const TColor barva = RGBBarva(r, g, b);
                const QList<qint64> hsl = cisla(TextFormatu(barva, EFormat::Hsl));
                const QList<qint64> hsv = cisla(TextFormatu(barva, EFormat::Hsv));
                for (TColor zpet : {HslNaBarvu(hsl[0], hsl[1], hsl[2]), HsvNaBarvu(hsv[0], hsv[1], hsv[2])}) {
                    // Whole percents are 2.55 steps apart, whole degrees up
                    // to 4.25 at full saturation.
                    const int odchylka = std::max({std::abs(CervenaZ(zpet) - r), std::abs(ZelenaZ(zpet) - g),
                                                   std::abs(ModraZ(zpet) - b)});
                    QVERIFY2(odchylka <= 4, qPrintable(HexText(r, g, b)));
                }
            }
}

QTEST_GUILESS_MAIN(TestFormaty)
#include "tst_formaty.moc"
