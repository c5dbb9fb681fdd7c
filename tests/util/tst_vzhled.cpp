// How the forms meet the desktop's style: the group boxes and the divider
// line look the same whichever way they are drawn, and a form built with its
// designed face ends with the desktop's.
#include "util/Vzhled.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

QImage vykresliCaru(const QPalette &paleta, bool primo)
{
    // The desktop's palette, as a dark theme gives it.
    const QPalette puvodni = QApplication::palette();
    QApplication::setPalette(paleta);
    QWidget okno;
    okno.resize(420, 30);
    auto *cara = new QFrame(&okno);
    cara->setObjectName(QStringLiteral("Cara"));
    cara->setGeometry(8, 5, 393, 9);
    cara->setFrameShape(QFrame::NoFrame);
    if (primo)
        Vzhled::KresliZapustenouCaru(cara);
    else
        cara->setStyleSheet(
            QStringLiteral("QFrame#Cara { border: none; border-top: 2px groove palette(mid); }"));
    const QImage obraz = okno.grab().toImage();
    QApplication::setPalette(puvodni);
    return obraz;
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

    void zapustenaCaraJakoStylem_data()
    {
        QTest::addColumn<QPalette>("paleta");
        QTest::newRow("světlá") << QApplication::palette();
        QPalette tmava = QApplication::palette();
        tmava.setColor(QPalette::Window, QColor(30, 30, 30));
        tmava.setColor(QPalette::Mid, QColor(60, 70, 80));
        QTest::newRow("tmavá") << tmava;
    }
    void zapustenaCaraJakoStylem()
    {
        QFETCH(QPalette, paleta);
        const QImage primo = vykresliCaru(paleta, true);
        QCOMPARE(primo, vykresliCaru(paleta, false));
        QCOMPARE(primo.pixel(100, 5), paleta.color(QPalette::Mid).rgb());
        QCOMPARE(primo.pixel(100, 6), paleta.color(QPalette::Mid).lighter().rgb());
    }

    // The designed face is swapped for the desktop's family while the form is
    // built; the finished form is what PouzijPismoFormulare alone makes.
    void pismoFormulareUzPriStavbe()
    {
        const QFont zaklad = Vzhled::PismoFormulare();
        QFont navrzene;
        navrzene.setFamilies({QStringLiteral("MS Sans Serif")});
        navrzene.setPointSize(8);

        QWidget okno;
        Vzhled::PripravPismoFormulare(&okno);
        okno.setFont(navrzene);
        QCOMPARE(okno.font().families(), zaklad.families());
        auto *edit = new QLineEdit(QStringLiteral("0"), &okno);
        QCOMPARE(edit->font().families(), zaklad.families());
        auto *odkaz = new QLabel(QStringLiteral("odkaz"), &okno);
        QFont tucne = navrzene;
        tucne.setBold(true);
        odkaz->setFont(tucne);

        const QList<QWidget *> ovladace = okno.findChildren<QWidget *>();
        Vzhled::PouzijPismoFormulare(&okno);
        QCOMPARE(okno.findChildren<QWidget *>(), ovladace);
        QCOMPARE(okno.font(), zaklad);
        QCOMPARE(edit->font(), zaklad);
        QCOMPARE(odkaz->font().families(), zaklad.families());
        QCOMPARE(odkaz->font().pixelSize(), zaklad.pixelSize());
        QVERIFY(odkaz->font().bold());

        // Once the form is done, a face given to it stays.
        okno.setFont(navrzene);
        QCOMPARE(okno.font().families(), navrzene.families());
    }

    // An entry too long for the list is elided at its end in the open list
    // too, however late the list is first opened.
    void otevrenySeznamZkracujeNaKonci()
    {
        QWidget okno;
        auto *seznam = new QComboBox(&okno);
        seznam->setGeometry(8, 8, 90, 24);
        seznam->addItems({QStringLiteral("Gradient Inactive Caption"), QStringLiteral("Red")});
        Vzhled::ZkracujPolozky(seznam);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        seznam->showPopup();
        QCOMPARE(seznam->view()->textElideMode(), Qt::ElideRight);
        seznam->hidePopup();
    }
};

QTEST_MAIN(TestVzhled)
#include "tst_vzhled.moc"
