#pragma once

#include <QString>
#include <QStringList>

// The text without its leading and trailing characters of codes 0 to 32.
QString OrizniRidiciZnaky(const QString &text);

// Empties `seznam`, then adds the pieces of `text` between the separators
// "|", in order and empty pieces included: k separators give k + 1 pieces,
// the empty text one empty piece.
void RozdelText(const QString &text, QStringList &seznam);

// True when every character is one of the digits 0 to 9 (and for the empty
// text). Digits of other scripts do not count: the number is read as ASCII.
bool JenCislice(const QString &text);
