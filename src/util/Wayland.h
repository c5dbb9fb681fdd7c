#pragma once

#include <QtGlobal>

// What Pigmo does differently when Qt runs as a native Wayland client.
//
// The compositor may leave the title bar to the client; Qt then draws it
// itself, with a maximize button even on a window of fixed size, and a
// compositor that maximizes such a window expects it to take the whole
// screen and ends the program when it does not. The guard lets a fixed-size
// window asked to maximize grow for that moment and takes it straight back
// to its normal state and size.
//
// The compositor also accepts the clipboard only from a client that names an
// input event of its own (a key or button) newer than the clipboard's; the
// guard counts the input events Pigmo's windows receive.
namespace Wayland {

// True when Qt runs on Wayland itself (not on Xwayland).
bool JeWayland();

// Installs the guard once; call after the application object exists. Does
// nothing on other platforms.
void Nainstaluj();

// Key and mouse-button presses and releases delivered to Pigmo's windows so
// far (always 0 without the guard).
quint64 PocetVstupu();

} // namespace Wayland
