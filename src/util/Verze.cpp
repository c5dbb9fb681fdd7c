#include "util/Verze.h"

#include "Jadro/Identita.h"

#include <QVersionNumber>

QString TextVerze(quint32 nejvyssiSlovo)
{
    return QStringLiteral("%1.%2").arg(nejvyssiSlovo >> 16).arg(nejvyssiSlovo & 0xFFFF);
}

QString HlavniAVedlejsiCislo(const QString &verze)
{
    qsizetype konec = 0;
    const QVersionNumber cislo = QVersionNumber::fromString(verze, &konec);
    if (cislo.isNull() || konec != verze.size())
        return QString();
    // A version resource keeps each number in 16 bits; a larger one has no
    // such form.
    const int hlavni = cislo.majorVersion();
    const int vedlejsi = cislo.minorVersion();
    if (hlavni > 0xFFFF || vedlejsi > 0xFFFF)
        return QString();
    return TextVerze((quint32(hlavni) << 16) | quint32(vedlejsi));
}

QString ZjistiVerziProgramu() { return HlavniAVedlejsiCislo(VerzeProgramu()); }
