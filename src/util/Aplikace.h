#pragma once

#include <QIcon>

class QWidget;

// The application icon: the desktop theme's icon of the application ID, or
// the bundled renders of the same icon where no theme has it (a program run
// from its build tree).
QIcon IkonaAplikace();

// The eyedropper of picking from the screen, at 16 and 32 pixels: rendered
// from its SVG beforehand, because drawing it with Qt's antialiased stroker
// brings libm's tables into memory before the first window is shown.
QIcon IkonaKapatka();

// Tells the desktop who the running program is: at once the desktop entry
// it was started from (which pairs its windows with the menu entry and its
// icon on Wayland), and the icon of every window once `prvniOkno` is on the
// screen, because looking the icon up in the desktop's theme and decoding it
// costs more than making the first window. Call once, after the application
// object exists.
void NastavIdentituAplikace(QWidget *prvniOkno);
