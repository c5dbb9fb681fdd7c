#pragma once

// A known picture on the whole screen of a test's own X server: the root
// window's background.

#include <QColor>
#include <QGuiApplication>
#include <QPoint>
#include <QtGui/qguiapplication_platform.h>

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

// Returns false when the server's depth is not the usual 24 bits.
inline bool nastavVzorNaKoren()
{
    xcb_connection_t *c = spojeni();
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (s->root_depth != 24)
        return false;
    std::vector<uint32_t> data(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            data[size_t(y * 256 + x)] = uint32_t(x << 16 | y << 8 | ModraVzoru);
    const xcb_pixmap_t dlazdice = xcb_generate_id(c);
    xcb_create_pixmap(c, s->root_depth, dlazdice, s->root, 256, 256);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, dlazdice, 0, nullptr);
    // Sent in strips: one request of 256 KiB may exceed the server's limit.
    for (int y = 0; y < 256; y += 32)
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, dlazdice, gc, 256, 32, 0, int16_t(y), 0,
                      s->root_depth, 256 * 32 * 4,
                      reinterpret_cast<const uint8_t *>(data.data() + y * 256));
    xcb_change_window_attributes(c, s->root, XCB_CW_BACK_PIXMAP, &dlazdice);
    xcb_clear_area(c, 0, s->root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, dlazdice);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

} // namespace VzorObrazovky
