// The About box: the layout it computes from its arguments, its texts and
// fonts, the home-page link, and how the main window opens and the user
// closes it.
#include "Dialogy/Dialogy.h"
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "util/Platforma.h"
#include "util/Verze.h"

#include <QDate>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

// Receives what the program hands to the desktop's URL opener.
class ZachytOtevreni : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresy;
public slots:
    void otevri(const QUrl &adresa) { adresy.append(adresa); }
};

namespace {

const QString datum = QStringLiteral("2016-12-17");
const TColor popiskova = RGBBarva(0, 0, 128);

const char *const popisky[] = {"La_VerzeProgramu", "La_VerzeFR", "La_Licence",
                               "La_AutorProgramu", "La_HotLine", "La_Copyright",
                               "La_DomovskaStranka"};
const char *const hodnoty[] = {"La_CisloVerze", "La_CisloVerzeFR", "La_StavLicence", "La_Autor",
                               "La_Telefon",    "La_AutorskaPrava", "La_URL"};

QLabel *popisek(QWidget *okno, const char *jmeno)
{
    return okno->findChild<QLabel *>(QLatin1String(jmeno));
}

} // namespace

class TestOProgramu : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void rozvrzeni_data();
    void rozvrzeni();
    void textyAPisma();
    void titulekBezNazvu();
    void koncovyRok_data();
    void koncovyRok();
    void copyrightNejmeneMinimalniRok();
    void domovskaStranka_data();
    void domovskaStranka();
    void najetiNaDomovskouStranku();
    void kliknutiNaDomovskouStranku();
    void zavreni_data();
    void zavreni();
    void zHlavnihoOkna_data();
    void zHlavnihoOkna();

private:
    std::unique_ptr<QTemporaryDir> m_adresar;
};

void TestOProgramu::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    Vyrobce::NastavDomovskouStrankuProTesty(QString());
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

// L, T and V follow the logo and the print-module version; rows are 24
// pixels apart; the button and the height follow the last row.
void TestOProgramu::rozvrzeni_data()
{
    QTest::addColumn<QSize>("logo"); // empty: no logo
    QTest::addColumn<QString>("tiskovyModul");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("V");
    QTest::addColumn<int>("tlacitkoY");
    QTest::addColumn<int>("vyska");

    // The call the program itself makes.
    QTest::newRow("bez loga") << QSize() << QString() << 56 << 24 << 136 << 172 << 237;
    QTest::newRow("tiskovy modul") << QSize() << QStringLiteral("5.2") << 56 << 24 << 160 << 196
                                   << 261;
    QTest::newRow("male logo 48") << QSize(48, 48) << QString() << 80 << 16 << 136 << 164 << 229;
    QTest::newRow("male logo 16") << QSize(16, 40) << QString() << 80 << 16 << 136 << 164 << 229;
    QTest::newRow("siroke logo 49") << QSize(49, 30) << QString() << 64 << 80 << 136 << 228 << 293;
    QTest::newRow("siroke logo s modulem") << QSize(200, 50) << QStringLiteral("1.0") << 64 << 80
                                           << 160 << 252 << 317;
}

void TestOProgramu::rozvrzeni()
{
    QFETCH(QSize, logo);
    QFETCH(QString, tiskovyModul);
    QFETCH(int, L);
    QFETCH(int, T);
    QFETCH(int, V);
    QFETCH(int, tlacitkoY);
    QFETCH(int, vyska);

    QPixmap obrazek;
    if (logo.isValid()) {
        obrazek = QPixmap(logo);
        obrazek.fill(Qt::red);
    }
    TOProgramu dialog(obrazek, true, popiskova, QStringLiteral("1.1"), datum, tiskovyModul,
                      QString());

    int y = T;
    for (int i = 0; i < 7; ++i) {
        QLabel *p = popisek(&dialog, popisky[i]);
        QLabel *h = popisek(&dialog, hodnoty[i]);
        if (i == 1 && tiskovyModul.isEmpty()) {
            QVERIFY(!p);
            QVERIFY(!h);
            continue;
        }
        QVERIFY2(p && h, popisky[i]);
        QCOMPARE(p->pos(), QPoint(L, y));
        QCOMPARE(h->pos(), QPoint(L + V, y));
        y += 24;
    }
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("Tl_Ok"));
    QVERIFY(ok);
    QCOMPARE(ok->pos(), QPoint(376, tlacitkoY));
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog.size(), QSize(486, vyska));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    QLabel *l = popisek(&dialog, "Logo");
    QCOMPARE(l != nullptr, logo.isValid());
    if (l) {
        QCOMPARE(l->geometry(), QRect(QPoint(16, 16), logo));
        QCOMPARE(l->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    }
    if (!tiskovyModul.isEmpty())
        QCOMPARE(popisek(&dialog, "La_CisloVerzeFR")->text(), tiskovyModul);
}

void TestOProgramu::textyAPisma()
{
    TOProgramu dialog(QPixmap(), true, popiskova, ZjistiVerziProgramu(), datum, QString(),
                      QStringLiteral("licence <b>x</b>"));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("O programu Pigmo"));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(dialog.autoFillBackground());
    QCOMPARE(popisek(&dialog, "La_CisloVerze")->text(), QStringLiteral("1.1     2016-12-17"));
    // Shown as given, never read as markup.
    QCOMPARE(popisek(&dialog, "La_StavLicence")->textFormat(), Qt::PlainText);

    const QStringList ocekavane = {QStringLiteral("Verze programu:"), QString(),
                                   QStringLiteral("Licence produktu:"),
                                   QStringLiteral("Autor programu:"), QStringLiteral("HotLine:"),
                                   QStringLiteral("Copyright:"), QStringLiteral("Domovská stránka:")};
    for (int i = 0; i < 7; ++i) {
        if (i == 1)
            continue;
        QLabel *p = popisek(&dialog, popisky[i]);
        QCOMPARE(p->text(), ocekavane.at(i));
        QVERIFY2(p->font().bold(), popisky[i]);
        QCOMPARE(p->palette().color(QPalette::WindowText), NaQColor(popiskova));
        QLabel *h = popisek(&dialog, hodnoty[i]);
        QVERIFY2(!h->font().bold(), hodnoty[i]);
        // Labels are sized to their texts.
        QCOMPARE(p->size(), p->sizeHint());
    }
    QCOMPARE(popisek(&dialog, "La_Autor")->text(), QStringLiteral("Pigmo"));
}

// The address row is a link only when there is an address: underlined,
// maroon, with the hand cursor, and a click opens it. The project has none,
// and then a click must not hand a bare "http://" to the desktop.
void TestOProgramu::domovskaStranka_data()
{
    QTest::addColumn<QString>("adresa");
    QTest::newRow("bez adresy") << QString();
    QTest::newRow("s adresou") << QStringLiteral("example.com");
}

void TestOProgramu::domovskaStranka()
{
    QFETCH(QString, adresa);
    QVERIFY(Vyrobce::DomovskaStranka().isEmpty());
    Vyrobce::NastavDomovskouStrankuProTesty(adresa);
    ZachytOtevreni zachyt;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &zachyt, "otevri");

    TOProgramu dialog(QPixmap(), true, popiskova, QString(), datum, QString(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *url = popisek(&dialog, "La_URL");
    QCOMPARE(url->text(), adresa);
    const bool odkaz = !adresa.isEmpty();
    QCOMPARE(url->font().underline(), odkaz);
    QVERIFY(!url->font().bold());
    QCOMPARE(url->palette().color(QPalette::WindowText) == QColor(128, 0, 0), odkaz);
    QCOMPARE(url->cursor().shape(), odkaz ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The row stays in its place either way.
    QCOMPARE(url->pos(), QPoint(192, 144));

    QEnterEvent vstup(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(url, &vstup);
    QVERIFY(!url->font().underline());
    QTest::mouseClick(url, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(zachyt.adresy.size(), odkaz ? 1 : 0);
    if (odkaz)
        QCOMPARE(zachyt.adresy.first().toString(), QStringLiteral("http://example.com"));
    QVERIFY(dialog.isVisible());
}

void TestOProgramu::titulekBezNazvu()
{
    TOProgramu dialog(QPixmap(), false, popiskova, QString(), datum, QString(), QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("O programu"));
    // No version: the row still shows the five blanks and the date.
    QCOMPARE(popisek(&dialog, "La_CisloVerze")->text(), QStringLiteral("     2016-12-17"));
}

void TestOProgramu::koncovyRok_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("koncovy");
    QTest::newRow("pred minimem") << 2016 << 2026;
    QTest::newRow("rok pred minimem") << 2025 << 2026;
    QTest::newRow("minimum") << 2026 << 2026;
    QTest::newRow("po minimu") << 2031 << 2031;
    QTest::newRow("nula") << 0 << 2026;
}

void TestOProgramu::koncovyRok()
{
    QFETCH(int, rok);
    QFETCH(int, koncovy);
    QCOMPARE(int(Vyrobce::KoncovyRok(quint16(rok))), koncovy);
}

void TestOProgramu::copyrightNejmeneMinimalniRok()
{
    QCOMPARE(int(AktualniRok()), QDate::currentDate().year());
    TOProgramu dialog(QPixmap(), true, popiskova, QString(), datum, QString(), QString());
    const QString text = popisek(&dialog, "La_AutorskaPrava")->text();
    const int konec = std::max(QDate::currentDate().year(), 2026);
    QVERIFY2(text.contains(QStringLiteral("2026-%1").arg(konec)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Pigmo")), qPrintable(text));
}

// The underline goes while the pointer is over the address and comes back
// when it leaves; the colour stays.
void TestOProgramu::najetiNaDomovskouStranku()
{
    Vyrobce::NastavDomovskouStrankuProTesty(QStringLiteral("example.com"));
    TOProgramu dialog(QPixmap(), true, popiskova, QString(), datum, QString(), QString());
    QLabel *url = popisek(&dialog, "La_URL");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QEnterEvent vstup(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(url, &vstup);
    QVERIFY(!url->font().underline());
    QCOMPARE(url->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QEvent odchod(QEvent::Leave);
    QApplication::sendEvent(url, &odchod);
    QVERIFY(url->font().underline());
    QVERIFY(!url->font().bold());
    QCOMPARE(url->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

// A click hands "http://" and the caption to the URL opener and leaves the
// box open.
void TestOProgramu::kliknutiNaDomovskouStranku()
{
    ZachytOtevreni zachyt;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &zachyt, "otevri");

    Vyrobce::NastavDomovskouStrankuProTesty(QStringLiteral("example.com/o programu"));
    TOProgramu dialog(QPixmap(), true, popiskova, QString(), datum, QString(), QString());
    QLabel *url = popisek(&dialog, "La_URL");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(url, Qt::LeftButton);
    QCOMPARE(zachyt.adresy.size(), 1);
    QCOMPARE(zachyt.adresy.first().toString(), QStringLiteral("http://example.com/o programu"));
    QVERIFY(dialog.isVisible());

    // A press that ends outside the label is no click.
    QTest::mousePress(url, Qt::LeftButton);
    QTest::mouseRelease(url, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(zachyt.adresy.size(), 1);
}

// ZobrazOProgramu returns once the box is closed, and the box is gone.
void TestOProgramu::zavreni_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("Ok") << QStringLiteral("Ok");
    QTest::newRow("zaviraci tlacitko") << QStringLiteral("close");
}

void TestOProgramu::zavreni()
{
    QFETCH(QString, jak);
    QString titulek;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        titulek = okno->windowTitle();
        if (jak == QLatin1String("Escape"))
            QTest::keyClick(okno, Qt::Key_Escape);
        else if (jak == QLatin1String("Ok"))
            QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Tl_Ok")), Qt::LeftButton);
        else
            okno->close();
        if (okno->isVisible()) {
            qWarning("box left open");
            okno->close();
        }
    });
    ZobrazOProgramu(QPixmap(), true, popiskova, QStringLiteral("1.1"), datum, QString(), QString());
    QCOMPARE(titulek, QStringLiteral("O programu Pigmo"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<TOProgramu *>(w), "the box outlived its call");
}

// F1 and the Info button of the real main window open the same box.
void TestOProgramu::zHlavnihoOkna_data()
{
    QTest::addColumn<bool>("klavesou");
    QTest::newRow("F1") << true;
    QTest::newRow("Info") << false;
}

void TestOProgramu::zHlavnihoOkna()
{
    QFETCH(bool, klavesou);
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
    THlavni hlavni;
    hlavni.show();
    hlavni.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hlavni));

    QString titulek, verze, licence;
    QPoint tlacitko;
    QSize velikost;
    bool hlavniZablokovano = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        titulek = okno->windowTitle();
        if (QLabel *v = popisek(okno, "La_CisloVerze"))
            verze = v->text();
        if (QLabel *l = popisek(okno, "La_StavLicence"))
            licence = l->text();
        if (auto *ok = okno->findChild<QPushButton *>(QStringLiteral("Tl_Ok")))
            tlacitko = ok->pos();
        velikost = okno->size();
        hlavniZablokovano = QApplication::activeModalWidget() == okno && okno->isModal();
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    if (klavesou)
        QTest::keyClick(&hlavni, Qt::Key_F1);
    else
        QTest::mouseClick(hlavni.findChild<QPushButton *>(QStringLiteral("Tl_About")), Qt::LeftButton);

    QCOMPARE(titulek, QStringLiteral("O programu Pigmo"));
    QCOMPARE(verze, QStringLiteral("1.1     2016-12-17"));
    QCOMPARE(licence, QStringLiteral("MIT"));
    QCOMPARE(tlacitko, QPoint(376, 172));
    QCOMPARE(velikost, QSize(486, 237));
    QVERIFY(hlavniZablokovano);
}

QTEST_MAIN(TestOProgramu)
#include "tst_oprogramu.moc"
