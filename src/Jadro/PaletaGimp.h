#pragma once

#include "Jadro/Barva.h"

#include <QList>
#include <QString>

// The colours as a GIMP palette (.gpl): the header, then one line
// "  R   G   B<tab>#RRGGBB" per colour, in the given order.
QString TextPaletyGimp(const QList<TColor> &barvy, const QString &nazev);

// Writes the palette to `cesta` all at once: a failed write leaves an
// existing file as it was. On failure `chyba` gets a Czech message that
// names the file and the reason.
bool UlozPaletuGimp(const QString &cesta, const QList<TColor> &barvy, const QString &nazev,
                    QString *chyba);
