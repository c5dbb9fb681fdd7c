#include "Jadro/Historie.h"
#include "SouborPomucky.h"
#include "Jadro/IniSoubor.h"
#include "Jadro/Kontrast.h"
#include "Jadro/KontrastniOdstin.h"
#include "Jadro/PaletaGimp.h"

#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

QList<TColor> rada(int od, int pocet)
{
    QList<TColor> barvy;
    for (int i = 0; i < pocet; ++i)
        barvy << TColor(od + i);
    return barvy;
}

} // namespace

class TestHistorie : public QObject {
    Q_OBJECT

private slots:
    void poradiAOpakovani_data();
    void poradiAOpakovani();
    void nastaveniZeSouboru();
    void vymazani();

    void zapisACteni_data();
    void zapisACteni();
    void poskozenaSekce_data();
    void poskozenaSekce();
    void kratsiHistorieNenechaStare();
    void zapisBezHistorieNechaSekci();

    void odstinSKontrastem_data();
    void odstinSKontrastem();
    void odstinUzVyhovuje();

    void paletaGimp();
    void paletaDoNezapisovatelneSlozky();
};

void TestHistorie::poradiAOpakovani_data()
{
    QTest::addColumn<QList<TColor>>("zaznamy");
    QTest::addColumn<QList<TColor>>("ocekavane");
    QTest::newRow("nejnovější první") << QList<TColor>{1, 2, 3} << QList<TColor>{3, 2, 1};
    QTest::newRow("opakovaná jde dopředu") << QList<TColor>{1, 2, 3, 1} << QList<TColor>{1, 3, 2};
    QTest::newRow("tatáž dvakrát za sebou") << QList<TColor>{5, 5} << QList<TColor>{5};
    QTest::newRow("černá je barva") << QList<TColor>{0, 16777215, 0}
                                     << QList<TColor>{0, 16777215};
    QTest::newRow("nejvýš šestnáct") << rada(100, 20) << [] {
        QList<TColor> r;
        for (int i = 119; i >= 104; --i)
            r << TColor(i);
        return r;
    }();
    QTest::newRow("opakovaná na konci plné") << (rada(100, 16) << 100)
                                             << [] {
                                                    QList<TColor> r{100};
                                                    for (int i = 115; i >= 101; --i)
                                                        r << TColor(i);
                                                    return r;
                                                }();
    QTest::newRow("hodnota mimo barvy") << QList<TColor>{1, 16777216, 0xFF000005}
                                        << QList<TColor>{1};
}

void TestHistorie::poradiAOpakovani()
{
    QFETCH(QList<TColor>, zaznamy);
    QFETCH(QList<TColor>, ocekavane);
    THistorie historie;
    for (TColor c : zaznamy)
        historie.Zaznamenej(c);
    QCOMPARE(historie.Barvy(), ocekavane);
}

void TestHistorie::nastaveniZeSouboru()
{
    THistorie historie;
    QSignalSpy zmeny(&historie, &THistorie::Zmenena);
    QList<TColor> zeSouboru = {7, 8, 7, 16777216, 9};
    zeSouboru << rada(1000, 20);
    historie.Nastav(zeSouboru);
    QList<TColor> ocekavane = {7, 8, 9};
    ocekavane << rada(1000, 13);
    QCOMPARE(historie.Barvy(), ocekavane);
    QCOMPARE(zmeny.count(), 1);
    historie.Nastav(zeSouboru);
    QCOMPARE(zmeny.count(), 1);
}

void TestHistorie::vymazani()
{
    THistorie historie;
    historie.Zaznamenej(1);
    QSignalSpy zmeny(&historie, &THistorie::Zmenena);
    historie.Vymaz();
    QVERIFY(historie.Barvy().isEmpty());
    QCOMPARE(zmeny.count(), 1);
    historie.Vymaz();
    QCOMPARE(zmeny.count(), 1);
}

void TestHistorie::zapisACteni_data()
{
    QTest::addColumn<QByteArray>("puvodni");
    QTest::addColumn<QList<TColor>>("barvy");
    QTest::newRow("bez souboru") << QByteArray() << QList<TColor>{33023, 0, 16777215};
    QTest::newRow("plná") << QByteArray("[Formular]\nPamatovatFormulare=1\n") << rada(1, 16);
    QTest::newRow("prázdná") << QByteArray("[Formular]\nPamatovatFormulare=1\n") << QList<TColor>{};
    QTest::newRow("přepsání staré") << QByteArray("[Historie]\r\nBarva1=5\r\nBarva2=6\r\n")
                                    << QList<TColor>{9, 5};
}

void TestHistorie::zapisACteni()
{
    QFETCH(QByteArray, puvodni);
    QFETCH(QList<TColor>, barvy);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("Pigmo.ini"));
    if (!puvodni.isEmpty())
        QVERIFY(zapisSoubor(cesta, puvodni));
    const TIniSoubor soubor(cesta);
    QString chyba;
    QVERIFY2(soubor.ZapisPriZavreni(TIniHodnoty(), 1, 2, 3, &chyba, &barvy), qPrintable(chyba));
    QCOMPARE(soubor.NactiHistorii(), barvy);
    // The close write still writes its own keys.
    TIniHodnoty h;
    TStartHodnoty s;
    soubor.Nacti(h, s);
    QCOMPARE(s.VybranaBarva, 1);
    QCOMPARE(s.HlavniZhora, 3);
}

void TestHistorie::poskozenaSekce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<TColor>>("ocekavane");
    QTest::newRow("špatné hodnoty vynechány")
        << QByteArray("[Historie]\nBarva1=255\nBarva2=červená\nBarva3=\nBarva4=-1\n"
                      "Barva5=16777216\nBarva6=99999999999\nBarva7=65280\n")
        << QList<TColor>{255, 65280};
    QTest::newRow("díry a pořadí podle čísla")
        << QByteArray("[Historie]\nBarva3=3\nBarva1=1\nBarva16=16\nBarva17=17\nBarva0=0\n")
        << QList<TColor>{1, 3, 16};
    QTest::newRow("mezery a velikost písmen")
        << QByteArray("[historie]\n  barva1 =  42 \nBARVA2=0x10\n") << QList<TColor>{42, 16};
    QTest::newRow("binární smetí") << QByteArray("[Historie]\nBarva1=\x01\x02\xff\nBarva2=7\n")
                                   << QList<TColor>{7};
    QTest::newRow("bez sekce") << QByteArray("[Formular]\nBarva1=5\n") << QList<TColor>{};
}

void TestHistorie::poskozenaSekce()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<TColor>, ocekavane);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("Pigmo.ini"));
    QVERIFY(zapisSoubor(cesta, text));
    QCOMPARE(TIniSoubor(cesta).NactiHistorii(), ocekavane);
}

void TestHistorie::kratsiHistorieNenechaStare()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("Pigmo.ini"));
    QVERIFY(zapisSoubor(cesta, "; komentar\n[Historie]\nBarva1=1\nBarva2=2\nBarva3=3\n"
                               "Jiny=ponechat\n[Adresy]\nLink01=x\n"));
    const QList<TColor> kratsi = {9};
    QVERIFY(TIniSoubor(cesta).ZapisPriZavreni(TIniHodnoty(), 0, 0, 0, nullptr, &kratsi));
    const QByteArray obsah = obsahSouboru(cesta);
    QVERIFY2(obsah.contains("[Historie]\nBarva1=9\nBarva2=\nBarva3=\nJiny=ponechat\n[Adresy]\n"
                            "Link01=x\n"),
             obsah.constData());
    QVERIFY(obsah.startsWith("; komentar\n"));
    QVERIFY(!obsah.contains("Barva4"));
    QCOMPARE(TIniSoubor(cesta).NactiHistorii(), kratsi);
}

void TestHistorie::zapisBezHistorieNechaSekci()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("Pigmo.ini"));
    const QByteArray historie = "[Historie]\nBarva1=1\nBarva2=2\n";
    QVERIFY(zapisSoubor(cesta, historie));
    QVERIFY(TIniSoubor(cesta).ZapisPriZavreni(TIniHodnoty(), 0, 0, 0));
    QVERIFY(obsahSouboru(cesta).startsWith(historie));
    QCOMPARE(TIniSoubor(cesta).NactiHistorii(), (QList<TColor>{1, 2}));
}

void TestHistorie::odstinSKontrastem_data()
{
    QTest::addColumn<QString>("barva");
    QTest::addColumn<QString>("druha");
    QTest::newRow("oranžová na bílé") << "#FF8000" << "#FFFFFF";
    QTest::newRow("žlutá na bílé") << "#FFFF00" << "#FFFFFF";
    QTest::newRow("tmavě modrá na černé") << "#000080" << "#000000";
    QTest::newRow("šedá na bílé") << "#777777" << "#FFFFFF";
    QTest::newRow("šedá na černé") << "#595959" << "#000000";
    QTest::newRow("světle modrá na bílé") << "#A6CAF0" << "#FFFFFF";
    QTest::newRow("zelená na tmavě šedé") << "#00A000" << "#303030";
    QTest::newRow("fialová na žluté") << "#C040C0" << "#FFFF80";
    QTest::newRow("na střední šedé") << "#808080" << "#767676";
}

void TestHistorie::odstinSKontrastem()
{
    QFETCH(QString, barva);
    QFETCH(QString, druha);
    const TColor a = ZQColor(QColor(barva));
    const TColor b = ZQColor(QColor(druha));
    const TColor v = OdstinSKontrastem(a, b);
    QVERIFY2(KontrastniPomer(v, b) >= KontrastAA,
             qPrintable(QStringLiteral("%1 dává %2 s poměrem %3")
                            .arg(barva, NaQColor(v).name())
                            .arg(KontrastniPomer(v, b))));
    const QColor puvodni = NaQColor(a).toHsl();
    const QColor vysledek = NaQColor(v).toHsl();
    // A grey stays grey; a colour keeps its hue unless it had to go all the
    // way to black or white.
    if (puvodni.hslHue() < 0) {
        QCOMPARE(vysledek.hslHue(), -1);
    } else if (vysledek.lightness() > 10 && vysledek.lightness() < 245) {
        const int rozdil = qAbs(vysledek.hslHue() - puvodni.hslHue());
        QVERIFY2(qMin(rozdil, 360 - rozdil) <= 3,
                 qPrintable(QStringLiteral("odstín %1 -> %2 (%3)")
                                .arg(puvodni.hslHue())
                                .arg(vysledek.hslHue())
                                .arg(NaQColor(v).name())));
    }
    // Nearest: one step of lightness back toward the original no longer
    // reaches the goal.
    const double l = vysledek.lightnessF();
    const double krok = (puvodni.lightnessF() > l ? 1.0 : -1.0) / 255;
    const QColor blizsi = QColor::fromHslF(puvodni.hslHueF(), puvodni.hslSaturationF(),
                                           float(qBound(0.0, l + krok, 1.0)));
    if (ZQColor(blizsi.toRgb()) != a && qAbs(l - puvodni.lightnessF()) > 1.0 / 255)
        QVERIFY2(KontrastniPomer(ZQColor(blizsi.toRgb()), b) < KontrastAA,
                 qPrintable(NaQColor(v).name()));
}

void TestHistorie::odstinUzVyhovuje()
{
    for (const char *c : {"#000000", "#595959", "#0000FF"})
        QCOMPARE(OdstinSKontrastem(ZQColor(QColor(c)), 16777215), ZQColor(QColor(c)));
}

void TestHistorie::paletaGimp()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("h.gpl"));
    const QList<TColor> barvy = {RGBBarva(255, 128, 0), 0, RGBBarva(1, 22, 133)};
    QString chyba;
    QVERIFY2(UlozPaletuGimp(cesta, barvy, QStringLiteral("Pigmo – historie\nx"), &chyba),
             qPrintable(chyba));
    QCOMPARE(obsahSouboru(cesta), QByteArray("GIMP Palette\n"
                                             "Name: Pigmo – historie x\n"
                                             "Columns: 8\n"
                                             "#\n"
                                             "255 128   0\t#FF8000\n"
                                             "  0   0   0\t#000000\n"
                                             "  1  22 133\t#011685\n"));
}

void TestHistorie::paletaDoNezapisovatelneSlozky()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("chybi/h.gpl"));
    QString chyba;
    QVERIFY(!UlozPaletuGimp(cesta, {1}, QStringLiteral("p"), &chyba));
    QVERIFY2(chyba.startsWith(QStringLiteral("Paletu se nepodařilo uložit do souboru")),
             qPrintable(chyba));
    QVERIFY(chyba.contains(QStringLiteral("h.gpl")));
}

QTEST_GUILESS_MAIN(TestHistorie)
#include "tst_historie.moc"
