#pragma once

// A known picture on the whole screen of a test's own X server: the root
// window's background.

#include <QColor>
#include <QGuiApplication>
#include <QPoint>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace VzorObrazovky {

// The root window shows a 256 × 256 tile in which every pixel differs from
// its neighbours: red is x, green is y (modulo 256), blue is fixed. A pick
// one device pixel off gives a different colour.
inline constexpr int ModraVzoru = 0x5A;

inline QColor barvaVzoru(QPoint zarizeni)
{
    return QColor(zarizeni.x() & 0xFF, zarizeni.y() & 0xFF, ModraVzoru);
}

inline xcb_connection_t *spojeni()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Makes a picture of sirka × vyska, barva(x, y) giving 0xRRGGBB, the root
// window's background, repeated over it. False when the server's depth is
// not the usual 24 bits.
template <typename F> bool nastavPozadiKorene(int sirka, int vyska, F barva)
{
    xcb_connection_t *c = spojeni();
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (s->root_depth != 24)
        return false;
    const xcb_pixmap_t dlazdice = xcb_generate_id(c);
    xcb_create_pixmap(c, s->root_depth, dlazdice, s->root, uint16_t(sirka), uint16_t(vyska));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, dlazdice, 0, nullptr);
    // Sent in strips: one large request may exceed the server's limit.
    const int radku = std::max(1, 32768 / (sirka * 4));
    std::vector<uint32_t> data(size_t(sirka) * size_t(radku));
    for (int y0 = 0; y0 < vyska; y0 += radku) {
        const int n = std::min(radku, vyska - y0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < sirka; ++x)
                data[size_t(y * sirka + x)] = barva(x, y0 + y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, dlazdice, gc, uint16_t(sirka), uint16_t(n), 0,
                      int16_t(y0), 0, s->root_depth, uint32_t(sirka * n * 4),
                      reinterpret_cast<const uint8_t *>(data.data()));
    }
    xcb_change_window_attributes(c, s->root, XCB_CW_BACK_PIXMAP, &dlazdice);
    xcb_clear_area(c, 0, s->root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, dlazdice);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

inline bool nastavVzorNaKoren()
{
    return nastavPozadiKorene(256, 256,
                              [](int x, int y) { return uint32_t(x << 16 | y << 8 | ModraVzoru); });
}

// Over the whole root window, a picture in which no two pixels of a screen
// up to 4096 × 4096 share a colour: red and green as above, blue the number
// of the 256-pixel tile's column and row. A pick on the wrong monitor, or in
// the wrong tile, gives a different colour.
inline QColor barvaCelehoVzoru(QPoint zarizeni)
{
    return QColor(zarizeni.x() & 0xFF, zarizeni.y() & 0xFF,
                  (zarizeni.x() >> 8 & 0xF) << 4 | (zarizeni.y() >> 8 & 0xF));
}

inline bool nastavCelyVzorNaKoren()
{
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(spojeni())).data;
    return nastavPozadiKorene(s->width_in_pixels, s->height_in_pixels, [](int x, int y) {
        return barvaCelehoVzoru(QPoint(x, y)).rgb() & 0xFFFFFFu;
    });
}

} // namespace VzorObrazovky
