#pragma once

#include <QString>

// The product version compiled into the executable as "major.minor" (for
// example "1.1"), or an empty text when the build carries no version.
QString ZjistiVerziProgramu();

// "major.minor" from the most significant 32 bits of a product version: the
// high 16 bits are the major number, the low 16 bits the minor one.
QString TextVerze(quint32 nejvyssiSlovo);
