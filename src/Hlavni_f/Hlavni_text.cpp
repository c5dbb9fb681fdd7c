// The colour as text: import from the command line and the clipboard, and
// the copy command.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"

void THlavni::NactiBarvuZTextu(const QString &, int) {}
void THlavni::Akce_KopirovatExecute() {}
void THlavni::Akce_VlozitExecute() {}
