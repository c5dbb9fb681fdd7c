#pragma once

#include <QString>

// Reverse-DNS application ID: the basename of the desktop entry, the AppStream
// file and the icon, and the desktop file name the window announces.
QString IdAplikace();

// The project version of the build ("1.1"): the one place that the About box,
// --version, the AppStream release and the package take it from.
QString VerzeProgramu();
