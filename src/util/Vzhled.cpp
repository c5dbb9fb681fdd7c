#include "util/Vzhled.h"

#include "util/Odlozeni.h"
#include "util/Platforma.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>
#include <qdrawutil.h>

namespace Vzhled {

namespace {

constexpr int VelikostPisma = 11;
// QLineEdit keeps this margin inside its contents on either side.
constexpr int OkrajEditu = 2;
// A text that touches a button's frame looks cut even when it is not.
constexpr int VzduchTlacitka = 4;

QString textOvladace(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return QString();
}

// Draws the closed list with its current entry elided to the room it has.
class TZkracenyPopis : public QProxyStyle {
public:
    void drawControl(ControlElement prvek, const QStyleOption *volby, QPainter *malir,
                     const QWidget *w) const override
    {
        const auto *o = qstyleoption_cast<const QStyleOptionComboBox *>(volby);
        if (prvek != CE_ComboBoxLabel || !o)
            return QProxyStyle::drawControl(prvek, volby, malir, w);
        QStyleOptionComboBox kopie(*o);
        kopie.currentText = o->fontMetrics.elidedText(o->currentText, Qt::ElideRight, misto(o, w));
        QProxyStyle::drawControl(prvek, &kopie, malir, w);
    }

    int misto(const QStyleOptionComboBox *o, const QWidget *w) const
    {
        QRect pole = subControlRect(CC_ComboBox, o, SC_ComboBoxEditField, w);
        int sirka = pole.width() - 2;
        if (!o->currentIcon.isNull())
            sirka -= o->iconSize.width() + 4;
        return sirka;
    }
};

// Shows the full name where the closed list shows it elided.
class TNapovedaZkracenych : public QObject {
public:
    TNapovedaZkracenych(QComboBox *seznam, TZkracenyPopis *styl) : QObject(seznam), m_styl(styl) {}

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        auto *seznam = qobject_cast<QComboBox *>(objekt);
        if (!seznam || udalost->type() != QEvent::ToolTip)
            return false;
        QStyleOptionComboBox o;
        o.initFrom(seznam);
        o.currentText = seznam->currentText();
        o.currentIcon = seznam->itemIcon(seznam->currentIndex());
        o.iconSize = seznam->iconSize();
        if (o.fontMetrics.horizontalAdvance(o.currentText) <= m_styl->misto(&o, seznam))
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(udalost)->globalPos(), o.currentText, seznam);
        return true;
    }

private:
    TZkracenyPopis *m_styl;
};

// Fusion draws the frame of a group box from a picture in Qt's resources
// that it loads without naming its format, and Qt then loads every image
// plugin of the system to ask which of them reads it: more than all the
// other controls of the main window cost together. The same picture, read
// as the PNG it is, drawn the way Fusion draws it.
class TRamecSkupiny : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement prvek, const QStyleOption *volby, QPainter *malir,
                       const QWidget *w) const override
    {
        if (prvek != PE_FrameGroupBox || !jeFusion())
            return QProxyStyle::drawPrimitive(prvek, volby, malir, w);
        // A group box without a title and without a check box has no room
        // above its frame.
        constexpr int OdsazeniRamu = 3;
        int horni = OdsazeniRamu;
        auto *skupina = qobject_cast<const QGroupBox *>(w);
        if (!skupina || skupina->isCheckable() || !skupina->title().isEmpty())
            horni += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), volby->fontMetrics.height());
        const QRect ram = volby->rect.adjusted(0, horni, 0, 0);
        // Qt's raster engine hands a blend of about a hundred lines or more
        // to the global thread pool, which starts a thread a core that then
        // waits 30 s for more work: for a frame this thin, a stack and a
        // malloc arena a thread, and the first window's only reason to start
        // them. In bands of fewer lines the main thread draws the same
        // pixels alone.
        constexpr int VyskaPruhu = 32;
        for (int y = ram.top(); y <= ram.bottom(); y += VyskaPruhu) {
            malir->save();
            malir->setClipRect(QRect(ram.left(), y, ram.width(), VyskaPruhu), Qt::IntersectClip);
            qDrawBorderPixmap(malir, ram, QMargins(6, 6, 6, 6), obrazRamu());
            malir->restore();
        }
    }

private:
    bool jeFusion() const
    {
        return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    }

    static const QPixmap &obrazRamu()
    {
        static const QPixmap obraz = [] {
            QImageReader ctenar(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                "png");
            ctenar.setAutoDetectImageFormat(false);
            return QPixmap::fromImage(ctenar.read());
        }();
        return obraz;
    }
};

// Paints the frame it watches as a sunk line along its top edge.
class TZapustenaCara : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Paint)
            return false;
        auto *ramec = static_cast<QWidget *>(objekt);
        QPainter malir(ramec);
        const QColor stin = ramec->palette().color(QPalette::Mid);
        malir.fillRect(0, 0, ramec->width(), 1, stin);
        malir.fillRect(0, 1, ramec->width(), 1, stin.lighter());
        return true;
    }
};

// `pismo` in the desktop's family at the forms' size, its other properties
// (weight, style) kept.
QFont vPismuFormulare(QFont pismo)
{
    const QFont zaklad = PismoFormulare();
    pismo.setFamilies(zaklad.families());
    pismo.setFamily(zaklad.family());
    pismo.setPixelSize(zaklad.pixelSize());
    return pismo;
}

// Gives the form it watches the desktop's family and the forms' size the
// moment it is given another font, until PouzijPismoFormulare removes it.
class TPismoPriStavbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::FontChange) {
            auto *okno = static_cast<QWidget *>(objekt);
            const QFont f = vPismuFormulare(okno->font());
            if (f != okno->font())
                okno->setFont(f);
        }
        return false;
    }
};

} // namespace

QFont PismoFormulare()
{
    QFont pismo = QApplication::font();
    pismo.setPixelSize(VelikostPisma);
    return pismo;
}

void PripravPismoFormulare(QWidget *okno)
{
    okno->installEventFilter(new TPismoPriStavbe(okno));
}

void PouzijPismoFormulare(QWidget *okno)
{
    for (QObject *dite : okno->children())
        if (auto *stavba = dynamic_cast<TPismoPriStavbe *>(dite)) {
            delete stavba;
            break;
        }
    // A font set again, even the same, goes to every control of the form
    // anew: each lays its text out again, and a list makes its popup.
    const QFont zaklad = PismoFormulare();
    if (okno->font() != zaklad)
        okno->setFont(zaklad);
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        const QFont f = vPismuFormulare(w->font());
        if (f != w->font())
            w->setFont(f);
    }
}

int MistoProText(const QWidget *w)
{
    QStyle *styl = w->style();
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        if (b->autoDefault() || b->isDefault())
            o.features |= QStyleOptionButton::AutoDefaultButton;
        return styl->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
    }
    if (auto *b = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return styl->subElementRect(QStyle::SE_CheckBoxContents, &o, b).width();
    }
    if (auto *b = qobject_cast<const QRadioButton *>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return styl->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
    }
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? styl->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QRect obsah = styl->subElementRect(QStyle::SE_LineEditContents, &o, e);
        const QMargins m = e->textMargins();
        // One pixel more for the text cursor behind the last character.
        return obsah.width() - m.left() - m.right() - 2 * OkrajEditu - 1;
    }
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->contentsRect().width() - 2 * l->margin();
    return w->width();
}

void RozsirNaText(QWidget *w, int levaMez, int pravaMez, const QString &text)
{
    const QString t = text.isNull() ? textOvladace(w) : text;
    int potreba = w->fontMetrics().horizontalAdvance(t) - MistoProText(w);
    if (qobject_cast<QPushButton *>(w))
        potreba += VzduchTlacitka;
    if (potreba <= 0)
        return;
    const int doprava = std::clamp(pravaMez - (w->x() + w->width()), 0, potreba);
    const int doleva = std::clamp(w->x() - levaMez, 0, potreba - doprava);
    w->setGeometry(w->x() - doleva, w->y(), w->width() + doprava + doleva, w->height());
}

void RozsirSeznamNaText(QComboBox *seznam, const QString &text)
{
    QStyleOptionComboBox o;
    o.initFrom(seznam);
    o.editable = seznam->isEditable();
    o.rect = QRect(QPoint(), QSize(seznam->minimumWidth(), seznam->minimumHeight()));
    const QRect pole =
        seznam->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, seznam);
    // The field inside has no frame, only its margins and the text cursor.
    const int chybi = seznam->fontMetrics().horizontalAdvance(text) + 2 * OkrajEditu + 1 - pole.width();
    if (chybi > 0)
        seznam->setFixedWidth(o.rect.width() + chybi);
}

void ZkracujPolozky(QComboBox *seznam)
{
    auto *styl = new TZkracenyPopis;
    styl->setParent(seznam);
    seznam->setStyle(styl);
    seznam->installEventFilter(new TNapovedaZkracenych(seznam, styl));
    // The open list elides on its own where it is narrower than an entry.
    seznam->view()->setTextElideMode(Qt::ElideRight);
    // The open list's tooltips are nothing the first frame shows, and every
    // entry measured is a text shaped: they come once the window is painted.
    Odlozeni::PoVykresleni(seznam->window(), [seznam = QPointer<QComboBox>(seznam), styl] {
        if (!seznam)
            return;
        QStyleOptionComboBox o;
        o.initFrom(seznam);
        o.iconSize = seznam->iconSize();
        for (int i = 0; i < seznam->count(); ++i) {
            const QString nazev = seznam->itemText(i);
            o.currentIcon = seznam->itemIcon(i);
            if (o.fontMetrics.horizontalAdvance(nazev) > styl->misto(&o, seznam))
                seznam->setItemData(i, nazev, Qt::ToolTipRole);
        }
    });
}

void NastavBarvuPozadi(QWidget *w, const QColor &barva)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, barva);
    w->setPalette(p);
}

void NastavStylPisma(QWidget *w, bool tucne, bool podtrzene)
{
    QFont pismo = w->font();
    pismo.setBold(tucne);
    pismo.setItalic(false);
    pismo.setStrikeOut(false);
    pismo.setUnderline(podtrzene);
    w->setFont(pismo);
}

void KresliRamySkupinPrimo(QWidget *okno)
{
    for (QGroupBox *skupina : okno->findChildren<QGroupBox *>()) {
        auto *styl = new TRamecSkupiny;
        styl->setParent(skupina);
        skupina->setStyle(styl);
    }
}

void KresliZapustenouCaru(QFrame *ramec)
{
    ramec->setFrameShape(QFrame::NoFrame);
    ramec->installEventFilter(new TZapustenaCara(ramec));
}

QSize PresahPlochy(const QWidget *okno)
{
    const QScreen *s = Platforma::ObrazovkaHlavnihoOkna(okno);
    if (!s)
        return QSize(0, 0);
    const QSize velikost = okno->size() + Platforma::OkrajeRamu(okno);
    const QSize plocha = s->availableGeometry().size();
    return QSize(std::max(0, velikost.width() - plocha.width()),
                 std::max(0, velikost.height() - plocha.height()));
}

} // namespace Vzhled
