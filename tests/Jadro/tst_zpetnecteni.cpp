// Every colour written in each exact format, in both letter cases, reads
// back through the colour text import as itself.
#include "Jadro/Formaty.h"
#include "Jadro/ImportBarvy.h"

#include <QTest>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PodSanitizery = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool PodSanitizery = true;
#else
constexpr bool PodSanitizery = false;
#endif
#else
constexpr bool PodSanitizery = false;
#endif

// Under the sanitizers the full sweep takes far too long: a stride prime to
// every channel's period still visits all values of each channel.
constexpr TColor Krok = PodSanitizery ? 4099 : 1;

} // namespace

class TestZpetneCteni : public QObject {
    Q_OBJECT

private slots:
    void kazdaBarvaSeVrati();
};

void TestZpetneCteni::kazdaBarvaSeVrati()
{
    // The CSS forms have fixed decimals: enough for this, also where the
    // reading maps a rounded value just outside sRGB back into it.
    const EFormat formaty[] = {EFormat::Dec,   EFormat::Hex,   EFormat::Rgb,   EFormat::Seznam,
                               EFormat::Float, EFormat::Oklch, EFormat::Oklab, EFormat::Lab,
                               EFormat::Lch,   EFormat::Hwb,   EFormat::P3};
    qint64 prectenych = 0;
    for (TColor c = 0; c <= MaxBarva; c += Krok) {
        const int r = CervenaZ(c), g = ZelenaZ(c), b = ModraZ(c);
        for (EFormat format : formaty)
            for (bool mala : {false, true}) {
                const QString text = TextFormatu(c, format, mala);
                const TImportBarvy zpet = ImportujTextBarvy(text, ZdrojSchranka);
                if (zpet.chyba != EChybaImportu::Zadna || zpet.zapisy.size() != 3 || zpet.zapisy[0].hodnota != r
                    || zpet.zapisy[1].hodnota != g || zpet.zapisy[2].hodnota != b)
                    QFAIL(qPrintable(QStringLiteral("%1 -> \"%2\" -> %3").arg(c).arg(text).arg(zpet.zprava)));
                ++prectenych;
            }
    }
    QVERIFY(prectenych >= (qint64(MaxBarva) + 1) / Krok * 2 * qint64(std::size(formaty)));
}

QTEST_GUILESS_MAIN(TestZpetneCteni)
#include "tst_zpetnecteni.moc"
