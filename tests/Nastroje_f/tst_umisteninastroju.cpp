// Where the tools window opens, through the real windows on an offscreen
// desktop of two screens: 1280 × 800 and 1920 × 1080 beside it.
#include "Hlavni_f/Hlavni.h"
#include "Nastroje_f/Nastroje.h"
#include "TestPomucky.h"
#include "TestProstredi.h"
#include "util/Platforma.h"

#include <QPushButton>
#include <QScreen>

using TestPomucky::Najdi;

namespace {

TestProstredi::TNastaveni plocha()
{
    TestProstredi::TNastaveni n = TestProstredi::ZProstredi();
    n.obrazovky = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    return n;
}
const TestProstredi::TNastaveni prostredi = plocha();

QRect globalne(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestUmisteniNastroju : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void vedleHlavnihoOkna_data();
    void vedleHlavnihoOkna();

private:
    std::unique_ptr<QTemporaryDir> m_adresar;
};

void TestUmisteniNastroju::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestUmisteniNastroju::cleanup()
{
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

void TestUmisteniNastroju::vedleHlavnihoOkna_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("kde");
    for (int o : {0, 1})
        for (const char *kde : {"vlevo", "uprostred", "vpravo"})
            QTest::addRow("%s, %s", o == 0 ? "1280×800" : "1920×1080", kde) << o << kde;
}

void TestUmisteniNastroju::vedleHlavnihoOkna()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, kde);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const QRect plocha = QGuiApplication::screens().at(obrazovka)->availableGeometry();
    THlavni hlavni;
    hlavni.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
    const QSize rozmer = hlavni.frameGeometry().size();
    int x = plocha.center().x() - rozmer.width() / 2;
    if (kde == QLatin1String("vlevo"))
        x = plocha.left();
    else if (kde == QLatin1String("vpravo"))
        x = plocha.right() + 1 - rozmer.width();
    hlavni.move(x, plocha.top() + 100);
    QTRY_COMPARE(hlavni.screen(), QGuiApplication::screens().at(obrazovka));

    QTest::mouseClick(Najdi<QPushButton>(&hlavni, "Tl_Nastroje"), Qt::LeftButton);
    auto *n = Najdi<TNastroje>(&hlavni, "Nastroje");
    QVERIFY(QTest::qWaitForWindowExposed(n));
    const QRect okno = n->frameGeometry();
    const QRect h = hlavni.frameGeometry();
    // On the main window's screen, whole.
    QVERIFY2(plocha.contains(okno), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                   .arg(okno.x())
                                                   .arg(okno.y())
                                                   .arg(okno.width())
                                                   .arg(okno.height())));
    const bool mistoVpravo = plocha.right() - h.right() - 4 >= okno.width();
    const bool mistoVlevo = h.left() - plocha.left() - 4 >= okno.width();
    if (mistoVpravo || mistoVlevo) {
        QVERIFY(!okno.intersects(h));
        QCOMPARE(okno.top(), h.top());
        if (mistoVpravo)
            QVERIFY(okno.left() > h.right());
        return;
    }
    // No side has room: the edge away from the main window, and its typing
    // field and Exit stay in view where the screen is tall enough for that.
    const bool kPravemu = h.center().x() - plocha.left() < plocha.right() - h.center().x();
    QCOMPARE(kPravemu ? okno.right() : okno.left(), kPravemu ? plocha.right() : plocha.left());
    const QRect hex = globalne(Najdi<QWidget>(&hlavni, "HEXEdit"));
    const QRect konec = globalne(Najdi<QWidget>(&hlavni, "Tl_Konec"));
    const int nahore = std::min(hex.top(), konec.top()) - plocha.top();
    const int dole = plocha.bottom() - std::max(hex.bottom(), konec.bottom());
    const bool vejdeSe =
        nahore >= okno.height() || dole >= okno.height() ||
        !okno.adjusted(0, -plocha.height(), 0, plocha.height()).intersects(hex.united(konec));
    if (vejdeSe) {
        QVERIFY(!okno.intersects(hex));
        QVERIFY(!okno.intersects(konec));
    }
}

PIGMO_TEST_MAIN_PROSTREDI(TestUmisteniNastroju, prostredi)
#include "tst_umisteninastroju.moc"
