// The named web colour palette: its table, choosing a row by mouse, keys and
// wheel, and the way the main window takes the colour.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "Web_f/Web.h"
#include "Jadro/WebBarvy.h"
#include "util/Platforma.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QTableWidget *mrizka(QWidget *okno) { return okno->findChild<QTableWidget *>(QStringLiteral("Grid")); }
QPushButton *tlacitko(QWidget *okno, const char *jmeno)
{
    return okno->findChild<QPushButton *>(QLatin1String(jmeno));
}
TColor barvaPanelu(QWidget *okno)
{
    return ZQColor(okno->findChild<QWidget *>(QStringLiteral("Panel1"))->palette().color(QPalette::Window));
}
QString nazev(QWidget *okno) { return okno->findChild<QLabel *>(QStringLiteral("La_NazevBarvy"))->text(); }

// Centre of the cell as the grid's viewport sees it, scrolled into view.
QPoint stredBunky(QTableWidget *g, int radek, int sloupec)
{
    g->scrollToItem(g->item(radek, sloupec));
    return g->visualItemRect(g->item(radek, sloupec)).center();
}

void klikni(QTableWidget *g, int radek, int sloupec = 1)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, stredBunky(g, radek, sloupec));
}

void kolecko(QTableWidget *g, int zarezy)
{
    const QPoint bod = g->viewport()->rect().center();
    QWheelEvent e(bod, g->viewport()->mapToGlobal(bod), QPoint(), QPoint(0, 120 * zarezy), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &e);
}

// A double click as the platform delivers it: press, release, press,
// double click, release.
void dvojklik(QWidget *w, QPoint bod)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, bod);
    QTest::mousePress(w, Qt::LeftButton, {}, bod);
    QTest::mouseDClick(w, Qt::LeftButton, {}, bod);
    if (w->isVisible())
        QTest::mouseRelease(w, Qt::LeftButton, {}, bod);
}

int radekSNazvem(QTableWidget *g, const QString &jmeno)
{
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->item(r, 1)->text() == jmeno)
            return r;
    return -1;
}

// Runs `akce` inside the dialog's real modal loop; whatever `akce` leaves
// open is closed with result 99 so that a failing test cannot hang.
int spust(QDialog &dialog, std::function<void(QDialog *)> akce)
{
    TestPomucky::PriModalnimOkne([akce](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        // Enter and Esc act in the active window only.
        if (QTest::qWaitForWindowActive(d))
            akce(d);
        if (d->isVisible())
            d->done(99);
    });
    return dialog.exec();
}

} // namespace

class TestWeb : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_adresar;

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        Platforma::NastavAdresarProTesty(m_adresar.path());
    }

    void tabulkaMaZnameRozmery()
    {
        TIniHodnoty h;
        TWeb web(h);
        QTableWidget *g = mrizka(&web);
        QCOMPARE(g->rowCount(), 141);
        QCOMPARE(g->columnCount(), 6);
        const QStringList hlavicky = {QString(), QStringLiteral("Název"), QStringLiteral("HEX"),
                                      QStringLiteral("DEC"), QStringLiteral("RGB"), QString()};
        for (int s = 0; s < 6; ++s) {
            QCOMPARE(g->item(0, s)->text(), hlavicky[s]);
            QCOMPARE(g->horizontalHeaderItem(s)->text(), hlavicky[s]);
        }
        for (int r = 1; r <= 140; ++r) {
            QCOMPARE(g->item(r, 0)->text(), QString::number(r));
            QVERIFY(g->item(r, 5)->text().isEmpty());
        }
        QCOMPARE(web.windowTitle(), QStringLiteral("Pojmenované barvy HTML"));
    }

    void radky_data()
    {
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("rgb");
        QTest::newRow("1") << 1 << "Snow" << "$FAFAFF" << "16448255" << "255, 250, 250";
        QTest::newRow("30") << 30 << "Red" << "$0000FF" << "255" << "255, 0, 0";
        QTest::newRow("140") << 140 << "Black" << "$000000" << "0" << "0, 0, 0";
        QTest::newRow("73") << 73 << "Darkgreen" << "$006400" << "25600" << "0, 100, 0";
        QTest::newRow("100") << 100 << "DeepskyBlue" << "$FFBF00" << "16760576" << "0, 191, 255";
        QTest::newRow("127") << 127 << "Lightgrey" << "$D3D3D3" << "13882323" << "211, 211, 211";
        QTest::newRow("103") << 103 << "Navy" << "$800000" << "8388608" << "0, 0, 128";
        QTest::newRow("36") << 36 << "Gold" << "$00D7FF" << "55295" << "255, 215, 0";
        QTest::newRow("89") << 89 << "Cyan" << "$FFFF00" << "16776960" << "0, 255, 255";
        QTest::newRow("90") << 90 << "Aqua" << "$FFFF00" << "16776960" << "0, 255, 255";
        QTest::newRow("106") << 106 << "Magenta" << "$FF00FF" << "16711935" << "255, 0, 255";
        QTest::newRow("107") << 107 << "Fuchsia" << "$FF00FF" << "16711935" << "255, 0, 255";
    }

    void radky()
    {
        QFETCH(int, radek);
        QFETCH(QString, jmeno);
        QFETCH(QString, hex);
        QFETCH(QString, dec);
        QFETCH(QString, rgb);
        TIniHodnoty h;
        TWeb web(h);
        QTableWidget *g = mrizka(&web);
        QCOMPARE(g->item(radek, 0)->text(), QString::number(radek));
        QCOMPARE(g->item(radek, 1)->text(), jmeno);
        QCOMPARE(g->item(radek, 2)->text(), hex);
        QCOMPARE(g->item(radek, 3)->text(), dec);
        QCOMPARE(g->item(radek, 4)->text(), rgb);
    }

    // Values written out from the CSS colour keywords, independent of the table.
    void hodnotyCss_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("css");
        const char *dvojice[][2] = {
            {"FloralWhite", "#FFFAF0"},  {"OldLace", "#FDF5E6"},       {"CornSilk", "#FFF8DC"},
            {"AntiqueWhite", "#FAEBD7"}, {"PapayaWhip", "#FFEFD5"},    {"NavajoWhite", "#FFDEAD"},
            {"Burlywood", "#DEB887"},    {"Mintcream", "#F5FFFA"},     {"BlanchedAlmond", "#FFEBCD"},
            {"DarkOrange", "#FF8C00"},   {"IndianRed", "#CD5C5C"},     {"Crimson", "#DC143C"},
            {"Chocolate", "#D2691E"},    {"Firebrick", "#B22222"},     {"SaddleBrown", "#8B4513"},
            {"Peru", "#CD853F"},         {"PaleGoldenrod", "#EEE8AA"}, {"LightGoldenrodYellow", "#FAFAD2"},
            {"Chartreuse", "#7FFF00"},   {"GoldenRod", "#DAA520"},     {"OliveDrab", "#6B8E23"},
            {"DarkGoldenRod", "#B8860B"}, {"MediumSpringGreen", "#00FA9A"}, {"CornFlowerBlue", "#6495ED"},
            {"Indigo", "#4B0082"},       {"CadetBlue", "#5F9EA0"},     {"DodgerBlue", "#1E90FF"},
            {"MediumVioletRed", "#C71585"}, {"PaleVioletRed", "#DB7093"}, {"MediumPurple", "#9370DB"},
            {"Thistle", "#D8BFD8"},      {"LightSlateGray", "#778899"}, {"DarkSlategray", "#2F4F4F"},
            {"Gainsboro", "#DCDCDC"},    {"DarkGray", "#A9A9A9"},      {"DimGray", "#696969"},
        };
        for (const auto &d : dvojice)
            QTest::newRow(d[0]) << QString::fromLatin1(d[0]) << QString::fromLatin1(d[1]);
    }

    void hodnotyCss()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, css);
        TIniHodnoty h;
        TWeb web(h);
        QTableWidget *g = mrizka(&web);
        const int r = radekSNazvem(g, jmeno);
        QVERIFY(r > 0);
        const QColor c(css);
        QCOMPARE(g->item(r, 3)->text(), QString::number(RGBBarva(c.red(), c.green(), c.blue())));
        QCOMPARE(g->item(r, 4)->text(), QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()));
        // The HEX cell is the same value with the blue pair first.
        QCOMPARE(g->item(r, 2)->text(),
                 QStringLiteral("$") + css.mid(5, 2) + css.mid(3, 2) + css.mid(1, 2));
    }

    // Every name is a CSS keyword (letter case aside) with the keyword's
    // value, as the SVG colour list of the toolkit knows it.
    void celaTabulkaOdpovidaKlicovymSlovum()
    {
        QCOMPARE(PocetWebBarev, 140);
        QStringList videna;
        for (int i = 0; i < PocetWebBarev; ++i) {
            const QString id = QLatin1String(WebBarva(i).identifikator);
            QVERIFY(id.startsWith(QLatin1String("Web")));
            const QString klic = id.mid(3).toLower();
            QVERIFY2(QColor::isValidColor(klic), qPrintable(klic));
            const QColor c(klic);
            const QString hodnota = QLatin1String(WebBarva(i).hodnota);
            QCOMPARE(hodnota, QStringLiteral("$%1%2%3")
                                  .arg(c.blue(), 2, 16, QLatin1Char('0'))
                                  .arg(c.green(), 2, 16, QLatin1Char('0'))
                                  .arg(c.red(), 2, 16, QLatin1Char('0'))
                                  .toUpper());
            QVERIFY2(!videna.contains(klic), qPrintable(klic));
            videna << klic;
        }
        for (const char *chybi : {"rebeccapurple", "lightgray", "grey", "darkgrey", "dimgrey",
                                  "darkslategrey", "lightslategrey", "slategrey"})
            QVERIFY(!videna.contains(QLatin1String(chybi)));
    }

    // The swatch column shows each row's colour, also in the current cell.
    void vzorkyMajiBarvuRadku()
    {
        TIniHodnoty h;
        TWeb web(h);
        web.show();
        QVERIFY(QTest::qWaitForWindowExposed(&web));
        QTableWidget *g = mrizka(&web);
        klikni(g, 2, 5);
        QCOMPARE(g->currentRow(), 2);
        for (int r : {1, 2, 3, 30}) {
            const QPoint bod = stredBunky(g, r, 5);
            const QImage obraz = g->viewport()->grab().toImage();
            const QColor c = obraz.pixelColor(bod * obraz.devicePixelRatio());
            QCOMPARE(ZQColor(c), TColor(g->item(r, 3)->text().toUInt()));
        }
    }

    void otevreniBezVolby()
    {
        TIniHodnoty h;
        TWeb web(h);
        QCOMPARE(nazev(&web), QString());
        QVERIFY(!tlacitko(&web, "Tl_Ok")->isEnabled());
        QCOMPARE(barvaPanelu(&web), ZQColor(web.palette().color(QPalette::Window)));
        QTableWidget *g = mrizka(&web);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 1);
    }

    void umisteni_data()
    {
        QTest::addColumn<bool>("pamatovat");
        QTest::newRow("pamatovat") << true;
        QTest::newRow("na stred") << false;
    }

    void umisteni()
    {
        QFETCH(bool, pamatovat);
        TIniHodnoty h;
        h.PamatovatFormulare = pamatovat;
        // Partly off the screen, the title bar on it: applied exactly.
        h.WebZleva = -30;
        h.WebZhora = 500;
        TWeb web(h);
        const QPoint cekano = pamatovat ? QPoint(-30, 500)
                                        : Platforma::Vycentruj(Platforma::VelikostObrazovky(),
                                                               web.frameGeometry().size());
        QCOMPARE(web.pos(), cekano);
        QCOMPARE(web.size(), QSize(642, 578));
    }

    void klikNaPevneBunkyNevybira()
    {
        TIniHodnoty h;
        TWeb web(h);
        web.show();
        QVERIFY(QTest::qWaitForWindowExposed(&web));
        QTableWidget *g = mrizka(&web);
        QHeaderView *horni = g->horizontalHeader();
        QHeaderView *bocni = g->verticalHeader();
        QTest::mouseClick(horni->viewport(), Qt::LeftButton, {},
                          QPoint(horni->sectionViewportPosition(3) + 5, horni->height() / 2));
        QTest::mouseClick(bocni->viewport(), Qt::LeftButton, {},
                          QPoint(bocni->width() / 2, bocni->sectionViewportPosition(5) + 3));
        // Other buttons than the left one choose nothing either.
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, stredBunky(g, 4, 1));
        QTest::mouseClick(g->viewport(), Qt::MiddleButton, {}, stredBunky(g, 4, 1));
        QVERIFY(!tlacitko(&web, "Tl_Ok")->isEnabled());
        QCOMPARE(nazev(&web), QString());
        QCOMPARE(g->currentRow(), 1);
    }

    // Keys choose too, and never make a fixed cell current.
    void klavesnice()
    {
        TIniHodnoty h;
        TWeb web(h);
        web.show();
        QVERIFY(QTest::qWaitForWindowExposed(&web));
        QTableWidget *g = mrizka(&web);
        QTest::keyClick(g, Qt::Key_Up);
        QTest::keyClick(g, Qt::Key_Left);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 1);
        QVERIFY(!tlacitko(&web, "Tl_Ok")->isEnabled());
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(nazev(&web), QStringLiteral("FloralWhite"));
        QVERIFY(tlacitko(&web, "Tl_Ok")->isEnabled());
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g->currentRow(), 140);
        QCOMPARE(nazev(&web), QStringLiteral("Black"));
        QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 1);
        QCOMPARE(nazev(&web), QStringLiteral("Snow"));
        QCOMPARE(barvaPanelu(&web), TColor(16448255));
    }

    void kolecko()
    {
        TIniHodnoty h;
        TWeb web(h);
        web.show();
        QVERIFY(QTest::qWaitForWindowExposed(&web));
        QTableWidget *g = mrizka(&web);
        ::kolecko(g, 1); // up at row 1: nothing moves, nothing is chosen
        QCOMPARE(g->currentRow(), 1);
        QVERIFY(!tlacitko(&web, "Tl_Ok")->isEnabled());
        ::kolecko(g, -1);
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(nazev(&web), QStringLiteral("FloralWhite"));
        QVERIFY(tlacitko(&web, "Tl_Ok")->isEnabled());
        for (int i = 0; i < 150; ++i)
            ::kolecko(g, -1);
        QCOMPARE(g->currentRow(), 140);
        QCOMPARE(nazev(&web), QStringLiteral("Black"));
        ::kolecko(g, 3);
        QCOMPARE(g->currentRow(), 137);
        QCOMPARE(nazev(&web), QStringLiteral("DarkSlategray"));
        QCOMPARE(barvaPanelu(&web), TColor(0x4F4F2F));
        for (int i = 0; i < 150; ++i)
            ::kolecko(g, 1);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(nazev(&web), QStringLiteral("Snow"));
    }

    void enter()
    {
        TIniHodnoty h;
        TWeb web(h);
        bool otevrenoPoPrvnim = false;
        const int vysledek = spust(web, [&](QDialog *d) {
            QTableWidget *g = mrizka(d);
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClick(g, Qt::Key_Enter);
            otevrenoPoPrvnim = d->isVisible();
            klikni(g, 30, 2);
            QTest::keyClick(g, Qt::Key_Return);
        });
        QVERIFY(otevrenoPoPrvnim);
        QCOMPARE(vysledek, 1);
        QCOMPARE(web.Barva(), TColor(255));
    }

    // Enter on the focused Storno button presses Storno, not the default OK.
    void enterNaStornu()
    {
        TIniHodnoty h;
        TWeb web(h);
        const int vysledek = spust(web, [&](QDialog *d) {
            klikni(mrizka(d), 30, 2);
            tlacitko(d, "Tl_Storno")->setFocus();
            QTest::keyClick(tlacitko(d, "Tl_Storno"), Qt::Key_Return);
        });
        QCOMPARE(vysledek, 2);
    }

    void dvojklikNaHlavicku()
    {
        TIniHodnoty h;
        TWeb web(h);
        bool otevrenoPoPrvnim = false;
        bool okPovolenoPoPrvnim = true;
        const int vysledek = spust(web, [&](QDialog *d) {
            QTableWidget *g = mrizka(d);
            QHeaderView *horni = g->horizontalHeader();
            const QPoint bod(horni->sectionViewportPosition(1) + 10, horni->height() / 2);
            dvojklik(horni->viewport(), bod);
            otevrenoPoPrvnim = d->isVisible();
            okPovolenoPoPrvnim = tlacitko(d, "Tl_Ok")->isEnabled();
            klikni(g, 36);
            dvojklik(horni->viewport(), bod);
        });
        QVERIFY(otevrenoPoPrvnim);
        QVERIFY(!okPovolenoPoPrvnim);
        QCOMPARE(vysledek, 1);
        QCOMPARE(web.Barva(), RGBBarva(255, 215, 0));
    }

    // One double click on a row chooses it and takes it.
    void dvojklikNaRadek()
    {
        TIniHodnoty h;
        TWeb web(h);
        const int vysledek = spust(web, [&](QDialog *d) {
            QTableWidget *g = mrizka(d);
            dvojklik(g->viewport(), stredBunky(g, 64, 4));
        });
        QCOMPARE(vysledek, 1);
        QCOMPARE(web.Barva(), RGBBarva(0, 128, 0));
    }

    // Through the real main window and its "Web" button.
    void navyPresHlavniOkno()
    {
        THlavni hlavni;
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        QStringList puvody;
        hlavni.SledovaniSynchronizace = [&puvody](const QString &p) { puvody << p; };
        bool okNeniVychozi = false;
        TestPomucky::PriModalnimOkne([&](QWidget *w) {
            QTableWidget *g = mrizka(w);
            okNeniVychozi = !tlacitko(w, "Tl_Ok")->isDefault() || !tlacitko(w, "Tl_Ok")->isEnabled();
            klikni(g, 103);
            QTest::mouseClick(tlacitko(w, "Tl_Ok"), Qt::LeftButton);
            if (w->isVisible())
                w->close();
        });
        QTest::mouseClick(tlacitko(&hlavni, "Tl_WeboveBarvy"), Qt::LeftButton);
        QVERIFY(okNeniVychozi);
        QCOMPARE(hlavni.findChild<QSlider *>(QStringLiteral("RTrack"))->value(), 0);
        QCOMPARE(hlavni.findChild<QSlider *>(QStringLiteral("GTrack"))->value(), 0);
        QCOMPARE(hlavni.findChild<QSlider *>(QStringLiteral("BTrack"))->value(), 128);
        QCOMPARE(hlavni.findChild<QLineEdit *>(QStringLiteral("HEXEdit"))->text(), QStringLiteral("#000080"));
        QVERIFY(!puvody.isEmpty());
        QCOMPARE(puvody.last(), QStringLiteral("Web"));
        QCOMPARE(puvody.first(), QStringLiteral("BTrack"));
        QVERIFY(hlavni.findChildren<TWeb *>().isEmpty());
    }

    void zruseniZachovaBarvu_data()
    {
        QTest::addColumn<int>("zpusob");
        QTest::newRow("Esc") << 0;
        QTest::newRow("Storno") << 1;
        QTest::newRow("zaviraci policko") << 2;
    }

    // Leaving without OK keeps the colour but stores where the window was.
    void zruseniZachovaBarvu()
    {
        QFETCH(int, zpusob);
        THlavni hlavni;
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        hlavni.IniHodnoty.WebZleva = -1;
        hlavni.IniHodnoty.WebZhora = -1;
        QStringList puvody;
        hlavni.SledovaniSynchronizace = [&puvody](const QString &p) { puvody << p; };
        QPoint poloha;
        bool aktivni = false;
        TestPomucky::PriModalnimOkne([&](QWidget *w) {
            aktivni = QTest::qWaitForWindowActive(w);
            klikni(mrizka(w), 36);
            w->move(123, 45);
            poloha = w->pos();
            if (zpusob == 0)
                QTest::keyClick(mrizka(w), Qt::Key_Escape);
            else if (zpusob == 1)
                QTest::mouseClick(tlacitko(w, "Tl_Storno"), Qt::LeftButton);
            else
                w->close();
            if (w->isVisible())
                qobject_cast<QDialog *>(w)->done(99);
        });
        QTest::mouseClick(tlacitko(&hlavni, "Tl_WeboveBarvy"), Qt::LeftButton);
        QVERIFY(aktivni);
        QVERIFY(puvody.isEmpty());
        QCOMPARE(hlavni.findChild<QLineEdit *>(QStringLiteral("HEXEdit"))->text(), QStringLiteral("#000000"));
        QCOMPARE(QPoint(hlavni.IniHodnoty.WebZleva, hlavni.IniHodnoty.WebZhora), poloha);
    }

    void vysledkyDialogu()
    {
        TIniHodnoty h;
        TWeb web(h);
        QCOMPARE(spust(web, [](QDialog *d) { d->close(); }), 2);
        QCOMPARE(spust(web, [](QDialog *d) { QTest::keyClick(mrizka(d), Qt::Key_Escape); }), 2);
    }
};

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
