// The main window: its layout, start-up and close, and the refresh that
// keeps every view of the colour in step with the three sliders.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "util/Platforma.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

// Builds a real main window for a test, drives it through its child controls and checks what the
// other controls, the settings file and the log of refresh origins then show. The fixture points
// the program's folder at a fresh temporary directory, so a test that needs stored settings writes
// Pigmo.ini first and creates the window afterwards. From then on the window reports the origin of
// its refreshes into a string list shared with the tests. Tests empty that list just before the
// action they measure, because earlier steps leave entries in it. Keyboard and mouse tests also
// show the window and wait until it is active.
class TestHlavni : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test function and around each row of a data-driven one,
    // so no window, file or log entry carries over.
    void init();
    void cleanup();

    // Qt Test pairs a function with its table by the _data suffix, so the two names must be
    // changed together.
    void rozvrzeniOvladacu_data();
    void rozvrzeniOvladacu();
    void okno();
    void popiskyANapovedy();
    void poradiTabulatoru();
    void bezFokusu();
    void barvyRychleVolby();
    void tlacitkoVyberuZObrazovky();

    void prvniStart();
    void centrovani_data();
    void centrovani();
    void zapamatovanaPoziceABarva();
    void barvaSeNepouzijeBezPamatovatBarvu();
    void zavreniBezPamatovaniNezapisuje();
    void zavreniZapiseBarvuAPozici();
    void escapeUkonciProgram();

    void posuvnikObnoviVsechnyPohledy();
    void seznamNastaviBarvu();
    void seznamNasledujeBarvu_data();
    void seznamNasledujeBarvu();
    void systemovaBarvaZvolenaDvakrat();
    void puvodHEXEditNechaPoleBeztoho();

    void zarukaPosuvnikZapisZKodu();
    void zarukaPosuvnikUzivatel();
    void zarukaKonecTazeni();
    void zarukaEditZapisZKodu();
    void zarukaSeznam();
    void zarukaPopisekBezUdalosti();
    void kaskadaSeUstali();

private:
    // The returned reference is valid until the next call or cleanup(), as the fixture owns the
    // window.
    THlavni &vytvor(const QStringList &argumenty = {});
    void zapisIni(const QByteArray &obsah);
    template <class T> T *najdi(const char *jmeno);
    QString text(const char *jmeno) { return najdi<QLineEdit>(jmeno)->text(); }
    // Reads the colour from the label's palette, not from rendered pixels, so it also works while
    // the window is hidden.
    QColor barvaSwatche() { return najdi<QLabel>("Barva")->palette().color(QPalette::Window); }

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
    // Origins of the refreshes in the order they were reported, oldest first; a cascade shows up
    // here as several entries.
    QStringList m_puvody;
};

void TestHlavni::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    // Has to come before the window is constructed, which takes its program folder and its stored
    // settings from here.
    Platforma::NastavAdresarProTesty(m_adresar->path());
    m_puvody.clear();
}

void TestHlavni::cleanup()
{
    // The window goes first, while the redirected folder still exists; whatever it does on
    // destruction therefore stays inside the temporary directory. Only then is the redirection
    // lifted and the directory deleted.
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

THlavni &TestHlavni::vytvor(const QStringList &argumenty)
{
    // The new window is fully constructed before the old one is destroyed, so a test that needs
    // them strictly one after the other resets m_hlavni itself first.
    m_hlavni = std::make_unique<THlavni>(argumenty);
    // Attached after construction, so refreshes made during start-up are not logged.
    m_hlavni->SledovaniSynchronizace = [this](const QString &puvod) { m_puvody << puvod; };
    return *m_hlavni;
}

// Call it before vytvor(), since the settings are read at start-up. The file is flushed and closed
// when f goes out of scope. A failed QVERIFY here marks the test as failed but returns only from
// this helper, not from the calling test.
void TestHlavni::zapisIni(const QByteArray &obsah)
{
    QFile f(m_adresar->filePath(QStringLiteral("Pigmo.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

template <class T> T *TestHlavni::najdi(const char *jmeno)
{
    // Searches under the current window, so vytvor() must have run before.
    return TestPomucky::Najdi<T>(m_hlavni.get(), jmeno);
}

// --- Layout ---------------------------------------------------------------

void TestHlavni::rozvrzeniOvladacu_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QRect>("poloha");
    // The short controls may grow to their texts, into this room only.
    QTest::addColumn<QRect>("mez");
    // Positions are relative to the control's own parent, so those inside the group box count from
    // its corner. A size of -1 marks a label whose width and height depend on its text: only its
    // position is compared.
    const struct {
        const char *jmeno;
        int x, y, w, h;
    } tabulka[] = {
        {"GroupBox1", 8, 8, 409, 265},     {"La_OnLine", 8, 280, -1, -1},
        {"Tl_Vlozit", 16, 304, 75, 25},    {"Tl_Kopirovat", 96, 304, 75, 25},
        {"Tl_Konfig", 176, 304, 75, 25},   {"Tl_About", 256, 304, 75, 25},
        {"Tl_Konec", 336, 304, 75, 25},    {"Pa_RychlaVolba0", 22, 40, 15, 13},
        {"Pa_RychlaVolba20", 37, 40, 14, 13}, {"Pa_RychlaVolba128", 107, 40, 16, 13},
        {"Pa_RychlaVolba240", 182, 40, 14, 13}, {"Pa_RychlaVolba255", 197, 40, 14, 13},
        {"La_Dec", 272, 16, 22, 13},       {"La_Hex", 344, 16, 22, 13},
        {"DECEdit", 272, 32, 57, 21},      {"HEXEdit", 344, 32, 57, 21},
        {"La_BarvaR", 8, 68, 8, 13},       {"La_BarvaB", 8, 116, 7, 13},
        {"RTrack", 16, 64, 201, 25},       {"GTrack", 16, 88, 201, 25},
        {"BTrack", 16, 112, 201, 25},      {"JasSpin", 225, 64, 17, 69},
        {"RSpin", 249, 64, 17, 21},        {"GSpin", 249, 88, 17, 21},
        {"BSpin", 249, 112, 17, 21},       {"RDECEdit", 272, 64, 57, 21},
        {"BDECEdit", 272, 112, 57, 21},    {"RHEXEdit", 344, 64, 57, 21},
        {"BHEXEdit", 344, 112, 57, 21},    {"Bevel1", 8, 144, 393, 9},
        {"Barva", 8, 159, 233, 98},        {"ColorBox", 248, 160, 153, 22},
        {"BarvaCesky", 248, 184, -1, -1},  {"TL_ColorDialog", 248, 200, 75, 25},
        {"Tl_WeboveBarvy", 328, 200, 75, 25}, {"Tl_TabulkaBarev", 248, 232, 75, 25},
        {"Tl_Inverze", 328, 232, 75, 25},  {"Tl_VyberZObrazovky", 232, 30, 25, 25},
    };
    // Outer limits for controls that may grow. La_BarvaR, for example, is at least 8 wide from x =
    // 8 but may spread over x = 2 to 15, which stops just short of RTrack at x = 16. Tl_Inverze
    // may grow from 75 to 77 pixels.
    const QMap<QString, QRect> meze = {
        {"La_Dec", QRect(272, 16, 68, 13)},     {"La_Hex", QRect(344, 16, 61, 13)},
        {"DECEdit", QRect(272, 32, 68, 21)},    {"HEXEdit", QRect(339, 32, 68, 21)},
        {"Tl_Inverze", QRect(328, 232, 77, 25)},
        {"La_BarvaR", QRect(2, 68, 14, 13)},    {"La_BarvaB", QRect(2, 116, 14, 13)},
    };
    for (const auto &r : tabulka) {
        const QString jmeno = QString::fromLatin1(r.jmeno);
        // For a name not in the map, value() gives a null rectangle, which is not valid; the test
        // takes that as the sign to compare exactly.
        QTest::newRow(r.jmeno) << jmeno << QRect(r.x, r.y, r.w, r.h) << meze.value(jmeno);
    }
}

void TestHlavni::rozvrzeniOvladacu()
{
    QFETCH(QString, jmeno);
    QFETCH(QRect, poloha);
    QFETCH(QRect, mez);
    vytvor();
    // Looked up as a plain QWidget because the table mixes labels, buttons, sliders and other
    // classes.
    auto *w = m_hlavni->findChild<QWidget *>(jmeno);
    QVERIFY(w);
    // Two-sided check: the control must cover at least its designed rectangle and stay within its
    // limit, so it may neither shrink, nor drift away, nor run into a neighbour.
    if (mez.isValid()) {
        QVERIFY(w->geometry().contains(poloha));
        QVERIFY(mez.contains(w->geometry()));
        return;
    }
    QCOMPARE(w->pos(), poloha.topLeft());
    // Labels are sized to their text; everything else has its fixed size.
    if (poloha.width() >= 0)
        QCOMPARE(w->size(), poloha.size());
}

void TestHlavni::okno()
{
    vytvor();
    QCOMPARE(m_hlavni->objectName(), QStringLiteral("Hlavni"));
    QCOMPARE(m_hlavni->windowTitle(), QStringLiteral("Pigmo"));
    QCOMPARE(m_hlavni->size(), QSize(426, 337));
    // Minimum and maximum equal to the size are what make the window impossible to resize.
    QCOMPARE(m_hlavni->minimumSize(), QSize(426, 337));
    QCOMPARE(m_hlavni->maximumSize(), QSize(426, 337));
    QVERIFY(!(m_hlavni->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_hlavni->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(najdi<QGroupBox>("GroupBox1")->title(), QStringLiteral("Výběr barvy"));
    for (const char *s : {"RTrack", "GTrack", "BTrack"}) {
        auto *slider = najdi<QSlider>(s);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    }
    // The largest colour, 16777215, has 8 digits; #FFFFFF needs 7 characters. The single-channel
    // fields need 3, for 255 or #FF.
    QCOMPARE(najdi<QLineEdit>("DECEdit")->maxLength(), 8);
    QCOMPARE(najdi<QLineEdit>("HEXEdit")->maxLength(), 7);
    for (const char *e : {"RDECEdit", "GDECEdit", "BDECEdit", "RHEXEdit", "GHEXEdit", "BHEXEdit"})
        QCOMPARE(najdi<QLineEdit>(e)->maxLength(), 3);
    for (const char *e : {"RHEXEdit", "GHEXEdit", "BHEXEdit"})
        QVERIFY(najdi<QLineEdit>(e)->isReadOnly());
    QCOMPARE(najdi<QComboBox>("ColorBox")->count(), 50);
}

void TestHlavni::popiskyANapovedy()
{
    vytvor();
    const struct {
        const char *jmeno, *popisek, *napoveda;
    } tlacitka[] = {
        {"Tl_Vlozit", "Vložit", "Do programu vložit hodnotu barvy jako textový údaj ze schránky"},
        {"Tl_Kopirovat", "Kopírovat", "Do schránky vložit nastavenou hodnotu barvy jako textový údaj"},
        {"Tl_Konfig", "Nastavení", "Vyvolá formulář pro nastavení programu"},
        {"Tl_About", "Info", "Informace o programu"},
        {"Tl_Konec", "Konec", "Ukončí program"},
        {"TL_ColorDialog", "Color dialog", "Vyvolá Color dialog"},
        {"Tl_WeboveBarvy", "Web", "Paleta webových barev"},
        {"Tl_TabulkaBarev", "Z obrázku", "Výběr barvy kapátkem z obrázku"},
        {"Tl_Inverze", "Inverze barvy", "Vytvoří inverzní odstín barvy"},
    };
    // The texts in the table are UTF-8 literals, so they go through fromUtf8; reading them as
    // Latin-1 would break the Czech letters.
    for (const auto &t : tlacitka) {
        auto *b = najdi<QPushButton>(t.jmeno);
        QCOMPARE(b->text(), QString::fromUtf8(t.popisek));
        QCOMPARE(b->toolTip(), QString::fromUtf8(t.napoveda));
        // No button is the default one: Enter presses none.
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }
    QCOMPARE(najdi<QSlider>("RTrack")->toolTip(), QStringLiteral("Červená"));
    QCOMPARE(najdi<QSlider>("GTrack")->toolTip(), QStringLiteral("Zelená"));
    QCOMPARE(najdi<QSlider>("BTrack")->toolTip(), QStringLiteral("Modrá"));
    QCOMPARE(najdi<QLabel>("La_Dec")->toolTip(), QStringLiteral("Decimální"));
    QCOMPARE(najdi<QLabel>("La_Hex")->toolTip(), QStringLiteral("Hexadecimální"));
    QCOMPARE(najdi<QComboBox>("ColorBox")->toolTip(), QStringLiteral("Seznam konstant"));
    QVERIFY(najdi<QLineEdit>("DECEdit")->toolTip().isEmpty());

    const struct {
        const char *jmeno, *popisek, *zkratka;
    } akce[] = {
        {"Akce_Vlozit", "Vložit", "Ctrl+V"},
        {"Akce_Kopirovat", "Kopírovat", "Ctrl+C"},
        {"Akce_About", "Info", "F1"},
        {"Akce_Kontrast", "Kontrast", "Ctrl+K"},
        {"Akce_VyberZObrazovky", "Vybrat barvu z obrazovky", "Ctrl+P"},
    };
    for (const auto &a : akce) {
        auto *q = najdi<QAction>(a.jmeno);
        QCOMPARE(q->text(), QString::fromUtf8(a.popisek));
        // Compared as key sequences, not as text, so the result does not depend on how a shortcut
        // is spelled or translated.
        QCOMPARE(q->shortcut(), QKeySequence(QString::fromLatin1(a.zkratka)));
    }
}

void TestHlavni::poradiTabulatoru()
{
    vytvor();
    m_hlavni->show();
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // loop below dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    const QStringList ocekavane = {
        "DECEdit", "HEXEdit", "RTrack", "GTrack", "BTrack", "RDECEdit", "GDECEdit",
        "BDECEdit", "RHEXEdit", "GHEXEdit", "BHEXEdit", "ColorBox", "TL_ColorDialog",
        "Tl_WeboveBarvy", "Tl_TabulkaBarev", "Tl_Inverze", "Tl_Vlozit", "Tl_Kopirovat",
        "Tl_Konfig", "Tl_About", "Tl_Konec"};
    najdi<QLineEdit>("DECEdit")->setFocus();
    QStringList navstivene;
    // Each pass notes who has the focus and then sends Tab to that same widget. A control that
    // wrongly joins the chain appears in the list and shifts the rest. After the 21st Tab the
    // focus must have wrapped round to DECEdit.
    for (int i = 0; i < ocekavane.size(); ++i) {
        navstivene << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(navstivene, ocekavane);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DECEdit"));
}

void TestHlavni::bezFokusu()
{
    vytvor();
    QStringList jmena = {"JasSpin", "RSpin", "GSpin", "BSpin", "Barva"};
    // The quick-choice fields are collected by name prefix. The count checked afterwards, 12 grey
    // levels plus Pa_RychlaVolba240, keeps the loop from passing on an empty or partial list.
    for (QWidget *w : m_hlavni->findChildren<QWidget *>(QRegularExpression("^Pa_RychlaVolba")))
        jmena << w->objectName();
    QCOMPARE(jmena.size(), 5 + 13);
    for (const QString &j : jmena) {
        auto *w = m_hlavni->findChild<QWidget *>(j);
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        // Children are checked too, because a child widget has a focus policy of its own and could
        // take the focus even when its parent refuses it.
        for (QWidget *dite : w->findChildren<QWidget *>())
            QCOMPARE(dite->focusPolicy(), Qt::NoFocus);
    }
}

void TestHlavni::barvyRychleVolby()
{
    vytvor();
    // For these fields the number in the name is the grey level itself: Pa_RychlaVolba63 shows
    // (63, 63, 63). Number 240 breaks the pattern and is checked separately below.
    const QList<int> urovne = {0, 20, 40, 63, 80, 100, 128, 140, 160, 192, 220, 255};
    for (int n : urovne) {
        auto *p = m_hlavni->findChild<QWidget *>(QStringLiteral("Pa_RychlaVolba%1").arg(n));
        QVERIFY(p);
        QCOMPARE(p->palette().color(QPalette::Window), QColor(n, n, n));
    }
    QCOMPARE(najdi<QWidget>("Pa_RychlaVolba240")->palette().color(QPalette::Window), QColor(230, 236, 236));
}

// The eyedropper came after the window was designed: it sits in free space
// of the group box, covers no designed control, stays out of the Tab order
// and shows its shortcut in its tooltip.
void TestHlavni::tlacitkoVyberuZObrazovky()
{
    vytvor();
    auto *tlacitko = najdi<QToolButton>("Tl_VyberZObrazovky");
    QCOMPARE(tlacitko->parentWidget(), najdi<QWidget>("GroupBox1"));
    QCOMPARE(tlacitko->toolTip(), QStringLiteral("Vybrat barvu z obrazovky (Ctrl+P)"));
    QVERIFY(!tlacitko->icon().isNull());
    QCOMPARE(tlacitko->focusPolicy(), Qt::NoFocus);
    // Sharing the action means a click on the button and the shortcut trigger the same thing, and
    // enabling or disabling the action affects both.
    QCOMPARE(tlacitko->defaultAction(), najdi<QAction>("Akce_VyberZObrazovky"));
    const QRect poloha = tlacitko->geometry();
    QVERIFY(tlacitko->parentWidget()->rect().contains(poloha));
    int sousedu = 0;
    // Only direct children count, since their geometry() uses the same coordinates as the
    // button's. Unnamed children are skipped.
    for (QWidget *w : tlacitko->parentWidget()->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (w == tlacitko || w->objectName().isEmpty())
            continue;
        ++sousedu;
        QVERIFY2(!w->geometry().intersects(poloha), qPrintable(w->objectName()));
    }
    // Guards the loop above: had the search found few or no neighbours, the overlap check would
    // have passed without testing anything.
    QVERIFY(sousedu > 30);
}

// --- Start-up and close ---------------------------------------------------

void TestHlavni::prvniStart()
{
    // No Pigmo.ini exists here, so what follows are the built-in defaults: black, the matching
    // list entry and a centred window.
    vytvor();
    QCOMPARE(barvaSwatche(), QColor(0, 0, 0));
    QCOMPARE(text("HEXEdit"), QStringLiteral("#000000"));
    QCOMPARE(text("DECEdit"), QStringLiteral("0"));
    QCOMPARE(najdi<QComboBox>("ColorBox")->currentText(), QStringLiteral("Black"));
    QCOMPARE(najdi<QLabel>("BarvaCesky")->text(), QStringLiteral("Černá"));
    QCOMPARE(najdi<QLabel>("La_OnLine")->text(), TIniHodnoty::VychoziLink01());
    QCOMPARE(m_hlavni->AdresarProgramu, m_adresar->path() + QLatin1Char('/'));
    // Centring uses the size including the window frame, not the client size, so the title bar and
    // borders take part in the calculation.
    const QPoint stred = Platforma::Vycentruj(Platforma::VelikostObrazovky(), m_hlavni->frameGeometry().size());
    QCOMPARE(m_hlavni->pos(), stred);
    m_hlavni->close();
    // With nothing set to be remembered, closing must not even create the file.
    QVERIFY(!QFile::exists(m_adresar->filePath(QStringLiteral("Pigmo.ini"))));
}

void TestHlavni::centrovani_data()
{
    QTest::addColumn<QSize>("obrazovka");
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<QPoint>("poloha");
    QTest::newRow("full HD") << QSize(1920, 1080) << QSize(432, 364) << QPoint(744, 358);
    QTest::newRow("odd differences truncate") << QSize(1921, 1081) << QSize(432, 364) << QPoint(744, 358);
    // Half the difference is rounded towards zero, also below zero: (400 - 433) / 2 gives -16 and
    // (300 - 365) / 2 gives -32, where rounding down would give -17 and -33. The row above does
    // the same with 1489 / 2 = 744.
    QTest::newRow("window wider than screen") << QSize(400, 300) << QSize(433, 365) << QPoint(-16, -32);
}

void TestHlavni::centrovani()
{
    QFETCH(QSize, obrazovka);
    QFETCH(QSize, okno);
    QFETCH(QPoint, poloha);
    QCOMPARE(Platforma::Vycentruj(obrazovka, okno), poloha);
}

void TestHlavni::zapamatovanaPoziceABarva()
{
    // A stored colour is one decimal number with red in the lowest byte: 166 + 202 * 256 + 240 *
    // 65536 = 15780518.
    zapisIni("[Formular]\nPamatovatFormulare=1\nPamatovatBarvu=1\nVybranaBarva=15780518\n"
             "HlavniZleva=-50\nHlavniZhora=500\n");
    vytvor();
    // Stored positions apply as they are, even partly off the screen, while
    // part of the title bar is on it (positions off every screen: tst_obrazovky).
    QCOMPARE(m_hlavni->pos(), QPoint(-50, 500));
    QCOMPARE(barvaSwatche(), QColor(166, 202, 240));
    QCOMPARE(najdi<QComboBox>("ColorBox")->currentText(), QStringLiteral("Sky Blue"));
}

void TestHlavni::barvaSeNepouzijeBezPamatovatBarvu()
{
    // The stored 255 would give pure red, so a black swatch shows that the value was ignored and
    // not merely absent.
    zapisIni("[Formular]\nPamatovatFormulare=1\nPamatovatBarvu=0\nVybranaBarva=255\n");
    vytvor();
    QCOMPARE(barvaSwatche(), QColor(0, 0, 0));
}

void TestHlavni::zavreniBezPamatovaniNezapisuje()
{
    // Here the colour is to be remembered but the positions are not. The colour is still applied
    // at start-up, yet nothing is saved at close.
    const QByteArray puvodni = "[Formular]\nPamatovatBarvu=1\nVybranaBarva=255\n";
    zapisIni(puvodni);
    vytvor();
    QCOMPARE(barvaSwatche(), QColor(255, 0, 0));
    // Makes the current colour differ from the stored one; a write at close would then show up in
    // the byte-for-byte comparison.
    najdi<QSlider>("GTrack")->setValue(99);
    m_hlavni->close();
    QFile f(m_adresar->filePath(QStringLiteral("Pigmo.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), puvodni);
}

void TestHlavni::zavreniZapiseBarvuAPozici()
{
    // The keys beside the window's own position, and the foreign group [Jine], are there to show
    // that saving preserves them.
    zapisIni("[Formular]\nPamatovatFormulare=1\nHlavniZleva=10\nHlavniZhora=20\n"
             "UzivBarvyVybranaSada=Moje sada\nUzivBarvyZleva=7\n[Jine]\nklic=hodnota\n");
    vytvor();
    najdi<QSlider>("RTrack")->setValue(1);
    najdi<QSlider>("GTrack")->setValue(2);
    najdi<QSlider>("BTrack")->setValue(3);
    m_hlavni->move(30, 40);
    m_hlavni->close();
    // The first window must be gone before the second is built, as it would be between two real
    // runs; vytvor() alone would let them overlap.
    m_hlavni.reset();

    // The next start, remembering positions but not the colour, reads back
    // what the close wrote.
    vytvor();
    QCOMPARE(m_hlavni->pos(), QPoint(30, 40));
    QCOMPARE(m_hlavni->IniHodnoty.UzivBarvyVybranaSada, QStringLiteral("Moje sada"));
    QCOMPARE(m_hlavni->IniHodnoty.UzivBarvyZleva, 7);
    QFile f(m_adresar->filePath(QStringLiteral("Pigmo.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    // 1 + 2 * 256 + 3 * 65536 = 197121. The colour is written although PamatovatBarvu is not set;
    // that key decides only whether it is applied at the next start.
    QVERIFY2(obsah.contains("VybranaBarva=197121"), obsah.constData());
    QVERIFY2(obsah.contains("[Jine]\nklic=hodnota"), obsah.constData());
}

void TestHlavni::escapeUkonciProgram()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    najdi<QSlider>("RTrack")->setFocus();
    // The key goes to the focused slider and not to the window, so this also proves that a child
    // control does not swallow Escape.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_hlavni->isVisible());
}

// --- The refresh ----------------------------------------------------------

void TestHlavni::posuvnikObnoviVsechnyPohledy()
{
    vytvor();
    // Red 10 is the lowest byte of the decimal value, hence 10, but the first pair of the
    // hexadecimal text, hence #0A0000. The two notations order the channels in opposite ways.
    najdi<QSlider>("RTrack")->setValue(10);
    QCOMPARE(barvaSwatche(), QColor(10, 0, 0));
    QCOMPARE(text("DECEdit"), QStringLiteral("10"));
    QCOMPARE(text("HEXEdit"), QStringLiteral("#0A0000"));
    QCOMPARE(text("RDECEdit"), QStringLiteral("10"));
    QCOMPARE(text("GDECEdit"), QStringLiteral("0"));
    QCOMPARE(text("RHEXEdit"), QStringLiteral("#0A"));
    QCOMPARE(text("GHEXEdit"), QStringLiteral("#00"));
    QCOMPARE(text("BHEXEdit"), QStringLiteral("#00"));
    QCOMPARE(najdi<QComboBox>("ColorBox")->currentIndex(), -1);
    QCOMPARE(najdi<QLabel>("BarvaCesky")->text(), QStringLiteral("Neodpovídá konstantě"));
}

void TestHlavni::seznamNastaviBarvu()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    auto *seznam = najdi<QComboBox>("ColorBox");
    seznam->setFocus();
    // The user picks "Sky Blue" (position 17) with the keyboard.
    m_puvody.clear();
    // The list starts at Black, position 0. Each Down is a full user choice that moves the
    // sliders, after which the list follows the new colour. Reaching 17 therefore also requires
    // that the entries passed on the way select themselves again.
    for (int i = 0; i < 17; ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    QCOMPARE(najdi<QSlider>("RTrack")->value(), 166);
    QCOMPARE(najdi<QSlider>("GTrack")->value(), 202);
    QCOMPARE(najdi<QSlider>("BTrack")->value(), 240);
    QCOMPARE(text("DECEdit"), QStringLiteral("15780518"));
    QCOMPARE(text("HEXEdit"), QStringLiteral("#A6CAF0"));
    QCOMPARE(seznam->currentText(), QStringLiteral("Sky Blue"));
    QCOMPARE(najdi<QLabel>("BarvaCesky")->text(), QStringLiteral("Nebeská modř"));
    QCOMPARE(m_puvody.last(), QStringLiteral("ColorBox"));
}

void TestHlavni::seznamNasledujeBarvu_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("cesky");
    QTest::newRow("silver") << 192 << 192 << 192 << "Silver" << "Stříbrná";
    QTest::newRow("gray") << 128 << 128 << 128 << "Gray" << "Šedá";
    QTest::newRow("medium gray") << 160 << 160 << 164 << "Medium Gray" << "Střední šedá";
    // Only an exact match counts: this colour differs from Medium Gray by 4 in blue alone. With no
    // match the list has no selection and its text is empty.
    QTest::newRow("no constant") << 160 << 160 << 160 << "" << "Neodpovídá konstantě";
    QTest::newRow("white") << 255 << 255 << 255 << "White" << "Bílá";
    QTest::newRow("cream") << 255 << 251 << 240 << "Cream" << "Krémová";
}

void TestHlavni::seznamNasledujeBarvu()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, polozka);
    QFETCH(QString, cesky);
    vytvor();
    // The sliders move one at a time, so the list passes through intermediate colours, for white
    // (255, 0, 0) and (255, 255, 0). Only the final state is compared.
    najdi<QSlider>("RTrack")->setValue(r);
    najdi<QSlider>("GTrack")->setValue(g);
    najdi<QSlider>("BTrack")->setValue(b);
    QCOMPARE(najdi<QComboBox>("ColorBox")->currentText(), polozka);
    QCOMPARE(najdi<QLabel>("BarvaCesky")->text(), cesky);
}

void TestHlavni::systemovaBarvaZvolenaDvakrat()
{
    vytvor();
    auto *seznam = najdi<QComboBox>("ColorBox");
    const int tlacitka = seznam->findText(QStringLiteral("Button Face"));
    // System colours come after the 20 fixed ones, and the search for prvniShodna below relies on
    // that boundary.
    QVERIFY(tlacitka >= 20);
    // The expected colour is read from the running palette, because it differs between desktops
    // and themes.
    const QColor plocha = QApplication::palette().color(QPalette::Active, QPalette::Button);

    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    seznam->setFocus();
    // First choice moves the sliders; the list then follows the new colour.
    seznam->setCurrentIndex(tlacitka - 1);
    // Selecting the entry above from code raises no user event; the single Down then makes Button
    // Face a genuine user choice.
    QTest::keyClick(seznam, Qt::Key_Down);
    QCOMPARE(barvaSwatche(), plocha);
    // Finds the fixed entry the list should jump to: the first of the 20 whose stored number, red
    // in the low byte, equals the button colour, or -1 if none does. Either way the system entry
    // loses the selection after the first choice.
    const int prvniShodna = [&] {
        for (int i = 0; i < 20; ++i)
            if (seznam->itemData(i).toUInt() == (uint(plocha.red()) | uint(plocha.green()) << 8 | uint(plocha.blue()) << 16))
                return i;
        return -1;
    }();
    QCOMPARE(seznam->currentIndex(), prvniShodna);

    // The same choice again changes no slider: only the list's own refresh
    // runs, and it keeps the user's entry.
    seznam->setCurrentIndex(tlacitka - 1);
    m_puvody.clear();
    QTest::keyClick(seznam, Qt::Key_Down);
    // Exactly one refresh: the sliders already hold this colour, and setting an equal value raises
    // no change.
    QCOMPARE(m_puvody, QStringList{QStringLiteral("ColorBox")});
    QCOMPARE(seznam->currentIndex(), tlacitka);
    QCOMPARE(najdi<QLabel>("BarvaCesky")->text(), QStringLiteral("Systémová barva"));
}

void TestHlavni::puvodHEXEditNechaPoleBeztoho()
{
    vytvor();
    auto *hex = najdi<QLineEdit>("HEXEdit");
    const QSignalSpy zmeny(hex, &QLineEdit::textChanged);
    // Without its handler the field keeps any text; the refresh named after
    // it must not touch it, while the read-only fields are always rewritten.
    hex->blockSignals(true);
    hex->setText(QStringLiteral("#12"));
    hex->blockSignals(false);
    // Read-only stops the user, not code, so a wrong text can be planted here to see whether the
    // refresh repairs it.
    najdi<QLineEdit>("RHEXEdit")->setText(QStringLiteral("xx"));
    m_hlavni->SynchronZobrazeni(EPuvodZmeny::HEXEdit);
    QCOMPARE(hex->text(), QStringLiteral("#12"));
    QCOMPARE(text("RHEXEdit"), QStringLiteral("#00"));
    // Same state, different origin: now the field is rewritten from the sliders, which shows that
    // the origin alone had protected it.
    m_hlavni->SynchronZobrazeni(EPuvodZmeny::Web);
    QCOMPARE(hex->text(), QStringLiteral("#000000"));
}

// --- What the widgets guarantee -------------------------------------------

void TestHlavni::zarukaPosuvnikZapisZKodu()
{
    vytvor();
    auto *r = najdi<QSlider>("RTrack");
    // Starts away from both limits, so that clamping to 255 and to 0 are each a real change.
    r->setValue(40);
    m_puvody.clear();
    // Same value: nothing happens.
    r->setValue(40);
    QVERIFY(m_puvody.isEmpty());
    // Out of range: clamped, and the refresh has run before setValue returns.
    r->setValue(1000);
    QCOMPARE(r->value(), 255);
    QCOMPARE(text("RDECEdit"), QStringLiteral("255"));
    // The slider's own refresh must be logged first; later entries may come from fields rewritten
    // during it.
    QCOMPARE(m_puvody.first(), QStringLiteral("RTrack"));
    m_puvody.clear();
    r->setValue(-7);
    QCOMPARE(r->value(), 0);
    QCOMPARE(text("RDECEdit"), QStringLiteral("0"));
    // -7 is clamped to 0, which is already the current value, so the count of slider refreshes
    // stays at one.
    r->setValue(-7);
    QCOMPARE(m_puvody.count(QStringLiteral("RTrack")), 1);
}

void TestHlavni::zarukaPosuvnikUzivatel()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    auto *g = najdi<QSlider>("GTrack");
    g->setFocus();
    // Arrow keys move by 1 and the page keys by 2: from 2 Page Up gives 4, from 254 Page Down
    // gives 252. Each step starts where the previous one ended, so the order of the rows matters.
    const struct {
        Qt::Key klavesa;
        int pozice;
    } kroky[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_PageUp, 4}, {Qt::Key_End, 255},
                 {Qt::Key_Left, 254}, {Qt::Key_PageDown, 252}, {Qt::Key_Home, 0}};
    for (const auto &k : kroky) {
        m_puvody.clear();
        QTest::keyClick(g, k.klavesa);
        QCOMPARE(g->value(), k.pozice);
        // value(0) returns an empty string for an empty list, so a missing refresh fails the
        // comparison instead of tripping an assertion.
        QCOMPARE(m_puvody.value(0), QStringLiteral("GTrack"));
        QCOMPARE(text("GDECEdit"), QString::number(k.pozice));
    }
}

void TestHlavni::zarukaKonecTazeni()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    auto *b = najdi<QSlider>("BTrack");
    // Drag the handle from the left end to the middle.
    const QPoint start(5, b->height() / 2);
    QTest::mousePress(b, Qt::LeftButton, {}, start);
    QTest::mouseMove(b, QPoint(b->width() / 2, b->height() / 2));
    QVERIFY(b->value() > 0);
    const int pozice = b->value();
    // Drops the entries made while dragging, so that only the release is measured.
    m_puvody.clear();
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    // The release notifies once more at the unchanged position.
    QCOMPARE(b->value(), pozice);
    // One entry and no cascade: at an unchanged position the text fields receive the text they
    // already have, which raises no change.
    QCOMPARE(m_puvody, QStringList{QStringLiteral("BTrack")});
}

void TestHlavni::zarukaEditZapisZKodu()
{
    vytvor();
    auto *e = najdi<QLineEdit>("RHEXEdit");
    QSignalSpy zmeny(e, &QLineEdit::textChanged);
    // A black start already shows #00, so this writes an equal text and must raise nothing. The
    // refresh depends on it: without this rule, fields rewriting each other would never settle.
    e->setText(QStringLiteral("#00"));
    QCOMPARE(zmeny.count(), 0);
    e->setText(QStringLiteral("#0a"));
    QCOMPARE(zmeny.count(), 1);
    // Exact comparison, letter case included.
    e->setText(QStringLiteral("#0A"));
    QCOMPARE(zmeny.count(), 2);
    // A change from code runs the field's own handler before setText returns:
    // the refresh it causes rewrites the other views at once.
    auto *dec = najdi<QLineEdit>("DECEdit");
    m_puvody.clear();
    // 255 fills only the lowest byte, which is red, so the result is #FF0000.
    dec->setText(QStringLiteral("255"));
    QCOMPARE(najdi<QSlider>("RTrack")->value(), 255);
    QCOMPARE(text("HEXEdit"), QStringLiteral("#FF0000"));
    QVERIFY(m_puvody.contains(QStringLiteral("DECEdit")));
}

void TestHlavni::zarukaSeznam()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    auto *seznam = najdi<QComboBox>("ColorBox");
    QSignalSpy volby(seznam, &QComboBox::activated);
    // Selecting from code never runs the selection event.
    seznam->setCurrentIndex(5);
    seznam->setCurrentIndex(-1);
    QCOMPARE(volby.count(), 0);
    QCOMPARE(seznam->currentText(), QString());
    // A user choice runs it after the entry has become the selected one.
    najdi<QSlider>("RTrack")->setValue(128);
    QCOMPARE(seznam->currentText(), QStringLiteral("Maroon"));
    // -2 is no position and differs from -1, the value for no selection, so a handler that never
    // ran cannot be mistaken for one that saw an empty list.
    int indexPriUdalosti = -2;
    connect(seznam, &QComboBox::activated, this, [&](int) { indexPriUdalosti = seznam->currentIndex(); });
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Down);
    QCOMPARE(volby.count(), 1);
    QCOMPARE(indexPriUdalosti, 2);
    QCOMPARE(barvaSwatche(), QColor(0, 128, 0));
}

void TestHlavni::zarukaPopisekBezUdalosti()
{
    vytvor();
    m_puvody.clear();
    // Updating the Czech name and repainting the swatch are pure output: neither may start a
    // refresh or move a slider, otherwise the refresh could call itself through its own displays.
    m_hlavni->SynchronBarvaCesky();
    auto *barva = najdi<QLabel>("Barva");
    QPalette p = barva->palette();
    p.setColor(QPalette::Window, Qt::red);
    barva->setPalette(p);
    QVERIFY(m_puvody.isEmpty());
    QCOMPARE(najdi<QSlider>("RTrack")->value(), 0);
}

void TestHlavni::kaskadaSeUstali()
{
    vytvor();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
    auto *seznam = najdi<QComboBox>("ColorBox");
    seznam->setFocus();
    // From black to White (position 15) with one list choice: each slider's
    // refresh runs once, each rewritten field's handler refreshes once more,
    // and the list's own refresh comes last. The cascade ends.
    seznam->setCurrentIndex(14);
    m_puvody.clear();
    QTest::keyClick(seznam, Qt::Key_Down);
    QCOMPARE(m_puvody.first(), QStringLiteral("RTrack"));
    QCOMPARE(m_puvody.last(), QStringLiteral("ColorBox"));
    // Each slider goes from 0 to 255 once. Handlers of the rewritten fields that set it to 255
    // again change nothing, and that is what ends the cascade.
    QCOMPARE(m_puvody.count(QStringLiteral("RTrack")), 1);
    QCOMPARE(m_puvody.count(QStringLiteral("GTrack")), 1);
    QCOMPARE(m_puvody.count(QStringLiteral("BTrack")), 1);
    // A loose upper bound; the exact number of field refreshes is deliberately left open, so only
    // runaway growth fails here.
    QVERIFY(m_puvody.size() < 40);
    QCOMPARE(text("DECEdit"), QStringLiteral("16777215"));
    QCOMPARE(seznam->currentText(), QStringLiteral("White"));
}

// Creates the QApplication that widgets require and runs the tests. As the Q_OBJECT class is
// declared in a source file, its generated moc code has to be included after it.
QTEST_MAIN(TestHlavni)
#include "tst_hlavni.moc"
