// Where windows go: beside the main window on the side with room, at the
// far edge when neither side has room, and back onto a screen when a stored
// place has left every screen.
#include "util/Umisteni.h"

#include <QTest>

namespace {

const QRect maly(0, 0, 1280, 800);
const QRect velky(0, 0, 1920, 1080);
const QSize hlavniOkno(430, 340);

QRect hlavni(const QRect &plocha, const char *kde)
{
    const int y = 200;
    if (qstrcmp(kde, "vlevo") == 0)
        return QRect(QPoint(plocha.left(), y), hlavniOkno);
    if (qstrcmp(kde, "vpravo") == 0)
        return QRect(QPoint(plocha.right() + 1 - hlavniOkno.width(), y), hlavniOkno);
    return QRect(QPoint(plocha.center().x() - hlavniOkno.width() / 2, y), hlavniOkno);
}

} // namespace

class TestUmisteni : public QObject {
    Q_OBJECT

private slots:
    void vedle_data();
    void vedle();
    void nechraneneMista();
    void naObrazovce_data();
    void naObrazovce();
};

void TestUmisteni::vedle_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QString>("kde");
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<QString>("strana");
    const QSize uzke(700, 600);
    const QSize siroke(1000, 650);
    QTest::newRow("1280, vlevo, úzké") << maly << "vlevo" << uzke << "vpravo";
    QTest::newRow("1280, vpravo, úzké") << maly << "vpravo" << uzke << "vlevo";
    QTest::newRow("1280, uprostřed, úzké") << maly << "uprostred" << uzke << "okraj";
    QTest::newRow("1280, vlevo, široké") << maly << "vlevo" << siroke << "okraj";
    QTest::newRow("1920, vlevo, široké") << velky << "vlevo" << siroke << "vpravo";
    QTest::newRow("1920, uprostřed, široké") << velky << "uprostred" << siroke << "okraj";
    QTest::newRow("1920, vpravo, široké") << velky << "vpravo" << siroke << "vlevo";
    QTest::newRow("1920, uprostřed, úzké") << velky << "uprostred" << uzke << "vpravo";
}

void TestUmisteni::vedle()
{
    QFETCH(QRect, plocha);
    QFETCH(QString, kde);
    QFETCH(QSize, velikost);
    QFETCH(QString, strana);
    const QRect h = hlavni(plocha, kde.toLatin1().constData());
    const QRect okno(Umisteni::Vedle(h, velikost, plocha), velikost);
    QVERIFY(plocha.contains(okno));
    if (strana == QLatin1String("vpravo")) {
        QCOMPARE(okno.left(), h.right() + 1 + 4);
        QCOMPARE(okno.top(), h.top());
    } else if (strana == QLatin1String("vlevo")) {
        QCOMPARE(okno.right(), h.left() - 1 - 4);
        QCOMPARE(okno.top(), h.top());
    } else {
        // At the edge farthest from the main window's centre.
        const bool vpravo = h.center().x() - plocha.left() < plocha.right() - h.center().x();
        if (vpravo)
            QCOMPARE(okno.right(), plocha.right());
        else
            QCOMPARE(okno.left(), plocha.left());
    }
}

// With no side free, the window moves up or down to leave the main window's
// fields in view where the screen has the height for it.
void TestUmisteni::nechraneneMista()
{
    const QRect h = hlavni(maly, "uprostred");
    const QRect hex(h.right() - 80, h.top() + 40, 60, 22);
    const QRect konec(h.right() - 80, h.bottom() - 30, 75, 25);
    const QSize nizke(900, 230);
    const QRect okno(Umisteni::Vedle(h, nizke, maly, {hex, konec}), nizke);
    QVERIFY(maly.contains(okno));
    QVERIFY(!okno.intersects(hex));
    QVERIFY(!okno.intersects(konec));
    // Too tall to clear them: it still stays whole on the screen.
    const QSize vysoke(900, 780);
    const QRect velke(Umisteni::Vedle(h, vysoke, maly, {hex, konec}), vysoke);
    QVERIFY(maly.contains(velke));
}

void TestUmisteni::naObrazovce_data()
{
    QTest::addColumn<QPoint>("ulozena");
    QTest::addColumn<QPoint>("ocekavana");
    const QSize okno(600, 400);
    Q_UNUSED(okno);
    QTest::newRow("na první") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("na druhé") << QPoint(1500, 100) << QPoint(1500, 100);
    QTest::newRow("titulek napůl vlevo venku") << QPoint(-300, 10) << QPoint(-300, 10);
    QTest::newRow("jen titulek přes okraj") << QPoint(100, -20) << QPoint(100, -20);
    QTest::newRow("nad obrazovkou") << QPoint(100, -100) << QPoint(100, 0);
    QTest::newRow("daleko vlevo") << QPoint(-5000, 300) << QPoint(0, 300);
    QTest::newRow("pod druhou") << QPoint(2000, 3000) << QPoint(2000, 1080 - 400);
    QTest::newRow("vpravo za druhou") << QPoint(9000, 50) << QPoint(1280 + 1920 - 600, 50);
}

void TestUmisteni::naObrazovce()
{
    QFETCH(QPoint, ulozena);
    QFETCH(QPoint, ocekavana);
    const QList<QRect> obrazovky = {maly, QRect(1280, 0, 1920, 1080)};
    QCOMPARE(Umisteni::NaObrazovce(ulozena, QSize(600, 400), obrazovky), ocekavana);
    QCOMPARE(Umisteni::NaObrazovce(ulozena, QSize(600, 400), {}), ulozena);
}

QTEST_GUILESS_MAIN(TestUmisteni)
#include "tst_umisteni.moc"
