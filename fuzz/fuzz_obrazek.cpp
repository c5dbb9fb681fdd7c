// Feeds arbitrary bytes to the eyedropper's picture loading, as a file
// dropped or pasted would arrive. Whatever the bytes, the result is either a
// message or a 32-bit picture within the limits; every pixel of it is read
// and the picture is painted, so that AddressSanitizer sees any read past
// the picture or its colour table.
//
// Each input is loaded twice, with every fresh heap block filled with 0x00
// and then with 0xFF: a pixel that differs came from memory that neither
// the file nor the decoder's black filled.
#include "Jadro/BmpSoubor.h"
#include "Jadro/Obrazek.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The byte that fresh heap blocks are filled with, or -1 for none. Blocks
// above 64 KiB come straight from mmap, zero in both loads, and calloc()
// clears small ones after the hook, so neither is disturbed.
int vyplnHaldy = -1;
constexpr std::size_t nejvetsiVyplneny = 64 * 1024;

// Ends the run with the broken rule named, so that a crash says which.
void over(bool podminka, const char *pravidlo)
{
    if (!podminka) {
        std::fprintf(stderr, "fuzz_obrazek: %s\n", pravidlo);
        std::abort();
    }
}

// A few bytes may announce a picture of 64 million pixels, which the
// limits allow; decoding it many times over teaches the fuzzer nothing new
// and makes each run take seconds. A PNG's size is read from its header:
// asking Qt would read its metadata first.
bool velkyObrazek(const QByteArray &bajty)
{
    constexpr qint64 mez = 1 << 20;
    const TBmpHlavicka h = ZkontrolujBmp(bajty, bajty.size());
    if (h.sirka * h.vyska > mez)
        return true;
    if (bajty.startsWith("\x89PNG")) {
        if (bajty.size() < 24)
            return false;
        auto be32 = [&bajty](int i) {
            return qint64(quint8(bajty[i])) << 24 | qint64(quint8(bajty[i + 1])) << 16 |
                   qint64(quint8(bajty[i + 2])) << 8 | qint64(quint8(bajty[i + 3]));
        };
        return be32(16) * be32(20) > mez;
    }
    QBuffer buffer;
    buffer.setData(bajty);
    buffer.open(QIODevice::ReadOnly);
    const QSize rozmer = QImageReader(&buffer).size();
    return qint64(rozmer.width()) * rozmer.height() > mez;
}

QImage nacti(const QByteArray &bajty, int vypln, QString *chyba)
{
    vyplnHaldy = vypln;
    QImage obr = NactiObrazekZDat(bajty, QStringLiteral("fuzz.bin"), chyba);
    vyplnHaldy = -1;
    return obr;
}

} // namespace

// Called by AddressSanitizer after every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void *blok, std::size_t velikost)
{
    if (vyplnHaldy >= 0 && blok && velikost <= nejvetsiVyplneny)
        std::memset(const_cast<void *>(blok), vyplnHaldy, velikost);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    if (velkyObrazek(bajty))
        return 0;
    QString chyba, chyba2;
    const QImage obr = nacti(bajty, 0x00, &chyba);
    const QImage obr2 = nacti(bajty, 0xFF, &chyba2);
    // The same answer whatever the heap held.
    over(obr.isNull() == obr2.isNull(), "obr.isNull() == obr2.isNull()");
    if (obr.isNull()) {
        over(chyba == chyba2, "chyba == chyba2");
        over(chyba.contains(QStringLiteral("„fuzz.bin“")),
             "chyba.contains(QStringLiteral(\"„fuzz.bin“\"))");
        return 0;
    }
    over(obr == obr2, "obr == obr2");
    over(obr.format() == QImage::Format_RGB32 || obr.format() == QImage::Format_ARGB32,
         "obr.format() == QImage::Format_RGB32 || obr.format() == QImage::Format_ARGB32");
    over(obr.width() <= MaxStranaBmp && obr.height() <= MaxStranaBmp,
         "obr.width() <= MaxStranaBmp && obr.height() <= MaxStranaBmp");
    over(qint64(obr.width()) * obr.height() <= MaxBoduBmp,
         "qint64(obr.width()) * obr.height() <= MaxBoduBmp");

    // A BMP decoded twice gives the same pixels: nothing comes from memory
    // the file did not fill.
    if (bajty.startsWith("BM")) {
        const qint64 delka = ZkontrolujBmp(bajty, bajty.size()).potrebnaDelka;
        over(DekodujBmp(bajty.left(delka)) == obr, "DekodujBmp(bajty.left(delka)) == obr");
    }

    quint32 soucet = 0;
    for (int y = 0; y < obr.height(); ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(obr.constScanLine(y));
        for (int x = 0; x < obr.width(); ++x)
            soucet += radek[x];
    }
    // Keeps the loop from being optimised away.
    over(soucet != 0x5EED5EED || obr.width() > 0, "soucet != 0x5EED5EED || obr.width() > 0");

    // Painting is where a short colour table used to be read past.
    QImage platno(qMin(obr.width(), 64), qMin(obr.height(), 64), QImage::Format_RGB32);
    platno.fill(Qt::white);
    QPainter malir(&platno);
    malir.drawImage(0, 0, obr);
    return 0;
}
