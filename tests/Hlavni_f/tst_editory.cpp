// Typing into the decimal and hexadecimal fields: key filters, clamping,
// the overwrite behind "#", and text that reaches a field past the filters.

#include "HlavniPomucky.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace HlavniPomucky;

Q_DECLARE_METATYPE(HlavniPomucky::TRGB)

namespace {

// Runs an action of the field's own context menu, as the user would choose it.
void kontextovaAkce(QLineEdit *edit, const QString &nazev)
{
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction *akce : menu->actions()) {
        if (akce->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == nazev) {
            QVERIFY(akce->isEnabled());
            akce->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no context menu action ") + nazev));
}

void vlozZMenu(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    kontextovaAkce(edit, QStringLiteral("Paste"));
}

const char *const vsechnyPohledy[] = {"DECEdit",  "HEXEdit",  "RDECEdit", "GDECEdit",
                                      "BDECEdit", "RHEXEdit", "GHEXEdit", "BHEXEdit"};

} // namespace

class TestEditory : public QObject {
    Q_OBJECT

private slots:
    void init() { m_okno = std::make_unique<TOkno>(); }
    void cleanup() { m_okno.reset(); }

    void psaniDoDesitkovehoPole_data();
    void psaniDoDesitkovehoPole();
    void osmDevitekDajiBilou();
    void vyprazdneniPole_data();
    void vyprazdneniPole();
    void klavesoveUpravyBezZnakuNicNedelaji();
    void ctrlAVybereVse_data();
    void ctrlAVybereVse();
    void tabulatorOpoustiPole();

    void hexPrepisujeZaKrizkem();
    void hexSestCislic();
    void hexIgnorujeMazaniAJineZnaky();
    void hexVyberPredKrizkemHlasiChybu();
    void hexVyprazdneniNechaKrizekAJedenBox();

    void vlozeniNeplatnehoTextuHlasiChybu();
    void spatnyVstupZeSchranky_data();
    void spatnyVstupZeSchranky();

private:
    std::unique_ptr<TOkno> m_okno;
};

void TestEditory::psaniDoDesitkovehoPole_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("vysledek");
    QTest::addColumn<TRGB>("barva");

    QTest::newRow("300 into red is clamped") << "RDECEdit" << "300" << "255" << TRGB{255, 0, 0};
    QTest::newRow("300 into green") << "GDECEdit" << "300" << "255" << TRGB{0, 255, 0};
    QTest::newRow("300 into blue") << "BDECEdit" << "300" << "255" << TRGB{0, 0, 255};
    QTest::newRow("leading zeros vanish") << "RDECEdit" << "007" << "7" << TRGB{7, 0, 0};
    QTest::newRow("whole value") << "DECEdit" << "15780518" << "15780518" << TRGB{166, 202, 240};
    QTest::newRow("whole value, leading zero") << "DECEdit" << "0123" << "123" << TRGB{123, 0, 0};
    QTest::newRow("rejected characters, whole")
        << "DECEdit" << "1.2-3 a4" << "1234" << TRGB{210, 4, 0};
    QTest::newRow("rejected characters, channel") << "GDECEdit" << "+x5#" << "5" << TRGB{0, 5, 0};
    QTest::newRow("nothing but rejected characters")
        << "BDECEdit" << ".- ,e" << "0" << TRGB{0, 0, 0};
}

void TestEditory::psaniDoDesitkovehoPole()
{
    QFETCH(QString, pole);
    QFETCH(QString, napsano);
    QFETCH(QString, vysledek);
    QFETCH(TRGB, barva);

    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit(pole.toLatin1().constData());
    edit->selectAll();
    QTest::keyClicks(edit, napsano);

    QCOMPARE(edit->text(), vysledek);
    QCOMPARE(m_okno->rgb(), barva);
    QVERIFY(m_okno->pohledySouhlasi());
    QCOMPARE(zpravy.pocet(), 0);
}

void TestEditory::osmDevitekDajiBilou()
{
    QLineEdit *edit = m_okno->edit("DECEdit");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("99999999"));

    QCOMPARE(edit->text(), QStringLiteral("16777215"));
    QCOMPARE(m_okno->rgb(), (TRGB{255, 255, 255}));
    QCOMPARE(m_okno->text("HEXEdit"), QStringLiteral("#FFFFFF"));
    QCOMPARE(m_okno->seznam(), QStringLiteral("White"));
    QCOMPARE(m_okno->cesky(), QStringLiteral("Bílá"));
}

void TestEditory::vyprazdneniPole_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<TRGB>("barva");

    QTest::newRow("Backspace in red") << "RDECEdit" << int(Qt::Key_Backspace) << TRGB{0, 6, 7};
    QTest::newRow("Backspace in blue") << "BDECEdit" << int(Qt::Key_Backspace) << TRGB{5, 6, 0};
    QTest::newRow("Delete in green") << "GDECEdit" << int(Qt::Key_Delete) << TRGB{5, 0, 7};
    QTest::newRow("Backspace in whole value") << "DECEdit" << int(Qt::Key_Backspace) << TRGB{0, 0, 0};
}

void TestEditory::vyprazdneniPole()
{
    QFETCH(QString, pole);
    QFETCH(int, klavesa);
    QFETCH(TRGB, barva);

    TLapacZprav zpravy;
    m_okno->nastav(5, 6, 7);
    QLineEdit *edit = m_okno->edit(pole.toLatin1().constData());
    if (pole == QLatin1String("DECEdit"))
        edit->setText(QStringLiteral("8")); // one digit left to delete
    edit->setCursorPosition(klavesa == Qt::Key_Delete ? 0 : 1);
    QTest::keyClick(edit, Qt::Key(klavesa));

    QCOMPARE(edit->text(), QStringLiteral("0"));
    QCOMPARE(m_okno->rgb(), barva);
    QVERIFY(m_okno->pohledySouhlasi());
    QCOMPARE(zpravy.pocet(), 0);
}

// Undo, cut and paste from the keyboard would bring text past the filters;
// in these fields only the context menu offers them.
void TestEditory::klavesoveUpravyBezZnakuNicNedelaji()
{
    QVERIFY(m_okno->ukaz());
    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit("DECEdit");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QCOMPARE(edit->text(), QStringLiteral("12"));

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_3);
    QCOMPARE(edit->text(), QStringLiteral("123"));

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("123"));
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("123"));

    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QLineEdit *kanal = m_okno->edit("RDECEdit");
    kanal->setFocus();
    kanal->selectAll();
    QTest::keyClick(kanal, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(kanal, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(kanal->text(), QStringLiteral("123"));

    QCOMPARE(m_okno->rgb(), (TRGB{123, 0, 0}));
    QCOMPARE(zpravy.pocet(), 0);
}

void TestEditory::ctrlAVybereVse_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("vysledek");
    // Typing over the selection replaces it; HEXEdit and the read-only
    // fields are only selected (typing over HEXEdit's hash is an error).
    QTest::newRow("DEC") << "DECEdit" << "77" << "77";
    QTest::newRow("red") << "RDECEdit" << "9" << "9";
    QTest::newRow("HEX") << "HEXEdit" << "" << "#123456";
    QTest::newRow("blue, read-only HEX") << "BHEXEdit" << "" << "#56";
}

void TestEditory::ctrlAVybereVse()
{
    QFETCH(QString, pole);
    QFETCH(QString, napsano);
    QFETCH(QString, vysledek);
    QVERIFY(m_okno->ukaz());
    TLapacZprav zpravy;
    m_okno->hlavni->NactiBarvuZTextu(QStringLiteral("#123456"), 1);
    QLineEdit *edit = m_okno->edit(qPrintable(pole));
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, napsano);
    QCOMPARE(edit->text(), vysledek);
    QVERIFY(m_okno->pohledySouhlasi());
    QCOMPARE(zpravy.pocet(), 0);
}

void TestEditory::tabulatorOpoustiPole()
{
    QVERIFY(m_okno->ukaz());
    QLineEdit *edit = m_okno->edit("DECEdit");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(m_okno->edit("HEXEdit")->hasFocus());
    QTest::keyClick(m_okno->edit("HEXEdit"), Qt::Key_Tab);
    QTRY_VERIFY(m_okno->slider("RTrack")->hasFocus());
}

void TestEditory::hexPrepisujeZaKrizkem()
{
    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit("HEXEdit");
    QCOMPARE(edit->text(), QStringLiteral("#000000"));
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("#A00000"));
    QTest::keyClick(edit, Qt::Key_B, Qt::NoModifier);

    QCOMPARE(edit->text(), QStringLiteral("#AB0000"));
    QCOMPARE(edit->cursorPosition(), 3);
    QCOMPARE(m_okno->rgb(), (TRGB{171, 0, 0}));
    QVERIFY(m_okno->pohledySouhlasi());
    QCOMPARE(zpravy.pocet(), 0);
}

void TestEditory::hexSestCislic()
{
    QLineEdit *edit = m_okno->edit("HEXEdit");
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("ff8000"));
    QCOMPARE(edit->text(), QStringLiteral("#FF8000"));
    QCOMPARE(m_okno->rgb(), (TRGB{255, 128, 0}));

    // A selection inside the digits is typed over from its start.
    edit->setSelection(3, 4);
    QTest::keyClicks(edit, QStringLiteral("C"));
    QCOMPARE(edit->text(), QStringLiteral("#FFC000"));
    QCOMPARE(m_okno->rgb(), (TRGB{255, 192, 0}));
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestEditory::hexIgnorujeMazaniAJineZnaky()
{
    TLapacZprav zpravy;
    m_okno->nastav(18, 52, 86);
    QLineEdit *edit = m_okno->edit("HEXEdit");
    QCOMPARE(edit->text(), QStringLiteral("#123456"));

    edit->setCursorPosition(3);
    for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::NoModifier),
                                      Qt::KeyboardModifiers(Qt::ShiftModifier),
                                      Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::keyClick(edit, Qt::Key_Backspace, mod);
        QTest::keyClick(edit, Qt::Key_Delete, mod);
    }
    QTest::keyClicks(edit, QStringLiteral("g# x-."));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("#123456"));

    // At the end of a full field a digit has no place.
    edit->setCursorPosition(7);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QStringLiteral("#123456"));
    // Before the "#" neither.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(edit->text(), QStringLiteral("#123456"));

    QCOMPARE(m_okno->rgb(), (TRGB{18, 52, 86}));
    QCOMPARE(zpravy.pocet(), 0);
}

void TestEditory::hexVyberPredKrizkemHlasiChybu()
{
    m_okno->nastav(1, 2, 3);
    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit("HEXEdit");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_A);

    QCOMPARE(zpravy.pocet(), 1);
    QCOMPARE(zpravy.ikony.first(), QMessageBox::Critical);
    QCOMPARE(zpravy.titulky.first(), QStringLiteral("Pigmo"));
    QVERIFY(zpravy.texty.first().endsWith(QLatin1Char('.')));
    QCOMPARE(edit->text(), QStringLiteral("A"));
    QCOMPARE(m_okno->rgb(), (TRGB{1, 2, 3}));
}

void TestEditory::hexVyprazdneniNechaKrizekAJedenBox()
{
    m_okno->nastav(1, 2, 3);
    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit("HEXEdit");
    edit->selectAll();
    kontextovaAkce(edit, QStringLiteral("Delete"));

    QCOMPARE(edit->text(), QStringLiteral("#"));
    QCOMPARE(zpravy.pocet(), 1);
    QCOMPARE(zpravy.ikony.first(), QMessageBox::Critical);
    QCOMPARE(m_okno->rgb(), (TRGB{1, 2, 3}));
    QCOMPARE(m_okno->swatch(), (TRGB{1, 2, 3}));
}

void TestEditory::vlozeniNeplatnehoTextuHlasiChybu()
{
    m_okno->nastav(10, 20, 30);
    TLapacZprav zpravy;
    QLineEdit *edit = m_okno->edit("DECEdit");
    vlozZMenu(edit, QStringLiteral("12x"));

    QCOMPARE(zpravy.pocet(), 1);
    QCOMPARE(zpravy.titulky.first(), QStringLiteral("Pigmo"));
    QCOMPARE(zpravy.ikony.first(), QMessageBox::Critical);
    QVERIFY2(zpravy.texty.first().contains(QLatin1String("12x")), qPrintable(zpravy.texty.first()));
    QVERIFY(zpravy.texty.first().endsWith(QLatin1Char('.')));
    QCOMPARE(edit->text(), QStringLiteral("12x"));
    QCOMPARE(m_okno->rgb(), (TRGB{10, 20, 30}));
    QCOMPARE(m_okno->swatch(), (TRGB{10, 20, 30}));

    // The next valid change brings the field back into step.
    m_okno->slider("GTrack")->setValue(21);
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestEditory::spatnyVstupZeSchranky_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chyb");
    QTest::addColumn<TRGB>("barva");

    const TRGB puvodni{10, 20, 30};
    const QString deset(10 * 1024 * 1024, QLatin1Char('9'));
    const QString desetPismen(10 * 1024 * 1024, QLatin1Char('x'));
    const QString deseHex = QStringLiteral("#0A14EF").repeated(1500000);

    QTest::newRow("whole: letters") << "DECEdit" << "abc" << 1 << puvodni;
    QTest::newRow("whole: 10 MB of nines") << "DECEdit" << deset << 0 << TRGB{255, 255, 255};
    QTest::newRow("whole: 10 MB of letters") << "DECEdit" << desetPismen << 1 << puvodni;
    QTest::newRow("whole: negative") << "DECEdit" << "-5" << 0 << TRGB{0, 0, 0};
    QTest::newRow("whole: control characters") << "DECEdit" << "\t1\x01" << 1 << puvodni;
    QTest::newRow("whole: NUL") << "DECEdit" << QString(QChar(0)) << 1 << puvodni;
    QTest::newRow("whole: Arabic-Indic digits") << "DECEdit" << "١٢٣" << 1 << puvodni;
    QTest::newRow("channel: too big") << "RDECEdit" << "999" << 0 << TRGB{255, 20, 30};
    QTest::newRow("channel: negative") << "GDECEdit" << "-7" << 0 << TRGB{10, 0, 30};
    QTest::newRow("channel: letters") << "BDECEdit" << "x1" << 1 << puvodni;
    QTest::newRow("channel: Cyrillic") << "RDECEdit" << "жук" << 1 << puvodni;
    QTest::newRow("channel: 10 MB of letters") << "GDECEdit" << desetPismen << 1 << puvodni;
    QTest::newRow("hex: lower case") << "HEXEdit" << "#0a14ff" << 0 << TRGB{10, 20, 255};
    QTest::newRow("hex: not hex") << "HEXEdit" << "#zzzzzz" << 1 << puvodni;
    QTest::newRow("hex: sharp s") << "HEXEdit" << "#ßßßßßß" << 1 << puvodni;
    QTest::newRow("hex: full-width digits") << "HEXEdit" << "#１２３４５６" << 1 << puvodni;
    QTest::newRow("hex: 10 MB") << "HEXEdit" << deseHex << 0 << TRGB{10, 20, 0xEF};
    QTest::newRow("hex: control characters") << "HEXEdit" << "#\x01\x02\x03" << 1 << puvodni;
    // A new red moves the red slider first, and its refresh rewrites the
    // field; green and blue must still come from the pasted text.
    QTest::newRow("hex: whole new colour") << "HEXEdit" << "#ff8000" << 0 << TRGB{255, 128, 0};
    QTest::newRow("hex: bad green after new red") << "HEXEdit" << "#12zz00" << 1 << TRGB{0x12, 20, 30};
    QTest::newRow("hex: bad blue after new red and green") << "HEXEdit" << "#1234zz" << 1 << TRGB{0x12, 0x34, 30};
    QTest::newRow("hex: bad green, same red") << "HEXEdit" << "#0Azz00" << 1 << puvodni;
}

void TestEditory::spatnyVstupZeSchranky()
{
    QFETCH(QString, pole);
    QFETCH(QString, text);
    QFETCH(int, chyb);
    QFETCH(TRGB, barva);

    m_okno->nastav(10, 20, 30);
    TLapacZprav zpravy;
    vlozZMenu(m_okno->edit(pole.toLatin1().constData()), text);

    QCOMPARE(zpravy.pocet(), chyb);
    for (int i = 0; i < zpravy.pocet(); ++i) {
        QCOMPARE(zpravy.titulky.at(i), QStringLiteral("Pigmo"));
        QVERIFY(zpravy.texty.at(i).endsWith(QLatin1Char('.')));
    }
    QCOMPARE(m_okno->rgb(), barva);
    QCOMPARE(m_okno->swatch(), barva);
    // Every other view follows the sliders; the field keeps a rejected text.
    TOkno &o = *m_okno;
    const QStringList standard = {QString::number(barva.r + barva.g * 256 + barva.b * 65536),
                                  HexText(barva.r, barva.g, barva.b),
                                  QString::number(barva.r),
                                  QString::number(barva.g),
                                  QString::number(barva.b),
                                  HexKanal(barva.r),
                                  HexKanal(barva.g),
                                  HexKanal(barva.b)};
    for (int i = 0; i < 8; ++i) {
        if (pole == QLatin1String(vsechnyPohledy[i]) && chyb > 0)
            continue;
        QCOMPARE(o.text(vsechnyPohledy[i]), standard.at(i));
    }
}

QTEST_MAIN(TestEditory)
#include "tst_editory.moc"
