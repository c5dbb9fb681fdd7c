#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where windows stand: a stored position applied on today's screens, and
// whether the platform lets a program place and read its windows at all.
namespace Umisteni {

// The strip at the top of a window's frame by which a user drags it. Before
// a window is shown its real title bar is unknown; this is a usual one.
constexpr int VyskaTitulku = 24;

// False where the windowing system keeps window positions from programs
// (Wayland): a position read there is not where the window stands, and one
// given there is ignored, so neither may replace what the user stored.
bool PolohaOkenZnama();

// The top-left corner for a window of outer size `velikost` stored at
// `ulozena`. While part of its title strip lies on one of `obrazovky` it
// stays exactly as stored; otherwise it moves onto the nearest screen, inside
// that screen's `dostupne` area (the lists go in the same order).
QPoint PolohaNaObrazovkach(QPoint ulozena, QSize velikost, const QList<QRect> &obrazovky,
                           const QList<QRect> &dostupne);

// PolohaNaObrazovkach with the screens' whole areas.
QPoint NaObrazovce(QPoint ulozena, QSize velikost, const QList<QRect> &obrazovky);

// The top-left corner for a window of outer size `velikost` beside the
// window `hlavni` on the screen area `plocha`: to the right when it fits
// there, else to the left, each `mezera` pixels away and aligned with its
// top. When neither side has room, it goes to the screen's edge farthest from
// the main window's centre and, when the screen allows, to a height at which
// it covers none of `chranene` (parts of the main window that must stay
// visible).
QPoint Vedle(const QRect &hlavni, QSize velikost, const QRect &plocha,
             const QList<QRect> &chranene = {}, int mezera = 4);

// Moves the top-level `okno`, sized as it will open, to the stored position
// by that rule, on the screens of the running desktop.
void ObnovPolohu(QWidget *okno, QPoint ulozena);

} // namespace Umisteni
