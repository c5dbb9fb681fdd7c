#pragma once

#include "Jadro/Barva.h"

#include <array>

// The colour spaces of CSS Color 4 and the way between them, in doubles with
// no clamping: a colour outside sRGB keeps its components until it is mapped
// back. Every matrix and curve is the one the CSS Color 4 conversion code
// publishes, so a text a browser reads gives the colour it shows.
namespace BarevneProstory {

// Three components in the order the space names them: r g b (0-1), x y z,
// L a b, L C h (hue in degrees). OKLab's lightness is 0-1, CIE Lab's 0-100.
using Trojice = std::array<double, 3>;

// The spaces `color()` names. The RGB ones take gamma-encoded components 0-1.
enum class EProstor { Srgb, SrgbLinearni, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD50, XyzD65 };

// The sRGB transfer curve, extended to negative and above-one values by
// mirroring, as CSS does.
double SrgbNaLinearni(double v);
double LinearniNaSrgb(double v);
Trojice SrgbNaLinearni(const Trojice &srgb);
Trojice LinearniNaSrgb(const Trojice &linearni);

// Linear sRGB and CIE XYZ (D65), and the Bradford adaptation between D65 and D50.
Trojice LinearniSrgbNaXyzD65(const Trojice &linearni);
Trojice XyzD65NaLinearniSrgb(const Trojice &xyz);
Trojice XyzD65NaD50(const Trojice &xyz);
Trojice XyzD50NaD65(const Trojice &xyz);

// A colour of `prostor` (as `color()` writes it) and XYZ D65 or sRGB.
Trojice ProstorNaXyzD65(EProstor prostor, const Trojice &slozky);
Trojice XyzD65NaProstor(EProstor prostor, const Trojice &xyz);
Trojice ProstorNaSrgb(EProstor prostor, const Trojice &slozky);
Trojice SrgbNaProstor(EProstor prostor, const Trojice &srgb);

// OKLab (L 0-1) from XYZ D65, linear sRGB and gamma-encoded sRGB, and back.
Trojice XyzD65NaOklab(const Trojice &xyz);
Trojice OklabNaXyzD65(const Trojice &oklab);
Trojice LinearniSrgbNaOklab(const Trojice &linearni);
Trojice OklabNaLinearniSrgb(const Trojice &oklab);
Trojice SrgbNaOklab(const Trojice &srgb);
Trojice OklabNaSrgb(const Trojice &oklab);

// Rectangular L a b and polar L C h of the same lightness, for OKLab/OKLCH
// and CIE Lab/LCh alike. The hue is in degrees, 0 to under 360; a colour with
// no chroma gets hue 0.
Trojice NaPolarni(const Trojice &lab);
Trojice ZPolarni(const Trojice &lch);
Trojice SrgbNaOklch(const Trojice &srgb);
Trojice OklchNaSrgb(const Trojice &oklch);

// CIE Lab D50 (L 0-100) and XYZ D50, and sRGB by way of them.
Trojice XyzD50NaLab(const Trojice &xyz);
Trojice LabNaXyzD50(const Trojice &lab);
Trojice SrgbNaLab(const Trojice &srgb);
Trojice LabNaSrgb(const Trojice &lab);
Trojice SrgbNaLch(const Trojice &srgb);
Trojice LchNaSrgb(const Trojice &lch);

// The Euclidean distance of two OKLab colours: CSS's deltaEOK.
double DeltaEOK(const Trojice &oklab1, const Trojice &oklab2);

// The channels of an 8-bit colour as sRGB 0-1.
Trojice BarvaNaSrgb(TColor barva);

// Whether every sRGB component lies in 0-1 (no tolerance).
bool VGamutuSrgb(const Trojice &srgb);

// CSS Color 4 gamut mapping into sRGB: lightness 1 and above is white, 0 and
// below black, a colour already inside is kept, anything else loses OKLCH
// chroma by binary search until its clipped form is less than the JND (0.02
// deltaEOK) away, epsilon 0.0001. The result lies in 0-1.
Trojice MapujDoSrgb(const Trojice &oklch);

// One channel 0-1 to 0-255: rounded to nearest, halves away from zero, then
// kept in range.
int KanalNaBajt(double v);

// A colour given in each space, mapped into sRGB as above and rounded to
// 8 bits per channel.
TColor OklchNaBarvu(const Trojice &oklch);
TColor OklabNaBarvu(const Trojice &oklab);
TColor SrgbNaBarvu(const Trojice &srgb);
TColor LabNaBarvu(const Trojice &lab);
TColor LchNaBarvu(const Trojice &lch);
TColor ProstorNaBarvu(EProstor prostor, const Trojice &slozky);

} // namespace BarevneProstory
