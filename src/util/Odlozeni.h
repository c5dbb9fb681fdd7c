#pragma once

#include <functional>

class QWidget;

// What the first window does not show waits until that window is on the
// screen: the user sees it as soon as a plain Qt window would appear.
namespace Odlozeni {

// Runs `ukol` from the event loop once `okno` has been painted for the first
// time since the first call for it, that is after that frame went to the
// screen; tasks run in the order they were given, and one given after that
// paint runs at once. Nothing runs if the window is destroyed before.
void PoVykresleni(QWidget *okno, std::function<void()> ukol);

} // namespace Odlozeni
