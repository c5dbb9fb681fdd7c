#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QKeyEvent;
class QWheelEvent;

// The magnifier every picker shows: the pixels around the aimed one,
// enlarged, a grid from 8× up, the centre pixel outlined, the averaging
// area marked, and the value that a pick would give. It only draws what it
// is given: its owner reads the pixels (from the X server, a screenshot or a
// picture) and hands them over as a square image centred on the aimed pixel;
// transparent pixels are off every screen and show as a checker.
class TLupa : public QWidget {
    Q_OBJECT

public:
    explicit TLupa(QWidget *parent = nullptr, Qt::WindowFlags priznaky = {});

    // The steps of the wheel and of + / -.
    static constexpr int KrokyZvetseni[] = {4, 8, 10, 16, 32};
    static constexpr int KrokyPrumeru[] = {1, 3, 5, 9, 15};
    static constexpr int VychoziZvetseni = 10;

    // Layout in logical pixels: a square of StranaMrizky inset by Okraj in a
    // dark box, the readout below it.
    static constexpr int StranaMrizky = 150;
    static constexpr int Okraj = 4;
    static constexpr int VyskaTextu = 34;
    static QSize Velikost();
    // The centre of the aimed pixel's cell, in the magnifier's own pixels.
    static QPoint StredMrizky();

    // Where the magnifier goes for a pointer at `ukazatel` in a window of
    // `okno`: beside the pointer where it fits, on the other side where it
    // does not, always whole in the window and never over the pointer.
    static QRect Umisteni(QPoint ukazatel, QSize okno);

    int Zvetseni() const { return m_zvetseni; }
    int Prumer() const { return m_prumer; }
    void NastavZvetseni(int zvetseni);
    void NastavPrumer(int prumer);

    // Half the side of the image Nastav() wants: enough for the cells on
    // show and for the averaging area.
    int Polomer() const;
    void Nastav(const QImage &okoli);

    // The mean of the averaging area in the last image, invalid when every
    // pixel of it is off the screens.
    QColor Barva() const { return m_barva; }

    // The mean of the n × n pixels at the centre of `okoli`, those off the
    // screens left out; invalid when none is on one.
    static QColor Stred(const QImage &okoli, int n);

    // The wheel zooms, with Shift it changes the averaging area; + and -
    // change the averaging area too. True when the event was the
    // magnifier's; ZmenaRozsahu() follows when the view changed.
    bool Kolecko(const QWheelEvent *udalost);
    bool Klavesa(const QKeyEvent *udalost);
    // The step an arrow key moves the aim, in device pixels: one, ten with
    // Shift; a null point for any other key.
    static QPoint PosunSipkou(const QKeyEvent *udalost);

signals:
    // The owner gives a new image of Polomer().
    void ZmenaRozsahu();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void Krok(const int *kroky, int pocet, int *hodnota, int smer);

    QImage m_okoli;
    QColor m_barva;
    int m_zvetseni = VychoziZvetseni;
    int m_prumer = 1;
};
