// The web link: OtevriDokument handing a text to the desktop's URL opener,
// and the main window's link label that shows, underlines and opens the
// configured address.
#include "Hlavni_f/Hlavni.h"
#include "Konfig_f/Konfig.h"
#include "TestPomucky.h"
#include "util/Platforma.h"
#include "util/Shell.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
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
const QStringList zachycenaSchemata = {QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("ftp"), QStringLiteral("file"),
                                       QStringLiteral("mailto"), QString()};

// The address as the opener received it, with URL escapes undone: what a
// browser would show in its address bar.
QString jakoText(const QUrl &adresa) { return QUrl::fromPercentEncoding(adresa.toEncoded()); }
} // namespace

class TestOdkaz : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void otevriDokumentPredaAdresu_data();
    void otevriDokumentPredaAdresu();
    void prazdnyDokument();
    void soubor();
    void odmitnutiJeFalse();

    void odkazUkazujeAdresu();
    void najetiPodtrhne_data();
    void najetiPodtrhne();
    void kliknutiOtevreAdresu_data();
    void kliknutiOtevreAdresu();
    void kliknutiPoZmeneAdresy();

private:
    THlavni &vytvor(const QString &adresa);
    QLabel *odkaz() { return m_hlavni->findChild<QLabel *>(QStringLiteral("La_OnLine")); }

    ZachytOtevreni m_zachyt;
    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

void TestOdkaz::init()
{
    m_zachyt.adresy.clear();
    for (const QString &schema : zachycenaSchemata)
        QDesktopServices::setUrlHandler(schema, &m_zachyt, "otevri");
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestOdkaz::cleanup()
{
    m_hlavni.reset();
    for (const QString &schema : zachycenaSchemata)
        QDesktopServices::unsetUrlHandler(schema);
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

THlavni &TestOdkaz::vytvor(const QString &adresa)
{
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->IniHodnoty.Link01 = adresa;
    m_hlavni->show();
    if (!QTest::qWaitForWindowExposed(m_hlavni.get()))
        qWarning("main window not exposed");
    return *m_hlavni;
}

// The text reaches the opener once, in one piece and without added quotes,
// whatever scheme it names and whatever the parameter text says.
void TestOdkaz::otevriDokumentPredaAdresu_data()
{
    QTest::addColumn<QString>("adresa");
    QTest::addColumn<QString>("schema");
    QTest::newRow("https") << QStringLiteral("https://paletton.com/") << QStringLiteral("https");
    QTest::newRow("mezery") << QStringLiteral("https://example.com/moje barvy/a b.html")
                            << QStringLiteral("https");
    QTest::newRow("uvozovky") << QStringLiteral("http://example.com/?q=\"modrá\"&x=<b>")
                              << QStringLiteral("http");
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/palety.txt") << QStringLiteral("ftp");
    QTest::newRow("mailto") << QStringLiteral("mailto:barvy@example.com") << QStringLiteral("mailto");
}

void TestOdkaz::otevriDokumentPredaAdresu()
{
    QFETCH(QString, adresa);
    QFETCH(QString, schema);
    QVERIFY(OtevriDokument(adresa, QStringLiteral("--nove-okno \"x\"")));
    QCOMPARE(m_zachyt.adresy.size(), 1);
    QCOMPARE(m_zachyt.adresy.first().scheme(), schema);
    QCOMPARE(jakoText(m_zachyt.adresy.first()), adresa);
}

// An empty text is still handed to the opener; nothing is raised.
void TestOdkaz::prazdnyDokument()
{
    OtevriDokument(QString(), QString());
    QCOMPARE(m_zachyt.adresy.size(), 1);
    QVERIFY(m_zachyt.adresy.first().isEmpty());
}

// A path without a scheme is opened as a local file, blanks included.
void TestOdkaz::soubor()
{
    const QString cesta = m_adresar->filePath(QStringLiteral("moje palety/barvy.txt"));
    QVERIFY(OtevriDokument(cesta, QString()));
    QCOMPARE(m_zachyt.adresy.size(), 1);
    QCOMPARE(m_zachyt.adresy.first().toLocalFile(), cesta);
}

// What the desktop refuses comes back as false.
void TestOdkaz::odmitnutiJeFalse()
{
    for (const QString &schema : zachycenaSchemata)
        QDesktopServices::unsetUrlHandler(schema);
    QVERIFY(!OtevriDokument(QString(), QString()));
    QVERIFY(!OtevriDokument(QStringLiteral("http://spatna adresa.example/"), QString()));
}

void TestOdkaz::odkazUkazujeAdresu()
{
    vytvor(TIniHodnoty::VychoziLink01());
    QCOMPARE(odkaz()->text(), QStringLiteral("https://paletton.com/"));
    QCOMPARE(odkaz()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(odkaz()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!odkaz()->font().underline());
}

// Entering underlines the label, leaving removes it; it stays blue with a
// hand cursor throughout. Both by events and by moving the real pointer.
void TestOdkaz::najetiPodtrhne_data()
{
    QTest::addColumn<bool>("mysi");
    QTest::newRow("udalosti") << false;
    QTest::newRow("pohyb mysi") << true;
}

void TestOdkaz::najetiPodtrhne()
{
    QFETCH(bool, mysi);
    THlavni &hlavni = vytvor(TIniHodnoty::VychoziLink01());
    QLabel *l = odkaz();
    auto vstup = [&] {
        if (mysi) {
            QTest::mouseMove(l, l->rect().center());
        } else {
            QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(l, &e);
        }
    };
    auto odchod = [&] {
        if (mysi) {
            QTest::mouseMove(&hlavni, QPoint(300, 10));
        } else {
            QEvent e(QEvent::Leave);
            QApplication::sendEvent(l, &e);
        }
    };
    if (mysi) {
        hlavni.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hlavni));
        QTest::mouseMove(&hlavni, QPoint(300, 10));
    }
    for (int kolo = 0; kolo < 2; ++kolo) {
        vstup();
        QTRY_VERIFY(l->font().underline());
        QVERIFY(!l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        odchod();
        QTRY_VERIFY(!l->font().underline());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
}

// A click opens the configured address exactly, blanks and all; whatever
// the desktop answers, the program shows nothing.
void TestOdkaz::kliknutiOtevreAdresu_data()
{
    QTest::addColumn<QString>("adresa");
    QTest::newRow("vychozi") << TIniHodnoty::VychoziLink01();
    QTest::newRow("mezery") << QStringLiteral("https://example.com/moje barvy");
    QTest::newRow("jine schema") << QStringLiteral("ftp://example.com/");
}

void TestOdkaz::kliknutiOtevreAdresu()
{
    QFETCH(QString, adresa);
    vytvor(adresa);
    // The label was filled at start-up from the record's default; refresh it
    // the way the settings dialog's return does.
    odkaz()->setText(adresa);
    odkaz()->adjustSize();
    QTest::mouseClick(odkaz(), Qt::LeftButton);
    QCOMPARE(m_zachyt.adresy.size(), 1);
    QCOMPARE(jakoText(m_zachyt.adresy.first()), adresa);
    QVERIFY(!QApplication::activeModalWidget());
}

// Confirming a new address in the settings dialog changes what the next
// click opens.
void TestOdkaz::kliknutiPoZmeneAdresy()
{
    THlavni &hlavni = vytvor(TIniHodnoty::VychoziLink01());
    const QString nova = QStringLiteral("https://example.com/nová paleta");
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *edit = okno->findChild<QLineEdit *>(QStringLiteral("Ed_Link01"));
        edit->setFocus();
        edit->selectAll();
        for (QChar znak : nova) {
            if (znak.unicode() < 128)
                QTest::keyClick(edit, znak.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        }
        QTest::mouseClick(okno->findChild<QPushButton *>(QStringLiteral("Tl_Ok")), Qt::LeftButton);
        if (okno->isVisible())
            okno->close();
    });
    QTest::mouseClick(hlavni.findChild<QPushButton *>(QStringLiteral("Tl_Konfig")), Qt::LeftButton);
    QCOMPARE(odkaz()->text(), nova);
    QTest::mouseClick(odkaz(), Qt::LeftButton);
    QCOMPARE(m_zachyt.adresy.size(), 1);
    QCOMPARE(jakoText(m_zachyt.adresy.first()), nova);
}

QTEST_MAIN(TestOdkaz)
#include "tst_odkaz.moc"
