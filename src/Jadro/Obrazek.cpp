#include "Jadro/Obrazek.h"

#include "Jadro/BmpSoubor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>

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

QString zpravaNeniObrazek(const QString &jmeno)
{
    return TTexty::tr("Soubor „%1“ není obrázek v žádném formátu, který program umí otevřít.")
        .arg(jmeno);
}

quint32 be32(const QByteArray &b, qsizetype i)
{
    return quint32(quint8(b[i])) << 24 | quint32(quint8(b[i + 1])) << 16
           | quint32(quint8(b[i + 2])) << 8 | quint32(quint8(b[i + 3]));
}

const QByteArray podpisPng("\x89PNG\r\n\x1a\n", 8);

// A PNG file larger than this is refused before it is read into memory: the
// largest allowed picture at 16 bits per channel, compressed not at all, is
// about half of it.
constexpr qint64 NejvetsiPng = qint64(1) << 30;

// A PNG file as Qt may see it. libpng allocates what a chunk claims before
// it reads the chunk, and reads every chunk before the first IDAT when Qt
// only asks for the size, so a file of 44 bytes could claim 1.2 GB. The
// chunks are therefore walked here: each must lie whole in the file, and
// only those that make the pixels are passed on (IHDR, PLTE, tRNS, IDAT and
// any unknown critical one, which libpng refuses); text, metadata and colour
// profiles are dropped (Qt applies no file gamma). The data end with IEND.
// False when a chunk runs past the file's end or IEND never comes; `rozmer`
// gets IHDR's size.
bool procistenePng(const QByteArray &data, QByteArray *vysledek, QSize *rozmer)
{
    vysledek->clear();
    if (!data.startsWith(podpisPng))
        return false;
    QByteArray cista = podpisPng;
    qsizetype pozice = podpisPng.size();
    bool prvni = true;
    while (data.size() - pozice >= 12) {
        const quint32 delka = be32(data, pozice);
        const QByteArray typ = data.mid(pozice + 4, 4);
        // Length, type, data and CRC.
        if (delka > quint32(0x7FFFFFFF) || qint64(delka) + 12 > data.size() - pozice)
            return false;
        const qsizetype celkem = qsizetype(delka) + 12;
        if (prvni) {
            if (typ != "IHDR" || delka != 13)
                return false;
            const quint32 w = be32(data, pozice + 8), h = be32(data, pozice + 12);
            *rozmer = QSize(int(qMin<quint32>(w, INT_MAX)), int(qMin<quint32>(h, INT_MAX)));
            prvni = false;
        }
        const bool kriticky = typ[0] >= 'A' && typ[0] <= 'Z';
        if (kriticky || typ == "tRNS")
            cista += data.mid(pozice, celkem);
        pozice += celkem;
        if (typ == "IEND") {
            *vysledek = std::move(cista);
            return true;
        }
    }
    return false;
}

// The formats whose decoders keep the picture's promise (every pixel from
// the file or black; no step, the metadata included, allocating past the
// limit): PNG through the chunk walk above, JPEG and WebP, given a picture
// filled black first where their decoder writes into the one it is given;
// BMP has its own decoder. fuzz_obrazek checks them with the heap filled two
// ways. Left out: TIFF, whose decoder hands over pixels it never decoded (a
// strip without byte counts reads as uninitialised memory), and GIF, whose
// decoder does the same for a frame that ends early; the icon, TGA, MNG, PNM,
// XPM, XBM and WBMP readers, which have not been checked to keep it.
const QList<QByteArray> &povoleneFormaty()
{
    static const QList<QByteArray> formaty = {"png", "jpeg", "webp", "bmp"};
    return formaty;
}

QImage nactiPng(QIODevice &zarizeni, qint64 velikost, const QString &jmeno, QString *chyba)
{
    if (velikost > NejvetsiPng)
        return selhani(chyba, zpravaPoskozeny(jmeno));
    QByteArray cista;
    QSize rozmer;
    const bool celistvy = procistenePng(zarizeni.read(velikost), &cista, &rozmer);
    if (rozmer.isValid() && prilisVelky(rozmer))
        return selhani(chyba, zpravaPrilisVelky(jmeno, rozmer.width(), rozmer.height()));
    if (!celistvy)
        return selhani(chyba, zpravaPoskozeny(jmeno));
    QBuffer buffer(&cista);
    buffer.open(QIODevice::ReadOnly);
    QImageReader ctenar(&buffer, "png");
    QImage obrazek;
    if (!ctenar.read(&obrazek) || obrazek.isNull())
        return selhani(chyba, zpravaPoskozeny(jmeno));
    return PrevezmiObrazek(obrazek, jmeno, chyba);
}

// A decoder that writes into the picture it is given, when size and format
// match, leaves black whatever it does not decode.
QImage cernyPodklad(const QImageReader &ctenar, const QSize &rozmer)
{
    const QImage::Format format = ctenar.imageFormat();
    if (!rozmer.isValid() || format == QImage::Format_Invalid || format == QImage::Format_Mono
        || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8)
        return QImage();
    QImage podklad(rozmer, format);
    if (!podklad.isNull())
        podklad.fill(Qt::black);
    return podklad;
}

QImage nactiZeZarizeni(QIODevice &zarizeni, qint64 velikost, const QString &jmeno, QString *chyba)
{
    // Qt's own BMP reader leaves pixels unwritten and reads past short
    // colour tables; ours does neither.
    if (zarizeni.peek(2) == "BM")
        return nactiBmp(zarizeni, velikost, jmeno, chyba);
    QImageReader::setAllocationLimit(limitAlokaceMB);
    if (zarizeni.peek(podpisPng.size()) == podpisPng)
        return nactiPng(zarizeni, velikost, jmeno, chyba);

    QImageReader ctenar(&zarizeni);
    ctenar.setDecideFormatFromContent(true);
    if (!ctenar.canRead() || !povoleneFormaty().contains(ctenar.format())
        || ctenar.format() == "png")
        return selhani(chyba, zpravaNeniObrazek(jmeno));
    const QSize rozmer = ctenar.size();
    if (rozmer.isValid() && prilisVelky(rozmer))
        return selhani(chyba, zpravaPrilisVelky(jmeno, rozmer.width(), rozmer.height()));
    QImage obrazek = cernyPodklad(ctenar, rozmer);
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
    const QList<QByteArray> umi = QImageReader::supportedMimeTypes();
    for (const char *typ : {"image/png", "image/jpeg", "image/webp", "image/bmp"})
        if (umi.contains(typ))
            typy << QString::fromLatin1(typ);
    return typy;
}

QStringList MaskyObrazku()
{
    QStringList masky;
    const QList<QByteArray> umi = QImageReader::supportedImageFormats();
    for (const char *format : {"png", "jpg", "jpeg", "webp", "bmp"})
        if (umi.contains(format))
            masky << QStringLiteral("*.") + QLatin1String(format);
    return masky;
}
