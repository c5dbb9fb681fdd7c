#pragma once

#include "Jadro/Barva.h"
#include "Jadro/Formaty.h"
#include "Jadro/IniHodnoty.h"
#include "util/PuvodZmeny.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class THistorie;
class TVzorek;

namespace Ui {
class TNastroje;
}

// The tools beside the main window: the colour in every format, its WCAG
// contrast against a second colour, and the history. It shows the colour it
// is given and never changes it itself: a colour it offers (a history swatch,
// the swap, the nearest AA shade) goes out through BarvaVybrana, and the
// owner puts it in place the normal way and hands it back through Zobraz.
class TNastroje : public QWidget {
    Q_OBJECT

public:
    // `hlavni` is the window it stays beside; `hodnoty` gives the letter case.
    TNastroje(const TIniHodnoty &hodnoty, THistorie &historie, QWidget *hlavni);
    ~TNastroje() override;

    // Rewrites every line for `barva`.
    void Zobraz(TColor barva);

    TColor Barva() const { return m_barva; }
    TColor DruhaBarva() const { return m_druha; }
    // A slider or the colour area is being dragged: the colour is not settled.
    bool Tazeni() const;

    // Where the window opens: first at the place remembered in Pigmo.ini
    // (when the settings keep places), else beside the main window on the side
    // with room; see Umisteni::Vedle.
    void Umisti();
    // It has been given a place (it has been shown).
    bool Umisteno() const { return m_umisteno; }

signals:
    // `puvod` is the control, as the refresh's origin.
    void BarvaVybrana(TColor barva, EPuvodZmeny puvod);
    // The palettes button: the owner opens the palettes window.
    void PaletyVyzadany();

protected:
    bool event(QEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void showEvent(QShowEvent *udalost) override;

private:
    void PripojUdalosti();
    void Vysli(TColor barva, EPuvodZmeny puvod);
    QSize VnejsiVelikost();
    void PrizpusobVyskuFormatu();
    void PolozVedle();
    void DruhaBarvaZmenena();
    void NastavDruhou(TColor barva);
    void Prohodit();
    void DosahnoutAA();
    void ObnovKontrast();
    void ObnovHistorii();
    void UlozitPaletu();

    std::unique_ptr<Ui::TNastroje> ui;
    const TIniHodnoty &m_hodnoty;
    THistorie &m_historie;
    QWidget *m_hlavni;
    std::array<TVzorek *, 16> m_vzorky{};
    TColor m_barva = 0;
    TColor m_druha = MaxBarva;
    bool m_umisteno = false;
    bool m_vysila = false;
    bool m_preskupeno = false;
    TColor m_odlozena = 0;
    // Placed beside the main window, which it then follows.
    bool m_vedle = true;
};
