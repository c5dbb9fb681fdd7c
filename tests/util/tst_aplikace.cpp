// How the program introduces itself to the desktop: its desktop entry and
// the icon every window shows, also where no icon theme knows it.
#include "Jadro/Identita.h"
#include "util/Aplikace.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

class TestAplikace : public QObject {
    Q_OBJECT

private slots:
    // The desktop entry is named before the first window exists; the icon
    // comes once that window is on the screen, and every window shows it.
    void identita()
    {
        QWidget okno;
        QLineEdit pole(&okno);
        NastavIdentituAplikace(&okno);
        QCOMPARE(QGuiApplication::desktopFileName(), IdAplikace());
        QVERIFY(QGuiApplication::windowIcon().isNull());
        okno.show();
        QTRY_VERIFY(!okno.windowIcon().isNull());
        QCOMPARE(okno.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
        QWidget dalsi;
        QCOMPARE(dalsi.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }

    // A program run from its build tree finds no themed icon and draws the
    // bundled one, sharp at every size of the desktop's lists and panels.
    void ikonaVeVsechVelikostech_data()
    {
        QTest::addColumn<int>("rozmer");
        for (int r : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", r) << r;
    }
    void ikonaVeVsechVelikostech()
    {
        QFETCH(int, rozmer);
        const QIcon ikona = IkonaAplikace();
        QVERIFY(ikona.availableSizes().contains(QSize(rozmer, rozmer)));
        const QImage obrazek = ikona.pixmap(QSize(rozmer, rozmer), 1.0).toImage();
        QCOMPARE(obrazek.size(), QSize(rozmer, rozmer));
        // Transparent corners and the orange swatch in the upper half.
        QCOMPARE(obrazek.pixelColor(0, 0).alpha(), 0);
        const QColor stred = obrazek.pixelColor(rozmer / 2, rozmer / 4);
        QVERIFY2(stred.red() > 200 && stred.green() > 90 && stred.green() < 170 && stred.blue() < 60,
                 qPrintable(stred.name()));
    }

    // The eyedropper comes from its renders, at both sizes and sharp at each:
    // the transparent corner, the red drop at the tip, the dark bulb.
    void kapatko_data()
    {
        QTest::addColumn<int>("rozmer");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void kapatko()
    {
        QFETCH(int, rozmer);
        const QIcon ikona = IkonaKapatka();
        QVERIFY(ikona.availableSizes().contains(QSize(rozmer, rozmer)));
        const QImage obrazek = ikona.pixmap(QSize(rozmer, rozmer), 1.0).toImage();
        QCOMPARE(obrazek.size(), QSize(rozmer, rozmer));
        const auto bod = [&](double x, double y) {
            return obrazek.pixelColor(int(x * rozmer / 16), int(y * rozmer / 16));
        };
        QCOMPARE(bod(0, 0).alpha(), 0);
        const QColor kapka = bod(2.2, 13.8);
        QVERIFY2(kapka.red() > 180 && kapka.green() < 90 && kapka.blue() < 90, qPrintable(kapka.name()));
        const QColor banka = bod(11.5, 4.5);
        QVERIFY2(banka.alpha() == 255 && banka.lightness() < 80, qPrintable(banka.name()));
    }
};

QTEST_MAIN(TestAplikace)
#include "tst_aplikace.moc"
