#include "util/Wayland.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Wayland {

namespace {

constexpr const char *Hlidane = "pigmo_hlidane_okno";

quint64 &pocetVstupu()
{
    static quint64 pocet = 0;
    return pocet;
}

// Follows one window. A fixed-size window cannot refuse a maximize: the
// compositor checks that the next frame fills the screen. So when the title
// bar's button asks for it, the window may grow for the moment; once the
// compositor reports it maximized it is asked back to its normal state, and
// once that is reported, it is fixed at its size again.
class TOkno : public QObject {
public:
    TOkno(QWidget *widget, QWindow *okno) : QObject(okno), m_widget(widget), m_okno(okno)
    {
        connect(okno, &QWindow::windowStateChanged, this, &TOkno::stavPozadan);
        okno->installEventFilter(this);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (!m_pevna.isValid())
            return false;
        // Only the compositor's reports come as events; requests only signal.
        if (objekt == m_okno && udalost->type() == QEvent::WindowStateChange)
            stavOznamen();
        // A layout or a message box would fix the size again meanwhile; the
        // request is made again at the end.
        return objekt == m_widget && udalost->type() == QEvent::LayoutRequest;
    }

private:
    void stavPozadan(Qt::WindowState stav)
    {
        if (stav != Qt::WindowMaximized || m_pevna.isValid() || !m_widget || !nevejdeSe())
            return;
        m_pevna = m_widget->maximumSize();
        m_nejmensi = m_widget->minimumSize();
        // A layout that fixes or bounds the window's size would do so again.
        if (QLayout *rozvrzeni = m_widget->layout()) {
            m_omezeni = rozvrzeni->sizeConstraint();
            rozvrzeni->setSizeConstraint(QLayout::SetNoConstraint);
        }
        m_widget->setMinimumSize(0, 0);
        m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void stavOznamen()
    {
        if (m_okno->windowStates() & Qt::WindowMaximized) {
            m_maximalizovano = true;
            // Outside the compositor's event, which is still being handled.
            QTimer::singleShot(0, this, [this] { m_okno->setWindowStates(Qt::WindowNoState); });
            return;
        }
        // A report of the state before the request, still on its way.
        if (!m_maximalizovano)
            return;
        m_maximalizovano = false;
        const QSize pevna = m_pevna;
        m_pevna = QSize();
        if (m_widget) {
            if (QLayout *rozvrzeni = m_widget->layout())
                rozvrzeni->setSizeConstraint(m_omezeni);
            m_widget->setMinimumSize(m_nejmensi);
            m_widget->setMaximumSize(pevna);
            QCoreApplication::postEvent(m_widget, new QEvent(QEvent::LayoutRequest));
        }
    }

    // A window of fixed size cannot take the screen, nor one whose smallest
    // size is larger than the screen's free area (the compositor gives the
    // maximized window exactly that area).
    bool nevejdeSe() const
    {
        if (m_widget->minimumSize() == m_widget->maximumSize())
            return true;
        const QScreen *obrazovka = m_okno->screen();
        if (!obrazovka)
            return false;
        const QSize plocha = obrazovka->availableGeometry().size();
        return m_widget->minimumSizeHint().width() > plocha.width() ||
               m_widget->minimumSizeHint().height() > plocha.height() ||
               m_widget->minimumWidth() > plocha.width() ||
               m_widget->minimumHeight() > plocha.height() ||
               m_widget->maximumWidth() < plocha.width() ||
               m_widget->maximumHeight() < plocha.height();
    }

    QPointer<QWidget> m_widget;
    QWindow *m_okno;
    QSize m_pevna;    // valid while a maximize the window cannot take is undone
    QSize m_nejmensi; // its minimum size meanwhile
    QLayout::SizeConstraint m_omezeni = QLayout::SetDefaultConstraint;
    bool m_maximalizovano = false; // the compositor reported the window maximized
};

class THlidac : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        switch (udalost->type()) {
        case QEvent::Show:
            if (objekt->isWidgetType())
                hlidej(static_cast<QWidget *>(objekt));
            break;
        // Counted once, on the window, not again for each widget it reaches.
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (objekt->isWindowType())
                ++pocetVstupu();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void hlidej(QWidget *w)
    {
        QWindow *okno = w->isWindow() ? w->windowHandle() : nullptr;
        if (!okno || okno->property(Hlidane).toBool())
            return;
        okno->setProperty(Hlidane, true);
        new TOkno(w, okno);
    }
};

} // namespace

bool JeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void Nainstaluj()
{
    static THlidac *hlidac = nullptr;
    if (hlidac || !JeWayland())
        return;
    hlidac = new THlidac(qApp);
    qApp->installEventFilter(hlidac);
}

quint64 PocetVstupu()
{
    return pocetVstupu();
}

} // namespace Wayland
