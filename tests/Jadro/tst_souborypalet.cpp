// Palette files of other programs: round trips, hand-made files of every
// colour model, and damaged or oversized files refused with a message.
#include "Jadro/SouboryPalet.h"
#include "SouborPomucky.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(EFormatPalety)

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

// Big-endian fields for hand-made binary files.
struct TBajty {
    QByteArray d;
    TBajty &u16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        d.append(b, 2);
        return *this;
    }
    TBajty &u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        d.append(b, 4);
        return *this;
    }
    TBajty &f32(float v)
    {
        quint32 bity;
        std::memcpy(&bity, &v, 4);
        return u32(bity);
    }
    TBajty &text(const QByteArray &t)
    {
        d.append(t);
        return *this;
    }
    TBajty &utf16(const QString &s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return u16(0);
    }
};

QByteArray blokAse(quint16 typ, const QByteArray &obsah)
{
    return TBajty{}.u16(typ).u32(quint32(obsah.size())).text(obsah).d;
}

QByteArray barvaAse(const QString &nazev, const QByteArray &model,
                    std::initializer_list<float> slozky)
{
    TBajty b;
    b.u16(quint16(nazev.size() + 1)).utf16(nazev).text(model);
    for (float s : slozky)
        b.f32(s);
    b.u16(2);
    return blokAse(0x0001, b.d);
}

QByteArray souborAse(const QList<QByteArray> &bloky)
{
    TBajty b;
    b.text("ASEF").u16(1).u16(0).u32(quint32(bloky.size()));
    for (const QByteArray &x : bloky)
        b.text(x);
    return b.d;
}

struct TAco {
    quint16 prostor;
    quint16 w[4];
    QString nazev;
};

QByteArray sekceAco(int verze, const QList<TAco> &barvy)
{
    TBajty b;
    b.u16(quint16(verze)).u16(quint16(barvy.size()));
    for (const TAco &x : barvy) {
        b.u16(x.prostor).u16(x.w[0]).u16(x.w[1]).u16(x.w[2]).u16(x.w[3]);
        if (verze == 2)
            b.u32(quint32(x.nazev.size() + 1)).utf16(x.nazev);
    }
    return b.d;
}

QString hex(TColor c)
{
    return HexText(CervenaZ(c), ZelenaZ(c), ModraZ(c));
}

// "#RRGGBB name" per colour, for readable comparisons.
QStringList popis(const TPaleta &p)
{
    QStringList v;
    for (const TBarvaPalety &b : p.barvy)
        v << (b.nazev.isEmpty() ? hex(b.barva) : hex(b.barva) + QLatin1Char(' ') + b.nazev);
    return v;
}

TPaleta ceskaPaleta()
{
    TPaleta p;
    p.nazev = QStringLiteral("Barvy značky – Žluťoučký kůň");
    p.barvy = {
        {RGBBarva(0, 72, 255), QStringLiteral("Modrá obloha"), {}},
        {RGBBarva(255, 204, 0), QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy"), {}},
        {RGBBarva(18, 52, 86), QString(), {}},
        {RGBBarva(255, 255, 255), QStringLiteral("bílá; \"uvozovky\" a <značky> & {závorky}"), {}},
        {RGBBarva(1, 2, 3), QStringLiteral("日本語 😀"), {}},
    };
    return p;
}

} // namespace

class TestSouboryPalet : public QObject {
    Q_OBJECT

private slots:
    void zpatecniCesta_data();
    void zpatecniCesta();
    void gplZachovaCiziRadky();
    void gplRgba();
    void ase_data();
    void ase();
    void aco_data();
    void aco();
    void cssAText_data();
    void cssAText();
    void poskozene_data();
    void poskozene();
    void prilisVelke_data();
    void prilisVelke();
    void prilisMnohoBarev_data();
    void prilisMnohoBarev();
};

void TestSouboryPalet::zpatecniCesta_data()
{
    QTest::addColumn<QString>("pripona");
    QTest::addColumn<bool>("nazvy");
    QTest::newRow("gpl") << "gpl" << true;
    QTest::newRow("ase") << "ase" << true;
    QTest::newRow("aco") << "aco" << true;
    QTest::newRow("soc") << "soc" << true;
    QTest::newRow("css") << "css" << true;
    QTest::newRow("json") << "json" << true;
    QTest::newRow("txt") << "txt" << false;
}

// Through a real file: every name, Czech letters and characters the format
// itself uses included, comes back; .txt keeps the colours alone.
void TestSouboryPalet::zpatecniCesta()
{
    QFETCH(QString, pripona);
    QFETCH(bool, nazvy);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("Paleta ěščř.") + pripona);
    const TPaleta puvodni = ceskaPaleta();
    QString chyba;
    QVERIFY2(UlozSouborPalety(cesta, puvodni, &chyba), qPrintable(chyba));
    TCteniPalety cteni;
    QVERIFY2(NactiSouborPalety(cesta, &cteni, &chyba), qPrintable(chyba));
    TPaleta ocekavana = puvodni;
    for (qsizetype i = 0; i < ocekavana.barvy.size(); ++i) {
        TBarvaPalety &b = ocekavana.barvy[i];
        if (!nazvy)
            b.nazev.clear();
        else if (pripona == QLatin1String("css") && b.nazev.isEmpty())
            b.nazev = QStringLiteral("barva-%1").arg(i + 1);
    }
    QCOMPARE(popis(cteni.paleta), popis(ocekavana));
    QCOMPARE(cteni.priblizne, 0);
    QCOMPARE(cteni.vynechane, 0);
    // The palette's own name travels in .gpl; the others name it after the file.
    QCOMPARE(cteni.paleta.nazev,
             pripona == QLatin1String("gpl") ? puvodni.nazev : QStringLiteral("Paleta ěščř"));
}

void TestSouboryPalet::gplZachovaCiziRadky()
{
    const QByteArray text = "GIMP Palette\nName: Moje\nColumns: 4\n# první komentář\n"
                            "255   0   0\tČervená\n\n# mezi barvami\n  0 255   0 zelená s mezerou\n"
                            "  0   0 255\t#0000FF\n# na konci\n";
    TPaleta p;
    QString duvod;
    QVERIFY2(CtiGpl(text, &p, &duvod), qPrintable(duvod));
    QCOMPARE(p.nazev, QStringLiteral("Moje"));
    QCOMPARE(popis(p), QStringList({"#FF0000 Červená", "#00FF00 zelená s mezerou", "#0000FF"}));
    QCOMPARE(p.hlavicka, QStringList({"Columns: 4", "# první komentář"}));
    QCOMPARE(p.barvy[1].radkyPred, QStringList({"", "# mezi barvami"}));
    // Written back, every line stands where it stood.
    const QByteArray zapsany = TextGpl(p);
    QCOMPARE(zapsany,
             QByteArray("GIMP Palette\nName: Moje\nColumns: 4\n# první komentář\n"
                        "255   0   0\tČervená\n\n# mezi barvami\n  0 255   0\tzelená s mezerou\n"
                        "  0   0 255\t#0000FF\n# na konci\n"));
}

void TestSouboryPalet::gplRgba()
{
    const QByteArray text = "GIMP Palette\nName: Alfa\nChannels: RGBA\n10 20 30 128 Průhledná\n";
    TCteniPalety cteni;
    QString duvod;
    QVERIFY2(CtiPaletu(text, EFormatPalety::Gpl, &cteni, &duvod), qPrintable(duvod));
    QCOMPARE(popis(cteni.paleta), QStringList({"#0A141E Průhledná"}));
    QVERIFY(!TextGpl(cteni.paleta).contains("Channels"));
}

void TestSouboryPalet::ase_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("barvy");
    QTest::addColumn<int>("priblizne");
    QTest::newRow("RGB") << souborAse(
                                {barvaAse(QStringLiteral("Oranžová"), "RGB ", {1.f, 0.5f, 0.f})})
                         << QStringList{"#FF8000 Oranžová"} << 0;
    QTest::newRow("RGB out of range")
        << souborAse({barvaAse(QStringLiteral("x"), "RGB ", {1.5f, -0.2f, 0.f})})
        << QStringList{"#FF0000 x"} << 0;
    QTest::newRow("Gray") << souborAse({barvaAse(QStringLiteral("Šedá"), "Gray", {0.2f})})
                          << QStringList{"#333333 Šedá"} << 0;
    // L 50 neutral is the sRGB grey of that lightness; a blue beyond sRGB
    // is mapped into it by the CSS gamut mapping (whose own tests check it).
    QTest::newRow("LAB") << souborAse(
                                {barvaAse(QStringLiteral("Lab"), "LAB ", {0.5f, 0.f, 0.f}),
                                 barvaAse(QStringLiteral("Modrá"), "LAB ", {0.3f, 60.f, -110.f})})
                         << QStringList{"#777777 Lab", "#0045CE Modrá"} << 0;
    QTest::newRow("CMYK") << souborAse(
                                 {barvaAse(QStringLiteral("Purpur"), "CMYK", {0.f, 1.f, 0.f, 0.f}),
                                  barvaAse(QStringLiteral("Černá"), "CMYK", {0.f, 0.f, 0.f, 1.f})})
                          << QStringList{"#FF00FF Purpur", "#000000 Černá"} << 2;
    QTest::newRow("groups")
        << souborAse({blokAse(0xC001, TBajty{}.u16(7).utf16(QStringLiteral("Značka")).d),
                      barvaAse(QStringLiteral("Hlavní"), "RGB ", {0.f, 0.f, 1.f}),
                      blokAse(0xC002, {}),
                      barvaAse(QStringLiteral("Volná"), "RGB ", {0.f, 1.f, 0.f})})
        << QStringList{"#0000FF Značka / Hlavní", "#00FF00 Volná"} << 0;
}

void TestSouboryPalet::ase()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, barvy);
    QFETCH(int, priblizne);
    TCteniPalety cteni;
    QString duvod;
    QVERIFY2(CtiPaletu(data, EFormatPalety::Ase, &cteni, &duvod), qPrintable(duvod));
    QCOMPARE(popis(cteni.paleta), barvy);
    QCOMPARE(cteni.priblizne, priblizne);
    if (priblizne > 0)
        QVERIFY(ShrnutiImportu(cteni).contains(QStringLiteral("přibližně")));
}

void TestSouboryPalet::aco_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("barvy");
    QTest::addColumn<int>("priblizne");
    QTest::addColumn<int>("vynechane");
    const QList<TAco> modely = {
        {0, {65535, 32896, 0, 0}, QStringLiteral("RGB oranžová")},
        {1, {21845, 65535, 65535, 0}, QStringLiteral("HSB zelená")},  // hue 120°
        {2, {65535, 0, 65535, 65535}, QStringLiteral("CMYK purpur")}, // 0 is full ink
        {7, {5000, 0, 0, 0}, QStringLiteral("Lab šedá")},
        {7, {3000, quint16(qint16(6000)), quint16(qint16(-11000)), 0}, QStringLiteral("Lab modrá")},
        {8, {7500, 0, 0, 0}, QStringLiteral("Šedá 75 %")},
    };
    const QStringList hodnoty = {"#FF8000", "#00FF00", "#FF00FF", "#777777", "#0045CE", "#404040"};
    QStringList sNazvy;
    for (int i = 0; i < modely.size(); ++i)
        sNazvy << hodnoty[i] + QLatin1Char(' ') + modely[i].nazev;
    QTest::newRow("version 1") << sekceAco(1, modely) << hodnoty << 1 << 0;
    QTest::newRow("version 1 + 2") << sekceAco(1, modely) + sekceAco(2, modely) << sNazvy << 1 << 0;
    QTest::newRow("version 2 alone") << sekceAco(2, modely) << sNazvy << 1 << 0;
    QTest::newRow("other space skipped")
        << sekceAco(2, {{3, {1, 2, 3, 4}, QStringLiteral("Pantone")}, modely[0]})
        << QStringList{sNazvy[0]} << 0 << 1;
}

void TestSouboryPalet::aco()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, barvy);
    QFETCH(int, priblizne);
    QFETCH(int, vynechane);
    TCteniPalety cteni;
    QString duvod;
    QVERIFY2(CtiPaletu(data, EFormatPalety::Aco, &cteni, &duvod), qPrintable(duvod));
    QCOMPARE(popis(cteni.paleta), barvy);
    QCOMPARE(cteni.priblizne, priblizne);
    QCOMPARE(cteni.vynechane, vynechane);
}

void TestSouboryPalet::cssAText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("pripona");
    QTest::addColumn<QStringList>("barvy");
    QTest::addColumn<int>("vynechane");
    QTest::newRow("css any colour")
        << QByteArray("/* --skryta: red; */\n:root {\n  --hlavni: #f80;\n  --Zelená\\ tráva: rgb(0 "
                      "128 0) !important;\n"
                      "  --mezera: 4px;\n  --jmeno: tomato;\n}\n.x { color: var(--hlavni); "
                      "--okraj:hsl(240, 100%, 50%) }\n")
        << "css"
        << QStringList{"#FF8800 hlavni", "#008000 Zelená tráva", "#FF6347 jmeno", "#0000FF okraj"}
        << 1;
    QTest::newRow("css escapes") << QByteArray(":root{--a\\31 b:#000001;--\\#x:#000002}") << "css"
                                 << QStringList{"#000001 a1b", "#000002 #x"} << 0;
    QTest::newRow("txt forms and comments")
        << QByteArray(
               "Paleta webu\n\n#FF8000\r\n  255, 0, 0  \nrgb(0 0 255)\ntomato\nodkaz na web\n")
        << "txt" << QStringList{"#FF8000", "#FF0000", "#0000FF", "#FF6347"} << 0;
    QTest::newRow("json") << QByteArray(R"([{"name": "Černá", "hex": "#000000"}, {"hex": "#fff"}])")
                          << "json" << QStringList{"#000000 Černá", "#FFFFFF"} << 0;
}

void TestSouboryPalet::cssAText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, pripona);
    QFETCH(QStringList, barvy);
    QFETCH(int, vynechane);
    EFormatPalety format;
    QVERIFY(FormatPalety(QStringLiteral("a.") + pripona, &format));
    TCteniPalety cteni;
    QString duvod;
    QVERIFY2(CtiPaletu(data, format, &cteni, &duvod), qPrintable(duvod));
    QCOMPARE(popis(cteni.paleta), barvy);
    QCOMPARE(cteni.vynechane, vynechane);
}

void TestSouboryPalet::poskozene_data()
{
    QTest::addColumn<QString>("pripona");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("duvod");
    const QByteArray dobreAse = souborAse({barvaAse(QStringLiteral("a"), "RGB ", {1.f, 0.f, 0.f})});
    QTest::newRow("gpl header") << "gpl" << QByteArray("GIMP Paleta\n1 2 3 x\n") << "GIMP Palette";
    QTest::newRow("gpl value") << "gpl" << QByteArray("GIMP Palette\n1 2 300 x\n") << "řádek 2";
    QTest::newRow("gpl short line")
        << "gpl" << QByteArray("GIMP Palette\nName: x\n1 2\n") << "řádek 3";
    QTest::newRow("gpl not UTF-8")
        << "gpl" << QByteArray("GIMP Palette\n1 2 3 \xe8\xe8\n") << "UTF-8";
    QTest::newRow("ase magic") << "ase" << QByteArray("ASEX\0\1\0\0\0\0\0\0", 12) << "ASEF";
    QTest::newRow("ase block past end")
        << "ase" << dobreAse.left(dobreAse.size() - 3) << "přesahuje";
    QTest::newRow("ase count past end")
        << "ase" << QByteArray(dobreAse).replace(10, 2, "\x03\xe8") << "krátký";
    QTest::newRow("ase name past block")
        << "ase" << souborAse({blokAse(1, TBajty{}.u16(500).utf16(QStringLiteral("a")).d)})
        << "název";
    QTest::newRow("ase model") << "ase"
                               << souborAse(
                                      {barvaAse(QStringLiteral("a"), "XYZ ", {1.f, 0.f, 0.f})})
                               << "model";
    QTest::newRow("ase NaN") << "ase"
                             << souborAse({barvaAse(QStringLiteral("a"), "RGB ",
                                                    {std::nanf(""), 0.f, 0.f})})
                             << "neplatnou";
    QTest::newRow("ase no colour") << "ase" << souborAse({}) << "žádnou barvu";
    QTest::newRow("aco version") << "aco" << QByteArray("\0\5\0\0", 4) << "verze";
    QTest::newRow("aco count past end")
        << "aco" << sekceAco(1, {{0, {1, 2, 3, 0}, {}}}).replace(3, 1, "\x09") << "krátký";
    QTest::newRow("aco name past end")
        << "aco" << TBajty{}.u16(2).u16(1).u16(0).u16(1).u16(2).u16(3).u16(0).u32(0x7FFFFFFF).d
        << "název";
    QTest::newRow("soc xml") << "soc" << QByteArray("<ooo:color-table><draw:color") << "XML";
    QTest::newRow("soc dtd") << "soc"
                             << QByteArray(
                                    "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"yy\">]>"
                                    "<color-table/>")
                             << "DTD";
    QTest::newRow("soc colour")
        << "soc"
        << QByteArray("<ooo:color-table xmlns:ooo=\"http://openoffice.org/2004/office\" "
                      "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">"
                      "<draw:color draw:name=\"a\" draw:color=\"#12345\"/></ooo:color-table>")
        << "#12345";
    QTest::newRow("css none") << "css" << QByteArray("body { color: red; }") << "--název";
    QTest::newRow("json syntax") << "json" << QByteArray("[{\"hex\": \"#000000\",]") << "JSON";
    QTest::newRow("json not array") << "json" << QByteArray("{\"hex\": \"#000000\"}") << "pole";
    QTest::newRow("json bad colour")
        << "json" << QByteArray("[{\"hex\": \"#000000\"}, {\"hex\": \"modrozelená\"}]")
        << "položka 2";
    QTest::newRow("txt broken hex") << "txt" << QByteArray("#000000\n#12345\n") << "řádek 2";
    QTest::newRow("txt no colour") << "txt" << QByteArray("jen komentář\n") << "žádnou barvu";
}

// A refused file gives a sentence that names it and says what is wrong,
// and no colour at all.
void TestSouboryPalet::poskozene()
{
    QFETCH(QString, pripona);
    QFETCH(QByteArray, data);
    QFETCH(QString, duvod);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("poškozená.") + pripona);
    QVERIFY(zapisSoubor(cesta, data));
    TCteniPalety cteni;
    cteni.paleta.nazev = QStringLiteral("nedotčená");
    QString chyba;
    QVERIFY(!NactiSouborPalety(cesta, &cteni, &chyba));
    QVERIFY2(chyba.contains(QStringLiteral("poškozená.") + pripona), qPrintable(chyba));
    QVERIFY2(chyba.contains(duvod), qPrintable(chyba));
    QCOMPARE(cteni.paleta.nazev, QStringLiteral("nedotčená"));
    QVERIFY(cteni.paleta.barvy.isEmpty());
}

void TestSouboryPalet::prilisVelke_data()
{
    QTest::addColumn<QString>("pripona");
    for (const QString &p : PriponyPalet())
        QTest::newRow(qPrintable(p)) << p;
}

void TestSouboryPalet::prilisVelke()
{
    QFETCH(QString, pripona);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("velká.") + pripona);
    QVERIFY(zapisSoubor(cesta, QByteArray(MaxVelikostPalety + 1, ' ')));
    TCteniPalety cteni;
    QString chyba;
    QVERIFY(!NactiSouborPalety(cesta, &cteni, &chyba));
    QVERIFY2(chyba.contains(QStringLiteral("velká.")) && chyba.contains(QStringLiteral("8 MiB")),
             qPrintable(chyba));
}

void TestSouboryPalet::prilisMnohoBarev_data()
{
    QTest::addColumn<QString>("pripona");
    QTest::addColumn<QByteArray>("data");
    const int n = MaxBarevPalety + 1;
    QByteArray gpl("GIMP Palette\n"), txt, css(":root{"), json("["),
        soc("<color-table xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">");
    QList<QByteArray> bloky;
    for (int i = 0; i < n; ++i) {
        gpl += "1 2 3\n";
        txt += "#010203\n";
        css += "--a:#010203;";
        json += QByteArray(i ? "," : "") + "{\"hex\":\"#010203\"}";
        soc += "<draw:color draw:name=\"a\" draw:color=\"#010203\"/>";
        bloky << barvaAse({}, "Gray", {0.5f});
    }
    QTest::newRow("gpl") << "gpl" << gpl;
    QTest::newRow("txt") << "txt" << txt;
    QTest::newRow("css") << "css" << css + "}";
    QTest::newRow("json") << "json" << json + "]";
    QTest::newRow("soc") << "soc" << soc + "</color-table>";
    QTest::newRow("ase") << "ase" << souborAse(bloky);
}

void TestSouboryPalet::prilisMnohoBarev()
{
    QFETCH(QString, pripona);
    QFETCH(QByteArray, data);
    EFormatPalety format;
    QVERIFY(FormatPalety(QStringLiteral("x.") + pripona, &format));
    TCteniPalety cteni;
    QString duvod;
    QVERIFY(!CtiPaletu(data, format, &cteni, &duvod));
    QVERIFY2(duvod.contains(QStringLiteral("65535")), qPrintable(duvod));
}

QTEST_GUILESS_MAIN(TestSouboryPalet)
#include "tst_souborypalet.moc"
