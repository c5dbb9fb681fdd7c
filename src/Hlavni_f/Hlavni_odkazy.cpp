// The settings dialog launcher, the web link label and the About box.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"

void THlavni::Tl_KonfigClick() {}
void THlavni::La_OnLineClick() {}
void THlavni::La_OnLineMouseEnter() {}
void THlavni::La_OnLineMouseLeave() {}
void THlavni::Akce_AboutExecute() {}
