// The full-screen preview on its own: what it looks like and what closes it.

#include "Cely_f/Cely.h"
#include "TestPomucky.h"

#include <QScreen>
#include <QtTest>

class TestCely : public QObject {
    Q_OBJECT

private slots:
    void vzhled();
    void udalosti_data();
    void udalosti();
};

void TestCely::vzhled()
{
    TCely cely;
    cely.NastavBarvu(RGBBarva(1, 2, 3));
    QCOMPARE(cely.Barva(), RGBBarva(1, 2, 3));
    QCOMPARE(cely.objectName(), QStringLiteral("Cely"));
    QCOMPARE(cely.windowTitle(), QStringLiteral("Cely"));
    QVERIFY(cely.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(cely.findChildren<QWidget *>().isEmpty());

    cely.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cely));
    QVERIFY(cely.windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(cely.geometry(), cely.screen()->geometry());
    // The colour fills the window.
    const QImage obraz = cely.grab().toImage();
    QCOMPARE(obraz.pixelColor(obraz.width() / 2, obraz.height() / 2), QColor(1, 2, 3));
}

void TestCely::udalosti_data()
{
    QTest::addColumn<int>("klavesa"); // 0: a mouse click
    QTest::addColumn<int>("modifikatory");
    QTest::addColumn<int>("tlacitko");
    QTest::addColumn<bool>("zavre");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 0 << true;
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << 0 << true;
    QTest::newRow("Ctrl+Escape") << int(Qt::Key_Escape) << int(Qt::ControlModifier) << 0 << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0 << 0 << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 0 << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0 << false;
    QTest::newRow("letter") << int(Qt::Key_Q) << 0 << 0 << false;
    QTest::newRow("arrow") << int(Qt::Key_Right) << 0 << 0 << false;
    QTest::newRow("left click") << 0 << 0 << int(Qt::LeftButton) << true;
    QTest::newRow("right click") << 0 << 0 << int(Qt::RightButton) << false;
    QTest::newRow("middle click") << 0 << 0 << int(Qt::MiddleButton) << false;
}

void TestCely::udalosti()
{
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    QFETCH(int, tlacitko);
    QFETCH(bool, zavre);

    TCely cely;
    bool zavreno = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        if (klavesa)
            QTest::keyClick(okno, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
        else
            QTest::mouseClick(okno, Qt::MouseButton(tlacitko), {}, QPoint(10, 10));
        zavreno = !okno->isVisible();
        if (!zavreno)
            QTest::keyClick(okno, Qt::Key_Escape);
    });
    const int vysledek = cely.exec();

    QCOMPARE(zavreno, zavre);
    QCOMPARE(vysledek, int(QDialog::Rejected));
}

QTEST_MAIN(TestCely)
#include "tst_cely.moc"
