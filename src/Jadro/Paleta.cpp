#include "Jadro/Paleta.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// A line break inside a name or a header line would end its line early.
QString jedenRadek(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Reads up to `pocet` whole numbers separated by white space from the start
// of `radek`; `zbytek` gets the position after the last one.
bool ctiCisla(const QString &radek, int pocet, int *cisla, qsizetype *zbytek)
{
    qsizetype i = 0;
    const qsizetype n = radek.size();
    for (int k = 0; k < pocet; ++k) {
        while (i < n && radek[i].isSpace())
            ++i;
        const qsizetype zacatek = i;
        int hodnota = 0;
        while (i < n && radek[i] >= QLatin1Char('0') && radek[i] <= QLatin1Char('9')) {
            // A fourth digit is already out of range: no overflow.
            if (i - zacatek >= 4)
                return false;
            hodnota = hodnota * 10 + (radek[i].unicode() - '0');
            ++i;
        }
        if (i == zacatek || hodnota > 255)
            return false;
        // A number must end at white space or the end of the line.
        if (i < n && !radek[i].isSpace())
            return false;
        cisla[k] = hodnota;
    }
    *zbytek = i;
    return true;
}

} // namespace

QString NazevNeboHex(const TBarvaPalety &b)
{
    return b.nazev.isEmpty() ? HexText(CervenaZ(b.barva), ZelenaZ(b.barva), ModraZ(b.barva))
                             : b.nazev;
}

QString VlastniNazev(const QString &nazev, TColor barva)
{
    if (nazev.compare(HexText(CervenaZ(barva), ZelenaZ(barva), ModraZ(barva)),
                      Qt::CaseInsensitive) == 0)
        return QString();
    return nazev;
}

QByteArray TextGpl(const TPaleta &paleta)
{
    QString text = QStringLiteral("GIMP Palette\nName: %1\n").arg(jedenRadek(paleta.nazev));
    const QStringList hlavicka =
        paleta.hlavicka.isEmpty() ? QStringList{QStringLiteral("Columns: 8"), QStringLiteral("#")}
                                  : paleta.hlavicka;
    for (const QString &radek : hlavicka)
        text += jedenRadek(radek) + QLatin1Char('\n');
    for (const TBarvaPalety &b : paleta.barvy) {
        for (const QString &radek : b.radkyPred)
            text += jedenRadek(radek) + QLatin1Char('\n');
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(CervenaZ(b.barva), 3)
                    .arg(ZelenaZ(b.barva), 3)
                    .arg(ModraZ(b.barva), 3)
                    .arg(jedenRadek(NazevNeboHex(b)));
    }
    for (const QString &radek : paleta.radkyNaKonci)
        text += jedenRadek(radek) + QLatin1Char('\n');
    return text.toUtf8();
}

bool CtiGpl(const QByteArray &data, TPaleta *paleta, QString *duvod)
{
    auto chyba = [duvod](const QString &text) {
        if (duvod)
            *duvod = text;
        return false;
    };
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString text = dekoder.decode(data);
    if (dekoder.hasError())
        return chyba(QCoreApplication::translate("Paleta", "text není v kódování UTF-8"));
    QStringList radky = text.split(QLatin1Char('\n'));
    for (QString &r : radky)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    // The line break after the last line makes no line of its own.
    if (!radky.isEmpty() && radky.constLast().isEmpty())
        radky.removeLast();
    if (radky.isEmpty() || radky.constFirst().trimmed() != QLatin1String("GIMP Palette"))
        return chyba(QCoreApplication::translate("Paleta", "na prvním řádku chybí „GIMP Palette“"));

    TPaleta vysledek;
    int kanalu = 3;
    bool vBarvach = false;
    QStringList cekajici;
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const QString &radek = radky[i];
        const QString orezany = radek.trimmed();
        if (!vBarvach && radek.startsWith(QLatin1String("Name:"))) {
            vysledek.nazev = radek.mid(5).trimmed();
            continue;
        }
        if (!vBarvach && radek.startsWith(QLatin1String("Channels:"))) {
            const QString kanaly = radek.mid(9).trimmed();
            if (kanaly == QLatin1String("RGBA"))
                kanalu = 4;
            else if (kanaly != QLatin1String("RGB"))
                return chyba(QCoreApplication::translate("Paleta", "řádek %1: neznámé kanály „%2“")
                                 .arg(i + 1)
                                 .arg(kanaly));
            continue;
        }
        if (orezany.isEmpty() || orezany.startsWith(QLatin1Char('#')) ||
            (!vBarvach && radek.startsWith(QLatin1String("Columns:")))) {
            (vBarvach ? cekajici : vysledek.hlavicka).append(radek);
            continue;
        }
        int cisla[4] = {};
        qsizetype zbytek = 0;
        if (!ctiCisla(radek, kanalu, cisla, &zbytek))
            return chyba(
                QCoreApplication::translate(
                    "Paleta", "řádek %1: „%2“ není barva (čekají se %3 čísla 0–255 a název)")
                    .arg(i + 1)
                    .arg(orezany.left(40))
                    .arg(kanalu));
        if (vysledek.barvy.size() >= MaxBarevPalety)
            return chyba(
                QCoreApplication::translate("Paleta", "víc než %1 barev").arg(MaxBarevPalety));
        vBarvach = true;
        TBarvaPalety b;
        b.barva = RGBBarva(cisla[0], cisla[1], cisla[2]);
        b.nazev = VlastniNazev(radek.mid(zbytek).trimmed(), b.barva);
        b.radkyPred = cekajici;
        cekajici.clear();
        vysledek.barvy.append(b);
    }
    vysledek.radkyNaKonci = cekajici;
    *paleta = vysledek;
    return true;
}
