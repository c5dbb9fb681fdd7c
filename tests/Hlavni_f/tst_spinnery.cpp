// Stepping the colour with the channel and brightness spinners, and the grey
// quick-pick swatches.

#include "HlavniPomucky.h"

#include "Hlavni_f/SpinTlacitko.h"

#include <QFrame>
#include <QToolButton>
#include <QtTest>

using namespace HlavniPomucky;

Q_DECLARE_METATYPE(HlavniPomucky::TRGB)

class TestSpinnery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_pipnuti = 0;
        Platforma::NastavPipani([this] { ++m_pipnuti; });
        m_okno = std::make_unique<TOkno>();
    }
    void cleanup()
    {
        m_okno.reset();
        Platforma::NastavPipani({});
    }

    void kanaloveSipky_data();
    void kanaloveSipky();
    void jas_data();
    void jas();
    void drzenaSipkaOpakuje();
    void drzenaSipkaPipaNaMezi();
    void sipkyNeberouFokus();
    void rychlaVolba_data();
    void rychlaVolba();

private:
    TSpinTlacitko *spin(const char *jmeno) const { return m_okno->prvek<TSpinTlacitko>(jmeno); }

    std::unique_ptr<TOkno> m_okno;
    int m_pipnuti = 0;
};

void TestSpinnery::kanaloveSipky_data()
{
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<bool>("nahoru");
    QTest::addColumn<TRGB>("pred");
    QTest::addColumn<TRGB>("po");

    QTest::newRow("red up") << "RSpin" << true << TRGB{10, 20, 30} << TRGB{11, 20, 30};
    QTest::newRow("red down") << "RSpin" << false << TRGB{10, 20, 30} << TRGB{9, 20, 30};
    QTest::newRow("green up") << "GSpin" << true << TRGB{10, 20, 30} << TRGB{10, 21, 30};
    QTest::newRow("green down") << "GSpin" << false << TRGB{10, 20, 30} << TRGB{10, 19, 30};
    QTest::newRow("blue up") << "BSpin" << true << TRGB{10, 20, 30} << TRGB{10, 20, 31};
    QTest::newRow("blue down") << "BSpin" << false << TRGB{10, 20, 30} << TRGB{10, 20, 29};
    QTest::newRow("red up at 255") << "RSpin" << true << TRGB{255, 0, 0} << TRGB{255, 0, 0};
    QTest::newRow("red down at 0") << "RSpin" << false << TRGB{0, 9, 9} << TRGB{0, 9, 9};
    QTest::newRow("green up at 255") << "GSpin" << true << TRGB{1, 255, 1} << TRGB{1, 255, 1};
    QTest::newRow("blue down at 0") << "BSpin" << false << TRGB{5, 5, 0} << TRGB{5, 5, 0};
}

void TestSpinnery::kanaloveSipky()
{
    QFETCH(QString, spinner);
    QFETCH(bool, nahoru);
    QFETCH(TRGB, pred);
    QFETCH(TRGB, po);

    m_okno->nastav(pred.r, pred.g, pred.b);
    TSpinTlacitko *s = spin(spinner.toLatin1().constData());
    QTest::mouseClick(nahoru ? s->nahoru() : s->dolu(), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), po);
    QVERIFY(m_okno->pohledySouhlasi());
    QCOMPARE(m_pipnuti, 0); // the channel spinners are silent at their limits
}

void TestSpinnery::jas_data()
{
    QTest::addColumn<bool>("nahoru");
    QTest::addColumn<TRGB>("pred");
    QTest::addColumn<TRGB>("po");
    QTest::addColumn<int>("pipnuti");

    QTest::newRow("up") << true << TRGB{10, 20, 30} << TRGB{11, 21, 31} << 0;
    QTest::newRow("down") << false << TRGB{10, 20, 30} << TRGB{9, 19, 29} << 0;
    QTest::newRow("up, red at 255") << true << TRGB{255, 10, 10} << TRGB{255, 10, 10} << 1;
    QTest::newRow("up, blue at 255") << true << TRGB{1, 2, 255} << TRGB{1, 2, 255} << 1;
    QTest::newRow("up to the limit") << true << TRGB{254, 0, 100} << TRGB{255, 1, 101} << 0;
    QTest::newRow("down, red at 0") << false << TRGB{0, 50, 50} << TRGB{0, 50, 50} << 1;
    QTest::newRow("down, green at 0") << false << TRGB{9, 0, 9} << TRGB{9, 0, 9} << 1;
    QTest::newRow("down to the limit") << false << TRGB{1, 200, 255} << TRGB{0, 199, 254} << 0;
}

void TestSpinnery::jas()
{
    QFETCH(bool, nahoru);
    QFETCH(TRGB, pred);
    QFETCH(TRGB, po);
    QFETCH(int, pipnuti);

    m_okno->nastav(pred.r, pred.g, pred.b);
    QStringList puvody;
    // Each moved slider refreshes once; the spinner adds no refresh of its own.
    for (const char *jmeno : {"RTrack", "GTrack", "BTrack"})
        connect(m_okno->slider(jmeno), &QSlider::valueChanged, this,
                [&puvody, jmeno] { puvody << QString::fromLatin1(jmeno); });
    TSpinTlacitko *s = spin("JasSpin");
    QTest::mouseClick(nahoru ? s->nahoru() : s->dolu(), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), po);
    QCOMPARE(m_pipnuti, pipnuti);
    QCOMPARE(puvody, pipnuti ? QStringList() : QStringList({"RTrack", "GTrack", "BTrack"}));
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestSpinnery::drzenaSipkaOpakuje()
{
    m_okno->nastav(10, 20, 30);
    QToolButton *sipka = spin("JasSpin")->nahoru();
    QTest::mousePress(sipka, Qt::LeftButton);
    QCOMPARE(m_okno->rgb(), (TRGB{10, 20, 30})); // the press alone does not step
    QTRY_VERIFY_WITH_TIMEOUT(m_okno->rgb().r >= 14, 10000);
    QTest::mouseRelease(sipka, Qt::LeftButton);

    // Several steps, every channel by the same amount.
    const TRGB po = m_okno->rgb();
    QCOMPARE(po.g - 20, po.r - 10);
    QCOMPARE(po.b - 30, po.r - 10);
    QVERIFY(m_okno->pohledySouhlasi());

    // A short press is one step.
    const TRGB pred = m_okno->rgb();
    QTest::mouseClick(spin("RSpin")->dolu(), Qt::LeftButton);
    QCOMPARE(m_okno->rgb(), (TRGB{pred.r - 1, pred.g, pred.b}));
}

void TestSpinnery::drzenaSipkaPipaNaMezi()
{
    m_okno->nastav(252, 0, 0);
    QToolButton *sipka = spin("JasSpin")->nahoru();
    QTest::mousePress(sipka, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_pipnuti >= 2, 10000);
    QTest::mouseRelease(sipka, Qt::LeftButton);

    // The steps stop when the first channel reaches its limit; from then on
    // each repeat beeps.
    QCOMPARE(m_okno->rgb(), (TRGB{255, 3, 3}));
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestSpinnery::sipkyNeberouFokus()
{
    QVERIFY(m_okno->ukaz());
    QLineEdit *edit = m_okno->edit("DECEdit");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    for (const char *jmeno : {"RSpin", "GSpin", "BSpin", "JasSpin"}) {
        QTest::mouseClick(spin(jmeno)->nahoru(), Qt::LeftButton);
        QTest::mouseClick(spin(jmeno)->dolu(), Qt::LeftButton);
    }
    QVERIFY(edit->hasFocus());
}

void TestSpinnery::rychlaVolba_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("uroven");
    QTest::addColumn<QString>("seznam");
    QTest::addColumn<QString>("cesky");

    QTest::newRow("128") << "Pa_RychlaVolba128" << 128 << "Gray" << "Šedá";
    QTest::newRow("192") << "Pa_RychlaVolba192" << 192 << "Silver" << "Stříbrná";
    // Painted (230, 236, 236), but the name decides.
    QTest::newRow("240") << "Pa_RychlaVolba240" << 240 << "" << "Neodpovídá konstantě";
    QTest::newRow("0") << "Pa_RychlaVolba0" << 0 << "Black" << "Černá";
    QTest::newRow("63") << "Pa_RychlaVolba63" << 63 << "" << "Neodpovídá konstantě";
    QTest::newRow("255") << "Pa_RychlaVolba255" << 255 << "White" << "Bílá";
}

void TestSpinnery::rychlaVolba()
{
    QFETCH(QString, panel);
    QFETCH(int, uroven);
    QFETCH(QString, seznam);
    QFETCH(QString, cesky);

    m_okno->nastav(1, 2, 3);
    QTest::mouseClick(m_okno->prvek<QFrame>(panel.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), (TRGB{uroven, uroven, uroven}));
    QCOMPARE(m_okno->seznam(), seznam);
    QCOMPARE(m_okno->cesky(), cesky);
    QVERIFY(m_okno->pohledySouhlasi());
}

QTEST_MAIN(TestSpinnery)
#include "tst_spinnery.moc"
