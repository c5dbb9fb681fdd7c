#include "Jadro/PaletaGimp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString TextPaletyGimp(const QList<TColor> &barvy, const QString &nazev)
{
    // A line break in the name would end the header line early.
    QString jmeno = nazev;
    jmeno.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString text = QStringLiteral("GIMP Palette\nName: %1\nColumns: 8\n#\n").arg(jmeno);
    for (TColor barva : barvy) {
        const int r = CervenaZ(barva), g = ZelenaZ(barva), b = ModraZ(barva);
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(r, 3)
                    .arg(g, 3)
                    .arg(b, 3)
                    .arg(HexText(r, g, b));
    }
    return text;
}

bool UlozPaletuGimp(const QString &cesta, const QList<TColor> &barvy, const QString &nazev,
                    QString *chyba)
{
    const QByteArray obsah = TextPaletyGimp(barvy, nazev).toUtf8();
    QSaveFile soubor(cesta);
    soubor.setDirectWriteFallback(false);
    const bool ok = soubor.open(QIODevice::WriteOnly) && soubor.write(obsah) == obsah.size()
                    && soubor.commit();
    if (!ok && chyba)
        *chyba = QCoreApplication::translate("PaletaGimp",
                                            "Paletu se nepodařilo uložit do souboru „%1“: %2.")
                     .arg(QDir::toNativeSeparators(QFileInfo(cesta).absoluteFilePath()),
                          soubor.errorString());
    return ok;
}
