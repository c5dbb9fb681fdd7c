// Typing and stepping the colour: the edit fields' key filters and change
// handlers, the spinners and the grey quick-pick swatches.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"

#include <QKeyEvent>

void THlavni::DECEditKeyPress(QObject *, QChar &) {}
void THlavni::DECEditChange() {}
void THlavni::RDECEditChange(QObject *) {}
void THlavni::HEXEditKeyDown(int &) {}
void THlavni::HEXEditKeyPress(QChar &) {}
void THlavni::HEXEditChange() {}
void THlavni::RSpinUpClick() {}
void THlavni::RSpinDownClick() {}
void THlavni::GSpinUpClick() {}
void THlavni::GSpinDownClick() {}
void THlavni::BSpinUpClick() {}
void THlavni::BSpinDownClick() {}
void THlavni::JasSpinUpClick() {}
void THlavni::JasSpinDownClick() {}
void THlavni::Pa_RychlaVolba0Click(QObject *) {}
bool THlavni::FiltrujKlavesuEditoru(QLineEdit *, QKeyEvent *) { return false; }
