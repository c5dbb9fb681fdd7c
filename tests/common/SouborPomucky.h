#pragma once

// Reading and writing whole files, for tests that check files byte for byte.
// Needs Qt Core only, so the core's tests can use it too.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace SouborPomucky {

// The file's bytes, or "<nelze otevřít>" when it cannot be opened.
inline QByteArray obsahSouboru(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<nelze otevřít>");
    return f.readAll();
}

inline bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(obsah) == obsah.size();
}

} // namespace SouborPomucky
