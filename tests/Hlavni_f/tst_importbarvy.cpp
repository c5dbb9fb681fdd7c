// A colour given as text, from the command line (source 0) or the clipboard
// (source 1): which form it is read as, what it writes to the sliders, which
// message it shows and which refresh follows.
#include "Hlavni_f/Hlavni.h"
#include "TestPomucky.h"
#include "Jadro/ImportBarvy.h"
#include "HlidacZprav.h"
#include "Jadro/Barva.h"
#include "util/Platforma.h"

#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Runs one table of colour texts through two tests: one calls ImportujTextBarvy and looks at the
// returned result, the other sends the text through a real THlavni window and looks at sliders,
// fields, message box and refreshes. The table gives the channel writes and the error kind; the
// message and the clipboard refresh are derived from that error by two helpers, so both tests
// judge by the same rules. The window is built once over a temporary directory and kept for the
// whole run, so the window test has to put the starting colour back before each row. Two smaller
// tables check MaDveCarky and RozeberRGB directly.
Q_DECLARE_METATYPE(EChybaImportu)

namespace {

// The messages word for word, written out here rather than taken from the
// code so that a change of wording is caught.
QString ocekavanaZprava(EChybaImportu chyba, int zdroj)
{
    // Source 1 picks the clipboard wording; any other number gets the command line wording.
    const bool s = zdroj == 1;
    switch (chyba) {
    // No error means an empty text, which the window test takes as "no message box at all".
    case EChybaImportu::Zadna:
        return QString();
    case EChybaImportu::HexDelka:
        return s ? QStringLiteral("Ve schránce je text formátu pro HEX vyjádření odstínu barvy, ale má nevyhovující počet znaků (musí být v šestnáctkovém RGB zápisu např. #ff00ff nebo v jeho zkrácené podobě např. #f0f pro odstín Fuchsia).")
                 : QStringLiteral("Ve vstupním parametru je text formátu pro HEX vyjádření odstínu barvy, ale má nevyhovující počet znaků (musí být v šestnáctkovém RGB zápisu např. #ff00ff nebo v jeho zkrácené podobě např. #f0f pro odstín Fuchsia).");
    case EChybaImportu::HexNeocekavana:
        return s ? QStringLiteral("Neočekávaná chyba při pokusu zpracovat textový obsah schránky.")
                 : QStringLiteral("Neočekávaná chyba při pokusu zpracovat textovou hodnotu barvy vloženou do vstupního parametru.");
    case EChybaImportu::RgbRozsah:
        return s ? QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy ve formátu funkce RGB, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (0 - 255).")
                 : QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce RGB, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (0 - 255).");
    case EChybaImportu::DecRozsah:
        return s ? QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale po konverzi má hodnotu mimo povolený rozsah 0 až 16777215.")
                 : QStringLiteral("Ve vstupním parametru je text formátu pro RGB vyjádření odstínu barvy, ale po konverzi má hodnotu mimo povolený rozsah 0 až 16777215.");
    case EChybaImportu::JineZnaky:
        return s ? QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.")
                 : QStringLiteral("Ve vstupním parametru je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.");
    case EChybaImportu::HslRozsah:
        return s ? QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy ve formátu funkce HSL, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).")
                 : QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce HSL, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).");
    case EChybaImportu::HsvRozsah:
        return s ? QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy ve formátu funkce HSV, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a jas 0 - 100 %).")
                 : QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce HSV, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a jas 0 - 100 %).");
    case EChybaImportu::CssFunkce:
        return s ? QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy ve formátu funkce CSS (hwb, lab, lch, oklab, oklch nebo color), ale má nevyhovující strukturu, neznámý barevný prostor nebo hodnotu, kterou CSS nepřijme.")
                 : QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy ve formátu funkce CSS (hwb, lab, lch, oklab, oklch nebo color), ale má nevyhovující strukturu, neznámý barevný prostor nebo hodnotu, kterou CSS nepřijme.");
    case EChybaImportu::FloatRozsah:
        return s ? QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy jako trojice desetinných čísel, ale některé číslo je mimo povolený rozsah (0 - 1).")
                 : QStringLiteral("Ve vstupním parametru je text pro vyjádření odstínu barvy jako trojice desetinných čísel, ale některé číslo je mimo povolený rozsah (0 - 1).");
    }
    // An error kind without a case above ends here and expects no message, so a new kind needs its
    // own case before a row with its message can pass.
    return QString();
}

using Z = QList<int>;
// Short names that keep the table rows readable. A row with OK still may not list fewer than three
// writes: success means red, green and blue were all written.
constexpr auto OK = EChybaImportu::Zadna;
// Accepted lengths, hash included, are 4, 5, 7 and 9 characters: #f0f, #ff00, #FF00FF and
// #ff00ff00. The length is judged before the digits, so five characters plus an emoji fail here
// and not as a bad digit.
constexpr auto HEXDELKA = EChybaImportu::HexDelka;
// The one error that can come with writes. The pairs are converted red first and written as they
// go, so #ff00gg leaves 255 and 0 behind and then fails on blue. A bad alpha digit is different:
// #ff0g must write nothing, so alpha has to be checked before the first write.
constexpr auto HEXCHYBA = EChybaImportu::HexNeocekavana;
// Covers a channel above 255 and also a wrong count in the blank-separated form: rgb(1 2 3 4) ends
// here, while rgb(1 2) is not recognised as that form and ends as JINE.
constexpr auto RGB = EChybaImportu::RgbRozsah;
// The highest accepted number is 16777215, that is 256 * 256 * 256 - 1. Leading zeros do not count
// against it: millions of zeros followed by 1 is still red 1, while 4294967296 must be refused and
// not wrap round to 0.
constexpr auto DEC = EChybaImportu::DecRozsah;
// What is left when no form fits and the text is not all Latin digits: a sign as in +5, a single
// comma, a blank between digits, or a word that is no colour name.
constexpr auto JINE = EChybaImportu::JineZnaky;
// The limits are compared before any rounding: a hue of 360.000 passes and 360.0001 fails. Three
// values are expected, a fourth is taken as CSS alpha, and a fifth brings this error.
constexpr auto HSL = EChybaImportu::HslRozsah;
// Same limits as for HSL, but with its own message, so a row such as hsv(0, 0%, 101%) also proves
// that the right function was recognised.
constexpr auto HSV = EChybaImportu::HsvRozsah;
// Needs three well-formed numbers, at least one with a decimal point, so 12.7, 0, 0 is refused
// here. When one of them is malformed the comma rule takes over and drops the points: 1.2.3, 4, 5
// is read as 123, 4, 5.
constexpr auto FLOAT = EChybaImportu::FloatRozsah;

// The colour every case starts from: not black, so that "nothing changes"
// differs from "black was written".
constexpr int StartR = 10, StartG = 20, StartB = 30;

// Length in characters for the oversized rows. They expect an ordinary result, either a colour or
// a range error, so a parser that overflows on a long run of digits shows up as a wrong row.
const int VelkyText = 4 * 1024 * 1024;

// Each case for both sources. `zapisy` are the channel values written, red
// first; fewer than three only when a HEX pair fails.
void pripady()
{
    // The column names must match the QFETCH names in both tests, and their order must match the
    // order in which the values are streamed into a row below.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zdroj");
    QTest::addColumn<Z>("zapisy");
    QTest::addColumn<EChybaImportu>("chyba");

    // How some expected values come about. A short HEX form doubles each digit, so #F80 is FF 88
    // 00, or 255, 136, 0. A decimal number holds red in its lowest byte: 33023 is 255 + 128 * 256,
    // so red 255 and green 128, and 65280 is 255 * 256, pure green. Fractions are scaled by 255
    // and halves go up: 10 % lightness is 25.5 and becomes 26, while a value just under 0.1
    // becomes 25.
    const struct {
        const char *nazev;
        QString text;
        Z zapisy;
        EChybaImportu chyba;
    } tabulka[] = {
        // HEX
        {"#f0f short form", QStringLiteral("#f0f"), {255, 0, 255}, OK},
        {"#FF00FF", QStringLiteral("#FF00FF"), {255, 0, 255}, OK},
        {"#Ff8000 mixed case", QStringLiteral("#Ff8000"), {255, 128, 0}, OK},
        {"#F80 short form", QStringLiteral("#F80"), {255, 136, 0}, OK},
        {"#000 short black", QStringLiteral("#000"), {0, 0, 0}, OK},
        {"#ff00f six characters", QStringLiteral("#ff00f"), {}, HEXDELKA},
        // With alpha: #RRGGBBAA and #RGBA, the alpha dropped.
        {"#ff00ff00 with alpha", QStringLiteral("#ff00ff00"), {255, 0, 255}, OK},
        {"#ff00ff000 ten characters", QStringLiteral("#ff00ff000"), {}, HEXDELKA},
        {"# alone", QStringLiteral("#"), {}, HEXDELKA},
        {"#ff00 short form with alpha", QStringLiteral("#ff00"), {255, 255, 0}, OK},
        {"#ff0g alpha not a digit changes nothing", QStringLiteral("#ff0g"), {}, HEXCHYBA},
        {"#ff00gg keeps red and green", QStringLiteral("#ff00gg"), {255, 0}, HEXCHYBA},
        {"#ffgg00 keeps red", QStringLiteral("#ffgg00"), {255}, HEXCHYBA},
        {"#gg0000 keeps nothing", QStringLiteral("#gg0000"), {}, HEXCHYBA},
        {"#0A14zz same red and green", QStringLiteral("#0A14zz"), {StartR, StartG}, HEXCHYBA},
        {"#ggg expands and fails", QStringLiteral("#ggg"), {}, HEXCHYBA},
        {"#f g doubled blank", QStringLiteral("#f f"), {255}, HEXCHYBA},
        {"#-10000 sign is no hex digit", QStringLiteral("#-10000"), {}, HEXCHYBA},
        {"#rgb(1,2,3) hash decides", QStringLiteral("#1,2,34"), {}, HEXCHYBA},
        {"#12345 with non-Latin digit", QStringLiteral("#ff\u0661\u0661ff"), {255}, HEXCHYBA},
        // One character outside the BMP is one character, not two.
        {"# + 5 + emoji is six characters", QStringLiteral("#ff00\U0001F600"), {}, HEXDELKA},
        {"# + 6 + emoji is seven characters", QStringLiteral("#ff00f\U0001F600"), {255, 0}, HEXCHYBA},
        {"#f emoji f short form", QStringLiteral("#f\U0001F600f"), {255}, HEXCHYBA},
        {"# + megabytes", QStringLiteral("#") + QString(VelkyText, QLatin1Char('f')), {}, HEXDELKA},
        // RGB function and comma list
        {"RGB(255, 128, 0)", QStringLiteral("RGB(255, 128, 0)"), {255, 128, 0}, OK},
        {"rgb(255,128,0)", QStringLiteral("rgb(255,128,0)"), {255, 128, 0}, OK},
        {"255, 128, 0", QStringLiteral("255, 128, 0"), {255, 128, 0}, OK},
        {"1,2,3 five characters", QStringLiteral("1,2,3"), {1, 2, 3}, OK},
        {"1,2, four characters", QStringLiteral("1,2,"), {}, JINE},
        {"1,2,3,4 three commas", QStringLiteral("1,2,3,4"), {}, JINE},
        {"RGB(,,) is black", QStringLiteral("RGB(,,)"), {0, 0, 0}, OK},
        {"x, y, z is black", QStringLiteral("x, y, z"), {0, 0, 0}, OK},
        {"RGB(-5, 10, 10) drops the sign", QStringLiteral("RGB(-5, 10, 10)"), {5, 10, 10}, OK},
        // A decimal point makes it the CSS function: it no longer drops the point.
        {"RGB(12.7, 0, 0) is CSS", QStringLiteral("RGB(12.7, 0, 0)"), {13, 0, 0}, OK},
        {"rgb(100%, 50%, 0%) is CSS", QStringLiteral("rgb(100%, 50%, 0%)"), {255, 128, 0}, OK},
        {"RGB(0, 0, 0000000255) leading zeros", QStringLiteral("RGB(0, 0, 0000000255)"), {0, 0, 255}, OK},
        {"RGB(256, 0, 0)", QStringLiteral("RGB(256, 0, 0)"), {}, RGB},
        {"RGB(0, 256, 0)", QStringLiteral("RGB(0, 256, 0)"), {}, RGB},
        {"RGB(0, 0, 256)", QStringLiteral("RGB(0, 0, 256)"), {}, RGB},
        {"third number twenty nines", QStringLiteral("RGB(0, 0, ") + QString(20, QLatin1Char('9')) + QLatin1Char(')'), {}, RGB},
        {"first number twenty nines", QString(20, QLatin1Char('9')) + QStringLiteral(", 0, 0"), {}, RGB},
        {"number past the int range", QStringLiteral("4294967296, 0, 0"), {}, RGB},
        {"non-Latin digits are dropped", QStringLiteral("1,\u0662,3"), {1, 0, 3}, OK},
        {"Czech letters are dropped", QStringLiteral("červená 1, 2, 3"), {1, 2, 3}, OK},
        {"pipe is dropped", QStringLiteral("1|2, 3, 4"), {12, 3, 4}, OK},
        {"1,emoji, is four characters", QStringLiteral("1,\U0001F600,"), {}, JINE},
        {"a megabyte third number", QStringLiteral("1,2,") + QString(VelkyText, QLatin1Char('7')), {}, RGB},
        {"megabytes of commas", QString(VelkyText, QLatin1Char(',')), {}, JINE},
        {"two commas in megabytes of text", QStringLiteral("1,2,3") + QString(VelkyText, QLatin1Char('x')), {1, 2, 3}, OK},
        // DEC
        {"16777215 white", QStringLiteral("16777215"), {255, 255, 255}, OK},
        {"255 red", QStringLiteral("255"), {255, 0, 0}, OK},
        {"0065280 green", QStringLiteral("0065280"), {0, 255, 0}, OK},
        {"33023 orange", QStringLiteral("33023"), {255, 128, 0}, OK},
        {"0 black", QStringLiteral("0"), {0, 0, 0}, OK},
        {"empty text black", QString(), {0, 0, 0}, OK},
        {"16777216", QStringLiteral("16777216"), {}, DEC},
        {"twenty nines", QString(20, QLatin1Char('9')), {}, DEC},
        {"4294967296 wraps no int", QStringLiteral("4294967296"), {}, DEC},
        {"megabytes of digits", QString(VelkyText, QLatin1Char('9')), {}, DEC},
        {"megabytes of zeros then 1", QString(VelkyText, QLatin1Char('0')) + QLatin1Char('1'), {1, 0, 0}, OK},
        // Other characters
        {"+5", QStringLiteral("+5"), {}, JINE},
        {"-5", QStringLiteral("-5"), {}, JINE},
        {"ff00ff without hash", QStringLiteral("ff00ff"), {}, JINE},
        {"červená", QStringLiteral("červená"), {}, JINE},
        {"blank inside a number", QStringLiteral("12 34"), {}, JINE},
        {"arabic-indic digits", QStringLiteral("\u0661\u0662\u0663"), {}, JINE},
        {"one comma", QStringLiteral("255, 0"), {}, JINE},
        {"hash not first", QStringLiteral(" #ff0000x"), {}, JINE},
        // HSL and HSV, known by "hsl(" / "hsv(" in any letter case. Before
        // they had a marker, the RGB rule read hsl(30, 100%, 50%) as 30, 100, 50.
        {"hsl(30, 100%, 50%)", QStringLiteral("hsl(30, 100%, 50%)"), {255, 128, 0}, OK},
        {"HSL as copied", QStringLiteral("HSL(30, 100%, 50%)"), {255, 128, 0}, OK},
        {"hsl(210, 50%, 40%)", QStringLiteral("hsl(210, 50%, 40%)"), {51, 102, 153}, OK},
        {"hsl space form with deg", QStringLiteral("hsl(210deg 50% 40%)"), {51, 102, 153}, OK},
        {"hsl without units", QStringLiteral("hsl(210,50,40)"), {51, 102, 153}, OK},
        {"Hsl blanks before parenthesis", QStringLiteral("Hsl (210 , 50% , 40%)"), {51, 102, 153}, OK},
        {"hsl DEG upper case", QStringLiteral("HSL(210DEG, 50%, 40%)"), {51, 102, 153}, OK},
        {"hsl decimals", QStringLiteral("hsl(210.5, 50.5%, 40.25%)"), {51, 102, 154}, OK},
        {"hsl hue 360 is red", QStringLiteral("hsl(360, 100%, 50%)"), {255, 0, 0}, OK},
        {"hsl limits written with decimals", QStringLiteral("hsl(360.000, 100.0%, 100.00%)"), {255, 255, 255}, OK},
        {"hsl lightness 10 % rounds 25.5 up", QStringLiteral("hsl(0, 0%, 10%)"), {26, 26, 26}, OK},
        {"hsl hue 361", QStringLiteral("hsl(361, 100%, 50%)"), {}, HSL},
        {"hsl hue just above 360", QStringLiteral("hsl(360.0001, 100%, 50%)"), {}, HSL},
        {"hsl saturation 101", QStringLiteral("hsl(30, 101%, 50%)"), {}, HSL},
        {"hsl lightness 100.5", QStringLiteral("hsl(30, 100%, 100.5%)"), {}, HSL},
        {"hsl negative hue", QStringLiteral("hsl(-1, 100%, 50%)"), {}, HSL},
        {"hsl two values", QStringLiteral("hsl(30, 100%)"), {}, HSL},
        {"hsl four values is CSS alpha", QStringLiteral("hsl(30, 100%, 50%, 1)"), {255, 128, 0}, OK},
        {"hsl five values", QStringLiteral("hsl(30, 100%, 50%, 1, 1)"), {}, HSL},
        {"hsl without closing parenthesis", QStringLiteral("hsl(30, 100%, 50%"), {}, HSL},
        {"hsl percent on the hue", QStringLiteral("hsl(30%, 100%, 50%)"), {}, HSL},
        {"hsl deg on the saturation", QStringLiteral("hsl(30, 100deg, 50%)"), {}, HSL},
        {"hsl empty value", QStringLiteral("hsl(30, , 50%)"), {}, HSL},
        {"hsl megabytes of digits", QStringLiteral("hsl(1, 1, ") + QString(VelkyText, QLatin1Char('9')) + QLatin1Char(')'), {}, HSL},
        {"hsv(30, 100%, 100%)", QStringLiteral("hsv(30, 100%, 100%)"), {255, 128, 0}, OK},
        {"HSV as copied", QStringLiteral("HSV(210, 67%, 60%)"), {50, 102, 153}, OK},
        {"hsv space form", QStringLiteral("hsv(120deg 100% 50%)"), {0, 128, 0}, OK},
        {"hsv value 101", QStringLiteral("hsv(0, 0%, 101%)"), {}, HSV},
        {"hsv letters", QStringLiteral("hsv(a, b, c)"), {}, HSV},
        // Not the marker: the older rules as before.
        {"hsla is CSS", QStringLiteral("hsla(30, 100%, 50%, 0.5)"), {255, 128, 0}, OK},
        {"hs( is no marker", QStringLiteral("hs(30, 100%, 50%)"), {30, 100, 50}, OK},
        {"marker not first", QStringLiteral("x hsl(30, 100%, 50%)"), {30, 100, 50}, OK},
        // CSS space form of the RGB function, only when exactly that.
        {"rgb(255 128 0)", QStringLiteral("rgb(255 128 0)"), {255, 128, 0}, OK},
        {"RGB( 1  2  3 ) blanks", QStringLiteral("RGB( 1  2\t3 )"), {1, 2, 3}, OK},
        {"rgb(256 0 0)", QStringLiteral("rgb(256 0 0)"), {}, RGB},
        {"rgb(0 0 ninety nines)", QStringLiteral("rgb(0 0 ") + QString(90, QLatin1Char('9')) + QLatin1Char(')'), {}, RGB},
        {"rgb space form with two numbers", QStringLiteral("rgb(1 2)"), {}, JINE},
        {"rgb space form with four numbers", QStringLiteral("rgb(1 2 3 4)"), {}, RGB},
        {"rgb space form with a decimal", QStringLiteral("rgb(1.5 2 3)"), {2, 2, 3}, OK},
        {"rgb space form with alpha", QStringLiteral("rgb(255 128 0 / 50%)"), {255, 128, 0}, OK},
        {"rgb space form with a sign", QStringLiteral("rgb(+1 2 3)"), {}, JINE},
        // Three 0-1 numbers, at least one with a decimal point. Before, the
        // RGB rule dropped the points: 0.5, 0.5, 0.5 was 5, 5, 5.
        {"0.5, 0.5, 0.5", QStringLiteral("0.5, 0.5, 0.5"), {128, 128, 128}, OK},
        {"float as copied", QStringLiteral("1.000, 0.502, 0.000"), {255, 128, 0}, OK},
        {"float halves round up", QStringLiteral("0.1,0.3,0.7"), {26, 77, 179}, OK},
        {"float whole ends", QStringLiteral("1, 0, 0.0"), {255, 0, 0}, OK},
        {"float without leading or trailing digits", QStringLiteral(".5,0,1."), {128, 0, 255}, OK},
        {"float minus zero", QStringLiteral("-0.0, +0, 0"), {0, 0, 0}, OK},
        {"float just below a half", QStringLiteral("0.09999999999999999999, 0, 0"), {25, 0, 0}, OK},
        {"float just above a half", QStringLiteral("0.10000000000000000001, 0, 0"), {26, 0, 0}, OK},
        {"float megabyte of nines", QStringLiteral("0.") + QString(VelkyText, QLatin1Char('9')) + QStringLiteral(", 0, 0"), {255, 0, 0}, OK},
        {"float 1.5", QStringLiteral("1.5, 0, 0"), {}, FLOAT},
        {"float 1.0001", QStringLiteral("0, 1.0001, 0"), {}, FLOAT},
        {"float negative", QStringLiteral("0.5, -0.1, 0"), {}, FLOAT},
        {"float 12.7 is no channel", QStringLiteral("12.7, 0, 0"), {}, FLOAT},
        {"float megabytes of digits", QString(VelkyText, QLatin1Char('7')) + QStringLiteral(".5, 0, 0"), {}, FLOAT},
        {"two points in a number", QStringLiteral("1.2.3, 4, 5"), {123, 4, 5}, OK},
        {"float with a letter", QStringLiteral("0.5, 0.5, 0.5x"), {5, 5, 5}, OK},
        {"float only two numbers", QStringLiteral("0.5, 0.5,"), {5, 5, 0}, OK},
        {"float on three lines", QStringLiteral("0.5,\r\n0.5,\n0.5"), {128, 128, 128}, OK},
        // HTML colour names in any letter case.
        {"tomato", QStringLiteral("tomato"), {255, 99, 71}, OK},
        {"RebeccaPurple", QStringLiteral("RebeccaPurple"), {102, 51, 153}, OK},
        {"RED", QStringLiteral("RED"), {255, 0, 0}, OK},
        {"grey spelling", QStringLiteral("grey"), {128, 128, 128}, OK},
        {"two words are no name", QStringLiteral("dark orange"), {}, JINE},
        {"nearest name reads back", QStringLiteral("~DarkOrange"), {255, 140, 0}, OK},
        {"tilde alone", QStringLiteral("~"), {}, JINE},
        // The newer CSS functions, known by their names.
        {"oklch", QStringLiteral("oklch(73.189% 0.18580 52.98)"), {255, 128, 0}, OK},
        {"display-p3 mapped into sRGB", QStringLiteral("color(display-p3 1 0 0)"), {255, 11, 12}, OK},
        {"lab with a letter", QStringLiteral("lab(50 x 0)"), {}, EChybaImportu::CssFunkce},
        {"name with a digit", QStringLiteral("tomato1"), {}, JINE},
    };
    // Two rows for each table entry, with the source in the row name so that a failure tells which
    // one broke. The name goes in as an argument and not as the format, because several names
    // contain percent signs that would be read as conversions.
    for (const auto &p : tabulka)
        for (int zdroj : {0, 1})
            QTest::addRow("%s / %s", p.nazev, zdroj ? "clipboard" : "command line")
                << p.text << zdroj << p.zapisy << p.chyba;
}

// Says whether the import itself must ask for a refresh. The command line source never does. The
// clipboard does after a success and also after HexNeocekavana, since that failure may already
// have changed some channels: #ff00gg has set red and green by then. The other errors write
// nothing and so need no refresh.
bool ocekavaObnoveni(int zdroj, EChybaImportu chyba)
{
    return zdroj == 1 && (chyba == EChybaImportu::Zadna || chyba == EChybaImportu::HexNeocekavana);
}

} // namespace

class TestImportBarvy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test calls the slot with the _data suffix first to fill the rows. Both tests delegate to
    // the same function, so a new row in the table is checked at both levels.
    void rozbor_data() { pripady(); }
    void rozbor();
    void vOkne_data() { pripady(); }
    void vOkne();

    void maDveCarky_data();
    void maDveCarky();
    void rozeberRGB_data();
    void rozeberRGB();

private:
    // Looks up a control of the shared window by its name. The window keeps ownership, and it must
    // already exist, so this is usable only after initTestCase has succeeded.
    template <class T> T *najdi(const char *jmeno) const
    {
        return TestPomucky::Najdi<T>(m_hlavni.get(), jmeno);
    }
    // Declared before the window so that, members being destroyed in reverse order, the directory
    // outlives it even when cleanupTestCase has not released them.
    std::unique_ptr<QTemporaryDir> m_adresar;
    // The same window serves all rows of vOkne, so anything a row changes in it stays until the
    // next row resets it.
    std::unique_ptr<THlavni> m_hlavni;
};

// The order matters: the temporary directory is handed to Platforma before the window is built, so
// that whatever the window asks Platforma for during construction already points there and not at
// the user's own data.
void TestImportBarvy::initTestCase()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    // A failed check returns at once and leaves the window null; Qt Test then runs none of the
    // test functions, so they can use the pointer without testing it.
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
    m_hlavni = std::make_unique<THlavni>();
}

// Undoes the setup backwards. The window goes first, while its directory still exists for anything
// it does on closing; the path is then withdrawn, and only after that does QTemporaryDir delete
// the directory.
void TestImportBarvy::cleanupTestCase()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

void TestImportBarvy::rozbor()
{
    QFETCH(QString, text);
    QFETCH(int, zdroj);
    QFETCH(Z, zapisy);
    QFETCH(EChybaImportu, chyba);

    // No window takes part here: the result is a plain value that lists the writes, the error, the
    // message and the refresh flag.
    const TImportBarvy vysledek = ImportujTextBarvy(text, zdroj);

    // Turns the plain values into channel and value pairs by position: 255, 0 becomes channel 0
    // with 255 and channel 1 with 0.
    std::vector<TZapisKanalu> ocekavane;
    for (int i = 0; i < zapisy.size(); ++i)
        ocekavane.push_back({i, zapisy[i]});
    // Compares the whole lists, so a missing write, an extra one or a different order fails as
    // well as a wrong value.
    QVERIFY(vysledek.zapisy == ocekavane);
    QCOMPARE(vysledek.chyba, chyba);
    QCOMPARE(vysledek.zprava, ocekavanaZprava(chyba, zdroj));
    QCOMPARE(vysledek.obnovit, ocekavaObnoveni(zdroj, chyba));
}

// The same cases through the real window: what the sliders hold afterwards,
// the message box actually shown, and the order of writes, message and
// refresh.
void TestImportBarvy::vOkne()
{
    QFETCH(QString, text);
    QFETCH(int, zdroj);
    QFETCH(Z, zapisy);
    QFETCH(EChybaImportu, chyba);

    // Red, green, blue, in the same order as the channel values in the table, so one index serves
    // both.
    QSlider *slidery[] = {najdi<QSlider>("RTrack"), najdi<QSlider>("GTrack"), najdi<QSlider>("BTrack")};
    // Starts as the starting colour and is overlaid below with the writes, which makes it the
    // colour expected at the end. For #ffgg00 only red is written, so it becomes 255, 20, 30.
    int barva[] = {StartR, StartG, StartB};
    for (int i = 0; i < 3; ++i)
        slidery[i]->setValue(barva[i]);
    // A slider that already holds the value emits nothing from setValue, so a refresh is asked for
    // directly and does not depend on what the previous row left behind.
    m_hlavni->SynchronZobrazeni(EPuvodZmeny::Create);
    for (int i = 0; i < zapisy.size(); ++i)
        barva[i] = zapisy[i];

    // One log for refreshes and messages, so that their order can be compared. It is filled only
    // from here on, which keeps the refreshes of the reset above out of it, and it is declared
    // outside the block because it is read after the watcher is gone.
    QStringList udalosti;
    m_hlavni->SledovaniSynchronizace = [&udalosti](const QString &puvod) { udalosti << puvod; };
    {
        // Has to be in place before the import, or the message would go unseen. It gets the same
        // log and puts the entry "zprava" into it among the refresh names.
        THlidacZprav hlidac(&udalosti);
        m_hlavni->NactiBarvuZTextu(text, zdroj);
        // The hook refers to a local list while the window lives on into the next row. It is
        // removed before the first check, because a failing QCOMPARE returns from the function and
        // would leave the hook pointing at a dead list.
        m_hlavni->SledovaniSynchronizace = nullptr;

        const QString zprava = ocekavanaZprava(chyba, zdroj);
        // Exactly one message or none: a second box fails here even if it repeats the right text.
        QCOMPARE(hlidac.texty(), zprava.isEmpty() ? QStringList() : QStringList{zprava});
        for (const auto &z : hlidac.zpravy) {
            QCOMPARE(z.titulek, QStringLiteral("Pigmo"));
            QCOMPARE(z.ikona, QMessageBox::NoIcon);
            QCOMPARE(z.tlacitka.size(), 1);
        }
    }

    // Channels that were not written must still hold the starting value, which is how a partly
    // read HEX text is told from a fully read one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(slidery[i]->value(), barva[i]);

    // Only the sliders' own refreshes (and whatever their field writes set
    // off) may come before the message; the import's own refresh is last.
    const int vlastni = int(udalosti.count(QStringLiteral("Akce_Vlozit")));
    // For the command line the count must be 0: there the fields follow only through the refreshes
    // that the moved sliders set off.
    QCOMPARE(vlastni, ocekavaObnoveni(zdroj, chyba) ? 1 : 0);
    if (vlastni)
        QCOMPARE(udalosti.last(), QStringLiteral("Akce_Vlozit"));
    const int zprava = int(udalosti.indexOf(QStringLiteral("zprava")));
    // The message comes right before the import's own refresh, or last when there is none. With
    // the log RTrack, HEXEdit, zprava, Akce_Vlozit the size is 4 and the expected index is 4 - 1 -
    // 1 = 2.
    if (zprava >= 0)
        QCOMPARE(zprava, int(udalosti.size()) - 1 - vlastni);
    // Origins that a moving slider may set off, directly or through a field it fills. Neither
    // their order nor their number is fixed; only a foreign name fails.
    const QStringList kaskada{QStringLiteral("RTrack"),   QStringLiteral("GTrack"),
                              QStringLiteral("BTrack"),   QStringLiteral("DECEdit"),
                              QStringLiteral("HEXEdit"),  QStringLiteral("RDECEdit"),
                              QStringLiteral("GDECEdit"), QStringLiteral("BDECEdit")};
    // Leaves out the import's own refresh at the end and the message entry, wherever it stands.
    for (int i = 0; i < udalosti.size() - vlastni; ++i)
        if (i != zprava)
            QVERIFY2(kaskada.contains(udalosti[i]), qPrintable(udalosti.join(QLatin1Char(' '))));
    // When no slider moved, nothing but the import's own refresh ran.
    if (barva[0] == StartR && barva[1] == StartG && barva[2] == StartB)
        QCOMPARE(udalosti.size(), (zprava >= 0 ? 1 : 0) + vlastni);

    // The text fields must agree with the sliders after each row, also when the import failed half
    // way.
    QCOMPARE(najdi<QLineEdit>("HEXEdit")->text(), HexText(barva[0], barva[1], barva[2]));
    QCOMPARE(najdi<QLineEdit>("DECEdit")->text(), QString::number(RGBBarva(barva[0], barva[1], barva[2])));
}

// The rule behind the rows is exactly two commas and at least five characters. 1,2, has its two
// commas but only four characters. The last row takes five UTF-16 units but is four characters, so
// a check on QString::size() would wrongly accept it.
void TestImportBarvy::maDveCarky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vysledek");
    QTest::newRow("1,2,3") << QStringLiteral("1,2,3") << true;
    QTest::newRow("four characters") << QStringLiteral("1,2,") << false;
    QTest::newRow(",,abc") << QStringLiteral(",,abc") << true;
    QTest::newRow("one comma") << QStringLiteral("12345,") << false;
    QTest::newRow("three commas") << QStringLiteral("1,2,3,") << false;
    QTest::newRow("no comma") << QStringLiteral("123456") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("surrogate pair is one character") << QStringLiteral(",\U0001F600,a") << false;
}

void TestImportBarvy::maDveCarky()
{
    QFETCH(QString, text);
    QFETCH(bool, vysledek);
    QCOMPARE(MaDveCarky(text), vysledek);
}

// RozeberRGB only splits and converts: a piece without digits gives 0, and 300 or 65535 comes back
// unchanged. Refusing values above 255 is left to the import, as the RGB(256, 0, 0) row of the
// main table shows.
void TestImportBarvy::rozeberRGB_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Z>("rgb");
    QTest::newRow("function") << QStringLiteral("RGB(1, 22, 255)") << Z{1, 22, 255};
    QTest::newRow("empty pieces") << QStringLiteral(",,") << Z{0, 0, 0};
    QTest::newRow("only blue") << QStringLiteral(",,7") << Z{0, 0, 7};
    QTest::newRow("values above 255 are kept") << QStringLiteral("300, 1000, 65535") << Z{300, 1000, 65535};
    QTest::newRow("leading zeros") << QStringLiteral("007,0,00") << Z{7, 0, 0};
}

void TestImportBarvy::rozeberRGB()
{
    QFETCH(QString, text);
    QFETCH(Z, rgb);
    // No expected value is negative, so an output that the call leaves unset shows up as -1.
    int r = -1, g = -1, b = -1;
    RozeberRGB(text, r, g, b);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE((Z{r, g, b}), rgb);
}

// Supplies a main that creates the application object before the slots run; the window cannot be
// built without one.
QTEST_MAIN(TestImportBarvy)
#include "tst_importbarvy.moc"
