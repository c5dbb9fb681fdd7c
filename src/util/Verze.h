#pragma once

#include <QString>

// The program's version as "major.minor" (for example "1.1"), taken from the
// project version the build was made with, or an empty text when that
// version cannot be read.
QString ZjistiVerziProgramu();

// "major.minor" of a version text: "2.0.3" gives "2.0", "3" gives "3.0";
// a text that is not a whole version gives an empty text.
QString HlavniAVedlejsiCislo(const QString &verze);

// "major.minor" from the most significant 32 bits of a product version: the
// high 16 bits are the major number, the low 16 bits the minor one.
QString TextVerze(quint32 nejvyssiSlovo);
