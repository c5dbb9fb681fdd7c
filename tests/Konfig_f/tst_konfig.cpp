// The settings dialog, opened from the main window's "Nastavení" button:
// what it shows at opening, when OK becomes usable, what OK stores in the
// record and writes to Pigmo.ini, and that every other way out stores nothing.
#include "../Hlavni_f/HlavniPomucky.h"
#include "Hlavni_f/Hlavni.h"
#include "Konfig_f/Konfig.h"
#include "TestPomucky.h"
#include "util/Platforma.h"

#include <QCheckBox>
#include <QClipboard>
#include <QSlider>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The five settings the dialog edits, for comparing records.
struct Nastaveni {
    int FormatUkladani;
    int VelikostPismenUkladani;
    bool PamatovatFormulare;
    bool PamatovatBarvu;
    QString Link01;

    static Nastaveni z(const TIniHodnoty &h)
    {
        return {h.FormatUkladani, h.VelikostPismenUkladani, h.PamatovatFormulare, h.PamatovatBarvu,
                h.Link01};
    }
    void do_(TIniHodnoty &h) const
    {
        h.FormatUkladani = FormatUkladani;
        h.VelikostPismenUkladani = VelikostPismenUkladani;
        h.PamatovatFormulare = PamatovatFormulare;
        h.PamatovatBarvu = PamatovatBarvu;
        h.Link01 = Link01;
    }
    bool operator==(const Nastaveni &o) const
    {
        return FormatUkladani == o.FormatUkladani && VelikostPismenUkladani == o.VelikostPismenUkladani
            && PamatovatFormulare == o.PamatovatFormulare && PamatovatBarvu == o.PamatovatBarvu
            && Link01 == o.Link01;
    }
};

char *toString(const Nastaveni &n)
{
    return QTest::toString(QStringLiteral("{%1, %2, %3, %4, \"%5\"}")
                               .arg(n.FormatUkladani)
                               .arg(n.VelikostPismenUkladani)
                               .arg(n.PamatovatFormulare)
                               .arg(n.PamatovatBarvu)
                               .arg(n.Link01));
}

// key=value lines of one INI file, by "Section/Key"; a key that is missing
// is absent from the map.
QMap<QString, QString> nactiIni(const QString &cesta)
{
    QMap<QString, QString> hodnoty;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return hodnoty;
    QString sekce;
    for (const QByteArray &surovy : f.readAll().split('\n')) {
        const QString radek = QString::fromLatin1(surovy).trimmed();
        if (radek.startsWith(QLatin1Char('[')) && radek.endsWith(QLatin1Char(']')))
            sekce = radek.mid(1, radek.size() - 2);
        else if (const int rovnitko = int(radek.indexOf(QLatin1Char('='))); rovnitko > 0)
            hodnoty.insert(sekce + QLatin1Char('/') + radek.left(rovnitko), radek.mid(rovnitko + 1));
    }
    return hodnoty;
}

} // namespace

Q_DECLARE_METATYPE(Nastaveni)

class TestKonfig : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okno();
    void otevreniVyplniOvladace_data();
    void otevreniVyplniOvladace();
    void zavreniBezUlozeni_data();
    void zavreniBezUlozeni();
    void zmenaPovoliOk_data();
    void zmenaPovoliOk();
    void okZapiseVsechPetKlicu();
    void zaskrtnutiAOdskrtnutiPovoliOk();
    void formatMimoRozsahUlozi_data();
    void formatMimoRozsahUlozi();
    void prazdnaAdresaVyprazdniOdkaz();
    void zapisBezPamatovatFormulare();
    void novaAdresaNaOdkazu();
    void chybaZapisuSeOhlasi();
    void kopiePoVyberu_data();
    void kopiePoVyberu();
    void pridanyOvladacNicNezakryva();
    void sablonaKopie_data();
    void sablonaKopie();
    void sablonaNicNezakryva();

private:
    THlavni &vytvor(const Nastaveni &nastaveni);
    // Opens the dialog with the real button and runs `akce` inside its modal
    // loop; `akce` must close it. Returns false when no dialog appeared.
    bool vKonfiguraci(const std::function<void(TKonfig &)> &akce);
    QString cestaIni() const { return m_adresar->filePath(QStringLiteral("Pigmo.ini")); }
    template <class T> static T *prvek(QWidget *okno, const char *jmeno)
    {
        T *w = okno->findChild<T *>(QLatin1String(jmeno));
        if (!w)
            qWarning("control %s not found", jmeno);
        return w;
    }
    // Types `text` key by key, letters outside ASCII included.
    static void napis(QWidget *w, const QString &text)
    {
        for (QChar znak : text) {
            if (znak.unicode() < 128)
                QTest::keyClick(w, znak.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        }
    }
    static void klikni(QWidget *okno, const char *jmeno)
    {
        QAbstractButton *b = prvek<QAbstractButton>(okno, jmeno);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

const Nastaveni vychozi{0, 0, false, false, TIniHodnoty::VychoziLink01()};
const Nastaveni vse{3, 1, true, true, QStringLiteral("https://example.com/a b")};

void TestKonfig::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestKonfig::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

THlavni &TestKonfig::vytvor(const Nastaveni &nastaveni)
{
    // Stored the way the program stores them; the defaults need no file.
    if (!(nastaveni == vychozi)) {
        QFile f(cestaIni());
        if (!f.open(QIODevice::WriteOnly))
            qWarning("cannot write the settings file");
        f.write(QStringLiteral("[Formular]\r\nFormatUkladani=%1\r\nVelikostPismenUkladani=%2\r\n"
                               "PamatovatFormulare=%3\r\nPamatovatBarvu=%4\r\n[Adresy]\r\n"
                               "Link01=%5\r\n")
                    .arg(nastaveni.FormatUkladani)
                    .arg(nastaveni.VelikostPismenUkladani)
                    .arg(int(nastaveni.PamatovatFormulare))
                    .arg(int(nastaveni.PamatovatBarvu))
                    .arg(nastaveni.Link01)
                    .toLatin1());
    }
    m_hlavni = std::make_unique<THlavni>();
    if (!(Nastaveni::z(m_hlavni->IniHodnoty) == nastaveni))
        qWarning("the settings were not read as stored");
    m_hlavni->show();
    if (!QTest::qWaitForWindowExposed(m_hlavni.get()))
        qWarning("main window not exposed");
    return *m_hlavni;
}

bool TestKonfig::vKonfiguraci(const std::function<void(TKonfig &)> &akce)
{
    bool otevreno = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *konfig = qobject_cast<TKonfig *>(okno);
        if (!konfig) {
            okno->close();
            return;
        }
        otevreno = true;
        akce(*konfig);
        if (konfig->isVisible()) {
            qWarning("the dialog was left open");
            konfig->reject();
        }
    });
    klikni(m_hlavni.get(), "Tl_Konfig");
    return otevreno;
}

void TestKonfig::okno()
{
    vytvor(vychozi);
    QString titulek;
    QSize velikost;
    QString popisekOdkazu;
    bool povoleneZmenyVelikosti = true;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        titulek = k.windowTitle();
        velikost = k.size();
        povoleneZmenyVelikosti = k.minimumSize() != k.maximumSize();
        popisekOdkazu = prvek<QLabel>(&k, "La_Link01")->text();
        k.reject();
    }));
    QCOMPARE(titulek, QStringLiteral("Nastavení prostředí"));
    // The designed size, grown downwards by the template's group.
    QCOMPARE(velikost, QSize(424, 440));
    QVERIFY(!povoleneZmenyVelikosti);
    QCOMPARE(popisekOdkazu, QStringLiteral("Odkaz http"));
    // Only OK writes; no file appears.
    QVERIFY(!QFile::exists(cestaIni()));
}

// The stored index picks the item; out-of-range values are pulled to the
// nearest sensible choice and OK is disabled whatever was stored.
void TestKonfig::otevreniVyplniOvladace_data()
{
    QTest::addColumn<Nastaveni>("ulozene");
    QTest::addColumn<QString>("format");  // text of the checked item, empty for none
    QTest::addColumn<QString>("velikost");

    const QString dec = QStringLiteral("Formát DEC (decimální)");
    const QString hex = QStringLiteral("Formát HEX (hexadecimální)");
    const QString rgb = QStringLiteral("Funkce RGB včetně názvu funkce a závorek");
    const QString hodnoty = QStringLiteral("Funkce RGB pouze hodnoty oddělené čárkou a mezerou");
    const QString velka = QStringLiteral("Velká písmena");
    const QString mala = QStringLiteral("Malá písmena");

    QTest::newRow("vychozi") << vychozi << dec << velka;
    QTest::newRow("hex") << Nastaveni{1, 0, true, false, QStringLiteral("x")} << hex << velka;
    QTest::newRow("rgb") << Nastaveni{2, 1, false, true, QStringLiteral("https://b.example/")} << rgb << mala;
    QTest::newRow("vse") << vse << hodnoty << mala;
    QTest::newRow("format 7") << Nastaveni{7, 0, false, false, QStringLiteral("c")} << hodnoty << velka;
    QTest::newRow("velikost 5") << Nastaveni{0, 5, false, false, QStringLiteral("d")} << dec << mala;
    QTest::newRow("minus 1") << Nastaveni{-1, -1, false, false, QStringLiteral("e")} << QString() << QString();
    QTest::newRow("minus 5") << Nastaveni{-5, 0, false, false, QStringLiteral("f")} << QString() << velka;
}

void TestKonfig::otevreniVyplniOvladace()
{
    QFETCH(Nastaveni, ulozene);
    QFETCH(QString, format);
    QFETCH(QString, velikost);
    vytvor(ulozene);

    auto zaskrtnuta = [](QWidget *skupina) {
        QString text;
        int pocet = 0;
        for (QRadioButton *r : skupina->findChildren<QRadioButton *>())
            if (r->isChecked()) {
                text = r->text();
                ++pocet;
            }
        return pocet > 1 ? QStringLiteral("<more than one>") : text;
    };
    QString formatText, velikostText, adresa;
    bool formulare = !ulozene.PamatovatFormulare, barvu = !ulozene.PamatovatBarvu, ok = true;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        formatText = zaskrtnuta(prvek<QGroupBox>(&k, "RG_FormatUkladani"));
        velikostText = zaskrtnuta(prvek<QGroupBox>(&k, "RG_VelikostPismenUkladani"));
        formulare = prvek<QCheckBox>(&k, "ChB_PamatovatFormulare")->isChecked();
        barvu = prvek<QCheckBox>(&k, "ChB_PamatovatBarvu")->isChecked();
        adresa = prvek<QLineEdit>(&k, "Ed_Link01")->text();
        ok = prvek<QPushButton>(&k, "Tl_Ok")->isEnabled();
        k.reject();
    }));
    QCOMPARE(formatText, format);
    QCOMPARE(velikostText, velikost);
    QCOMPARE(formulare, ulozene.PamatovatFormulare);
    QCOMPARE(barvu, ulozene.PamatovatBarvu);
    QCOMPARE(adresa, ulozene.Link01);
    QVERIFY(!ok);
}

// Changes made in the dialog reach neither the record, the file nor the link
// label unless OK is pressed.
void TestKonfig::zavreniBezUlozeni_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Storno") << QStringLiteral("Storno");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("zaviraci tlacitko") << QStringLiteral("close");
}

void TestKonfig::zavreniBezUlozeni()
{
    QFETCH(QString, jak);
    THlavni &hlavni = vytvor(vse);
    auto *odkaz = prvek<QLabel>(&hlavni, "La_OnLine");
    const QString popisek = odkaz->text();
    QCOMPARE(popisek, vse.Link01);
    const QByteArray soubor = [&] {
        QFile f(cestaIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!soubor.isEmpty());

    bool zavreno = false;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "RB_FormatDEC");
        klikni(&k, "RB_VelkaPismena");
        klikni(&k, "ChB_PamatovatFormulare");
        klikni(&k, "ChB_PamatovatBarvu");
        auto *edit = prvek<QLineEdit>(&k, "Ed_Link01");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("https://jinde.example/"));
        if (jak == QLatin1String("Storno"))
            klikni(&k, "Tl_Storno");
        else if (jak == QLatin1String("Escape"))
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            k.close();
        zavreno = !k.isVisible();
    }));
    QVERIFY(zavreno);
    QCOMPARE(Nastaveni::z(hlavni.IniHodnoty), vse);
    QFile f(cestaIni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), soubor);
    QCOMPARE(odkaz->text(), popisek);
}

// Every kind of user change enables OK.
void TestKonfig::zmenaPovoliOk_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::newRow("format") << QStringLiteral("RB_FormatRGB");
    QTest::newRow("velikost") << QStringLiteral("RB_MalaPismena");
    QTest::newRow("formulare") << QStringLiteral("ChB_PamatovatFormulare");
    QTest::newRow("barva") << QStringLiteral("ChB_PamatovatBarvu");
    QTest::newRow("kopie po vyberu") << QStringLiteral("ChB_KopirovatPoVyberu");
    QTest::newRow("adresa") << QStringLiteral("Ed_Link01");
}

void TestKonfig::zmenaPovoliOk()
{
    QFETCH(QString, ovladac);
    vytvor(vychozi);
    bool predtim = true, potom = false;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        predtim = prvek<QPushButton>(&k, "Tl_Ok")->isEnabled();
        if (auto *edit = k.findChild<QLineEdit *>(ovladac)) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Slash);
        } else {
            klikni(&k, ovladac.toLatin1().constData());
        }
        potom = prvek<QPushButton>(&k, "Tl_Ok")->isEnabled();
        k.reject();
    }));
    QVERIFY(!predtim);
    QVERIFY(potom);
}

void TestKonfig::okZapiseVsechPetKlicu()
{
    THlavni &hlavni = vytvor(vychozi);
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "RB_FormatHEX");
        klikni(&k, "RB_MalaPismena");
        klikni(&k, "ChB_PamatovatBarvu");
        auto *edit = prvek<QLineEdit>(&k, "Ed_Link01");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("https://example.org/paleta"));
        klikni(&k, "Tl_Ok");
    }));
    const Nastaveni ocekavane{1, 1, false, true, QStringLiteral("https://example.org/paleta")};
    QCOMPARE(Nastaveni::z(hlavni.IniHodnoty), ocekavane);

    const auto ini = nactiIni(cestaIni());
    QCOMPARE(ini.value(QStringLiteral("Formular/FormatUkladani")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Formular/VelikostPismenUkladani")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatFormulare")), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatBarvu")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Adresy/Link01")), QStringLiteral("https://example.org/paleta"));
}

// Undoing a change does not disable OK again, and OK then writes the five
// keys with the values they already had.
void TestKonfig::zaskrtnutiAOdskrtnutiPovoliOk()
{
    THlavni &hlavni = vytvor(vse);
    bool ok = false;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_PamatovatBarvu");
        klikni(&k, "ChB_PamatovatBarvu");
        ok = prvek<QPushButton>(&k, "Tl_Ok")->isEnabled();
        klikni(&k, "Tl_Ok");
    }));
    QVERIFY(ok);
    QCOMPARE(Nastaveni::z(hlavni.IniHodnoty), vse);

    const auto ini = nactiIni(cestaIni());
    QCOMPARE(ini.value(QStringLiteral("Formular/FormatUkladani")), QStringLiteral("3"));
    QCOMPARE(ini.value(QStringLiteral("Formular/VelikostPismenUkladani")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatFormulare")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatBarvu")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Adresy/Link01")), vse.Link01);
}

// A stored index the dialog cannot show is replaced by what it does show.
void TestKonfig::formatMimoRozsahUlozi_data()
{
    QTest::addColumn<int>("ulozeny");
    QTest::addColumn<int>("ulozeno");
    QTest::newRow("7 -> posledni") << 7 << 3;
    QTest::newRow("4 -> posledni") << 4 << 3;
    QTest::newRow("-5 -> nic") << -5 << -1;
}

void TestKonfig::formatMimoRozsahUlozi()
{
    QFETCH(int, ulozeny);
    QFETCH(int, ulozeno);
    THlavni &hlavni = vytvor(Nastaveni{ulozeny, 0, false, false, QStringLiteral("https://a.example/")});
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_PamatovatFormulare");
        klikni(&k, "ChB_PamatovatFormulare");
        klikni(&k, "Tl_Ok");
    }));
    QCOMPARE(hlavni.IniHodnoty.FormatUkladani, ulozeno);
    QCOMPARE(nactiIni(cestaIni()).value(QStringLiteral("Formular/FormatUkladani")),
             QString::number(ulozeno));
}

void TestKonfig::prazdnaAdresaVyprazdniOdkaz()
{
    THlavni &hlavni = vytvor(vychozi);
    auto *odkaz = prvek<QLabel>(&hlavni, "La_OnLine");
    QCOMPARE(odkaz->text(), vychozi.Link01);
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        auto *edit = prvek<QLineEdit>(&k, "Ed_Link01");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        klikni(&k, "Tl_Ok");
    }));
    QCOMPARE(hlavni.IniHodnoty.Link01, QString());
    QCOMPARE(odkaz->text(), QString());
    const auto ini = nactiIni(cestaIni());
    QVERIFY(ini.contains(QStringLiteral("Adresy/Link01")));
    QCOMPARE(ini.value(QStringLiteral("Adresy/Link01")), QString());
}

// The dialog's keys are written at OK whatever PamatovatFormulare says; the
// window positions wait for the main window's close.
void TestKonfig::zapisBezPamatovatFormulare()
{
    THlavni &hlavni = vytvor(vychozi);
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_PamatovatFormulare");
        klikni(&k, "Tl_Ok");
    }));
    QVERIFY(hlavni.IniHodnoty.PamatovatFormulare);
    auto ini = nactiIni(cestaIni());
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatFormulare")), QStringLiteral("1"));
    QVERIFY(!ini.contains(QStringLiteral("Formular/HlavniZleva")));

    // With remembering off, OK still writes at once.
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_PamatovatFormulare");
        klikni(&k, "RB_FormatRGB");
        klikni(&k, "Tl_Ok");
    }));
    ini = nactiIni(cestaIni());
    QCOMPARE(ini.value(QStringLiteral("Formular/PamatovatFormulare")), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("Formular/FormatUkladani")), QStringLiteral("2"));
}

void TestKonfig::novaAdresaNaOdkazu()
{
    THlavni &hlavni = vytvor(vychozi);
    auto *odkaz = prvek<QLabel>(&hlavni, "La_OnLine");
    const QString nova = QStringLiteral("https://example.com/barvy a odstíny");
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        auto *edit = prvek<QLineEdit>(&k, "Ed_Link01");
        edit->setFocus();
        edit->selectAll();
        napis(edit, nova);
        klikni(&k, "Tl_Ok");
    }));
    QCOMPARE(hlavni.IniHodnoty.Link01, nova);
    QCOMPARE(odkaz->text(), nova);
    // Sized to the new text, not left at the old one's width.
    QCOMPARE(odkaz->size(), odkaz->sizeHint());
}

// A settings file that cannot be written is reported; the dialog still
// closes, and the record keeps the confirmed values.
void TestKonfig::chybaZapisuSeOhlasi()
{
    THlavni &hlavni = vytvor(vychozi);
    // A folder in the file's place makes every write fail.
    QVERIFY(QDir(m_adresar->path()).mkdir(QStringLiteral("Pigmo.ini")));
    QString zprava, titulek;
    bool zavreno = false;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "RB_FormatHEX");
        TestPomucky::ZavriZpravu(&zprava, nullptr, &titulek);
        klikni(&k, "Tl_Ok");
        zavreno = !k.isVisible();
    }));
    QVERIFY(zavreno);
    QVERIFY2(!zprava.isEmpty(), "no message about the failed write");
    QCOMPARE(titulek, QStringLiteral("Pigmo"));
    QCOMPARE(hlavni.IniHodnoty.FormatUkladani, 1);
}


// The copy after a pick from the screen: off when the file has no key for
// it, shown as stored, and written by OK with the other settings.
void TestKonfig::kopiePoVyberu_data()
{
    QTest::addColumn<QByteArray>("ulozeno"); // the line in [Formular], empty for none
    QTest::addColumn<bool>("zaskrtnuto");
    QTest::newRow("bez klice") << QByteArray() << false;
    QTest::newRow("vypnuto") << QByteArray("KopirovatPoVyberu=0") << false;
    QTest::newRow("zapnuto") << QByteArray("KopirovatPoVyberu=1") << true;
}

void TestKonfig::kopiePoVyberu()
{
    QFETCH(QByteArray, ulozeno);
    QFETCH(bool, zaskrtnuto);
    if (!ulozeno.isEmpty()) {
        QFile f(cestaIni());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Formular]\n" + ulozeno + "\n");
    }
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    QCOMPARE(m_hlavni->IniHodnoty.KopirovatPoVyberu, zaskrtnuto);

    QString text;
    bool predtim = !zaskrtnuto;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        auto *box = prvek<QCheckBox>(&k, "ChB_KopirovatPoVyberu");
        text = box->text();
        predtim = box->isChecked();
        klikni(&k, "ChB_KopirovatPoVyberu");
        klikni(&k, "Tl_Ok");
    }));
    QCOMPARE(text, QStringLiteral("Po výběru z obrazovky zkopírovat barvu do schránky"));
    QCOMPARE(predtim, zaskrtnuto);
    QCOMPARE(m_hlavni->IniHodnoty.KopirovatPoVyberu, !zaskrtnuto);
    QCOMPARE(nactiIni(cestaIni()).value(QStringLiteral("Formular/KopirovatPoVyberu")),
             zaskrtnuto ? QStringLiteral("0") : QStringLiteral("1"));
}

// The check box came after the dialog was designed: it sits in free space
// and every designed control keeps its place.
void TestKonfig::pridanyOvladacNicNezakryva()
{
    vytvor(vychozi);
    QList<QPair<QString, QRect>> ostatni;
    QRect pridany;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        pridany = prvek<QWidget>(&k, "ChB_KopirovatPoVyberu")->geometry();
        for (QWidget *w : k.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->objectName().isEmpty() && w->objectName() != QLatin1String("ChB_KopirovatPoVyberu"))
                ostatni << qMakePair(w->objectName(), w->geometry());
        k.reject();
    }));
    QVERIFY(QRect(0, 0, 424, 363).contains(pridany));
    QVERIFY(ostatni.size() >= 6);
    for (const auto &[jmeno, poloha] : std::as_const(ostatni))
        QVERIFY2(!poloha.intersects(pridany), qPrintable(jmeno));
    const QMap<QString, QRect> navrh = {
        {"RG_FormatUkladani", {8, 8, 409, 105}},  {"RG_VelikostPismenUkladani", {8, 120, 409, 57}},
        {"ChB_PamatovatBarvu", {16, 216, 169, 17}}, {"Ed_Link01", {16, 280, 401, 21}},
        {"Tl_Ok", {240, 328, 75, 25}},           {"Tl_Storno", {328, 328, 75, 25}}};
    for (const auto &[jmeno, poloha] : std::as_const(ostatni))
        if (navrh.contains(jmeno))
            QCOMPARE(poloha.topLeft(), navrh.value(jmeno).topLeft());
}

// The user's template: OK refuses a wrong one with a message that names the
// fault and keeps the dialog open; a right one is stored, written to
// Pigmo.ini, and Ctrl+C and "Kopírovat" then copy in it.
void TestKonfig::sablonaKopie_data()
{
    QTest::addColumn<QString>("spatna");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("unknown placeholder") << QStringLiteral("{r};{cmyk}")
                                         << QStringLiteral("Neznámý zástupný symbol „{cmyk}“ v šabloně.");
    QTest::newRow("lone brace") << QStringLiteral("{r}}")
                                << QStringLiteral("V šabloně je samotná závorka „}“; jako znak se píše „}}“.");
    QTest::newRow("empty while ticked") << QString() << QStringLiteral("Šablona je prázdná.");
}

void TestKonfig::sablonaKopie()
{
    QFETCH(QString, spatna);
    QFETCH(QString, zprava);
    THlavni &hlavni = vytvor(vychozi);
    HlavniPomucky::TLapacZprav lapac;
    bool otevrenoPoChybe = false;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_KopirovatSablonou");
        auto *pole = prvek<QLineEdit>(&k, "Ed_SablonaKopie");
        QCOMPARE(pole->text(), QStringLiteral("{hex}"));
        pole->setFocus();
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        napis(pole, spatna);
        klikni(&k, "Tl_Ok");
        otevrenoPoChybe = k.isVisible();
        pole->selectAll();
        napis(pole, QStringLiteral("{r};{g};{b} {{{rx}}}"));
        klikni(&k, "Tl_Ok");
    }));
    QVERIFY(otevrenoPoChybe);
    QCOMPARE(lapac.pocet(), 1);
    QVERIFY2(lapac.texty.value(0).startsWith(zprava), qPrintable(lapac.texty.value(0)));
    QCOMPARE(hlavni.IniHodnoty.SablonaKopie, QStringLiteral("{r};{g};{b} {{{rx}}}"));
    QVERIFY(hlavni.IniHodnoty.KopirovatSablonou);
    const auto ini = nactiIni(cestaIni());
    QCOMPARE(ini.value(QStringLiteral("Formular/SablonaKopie")), QStringLiteral("{r};{g};{b} {{{rx}}}"));
    QCOMPARE(ini.value(QStringLiteral("Formular/KopirovatSablonou")), QStringLiteral("1"));

    prvek<QSlider>(&hlavni, "RTrack")->setValue(255);
    prvek<QSlider>(&hlavni, "GTrack")->setValue(128);
    prvek<QSlider>(&hlavni, "BTrack")->setValue(0);
    QApplication::setActiveWindow(&hlavni);
    QVERIFY(QTest::qWaitForWindowActive(&hlavni));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255;128;0 {FF}"));
    QGuiApplication::clipboard()->clear();
    klikni(&hlavni, "Tl_Kopirovat");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255;128;0 {FF}"));

    // Unticked, the chosen format is back.
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        klikni(&k, "ChB_KopirovatSablonou");
        klikni(&k, "Tl_Ok");
    }));
    QApplication::setActiveWindow(&hlavni);
    QVERIFY(QTest::qWaitForWindowActive(&hlavni));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("33023"));
    QCOMPARE(lapac.pocet(), 1);
}

// The template's controls came after the dialog was designed: the dialog
// grew below its designed size and they sit there, covering nothing.
void TestKonfig::sablonaNicNezakryva()
{
    vytvor(vychozi);
    QRect skupina;
    QList<QPair<QString, QRect>> ostatni;
    QSize velikost;
    QVERIFY(vKonfiguraci([&](TKonfig &k) {
        skupina = prvek<QWidget>(&k, "GB_SablonaKopie")->geometry();
        velikost = k.size();
        for (QWidget *w : k.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->objectName().isEmpty() && w->objectName() != QLatin1String("GB_SablonaKopie"))
                ostatni << qMakePair(w->objectName(), w->geometry());
        k.reject();
    }));
    QVERIFY(skupina.top() >= 363);
    QVERIFY(QRect(QPoint(0, 0), velikost).contains(skupina));
    for (const auto &[jmeno, poloha] : std::as_const(ostatni))
        QVERIFY2(!poloha.intersects(skupina), qPrintable(jmeno));
}

QTEST_MAIN(TestKonfig)
#include "tst_konfig.moc"
