// The language of the user interface: chosen from the user's languages or
// the settings, and installed with Qt's own translation.
#include "Hlavni_f/Hlavni.h"
#include "Jadro/IniSoubor.h"
#include "Jadro/Obrazek.h"
#include "Jadro/Prevody.h"
#include "Konfig_f/Konfig.h"
#include "TestPomucky.h"
#include "util/Jazyk.h"
#include "util/Platforma.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

const char *const promenne[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables for one case and restores them afterwards.
class TProstredi {
public:
    explicit TProstredi(const QStringList &hodnoty)
    {
        for (int i = 0; i < 4; ++i) {
            m_puvodni << qgetenv(promenne[i]);
            m_bylo << qEnvironmentVariableIsSet(promenne[i]);
            const QString h = hodnoty.value(i);
            if (h.isEmpty())
                qunsetenv(promenne[i]);
            else
                qputenv(promenne[i], h.toUtf8());
        }
    }
    ~TProstredi()
    {
        for (int i = 0; i < 4; ++i) {
            if (m_bylo[i])
                qputenv(promenne[i], m_puvodni[i]);
            else
                qunsetenv(promenne[i]);
        }
    }
    TProstredi(const TProstredi &) = delete;
    TProstredi &operator=(const TProstredi &) = delete;

private:
    QList<QByteArray> m_puvodni;
    QList<bool> m_bylo;
};

// A message of the core, made once the language is installed.
using TZprava = std::function<QString(const QTemporaryDir &)>;

bool zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

} // namespace

Q_DECLARE_METATYPE(TZprava)

class TestJazyk : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jazykUzivatele_data();
    void jazykUzivatele();
    void volbaVNastaveniVyhraje_data();
    void volbaVNastaveniVyhraje();
    void textyQtVJazyceProgramu();
    void zpravyJadraPreklada_data();
    void zpravyJadraPreklada();
    void nastaveniUlozeVolbu();

private:
    QString cestaIni() const { return m_adresar->filePath(QStringLiteral("Pigmo.ini")); }
    QString popisekKonce()
    {
        m_hlavni = std::make_unique<THlavni>();
        return TestPomucky::Najdi<QPushButton>(m_hlavni.get(), "Tl_Konec")->text();
    }

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

void TestJazyk::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestJazyk::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
    Jazyk::NastavJazyk(Jazyk::Cestina);
}

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the first of English, Czech and the C
// locale wins; other languages alone get English.
void TestJazyk::jazykUzivatele_data()
{
    QTest::addColumn<QStringList>("promenne");
    QTest::addColumn<QString>("ocekavany");
    QTest::newRow("LANGUAGE=en") << QStringList{"en"} << "en";
    QTest::newRow("LANGUAGE=en, LANG=cs") << QStringList{"en", "", "", "cs_CZ.UTF-8"} << "en";
    QTest::newRow("LANG=C") << QStringList{"", "", "", "C"} << "cs";
    QTest::newRow("LANG=cs_CZ.UTF-8") << QStringList{"", "", "", "cs_CZ.UTF-8"} << "cs";
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"", "", "", "en_GB.UTF-8"} << "en";
    QTest::newRow("LC_ALL=C.UTF-8") << QStringList{"", "C.UTF-8", "", ""} << "cs";
    QTest::newRow("nothing set") << QStringList{} << "cs";
    QTest::newRow("Czech before English") << QStringList{"cs:en"} << "cs";
    QTest::newRow("other before English") << QStringList{"de_DE:en_US:cs"} << "en";
    QTest::newRow("no known language") << QStringList{"de:fr", "", "", "de_DE.UTF-8"} << "en";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"", "", "", "de_DE.UTF-8"} << "en";
    QTest::newRow("LANG=POSIX") << QStringList{"", "", "", "POSIX"} << "cs";
    QTest::newRow("German, then the C locale") << QStringList{"de", "", "", "C.UTF-8"} << "cs";
    QTest::newRow("LC_ALL=C over LANG=en") << QStringList{"", "C", "", "en_US.UTF-8"} << "cs";
    QTest::newRow("LC_MESSAGES=en_US") << QStringList{"", "", "en_US", "cs_CZ.UTF-8"} << "en";
}

void TestJazyk::jazykUzivatele()
{
    QFETCH(QStringList, promenne);
    QFETCH(QString, ocekavany);
    const TProstredi prostredi(promenne);
    QCOMPARE(Jazyk::ZvolJazyk(Jazyk::PodleSystemu, Jazyk::JazykyUzivatele()), ocekavany);

    // The program installs what it chose: the main window speaks it.
    Jazyk::NactiPreklady();
    QCOMPARE(popisekKonce(), ocekavany == "en" ? QStringLiteral("Exit") : QStringLiteral("Konec"));
}

void TestJazyk::volbaVNastaveniVyhraje_data()
{
    QTest::addColumn<QStringList>("promenne");
    QTest::addColumn<int>("volba");
    QTest::addColumn<QString>("popisek");
    QTest::newRow("English over LANG=cs") << QStringList{"", "", "", "cs_CZ.UTF-8"} << 2 << "Exit";
    QTest::newRow("English over LANG=C") << QStringList{"", "", "", "C"} << 2 << "Exit";
    QTest::newRow("Czech over LANGUAGE=en") << QStringList{"en"} << 1 << "Konec";
    QTest::newRow("system, LANGUAGE=en") << QStringList{"en"} << 0 << "Exit";
    QTest::newRow("Czech over LANG=de") << QStringList{"", "", "", "de_DE.UTF-8"} << 1 << "Konec";
}

void TestJazyk::volbaVNastaveniVyhraje()
{
    QFETCH(QStringList, promenne);
    QFETCH(int, volba);
    QFETCH(QString, popisek);
    const TProstredi prostredi(promenne);
    QVERIFY(zapis(cestaIni(), QStringLiteral("[Formular]\r\nJazyk=%1\r\n").arg(volba).toLatin1()));
    Jazyk::NactiPreklady();
    QCOMPARE(popisekKonce(), popisek);
}

// Qt's standard buttons (and its colour dialog) speak the program's language.
void TestJazyk::textyQtVJazyceProgramu()
{
    const TProstredi prostredi({"", "", "", "C"});
    Jazyk::NastavJazyk(Jazyk::Cestina);
    QDialogButtonBox cesky(QDialogButtonBox::Cancel);
    QCOMPARE(cesky.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));

    Jazyk::NastavJazyk(Jazyk::Anglictina);
    QDialogButtonBox anglicky(QDialogButtonBox::Cancel);
    QCOMPARE(anglicky.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// The core's messages reach an English user in English: they are worded
// where no window exists yet, so each must be visible to lupdate.
void TestJazyk::zpravyJadraPreklada_data()
{
    QTest::addColumn<TZprava>("zprava");
    QTest::addColumn<QString>("anglicky");

    QTest::newRow("whole number") << TZprava([](const QTemporaryDir &) {
        try {
            PrevedNaCislo(QStringLiteral("x1"));
        } catch (const EKonverze &chyba) {
            return chyba.zprava();
        }
        return QString();
    }) << QStringLiteral("'x1' is not a valid whole number.");
    QTest::newRow("damaged picture") << TZprava([](const QTemporaryDir &) {
        QString chyba;
        NactiObrazekZDat(QByteArray("BM") + QByteArray(40, '\0'), QStringLiteral("bad.bmp"), &chyba);
        return chyba;
    }) << QStringLiteral("The picture “bad.bmp” is damaged or incomplete.");
    QTest::newRow("too large picture") << TZprava([](const QTemporaryDir &) {
        QString chyba;
        PrevezmiObrazek(QImage(20001, 1, QImage::Format_RGB32), QStringLiteral("big.png"), &chyba);
        return chyba;
    }) << QStringLiteral("The picture “big.png” measures 20001 × 1 pixels and is too large. The program "
                         "opens pictures of at most 20000 × 20000 pixels, 64 million pixels in all.");
    QTest::newRow("no picture") << TZprava([](const QTemporaryDir &) {
        QString chyba;
        NactiObrazekZDat("text", QStringLiteral("a.txt"), &chyba);
        return chyba;
    }) << QStringLiteral("The file “a.txt” is not a picture in any format the program can open.");
    QTest::newRow("eyedropper's file not a BMP") << TZprava([](const QTemporaryDir &d) {
        const QString cesta = d.filePath(QStringLiteral("a.bmp"));
        QString chyba;
        if (zapis(cesta, "GIF89a"))
            NactiBmp(cesta, QStringLiteral("a.bmp"), &chyba);
        return chyba;
    }) << QStringLiteral("The file “a.bmp” is not a BMP picture.");
    QTest::newRow("write-protected settings") << TZprava([](const QTemporaryDir &d) {
        const QString cesta = d.filePath(QStringLiteral("Pigmo.ini"));
        QString chyba;
        if (zapis(cesta, "[Formular]\r\n") && QFile::setPermissions(cesta, QFile::ReadOwner))
            TIniSoubor(cesta).ZapisNastaveni(TIniHodnoty(), &chyba);
        return chyba.remove(cesta);
    }) << QStringLiteral("The settings could not be saved to the file “”: the file is write-protected.");
}

void TestJazyk::zpravyJadraPreklada()
{
    QFETCH(TZprava, zprava);
    QFETCH(QString, anglicky);
    Jazyk::NastavJazyk(Jazyk::Anglictina);
    QCOMPARE(zprava(*m_adresar), anglicky);
}

// The settings dialog shows the stored choice and OK stores a new one.
void TestJazyk::nastaveniUlozeVolbu()
{
    QVERIFY(zapis(cestaIni(), "[Formular]\r\nJazyk=1\r\n"));
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    QCOMPARE(m_hlavni->IniHodnoty.Jazyk, 1);
    int ukazana = -1;
    TestPomucky::PriModalnimOkne([&ukazana](QWidget *okno) {
        auto *volba = TestPomucky::Najdi<QComboBox>(okno, "CB_Jazyk");
        ukazana = volba->currentIndex();
        volba->setFocus();
        QTest::keyClick(volba, Qt::Key_Down);
        TestPomucky::Najdi<QPushButton>(okno, "Tl_Ok")->click();
    });
    TestPomucky::Najdi<QPushButton>(m_hlavni.get(), "Tl_Konfig")->click();
    QCOMPARE(ukazana, 1);
    QCOMPARE(m_hlavni->IniHodnoty.Jazyk, 2);
    QFile f(cestaIni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    QVERIFY2(obsah.contains("[Formular]") && obsah.contains("Jazyk=2"), obsah.constData());
}

QTEST_MAIN(TestJazyk)

#include "tst_jazyk.moc"
