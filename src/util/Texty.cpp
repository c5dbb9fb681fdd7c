#include "util/Texty.h"

QString OrizniRidiciZnaky(const QString &text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && text.at(zacatek).unicode() <= 32)
        ++zacatek;
    while (konec > zacatek && text.at(konec - 1).unicode() <= 32)
        --konec;
    return text.mid(zacatek, konec - zacatek);
}
