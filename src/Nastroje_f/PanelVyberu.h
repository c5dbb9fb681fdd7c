#pragma once

#include "Jadro/Barva.h"
#include "util/PuvodZmeny.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class TPlochaBarvy;
class TProuzek;

// Choosing a colour by perception: a saturation × lightness area with a hue
// strip beside it, sliders of HSL hue, saturation and lightness, and of OKLCH
// lightness, chroma and hue, whose tracks show the colours their positions
// give. The values of each model are kept here, so that the hue survives a
// grey and the sliders do not jump to the values read back from the 8-bit
// colour they produced. An OKLCH position outside sRGB is mapped into it by
// the CSS gamut mapping, as the formats do.
class TPanelVyberu : public QWidget {
    Q_OBJECT

public:
    explicit TPanelVyberu(QWidget *parent = nullptr);

    void Zobraz(TColor barva);
    // A drag of a slider or of the area is under way.
    bool Tazeni() const;

signals:
    // `puvod` is the control the user moved.
    void BarvaZmenena(TColor barva, EPuvodZmeny puvod);

private:
    TProuzek *PridejProuzek(const char *jmeno, const QString &popisek, int maximum, int radek);
    void HslZmeneno(EPuvodZmeny puvod);
    void ZobrazHsl();
    void PrectiHsl(TColor barva);
    void OklchZmeneno(EPuvodZmeny puvod);
    void ZobrazOklch();
    void PrectiOklch(TColor barva);
    QLabel *Hodnota(int radek) const;

    QGridLayout *m_mrizka;
    TPlochaBarvy *m_plocha;
    TProuzek *m_pruhOdstinu;
    TProuzek *m_hslOdstin;
    TProuzek *m_hslSytost;
    TProuzek *m_hslSvetlost;
    TProuzek *m_okSvetlost;
    TProuzek *m_okChroma;
    TProuzek *m_okOdstin;

    TColor m_barva = 0;
    // The colour the HSL values last gave; while it is shown they stay.
    TColor m_zHsl = 0;
    bool m_platneZHsl = false;
    int m_odstin = 0;
    int m_sytost = 0;
    int m_svetlost = 0;
    // OKLCH lightness in tenths of a percent, chroma in thousandths, hue in
    // degrees.
    TColor m_zOklch = 0;
    bool m_platneZOklch = false;
    int m_okL = 0;
    int m_okC = 0;
    int m_okH = 0;
    bool m_zobrazuji = false;
};
