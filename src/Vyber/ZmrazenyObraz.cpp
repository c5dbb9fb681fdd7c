#include "Vyber/ZmrazenyObraz.h"

#include "Jadro/Obrazek.h"
#include "Vyber/Lupa.h"
#include "Vyber/PortalPozadavek.h"
#include "Vyber/PortalVyber.h"
#include "Vyber/PrekryvX11.h"
#include "util/Klavesy.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

bool naX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A screen's part of the desktop in device pixels. On X11 Qt keeps the
// top-left corner in device pixels already; elsewhere it is logical.
QRect zarizeni(const QScreen *obrazovka)
{
    if (naX11())
        return TPrekryvX11::ZarizeniObrazovky(obrazovka);
    const QRect g = obrazovka->geometry();
    const qreal pomer = obrazovka->devicePixelRatio();
    return QRect(QPoint(qRound(g.x() * pomer), qRound(g.y() * pomer)),
                 QSize(qRound(g.width() * pomer), qRound(g.height() * pomer)));
}

} // namespace

// One screen's part of the frozen frame, painted pixel for pixel. All input
// goes to the picker, which knows every screen.
class TOknoSnimku : public QWidget {
public:
    TOknoSnimku(TZmrazenyObraz *vyber, QScreen *obrazovka, const QImage &cast, QRect zarizeni)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::NoDropShadowWindowHint),
          m_vyber(vyber), m_cast(cast), m_zarizeni(zarizeni)
    {
        setObjectName(QStringLiteral("ZmrazenyObraz"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setScreen(obrazovka);
        setGeometry(obrazovka->geometry());
        m_cast.setDevicePixelRatio(obrazovka->devicePixelRatio());
    }

    // Device pixels of the screenshot that this window shows.
    QRect zarizeni() const { return m_zarizeni; }

protected:
    bool event(QEvent *udalost) override
    {
        // The frame takes every key: Escape must cancel the pick, not reach
        // a shortcut of another window.
        if (Klavesy::PrevezmiKazdouKlavesu(udalost))
            return true;
        return QWidget::event(udalost);
    }
    void paintEvent(QPaintEvent *udalost) override
    {
        QPainter malir(this);
        malir.drawImage(udalost->rect(), m_cast,
                        QRectF(QPointF(udalost->rect().topLeft()) * m_cast.devicePixelRatio(),
                               QSizeF(udalost->rect().size()) * m_cast.devicePixelRatio()));
    }
    void mouseMoveEvent(QMouseEvent *udalost) override
    {
        m_vyber->Ukazatel(this, udalost->position());
    }
    void mousePressEvent(QMouseEvent *udalost) override
    {
        m_vyber->Ukazatel(this, udalost->position());
    }
    void mouseReleaseEvent(QMouseEvent *udalost) override
    {
        m_vyber->Ukazatel(this, udalost->position());
        m_vyber->Klik(udalost->button(), udalost->modifiers());
    }
    void wheelEvent(QWheelEvent *udalost) override { m_vyber->Kolecko(udalost); }
    void keyPressEvent(QKeyEvent *udalost) override { m_vyber->Klavesa(udalost); }

private:
    TZmrazenyObraz *m_vyber;
    QImage m_cast;
    QRect m_zarizeni;
};

TZmrazenyObraz::TZmrazenyObraz(QObject *parent, const QWidget *okno)
    : TVyberZObrazovky(parent), m_okno(okno)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(TPortalVyber::VychoziLimit);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (!m_bezi)
            return;
        Skonci();
        emit Nedostupny(TPortalVyber::ZpravaBezOdpovedi());
    });
    m_necinnost.setSingleShot(true);
    m_necinnost.setInterval(VychoziLimitNecinnosti);
    connect(&m_necinnost, &QTimer::timeout, this, [this] {
        if (!m_bezi)
            return;
        Skonci();
        emit Zruseno();
    });
}

TZmrazenyObraz::~TZmrazenyObraz()
{
    if (m_bezi)
        Skonci();
}

QRect TZmrazenyObraz::PlochaZarizeni()
{
    QRect plocha;
    for (const QScreen *s : QGuiApplication::screens())
        plocha |= zarizeni(s);
    return plocha;
}

QList<QWidget *> TZmrazenyObraz::Okna() const
{
    QList<QWidget *> okna;
    for (TOknoSnimku *o : m_okna)
        okna << o;
    return okna;
}

QWidget *TZmrazenyObraz::AktivniOkno() const
{
    return m_aktivni;
}

void TZmrazenyObraz::Zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
    Znovu();
}

void TZmrazenyObraz::Znovu()
{
    if (!m_bezi)
        return;
    if (m_nahrada) {
        m_nahrada->Znovu();
        return;
    }
    // The frame is on the screen: that is the pick the user asked for.
    if (!m_okna.isEmpty())
        return;
    delete m_pozadavek;
    m_pozadavek = new TPortalPozadavek(QStringLiteral("Screenshot"), 1, m_okno,
                                       {{QStringLiteral("interactive"), false}}, this);
    connect(m_pozadavek, &TPortalPozadavek::Odpoved, this, &TZmrazenyObraz::Odpoved);
    connect(m_pozadavek, &TPortalPozadavek::Selhalo, this, &TZmrazenyObraz::Nahrad);
    m_limit.start();
    m_pozadavek->Posli();
}

void TZmrazenyObraz::Odpoved(uint odpoved, const QVariantMap &vysledky)
{
    if (!m_bezi)
        return;
    m_limit.stop();
    if (m_pozadavek)
        m_pozadavek->deleteLater();
    m_pozadavek = nullptr;
    // Refused (1) or failed (2): the desktop's picker may still work.
    if (odpoved != 0) {
        Nahrad();
        return;
    }
    PrevezmiSnimek(QUrl(vysledky.value(QStringLiteral("uri")).toString()));
}

void TZmrazenyObraz::PrevezmiSnimek(const QUrl &adresa)
{
    m_bezi = true;
    if (!adresa.isLocalFile()) {
        Nahrad();
        return;
    }
    const QString cesta = adresa.toLocalFile();
    QString chyba;
    QImage snimek = NactiObrazek(cesta, QFileInfo(cesta).fileName(), &chyba);
    // The portal made this file for us alone; left behind, every pick
    // would add a full screenshot to the user's pictures.
    if (QFileInfo(cesta).isFile())
        QFile::remove(cesta);
    // Where the frame would not match the screens pixel for pixel, a pick
    // could give a neighbour's colour: the desktop's picker is exact.
    const QRect plocha = PlochaZarizeni();
    if (snimek.isNull() || snimek.size() != plocha.size()) {
        Nahrad();
        return;
    }
    // A screenshot's alpha says nothing about the colour on the screen.
    if (snimek.format() == QImage::Format_ARGB32)
        snimek.reinterpretAsFormat(QImage::Format_RGB32);
    m_plocha = plocha;
    Zobraz(snimek);
}

void TZmrazenyObraz::Nahrad()
{
    if (!m_bezi || m_nahrada)
        return;
    m_limit.stop();
    if (m_pozadavek)
        m_pozadavek->deleteLater();
    m_pozadavek = nullptr;
    m_nahrada = new TPortalVyber(this, m_okno);
    connect(m_nahrada, &TVyberZObrazovky::Vybrano, this, [this](const QColor &barva) {
        m_bezi = false;
        emit Vybrano(barva);
    });
    connect(m_nahrada, &TVyberZObrazovky::Zruseno, this, [this] {
        m_bezi = false;
        emit Zruseno();
    });
    connect(m_nahrada, &TVyberZObrazovky::Nedostupny, this, [this](const QString &zprava) {
        m_bezi = false;
        emit Nedostupny(zprava);
    });
    m_nahrada->Zacni();
}

void TZmrazenyObraz::Zobraz(const QImage &snimek)
{
    m_snimek = snimek;
    const QList<QScreen *> obrazovky = QGuiApplication::screens();
    for (QScreen *s : obrazovky) {
        const QRect r = zarizeni(s).translated(-m_plocha.topLeft());
        // One screen shares the screenshot's pixels; more get a part each.
        m_okna << new TOknoSnimku(this, s, r == m_snimek.rect() ? m_snimek : m_snimek.copy(r), r);
    }
    m_lupa = new TLupa;
    connect(m_lupa, &TLupa::ZmenaRozsahu, this, &TZmrazenyObraz::Obnov);
    const QPoint kurzor = QCursor::pos();
    QScreen *pod = QGuiApplication::screenAt(kurzor);
    m_aktivni = m_okna.first();
    for (TOknoSnimku *o : std::as_const(m_okna)) {
        if (o->screen() == pod)
            m_aktivni = o;
        o->showFullScreen();
    }
    m_aktivni->activateWindow();
    m_aktivni->raise();
    UchopKlavesnici();
    // Until the first move, aim where the pointer was.
    const qreal pomer = m_aktivni->devicePixelRatioF();
    const QPointF mistni = QPointF(kurzor - m_aktivni->geometry().topLeft()) * pomer;
    Mir(m_aktivni->zarizeni().topLeft() +
        QPoint(int(std::floor(mistni.x())), int(std::floor(mistni.y()))));
    m_necinnost.start();
}

// The keys must reach the frame even where no window manager gives it the
// focus; the keyboard can be grabbed only once the window is on the screen.
void TZmrazenyObraz::UchopKlavesnici()
{
    if (!m_bezi || m_okna.isEmpty())
        return;
    TOknoSnimku *okno = m_okna.first();
    QWindow *w = okno->windowHandle();
    if (w && w->isExposed() && w->setKeyboardGrabEnabled(true)) {
        okno->grabKeyboard();
        return;
    }
    if (++m_pokusyUchopit < 200)
        QTimer::singleShot(10, this, &TZmrazenyObraz::UchopKlavesnici);
}

void TZmrazenyObraz::Skonci()
{
    m_bezi = false;
    m_limit.stop();
    m_necinnost.stop();
    delete m_pozadavek;
    for (TOknoSnimku *o : std::as_const(m_okna)) {
        o->releaseKeyboard();
        // The event that ended the pick may still be inside this window.
        o->close();
    }
    m_okna.clear();
    m_aktivni = nullptr;
    m_lupa = nullptr;
    m_snimek = QImage();
}

void TZmrazenyObraz::Aktivita()
{
    m_necinnost.start();
}

void TZmrazenyObraz::Ukazatel(TOknoSnimku *okno, QPointF poloha)
{
    if (!m_bezi)
        return;
    Aktivita();
    QPoint bod;
    if (naX11()) {
        // The server knows the pointer in whole device pixels; Qt's event
        // positions are logical and may be rounded.
        bod = TPrekryvX11::PoziceUkazatele() - m_plocha.topLeft();
        for (TOknoSnimku *o : std::as_const(m_okna))
            if (o->zarizeni().contains(bod))
                okno = o;
    }
    if (!naX11() || bod.isNull()) {
        const QPointF d = poloha * okno->devicePixelRatioF();
        bod = okno->zarizeni().topLeft() + QPoint(int(std::floor(d.x())), int(std::floor(d.y())));
    }
    m_aktivni = okno;
    Mir(bod);
}

void TZmrazenyObraz::Mir(QPoint cil)
{
    if (!m_aktivni)
        return;
    const QRect r = m_aktivni->zarizeni();
    m_cil =
        QPoint(std::clamp(cil.x(), r.left(), r.right()), std::clamp(cil.y(), r.top(), r.bottom()));
    if (m_lupa->parentWidget() != m_aktivni) {
        m_lupa->setParent(m_aktivni);
        m_lupa->show();
    }
    const qreal pomer = m_aktivni->devicePixelRatioF();
    const QPoint p = (QPointF(m_cil - r.topLeft()) / pomer).toPoint();
    m_lupa->move(TLupa::Umisteni(p, m_aktivni->size()).topLeft());
    Obnov();
}

void TZmrazenyObraz::Obnov()
{
    if (m_lupa)
        m_lupa->Nastav(Okoli(m_lupa->Polomer()));
}

QImage TZmrazenyObraz::Okoli(int polomer) const
{
    const QRect oblast(m_cil - QPoint(polomer, polomer), QSize(2 * polomer + 1, 2 * polomer + 1));
    QImage okoli(oblast.size(), QImage::Format_ARGB32);
    okoli.fill(Qt::transparent);
    // Only the screens' parts: the bounding box of screens of different
    // sizes has corners that no screen shows.
    QPainter malir(&okoli);
    malir.setCompositionMode(QPainter::CompositionMode_Source);
    for (const TOknoSnimku *o : m_okna) {
        const QRect spolecna = oblast & o->zarizeni();
        if (!spolecna.isEmpty())
            malir.drawImage(spolecna.topLeft() - oblast.topLeft(), m_snimek, spolecna);
    }
    return okoli;
}

QColor TZmrazenyObraz::Barva() const
{
    const int n = m_lupa ? m_lupa->Prumer() : 1;
    return TLupa::Stred(Okoli(n / 2), n);
}

void TZmrazenyObraz::Klik(Qt::MouseButton tlacitko, Qt::KeyboardModifiers modifikatory)
{
    if (!m_bezi)
        return;
    if (tlacitko == Qt::RightButton) {
        Skonci();
        emit Zruseno();
        return;
    }
    if (tlacitko != Qt::LeftButton)
        return;
    const QColor barva = Barva();
    if (modifikatory & Qt::ShiftModifier) {
        if (barva.isValid())
            emit Pridano(barva);
        return;
    }
    Skonci();
    if (barva.isValid())
        emit Vybrano(barva);
    else
        emit Zruseno();
}

void TZmrazenyObraz::Kolecko(const QWheelEvent *udalost)
{
    if (!m_bezi || !m_lupa)
        return;
    Aktivita();
    m_lupa->Kolecko(udalost);
}

void TZmrazenyObraz::Klavesa(const QKeyEvent *udalost)
{
    if (!m_bezi || !m_lupa)
        return;
    Aktivita();
    if (m_lupa->Klavesa(udalost))
        return;
    switch (udalost->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Klik(Qt::LeftButton, udalost->modifiers());
        return;
    case Qt::Key_Escape:
        Klik(Qt::RightButton, {});
        return;
    }
    const QPoint posun = TLupa::PosunSipkou(udalost);
    if (posun.isNull())
        return;
    // The aim moves by device pixels; on X11 the pointer follows it.
    Mir(m_cil + posun);
    if (naX11())
        TPrekryvX11::PresunUkazatel(m_cil + m_plocha.topLeft());
}
