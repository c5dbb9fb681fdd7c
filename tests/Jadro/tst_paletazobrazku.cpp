// The colours of a picture: the most common first, the same every time.
#include "Jadro/PaletaZObrazku.h"

#include <QPainter>
#include <QTest>

namespace {

QString hex(TColor c)
{
    return HexText(CervenaZ(c), ZelenaZ(c), ModraZ(c));
}

QStringList hexy(const QList<TColor> &barvy)
{
    QStringList v;
    for (TColor c : barvy)
        v << hex(c);
    return v;
}

// Stripes of the given colours, each `podil` columns wide out of 100.
QImage pruhy(const QList<QPair<QColor, int>> &pruhy, QImage::Format format = QImage::Format_RGB32)
{
    QImage obrazek(100, 20, format);
    obrazek.fill(Qt::transparent);
    QPainter malir(&obrazek);
    int x = 0;
    for (const auto &p : pruhy) {
        malir.fillRect(x, 0, p.second, 20, p.first);
        x += p.second;
    }
    return obrazek;
}

} // namespace

class TestPaletaZObrazku : public QObject {
    Q_OBJECT

private slots:
    void nejcastejsiPrvni();
    void malyPocetBarev();
    void pruhlednostSeNepocita();
    void stejnyVysledek();
};

void TestPaletaZObrazku::nejcastejsiPrvni()
{
    const QImage obrazek = pruhy({{QColor(0x20, 0x40, 0xC0), 15},
                                  {QColor(0xFF, 0xD7, 0x00), 55},
                                  {QColor(0x10, 0x10, 0x10), 30}});
    QCOMPARE(hexy(PaletaZObrazku(obrazek, 3)), QStringList({"#FFD700", "#101010", "#2040C0"}));
    // Two colours: the two nearest in OKLab share one, their weighted mean.
    const QList<TColor> dve = PaletaZObrazku(obrazek, 2);
    QCOMPARE(dve.size(), 2);
    QCOMPARE(hex(dve[0]), QStringLiteral("#FFD700"));
}

void TestPaletaZObrazku::malyPocetBarev()
{
    const QImage obrazek = pruhy({{Qt::red, 50}, {Qt::blue, 50}});
    QCOMPARE(PaletaZObrazku(obrazek, 32).size(), 2);
    // Fewer than two is raised to two, more than 32 lowered to 32.
    QCOMPARE(PaletaZObrazku(obrazek, 1).size(), 2);
    QImage duha(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            duha.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    QCOMPARE(PaletaZObrazku(duha, 99).size(), 32);
    QCOMPARE(PaletaZObrazku(duha).size(), 8);
}

void TestPaletaZObrazku::pruhlednostSeNepocita()
{
    QImage obrazek =
        pruhy({{QColor(255, 0, 0, 255), 10}, {QColor(0, 255, 0, 40), 90}}, QImage::Format_ARGB32);
    QCOMPARE(hexy(PaletaZObrazku(obrazek, 4)), QStringList({"#FF0000"}));
    obrazek.fill(Qt::transparent);
    QVERIFY(PaletaZObrazku(obrazek, 4).isEmpty());
    QVERIFY(PaletaZObrazku(QImage(), 4).isEmpty());
}

void TestPaletaZObrazku::stejnyVysledek()
{
    QImage sum(300, 200, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int r = 0; r < sum.height(); ++r)
        for (int s = 0; s < sum.width(); ++s) {
            x = x * 1103515245 + 12345;
            sum.setPixel(s, r, x >> 8);
        }
    const QList<TColor> prvni = PaletaZObrazku(sum, 12);
    QCOMPARE(prvni.size(), 12);
    QCOMPARE(PaletaZObrazku(sum, 12), prvni);
    QCOMPARE(PaletaZObrazku(sum.convertToFormat(QImage::Format_RGB888), 12), prvni);
}

QTEST_GUILESS_MAIN(TestPaletaZObrazku)
#include "tst_paletazobrazku.moc"
