#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where windows go on the desktop: pure geometry, so that the rules can be
// tested for any arrangement of screens without a window system.
namespace Umisteni {

// The height of a title bar the off-screen rule looks for.
constexpr int VyskaTitulku = 24;

// The top-left corner for a window of outer size `velikost` stored at
// `ulozena`: applied as stored when a part of its title bar (the top
// VyskaTitulku pixels of its frame) lies on one of `obrazovky`, otherwise
// moved onto the screen nearest to it, whole where the screen is large
// enough. Without screens the stored place stays.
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

} // namespace Umisteni
