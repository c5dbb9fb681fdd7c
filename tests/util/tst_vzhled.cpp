// How the forms meet the desktop's style: the group boxes look the same
// whichever way their frames are drawn.
#include "util/Vzhled.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

QImage vykresli(const QString &titulek, bool zaskrtavaci, bool primo)
{
    QWidget okno;
    okno.resize(240, 140);
    auto *skupina = new QGroupBox(titulek, &okno);
    skupina->setCheckable(zaskrtavaci);
    skupina->setGeometry(8, 8, 220, 120);
    if (primo)
        Vzhled::KresliRamySkupinPrimo(&okno);
    return okno.grab().toImage();
}

} // namespace

class TestVzhled : public QObject {
    Q_OBJECT

private slots:
    void ramecSkupinyJakoVeStylu_data()
    {
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<bool>("zaskrtavaci");
        QTest::newRow("s titulkem") << QStringLiteral("Výběr barvy") << false;
        QTest::newRow("bez titulku") << QString() << false;
        QTest::newRow("zaškrtávací bez titulku") << QString() << true;
    }
    void ramecSkupinyJakoVeStylu()
    {
        QFETCH(QString, titulek);
        QFETCH(bool, zaskrtavaci);
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) !=
            0)
            QSKIP("Only Fusion draws its group boxes from a picture");
        const QImage styl = vykresli(titulek, zaskrtavaci, false);
        const QImage primo = vykresli(titulek, zaskrtavaci, true);
        QCOMPARE(primo, styl);
        // The frame is there: some pixel differs from the window's ground.
        const QRgb pozadi = styl.pixel(2, 2);
        bool ramec = false;
        for (int y = 0; y < styl.height() && !ramec; ++y)
            ramec = styl.pixel(styl.width() / 2, y) != pozadi;
        QVERIFY(ramec);
    }
};

QTEST_MAIN(TestVzhled)
#include "tst_vzhled.moc"
