#include "Jadro/Texty.h"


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

void RozdelText(const QString &text, QStringList &seznam)
{
    seznam = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

bool JenCislice(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}
