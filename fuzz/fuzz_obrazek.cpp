// Feeds arbitrary bytes to the eyedropper's picture loading, as a file
// dropped or pasted would arrive. Whatever the bytes, the result is either a
// message or a 32-bit picture within the limits; every pixel of it is read
// and the picture is painted, so that AddressSanitizer sees any read past
// the picture or its colour table.
#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

namespace {

void over(bool podminka)
{
    if (!podminka)
        std::abort();
}

// A few bytes may announce a picture of 64 million pixels, which the
// limits allow; decoding it many times over teaches the fuzzer nothing new
// and makes each run take seconds.
bool velkyObrazek(const QByteArray &bajty)
{
    constexpr qint64 mez = 1 << 20;
    const TBmpHlavicka h = ZkontrolujBmp(bajty, bajty.size());
    if (h.sirka * h.vyska > mez)
        return true;
    QBuffer buffer;
    buffer.setData(bajty);
    buffer.open(QIODevice::ReadOnly);
    const QSize rozmer = QImageReader(&buffer).size();
    return qint64(rozmer.width()) * rozmer.height() > mez;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    if (velkyObrazek(bajty))
        return 0;
    QString chyba;
    const QImage obr = NactiObrazekZDat(bajty, QStringLiteral("fuzz.bin"), &chyba);
    if (obr.isNull()) {
        over(chyba.contains(QStringLiteral("„fuzz.bin“")));
        return 0;
    }
    over(obr.format() == QImage::Format_RGB32 || obr.format() == QImage::Format_ARGB32);
    over(obr.width() <= MaxStranaBmp && obr.height() <= MaxStranaBmp);
    over(qint64(obr.width()) * obr.height() <= MaxBoduBmp);

    // A BMP decoded twice gives the same pixels: nothing comes from memory
    // the file did not fill.
    if (bajty.startsWith("BM")) {
        const qint64 delka = ZkontrolujBmp(bajty, bajty.size()).potrebnaDelka;
        over(DekodujBmp(bajty.left(delka)) == obr);
    }

    quint32 soucet = 0;
    for (int y = 0; y < obr.height(); ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(obr.constScanLine(y));
        for (int x = 0; x < obr.width(); ++x)
            soucet += radek[x];
    }
    // Keeps the loop from being optimised away.
    over(soucet != 0x5EED5EED || obr.width() > 0);

    // Painting is where a short colour table used to be read past.
    QImage platno(qMin(obr.width(), 64), qMin(obr.height(), 64), QImage::Format_RGB32);
    platno.fill(Qt::white);
    QPainter malir(&platno);
    malir.drawImage(0, 0, obr);
    return 0;
}
