// The picture eyedropper: listing the pictures, picking pixels, accepting
// and leaving, remembering its place, pictures opened, dropped or pasted
// from elsewhere, and pictures that cannot be opened.
#include "Hlavni_f/Hlavni.h"
#include "TabulkaBarev_f/TabulkaBarev.h"
#include "Vyber/Lupa.h"
#include "TestPomucky.h"
#include "ZapisBmp.h"
#include "ZapisPng.h"
#include "util/Platforma.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

const QString nenalezen = QStringLiteral("Není nalezen žádný obrázek");

QByteArray vzor(int w, int h, int bitu, bool shora)
{
    return ZapisBmp::Data(w, h, bitu, shora, [w, h](int x, int y) { return ZapisBmp::Vzor(x, y, w, h); });
}

template <class T> T *prvek(QWidget *okno, const char *jmeno)
{
    T *p = okno->findChild<T *>(QLatin1String(jmeno));
    if (!p)
        qFatal("missing control %s", jmeno);
    return p;
}
QComboBox *seznam(QWidget *o) { return prvek<QComboBox>(o, "ComboBox1"); }
QWidget *obraz(QWidget *o) { return prvek<QWidget>(o, "Image1"); }
QPushButton *ok(QWidget *o) { return prvek<QPushButton>(o, "Tl_Ok"); }
QString panel(QWidget *o, int i)
{
    return o->findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(i))->text();
}
TColor barvaVzorku(QWidget *o) { return ZQColor(prvek<QWidget>(o, "Panel3")->palette().color(QPalette::Window)); }

// The three status texts of a colour.
QStringList texty(QWidget *o) { return {panel(o, 1), panel(o, 2), panel(o, 3)}; }

int spust(QDialog &dialog, std::function<void(QDialog *)> akce)
{
    TestPomucky::PriModalnimOkne([akce](QWidget *w) {
        auto *d = qobject_cast<QDialog *>(w);
        // Enter and Esc are shortcuts of the active window.
        if (QTest::qWaitForWindowActive(d))
            akce(d);
        if (d && d->isVisible())
            d->done(99);
    });
    return dialog.exec();
}

QSlider *jezdec(THlavni &h, const char *jmeno) { return prvek<QSlider>(&h, jmeno); }
TColor barvaHlavniho(THlavni &h)
{
    return RGBBarva(jezdec(h, "RTrack")->value(), jezdec(h, "GTrack")->value(), jezdec(h, "BTrack")->value());
}


// A picture of four solid quarters, 32 x 32: red, green / blue, white.
QImage ctvrtiny()
{
    QImage obr(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            obr.setPixel(x, y, y < 16 ? (x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                      : (x < 16 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return obr;
}

QByteArray zakoduj(const QImage &obr, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    obr.save(&buffer, format, 100);
    return data;
}

// Drops the file on `cil` as a file manager does.
void upust(QWidget *cil, const QString &cesta)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(cesta)});
    const QPoint bod = cil->rect().center();
    QDragEnterEvent vstup(bod, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(cil, &vstup);
    QVERIFY(vstup.isAccepted());
    QDropEvent pusteni(QPointF(bod), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(cil, &pusteni);
    QVERIFY(pusteni.isAccepted());
}

// Closes the next message box whenever it shows, whatever other modal window
// (the file dialog) is still on its way out, and hands back its text.
void zavriDalsiZpravu(QString *text, QMessageBox::Icon *ikona)
{
    auto *casovac = new QTimer;
    auto zbyva = std::make_shared<int>(6000);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, text, ikona, zbyva] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                *text = box->text();
                *ikona = box->icon();
                casovac->deleteLater();
                casovac->stop();
                box->accept();
                return;
            }
        }
        if (--*zbyva <= 0) {
            casovac->stop();
            casovac->deleteLater();
        }
    });
    casovac->start(10);
}

// Chooses the file in the file dialog that the button opens; `potom` runs
// once the dialog is closed, before the file is opened.
void otevriDialogem(QWidget *okno, const QString &cesta, std::function<void()> potom = {})
{
    // The file dialog is looked for among the top-level windows rather than
    // as the active modal widget, which may still name a window on its way out.
    bool dialog = false;
    auto *casovac = new QTimer;
    auto zbyva = std::make_shared<int>(6000);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, zbyva, &dialog, cesta, potom] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QFileDialog *>(w);
            if (d && d->isVisible()) {
                casovac->stop();
                casovac->deleteLater();
                dialog = true;
                // Typed as a whole path, as a user may: selectFile() moves
                // to the folder in the background, and accepting before it
                // got there would look for the file in the old folder.
                d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(cesta);
                static_cast<QDialog *>(d)->accept();
                if (potom)
                    potom();
                return;
            }
        }
        if (--*zbyva <= 0) {
            casovac->stop();
            casovac->deleteLater();
        }
    });
    casovac->start(10);
    QTest::mouseClick(prvek<QToolButton>(okno, "Tl_Otevrit"), Qt::LeftButton);
    QVERIFY(dialog);
}

} // namespace

class TestTabulkaBarev : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_adresar;
    QTemporaryDir m_domov;
    QString cesta(const QString &jmeno) const { return m_adresar->filePath(jmeno); }
    QString adresar() const { return m_adresar->path() + QLatin1Char('/'); }
    void uloz(const QString &jmeno, const QByteArray &data) { QVERIFY(ZapisBmp::Uloz(cesta(jmeno), data)); }

private slots:
    void initTestCase()
    {
        // The file dialog starts in the home folder; the test's own keeps it
        // from reading whatever lies in the real one.
        QVERIFY(m_domov.isValid());
        qputenv("HOME", QFile::encodeName(m_domov.path()));
        // Qt's settings would be written under this home too.
        qunsetenv("XDG_CONFIG_HOME");
    }

    void init()
    {
        m_adresar = std::make_unique<QTemporaryDir>();
        QVERIFY(m_adresar->isValid());
        Platforma::NastavAdresarProTesty(m_adresar->path());
    }

    void prvniOtevreniBezNastaveni()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(8, 6, 24, false));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Výběr barvy kapátkem z obrázku"));
        QCOMPARE(texty(&okno), QStringList({QStringLiteral("DEC: 16777215"), QStringLiteral("HEX: #FFFFFF"),
                                            QStringLiteral("R: 255, G: 255, B: 255")}));
        QCOMPARE(barvaVzorku(&okno), TColor(0xFFFFFF));
        QVERIFY(!ok(&okno)->isEnabled());
        QCOMPARE(prvek<QWidget>(&okno, "Panel3")->parentWidget(), prvek<QWidget>(&okno, "StatusBar1"));
        QCOMPARE(seznam(&okno)->currentText(), QStringLiteral("obr.bmp"));
        QCOMPARE(obraz(&okno)->size(), QSize(8, 6));
        QCOMPARE(okno.pos(), Platforma::Vycentruj(Platforma::VelikostObrazovky(), okno.frameGeometry().size()));
    }

    void vyberBodu_data()
    {
        QTest::addColumn<int>("bitu");
        QTest::addColumn<bool>("shora");
        QTest::addColumn<int>("tlacitko");
        QTest::addColumn<QPoint>("bod");
        QTest::addColumn<QStringList>("ocekavane");
        const QStringList cervena = {QStringLiteral("DEC: 255"), QStringLiteral("HEX: #FF0000"),
                                     QStringLiteral("R: 255, G: 0, B: 0")};
        const QStringList tyrkys = {QStringLiteral("DEC: 13478666"), QStringLiteral("HEX: #0AABCD"),
                                    QStringLiteral("R: 10, G: 171, B: 205")};
        const QStringList modra = {QStringLiteral("DEC: 16711680"), QStringLiteral("HEX: #0000FF"),
                                   QStringLiteral("R: 0, G: 0, B: 255")};
        QTest::newRow("24 zdola levym") << 24 << false << int(Qt::LeftButton) << QPoint(1, 1) << cervena;
        QTest::newRow("24 zdola pravym") << 24 << false << int(Qt::RightButton) << QPoint(1, 2) << tyrkys;
        QTest::newRow("24 zdola prostrednim") << 24 << false << int(Qt::MiddleButton) << QPoint(9, 7) << modra;
        QTest::newRow("8 shora levym") << 8 << true << int(Qt::LeftButton) << QPoint(1, 2) << tyrkys;
        QTest::newRow("8 shora pravym") << 8 << true << int(Qt::RightButton) << QPoint(9, 7) << modra;
        QTest::newRow("8 shora prostrednim") << 8 << true << int(Qt::MiddleButton) << QPoint(2, 1) << cervena;
    }

    void vyberBodu()
    {
        QFETCH(int, bitu);
        QFETCH(bool, shora);
        QFETCH(int, tlacitko);
        QFETCH(QPoint, bod);
        QFETCH(QStringList, ocekavane);
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, bitu, shora));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(obraz(&okno), Qt::MouseButton(tlacitko), Qt::ShiftModifier, bod);
        QCOMPARE(texty(&okno), ocekavane);
        QVERIFY(ok(&okno)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ok(&okno));
        QCOMPARE(h.TabulkaVybranaBarva, 16777215); // only OK stores it
    }

    // The magnifier shows the pixel under the pointer before any click;
    // Shift+wheel over the picture widens its averaging area, whose mean a
    // click then takes; beyond the picture's edge nothing counts.
    void lupaPriNajeti_data()
    {
        QTest::addColumn<QPoint>("bod");
        QTest::addColumn<int>("otoceni");
        QTest::addColumn<TColor>("barva");
        // A checker: white where x + y is even.
        QTest::newRow("jeden bod bily") << QPoint(5, 5) << 0 << TColor(0xFFFFFF);
        QTest::newRow("jeden bod cerny") << QPoint(5, 6) << 0 << TColor(0);
        QTest::newRow("3x3 na bilem") << QPoint(5, 5) << 1 << RGBBarva(142, 142, 142);
        QTest::newRow("3x3 v rohu") << QPoint(19, 19) << 1 << RGBBarva(128, 128, 128);
        QTest::newRow("5x5 na cernem") << QPoint(6, 5) << 2 << RGBBarva(122, 122, 122);
    }

    void lupaPriNajeti()
    {
        QFETCH(QPoint, bod);
        QFETCH(int, otoceni);
        QFETCH(TColor, barva);
        uloz(QStringLiteral("sachy.bmp"), ZapisBmp::Data(20, 20, 24, false, [](int x, int y) {
                 return (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
             }));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QWidget *plocha = obraz(&okno);
        auto *lupa = okno.findChild<TLupa *>(QStringLiteral("LupaObrazku"));
        QVERIFY(lupa);
        QVERIFY(!lupa->isVisible());
        QMouseEvent pohyb(QEvent::MouseMove, QPointF(bod),
                          plocha->mapToGlobal(QPointF(bod)), Qt::NoButton, {}, {});
        QApplication::sendEvent(plocha, &pohyb);
        QVERIFY(lupa->isVisible());
        for (int i = 0; i < otoceni; ++i) {
            QWheelEvent kolecko(QPointF(bod), plocha->mapToGlobal(QPointF(bod)), QPoint(),
                                QPoint(0, 120), Qt::NoButton, Qt::ShiftModifier,
                                Qt::NoScrollPhase, false);
            QApplication::sendEvent(plocha, &kolecko);
        }
        QCOMPARE(ZQColor(lupa->Barva()), barva);
        QTest::mouseClick(plocha, Qt::LeftButton, {}, bod);
        QCOMPARE(barvaVzorku(&okno), barva);
        QEvent odchod(QEvent::Leave);
        QApplication::sendEvent(plocha, &odchod);
        QVERIFY(!lupa->isVisible());
    }

    // The pixel read is the stored one, whatever the scroll position.
    void vyberPoPosunu()
    {
        const int w = 900, h = 700;
        uloz(QStringLiteral("velky.bmp"),
             ZapisBmp::Data(w, h, 24, false, [](int x, int y) { return qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256); }));
        TIniHodnoty hodnoty;
        TTabulkaBarev okno(hodnoty, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto *plocha = prvek<QScrollArea>(&okno, "ScrollBox1");
        plocha->ensureVisible(850, 650, 0, 0);
        QVERIFY(plocha->horizontalScrollBar()->value() > 0);
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(850, 650));
        QCOMPARE(barvaVzorku(&okno), RGBBarva(850 % 256, 650 % 256, 3 * 16 + 2));
    }

    void okPresHlavniOkno()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        THlavni hlavni;
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        QStringList puvody;
        hlavni.SledovaniSynchronizace = [&puvody](const QString &p) { puvody << p; };
        TestPomucky::PriModalnimOkne([](QWidget *w) {
            QTest::mouseClick(obraz(w), Qt::LeftButton, {}, QPoint(1, 2));
            QTest::mouseClick(ok(w), Qt::LeftButton);
            if (w->isVisible())
                w->close();
        });
        QTest::mouseClick(prvek<QPushButton>(&hlavni, "Tl_TabulkaBarev"), Qt::LeftButton);
        QCOMPARE(barvaHlavniho(hlavni), RGBBarva(10, 171, 205));
        QCOMPARE(hlavni.IniHodnoty.TabulkaVybranaBarva, int(RGBBarva(10, 171, 205)));
        QCOMPARE(hlavni.IniHodnoty.TabulkaVybranyObrazek, QStringLiteral("obr.bmp"));
        QVERIFY(!puvody.isEmpty());
        QCOMPARE(puvody.last(), QStringLiteral("Tl_TabulkaBarev"));
        QVERIFY(hlavni.findChildren<TTabulkaBarev *>().isEmpty());
    }

    void enterBezVyberu_data()
    {
        QTest::addColumn<int>("ulozena");
        QTest::newRow("bez nastaveni") << 16777215;
        QTest::newRow("ulozena barva") << int(RGBBarva(1, 2, 3));
    }

    // Enter accepts the restored colour, wherever the focus is.
    void enterBezVyberu()
    {
        QFETCH(int, ulozena);
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        THlavni hlavni;
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        hlavni.IniHodnoty.TabulkaVybranaBarva = ulozena;
        bool okVypnuto = false;
        bool aktivni = false;
        TestPomucky::PriModalnimOkne([&](QWidget *w) {
            okVypnuto = !ok(w)->isEnabled();
            aktivni = QTest::qWaitForWindowActive(w);
            QTest::keyClick(seznam(w), Qt::Key_Return);
            if (w->isVisible())
                w->close();
        });
        QTest::mouseClick(prvek<QPushButton>(&hlavni, "Tl_TabulkaBarev"), Qt::LeftButton);
        QVERIFY(aktivni);
        QVERIFY(okVypnuto);
        QCOMPARE(barvaHlavniho(hlavni), TColor(ulozena));
        QCOMPARE(hlavni.IniHodnoty.TabulkaVybranaBarva, ulozena);
    }

    // A pick left with Esc is forgotten; the place is stored all the same.
    void escPoVyberu()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        THlavni hlavni;
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        QStringList puvody;
        hlavni.SledovaniSynchronizace = [&puvody](const QString &p) { puvody << p; };
        hlavni.IniHodnoty.TabulkaSirka = 0;
        QPoint poloha;
        bool aktivni = false;
        TestPomucky::PriModalnimOkne([&](QWidget *w) {
            aktivni = QTest::qWaitForWindowActive(w);
            QTest::mouseClick(obraz(w), Qt::LeftButton, {}, QPoint(1, 1));
            w->move(77, 66);
            poloha = w->pos();
            QTest::keyClick(ok(w), Qt::Key_Escape);
            if (w->isVisible())
                w->close();
        });
        QTest::mouseClick(prvek<QPushButton>(&hlavni, "Tl_TabulkaBarev"), Qt::LeftButton);
        QVERIFY(aktivni);
        QVERIFY(puvody.isEmpty());
        QCOMPARE(barvaHlavniho(hlavni), TColor(0));
        QCOMPARE(hlavni.IniHodnoty.TabulkaVybranaBarva, 16777215);
        QCOMPARE(QPoint(hlavni.IniHodnoty.TabulkaZleva, hlavni.IniHodnoty.TabulkaZhora), poloha);
        QVERIFY(hlavni.IniHodnoty.TabulkaSirka >= 400);

        TTabulkaBarev znovu(hlavni.IniHodnoty, adresar());
        QCOMPARE(panel(&znovu, 2), QStringLiteral("HEX: #FFFFFF"));
    }

    void vysledkyDialogu()
    {
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        QCOMPARE(spust(okno, [](QDialog *d) { QTest::mouseClick(prvek<QPushButton>(d, "Tl_Storno"), Qt::LeftButton); }), 2);
        QCOMPARE(spust(okno, [](QDialog *d) { d->close(); }), 2);
        QCOMPARE(spust(okno, [](QDialog *d) { QTest::keyClick(seznam(d), Qt::Key_Escape); }), 2);
        QCOMPARE(spust(okno, [](QDialog *d) { QTest::keyClick(seznam(d), Qt::Key_Enter); }), 1);
    }

    void ulozenyObrazekBezOhleduNaVelikostPismen()
    {
        uloz(QStringLiteral("alfa.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("Beta.bmp"), vzor(6, 5, 24, false));
        uloz(QStringLiteral("gama.bmp"), vzor(7, 7, 8, true));
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("BETA.BMP");
        TTabulkaBarev okno(h, adresar());
        QCOMPARE(seznam(&okno)->currentText(), QStringLiteral("Beta.bmp"));
        QCOMPARE(obraz(&okno)->size(), QSize(6, 5));
    }

    void seznamJenObycejnychSouboru()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("VELKE.BMP"), vzor(4, 4, 24, false));
        uloz(QStringLiteral(".skryty.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("jiny.txt"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("obr.bmp.bak"), vzor(4, 4, 24, false));
        QVERIFY(QDir(m_adresar->path()).mkdir(QStringLiteral("slozka.bmp")));
        TIniHodnoty h;
        // Listing runs no event loop: a handler would meet the window half built.
        bool udalostBehemStavby = false;
        QObject casovac; // ends the timer with the test
        QTimer::singleShot(0, &casovac, [&udalostBehemStavby] { udalostBehemStavby = true; });
        TTabulkaBarev okno(h, adresar());
        QVERIFY(!udalostBehemStavby);
        QStringList polozky;
        for (int i = 0; i < seznam(&okno)->count(); ++i)
            polozky << seznam(&okno)->itemText(i);
        polozky.sort();
        QCOMPARE(polozky, QStringList({QStringLiteral("VELKE.BMP"), QStringLiteral("obr.bmp")}));
    }

    void zadnyObrazek()
    {
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("obr.bmp");
        TTabulkaBarev okno(h, adresar());
        QCOMPARE(seznam(&okno)->count(), 0);
        QCOMPARE(seznam(&okno)->currentText(), nenalezen);
        QCOMPARE(panel(&okno, 1), QStringLiteral("DEC: 16777215"));
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!ok(&okno)->isEnabled());
        QCOMPARE(spust(okno, [](QDialog *d) { QTest::keyClick(seznam(d), Qt::Key_Escape); }), 2);
        QCOMPARE(h.TabulkaVybranyObrazek, nenalezen);

        // A later opening with a picture present loads the first one.
        uloz(QStringLiteral("obr.bmp"), vzor(5, 4, 24, false));
        TTabulkaBarev znovu(h, adresar());
        QCOMPARE(seznam(&znovu)->currentText(), QStringLiteral("obr.bmp"));
        QCOMPARE(obraz(&znovu)->size(), QSize(5, 4));
    }

    // Names with blanks, Czech letters and other characters list, load and
    // are found again from the record at the next opening.
    void nazvySDiakritikou()
    {
        const QStringList jmena = {QStringLiteral("modrá obloha č. 1.bmp"), QStringLiteral("Žluťoučký kůň.bmp"),
                                   QStringLiteral("日本 ümlaut.bmp")};
        for (int i = 0; i < jmena.size(); ++i)
            uloz(jmena[i], vzor(4 + i, 4, 24, false));
        for (int i = 0; i < jmena.size(); ++i) {
            TIniHodnoty h;
            {
                TTabulkaBarev okno(h, adresar());
                QCOMPARE(seznam(&okno)->count(), 3);
                const int k = seznam(&okno)->findText(jmena[i]);
                QVERIFY(k >= 0);
                seznam(&okno)->setCurrentIndex(k);
                emit seznam(&okno)->activated(k);
                QCOMPARE(obraz(&okno)->size(), QSize(4 + i, 4));
                okno.done(2);
            }
            QCOMPARE(h.TabulkaVybranyObrazek, jmena[i]);
            TTabulkaBarev znovu(h, adresar());
            QCOMPARE(seznam(&znovu)->currentText(), jmena[i]);
            QCOMPARE(obraz(&znovu)->size(), QSize(4 + i, 4));
        }
    }

    // The chosen name goes through the settings file and is found again by
    // the next run of the program.
    void nazevPrezijeRestart()
    {
        const QString jmeno = QStringLiteral("日本 žluťoučký.bmp");
        uloz(QStringLiteral("alfa.bmp"), vzor(4, 4, 24, false));
        uloz(jmeno, vzor(6, 5, 24, false));
        {
            THlavni hlavni;
            hlavni.IniHodnoty.PamatovatFormulare = true;
            hlavni.IniHodnoty.TabulkaVybranyObrazek = jmeno;
            TestPomucky::PriModalnimOkne([](QWidget *w) { w->close(); });
            QTest::mouseClick(prvek<QPushButton>(&hlavni, "Tl_TabulkaBarev"), Qt::LeftButton);
            QCOMPARE(hlavni.IniHodnoty.TabulkaVybranyObrazek, jmeno);
            hlavni.close();
        }
        THlavni dalsi;
        QCOMPARE(dalsi.IniHodnoty.TabulkaVybranyObrazek, jmeno);
        TTabulkaBarev okno(dalsi.IniHodnoty, dalsi.AdresarProgramu);
        QCOMPARE(seznam(&okno)->currentText(), jmeno);
        QCOMPARE(obraz(&okno)->size(), QSize(6, 5));
    }

    // Typed text completes to a listed name (letter case ignored) and loads it.
    void psaniDoplniNazev()
    {
        uloz(QStringLiteral("alfa.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("Beta.bmp"), vzor(6, 5, 24, false));
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("alfa.bmp");
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QComboBox *s = seznam(&okno);
        QLineEdit *edit = s->lineEdit();
        edit->selectAll();
        QTest::keyClicks(s, QStringLiteral("b"));
        QCOMPARE(s->currentText(), QStringLiteral("Beta.bmp"));
        QCOMPARE(edit->selectedText(), QStringLiteral("eta.bmp"));
        QCOMPARE(obraz(&okno)->size(), QSize(6, 5));
        QTest::keyClicks(s, QStringLiteral("E"));
        QCOMPARE(s->currentText(), QStringLiteral("Beta.bmp"));
        // Deleting the completed part keeps the deletion.
        QTest::keyClick(s, Qt::Key_Backspace);
        QCOMPARE(s->currentText(), QStringLiteral("Be"));
        QTest::keyClicks(s, QStringLiteral("x"));
        QCOMPARE(s->currentText(), QStringLiteral("Bex"));
        QCOMPARE(obraz(&okno)->size(), QSize(6, 5));
        QTest::keyClick(s, Qt::Key_Escape);
        QCOMPARE(h.TabulkaVybranyObrazek, QStringLiteral("Bex"));
        QCOMPARE(s->count(), 2);
    }

    void poskozenyObrazek_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("cast");
        QByteArray obri = vzor(4, 4, 24, false).left(54);
        obri[18] = char(0x60), obri[19] = char(0xEA), obri[20] = 0, obri[21] = 0; // 60000
        obri[22] = char(0x60), obri[23] = char(0xEA), obri[24] = 0, obri[25] = 0;
        QTest::newRow("text") << QByteArray("not a picture") << QStringLiteral("není obrázek ve formátu BMP");
        QTest::newRow("useknuty") << vzor(20, 20, 24, false).left(300) << QStringLiteral("poškozený");
        QTest::newRow("prazdny") << QByteArray() << QStringLiteral("není obrázek ve formátu BMP");
        QTest::newRow("60000 x 60000") << obri << QStringLiteral("příliš velký");
    }

    // The restored picture fails: a clear error box, and the window still
    // opens fully set up and usable.
    void poskozenyObrazek()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, cast);
        const QString jmeno = QStringLiteral("špatný obrázek.bmp");
        uloz(jmeno, data);
        uloz(QStringLiteral("dobry.bmp"), vzor(5, 4, 24, false));
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = jmeno;
        h.TabulkaVybranaBarva = int(RGBBarva(1, 2, 3));
        QString text, titulek;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        TestPomucky::ZavriZpravu(&text, &ikona, &titulek);
        TTabulkaBarev okno(h, adresar());
        QVERIFY2(text.contains(cast), qPrintable(text));
        QVERIFY2(text.contains(jmeno), qPrintable(text));
        QCOMPARE(ikona, QMessageBox::Critical);
        QCOMPARE(titulek, QStringLiteral("Pigmo"));
        QCOMPARE(prvek<QWidget>(&okno, "Panel3")->parentWidget(), prvek<QWidget>(&okno, "StatusBar1"));
        QCOMPARE(panel(&okno, 2), QStringLiteral("HEX: #010203"));
        QVERIFY(!ok(&okno)->isEnabled());
        QCOMPARE(seznam(&okno)->currentText(), jmeno);

        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!ok(&okno)->isEnabled());
        // Still usable: another picture loads and picks.
        QComboBox *s = seznam(&okno);
        s->lineEdit()->selectAll();
        QTest::keyClicks(s, QStringLiteral("d"));
        QCOMPARE(obraz(&okno)->size(), QSize(5, 4));
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(panel(&okno, 2), QStringLiteral("HEX: #FF0000"));
    }

    void souborOdstranenyPoVypisu()
    {
        uloz(QStringLiteral("alfa.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("zmizi.bmp"), vzor(6, 6, 24, false));
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("alfa.bmp");
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(QFile::remove(cesta(QStringLiteral("zmizi.bmp"))));
        QString text;
        TestPomucky::ZavriZpravu(&text);
        QComboBox *s = seznam(&okno);
        s->lineEdit()->selectAll();
        QTest::keyClicks(s, QStringLiteral("z"));
        QVERIFY2(text.contains(QStringLiteral("„zmizi.bmp“")), qPrintable(text));
        QVERIFY(okno.isVisible());
        // No picture is left that could be mistaken for the missing one.
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!ok(&okno)->isEnabled());
    }

    void obrazekZJinehoMista_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("zpusob");
        QTest::addColumn<bool>("schranka");
        for (const char *format : {"png", "jpg"}) {
            for (const char *zpusob : {"dialog", "upusteni", "upusteniNaSeznam", "schranka"})
                QTest::addRow("%s %s", format, zpusob)
                    << QString::fromLatin1(format) << QString::fromLatin1(zpusob)
                    << (qstrcmp(zpusob, "schranka") == 0);
        }
        QTest::newRow("obraz ve schrance") << QStringLiteral("png") << QStringLiteral("schrankaObraz") << true;
    }

    // A PNG or JPEG from another folder, opened by the button's file dialog,
    // dropped on the window or on the combo box, or pasted with Ctrl+V: shown
    // under its name, and its pixels picked like those of a listed picture.
    void obrazekZJinehoMista()
    {
        QFETCH(QString, format);
        QFETCH(QString, zpusob);
        QFETCH(bool, schranka);
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        QVERIFY(QDir(m_adresar->path()).mkdir(QStringLiteral("jinde")));
        const QString jmeno = QStringLiteral("snímek.") + format;
        const QString soubor = cesta(QStringLiteral("jinde/") + jmeno);
        const QByteArray data = zakoduj(ctvrtiny(), qPrintable(format));
        QVERIFY(ZapisBmp::Uloz(soubor, data));

        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(obraz(&okno)->size(), QSize(10, 8));
        if (zpusob == QLatin1String("dialog")) {
            otevriDialogem(&okno, soubor);
        } else if (zpusob == QLatin1String("upusteni")) {
            upust(prvek<QWidget>(&okno, "ScrollBox1")->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")), soubor);
        } else if (zpusob == QLatin1String("upusteniNaSeznam")) {
            upust(seznam(&okno)->lineEdit(), soubor);
        } else {
            auto *mime = new QMimeData;
            if (zpusob == QLatin1String("schranka"))
                mime->setData(format == QLatin1String("png") ? QStringLiteral("image/png")
                                                             : QStringLiteral("image/jpeg"),
                              data);
            else
                mime->setImageData(ctvrtiny());
            QGuiApplication::clipboard()->setMimeData(mime);
            // The combo box has the focus: Ctrl+V there pastes the picture,
            // not text.
            QCOMPARE(QApplication::focusWidget(), seznam(&okno));
            QTest::keyClick(seznam(&okno), Qt::Key_V, Qt::ControlModifier);
        }
        QTRY_COMPARE(obraz(&okno)->size(), QSize(32, 32));
        const QString nazev = schranka ? QStringLiteral("Obrázek ze schránky") : jmeno;
        QCOMPARE(seznam(&okno)->currentText(), nazev);

        const QList<QPair<QPoint, QRgb>> body = {{QPoint(4, 4), qRgb(255, 0, 0)},
                                                 {QPoint(27, 5), qRgb(0, 255, 0)},
                                                 {QPoint(6, 26), qRgb(0, 0, 255)}};
        for (const auto &[bod, barva] : body) {
            QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, bod);
            const TColor c = barvaVzorku(&okno);
            // JPEG is lossy: a solid block comes back within a few levels.
            QVERIFY2(qAbs(CervenaZ(c) - qRed(barva)) <= 3 && qAbs(ZelenaZ(c) - qGreen(barva)) <= 3
                         && qAbs(ModraZ(c) - qBlue(barva)) <= 3,
                     qPrintable(panel(&okno, 3)));
        }
        QVERIFY(ok(&okno)->isEnabled());
        QTest::mouseClick(ok(&okno), Qt::LeftButton);
        QCOMPARE(okno.result(), 1);
        QCOMPARE(h.TabulkaVybranaBarva, int(barvaVzorku(&okno)));
        QCOMPARE(h.TabulkaVybranyObrazek, nazev);
        // The file dialog keeps no state in Qt's settings file.
        QCOMPARE(TestPomucky::SouboryPod(m_domov.filePath(QStringLiteral(".config"))), QStringList());
    }

    void odmitnutyObrazekZJinehoMista_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("schranka");
        QTest::addColumn<QString>("cast");
        const QByteArray png = zakoduj(ctvrtiny(), "png");
        QTest::newRow("useknuty PNG") << png.left(png.size() / 2) << false << QStringLiteral("poškozený");
        QTest::newRow("PNG 30000 x 30000") << ZapisPng::Data(30000, 30000, 2, {}, {QByteArray(6, 0)}) << false
                                           << QStringLiteral("30000 × 30000 bodů a je příliš velký");
        QTest::newRow("PNG 20000 x 5000 ve schrance")
            << ZapisPng::Data(20000, 5000, 2, {}, {QByteArray(6, 0)}) << true << QStringLiteral("příliš velký");
        QTest::newRow("text") << QByteArray("no picture here") << false << QStringLiteral("není obrázek");
    }

    // A picture that cannot be opened is reported by name; the picture shown
    // before stays, under its own name.
    void odmitnutyObrazekZJinehoMista()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, schranka);
        QFETCH(QString, cast);
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        const QString soubor = cesta(QStringLiteral("zlý obrázek.png"));
        QVERIFY(ZapisBmp::Uloz(soubor, data));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QString text;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        if (schranka) {
            auto *mime = new QMimeData;
            mime->setData(QStringLiteral("image/png"), data);
            QGuiApplication::clipboard()->setMimeData(mime);
            TestPomucky::ZavriZpravu(&text, &ikona);
            QTest::keyClick(obraz(&okno), Qt::Key_V, Qt::ControlModifier);
        } else {
            zavriDalsiZpravu(&text, &ikona);
            otevriDialogem(&okno, soubor);
        }
        QTRY_VERIFY(!text.isEmpty());
        QVERIFY2(text.contains(cast), qPrintable(text));
        QVERIFY2(text.contains(schranka ? QStringLiteral("„Obrázek ze schránky“")
                                        : QStringLiteral("„zlý obrázek.png“")),
                 qPrintable(text));
        QCOMPARE(ikona, QMessageBox::Critical);
        QCOMPARE(obraz(&okno)->size(), QSize(10, 8));
        QCOMPARE(seznam(&okno)->currentText(), QStringLiteral("obr.bmp"));
    }

    // Without a picture on the clipboard, Ctrl+V in the combo box pastes
    // text; elsewhere in the window it says that there is no picture.
    void vlozeniBezObrazku()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(10, 8, 24, false));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        seznam(&okno)->lineEdit()->selectAll();
        QTest::keyClick(seznam(&okno), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(seznam(&okno)->currentText(), QStringLiteral("xyz"));

        QString text;
        TestPomucky::ZavriZpravu(&text);
        obraz(&okno)->setFocus();
        QTest::keyClick(obraz(&okno), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text, QStringLiteral("Ve schránce není žádný obrázek."));
        QCOMPARE(obraz(&okno)->size(), QSize(10, 8));
    }

    // A picture from the list folder, opened by the dialog, is that list item.
    void otevrenySouborZeSeznamu()
    {
        uloz(QStringLiteral("alfa.bmp"), vzor(4, 4, 24, false));
        uloz(QStringLiteral("beta.bmp"), vzor(6, 5, 24, false));
        TIniHodnoty h;
        h.TabulkaVybranyObrazek = QStringLiteral("alfa.bmp");
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        otevriDialogem(&okno, cesta(QStringLiteral("beta.bmp")));
        QCOMPARE(obraz(&okno)->size(), QSize(6, 5));
        QCOMPARE(seznam(&okno)->currentText(), QStringLiteral("beta.bmp"));
        QCOMPARE(seznam(&okno)->itemText(seznam(&okno)->currentIndex()), QStringLiteral("beta.bmp"));
    }

    // A palette picture whose pixels lie past its one-entry colour table is
    // painted and picked as black, the colour the window shows.
    void obrazekSKratkouPaletou()
    {
        QByteArray data("BM");
        auto p32 = [&data](quint32 v) { ZapisBmp::pridej32(data, v); };
        p32(14 + 40 + 4 + 8);
        p32(0);
        p32(14 + 40 + 4);
        for (quint32 v : {40u, 2u, 2u})
            p32(v);
        ZapisBmp::pridej16(data, 1);
        ZapisBmp::pridej16(data, 8);
        for (quint32 v : {0u, 8u, 2835u, 2835u, 1u, 0u})
            p32(v);
        data += QByteArray("\0\0\xFF\0", 4);               // the only colour: red
        data += QByteArray("\xFF\0\0\0\xFF\xFF\0\0", 8); // rows: [255, 0], [255, 255]
        uloz(QStringLiteral("paleta.bmp"), data);
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QImage obrazovka = obraz(&okno)->grab().toImage();
        for (const QPoint &bod : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, bod);
            const QRgb videna = obrazovka.pixel(bod);
            QCOMPARE(barvaVzorku(&okno), RGBBarva(qRed(videna), qGreen(videna), qBlue(videna)));
        }
        QCOMPARE(barvaVzorku(&okno), RGBBarva(255, 0, 0));
        QTest::mouseClick(obraz(&okno), Qt::LeftButton, {}, QPoint(0, 0));
        QCOMPARE(barvaVzorku(&okno), TColor(0));
    }

    // The open button sits in the free space between the combo box and OK,
    // which stay where they are designed, also at the minimum width.
    void tlacitkoOtevritNicNezakryva()
    {
        TIniHodnoty h;
        h.PamatovatFormulare = true;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto *otevrit = prvek<QToolButton>(&okno, "Tl_Otevrit");
        QCOMPARE(otevrit->text(), QStringLiteral("Otevřít…"));
        QVERIFY(otevrit->isVisible());
        const QRect seznamu = seznam(&okno)->geometry();
        QCOMPARE(seznamu.size(), QSize(185, 21));
        QCOMPARE(ok(&okno)->size(), QSize(75, 25));
        QVERIFY(otevrit->geometry().left() > seznamu.right());
        QVERIFY(otevrit->geometry().right() < ok(&okno)->geometry().left());
        // The designed client width still holds every control of the top panel.
        QVERIFY(okno.minimumSizeHint().width() <= 392);
    }

    void polohaAVelikost_data()
    {
        QTest::addColumn<int>("sirka");
        QTest::addColumn<int>("vyska");
        QTest::addColumn<QSize>("ocekavana");
        QTest::newRow("nulove") << 0 << 0 << QSize(400, 330);
        QTest::newRow("male") << 200 << 500 << QSize(400, 500);
        QTest::newRow("vetsi") << 640 << 480 << QSize(640, 480);
    }

    void polohaAVelikost()
    {
        QFETCH(int, sirka);
        QFETCH(int, vyska);
        QFETCH(QSize, ocekavana);
        TIniHodnoty h;
        h.PamatovatFormulare = true;
        // Partly off the screen, the title bar on it: applied exactly.
        h.TabulkaZleva = -20;
        h.TabulkaZhora = 500;
        h.TabulkaSirka = sirka;
        h.TabulkaVyska = vyska;
        TTabulkaBarev okno(h, adresar());
        QCOMPARE(okno.pos(), QPoint(-20, 500));
        QCOMPARE(okno.frameGeometry().size(), ocekavana);
        okno.done(2);
        QCOMPARE(QSize(h.TabulkaSirka, h.TabulkaVyska), ocekavana);
        QCOMPARE(QPoint(h.TabulkaZleva, h.TabulkaZhora), QPoint(-20, 500));
    }

    // The buttons follow the right edge and the picture area grows; the
    // window cannot be made smaller than its minimum.
    void zmenaVelikosti()
    {
        uloz(QStringLiteral("obr.bmp"), vzor(4, 4, 24, false));
        TIniHodnoty h;
        TTabulkaBarev okno(h, adresar());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto *panel1 = prvek<QWidget>(&okno, "Panel1");
        auto *storno = prvek<QWidget>(&okno, "Tl_Storno");
        auto *plocha = prvek<QWidget>(&okno, "ScrollBox1");
        const int odstup = panel1->width() - storno->geometry().right();
        const int mezera = storno->x() - ok(&okno)->geometry().right();
        const QSize puvodniPlocha = plocha->size();
        okno.resize(okno.width() + 200, okno.height() + 100);
        QTRY_COMPARE(panel1->width() - storno->geometry().right(), odstup);
        QCOMPARE(storno->x() - ok(&okno)->geometry().right(), mezera);
        QCOMPARE(plocha->size(), puvodniPlocha + QSize(200, 100));
        QVERIFY(odstup < 12);
        okno.resize(100, 100);
        QTRY_VERIFY(okno.frameGeometry().width() >= 400);
        QVERIFY(okno.frameGeometry().height() >= 330);
    }
};

QTEST_MAIN(TestTabulkaBarev)
#include "tst_tabulkabarev.moc"
