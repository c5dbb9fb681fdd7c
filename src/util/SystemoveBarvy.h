#pragma once

#include "Jadro/Barva.h"

// The system colours of the named-constant list (KonstantyBarev.h) as the
// running desktop paints them. Kept out of the core: it reads the
// application's palette, which only a GUI application has.

// The desktop's current colour for a system-colour reference; a plain RGB
// value passes unchanged.
TColor SystemovaBarvaNaRGB(TColor c);
