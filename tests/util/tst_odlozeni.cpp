// Work that waits for the first window: none of it runs before the window
// is painted, then all of it in the order it was given, also what a task
// gives on its way.
#include "util/Odlozeni.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

class TestOdlozeni : public QObject {
    Q_OBJECT

private slots:
    void ukolyPoPrvnimVykresleni()
    {
        QWidget okno;
        QLabel popisek(QStringLiteral("Pigmo"), &okno);
        QStringList poradi;
        Odlozeni::PoVykresleni(&okno, [&] {
            poradi << QStringLiteral("první");
            Odlozeni::PoVykresleni(&okno, [&] { poradi << QStringLiteral("z prvního"); });
        });
        Odlozeni::PoVykresleni(&okno, [&] { poradi << QStringLiteral("druhý"); });
        QTest::qWait(50);
        QVERIFY(poradi.isEmpty());

        okno.show();
        QTRY_COMPARE(poradi, QStringList({QStringLiteral("první"), QStringLiteral("druhý"),
                                          QStringLiteral("z prvního")}));
        okno.update();
        QTest::qWait(50);
        QCOMPARE(poradi.size(), 3);
    }
};

QTEST_MAIN(TestOdlozeni)
#include "tst_odlozeni.moc"
