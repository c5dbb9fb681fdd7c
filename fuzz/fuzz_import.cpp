// Feeds arbitrary text to the colour text import. Whatever the text, the
// import must end in three channel values 0-255 with no message, or in
// exactly one message (after at most two HEX channels), and every colour it
// accepts must survive a copy in every format and letter case, and being
// written in each text format and read back.
//
// The first byte chooses the source (bit 0) and how the rest becomes text
// (bit 1: UTF-8, or raw UTF-16 so that lone surrogates occur).
#include "Jadro/Formaty.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Texty.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void over(bool podminka)
{
    if (!podminka)
        std::abort();
}

bool kanalyVPoradi(const TImportBarvy &v)
{
    for (std::size_t i = 0; i < v.zapisy.size(); ++i)
        if (v.zapisy[i].kanal != int(i) || v.zapisy[i].hodnota < 0 || v.zapisy[i].hodnota > 255)
            return false;
    return true;
}

QString hex(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int zdroj = data[0] & 1;
    QString text;
    if (data[0] & 2) {
        std::u16string jednotky((size - 1) / 2, u'\0');
        std::memcpy(jednotky.data(), data + 1, jednotky.size() * 2);
        text = QString::fromStdU16String(jednotky);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    }
    text = OrizniRidiciZnaky(text);

    const TImportBarvy v = ImportujTextBarvy(text, zdroj);
    over(kanalyVPoradi(v));
    over(v.zprava == ZpravaImportu(v.chyba, zdroj));
    const bool hex_ = text.startsWith(QLatin1Char('#'));

    if (v.chyba == EChybaImportu::Zadna) {
        over(v.zprava.isEmpty());
        over(v.zapisy.size() == 3);
        over(v.obnovit == (zdroj == ZdrojSchranka));
        const int r = v.zapisy[0].hodnota, g = v.zapisy[1].hodnota, b = v.zapisy[2].hodnota;
        const QString dec = QString::number(r + g * 256 + b * 65536);
        for (int format = 0; format <= 3; ++format)
            for (int pismena = 0; pismena <= 1; ++pismena) {
                const TImportBarvy zpet =
                    ImportujTextBarvy(TextKopie(format, pismena, dec, hex(r, g, b), r, g, b), zdroj);
                over(zpet.chyba == EChybaImportu::Zadna && zpet.zapisy.size() == 3);
                over(zpet.zapisy[0].hodnota == r && zpet.zapisy[1].hodnota == g
                     && zpet.zapisy[2].hodnota == b);
            }
        // The exact text formats read back too; HSL and HSV land nearby.
        for (EFormat format : {EFormat::Dec, EFormat::Hex, EFormat::Rgb, EFormat::Seznam, EFormat::Float,
                               EFormat::Hsl, EFormat::Hsv, EFormat::Oklch, EFormat::Oklab, EFormat::Lab,
                               EFormat::Lch, EFormat::Hwb, EFormat::P3})
            for (bool mala : {false, true}) {
                const TImportBarvy zpet = ImportujTextBarvy(TextFormatu(RGBBarva(r, g, b), format, mala), zdroj);
                over(zpet.chyba == EChybaImportu::Zadna && zpet.zapisy.size() == 3);
                const int odchylka = format == EFormat::Hsl || format == EFormat::Hsv ? 4 : 0;
                over(std::abs(zpet.zapisy[0].hodnota - r) <= odchylka && std::abs(zpet.zapisy[1].hodnota - g) <= odchylka
                     && std::abs(zpet.zapisy[2].hodnota - b) <= odchylka);
            }
    } else {
        over(!v.zprava.isEmpty());
        const bool hexChyba = v.chyba == EChybaImportu::HexDelka || v.chyba == EChybaImportu::HexNeocekavana;
        over(hexChyba == hex_);
        if (v.chyba == EChybaImportu::HexNeocekavana)
            over(v.zapisy.size() <= 2);
        else
            over(v.zapisy.empty());
        over(v.obnovit == (zdroj == ZdrojSchranka && v.chyba == EChybaImportu::HexNeocekavana));
    }
    return 0;
}
