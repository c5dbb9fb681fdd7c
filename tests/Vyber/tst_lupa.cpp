// The magnifier that every picker shows: the mean of its averaging area on
// known patterns (what the readout shows and a pick gives), the steps of the
// wheel and of + / -, and what it draws: a grid from 8× up and the centre
// pixel outlined.
#include "Vyber/Lupa.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

// A checker of black and white: white where x + y is even.
QImage sachovnice(int strana)
{
    QImage obraz(strana, strana, QImage::Format_ARGB32);
    for (int y = 0; y < strana; ++y)
        for (int x = 0; x < strana; ++x)
            obraz.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return obraz;
}

QImage jednobarevny(int strana, QRgb barva)
{
    QImage obraz(strana, strana, QImage::Format_ARGB32);
    obraz.fill(barva);
    return obraz;
}

void tocKoleckem(TLupa &lupa, int krat, Qt::KeyboardModifiers modifikatory = {})
{
    for (int i = 0; i < std::abs(krat); ++i) {
        const QPoint uhel(0, krat > 0 ? 120 : -120);
        QWheelEvent udalost(QPointF(5, 5), QPointF(5, 5), QPoint(), uhel, Qt::NoButton,
                            modifikatory, Qt::NoScrollPhase, false);
        QVERIFY(lupa.Kolecko(&udalost));
    }
}

} // namespace

class TestLupa : public QObject {
    Q_OBJECT

private slots:
    void prumer_data();
    void prumer();
    void kroky_data();
    void kroky();
    void plusMinus();
    void mrizkaOd8x_data();
    void mrizkaOd8x();
    void umisteniVedleUkazatele_data();
    void umisteniVedleUkazatele();
};

// Odd sizes centred on a white pixel of the checker: 3 × 3 holds five white
// and four black (142), 5 × 5 thirteen and twelve (133); on black the other
// way round. Off-screen pixels (transparent) are left out of the mean.
void TestLupa::prumer_data()
{
    QTest::addColumn<QImage>("okoli");
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("barva");
    const QImage bila = sachovnice(15);
    QImage cerna = sachovnice(16).copy(1, 0, 15, 15);
    QTest::newRow("1 bila") << bila << 1 << QColor(255, 255, 255);
    QTest::newRow("3 bila") << bila << 3 << QColor(142, 142, 142);
    QTest::newRow("3 cerna") << cerna << 3 << QColor(113, 113, 113);
    QTest::newRow("5 bila") << bila << 5 << QColor(133, 133, 133);
    QTest::newRow("15 bila") << bila << 15 << QColor(128, 128, 128);
    // The left column and the top row off the screens: four pixels remain
    // of 3 × 3, two white and two black.
    QImage okraj = bila;
    for (int i = 0; i < 15; ++i) {
        okraj.setPixel(6, i, 0);
        okraj.setPixel(i, 6, 0);
    }
    QTest::newRow("3 na okraji") << okraj << 3 << QColor(128, 128, 128);
    QTest::newRow("mimo obrazovky") << jednobarevny(3, 0) << 3 << QColor();
    QImage kanaly(3, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            kanaly.setPixel(x, y, qRgb(10 * x, 20 * y, x == 1 && y == 1 ? 90 : 0));
    QTest::newRow("kanaly zvlast") << kanaly << 3 << QColor(10, 20, 10);
}

void TestLupa::prumer()
{
    QFETCH(QImage, okoli);
    QFETCH(int, n);
    QFETCH(QColor, barva);
    QCOMPARE(TLupa::Stred(okoli, n), barva);
    // The readout shows the same mean.
    TLupa lupa;
    lupa.NastavPrumer(n);
    lupa.Nastav(okoli);
    QCOMPARE(lupa.Barva(), barva);
}

void TestLupa::kroky_data()
{
    QTest::addColumn<int>("otoceni");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("zvetseni");
    QTest::addColumn<int>("prumer");
    QTest::newRow("vychozi") << 0 << false << 10 << 1;
    QTest::newRow("o krok blize") << 1 << false << 16 << 1;
    QTest::newRow("az na konec") << 5 << false << 32 << 1;
    QTest::newRow("o krok dal") << -1 << false << 8 << 1;
    QTest::newRow("nejdal") << -4 << false << 4 << 1;
    QTest::newRow("shift: prumer") << 1 << true << 10 << 3;
    QTest::newRow("shift: 9") << 3 << true << 10 << 9;
    QTest::newRow("shift: nejvic") << 7 << true << 10 << 15;
    QTest::newRow("shift: nejmin") << -2 << true << 10 << 1;
}

void TestLupa::kroky()
{
    QFETCH(int, otoceni);
    QFETCH(bool, shift);
    QFETCH(int, zvetseni);
    QFETCH(int, prumer);
    TLupa lupa;
    int zmeny = 0;
    connect(&lupa, &TLupa::ZmenaRozsahu, this, [&] { ++zmeny; });
    tocKoleckem(lupa, otoceni, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(lupa.Zvetseni(), zvetseni);
    QCOMPARE(lupa.Prumer(), prumer);
    QVERIFY(zmeny <= std::abs(otoceni));
    QCOMPARE(zmeny > 0, zvetseni != 10 || prumer != 1);
    // The image it asks for covers the cells on show and the averaging area.
    QVERIFY(lupa.Polomer() >= prumer / 2);
    QVERIFY((2 * lupa.Polomer() + 1) * zvetseni >= TLupa::StranaMrizky);
}

void TestLupa::plusMinus()
{
    TLupa lupa;
    auto klavesa = [&](int k) {
        QKeyEvent udalost(QEvent::KeyPress, k, Qt::NoModifier);
        return lupa.Klavesa(&udalost);
    };
    QList<int> prumery;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(klavesa(Qt::Key_Plus));
        prumery << lupa.Prumer();
    }
    QVERIFY(klavesa(Qt::Key_Minus));
    prumery << lupa.Prumer();
    QCOMPARE(prumery, (QList<int>{3, 5, 9, 15, 15, 9}));
    QVERIFY(!klavesa(Qt::Key_A));
    QCOMPARE(lupa.Zvetseni(), TLupa::VychoziZvetseni);
}

void TestLupa::mrizkaOd8x_data()
{
    QTest::addColumn<int>("zvetseni");
    QTest::addColumn<bool>("mrizka");
    QTest::newRow("4") << 4 << false;
    QTest::newRow("8") << 8 << true;
    QTest::newRow("10") << 10 << true;
    QTest::newRow("32") << 32 << true;
}

// On one flat colour a grid line is the only thing that differs; the centre
// cell is ringed in white and black at every zoom, its own pixels all shown.
void TestLupa::mrizkaOd8x()
{
    QFETCH(int, zvetseni);
    QFETCH(bool, mrizka);
    TLupa lupa;
    lupa.NastavZvetseni(zvetseni);
    const QRgb cervena = qRgb(200, 0, 0);
    lupa.Nastav(jednobarevny(2 * lupa.Polomer() + 1, cervena));
    const QImage obraz = lupa.grab().toImage();
    const QPoint s = TLupa::StredMrizky();
    const int z = zvetseni;
    // A vertical line between cells two to the left of the centre, in the
    // middle of a row above it.
    const QPoint naCare(s.x() - z / 2 - z, s.y() - 2 * z);
    QCOMPARE(obraz.pixel(naCare) != cervena, mrizka);
    QCOMPARE(obraz.pixel(naCare + QPoint(z / 2, 0)), cervena);
    QCOMPARE(obraz.pixel(s.x() - z / 2 - 1, s.y()), qRgb(255, 255, 255));
    QCOMPARE(obraz.pixel(s.x() - z / 2 - 2, s.y()), qRgb(0, 0, 0));
    QCOMPARE(obraz.pixel(s.x() - z / 2 + 1, s.y()), cervena);
    QCOMPARE(obraz.pixel(s.x() + (z + 1) / 2 - 1, s.y()), cervena);
    QCOMPARE(obraz.pixel(s), cervena);
    QCOMPARE(lupa.Barva(), QColor(cervena));
}

// Beside the pointer, on the other side near an edge, always whole.
void TestLupa::umisteniVedleUkazatele_data()
{
    QTest::addColumn<QPoint>("ukazatel");
    const QSize okno(800, 600);
    QTest::newRow("uprostred") << QPoint(400, 300);
    QTest::newRow("levy horni roh") << QPoint(0, 0);
    QTest::newRow("pravy dolni roh") << QPoint(799, 599);
    QTest::newRow("pravy horni roh") << QPoint(799, 0);
    QTest::newRow("levy dolni roh") << QPoint(0, 599);
}

void TestLupa::umisteniVedleUkazatele()
{
    QFETCH(QPoint, ukazatel);
    const QSize okno(800, 600);
    const QRect r = TLupa::Umisteni(ukazatel, okno);
    QCOMPARE(r.size(), TLupa::Velikost());
    QVERIFY(QRect(QPoint(), okno).contains(r));
    QVERIFY(!r.contains(ukazatel));
}

QTEST_MAIN(TestLupa)
#include "tst_lupa.moc"
