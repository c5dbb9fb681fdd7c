// The tools window as a user meets it: opened from the main window, its
// copy buttons through the real clipboard, the contrast checker, and the
// history that the main window fills and keeps in Pigmo.ini.
#include "../Hlavni_f/HlavniPomucky.h"
#include "Jadro/Formaty.h"
#include "Jadro/Kontrast.h"
#include "Nastroje_f/Nastroje.h"
#include "Nastroje_f/PlochaBarvy.h"
#include "Nastroje_f/Prouzek.h"
#include "Nastroje_f/RadkyFormatu.h"
#include "Nastroje_f/Vzorek.h"
#include "SouborPomucky.h"
#include "TestPomucky.h"
#include "util/Poznamka.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QWindow>
#include <map>

using HlavniPomucky::TLapacZprav;
using TestPomucky::Najdi;
using TestPomucky::PriModalnimOkne;

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

// Goes through QColor, so tests can write the usual red-green-blue order while TColor keeps red in
// the lowest byte: "#FF8000" becomes 255 + 128 * 256 = 33023. TProgram::hex() and the local
// variables called hex hide this function; where both are needed it is called as ::hex.
TColor hex(const char *text)
{
    return ZQColor(QColor(QLatin1String(text)));
}

// A main window in a program folder of its own, which may hold a Pigmo.ini
// before the window starts.
class TProgram {
public:
    // Lets a test write plain `TProgram p;` for a start with no Pigmo.ini and no arguments. It
    // only forwards to the constructor below, so the order of start-up steps is kept in one place.
    explicit TProgram(const QByteArray &ini = QByteArray()) : TProgram(ini, {}) {}
    TProgram(const QByteArray &ini, const QStringList &argumenty)
    {
        // The file has to be there before spust() builds the window, because the settings and the
        // history are read during that start. With empty content nothing is written, so the
        // program starts in an empty folder.
        if (!ini.isEmpty())
            zapisSoubor(cestaIni(), ini);
        spust(argumenty);
    }
    ~TProgram()
    {
        // The window goes first, while its folder still exists. Members are destroyed in reverse
        // order of declaration, so without this line m_adresar would be removed before the window
        // that works in it.
        hlavni.reset();
        // The folder override is shared by the whole test process, so it is taken back here and
        // the next TProgram sets its own. Two TProgram objects alive at once would share a single
        // override.
        Platforma::NastavAdresarProTesty(QString());
    }

    QString cestaIni() const { return m_adresar.filePath(QStringLiteral("Pigmo.ini")); }
    QString cesta(const char *jmeno) const { return m_adresar.filePath(QLatin1String(jmeno)); }

    void spust(const QStringList &argumenty = {})
    {
        // Set before the window is created, since THlavni already looks for Pigmo.ini while it is
        // being built. The folder stays the same across restarts, which is how a test sees what
        // the previous run saved.
        Platforma::NastavAdresarProTesty(m_adresar.path());
        hlavni = std::make_unique<THlavni>(argumenty);
    }
    // Closes the window as the user does, then starts the program again.
    void restart()
    {
        // Pigmo.ini is written during close(), so skipping this call would lose the state the
        // tests want to find after the restart.
        hlavni->close();
        // Deleted before the new window is built: spust() creates the new THlavni before the
        // assignment drops the old one, so without this reset two main windows would exist for a
        // moment. The tools window is a child of the main one, so TNastroje pointers taken earlier
        // are invalid after a restart.
        hlavni.reset();
        spust();
    }

    // Focus and keyboard shortcuts need an active window, so tests that depend on them call this
    // first, inside QVERIFY. It returns false when the window does not become active before the
    // time limit of QTest.
    bool ukaz()
    {
        hlavni->show();
        QApplication::setActiveWindow(hlavni.get());
        return QTest::qWaitForWindowActive(hlavni.get());
    }

    // Opens the tools the way a user does, with the button.
    TNastroje *otevriNastroje()
    {
        // The button toggles, so this may be called only while the tools are hidden. A second call
        // with the window open would hide it and end in the qFatal below. That is qFatal and not
        // QVERIFY because QVERIFY returns without a value and cannot be used in a function
        // returning a pointer.
        QTest::mouseClick(Najdi<QPushButton>(hlavni.get(), "Tl_Nastroje"), Qt::LeftButton);
        auto *n = hlavni->findChild<TNastroje *>(QStringLiteral("Nastroje"));
        if (!n || !n->isVisible())
            qFatal("the tools window did not open");
        return n;
    }

    template <class T> T *prvek(const char *jmeno) const { return Najdi<T>(hlavni.get(), jmeno); }
    // Read from the visible field rather than from the window's inner state, so a comparison also
    // proves that the main window shows the colour.
    QString hex() const { return prvek<QLineEdit>("HEXEdit")->text(); }
    QList<TColor> historie() const { return hlavni->Historie().Barvy(); }

    // Three separate slider changes, so the window passes through colours on the way: from black
    // to (255, 128, 0) it goes over #FF0000. A slider already at its value emits nothing, so
    // setting the colour that is already there changes nothing.
    void nastav(int r, int g, int b) const
    {
        prvek<QSlider>("RTrack")->setValue(r);
        prvek<QSlider>("GTrack")->setValue(g);
        prvek<QSlider>("BTrack")->setValue(b);
    }
    // Pasting records the colour in the history at once, without the wait that follows slider
    // moves, so tests use it to fill the history in a known order. It replaces the content of the
    // clipboard.
    void vloz(const QString &text) const
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(prvek<QPushButton>("Tl_Vlozit"), Qt::LeftButton);
    }

    // Declared before m_adresar, which is why the destructor must reset it by hand and not leave
    // it to the order of members.
    std::unique_ptr<THlavni> hlavni;

private:
    // Removed together with the object, Pigmo.ini and any saved palette included, so no test sees
    // the files of another one.
    QTemporaryDir m_adresar;
};

// Types `text` into a field as a user replaces its content.
void prepis(QLineEdit *pole, const QString &text)
{
    // The keys below go straight to this field, but the focus matters too: some fields behave
    // differently while they are being edited, as poleUkazujeBarvuNeprepisujePsani shows.
    pole->setFocus();
    pole->selectAll();
    // Empties the field by a key press and not by setText(), so the field sees it as the user's
    // edit. The text therefore passes through an empty state before the first new character.
    QTest::keyClick(pole, Qt::Key_Delete);
    // Sends one key per character, so the field sees each prefix: "123" arrives as 1, 12 and 123.
    // Tests of live reading and of the history rely on these steps.
    QTest::keyClicks(pole, text);
}

// Gives the middle of the slider's handle in the slider's own coordinates. A press there grabs the
// handle; a press elsewhere on the groove would be handled as a click on the track and start no
// drag.
QPoint stredTahla(QSlider *s)
{
    // Filled by hand because QSlider::initStyleOption() is protected. The style computes the
    // handle's place from the range and the position, so leaving those out would give the place
    // for default values.
    QStyleOptionSlider volby;
    volby.initFrom(s);
    volby.orientation = s->orientation();
    volby.minimum = s->minimum();
    volby.maximum = s->maximum();
    volby.sliderPosition = s->sliderPosition();
    volby.sliderValue = s->value();
    return s->style()
        ->subControlRect(QStyle::CC_Slider, &volby, QStyle::SC_SliderHandle, s)
        .center();
}

// Sends one mouse event directly to the widget, so its effect can be checked on the next line.
// `tlacitka` are the buttons held after the event: the left one for a press and for moves of a
// drag, none for the release.
void mys(QWidget *w, QEvent::Type typ, QPoint kde, Qt::MouseButtons tlacitka)
{
    QMouseEvent u(typ, kde, w->mapToGlobal(kde), Qt::LeftButton, tlacitka, Qt::NoModifier);
    QApplication::sendEvent(w, &u);
}

// The file dialog may take seconds to appear on a busy machine.
constexpr int dlouhoNaDialog = 60000;

// Ends inside [Formular], so a test can append further keys of that section directly, such as
// VybranaBarva or NastrojeZleva, or open a new one with "[Historie]".
const QByteArray iniPamatovat = "[Formular]\nPamatovatFormulare=1\nPamatovatBarvu=1\n";

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test builds its own
// TProgram, so the tests share only the clipboard, the HOME folder and the process itself.
class TestPanelNastroju : public QObject {
    Q_OBJECT

private slots:
    // The file dialog opens in the home folder; the tests keep out of the
    // real one, where a pipe or a slow mount could stall the dialog.
    void initTestCase()
    {
        // A failure here stops the whole run. The variable must be set before the first window is
        // created, because Qt derives the home and configuration folders from it.
        QVERIFY(m_domov.isValid());
        qputenv("HOME", QFile::encodeName(m_domov.path()));
        // Qt's settings would be written under this home too.
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Runs before each test and each data row, so text copied by an earlier one cannot make a
    // clipboard check pass.
    void init() { QGuiApplication::clipboard()->clear(); }

    void otevreniTlacitkemAZkratkou();
    void tlacitkoNezakryvaNavrzeneOvladace();
    void nasledujeHlavniOkno();
    void kazdaZmenaBarvyJeVidet();

    // The slot with the suffix _data fills the table and Qt Test then runs the test of the same
    // name once per row; the two must agree in column names and types, which QFETCH checks only at
    // run time.
    void kopirovaniRadku_data();
    void kopirovaniRadku();
    void malaPismenaZNastaveni();

    void verdiktyNaReferencnichDvojicich_data();
    void verdiktyNaReferencnichDvojicich();
    void druhaBarvaBilaCernaAVlozeni();
    void spatnaDruhaBarva();
    void prohozeni();
    void dosazeniAA();

    void okamziteUsazene_data();
    void okamziteUsazene();
    void nastrojeDoHistorie_data();
    void nastrojeDoHistorie();
    void tazeniSlideruJednaBarva();
    void drzeniTahlaNeniUsazeni();
    void psaniDoPoleJednaBarva();
    void vzorkyRychleVolby();
    void obnoveniZHistorie();
    void startovniArgument_data();
    void startovniArgument();

    void uchovaniVSouboru_data();
    void uchovaniVSouboru();
    void poskozenaHistoriePriStartu();
    void vymazaniHistorie();
    void vzorkyHistorie();
    void exportPalety();
    void exportDoNezapisovatelneSlozky();

    void radekSablony_data();
    void radekSablony();
    void vejdeSeNaObrazovku();

    void poleLibovolneBarvy_data();
    void poleLibovolneBarvy();
    void spatnyTextVPoliBezZpravy_data();
    void spatnyTextVPoliBezZpravy();
    void poleUkazujeBarvuNeprepisujePsani();
    void psaniDoRadkuFormatu_data();
    void psaniDoRadkuFormatu();
    void escapeVRadkuVraciText();
    void prouzkyKlavesami_data();
    void prouzkyKlavesami();
    void prouzkyMysi_data();
    void prouzkyMysi();
    void drahaUkazujeBarvuPozice_data();
    void drahaUkazujeBarvuPozice();
    void plochaKlavesami_data();
    void plochaKlavesami();
    void plochaMysiJakoNamalovana();
    void tazeniPlochyJednaBarva();
    void odstinPrezijeSedou();
    void poznamkaPoKopirovani();
    void obycejneOkno();
    void zapamatovanaPozice_data();
    void zapamatovanaPozice();

private:
    // A member of the test object, so the folder behind HOME exists for the whole run.
    // exportPalety looks into its .config for files Qt might have left there.
    QTemporaryDir m_domov;
};

void TestPanelNastroju::otevreniTlacitkemAZkratkou()
{
    TProgram p;
    QVERIFY(p.ukaz());
    auto *tlacitko = p.prvek<QPushButton>("Tl_Nastroje");
    QVERIFY(tlacitko->toolTip().contains(QStringLiteral("Ctrl+T")));
    // Out of the designed tab chain; the shortcut is the keyboard's way in.
    QCOMPARE(tlacitko->focusPolicy(), Qt::NoFocus);

    p.prvek<QLineEdit>("DECEdit")->setFocus();
    // The key is sent to a field that accepts typing, to prove that the shortcut wins over the
    // text. The check of "0" below would fail if the letter ended up in the field.
    QTest::keyClick(p.prvek<QLineEdit>("DECEdit"), Qt::Key_T, Qt::ControlModifier);
    auto *n = p.hlavni->findChild<TNastroje *>(QStringLiteral("Nastroje"));
    QVERIFY(n);
    QVERIFY(n->isVisible());
    QCOMPARE(p.prvek<QLineEdit>("DECEdit")->text(), QStringLiteral("0"));
    // Escape in the tools puts them away.
    QVERIFY(QTest::qWaitForWindowActive(n));
    auto *pole = Najdi<QLineEdit>(n, "Ed_DruhaBarva");
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Escape);
    QVERIFY(!n->isVisible());
    QVERIFY(p.hlavni->isVisible());

    // The button both opens and closes the window. The same pointer stays valid throughout, since
    // closing only hides the tools window.
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QVERIFY(n->isVisible());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QVERIFY(!n->isVisible());
}

void TestPanelNastroju::tlacitkoNezakryvaNavrzeneOvladace()
{
    TProgram p;
    const QRect tlacitko = p.prvek<QPushButton>("Tl_Nastroje")->geometry();
    // geometry() is relative to the parent, so the window's own rectangle has to start at (0, 0)
    // and not at its place on the screen.
    QVERIFY(QRect(QPoint(0, 0), p.hlavni->size()).contains(tlacitko));
    // Only direct children, because their geometry() uses the same coordinates as the button's.
    // Widgets nested deeper are placed relative to their own parent and could not be compared.
    for (QWidget *w : p.hlavni->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // isVisibleTo() answers whether the control would show once the window is shown. The
        // window stays hidden in this test, so isVisible() would be false for each control and the
        // loop would check nothing.
        if (w->objectName() == QLatin1String("Tl_Nastroje") || !w->isVisibleTo(p.hlavni.get()))
            continue;
        QVERIFY2(!w->geometry().intersects(tlacitko), qPrintable(w->objectName()));
    }
}

void TestPanelNastroju::nasledujeHlavniOkno()
{
    TProgram p;
    p.hlavni->show();
    p.hlavni->move(10, 20);
    TNastroje *n = p.otevriNastroje();
    // Level with the main window, as far down as the screen lets the whole
    // window go.
    const QRect plocha = p.hlavni->screen()->availableGeometry();
    // The expected top edge: the wanted one, pulled up so the whole frame fits, but not above the
    // screen. With an area of 0 to 799 and a frame 700 high, 20 stays 20 and 300 becomes 799 + 1 -
    // 700 = 100. The + 1 is there because QRect::bottom() is the last row inside. The outer max
    // keeps the title bar reachable when the window is taller than the screen.
    auto vyska = [&](int y) {
        return std::max(plocha.top(), std::min(y, plocha.bottom() + 1 - n->frameGeometry().height()));
    };
    // Retried, because the position and the frame size may settle only after the window system has
    // answered.
    QTRY_COMPARE(n->pos().y(), vyska(p.hlavni->frameGeometry().top()));
    // Beside the main window without overlap, or, where there is no room for that, pushed up to
    // the right edge of the screen.
    QVERIFY(!n->frameGeometry().intersects(p.hlavni->frameGeometry()) ||
            n->frameGeometry().right() >= p.hlavni->screen()->availableGeometry().right());
    p.hlavni->move(10, 60);
    QTRY_COMPARE(n->pos().y(), vyska(60));
}

void TestPanelNastroju::kazdaZmenaBarvyJeVidet()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    auto *hexRadek = Najdi<QLineEdit>(n, "Ed_FormatHex");
    p.nastav(255, 128, 0);
    QCOMPARE(hexRadek->text(), QStringLiteral("#FF8000"));
    // Each channel is subtracted from 255: FF gives 00, 80 (128) gives 7F (127) and 00 gives FF.
    QTest::mouseClick(p.prvek<QPushButton>("Tl_Inverze"), Qt::LeftButton);
    QCOMPARE(hexRadek->text(), QStringLiteral("#007FFF"));
    // The decimal value has red in the lowest byte, so 255 is pure red and not blue.
    prepis(p.prvek<QLineEdit>("DECEdit"), QStringLiteral("255"));
    QCOMPARE(hexRadek->text(), QStringLiteral("#FF0000"));
    QCOMPARE(n->Barva(), hex("#FF0000"));
    // A hidden window catches up when it opens again.
    n->hide();
    // Changed while the tools are hidden; the check after the click proves that the line is
    // brought up to date on opening and does not keep #FF0000.
    p.nastav(0, 0, 1);
    QTest::mouseClick(p.prvek<QPushButton>("Tl_Nastroje"), Qt::LeftButton);
    QCOMPARE(hexRadek->text(), QStringLiteral("#000001"));
}

void TestPanelNastroju::kopirovaniRadku_data()
{
    // The rows share the colour (255, 128, 0) and give the text each copy button must produce. The
    // tag matters too: the test uses it to decide whether the text is pasted back.
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("text");
    // Red is the lowest byte: 255 + 128 * 256 + 0 * 65536 = 33023.
    QTest::newRow("DEC") << "Tl_KopirovatDec" << "33023";
    QTest::newRow("HEX") << "Tl_KopirovatHex" << "#FF8000";
    QTest::newRow("RGB") << "Tl_KopirovatRgb" << "RGB(255, 128, 0)";
    QTest::newRow("seznam") << "Tl_KopirovatSeznam" << "255, 128, 0";
    QTest::newRow("HSL") << "Tl_KopirovatHsl" << "HSL(30, 100%, 50%)";
    QTest::newRow("HSV") << "Tl_KopirovatHsv" << "HSV(30, 100%, 100%)";
    // Channels divided by 255 and written with three places: 128 / 255 = 0.50196, shown as 0.502.
    QTest::newRow("float") << "Tl_KopirovatFloat" << "1.000, 0.502, 0.000";
    // The tilde marks the nearest name and not an exact one: DarkOrange is #FF8C00. An exact match
    // has no tilde, as #FFA500 Orange shows in vzorkyHistorie.
    QTest::newRow("název") << "Tl_KopirovatNazev" << "~DarkOrange";
    QTest::newRow("OKLCH") << "Tl_KopirovatOklch" << "OKLCH(73.189% 0.18580 52.98)";
    // The same colour as the OKLCH row in rectangular form: the square root of 0.11186² + 0.14836²
    // is the chroma 0.18580. The Lab and LCh rows are related in the same way, with 45.49 and
    // 74.84 giving 87.58.
    QTest::newRow("OKLab") << "Tl_KopirovatOklab" << "OKLAB(73.189% 0.11186 0.14836)";
    QTest::newRow("Lab") << "Tl_KopirovatLab" << "LAB(67.82 45.49 74.84)";
    QTest::newRow("LCh") << "Tl_KopirovatLch" << "LCH(67.82 87.58 58.71)";
    QTest::newRow("HWB") << "Tl_KopirovatHwb" << "HWB(30.1 0.0% 0.0%)";
    QTest::newRow("P3") << "Tl_KopirovatP3" << "COLOR(DISPLAY-P3 0.9361 0.5290 0.1987)";
}

void TestPanelNastroju::kopirovaniRadku()
{
    QFETCH(QString, tlacitko);
    QFETCH(QString, text);
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    // A different text is put in first, so the comparison can pass only if the button really
    // copied. Without it a leftover with the same content would be enough.
    QGuiApplication::clipboard()->setText(QStringLiteral("něco jiného"));
    QTest::mouseClick(Najdi<QPushButton>(n, tlacitko.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // The four copy formats of the main window and the CSS forms paste back
    // as the same colour.
    if (QStringList{"DEC", "HEX", "RGB", "seznam", "OKLCH", "OKLab", "Lab", "LCh", "HWB", "P3"}.contains(
            QLatin1String(QTest::currentDataTag()))) {
        // Black first, so that only the paste can bring #FF8000 back. The list above holds row
        // tags: a new format takes part in this round trip only when its tag is added there.
        p.nastav(0, 0, 0);
        QTest::mouseClick(p.prvek<QPushButton>("Tl_Vlozit"), Qt::LeftButton);
        QCOMPARE(p.hex(), QStringLiteral("#FF8000"));
    }
}

// The user's template from the settings has its own line and copy button;
// a template the copy cannot fill has no line.
void TestPanelNastroju::radekSablony_data()
{
    // The columns are the ini content, whether the line and its button show, and the copied text.
    // The last one is empty in the rows with a hidden line, where the test returns before using
    // it.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("viditelny");
    QTest::addColumn<QString>("text");
    QTest::newRow("template") << QByteArray("[Formular]\nSablonaKopie=0x{rx}{gx}{bx} / {oklch}\n") << true
                              << QStringLiteral("0xFF8000 / OKLCH(73.189% 0.18580 52.98)");
    QTest::newRow("lower case") << QByteArray("[Formular]\nSablonaKopie={hex}\nVelikostPismenUkladani=1\n") << true
                                << QStringLiteral("#ff8000");
    // One unknown placeholder is enough to hide the whole line; no partly filled text is offered
    // for copying.
    QTest::newRow("wrong template") << QByteArray("[Formular]\nSablonaKopie={cmyk}\n") << false << QString();
    QTest::newRow("empty template") << QByteArray("[Formular]\nSablonaKopie=\n") << false << QString();
}

void TestPanelNastroju::radekSablony()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, viditelny);
    QFETCH(QString, text);
    TProgram p(ini);
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    auto *tlacitko = Najdi<QPushButton>(n, "Tl_KopirovatSablonu");
    // isVisible() is also false when the window around the button is hidden, so this means
    // something only after otevriNastroje() has succeeded.
    QCOMPARE(tlacitko->isVisible(), viditelny);
    QCOMPARE(Najdi<QLineEdit>(n, "Ed_FormatSablona")->isVisible(), viditelny);
    if (!viditelny)
        return;
    QGuiApplication::clipboard()->setText(QStringLiteral("něco jiného"));
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// With every format line the window still fits the smallest screen of the
// fit tests, 1280 x 800.
void TestPanelNastroju::vejdeSeNaObrazovku()
{
    TProgram p(QByteArray("[Formular]\nSablonaKopie={r} {g} {b}\n"));
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 255, 255);
    // The larger of the wanted and the real size in each direction, so neither a layout that wants
    // more room nor a window that grew can slip through: a hint of 900 x 820 and a size of 1000 x
    // 700 give 1000 x 820.
    const QSize velikost = n->sizeHint().expandedTo(n->size());
    QVERIFY2(velikost.width() <= 1280 && velikost.height() <= 800,
             qPrintable(QStringLiteral("%1 x %2").arg(velikost.width()).arg(velikost.height())));
}

void TestPanelNastroju::malaPismenaZNastaveni()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    // Prepared before the click on Tl_Konfig, because that click opens a modal dialog and returns
    // only after the dialog has closed. The function given here runs meanwhile and has to close
    // it.
    PriModalnimOkne([](QWidget *dialog) {
        // On the button's own text, not in the empty middle of its long row.
        auto *mala = Najdi<QRadioButton>(dialog, "RB_MalaPismena");
        QTest::mouseClick(mala, Qt::LeftButton, {}, QPoint(5, mala->height() / 2));
        QTest::mouseClick(Najdi<QPushButton>(dialog, "Tl_Ok"), Qt::LeftButton);
        // If Ok left the dialog open, it is closed anyway, so the click below returns and the test
        // goes on to fail at the compared setting instead of hanging.
        if (dialog->isVisible())
            dialog->close();
    });
    QTest::mouseClick(p.prvek<QPushButton>("Tl_Konfig"), Qt::LeftButton);
    QCOMPARE(p.hlavni->IniHodnoty.VelikostPismenUkladani, 1);
    // The tools window was open the whole time, so these texts also prove that open lines follow a
    // change of the settings. The decimal line has no letters and must stay as it was.
    const struct {
        const char *radek, *text;
    } ocekavane[] = {
        {"Ed_FormatHex", "#ff8000"},
        {"Ed_FormatRgb", "rgb(255, 128, 0)"},
        {"Ed_FormatHsl", "hsl(30, 100%, 50%)"},
        {"Ed_FormatNazev", "~darkorange"},
        {"Ed_FormatDec", "33023"},
    };
    for (const auto &o : ocekavane)
        QCOMPARE(Najdi<QLineEdit>(n, o.radek)->text(), QString::fromLatin1(o.text));
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_KopirovatHsv"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hsv(30, 100%, 100%)"));
}

void TestPanelNastroju::verdiktyNaReferencnichDvojicich_data()
{
    QTest::addColumn<QString>("barva");
    QTest::addColumn<QString>("druha");
    QTest::addColumn<QString>("pomer");
    // Běžný AA, běžný AAA, velký AA, velký AAA, prvky rozhraní.
    QTest::addColumn<QString>("verdikty");
    // The highest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    QTest::newRow("černá na bílé") << "#000000"
                                   << "#FFFFFF"
                                   << "21.00:1"
                                   << "+++++";
    // 4.47 misses the 4.5 asked of normal text at AA and of large text at AAA, but passes the 3
    // asked of large text at AA and of interface parts. The rows also write the second colour in
    // different forms, so the reading of the field is covered too.
    QTest::newRow("#777777 na bílé") << "#777777"
                                     << "rgb(255,255,255)"
                                     << "4.47:1"
                                     << "--+-+";
    // Just above 4.5, so only normal text at AAA, which asks for 7, still fails. With the row
    // above it closes in on the limit from both sides.
    QTest::newRow("#767676 na bílé") << "#767676"
                                     << "#fff"
                                     << "4.54:1"
                                     << "+-+++";
    QTest::newRow("#595959 na bílé") << "#595959"
                                     << "255, 255, 255"
                                     << "7.00:1"
                                     << "+++++";
    QTest::newRow("bílá na bílé") << "#FFFFFF"
                                  << "16777215"
                                  << "1.00:1"
                                  << "-----";
    // 2.995: rounding would show 3.00 and pass.
    QTest::newRow("těsně pod 3") << "#959595"
                                 << "#FFFFFF"
                                 << "2.99:1"
                                 << "-----";
}

void TestPanelNastroju::verdiktyNaReferencnichDvojicich()
{
    QFETCH(QString, barva);
    QFETCH(QString, druha);
    QFETCH(QString, pomer);
    QFETCH(QString, verdikty);
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    const TColor c = hex(barva.toLatin1().constData());
    // The main window is set by channels through its sliders, while the second colour below is
    // typed into the field of the tools.
    p.nastav(CervenaZ(c), ZelenaZ(c), ModraZ(c));
    prepis(Najdi<QLineEdit>(n, "Ed_DruhaBarva"), druha);
    QCOMPARE(Najdi<QLabel>(n, "La_Pomer")->text(), pomer);
    const char *popisky[] = {"La_NormalniAA", "La_NormalniAAA", "La_VelkyAA", "La_VelkyAAA",
                             "La_RozhraniAA"};
    for (int i = 0; i < 5; ++i) {
        const QString text = Najdi<QLabel>(n, popisky[i])->text();
        // The colon is part of the comparison on purpose: "nevyhovuje" (fails) also ends with
        // "vyhovuje" (passes), so without it a failed verdict would be read as a pass.
        const bool vyhovuje = text.endsWith(QStringLiteral(": vyhovuje"));
        QVERIFY2(vyhovuje == (verdikty.at(i) == QLatin1Char('+')),
                 qPrintable(QStringLiteral("%1: %2").arg(popisky[i], text)));
    }
    // The samples: the colour on the second one and the other way round.
    const QPalette naDruhe = Najdi<QLabel>(n, "La_UkazkaNaDruhe")->palette();
    QCOMPARE(ZQColor(naDruhe.color(QPalette::WindowText)), c);
    QCOMPARE(ZQColor(naDruhe.color(QPalette::Window)), n->DruhaBarva());
    const QPalette naBarve = Najdi<QLabel>(n, "La_UkazkaNaBarve")->palette();
    QCOMPARE(ZQColor(naBarve.color(QPalette::WindowText)), n->DruhaBarva());
    QCOMPARE(ZQColor(naBarve.color(QPalette::Window)), c);
}

void TestPanelNastroju::druhaBarvaBilaCernaAVlozeni()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    auto *aa = Najdi<QLabel>(n, "La_NormalniAA");
    // White by default: orange fails AA against it; black is one click away.
    QCOMPARE(n->DruhaBarva(), TColor(MaxBarva));
    QCOMPARE(aa->text(), QStringLiteral("AA: nevyhovuje"));
    // Against black the orange reaches about 0.417 / 0.05 = 8.3, against white only 1.05 / 0.417 =
    // 2.5, which is why the AA verdict turns over with this click.
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_Cerna"), Qt::LeftButton);
    QCOMPARE(n->DruhaBarva(), TColor(0));
    QCOMPARE(Najdi<QLineEdit>(n, "Ed_DruhaBarva")->text(), QStringLiteral("#000000"));
    QCOMPARE(aa->text(), QStringLiteral("AA: vyhovuje"));
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_Bila"), Qt::LeftButton);
    QCOMPARE(n->DruhaBarva(), TColor(MaxBarva));

    // Pasted into the field from the real clipboard, in a form the import reads.
    auto *pole = Najdi<QLineEdit>(n, "Ed_DruhaBarva");
    // The spaces around the text are deliberate: they come along easily when copying and must not
    // spoil the reading.
    QGuiApplication::clipboard()->setText(QStringLiteral("  rgb(0, 0, 128) "));
    pole->setFocus();
    pole->selectAll();
    // Pasted over the selection, so the field gets the whole text in one change and not letter by
    // letter as in prepis().
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(n->DruhaBarva(), hex("#000080"));
    // The second colour belongs to the checker alone; setting it must leave the colour of the main
    // window as it was.
    QCOMPARE(p.hex(), QStringLiteral("#FF8000"));
}

void TestPanelNastroju::spatnaDruhaBarva()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    auto *chyba = Najdi<QLabel>(n, "La_ChybaDruhe");
    // Two digits are not a complete colour. The main colour is black here, as no Pigmo.ini exists,
    // so the ratio below stays at 21.00 against the kept white.
    prepis(Najdi<QLineEdit>(n, "Ed_DruhaBarva"), QStringLiteral("#12"));
    QVERIFY(chyba->isVisible());
    QVERIFY2(chyba->text().contains(QStringLiteral("nevyhovující počet znaků")),
             qPrintable(chyba->text()));
    // The last good second colour stays.
    QCOMPARE(n->DruhaBarva(), TColor(MaxBarva));
    QCOMPARE(Najdi<QLabel>(n, "La_Pomer")->text(), QStringLiteral("21.00:1"));
    // Typed after the existing "#12", which makes "#123", the short form with each digit doubled:
    // #112233. The error has to go as soon as the text is readable.
    QTest::keyClicks(Najdi<QLineEdit>(n, "Ed_DruhaBarva"), QStringLiteral("3"));
    QVERIFY(!chyba->isVisible());
    QCOMPARE(n->DruhaBarva(), hex("#112233"));
}

void TestPanelNastroju::prohozeni()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    prepis(Najdi<QLineEdit>(n, "Ed_DruhaBarva"), QStringLiteral("#102030"));
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_Prohodit"), Qt::LeftButton);
    QCOMPARE(p.hex(), QStringLiteral("#102030"));
    QCOMPARE(n->DruhaBarva(), hex("#FF8000"));
    QCOMPARE(Najdi<QLineEdit>(n, "Ed_DruhaBarva")->text(), QStringLiteral("#FF8000"));
    QCOMPARE(Najdi<QLineEdit>(n, "Ed_FormatHex")->text(), QStringLiteral("#102030"));
    // Swapping counts as a finished choice and is recorded without waiting. value(0) gives a
    // default colour for an empty list, so a missing record fails the comparison and does not
    // crash the test.
    QCOMPARE(p.historie().value(0), hex("#102030"));
}

void TestPanelNastroju::dosazeniAA()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    auto *tlacitko = Najdi<QPushButton>(n, "Tl_DosahnoutAA");
    p.nastav(255, 128, 0);
    // Offered only while the pair fails: orange on the default white has a ratio of about 2.5 and
    // needs 4.5.
    QVERIFY(tlacitko->isEnabled());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    const TColor nova = hex(p.hex().toLatin1().constData());
    QVERIFY(nova != hex("#FF8000"));
    // Computed from the colour itself and not read from the label, so a wrongly displayed ratio
    // cannot hide a colour that misses the limit.
    QVERIFY(KontrastniPomer(nova, MaxBarva) >= 4.5);
    // The orange had hue 30, and the button has to reach the contrast without moving to another
    // hue.
    QCOMPARE(NaQColor(nova).hslHue(), 30);
    QCOMPARE(Najdi<QLabel>(n, "La_NormalniAA")->text(), QStringLiteral("AA: vyhovuje"));
    QVERIFY(!tlacitko->isEnabled());
    QCOMPARE(p.historie().value(0), nova);
    QVERIFY(p.prvek<QLineEdit>("DECEdit")->text() == QString::number(nova));
}

void TestPanelNastroju::okamziteUsazene_data()
{
    // `zdroj` selects the branch in the test and `barva` is the result from a start with black, so
    // inversion and Ctrl+K both lead to white. A row with an unknown `zdroj` would run the last
    // branch, Ctrl+K.
    QTest::addColumn<QString>("zdroj");
    QTest::addColumn<QString>("barva");
    QTest::newRow("vložení") << "vlozeni"
                             << "#123456";
    QTest::newRow("inverze") << "inverze"
                             << "#FFFFFF";
    QTest::newRow("Color dialog") << "dialog"
                                  << "#0A0B0C";
    QTest::newRow("seznam konstant") << "seznam"
                                     << "#800000";
    QTest::newRow("kontrast Ctrl+K") << "kontrast"
                                     << "#FFFFFF";
}

void TestPanelNastroju::okamziteUsazene()
{
    QFETCH(QString, zdroj);
    QFETCH(QString, barva);
    TProgram p;
    QVERIFY(p.ukaz());
    if (zdroj == QLatin1String("vlozeni")) {
        p.vloz(barva);
    } else if (zdroj == QLatin1String("inverze")) {
        QTest::mouseClick(p.prvek<QPushButton>("Tl_Inverze"), Qt::LeftButton);
    } else if (zdroj == QLatin1String("dialog")) {
        // Registered before the click that opens the dialog, as in the other tests of modal
        // windows. A QVERIFY that fails in the lambda marks the test as failed but leaves only the
        // lambda.
        PriModalnimOkne([barva](QWidget *okno) {
            auto *dialog = qobject_cast<QColorDialog *>(okno);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(barva));
            dialog->accept();
        });
        QTest::mouseClick(p.prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);
    } else if (zdroj == QLatin1String("seznam")) {
        auto *seznam = p.prvek<QComboBox>("ColorBox");
        seznam->setFocus();
        // In a closed combo box the Down key moves to the next item straight away, so the colour
        // changes without the list being opened.
        QTest::keyClick(seznam, Qt::Key_Down);
    } else {
        QTest::keyClick(p.prvek<QLineEdit>("DECEdit"), Qt::Key_K, Qt::ControlModifier);
    }
    QCOMPARE(p.hex(), barva);
    // Recorded at once, and the slider writes on the way add nothing later.
    QCOMPARE(p.historie(), QList<TColor>{hex(barva.toLatin1().constData())});
    // Longer than the time after which a colour standing still is recorded. A delayed record
    // started by the slider changes would show up here as a second item.
    QTest::qWait(1300);
    QCOMPARE(p.historie().size(), 1);
}

void TestPanelNastroju::nastrojeDoHistorie_data()
{
    QTest::addColumn<QString>("prvek");
    // True where the colour is recorded only after it stands still, false where the action itself
    // confirms it. The test uses it both to decide on the Enter key and to choose when the second
    // item is expected.
    QTest::addColumn<bool>("postupne");
    QTest::newRow("pole barvy") << "Ed_Barva" << true;
    QTest::newRow("řádek formátu") << "Ed_FormatHex" << false;
    QTest::newRow("HSL odstín") << "Tr_HslOdstin" << true;
    QTest::newRow("OKLCH chroma") << "Tr_OklchChroma" << true;
    QTest::newRow("pruh odstínu") << "Tr_Odstin" << true;
    QTest::newRow("plocha") << "Pa_Plocha" << true;
}

// The tools window's controls count as the main window's do: typing, the
// sliders and the area once the colour stands still, a format line
// confirmed with Enter at once; each change is one colour in the history.
void TestPanelNastroju::nastrojeDoHistorie()
{
    QFETCH(QString, prvek);
    QFETCH(bool, postupne);
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    // A known first item, waited for before going on, so that the counts below start from 1. The
    // colour has a hue and a chroma of its own, so a step on any of the sliders in the rows leads
    // to a different colour.
    prepis(Najdi<QLineEdit>(n, "Ed_Barva"), QStringLiteral("#C08040"));
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), QList<TColor>{hex("#C08040")}, 3000);

    QWidget *w = Najdi<QWidget>(n, prvek.toLatin1().constData());
    if (auto *pole = qobject_cast<QLineEdit *>(w)) {
        // While this is typed into Ed_Barva, "#123" is already a complete colour on the way to
        // "#123456". The final count of 2 proves that it is not kept.
        prepis(pole, QStringLiteral("#123456"));
        if (!postupne)
            QTest::keyClick(pole, Qt::Key_Return);
    } else {
        w->setFocus();
        // Three changes close together, which have to end as one item in the history.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w, Qt::Key_Down);
    }
    const TColor nova = hex(p.hex().toLatin1().constData());
    QVERIFY(nova != hex("#C08040"));
    if (postupne) {
        // Checked right after the change: a colour set step by step must not be there yet. It is
        // then waited for on the next line.
        QCOMPARE(p.historie().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(p.historie().size(), 2, 3000);
    } else {
        QCOMPARE(p.historie().size(), 2);
    }
    QCOMPARE(p.historie().first(), nova);
    QTest::qWait(1300);
    QCOMPARE(p.historie().size(), 2);
}

void TestPanelNastroju::tazeniSlideruJednaBarva()
{
    TProgram p;
    QVERIFY(p.ukaz());
    auto *slider = p.prvek<QSlider>("RTrack");
    // The drag starts on the handle itself; isSliderDown() below confirms that it was caught.
    const QPoint start = stredTahla(slider);
    mys(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QVERIFY(slider->isSliderDown());
    // Twenty moves of 5 pixels with 20 ms between them. The waits let the event loop run, so a
    // timer that did not restart with each move would have a chance to record a colour in between.
    for (int dx = 5; dx <= 100; dx += 5) {
        mys(slider, QEvent::MouseMove, start + QPoint(dx, 0), Qt::LeftButton);
        QTest::qWait(20);
    }
    mys(slider, QEvent::MouseButtonRelease, start + QPoint(100, 0), Qt::NoButton);
    const int konec = slider->value();
    // Makes sure the drag really moved the slider; the exact value depends on the width of the
    // slider and on the style, so it is read and not assumed.
    QVERIFY(konec > 50);
    // Letting go is not yet a record: the wait for a still colour starts from here. The other two
    // sliders stay at 0, so the expected item has red only.
    QVERIFY(p.historie().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), QList<TColor>{RGBBarva(konec, 0, 0)}, 3000);
    QTest::qWait(1300);
    QCOMPARE(p.historie().size(), 1);
}

void TestPanelNastroju::drzeniTahlaNeniUsazeni()
{
    TProgram p;
    QVERIFY(p.ukaz());
    auto *slider = p.prvek<QSlider>("GTrack");
    const QPoint start = stredTahla(slider);
    mys(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mys(slider, QEvent::MouseMove, start + QPoint(40, 0), Qt::LeftButton);
    const int uprostred = slider->value();
    QVERIFY(uprostred > 0);
    // Held still in the middle of the drag for longer than the wait.
    QTest::qWait(1500);
    QVERIFY(p.historie().isEmpty());
    mys(slider, QEvent::MouseMove, start + QPoint(80, 0), Qt::LeftButton);
    mys(slider, QEvent::MouseButtonRelease, start + QPoint(80, 0), Qt::NoButton);
    // The list must hold just the final position. If the value held in the middle had been
    // recorded, there would be two items and the comparison would fail.
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), QList<TColor>{RGBBarva(0, slider->value(), 0)}, 3000);
}

void TestPanelNastroju::psaniDoPoleJednaBarva()
{
    TProgram p;
    QVERIFY(p.ukaz());
    prepis(p.prvek<QLineEdit>("DECEdit"), QStringLiteral("123"));
    // Two fields filled one right after the other still make one choice: 123 for red and 45 for
    // green are recorded together as (123, 45, 0), with no item for (123, 0, 0).
    prepis(p.prvek<QLineEdit>("GDECEdit"), QStringLiteral("45"));
    QVERIFY(p.historie().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), QList<TColor>{RGBBarva(123, 45, 0)}, 3000);
    // The HEX field too (typed over behind its "#"), and a later colour goes in front.
    auto *hexPole = p.prvek<QLineEdit>("HEXEdit");
    hexPole->setFocus();
    // Behind the "#", which stays in place. prepis() is not used here because it would delete that
    // character as well.
    hexPole->setCursorPosition(1);
    QTest::keyClicks(hexPole, QStringLiteral("0A0B0C"));
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), (QList<TColor>{hex("#0A0B0C"), RGBBarva(123, 45, 0)}),
                              3000);
}

void TestPanelNastroju::vzorkyRychleVolby()
{
    TProgram p;
    QVERIFY(p.ukaz());
    QTest::mouseClick(p.prvek<QWidget>("Pa_RychlaVolba128"), Qt::LeftButton);
    // Clicked before the first colour has stood still long enough, so only the second is recorded.
    // 40 is 28 in hexadecimal, hence #282828.
    QTest::mouseClick(p.prvek<QWidget>("Pa_RychlaVolba40"), Qt::LeftButton);
    QCOMPARE(p.hex(), QStringLiteral("#282828"));
    QVERIFY(p.historie().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(p.historie(), QList<TColor>{RGBBarva(40, 40, 40)}, 3000);
}

void TestPanelNastroju::obnoveniZHistorie()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    for (const char *c : {"#010101", "#020202", "#030303"})
        p.vloz(QLatin1String(c));
    const QList<TColor> predtim = p.historie();
    QCOMPARE(predtim.size(), 3);
    auto *treti = Najdi<TVzorek>(n, "Pa_Historie3");
    // The newest colour is first, so the third swatch holds the one pasted first.
    QCOMPARE(treti->Barva(), hex("#010101"));
    QTest::mouseClick(treti, Qt::LeftButton);
    QCOMPARE(p.hex(), QStringLiteral("#010101"));
    QCOMPARE(Najdi<QLineEdit>(n, "Ed_FormatHex")->text(), QStringLiteral("#010101"));
    // Going back to a colour keeps the history as it was.
    QTest::qWait(1300);
    // The order is compared as well as the content: choosing an older colour must not move it to
    // the front, or the swatches would change places under the user's hand.
    QCOMPARE(p.historie(), predtim);
    // By keyboard too: the swatch takes focus, Space presses it.
    auto *druhy = Najdi<TVzorek>(n, "Pa_Historie2");
    druhy->setFocus();
    QTest::keyClick(druhy, Qt::Key_Space);
    QCOMPARE(p.hex(), QStringLiteral("#020202"));
}

void TestPanelNastroju::startovniArgument_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QList<TColor>>("historie");
    QTest::newRow("argument") << QByteArray() << QStringList{"#FF8000"}
                              << QList<TColor>{hex("#FF8000")};
    QTest::newRow("chybný argument") << QByteArray() << QStringList{"#ff00gg"} << QList<TColor>{};
    // The key is appended to [Formular], where iniPamatovat ends. A remembered colour is applied
    // at the start but is not a new choice, so the history stays empty.
    QTest::newRow("uložená barva")
        << QByteArray(iniPamatovat + "VybranaBarva=255\n") << QStringList{} << QList<TColor>{};
    QTest::newRow("černá") << QByteArray() << QStringList{} << QList<TColor>{};
}

void TestPanelNastroju::startovniArgument()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, argumenty);
    QFETCH(QList<TColor>, historie);
    // Created before the program, because a message may come while the window is still being built
    // from its arguments, and it has to be caught by then.
    TLapacZprav zpravy;
    TProgram p(ini, argumenty);
    QCOMPARE(p.historie(), historie);
    QTest::qWait(1300);
    QCOMPARE(p.historie(), historie);
}

void TestPanelNastroju::uchovaniVSouboru_data()
{
    QTest::addColumn<bool>("formulare");
    QTest::addColumn<bool>("barvu");
    QTest::newRow("obojí") << true << true;
    QTest::newRow("jen pozice") << true << false;
    QTest::newRow("jen barvu") << false << true;
    QTest::newRow("nic") << false << false;
}

void TestPanelNastroju::uchovaniVSouboru()
{
    QFETCH(bool, formulare);
    QFETCH(bool, barvu);
    // The two switches are combined in four ways. The comment line in the file stands for content
    // the program does not own and which must survive the saving.
    const QByteArray ini = QByteArray("[Formular]\nPamatovatFormulare=") + (formulare ? "1" : "0") +
                           "\nPamatovatBarvu=" + (barvu ? "1" : "0") +
                           "\n[Historie]\nBarva1=1\nBarva2=2\n; poznamka\n";
    TProgram p(ini);
    // Read at start only where the remembered colour is applied.
    QCOMPARE(p.historie(), barvu ? (QList<TColor>{1, 2}) : QList<TColor>{});
    p.vloz(QStringLiteral("#030000"));
    // Newest first, and red in the lowest byte: #000001 is 1 * 65536 = 65536 and #030000 is 3.
    // With the two colours already read, the list becomes 65536, 3, 1, 2.
    p.vloz(QStringLiteral("#000001"));
    p.restart();
    const QByteArray obsah = obsahSouboru(p.cestaIni());
    QVERIFY(obsah.contains("; poznamka"));
    if (formulare && barvu) {
        // Lines already there are rewritten in place, new ones end the section.
        QVERIFY2(obsah.contains("[Historie]\nBarva1=65536\nBarva2=3\n; poznamka\nBarva3=1\n"
                                "Barva4=2\n"),
                 obsah.constData());
        QCOMPARE(p.historie(), (QList<TColor>{65536, 3, 1, 2}));
    } else {
        // Unless both switches are on, the section stays as it was and the colours pasted above
        // are gone after the restart. With only the colour remembered, the old list is still read,
        // hence the same {1, 2} again.
        QVERIFY2(obsah.contains("[Historie]\nBarva1=1\nBarva2=2\n"), obsah.constData());
        QCOMPARE(p.historie(), barvu ? (QList<TColor>{1, 2}) : QList<TColor>{});
    }
}

void TestPanelNastroju::poskozenaHistoriePriStartu()
{
    // Of the seven lines three survive: abc and the empty one are unreadable, the second 255 is a
    // duplicate and -7 is out of range. $FF0000 is read as a hexadecimal number, 16711680, which
    // is blue because red is the lowest byte. The order of the rest is kept.
    TProgram p(iniPamatovat + "[Historie]\nBarva1=abc\nBarva2=255\nBarva3=\nBarva4=255\n"
                              "Barva5=-7\nBarva6=65280\nBarva7=$FF0000\n");
    QCOMPARE(p.historie(), (QList<TColor>{255, 65280, 16711680}));
    TNastroje *n = p.otevriNastroje();
    QVERIFY(Najdi<TVzorek>(n, "Pa_Historie3")->isEnabled());
    QVERIFY(!Najdi<TVzorek>(n, "Pa_Historie4")->isEnabled());
    // The next close writes the cleaned list back.
    p.restart();
    const QByteArray obsah = obsahSouboru(p.cestaIni());
    // Lines beyond the shortened list are emptied and not deleted, so the old values cannot come
    // back at the next start. Barva8 was not in the file and must not be added.
    QVERIFY2(obsah.contains("[Historie]\nBarva1=255\nBarva2=65280\nBarva3=16711680\nBarva4=\n"
                            "Barva5=\nBarva6=\nBarva7=\n"),
             obsah.constData());
    QVERIFY(!obsah.contains("Barva8"));
}

void TestPanelNastroju::vymazaniHistorie()
{
    TProgram p(iniPamatovat + "[Historie]\nBarva1=1\nBarva2=2\n");
    TNastroje *n = p.otevriNastroje();
    auto *vymazat = Najdi<QPushButton>(n, "Tl_VymazatHistorii");
    QVERIFY(vymazat->isEnabled());
    QTest::mouseClick(vymazat, Qt::LeftButton);
    QVERIFY(p.historie().isEmpty());
    QVERIFY(!Najdi<TVzorek>(n, "Pa_Historie1")->isEnabled());
    QVERIFY(!vymazat->isEnabled());
    // With no colours there is nothing to export, so the button for saving the palette goes off
    // together with the swatches.
    QVERIFY(!Najdi<QPushButton>(n, "Tl_UlozitPaletu")->isEnabled());
    p.restart();
    QVERIFY(p.historie().isEmpty());
    // The restart alone would not tell an emptied file from one that was not read, so the written
    // lines are checked too.
    QVERIFY2(obsahSouboru(p.cestaIni()).contains("[Historie]\nBarva1=\nBarva2=\n"),
             obsahSouboru(p.cestaIni()).constData());
}

void TestPanelNastroju::vzorkyHistorie()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    // Pasted as decimal numbers. After 18 colours the list of at most 16 holds 18 down to 3; the
    // two oranges push out 3 and 4 and leave 5 last. Pasting 5 again moves it to the front without
    // adding an item, so the last place goes to 6.
    for (int i = 1; i <= 18; ++i)
        p.vloz(QString::number(i));
    p.vloz(QStringLiteral("#FF8000"));
    p.vloz(QStringLiteral("#FFA500"));
    p.vloz(QStringLiteral("5"));
    QCOMPARE(p.historie().size(), 16);
    const struct {
        const char *vzorek;
        TColor barva;
        // nullptr means that the tooltip of that swatch is not checked.
        const char *napoveda;
    } ocekavane[] = {
        {"Pa_Historie1", 5, nullptr},
        {"Pa_Historie2", hex("#FFA500"), "#FFA500 Orange"},
        {"Pa_Historie3", hex("#FF8000"), "#FF8000 ~DarkOrange"},
        {"Pa_Historie4", 18, nullptr},
        {"Pa_Historie16", 6, nullptr},
    };
    for (const auto &o : ocekavane) {
        auto *v = Najdi<TVzorek>(n, o.vzorek);
        QCOMPARE(v->Barva(), o.barva);
        if (o.napoveda)
            QCOMPARE(v->toolTip(), QString::fromLatin1(o.napoveda));
    }
}

void TestPanelNastroju::exportPalety()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    p.vloz(QStringLiteral("#FF8000"));
    p.vloz(QStringLiteral("#000001"));
    // Given without a suffix on purpose: the file is expected below as moje.gpl, so the suffix has
    // to be added on the way.
    const QString cesta = p.cesta("moje");
    PriModalnimOkne(
        [cesta](QWidget *okno) {
            auto *dialog = qobject_cast<QFileDialog *>(okno);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // The whole path typed: selectFile() reaches its folder only later.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(cesta);
            // Called through QDialog because accept() is protected in QFileDialog; it is virtual,
            // so the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        },
        dlouhoNaDialog);
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_UlozitPaletu"), Qt::LeftButton);
    const QByteArray obsah = obsahSouboru(cesta + QStringLiteral(".gpl"));
    QVERIFY2(obsah.startsWith("GIMP Palette\nName: "), obsah.constData());
    // The newest colour comes first, as in the history. Each channel is padded to three characters
    // and the name follows after a tab.
    QVERIFY(obsah.endsWith("#\n  0   0   1\t#000001\n255 128   0\t#FF8000\n"));

    // Cancelling writes nothing.
    PriModalnimOkne([](QWidget *okno) { qobject_cast<QDialog *>(okno)->reject(); }, dlouhoNaDialog);
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_UlozitPaletu"), Qt::LeftButton);
    QVERIFY(!QFile::exists(p.cesta("pigmo-historie.gpl")));
    // The file dialog keeps no state in Qt's settings file.
    QCOMPARE(TestPomucky::SouboryPod(m_domov.filePath(QStringLiteral(".config"))), QStringList());
}

void TestPanelNastroju::exportDoNezapisovatelneSlozky()
{
    TProgram p;
    TNastroje *n = p.otevriNastroje();
    p.vloz(QStringLiteral("#FF8000"));
    // The folder chosen in the dialog is gone by the time the file is written.
    const QString slozka = p.cesta("zmizi");
    // The folder has to exist while the dialog checks the path, otherwise accept() would not go
    // through and the writing would not be reached.
    QVERIFY(QDir().mkpath(slozka));
    PriModalnimOkne(
        [slozka](QWidget *okno) {
            auto *dialog = qobject_cast<QFileDialog *>(okno);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(slozka + QStringLiteral("/h.gpl"));
            static_cast<QDialog *>(dialog)->accept();
            // Still inside the dialog's run, so the folder is gone before the click handler gets
            // the path and tries to write.
            QDir(slozka).removeRecursively();
        },
        dlouhoNaDialog);
    TLapacZprav zpravy;
    QTest::mouseClick(Najdi<QPushButton>(n, "Tl_UlozitPaletu"), Qt::LeftButton);
    QTRY_COMPARE(zpravy.pocet(), 1);
    QVERIFY2(zpravy.texty.first().startsWith(QStringLiteral("Paletu se nepodařilo uložit")),
             qPrintable(zpravy.texty.first()));
    // A failed export ends with one message; the tools stay open with the history, so the user can
    // try another folder.
    QVERIFY(n->isVisible());
}

// A colour text replaces the field's content as a user types it, and is
// taken as soon as it is a complete colour.
void TestPanelNastroju::poleLibovolneBarvy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("hex bez mřížky") << "ff8000"
                                    << "#FF8000";
    QTest::newRow("hex s mřížkou") << "#FF8000"
                                   << "#FF8000";
    // In the short form each digit is doubled, with or without the "#": c0c becomes CC, 00, CC.
    QTest::newRow("krátký hex bez mřížky") << "c0c"
                                           << "#CC00CC";
    // Digits alone are read as the decimal value and not as short hexadecimal, where 255 would
    // mean #225555. The lowest byte is red, hence #FF0000.
    QTest::newRow("jen číslice je desítkově") << "255"
                                              << "#FF0000";
    QTest::newRow("hsl") << "hsl(120, 100%, 25%)"
                         << "#008000";
    QTest::newRow("oklch") << "oklch(62.8% 0.2577 29.23)"
                           << "#FF0000";
    QTest::newRow("rgb s mezerami") << "rgb(1 2 3)"
                                    << "#010203";
    QTest::newRow("název") << "RebeccaPurple"
                           << "#663399";
    QTest::newRow("seznam") << "10, 20, 30"
                            << "#0A141E";
}

void TestPanelNastroju::poleLibovolneBarvy()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    TLapacZprav zpravy;
    auto *pole = Najdi<QLineEdit>(n, "Ed_Barva");
    QVERIFY(!pole->isReadOnly());
    pole->setFocus();
    pole->selectAll();
    // The first key replaces the selected text and the colour is read after each one. "10" on the
    // way to "10, 20, 30" is itself a decimal colour, which is why the history is checked at the
    // end.
    QTest::keyClicks(pole, text);
    QCOMPARE(p.hex(), hex);
    // The field must not be rewritten in the copy format while it is being typed into, even though
    // the text already gives a colour.
    QCOMPARE(pole->text(), text);
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(p.hex(), hex);
    QVERIFY(!Najdi<QLabel>(n, "La_ChybaBarvy")->isVisible());
    QCOMPARE(zpravy.pocet(), 0);
    // Typing is a step-by-step change: the half-typed colours are not kept.
    QTRY_COMPARE_WITH_TIMEOUT(p.historie().size(), 1, 3000);
    // The leading colons are needed because the local QString called hex hides the function.
    QCOMPARE(p.historie().constFirst(), ::hex(hex.toLatin1().constData()));
}

void TestPanelNastroju::spatnyTextVPoliBezZpravy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");
    // The last colour the typing passed through ("ff8" on the way to "ff80").
    QTest::addColumn<QString>("zustava");
    QTest::newRow("nesmysl, Enter") << "zzz" << true << "#010203";
    QTest::newRow("nesmysl, čekání") << "modrozelena" << false << "#010203";
    QTest::newRow("hex bez mřížky, 4 číslice") << "ff80" << true << "#FFFF88";
    // The typing passes through 9999999, which is still in range: in hexadecimal it is 98967F, and
    // with red in the lowest byte that is #7F9698. The eighth digit exceeds 16777215, so this
    // colour stays.
    QTest::newRow("desítkově mimo rozsah") << "99999999" << true << "#7F9698";
    QTest::newRow("hsl mimo rozsah") << "hsl(30, 200%, 50%)" << true << "#010203";
    // "#FF8" is a complete short form, #FFFF88. The longer texts that follow cannot be read, so it
    // remains the last colour taken.
    QTest::newRow("špatná dvojice hex") << "#FF80GG" << true << "#FFFF88";
}

// An unreadable text is marked in place; no box interrupts, the colour stays.
void TestPanelNastroju::spatnyTextVPoliBezZpravy()
{
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(QString, zustava);
    TProgram p;
    QVERIFY(p.ukaz());
    // Gives #010203, the value in `zustava` for the rows where no prefix is a colour.
    p.nastav(1, 2, 3);
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    TLapacZprav zpravy;
    auto *pole = Najdi<QLineEdit>(n, "Ed_Barva");
    auto *chyba = Najdi<QLabel>(n, "La_ChybaBarvy");
    pole->setFocus();
    pole->selectAll();
    QTest::keyClicks(pole, text);
    if (enter) {
        QTest::keyClick(pole, Qt::Key_Return);
        // Enter asks for a verdict at once. Without it the mark comes only after a pause in
        // typing, so the other branch has to wait for it.
        QVERIFY(chyba->isVisible());
    } else {
        QTRY_VERIFY(chyba->isVisible());
    }
    QVERIFY(!chyba->text().isEmpty());
    // The wording used for a failed paste speaks of the clipboard; here the text was typed, so
    // that wording would mislead.
    QVERIFY(!chyba->text().contains(QStringLiteral("schránce")));
    QVERIFY(pole->styleSheet().contains(QStringLiteral("border")));
    QCOMPARE(pole->text(), text);
    QCOMPARE(p.hex(), zustava);
    // Gives a message that was only queued the chance to appear before the count is taken.
    QTest::qWait(50);
    QCOMPARE(zpravy.pocet(), 0);
    // Mending the text takes the colour and removes the mark.
    pole->selectAll();
    QTest::keyClicks(pole, QStringLiteral("#00FF00"));
    QCOMPARE(p.hex(), QStringLiteral("#00FF00"));
    QVERIFY(!chyba->isVisible());
    QVERIFY(pole->styleSheet().isEmpty());
}

void TestPanelNastroju::poleUkazujeBarvuNeprepisujePsani()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    auto *pole = Najdi<QLineEdit>(n, "Ed_Barva");
    // The copy format: the decimal value by default.
    p.nastav(255, 128, 0);
    QCOMPARE(pole->text(), QStringLiteral("33023"));
    pole->setFocus();
    pole->selectAll();
    QTest::keyClicks(pole, QStringLiteral("#12"));
    // The colour changes while the field has the focus, and the half-written text must survive
    // that. Once the focus has moved elsewhere, the next change is shown again: 255 * 256 = 65280.
    p.nastav(0, 0, 255);
    QCOMPARE(pole->text(), QStringLiteral("#12"));
    Najdi<QLineEdit>(n, "Ed_DruhaBarva")->setFocus();
    p.nastav(0, 255, 0);
    QCOMPARE(pole->text(), QStringLiteral("65280"));
}

void TestPanelNastroju::psaniDoRadkuFormatu_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("HSL") << "Ed_FormatHsl"
                         << "hsl(120, 100%, 50%)"
                         << "#00FF00";
    QTest::newRow("HEX") << "Ed_FormatHex"
                         << "#123456"
                         << "#123456";
    QTest::newRow("DEC") << "Ed_FormatDec"
                         << "255"
                         << "#FF0000";
    QTest::newRow("název") << "Ed_FormatNazev"
                           << "navy"
                           << "#000080";
    QTest::newRow("RGB") << "Ed_FormatRgb"
                         << "RGB(1, 2, 3)"
                         << "#010203";
    QTest::newRow("OKLCH") << "Ed_FormatOklch"
                           << "oklch(100% 0 0)"
                           << "#FFFFFF";
}

// Enter applies the typed text; the line then shows the colour in its format.
void TestPanelNastroju::psaniDoRadkuFormatu()
{
    QFETCH(QString, radek);
    QFETCH(QString, text);
    QFETCH(QString, hex);
    TProgram p;
    QVERIFY(p.ukaz());
    p.nastav(9, 9, 9);
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    TLapacZprav zpravy;
    auto *pole = Najdi<QLineEdit>(n, radek.toLatin1().constData());
    prepis(pole, text);
    // Not before Enter.
    QCOMPARE(p.hex(), QStringLiteral("#090909"));
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(p.hex(), hex);
    // The expected text is built by the same formatter for the line's own format, so what was
    // typed comes back normalised: "hsl(120, 100%, 50%)" turns into the upper-case form.
    QCOMPARE(pole->text(),
             TextFormatu(n->Barva(), EFormat(qobject_cast<TRadekFormatu *>(pole)->Format())));
    QVERIFY(n->isVisible());

    // A bad text is marked in place and the colour stays.
    prepis(pole, QStringLiteral("hsl(500"));
    // Enter on a text without its closing bracket. Neither this nor the accepted text above may
    // close the window or open a message box.
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(p.hex(), hex);
    QVERIFY(Najdi<QLabel>(n, "La_ChybaFormatu")->isVisible());
    QCOMPARE(zpravy.pocet(), 0);
}

void TestPanelNastroju::escapeVRadkuVraciText()
{
    TProgram p;
    QVERIFY(p.ukaz());
    p.nastav(255, 128, 0);
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    auto *pole = Najdi<QLineEdit>(n, "Ed_FormatHsl");
    prepis(pole, QStringLiteral("hsl(1"));
    QTest::keyClick(pole, Qt::Key_Escape);
    // The text comes back from the current colour, in the format of the line.
    QCOMPARE(pole->text(), QStringLiteral("HSL(30, 100%, 50%)"));
    QCOMPARE(p.hex(), QStringLiteral("#FF8000"));
    // The first Escape only took back the typing; the next puts the window away.
    QVERIFY(n->isVisible());
    QTest::keyClick(pole, Qt::Key_Escape);
    QVERIFY(!n->isVisible());
}

namespace {

// Opens the tools with `vychozi` and returns the slider `jmeno` with focus.
TProuzek *prouzek(TProgram &p, const char *vychozi, const char *jmeno)
{
    TNastroje *n = p.otevriNastroje();
    if (!QTest::qWaitForWindowActive(n))
        qFatal("the tools window is not active");
    auto *pole = Najdi<QLineEdit>(n, "Ed_Barva");
    // The starting colour is typed into the general field, which moves all the tools to it, as a
    // user would do. The caller's main window must already be shown, since the tools have to
    // become active.
    prepis(pole, QString::fromLatin1(vychozi));
    QTest::keyClick(pole, Qt::Key_Return);
    auto *s = Najdi<TProuzek>(n, jmeno);
    s->setFocus();
    return s;
}

// The colour the track shows at `bod`: the most common one across the
// track, so that hatching does not count.
QColor barvaDrahy(QWidget *w, QPoint bod)
{
    const QImage obraz = w->grab().toImage();
    std::map<QRgb, int> pocty;
    // The longer side decides the direction of the track, and the pixels are then counted across
    // it, at the given place along it.
    const bool vodorovne = w->width() > w->height();
    const int n = vodorovne ? w->height() : w->width();
    // Three pixels are left out at both edges, where a frame would be counted as well. The track
    // must therefore be more than 6 pixels thick, otherwise the map stays empty and there is no
    // most common colour to return.
    for (int i = 3; i < n - 3; ++i)
        ++pocty[obraz.pixel(vodorovne ? QPoint(bod.x(), i) : QPoint(i, bod.y())) & 0xFFFFFF];
    const auto nejcastejsi = std::max_element(pocty.begin(), pocty.end(),
                                              [](auto &a, auto &b) { return a.second < b.second; });
    return QColor(nejcastejsi->first);
}

} // namespace

void TestPanelNastroju::prouzkyKlavesami_data()
{
    // The keys start from the colour `vychozi`. A page is 10 steps, so 12 presses turn the hue by
    // 120°; one step of 1° from red gives green 255 / 60 = 4.25, that is #FF0400.
    QTest::addColumn<QString>("vychozi");
    QTest::addColumn<QString>("prouzek");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("hex");
    QTest::newRow("odstín o 120°") << "#FF0000"
                                   << "Tr_HslOdstin" << int(Qt::Key_PageUp) << 12 << "#00FF00";
    QTest::newRow("odstín o 1°") << "#FF0000"
                                 << "Tr_HslOdstin" << int(Qt::Key_Right) << 1 << "#FF0400";
    QTest::newRow("sytost na 0") << "#FF0000"
                                 << "Tr_HslSytost" << int(Qt::Key_Home) << 1 << "#808080";
    QTest::newRow("světlost o 25") << "#FF0000"
                                   << "Tr_HslSvetlost" << int(Qt::Key_PageUp) << 3 << "#FF9999";
    // The end of the strip is the full circle, 360°, which is red again. The position must still
    // stay at the end and not jump back to 0.
    QTest::newRow("pruh odstínu") << "#FF0000"
                                  << "Tr_Odstin" << int(Qt::Key_End) << 1 << "#FF0000";
    QTest::newRow("OKLCH světlost na 100 %")
        << "#FF0000"
        << "Tr_OklchSvetlost" << int(Qt::Key_End) << 1 << "#FFFFFF";
    QTest::newRow("OKLCH chroma na 0") << "#808080"
                                       << "Tr_OklchChroma" << int(Qt::Key_Home) << 1 << "#808080";
    // Chroma beyond sRGB is mapped back into it: the colour stays red-ish
    // and the position stays where the user put it.
    QTest::newRow("OKLCH chroma mimo sRGB")
        << "#FF0000"
        << "Tr_OklchChroma" << int(Qt::Key_End) << 1 << "#FF0000";
    QTest::newRow("OKLCH odstín o 180°")
        << "#808080"
        << "Tr_OklchOdstin" << int(Qt::Key_PageUp) << 18 << "#808080";
}

void TestPanelNastroju::prouzkyKlavesami()
{
    QFETCH(QString, vychozi);
    QFETCH(QString, prouzek);
    QFETCH(int, klavesa);
    QFETCH(int, pocet);
    QFETCH(QString, hex);
    TProgram p;
    QVERIFY(p.ukaz());
    // The local variable prouzek hides the helper of the same name, so the helper is called with
    // leading colons.
    TProuzek *s = ::prouzek(p, vychozi.toLatin1().constData(), prouzek.toLatin1().constData());
    const int pred = s->value();
    for (int i = 0; i < pocet; ++i)
        QTest::keyClick(s, Qt::Key(klavesa));
    QCOMPARE(p.hex(), hex);
    // End has to leave the handle at the maximum even when the colour would also fit another
    // position. Home is left out of the last check, because the grey row starts at chroma 0 and
    // the key rightly moves nothing. Other keys have to move the handle.
    if (klavesa == Qt::Key_End)
        QCOMPARE(s->value(), s->maximum());
    else if (klavesa != Qt::Key_Home)
        QVERIFY(s->value() != pred);
}

void TestPanelNastroju::prouzkyMysi_data()
{
    QTest::addColumn<QString>("prouzek");
    QTest::addColumn<int>("hodnota");
    QTest::addColumn<QString>("hex");
    QTest::newRow("odstín 240°") << "Tr_HslOdstin" << 240 << "#0000FF";
    QTest::newRow("odstín 60°") << "Tr_HslOdstin" << 60 << "#FFFF00";
    QTest::newRow("sytost 0") << "Tr_HslSytost" << 0 << "#808080";
    QTest::newRow("světlost 100") << "Tr_HslSvetlost" << 100 << "#FFFFFF";
    QTest::newRow("světlost 0") << "Tr_HslSvetlost" << 0 << "#000000";
    QTest::newRow("pruh odstínu 120°") << "Tr_Odstin" << 120 << "#00FF00";
    QTest::newRow("OKLCH světlost 0") << "Tr_OklchSvetlost" << 0 << "#000000";
    QTest::newRow("OKLCH chroma 0") << "Tr_OklchChroma" << 0 << "#FFFFFF";
}

// A click on the track sets the value at that place at once.
void TestPanelNastroju::prouzkyMysi()
{
    QFETCH(QString, prouzek);
    QFETCH(int, hodnota);
    QFETCH(QString, hex);
    TProgram p;
    QVERIFY(p.ukaz());
    // The chroma row starts from white, where chroma 0 gives exactly #FFFFFF; from red it would
    // give some grey instead.
    const char *vychozi = prouzek == QLatin1String("Tr_OklchChroma") ? "#FFFFFF" : "#FF0000";
    TProuzek *s = ::prouzek(p, vychozi, prouzek.toLatin1().constData());
    // Wide enough that each of these values has a pixel of its own.
    if (s->orientation() == Qt::Horizontal)
        s->resize(361 + 10, s->height());
    else
        s->resize(s->width(), 361 + 10);
    // BodHodnoty() turns the value into the point to click, so the test does not depend on the
    // margins of the track. The slider must end on that same value.
    QTest::mouseClick(s, Qt::LeftButton, {}, s->BodHodnoty(hodnota));
    QCOMPARE(s->value(), hodnota);
    QCOMPARE(p.hex(), hex);
}

void TestPanelNastroju::drahaUkazujeBarvuPozice_data()
{
    QTest::addColumn<QString>("vychozi");
    QTest::addColumn<QString>("prouzek");
    // Seven sliders with two colours each, so 14 rows. Two different colours are used because most
    // tracks are painted from the current one.
    for (const char *jmeno : {"Tr_HslOdstin", "Tr_HslSytost", "Tr_HslSvetlost", "Tr_Odstin",
                              "Tr_OklchSvetlost", "Tr_OklchChroma", "Tr_OklchOdstin"}) {
        QTest::addRow("%s, #C08040", jmeno) << "#C08040" << jmeno;
        QTest::addRow("%s, #2060A0", jmeno) << "#2060A0" << jmeno;
    }
}

// What the track paints at a place is the colour a click there gives,
// outside sRGB too (the mapped colour under the hatching).
void TestPanelNastroju::drahaUkazujeBarvuPozice()
{
    QFETCH(QString, vychozi);
    QFETCH(QString, prouzek);
    TProgram p;
    QVERIFY(p.ukaz());
    TProuzek *s = ::prouzek(p, vychozi.toLatin1().constData(), prouzek.toLatin1().constData());
    for (int dil = 1; dil <= 4; ++dil) {
        // Away from the handle, which covers the current value.
        const int hodnota = s->maximum() * dil / 5;
        const QPoint bod = s->BodHodnoty(hodnota);
        if (qAbs(hodnota - s->value()) < s->maximum() / 20)
            continue;
        // Taken before the click, because the click moves the handle to this place and it would
        // cover the track.
        const QColor namalovana = barvaDrahy(s, bod);
        QTest::mouseClick(s, Qt::LeftButton, {}, bod);
        // Several values can share one pixel on a short track, so the expected value is the one
        // the slider reports for the point and not `hodnota`.
        QCOMPARE(s->value(), s->HodnotaNaBode(bod));
        // Whole degrees on the hue strip, while HslNaBarvu() takes thousandths: 144 becomes
        // 144000, with 100000 and 50000 for full saturation and half lightness.
        const int hodnotaBodu = s->value();
        // The hue strip paints full-saturation hues, whatever the colour.
        if (prouzek == QLatin1String("Tr_Odstin"))
            QCOMPARE(namalovana, NaQColor(HslNaBarvu(qint64(hodnotaBodu) * 1000, 100000, 50000)));
        else
            QCOMPARE(namalovana.name().toUpper(), p.hex());
        // The click has changed the colour and with it the tracks, so the starting colour is set
        // again before the next place is tried.
        prepis(Najdi<QLineEdit>(s->window(), "Ed_Barva"), vychozi);
        QTest::keyClick(Najdi<QLineEdit>(s->window(), "Ed_Barva"), Qt::Key_Return);
    }
}

void TestPanelNastroju::plochaKlavesami_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::addColumn<QString>("hex");
    // From hsl(0, 100%, 50%).
    QTest::newRow("vlevo") << int(Qt::Key_Left) << 0 << "#FE0101";
    // Shift makes the step ten times larger: saturation falls from 100 to 90, and (242 - 13) / 255
    // is about 0.90. Without Shift it is one point, as in the row above.
    QTest::newRow("Shift+vlevo") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "#F20D0D";
    QTest::newRow("dolů") << int(Qt::Key_Down) << 0 << "#FA0000";
    // Lightness rises from 50 to 60, which gives (255 + 51) / 2 / 255 = 0.60. Up and Down change
    // lightness, Left and Right saturation.
    QTest::newRow("Shift+nahoru") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "#FF3333";
    // Saturation is already 100, so the key must stop at the edge and neither wrap round nor
    // change the colour.
    QTest::newRow("vpravo na kraji") << int(Qt::Key_Right) << 0 << "#FF0000";
}

void TestPanelNastroju::plochaKlavesami()
{
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    QFETCH(QString, hex);
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    prepis(Najdi<QLineEdit>(n, "Ed_Barva"), QStringLiteral("#FF0000"));
    QCOMPARE(p.hex(), QStringLiteral("#FF0000"));
    auto *plocha = Najdi<TPlochaBarvy>(n, "Pa_Plocha");
    // The area is painted for one hue, so the expected values hold only when the hue slider really
    // stands at 0.
    QCOMPARE(Najdi<TProuzek>(n, "Tr_HslOdstin")->value(), 0);
    plocha->setFocus();
    QTest::keyClick(plocha, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
    QCOMPARE(p.hex(), hex);
    // The sliders follow.
    QCOMPARE(Najdi<TProuzek>(n, "Tr_HslSytost")->value(), plocha->Sytost());
    QCOMPARE(Najdi<TProuzek>(n, "Tr_HslSvetlost")->value(), plocha->Svetlost());
}

// A click gives the colour painted under it, and the marker goes there.
void TestPanelNastroju::plochaMysiJakoNamalovana()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QVERIFY(QTest::qWaitForWindowActive(n));
    prepis(Najdi<QLineEdit>(n, "Ed_Barva"), QStringLiteral("#3366CC"));
    auto *plocha = Najdi<TPlochaBarvy>(n, "Pa_Plocha");
    // Saturation, lightness and the expected colour. Only the third pair shows the hue: #0055FF is
    // hue 220 taken from #3366CC, and it comes out only if that hue survived the white and the
    // black clicked before it.
    const struct {
        int s, l;
        const char *hex;
    } pary[] = {{0, 100, "#FFFFFF"}, {0, 0, "#000000"}, {100, 50, "#0055FF"}, {0, 50, "#808080"}};
    for (const auto &par : pary) {
        QTest::mouseClick(plocha, Qt::LeftButton, {}, plocha->BodParu(par.s, par.l));
        QCOMPARE(p.hex(), QLatin1String(par.hex));
    }
    for (const QPoint bod : {QPoint(30, 40), QPoint(plocha->width() / 2, plocha->height() / 3),
                             QPoint(plocha->width() - 20, plocha->height() - 30)}) {
        // Away from the marker, which would cover the pixel.
        const QColor namalovana = plocha->grab().toImage().pixelColor(bod);
        QTest::mouseClick(plocha, Qt::LeftButton, {}, bod);
        QCOMPARE(namalovana.name().toUpper(), p.hex());
        int s = 0, l = 0;
        // Asks the area itself which pair belongs to the point, so the check holds for any size of
        // the widget.
        plocha->ParNaBode(bod, &s, &l);
        QCOMPARE(plocha->Sytost(), s);
        QCOMPARE(plocha->Svetlost(), l);
    }
}

// A drag across the area is one choice: one colour in the history, once it
// is let go and stands still.
void TestPanelNastroju::tazeniPlochyJednaBarva()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    auto *plocha = Najdi<TPlochaBarvy>(n, "Pa_Plocha");
    const QPoint start(10, 10);
    mys(plocha, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int d = 5; d <= 100; d += 5) {
        // The buttons argument keeps the left button down, which is what makes these moves a drag.
        mys(plocha, QEvent::MouseMove, start + QPoint(d, d), Qt::LeftButton);
        QTest::qWait(20);
    }
    // Long enough to record a colour standing still, were the button not held. Only the release
    // may start that wait.
    QTest::qWait(1300);
    // Held still, not let go: not settled.
    QVERIFY(p.historie().isEmpty());
    mys(plocha, QEvent::MouseButtonRelease, start + QPoint(100, 100), Qt::NoButton);
    QTRY_COMPARE_WITH_TIMEOUT(p.historie().size(), 1, 3000);
    QCOMPARE(p.historie().constFirst(), n->Barva());
    QTest::qWait(1300);
    QCOMPARE(p.historie().size(), 1);
}

// A grey has no hue of its own: the sliders keep the one the user chose.
void TestPanelNastroju::odstinPrezijeSedou()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TProuzek *sytost = ::prouzek(p, "#00FF00", "Tr_HslSytost");
    auto *odstin = Najdi<TProuzek>(sytost->window(), "Tr_HslOdstin");
    QCOMPARE(odstin->value(), 120);
    // Zero saturation at lightness 50 is #808080, from which no hue can be computed. The slider
    // has to remember 120, otherwise the End key below would bring back a different colour instead
    // of #00FF00.
    QTest::keyClick(sytost, Qt::Key_Home);
    QCOMPARE(p.hex(), QStringLiteral("#808080"));
    QCOMPARE(odstin->value(), 120);
    QTest::keyClick(sytost, Qt::Key_End);
    QCOMPARE(p.hex(), QStringLiteral("#00FF00"));
}

void TestPanelNastroju::poznamkaPoKopirovani()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    p.nastav(255, 128, 0);
    TLapacZprav zpravy;
    auto *tlacitko = Najdi<QPushButton>(n, "Tl_KopirovatHex");
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
    QWidget *poznamka = Poznamka::Aktualni();
    QVERIFY(poznamka);
    QCOMPARE(qobject_cast<QLabel *>(poznamka)->text(), QStringLiteral("Zkopírováno: #FF8000"));
    // Beside the button that copied.
    const QRect r(tlacitko->mapToGlobal(QPoint(0, 0)), tlacitko->size());
    QVERIFY(qAbs(poznamka->geometry().center().y() - r.center().y()) <= 2);
    // Either side is accepted, since the free space depends on where the tools window lies. Only
    // the height is fixed, within 2 pixels of the middle of the button.
    QVERIFY(poznamka->geometry().left() > r.right() || poznamka->geometry().right() < r.left());
    // It goes by itself; nothing waits for a click.
    QCOMPARE(zpravy.pocet(), 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The note has to vanish without any action; the extra 2 seconds allow for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!Poznamka::Aktualni(), Poznamka::Trvani + 2000);
}

// An ordinary top-level window: not kept above the main window.
void TestPanelNastroju::obycejneOkno()
{
    TProgram p;
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    QCOMPARE(n->windowType(), Qt::Window);
    QVERIFY(!(n->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(n->windowHandle());
    // Window managers keep a window above its transient parent, so there must be none, although
    // the tools are a child object of the main window. The handle exists only once the window has
    // been shown, hence the check above.
    QCOMPARE(n->windowHandle()->transientParent(), nullptr);
    // The main window's shortcuts still work from here.
    QVERIFY(QTest::qWaitForWindowActive(n));
    p.nastav(0, 0, 0);
    // Pressed in a field of the tools, yet it has to change the colour of the main window: black
    // turns to white.
    QTest::keyClick(Najdi<QLineEdit>(n, "Ed_DruhaBarva"), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(p.hex(), QStringLiteral("#FFFFFF"));
}

void TestPanelNastroju::zapamatovanaPozice_data()
{
    QTest::addColumn<QPoint>("ulozena");
    QTest::addColumn<bool>("beze_zmeny");
    QTest::newRow("na obrazovce") << QPoint(100, 50) << true;
    // Partly outside the screen to the left, but still within reach, so the user's place is
    // respected as it is.
    QTest::newRow("titulek napůl venku") << QPoint(-200, 10) << true;
    QTest::newRow("mimo obrazovku") << QPoint(-5000, -3000) << false;
    QTest::newRow("pod obrazovkou") << QPoint(100, 5000) << false;
}

// The place is kept in [Formular] when the settings keep places; a place
// off every screen is moved onto the nearest one.
void TestPanelNastroju::zapamatovanaPozice()
{
    QFETCH(QPoint, ulozena);
    QFETCH(bool, beze_zmeny);
    // The two keys land in [Formular], the section that iniPamatovat leaves open.
    TProgram p(iniPamatovat + QStringLiteral("NastrojeZleva=%1\nNastrojeZhora=%2\n")
                                  .arg(ulozena.x())
                                  .arg(ulozena.y())
                                  .toLatin1());
    QVERIFY(p.ukaz());
    TNastroje *n = p.otevriNastroje();
    const QRect plocha = n->screen()->availableGeometry();
    if (beze_zmeny) {
        QCOMPARE(n->pos(), ulozena);
    } else {
        // Only the top left corner is required to be on the screen, so the title bar can be
        // reached; the exact place is left to the program.
        QVERIFY2(plocha.contains(n->frameGeometry().topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(n->x()).arg(n->y())));
    }
    n->move(70, 80);
    p.hlavni->close();
    // Read after close() and before the restart, so the check proves that closing the main window
    // alone stores the place, even with the tools still open.
    const QByteArray ini = obsahSouboru(p.cestaIni());
    QVERIFY2(ini.contains("NastrojeZleva=70\n"), ini.constData());
    QVERIFY(ini.contains("NastrojeZhora=80\n"));
    p.restart();
    QCOMPARE(p.otevriNastroje()->pos(), QPoint(70, 80));
}

// Supplies main() with a QApplication, which widgets need. The moc file included below belongs to
// the class with Q_OBJECT defined in this source file; without it the program would not link.
QTEST_MAIN(TestPanelNastroju)
#include "tst_panelnastroju.moc"
