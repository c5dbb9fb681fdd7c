// Launchers of the secondary colour sources: the web palette and the
// picture eyedropper.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"

void THlavni::Tl_WeboveBarvyClick() {}
void THlavni::Tl_TabulkaBarevClick() {}
