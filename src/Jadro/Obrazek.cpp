#include "Jadro/Obrazek.h"

#include "Jadro/BmpSoubor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Image memory Qt may allocate for one picture, in MB: the largest allowed
// picture at 32 bits. It also covers a decoder whose header gives no size.
constexpr int limitAlokaceMB = 256;

// The messages' translation context; lupdate cannot see a free tr().
class TTexty {
    Q_DECLARE_TR_FUNCTIONS(Obrazek)
};

QString zpravaPrilisVelky(const QString &jmeno, qint64 sirka, qint64 vyska)
{
    return TTexty::tr("Obrázek „%1“ má rozměry %2 × %3 bodů a je příliš velký. "
                      "Program otevře obrázek nejvýše %4 × %4 bodů, "
                      "celkem nejvýše %5 milionů bodů.")
        .arg(jmeno)
        .arg(sirka)
        .arg(vyska)
        .arg(MaxStranaBmp)
        .arg(MaxBoduBmp / 1000000);
}

QString zpravaPoskozeny(const QString &jmeno)
{
    return TTexty::tr("Obrázek „%1“ je poškozený nebo neúplný.").arg(jmeno);
}

QImage selhani(QString *chyba, const QString &text)
{
    if (chyba)
        *chyba = text;
    return QImage();
}

bool prilisVelky(const QSize &rozmer)
{
    return rozmer.width() > MaxStranaBmp || rozmer.height() > MaxStranaBmp
           || qint64(rozmer.width()) * rozmer.height() > MaxBoduBmp;
}

QImage nactiBmp(QIODevice &zarizeni, qint64 velikost, const QString &jmeno, QString *chyba)
{
    const TBmpHlavicka h = ZkontrolujBmp(zarizeni.peek(DelkaHlavickyBmp), velikost);
    if (h.stav == TBmpHlavicka::PrilisVelky)
        return selhani(chyba, zpravaPrilisVelky(jmeno, h.sirka, h.vyska));
    if (h.stav != TBmpHlavicka::VPoradku)
        return selhani(chyba, zpravaPoskozeny(jmeno));
    TBmpHlavicka vysledek;
    const QImage obrazek = DekodujBmp(zarizeni.read(h.potrebnaDelka), &vysledek);
    if (vysledek.stav == TBmpHlavicka::PrilisVelky)
        return selhani(chyba, zpravaPrilisVelky(jmeno, h.sirka, h.vyska));
    if (obrazek.isNull())
        return selhani(chyba, zpravaPoskozeny(jmeno));
    return obrazek;
}

QImage nactiZeZarizeni(QIODevice &zarizeni, qint64 velikost, const QString &jmeno, QString *chyba)
{
    // Qt's own BMP reader leaves pixels unwritten and reads past short
    // colour tables; ours does neither.
    if (zarizeni.peek(2) == "BM")
        return nactiBmp(zarizeni, velikost, jmeno, chyba);

    QImageReader::setAllocationLimit(limitAlokaceMB);
    QImageReader ctenar(&zarizeni);
    ctenar.setDecideFormatFromContent(true);
    if (!ctenar.canRead())
        return selhani(chyba, TTexty::tr("Soubor „%1“ není obrázek v žádném formátu, který "
                                         "program umí otevřít.")
                                  .arg(jmeno));
    const QSize rozmer = ctenar.size();
    if (rozmer.isValid() && prilisVelky(rozmer))
        return selhani(chyba, zpravaPrilisVelky(jmeno, rozmer.width(), rozmer.height()));
    QImage obrazek;
    if (!ctenar.read(&obrazek) || obrazek.isNull())
        return selhani(chyba, zpravaPoskozeny(jmeno));
    return PrevezmiObrazek(obrazek, jmeno, chyba);
}

// Opens the file at `cesta` for reading, or says why it cannot.
bool otevri(QFile &soubor, const QString &jmeno, QString *chyba)
{
    const QFileInfo info(soubor.fileName());
    if (!info.exists()) {
        selhani(chyba, TTexty::tr("Obrázek „%1“ nebyl nalezen.").arg(jmeno));
        return false;
    }
    // Only an ordinary file: opening a pipe or a device could block forever.
    if (!info.isFile() || !soubor.open(QIODevice::ReadOnly)) {
        selhani(chyba, TTexty::tr("Obrázek „%1“ nelze otevřít pro čtení.").arg(jmeno));
        return false;
    }
    return true;
}

} // namespace

QImage NactiObrazek(const QString &cesta, const QString &jmeno, QString *chyba)
{
    QFile soubor(cesta);
    if (!otevri(soubor, jmeno, chyba))
        return QImage();
    return nactiZeZarizeni(soubor, soubor.size(), jmeno, chyba);
}

QImage NactiBmp(const QString &cesta, const QString &jmeno, QString *chyba)
{
    QFile soubor(cesta);
    if (!otevri(soubor, jmeno, chyba))
        return QImage();
    if (soubor.peek(2) != "BM")
        return selhani(chyba, TTexty::tr("Soubor „%1“ není obrázek ve formátu BMP.").arg(jmeno));
    return nactiBmp(soubor, soubor.size(), jmeno, chyba);
}

QImage NactiObrazekZDat(const QByteArray &data, const QString &jmeno, QString *chyba)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return nactiZeZarizeni(buffer, data.size(), jmeno, chyba);
}

QImage PrevezmiObrazek(const QImage &obrazek, const QString &jmeno, QString *chyba)
{
    if (obrazek.isNull())
        return selhani(chyba, zpravaPoskozeny(jmeno));
    if (prilisVelky(obrazek.size()))
        return selhani(chyba, zpravaPrilisVelky(jmeno, obrazek.width(), obrazek.height()));
    const QImage bezpecny = BezpecnyObrazek(obrazek);
    // Converting needs memory of its own.
    if (bezpecny.isNull())
        return selhani(chyba, zpravaPrilisVelky(jmeno, obrazek.width(), obrazek.height()));
    return bezpecny;
}

QImage BezpecnyObrazek(const QImage &obrazek)
{
    QImage obr = obrazek;
    int barev = 0;
    switch (obr.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        barev = 2;
        break;
    case QImage::Format_Indexed8:
        barev = 256;
        break;
    default:
        break;
    }
    // A decoder may hand over fewer colours than the pixels use; converting
    // or painting would then read past the table.
    if (barev && obr.colorCount() < barev) {
        QList<QRgb> tabulka = obr.colorTable();
        tabulka.resize(barev, qRgb(0, 0, 0));
        obr.setColorTable(tabulka);
    }
    return obr.convertToFormat(obr.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QStringList TypyObrazku()
{
    QStringList typy;
    for (const QByteArray &typ : QImageReader::supportedMimeTypes())
        typy << QString::fromLatin1(typ);
    typy.removeAll(QStringLiteral("image/png"));
    typy.prepend(QStringLiteral("image/png"));
    return typy;
}

QStringList MaskyObrazku()
{
    QStringList masky;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        masky << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    masky.removeDuplicates();
    return masky;
}
