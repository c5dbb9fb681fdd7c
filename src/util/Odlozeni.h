#pragma once

#include <functional>

class QWidget;

// What the first window does not show waits until that window is on the
// screen: the user sees it as soon as a plain Qt window would appear.
namespace Odlozeni {

// Runs `ukol` from the event loop once `okno` has been painted for the first
// time after this call, that is after its first frame went to the screen.
// Nothing runs if the window is destroyed before.
void PoVykresleni(QWidget *okno, std::function<void()> ukol);

} // namespace Odlozeni
