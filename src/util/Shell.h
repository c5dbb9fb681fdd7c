#pragma once

#include <QString>

// Hands a document or web address to the desktop's default opener (the
// browser for an address). Returns true when the desktop accepted the
// request; callers that open a link on a click ignore the answer.
//
// The text goes to the desktop as one argument, never through a shell, so
// an address with blanks or quotes arrives in one piece and no quoting is
// added around it. An address is passed as typed, whatever its scheme; an
// absolute path without a scheme is opened as a local file. An empty text is
// handed over as well and simply refused by the desktop.
//
// `Parametry` is ignored: the desktop's opener takes an address or a file,
// not a command line for the program it picks.
bool OtevriDokument(const QString &Soubor, const QString &Parametry);
