// Every text of every window fits its control, in both languages, under the
// face and the DPI that the test's desktop gives (see TestProstredi.h; CTest
// runs this program for a wide and a narrow face, at 96 and at 144 dpi).
#include "Dialogy/Dialogy.h"
#include "Hlavni_f/Hlavni.h"
#include "Konfig_f/Konfig.h"
#include "Nastroje_f/Nastroje.h"
#include "Palety_f/Palety.h"
#include "TabulkaBarev_f/TabulkaBarev.h"
#include "TestPomucky.h"
#include "TestProstredi.h"
#include "Web_f/Web.h"
#include "util/Jazyk.h"
#include "util/Platforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>

namespace {

const TestProstredi::TNastaveni prostredi = TestProstredi::ZProstredi();

QString popis(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
}

QString textOvladace(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // A tool button that shows only its icon keeps its text for tooltips
    // and screen readers: nothing of it is drawn.
    if (auto *t = qobject_cast<const QToolButton *>(w); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return QString();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

// The room the style gives the text of a button, check box or radio button.
int mistoTlacitka(const QAbstractButton *b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    QStyle::SubElement prvek = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        prvek = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        prvek = QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(prvek, &o, b).width();
}

// An edit field scrolls its text when the text does not fit: the caret at
// the end then stands less than the text's width away from the caret at
// the start. The field scrolls when it paints.
bool editJeCely(QLineEdit *e)
{
    auto kurzor = [e] {
        e->repaint();
        return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int pozice = e->cursorPosition();
    e->end(false);
    const int konec = kurzor();
    e->home(false);
    const int zacatek = kurzor();
    e->setCursorPosition(pozice);
    return konec - zacatek >= e->fontMetrics().horizontalAdvance(e->text());
}

// A one-line label draws its text block (the font's height) aligned in its
// contents; the glyphs themselves, descenders of "J" and "y" included, must
// lie inside, or the label cuts them off.
bool glyfySeVejdouNaVysku(const QLabel *l, const QString &text)
{
    if (l->wordWrap() || text.contains(QLatin1Char('\n')) || l->textFormat() == Qt::RichText
        || Qt::mightBeRichText(text))
        return true;
    const QFontMetrics fm = l->fontMetrics();
    const QRect obsah = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int horni = obsah.top();
    const Qt::Alignment svisle = l->alignment() & Qt::AlignVertical_Mask;
    if (svisle & Qt::AlignBottom)
        horni = obsah.bottom() + 1 - fm.height();
    else if (!(svisle & Qt::AlignTop))
        horni = obsah.top() + (obsah.height() - fm.height()) / 2;
    const int zakladna = horni + fm.ascent();
    const QRect glyfy = fm.tightBoundingRect(text);
    // Some faces reach one pixel past the descent they declare, so that a
    // label of exactly the font's height loses at most that pixel's
    // antialiasing; more is a cut glyph.
    constexpr int tolerance = 1;
    return zakladna + glyfy.top() >= obsah.top() - tolerance
           && zakladna + glyfy.bottom() <= obsah.bottom() + tolerance;
}

// A list that does not elide its entries shows each one whole, whichever
// is chosen; the field is what the style leaves beside the arrow.
QStringList vadySeznamu(QComboBox *c, bool anglicky, const QRegularExpression &cestina)
{
    QStringList chyby;
    QStyleOptionComboBox o;
    o.initFrom(c);
    const QRect pole =
        c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    for (int i = 0; i < c->count(); ++i) {
        const QString text = c->itemText(i);
        // Each language is named in itself.
        if (anglicky && text.contains(cestina) && c->objectName() != QLatin1String("CB_Jazyk"))
            chyby << QStringLiteral("Czech in English: ") + popis(c, text);
        const int ikona = c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4;
        // An elided entry tells its full name in its tooltip.
        if (c->itemData(i, Qt::ToolTipRole).isNull()
            && c->fontMetrics().horizontalAdvance(text) + ikona > pole.width())
            chyby << QStringLiteral("cut: ") + popis(c, text);
    }
    return chyby;
}

// Which texts of `okno` are cut, overlapped or (in English) still Czech.
QStringList vady(QWidget *okno, bool anglicky)
{
    static const QRegularExpression cestina(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    QStringList chyby;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(okno) || !w->parentWidget())
            continue;
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            chyby << vadySeznamu(c, anglicky, cestina);
        const QString text = textOvladace(w);
        if (text.isEmpty())
            continue;
        if (anglicky && text.contains(cestina))
            chyby << QStringLiteral("Czech in English: ") + popis(w, text);
        const int sirka = w->fontMetrics().horizontalAdvance(text);
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A wrapping label needs the height of its lines instead.
            const bool cely = l->wordWrap()
                                  ? l->heightForWidth(l->width()) <= l->height()
                                  : sirka <= l->contentsRect().width();
            if (!cely)
                chyby << QStringLiteral("cut: ") + popis(w, text);
            if (!glyfySeVejdouNaVysku(l, text))
                chyby << QStringLiteral("cut at top or bottom (%1 px high, glyphs %2 to %3 of a %4 px line): ")
                                 .arg(l->contentsRect().height())
                                 .arg(l->fontMetrics().ascent() + l->fontMetrics().tightBoundingRect(text).top())
                                 .arg(l->fontMetrics().ascent() + l->fontMetrics().tightBoundingRect(text).bottom())
                                 .arg(l->fontMetrics().height())
                             + popis(w, text);
            // The text's extent must stay clear of the controls beside it.
            const QRect rozsah = l->wordWrap() ? l->geometry() : QRect(l->pos(), QSize(sirka, l->height()));
            if (!l->parentWidget()->rect().contains(rozsah))
                chyby << QStringLiteral("outside its parent: ") + popis(w, text);
            for (QWidget *soused : l->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (soused != l && soused->isVisibleTo(okno) && soused->geometry().intersects(rozsah))
                    chyby << QStringLiteral("overlaps %1: ").arg(soused->objectName()) + popis(w, text);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (sirka > mistoTlacitka(b))
                chyby << QStringLiteral("cut: ") + popis(w, text);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (!editJeCely(e))
                chyby << QStringLiteral("scrolled: ") + popis(w, text);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect titulek = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            if (titulek.right() >= g->width() || sirka > titulek.width())
                chyby << QStringLiteral("cut: ") + popis(w, text);
        }
    }
    return chyby;
}

// The tooltip a control shows where the pointer rests in its middle.
QString napoveda(QWidget *w)
{
    QToolTip::hideText();
    QHelpEvent udalost(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &udalost);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestCitelnost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textyOkenSeVejdou_data();
    void textyOkenSeVejdou();
    void nazvyBarevSeVejdou_data();
    void nazvyBarevSeVejdou();
    void dlouhePolozkySeznamuMajiNapovedu();
    void nazvyWebovychBarevSeVejdou_data();
    void nazvyWebovychBarevSeVejdou();
    void osmimistneCisloVDECEdit();

private:
    void jazyk(const QString &kod) { Jazyk::NastavJazyk(kod == "en" ? Jazyk::Anglictina : Jazyk::Cestina); }

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
};

void TestCitelnost::initTestCase()
{
    // Without the face the test would pass on whatever stood in for it.
    const QFontInfo skutecne(QApplication::font());
    QCOMPARE(skutecne.family(), prostredi.pismo);
    QCOMPARE(int(QApplication::primaryScreen()->logicalDotsPerInch()), prostredi.dpi);
}

void TestCitelnost::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestCitelnost::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
    Jazyk::NastavJazyk(Jazyk::Cestina);
}

void TestCitelnost::textyOkenSeVejdou_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("okno");
    for (const char *kod : {"cs", "en"})
        for (const char *okno :
             {"Hlavni", "Konfig", "Web", "OProgramu", "TabulkaBarev", "Nastroje", "Palety"})
            QTest::addRow("%s %s", okno, kod) << QString::fromLatin1(kod) << QString::fromLatin1(okno);
}

void TestCitelnost::textyOkenSeVejdou()
{
    QFETCH(QString, kod);
    QFETCH(QString, okno);
    jazyk(kod);
    // White: every field holds its longest value.
    m_hlavni = std::make_unique<THlavni>(QStringList{QStringLiteral("#FFFFFF")});
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    // The open list's tooltips come after the first paint.
    QVERIFY(TestPomucky::PockejPoVykresleni(m_hlavni.get()));

    std::unique_ptr<QWidget> dialog;
    if (okno == "Konfig")
        dialog = std::make_unique<TKonfig>(m_hlavni->IniHodnoty, m_adresar->filePath("Pigmo.ini"), m_hlavni.get());
    else if (okno == "Web")
        dialog = std::make_unique<TWeb>(m_hlavni->IniHodnoty, m_hlavni.get());
    else if (okno == "OProgramu")
        dialog = std::make_unique<TOProgramu>(QPixmap(), true, RGBBarva(0, 0, 128), QStringLiteral("1.1"),
                                              QStringLiteral("2016-12-17"), QString(), QString());
    else if (okno == "TabulkaBarev")
        dialog = std::make_unique<TTabulkaBarev>(m_hlavni->IniHodnoty, m_adresar->path(), m_hlavni.get());
    QWidget *zkoumane = dialog ? dialog.get() : m_hlavni.get();
    if (okno == "Nastroje") {
        // Opened as the user opens it; it lives as long as the main window.
        QTest::mouseClick(m_hlavni->findChild<QPushButton *>(QStringLiteral("Tl_Nastroje")), Qt::LeftButton);
        zkoumane = m_hlavni->findChild<TNastroje *>();
        QVERIFY(zkoumane);
    } else if (okno == "Palety") {
        QTest::mouseClick(m_hlavni->findChild<QPushButton *>(QStringLiteral("Tl_Nastroje")), Qt::LeftButton);
        QTest::mouseClick(m_hlavni->findChild<QPushButton *>(QStringLiteral("Tl_Palety")), Qt::LeftButton);
        zkoumane = m_hlavni->findChild<TPalety *>();
        QVERIFY(zkoumane);
    }
    zkoumane->show();
    QVERIFY(QTest::qWaitForWindowExposed(zkoumane));
    // The tools window with all its format lines still fits the screen.
    const QSize obrazovka = zkoumane->screen()->availableGeometry().size();
    if (okno == "Nastroje")
        QVERIFY2(zkoumane->width() <= obrazovka.width() && zkoumane->height() <= obrazovka.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(zkoumane->width()).arg(zkoumane->height())));

    const QStringList chyby = vady(zkoumane, kod == "en");
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
}

void TestCitelnost::nazvyBarevSeVejdou_data()
{
    QTest::addColumn<QString>("kod");
    QTest::newRow("cs") << QStringLiteral("cs");
    QTest::newRow("en") << QStringLiteral("en");
}

// The name below the list changes with each entry; every one must fit.
void TestCitelnost::nazvyBarevSeVejdou()
{
    QFETCH(QString, kod);
    jazyk(kod);
    m_hlavni = std::make_unique<THlavni>(QStringList{QStringLiteral("#123456")});
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    // The open list's tooltips come after the first paint.
    QVERIFY(TestPomucky::PockejPoVykresleni(m_hlavni.get()));
    QStringList chyby = vady(m_hlavni.get(), kod == "en");
    auto *seznam = m_hlavni->findChild<QComboBox *>(QStringLiteral("ColorBox"));
    QVERIFY(seznam);
    seznam->setCurrentIndex(0);
    for (int i = 0; i < seznam->count(); ++i) {
        QTest::keyClick(seznam, Qt::Key_Down);
        chyby << vady(m_hlavni.get(), kod == "en");
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
}

// An entry wider than the closed list is shown elided, with its full name
// as the tooltip; an entry that fits keeps the list's own tooltip.
void TestCitelnost::dlouhePolozkySeznamuMajiNapovedu()
{
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    // The open list's tooltips come after the first paint.
    QVERIFY(TestPomucky::PockejPoVykresleni(m_hlavni.get()));
    auto *seznam = m_hlavni->findChild<QComboBox *>(QStringLiteral("ColorBox"));
    QVERIFY(seznam);
    QStyleOptionComboBox o;
    o.initFrom(seznam);
    const QRect pole = seznam->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, seznam);
    // The style draws the text beside the icon, a pixel in from either side.
    const int misto = pole.width() - seznam->iconSize().width() - 4 - 2;
    int dlouhych = 0;
    for (int i = 0; i < seznam->count(); ++i) {
        seznam->setCurrentIndex(i);
        const QString nazev = seznam->itemText(i);
        const bool dlouhy = seznam->fontMetrics().horizontalAdvance(nazev) > misto;
        dlouhych += dlouhy;
        QCOMPARE(napoveda(seznam), dlouhy ? nazev : QStringLiteral("Seznam konstant"));
        if (dlouhy)
            QCOMPARE(seznam->itemData(i, Qt::ToolTipRole).toString(), nazev);
    }
    // "Gradient Inactive Caption" is wider than the list in every face tried.
    QVERIFY(dlouhych > 0);
}

void TestCitelnost::nazvyWebovychBarevSeVejdou_data() { nazvyBarevSeVejdou_data(); }

// Walking the palette from the keyboard shows each colour's name beside the swatch.
void TestCitelnost::nazvyWebovychBarevSeVejdou()
{
    QFETCH(QString, kod);
    jazyk(kod);
    m_hlavni = std::make_unique<THlavni>();
    TWeb web(m_hlavni->IniHodnoty, m_hlavni.get());
    web.show();
    QVERIFY(QTest::qWaitForWindowExposed(&web));
    auto *mrizka = web.findChild<QTableWidget *>(QStringLiteral("Grid"));
    QVERIFY(mrizka);
    QStringList chyby;
    for (int r = 1; r < mrizka->rowCount(); ++r) {
        QTest::keyClick(mrizka, Qt::Key_Down);
        chyby << vady(&web, kod == "en");
    }
    chyby.removeDuplicates();
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
}

// The longest colour value is typed into the field and shows whole.
void TestCitelnost::osmimistneCisloVDECEdit()
{
    m_hlavni = std::make_unique<THlavni>();
    m_hlavni->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hlavni.get()));
    auto *edit = m_hlavni->findChild<QLineEdit *>(QStringLiteral("DECEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("16777215"));
    QCOMPARE(edit->text(), QStringLiteral("16777215"));
    QVERIFY(editJeCely(edit));
    // It grows only into the gap before HEXEdit.
    const auto *hex = m_hlavni->findChild<QLineEdit *>(QStringLiteral("HEXEdit"));
    QVERIFY(edit->geometry().right() < hex->x());
}

PIGMO_TEST_MAIN_PROSTREDI(TestCitelnost, prostredi)

#include "tst_citelnost.moc"
