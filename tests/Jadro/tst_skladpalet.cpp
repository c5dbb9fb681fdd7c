// The folder of the user's palettes: kept across a restart, never written
// over a file another program changed, lines Pigmo does not use kept.
#include "Jadro/SkladPalet.h"
#include "SouborPomucky.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

TPaleta paleta(const QString &nazev, std::initializer_list<TBarvaPalety> barvy)
{
    TPaleta p;
    p.nazev = nazev;
    p.barvy = barvy;
    return p;
}

} // namespace

class TestSkladPalet : public QObject {
    Q_OBJECT

private slots:
    void poRestartu();
    void cizimProgramemZmeneny();
    void ciziRadkyPoUprave();
    void smazani();
    void necitelnySouborZustane();
};

void TestSkladPalet::poRestartu()
{
    QTemporaryDir tmp;
    const QString adresar = tmp.filePath(QStringLiteral("Pigmo/palety"));
    {
        TSkladPalet sklad(adresar);
        sklad.Nacti();
        QCOMPARE(sklad.Pocet(), 0);
        QString chyba;
        QVERIFY2(sklad.Zaloz(paleta(QStringLiteral("Žlutá/zelená"),
                                    {{RGBBarva(1, 2, 3), QStringLiteral("Šedivá"), {}}}),
                             &chyba) >= 0,
                 qPrintable(chyba));
        QVERIFY(sklad.Zaloz(paleta(QStringLiteral("Žlutá/zelená"), {}), &chyba) >= 0);
        QVERIFY(sklad.Zaloz(paleta(QStringLiteral("Akvarel"), {}), &chyba) >= 0);
        QCOMPARE(sklad.Paleta(0).nazev, QStringLiteral("Akvarel"));
    }
    TSkladPalet sklad(adresar);
    sklad.Nacti();
    QCOMPARE(sklad.Chyby(), QStringList());
    QCOMPARE(sklad.Pocet(), 3);
    QCOMPARE(sklad.Paleta(1).nazev, QStringLiteral("Žlutá/zelená"));
    QCOMPARE(sklad.Paleta(2).nazev, QStringLiteral("Žlutá/zelená"));
    QCOMPARE(sklad.Paleta(1).barvy.value(0).nazev + sklad.Paleta(2).barvy.value(0).nazev,
             QStringLiteral("Šedivá"));
    // Two palettes of one name, in two files; the separator is no folder.
    QCOMPARE(QDir(adresar).entryList(QDir::Files).size(), 3);
}

void TestSkladPalet::cizimProgramemZmeneny()
{
    QTemporaryDir tmp;
    TSkladPalet sklad(tmp.path());
    sklad.Nacti();
    QString chyba;
    const int i =
        sklad.Zaloz(paleta(QStringLiteral("Sdílená"), {{RGBBarva(1, 1, 1), {}, {}}}), &chyba);
    QVERIFY(i >= 0);
    const QString cesta = sklad.Cesta(i);
    const QByteArray cizi = "GIMP Palette\nName: Sdílená\n# z jiného programu\n9 9 9 nová\n";
    QVERIFY(zapisSoubor(cesta, cizi));
    TPaleta upravena = sklad.Paleta(i);
    upravena.barvy.append({RGBBarva(2, 2, 2), QStringLiteral("zastaralá"), {}});
    QVERIFY(!sklad.Uloz(i, upravena, &chyba));
    QVERIFY2(chyba.contains(QStringLiteral("jiný program")), qPrintable(chyba));
    QCOMPARE(obsahSouboru(cesta), cizi);
    const int j = sklad.Index(cesta);
    QCOMPARE(sklad.Paleta(j).barvy.size(), 1);
    QCOMPARE(sklad.Paleta(j).barvy[0].nazev, QStringLiteral("nová"));
    // Once read again, an edit goes through.
    TPaleta dalsi = sklad.Paleta(j);
    dalsi.barvy.append({RGBBarva(3, 3, 3), QStringLiteral("další"), {}});
    QVERIFY2(sklad.Uloz(j, dalsi, &chyba), qPrintable(chyba));
    QVERIFY(obsahSouboru(cesta).contains(
        "# z jiného programu\n  9   9   9\tnová\n  3   3   3\tdalší\n"));
}

void TestSkladPalet::ciziRadkyPoUprave()
{
    QTemporaryDir tmp;
    const QByteArray text =
        "GIMP Palette\nName: Stará\nColumns: 3\n# autor\n255 0 0 Červená\n# konec\n";
    QVERIFY(zapisSoubor(tmp.filePath(QStringLiteral("stará.gpl")), text));
    TSkladPalet sklad(tmp.path());
    sklad.Nacti();
    QCOMPARE(sklad.Pocet(), 1);
    TPaleta p = sklad.Paleta(0);
    p.nazev = QStringLiteral("Nová");
    p.barvy[0].nazev = QStringLiteral("Rudá");
    QString chyba;
    QVERIFY2(sklad.Uloz(0, p, &chyba), qPrintable(chyba));
    QCOMPARE(
        obsahSouboru(tmp.filePath(QStringLiteral("stará.gpl"))),
        QByteArray("GIMP Palette\nName: Nová\nColumns: 3\n# autor\n255   0   0\tRudá\n# konec\n"));
}

void TestSkladPalet::smazani()
{
    QTemporaryDir tmp;
    TSkladPalet sklad(tmp.path());
    sklad.Nacti();
    QString chyba;
    const int i = sklad.Zaloz(paleta(QStringLiteral("Pryč"), {}), &chyba);
    const QString cesta = sklad.Cesta(i);
    QSignalSpy zmeny(&sklad, &TSkladPalet::Zmeneno);
    QVERIFY2(sklad.Smaz(i, &chyba), qPrintable(chyba));
    QVERIFY(!QFile::exists(cesta));
    QCOMPARE(sklad.Pocet(), 0);
    QVERIFY(zmeny.count() >= 1);
}

void TestSkladPalet::necitelnySouborZustane()
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("rozbitá.gpl"));
    QVERIFY(zapisSoubor(cesta, "GIMP Palette\n1 2 x\n"));
    TSkladPalet sklad(tmp.path());
    sklad.Nacti();
    QCOMPARE(sklad.Pocet(), 0);
    QCOMPARE(sklad.Chyby().size(), 1);
    QVERIFY(sklad.Chyby()[0].contains(QStringLiteral("rozbitá.gpl")));
    QString chyba;
    QVERIFY(sklad.Zaloz(paleta(QStringLiteral("rozbitá"), {}), &chyba) >= 0);
    QCOMPARE(obsahSouboru(cesta), QByteArray("GIMP Palette\n1 2 x\n"));
}

QTEST_GUILESS_MAIN(TestSkladPalet)
#include "tst_skladpalet.moc"
