// One-click colour tools: inversion, the colour dialog, the full-screen
// preview, the list count and the contrast colour.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"

void THlavni::Tl_InverzeClick() {}
void THlavni::TL_ColorDialogClick() {}
void THlavni::BarvaClick() {}
void THlavni::BarvaCeskyClick() {}
void THlavni::Akce_KontrastExecute() {}
TColor THlavni::GetContrastColor(TColor barva) const { return barva; }
