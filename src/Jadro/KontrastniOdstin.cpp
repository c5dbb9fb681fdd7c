#include "Jadro/KontrastniOdstin.h"

#include "Jadro/Kontrast.h"

#include <QColor>
#include <functional>

namespace {

struct TOdstin {
    float h = 0; // -1 for greys
    float s = 0;
    float l = 0;

    TColor Barva(double svetlost) const
    {
        return ZQColor(QColor::fromHslF(h, s, float(svetlost)).toRgb());
    }
};

// Lightness ends where the predicate holds: true on [0, hranice] when it
// holds at 0 and stops somewhere on the way up. 40 halvings are far finer
// than the 256 steps a channel has.
double Hranice(const std::function<bool(double)> &plati, double od, double k)
{
    for (int i = 0; i < 40; ++i) {
        const double stred = (od + k) / 2;
        if (plati(stred))
            od = stred;
        else
            k = stred;
    }
    return od;
}

} // namespace

TColor OdstinSKontrastem(TColor barva, TColor druha, double cil)
{
    if (KontrastniPomer(barva, druha) >= cil)
        return barva;
    const QColor hsl = NaQColor(barva).toHsl();
    const TOdstin odstin{hsl.hslHueF(), hsl.hslSaturationF(), hsl.lightnessF()};
    const double jasDruhe = RelativniJas(druha);

    // Every channel grows with lightness, so the luminance does too: the
    // colours darker than `druha` that reach the goal form one stretch from
    // lightness 0 up, the lighter ones one stretch down from 1.
    auto tmavaVyhovuje = [&](double l) {
        const TColor c = odstin.Barva(l);
        return RelativniJas(c) <= jasDruhe && KontrastniPomer(c, druha) >= cil;
    };
    auto svetlaVyhovuje = [&](double l) {
        const TColor c = odstin.Barva(l);
        return RelativniJas(c) >= jasDruhe && KontrastniPomer(c, druha) >= cil;
    };

    const double l = odstin.l;
    bool maTmavou = tmavaVyhovuje(0);
    bool maSvetlou = svetlaVyhovuje(1);
    double tmava = 0;
    double svetla = 1;
    if (maTmavou)
        tmava = Hranice(tmavaVyhovuje, 0, l);
    if (maSvetlou)
        svetla = 1 - Hranice([&](double x) { return svetlaVyhovuje(1 - x); }, 0, 1 - l);
    if (maTmavou && (!maSvetlou || l - tmava <= svetla - l))
        return odstin.Barva(tmava);
    if (maSvetlou)
        return odstin.Barva(svetla);
    return barva;
}
