// Feeds arbitrary bytes to one binary palette reader (FUZZ_FORMAT, set by
// the build: Ase or Aco). Whatever the bytes, it must either refuse them
// with a reason and no colour, or give at most MaxBarevPalety colours that
// survive being written in the same format and read back.
#include "Jadro/SouboryPalet.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr EFormatPalety format = EFormatPalety::FUZZ_FORMAT;

void over(bool podminka)
{
    if (!podminka)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    TCteniPalety cteni;
    QString duvod;
    if (!CtiPaletu(bajty, format, &cteni, &duvod)) {
        over(!duvod.isEmpty() && cteni.paleta.barvy.isEmpty());
        return 0;
    }
    over(!cteni.paleta.barvy.isEmpty() && cteni.paleta.barvy.size() <= MaxBarevPalety);
    for (const TBarvaPalety &b : cteni.paleta.barvy)
        over(b.barva <= MaxBarva);
    QByteArray zapsano;
    over(ZapisPaletu(cteni.paleta, format, &zapsano, &duvod));
    TCteniPalety znovu;
    over(CtiPaletu(zapsano, format, &znovu, &duvod));
    over(znovu.paleta.barvy.size() == cteni.paleta.barvy.size());
    for (qsizetype i = 0; i < cteni.paleta.barvy.size(); ++i)
        over(znovu.paleta.barvy[i].barva == cteni.paleta.barvy[i].barva);
    return 0;
}
