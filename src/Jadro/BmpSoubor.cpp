#include "Jadro/BmpSoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

quint32 u16(const QByteArray &b, int i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8;
}

quint32 u32(const QByteArray &b, int i) { return u16(b, i) | u16(b, i + 2) << 16; }

constexpr quint32 biRgb = 0;
constexpr quint32 biBitfields = 3;
constexpr quint32 biAlphaBitfields = 6;

// Image memory Qt may allocate for one picture, in MB; it also covers a
// decoder that would trust a size our own check does not see.
constexpr int limitAlokaceMB = 256;

} // namespace

TBmpHlavicka ZkontrolujBmp(const QByteArray &zacatek, qint64 velikostSouboru)
{
    TBmpHlavicka h;
    if (zacatek.size() < 2 || zacatek[0] != 'B' || zacatek[1] != 'M')
        return h;
    h.stav = TBmpHlavicka::Poskozeny;
    if (zacatek.size() < 18)
        return h;
    const quint32 odsazeniDat = u32(zacatek, 10);
    const quint32 delkaInfo = u32(zacatek, 14);
    quint32 bitu = 0;
    quint32 komprese = biRgb;
    if (delkaInfo == 12) {
        // The old OS/2 header with 16-bit sizes.
        if (zacatek.size() < 14 + 12)
            return h;
        h.sirka = u16(zacatek, 18);
        h.vyska = u16(zacatek, 20);
        bitu = u16(zacatek, 24);
    } else if (delkaInfo >= 40) {
        if (zacatek.size() < 14 + 40)
            return h;
        h.sirka = qint32(u32(zacatek, 18));
        h.vyska = qint32(u32(zacatek, 22));
        bitu = u16(zacatek, 28);
        komprese = u32(zacatek, 30);
    } else {
        return h;
    }
    // A negative height marks a top-down file.
    h.vyska = qAbs(h.vyska);
    if (h.sirka <= 0 || h.vyska == 0)
        return h;
    if (h.sirka > MaxStranaBmp || h.vyska > MaxStranaBmp || h.sirka * h.vyska > MaxBoduBmp) {
        h.stav = TBmpHlavicka::PrilisVelky;
        return h;
    }
    if (bitu != 1 && bitu != 4 && bitu != 8 && bitu != 16 && bitu != 24 && bitu != 32)
        return h;
    // Uncompressed rows have a known length; compressed data are left to
    // the decoder. An offset inside the headers is the decoder's business too.
    if ((komprese == biRgb || komprese == biBitfields || komprese == biAlphaBitfields)
        && odsazeniDat >= 14 + delkaInfo) {
        const qint64 radek = (h.sirka * bitu + 31) / 32 * 4;
        if (velikostSouboru < qint64(odsazeniDat) + radek * h.vyska)
            return h;
    }
    h.stav = TBmpHlavicka::VPoradku;
    return h;
}

QImage NactiBmp(const QString &cesta, const QString &jmeno, QString *chyba)
{
    auto selhani = [chyba](const QString &text) {
        if (chyba)
            *chyba = text;
        return QImage();
    };
    const QFileInfo info(cesta);
    if (!info.exists())
        return selhani(
            QCoreApplication::translate("BmpSoubor", "Obrázek „%1“ nebyl nalezen.").arg(jmeno));
    QFile soubor(cesta);
    // Only an ordinary file: opening a pipe or a device could block forever.
    if (!info.isFile() || !soubor.open(QIODevice::ReadOnly))
        return selhani(
            QCoreApplication::translate("BmpSoubor", "Obrázek „%1“ nelze otevřít pro čtení.")
                .arg(jmeno));

    const TBmpHlavicka h = ZkontrolujBmp(soubor.peek(DelkaHlavickyBmp), soubor.size());
    switch (h.stav) {
    case TBmpHlavicka::VPoradku:
        break;
    case TBmpHlavicka::NeniBmp:
        return selhani(
            QCoreApplication::translate("BmpSoubor", "Soubor „%1“ není obrázek ve formátu BMP.")
                .arg(jmeno));
    case TBmpHlavicka::Poskozeny:
        return selhani(
            QCoreApplication::translate("BmpSoubor", "Obrázek „%1“ je poškozený nebo neúplný.")
                .arg(jmeno));
    case TBmpHlavicka::PrilisVelky:
        return selhani(QCoreApplication::translate(
                           "BmpSoubor", "Obrázek „%1“ má rozměry %2 × %3 bodů a je příliš velký. "
                                        "Program otevře obrázek nejvýše %4 × %4 bodů, "
                                        "celkem nejvýše %5 milionů bodů.")
                           .arg(jmeno)
                           .arg(h.sirka)
                           .arg(h.vyska)
                           .arg(MaxStranaBmp)
                           .arg(MaxBoduBmp / 1000000));
    }

    QImageReader::setAllocationLimit(limitAlokaceMB);
    QImageReader ctenar(&soubor, "bmp");
    QImage obrazek;
    if (!ctenar.read(&obrazek) || obrazek.isNull())
        return selhani(QCoreApplication::translate(
                           "BmpSoubor", "Obrázek „%1“ se nepodařilo načíst: soubor je poškozený "
                                        "nebo není ve formátu BMP.")
                           .arg(jmeno));
    return obrazek;
}
