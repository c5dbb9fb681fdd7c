#pragma once

#include <QIcon>

// The application icon: the desktop theme's icon of the application ID, or
// the bundled renders of the same icon where no theme has it (a program run
// from its build tree).
QIcon IkonaAplikace();

// Tells the desktop who the running program is: the desktop entry it was
// started from (which pairs its windows with the menu entry and its icon on
// Wayland) and the icon of every window. Call once, after the application
// object exists.
void NastavIdentituAplikace();
