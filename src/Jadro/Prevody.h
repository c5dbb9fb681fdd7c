#pragma once

#include <QString>
#include <stdexcept>

// A text that should have been a number was not. The message quotes the
// rejected text and ends with a full stop; handlers let it end them and the
// window shows it in the standard error box.
class EKonverze : public std::runtime_error {
public:
    explicit EKonverze(const QString &zprava);
    const QString &zprava() const { return m_zprava; }

private:
    QString m_zprava;
};

// Whole number in decimal, or hexadecimal after "$" or "0x"; leading blanks
// and a sign are allowed. Throws EKonverze for anything else or for a value
// outside the 32-bit range.
int PrevedNaCislo(const QString &text);

// One or two hexadecimal digits (a pair of the "#RRGGBB" text). Throws
// EKonverze when the text is empty or holds anything else.
int PrevedHexPar(const QString &text);
