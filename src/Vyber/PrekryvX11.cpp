#include "Vyber/PrekryvX11.h"

#include "Vyber/Lupa.h"
#include "util/Klavesy.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

#if QT_CONFIG(xcb)
xcb_connection_t *spojeni()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *koren(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// Position of the lowest set bit and the width of a channel mask.
void rozborMasky(uint32_t maska, int *posun, int *bity)
{
    *posun = 0;
    *bity = 0;
    if (!maska)
        return;
    while (!(maska & 1u)) {
        maska >>= 1;
        ++*posun;
    }
    while (maska & 1u) {
        maska >>= 1;
        ++*bity;
    }
}

int kanalZMasky(uint32_t pixel, int posun, int bity)
{
    if (bity <= 0)
        return 0;
    const uint32_t hodnota = (pixel >> posun) & ((1u << bity) - 1u);
    return int(hodnota * 255u / ((1u << bity) - 1u));
}

const xcb_visualtype_t *najdiVizual(const xcb_screen_t *obrazovka, xcb_visualid_t id)
{
    for (auto h = xcb_screen_allowed_depths_iterator(obrazovka); h.rem; xcb_depth_next(&h))
        for (auto v = xcb_depth_visuals_iterator(h.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == id)
                return v.data;
    return nullptr;
}

const xcb_format_t *najdiFormat(xcb_connection_t *c, uint8_t hloubka)
{
    const xcb_setup_t *s = xcb_get_setup(c);
    for (auto f = xcb_setup_pixmap_formats_iterator(s); f.rem; xcb_format_next(&f))
        if (f.data->depth == hloubka)
            return f.data;
    return nullptr;
}

// The reply's pixels as ARGB32 (opaque). Depths of 16 bits and more with a
// true-colour visual; anything else gives a null image. Pixmaps have no
// visual of their own: theirs is the root window's.
QImage prevedObraz(xcb_connection_t *c, const xcb_get_image_reply_t *odpoved, QSize velikost)
{
    const xcb_visualtype_t *vizual =
        najdiVizual(koren(c), odpoved->visual ? odpoved->visual : koren(c)->root_visual);
    const xcb_format_t *format = najdiFormat(c, odpoved->depth);
    if (!vizual || !format || format->bits_per_pixel < 16 || format->bits_per_pixel > 32 ||
        format->bits_per_pixel % 8)
        return QImage();
    const int bajty = format->bits_per_pixel / 8;
    const int pad = format->scanline_pad;
    const int radek = ((velikost.width() * format->bits_per_pixel + pad - 1) / pad) * pad / 8;
    const int delka = xcb_get_image_data_length(odpoved);
    if (qint64(radek) * velikost.height() > delka)
        return QImage();
    const uint8_t *data = xcb_get_image_data(odpoved);
    const bool lsb = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

    QImage obraz(velikost, QImage::Format_ARGB32);
    if (obraz.isNull())
        return obraz;
    const bool primo = bajty == 4 && lsb && vizual->red_mask == 0xFF0000u &&
                       vizual->green_mask == 0xFF00u && vizual->blue_mask == 0xFFu &&
                       Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    int pr, br, pg, bg, pb, bb;
    rozborMasky(vizual->red_mask, &pr, &br);
    rozborMasky(vizual->green_mask, &pg, &bg);
    rozborMasky(vizual->blue_mask, &pb, &bb);
    for (int y = 0; y < velikost.height(); ++y) {
        const uint8_t *zdroj = data + qsizetype(y) * radek;
        auto *cil = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        if (primo) {
            std::memcpy(cil, zdroj, size_t(velikost.width()) * 4);
            // The server leaves the unused byte undefined.
            for (int x = 0; x < velikost.width(); ++x)
                cil[x] |= 0xFF000000u;
            continue;
        }
        for (int x = 0; x < velikost.width(); ++x) {
            const uint8_t *p = zdroj + x * bajty;
            uint32_t pixel = 0;
            for (int i = 0; i < bajty; ++i)
                pixel |= uint32_t(p[lsb ? i : bajty - 1 - i]) << (8 * i);
            cil[x] = qRgb(kanalZMasky(pixel, pr, br), kanalZMasky(pixel, pg, bg),
                          kanalZMasky(pixel, pb, bb));
        }
    }
    return obraz;
}

QImage ctiObraz(xcb_connection_t *c, xcb_drawable_t zdroj, const QRect &r)
{
    xcb_get_image_reply_t *odpoved = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, zdroj, int16_t(r.x()), int16_t(r.y()),
                      uint16_t(r.width()), uint16_t(r.height()), ~0u),
        nullptr);
    if (!odpoved)
        return QImage();
    QImage obraz = prevedObraz(c, odpoved, r.size());
    std::free(odpoved);
    return obraz;
}
#endif

QString zpravaBezX11()
{
    return TPrekryvX11::tr("Výběr barvy z obrazovky překryvným oknem potřebuje sezení X11.\n"
                           "Na Waylandu nebo v izolovaném prostředí jej nabízí desktopový portál\n"
                           "(proměnná prostředí PIGMO_PICKER=portal).");
}

} // namespace

// One screen's overlay. The X server paints it from the frozen pixmap set as
// its background; Qt paints nothing, so a full-screen window costs no pixel
// transfer at all. All input goes to the picker, which knows every screen.
class TOknoPrekryvu : public QWidget {
public:
    TOknoPrekryvu(TPrekryvX11 *vyber, QScreen *obrazovka)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
          m_vyber(vyber)
    {
        setObjectName(QStringLiteral("PrekryvVyberu"));
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setScreen(obrazovka);
        setGeometry(obrazovka->geometry());
    }

    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    bool event(QEvent *udalost) override
    {
        // The overlay is never the active window, so the keys it holds would
        // otherwise run the shortcuts of the window that is: Escape would
        // close the main window instead of cancelling the pick.
        if (Klavesy::PrevezmiKazdouKlavesu(udalost))
            return true;
        return QWidget::event(udalost);
    }
    void paintEvent(QPaintEvent *) override {}
    void mouseMoveEvent(QMouseEvent *) override { m_vyber->PohybUkazatele(); }
    void mouseReleaseEvent(QMouseEvent *udalost) override
    {
        if (udalost->button() == Qt::LeftButton)
            m_vyber->Vyber(udalost->modifiers());
        else if (udalost->button() == Qt::RightButton)
            m_vyber->Zrus();
    }
    void wheelEvent(QWheelEvent *udalost) override { m_vyber->Kolecko(udalost); }
    void keyPressEvent(QKeyEvent *udalost) override { m_vyber->Klavesa(udalost); }

private:
    TPrekryvX11 *m_vyber;
};

TPrekryvX11::TPrekryvX11(QObject *parent) : TVyberZObrazovky(parent)
{
    m_uchopeni.setInterval(10);
    connect(&m_uchopeni, &QTimer::timeout, this, &TPrekryvX11::Uchop);
    m_necinnost.setSingleShot(true);
    m_necinnost.setInterval(VychoziLimitNecinnosti);
    connect(&m_necinnost, &QTimer::timeout, this, &TPrekryvX11::Zrus);
}

TPrekryvX11::~TPrekryvX11()
{
    if (m_bezi)
        Skonci();
}

QList<QWidget *> TPrekryvX11::Okna() const
{
    QList<QWidget *> okna;
    for (const TObrazovka &o : m_obrazovky)
        okna << o.okno;
    return okna;
}

QWidget *TPrekryvX11::AktivniOkno() const
{
    if (m_aktivni < 0 || m_aktivni >= m_obrazovky.size())
        return nullptr;
    return m_obrazovky[m_aktivni].okno;
}

QWidget *TPrekryvX11::OknoLupy() const
{
    return m_lupa;
}

QRect TPrekryvX11::Lupa() const
{
    QWidget *okno = AktivniOkno();
    if (!okno || !m_lupa || !m_lupa->isVisible())
        return QRect();
    return QRect(m_lupa->pos() - okno->pos(), m_lupa->size());
}

QPoint TPrekryvX11::PoziceUkazatele()
{
#if QT_CONFIG(xcb)
    xcb_connection_t *c = spojeni();
    if (!c)
        return QPoint();
    xcb_query_pointer_reply_t *odpoved =
        xcb_query_pointer_reply(c, xcb_query_pointer(c, koren(c)->root), nullptr);
    if (!odpoved)
        return QPoint();
    const QPoint p(odpoved->root_x, odpoved->root_y);
    std::free(odpoved);
    return p;
#else
    return QPoint();
#endif
}

void TPrekryvX11::PresunUkazatel(QPoint zarizeni)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t *c = spojeni()) {
        xcb_warp_pointer(c, XCB_NONE, koren(c)->root, 0, 0, 0, 0, int16_t(zarizeni.x()),
                         int16_t(zarizeni.y()));
        xcb_flush(c);
    }
#else
    Q_UNUSED(zarizeni);
#endif
}

QImage TPrekryvX11::Zachyt(const QRect &zarizeni)
{
#if QT_CONFIG(xcb)
    xcb_connection_t *c = spojeni();
    if (!c)
        return QImage();
    const xcb_screen_t *k = koren(c);
    const QRect r = zarizeni & QRect(0, 0, k->width_in_pixels, k->height_in_pixels);
    if (r.isEmpty())
        return QImage();
    return ctiObraz(c, k->root, r);
#else
    Q_UNUSED(zarizeni);
    return QImage();
#endif
}

QRect TPrekryvX11::ZarizeniObrazovky(const QScreen *obrazovka)
{
    // Qt keeps a screen's top-left corner in device pixels and divides only
    // its size by the scale factor.
    const QRect g = obrazovka->geometry();
    const qreal pomer = obrazovka->devicePixelRatio();
    return QRect(g.topLeft(), QSize(qRound(g.width() * pomer), qRound(g.height() * pomer)));
}

void TPrekryvX11::Zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
#if QT_CONFIG(xcb)
    xcb_connection_t *c = spojeni();
#else
    void *c = nullptr;
#endif
    if (!c) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_bezi)
                    return;
                m_bezi = false;
                emit Nedostupny(zpravaBezX11());
            },
            Qt::QueuedConnection);
        return;
    }
#if QT_CONFIG(xcb)
    const xcb_screen_t *k = koren(c);
    const QRect korenova(0, 0, k->width_in_pixels, k->height_in_pixels);
    // Every copy is made before any window appears, so none shows the overlay.
    // The copy includes the windows on the root, as the user sees them.
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t hodnoty[] = {XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS, 0};
    xcb_create_gc(c, gc, k->root, XCB_GC_SUBWINDOW_MODE | XCB_GC_GRAPHICS_EXPOSURES, hodnoty);
    const QList<QScreen *> obrazovky = QGuiApplication::screens();
    for (QScreen *s : obrazovky) {
        TObrazovka o;
        o.zarizeni = ZarizeniObrazovky(s) & korenova;
        if (o.zarizeni.isEmpty())
            o.zarizeni = QRect(o.zarizeni.topLeft(), QSize(1, 1)) & korenova;
        o.snimek = xcb_generate_id(c);
        xcb_create_pixmap(c, k->root_depth, o.snimek, k->root,
                          uint16_t(qMax(1, o.zarizeni.width())),
                          uint16_t(qMax(1, o.zarizeni.height())));
        xcb_copy_area(c, k->root, o.snimek, gc, int16_t(o.zarizeni.x()), int16_t(o.zarizeni.y()), 0,
                      0, uint16_t(o.zarizeni.width()), uint16_t(o.zarizeni.height()));
        m_obrazovky << o;
    }
    xcb_free_gc(c, gc);
    for (int i = 0; i < m_obrazovky.size(); ++i) {
        TObrazovka &o = m_obrazovky[i];
        o.okno = new TOknoPrekryvu(this, obrazovky[i]);
        const uint32_t pozadi = o.snimek;
        xcb_change_window_attributes(c, xcb_window_t(o.okno->winId()), XCB_CW_BACK_PIXMAP, &pozadi);
    }
    // Clicks pass through the magnifier to the overlay.
    m_lupa = new TLupa(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                    Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                                    Qt::NoDropShadowWindowHint);
    m_lupa->setAttribute(Qt::WA_ShowWithoutActivating);
    m_lupa->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_lupa, &TLupa::ZmenaRozsahu, this, &TPrekryvX11::PohybUkazatele);

    m_ukazatel = PoziceUkazatele();
    m_aktivni = ObrazovkaBodu(m_ukazatel);
    for (const TObrazovka &o : std::as_const(m_obrazovky))
        o.okno->show();
    PohybUkazatele();
    m_lupa->show();
    m_lupa->raise();
    m_pokusyUchopit = 0;
    m_uchopeni.start();
    m_necinnost.start();
#endif
}

// The keyboard and the pointer can be grabbed only once the window is on the
// screen, which the server confirms some time after show().
void TPrekryvX11::Uchop()
{
    if (!m_bezi || m_obrazovky.isEmpty()) {
        m_uchopeni.stop();
        return;
    }
    TOknoPrekryvu *okno = m_obrazovky[qMax(0, m_aktivni)].okno;
    QWindow *w = okno->windowHandle();
    if (w && w->isExposed() && w->setKeyboardGrabEnabled(true) && w->setMouseGrabEnabled(true)) {
        okno->grabKeyboard();
        okno->grabMouse();
        m_uchopeni.stop();
        return;
    }
    // Another program may hold a grab; clicks still reach the overlay.
    if (++m_pokusyUchopit > 200)
        m_uchopeni.stop();
}

// Monitors of different sizes leave parts of the root window on none, and
// not every X server keeps the pointer out of them: there the nearest
// monitor holds the magnifier, which stays beside the pointer.
int TPrekryvX11::ObrazovkaBodu(QPoint zarizeni) const
{
    int nejblizsi = -1;
    qint64 nejmensi = 0;
    for (int i = 0; i < m_obrazovky.size(); ++i) {
        const QRect &r = m_obrazovky[i].zarizeni;
        if (r.contains(zarizeni))
            return i;
        const qint64 dx = std::max({r.left() - zarizeni.x(), 0, zarizeni.x() - r.right()});
        const qint64 dy = std::max({r.top() - zarizeni.y(), 0, zarizeni.y() - r.bottom()});
        if (nejblizsi < 0 || dx * dx + dy * dy < nejmensi) {
            nejblizsi = i;
            nejmensi = dx * dx + dy * dy;
        }
    }
    return nejblizsi;
}

QImage TPrekryvX11::Okoli(QPoint zarizeni, int polomer) const
{
    const QRect oblast(zarizeni - QPoint(polomer, polomer),
                       QSize(2 * polomer + 1, 2 * polomer + 1));
    QImage okoli(oblast.size(), QImage::Format_ARGB32);
    okoli.fill(Qt::transparent);
#if QT_CONFIG(xcb)
    xcb_connection_t *c = spojeni();
    if (!c)
        return okoli;
    for (const TObrazovka &o : m_obrazovky) {
        const QRect spolecna = oblast & o.zarizeni;
        if (spolecna.isEmpty())
            continue;
        const QImage cast = ctiObraz(c, o.snimek, spolecna.translated(-o.zarizeni.topLeft()));
        if (cast.isNull())
            continue;
        QPainter malir(&okoli);
        malir.setCompositionMode(QPainter::CompositionMode_Source);
        malir.drawImage(spolecna.topLeft() - oblast.topLeft(), cast);
    }
#endif
    return okoli;
}

void TPrekryvX11::PohybUkazatele()
{
    if (!m_bezi || m_obrazovky.isEmpty() || !m_lupa)
        return;
    m_necinnost.start();
    m_ukazatel = PoziceUkazatele();
    m_aktivni = ObrazovkaBodu(m_ukazatel);
    const TObrazovka &o = m_obrazovky[m_aktivni];
    const QWidget *okno = o.okno;
    const qreal pomer = okno->devicePixelRatioF();
    const QPoint p = (QPointF(m_ukazatel - o.zarizeni.topLeft()) / pomer).toPoint();
    // The magnifier stays on the screen under the pointer.
    const QRect lupa = TLupa::Umisteni(p, okno->size());
    m_lupa->Nastav(Okoli(m_ukazatel, m_lupa->Polomer()));
    m_lupa->move(okno->pos() + lupa.topLeft());
}

void TPrekryvX11::Kolecko(const QWheelEvent *udalost)
{
    if (!m_bezi || !m_lupa)
        return;
    m_necinnost.start();
    m_lupa->Kolecko(udalost);
}

void TPrekryvX11::Klavesa(const QKeyEvent *udalost)
{
    if (!m_bezi || !m_lupa)
        return;
    m_necinnost.start();
    if (m_lupa->Klavesa(udalost))
        return;
    switch (udalost->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Vyber(udalost->modifiers());
        return;
    case Qt::Key_Escape:
        Zrus();
        return;
    }
    const QPoint posun = TLupa::PosunSipkou(udalost);
    if (posun.isNull())
        return;
    // Device pixels, whatever the scale factor.
    PresunUkazatel(PoziceUkazatele() + posun);
    PohybUkazatele();
}

void TPrekryvX11::Vyber(Qt::KeyboardModifiers modifikatory)
{
    if (!m_bezi)
        return;
    // What the magnifier's readout shows: the mean of its averaging area.
    const int n = m_lupa ? m_lupa->Prumer() : 1;
    const QColor barva = TLupa::Stred(Okoli(PoziceUkazatele(), n / 2), n);
    if (modifikatory & Qt::ShiftModifier) {
        m_necinnost.start();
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

void TPrekryvX11::Zrus()
{
    if (!m_bezi)
        return;
    Skonci();
    emit Zruseno();
}

void TPrekryvX11::Skonci()
{
    m_bezi = false;
    m_uchopeni.stop();
    m_necinnost.stop();
    for (const TObrazovka &o : std::as_const(m_obrazovky)) {
        o.okno->releaseKeyboard();
        o.okno->releaseMouse();
        // The event that ended the pick may still be inside this window.
        o.okno->close();
    }
    if (m_lupa)
        m_lupa->close();
    m_lupa = nullptr;
#if QT_CONFIG(xcb)
    if (xcb_connection_t *c = spojeni()) {
        for (const TObrazovka &o : std::as_const(m_obrazovky))
            xcb_free_pixmap(c, o.snimek);
        xcb_flush(c);
    }
#endif
    m_obrazovky.clear();
}
