#include "Jadro/Identita.h"

QString IdAplikace() { return QStringLiteral(PIGMO_ID); }

QString VerzeProgramu() { return QStringLiteral(PIGMO_VERZE); }
