#include "util/Verze.h"

QString TextVerze(quint32 nejvyssiSlovo)
{
    return QStringLiteral("%1.%2").arg(nejvyssiSlovo >> 16).arg(nejvyssiSlovo & 0xFFFF);
}

QString ZjistiVerziProgramu()
{
#if defined(PIGMO_VERZE_HLAVNI) && defined(PIGMO_VERZE_VEDLEJSI)
    // A version without a minor number comes in as an empty definition;
    // "+ 0" turns it into 0, as a four-part version resource would read.
    constexpr quint32 hlavni = quint16(PIGMO_VERZE_HLAVNI + 0);
    constexpr quint32 vedlejsi = quint16(PIGMO_VERZE_VEDLEJSI + 0);
    return TextVerze((hlavni << 16) | vedlejsi);
#else
    return QString();
#endif
}
