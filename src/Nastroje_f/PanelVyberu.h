#pragma once

#include "Jadro/Barva.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class TPlochaBarvy;
class TProuzek;

// Choosing a colour by perception: a saturation × lightness area with a hue
// strip beside it, and sliders of HSL hue, saturation and lightness whose
// tracks show the colours their positions give. The HSL values are kept
// here, so that the hue survives a grey and the sliders do not jump to the
// values read back from the 8-bit colour they produced.
class TPanelVyberu : public QWidget {
    Q_OBJECT

public:
    explicit TPanelVyberu(QWidget *parent = nullptr);

    void Zobraz(TColor barva);
    // A drag of a slider or of the area is under way.
    bool Tazeni() const;

signals:
    // `puvod` names the control the user moved.
    void BarvaZmenena(TColor barva, const QString &puvod);

private:
    TProuzek *PridejProuzek(const char *jmeno, const QString &popisek, int maximum, int radek);
    void HslZmeneno(const QString &puvod);
    void ZobrazHsl();
    void PrectiHsl(TColor barva);

    QGridLayout *m_mrizka;
    TPlochaBarvy *m_plocha;
    TProuzek *m_pruhOdstinu;
    TProuzek *m_hslOdstin;
    TProuzek *m_hslSytost;
    TProuzek *m_hslSvetlost;
    QLabel *m_hodnotaOdstinu = nullptr;
    QLabel *m_hodnotaSytosti = nullptr;
    QLabel *m_hodnotaSvetlosti = nullptr;

    TColor m_barva = 0;
    // The colour the HSL values last gave; while it is shown they stay.
    TColor m_zHsl = 0;
    bool m_platneZHsl = false;
    int m_odstin = 0;
    int m_sytost = 0;
    int m_svetlost = 0;
    bool m_zobrazuji = false;
};
