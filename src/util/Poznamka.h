#pragma once

#include <QString>

class QWidget;

// A short note beside a control ("Zkopírováno: #FF8000") that goes away by
// itself after a moment and takes no click: feedback that must not interrupt
// the way a message box does. One note at a time; a new one replaces it.
namespace Poznamka {

// How long a note stays, in milliseconds.
constexpr int Trvani = 1800;

void Ukaz(QWidget *ovladac, const QString &text);

// The note's window while it is shown, else null (tests read it).
QWidget *Aktualni();

} // namespace Poznamka
