#pragma once

#include "Jadro/Barva.h"

#include <QImage>
#include <QWidget>
#include <array>

// A square of HSL saturation (left to right, 0-100 %) by lightness (bottom
// to top, 0-100 %) at one hue, with a marker at the current pair. Click and
// drag set the pair; the arrow keys move it by one percent, with Shift by ten.
class TPlochaBarvy : public QWidget {
    Q_OBJECT

public:
    static constexpr int Kroku = 100;

    explicit TPlochaBarvy(QWidget *parent = nullptr);

    // Hue in degrees 0-360; saturation and lightness in percent.
    void Nastav(int odstin, int sytost, int svetlost);
    int Sytost() const { return m_sytost; }
    int Svetlost() const { return m_svetlost; }
    bool Tazeni() const { return m_tazeni; }

    // The pair a press at `bod` gives, and the point where a pair is drawn:
    // the painting and the mouse share the rule.
    QPoint BodParu(int sytost, int svetlost) const;
    void ParNaBode(QPoint bod, int *sytost, int *svetlost) const;

    QSize sizeHint() const override { return {140, 140}; }
    QSize minimumSizeHint() const override { return {100, 100}; }

signals:
    // The user moved the marker.
    void Zmena(int sytost, int svetlost);
    void TazeniSkoncilo();

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;

private:
    void Vykresli();
    void Posun(int sytost, int svetlost);
    QRect Plocha() const;

    // The colours of every pair at the current hue, [svetlost][sytost].
    std::array<std::array<QRgb, Kroku + 1>, Kroku + 1> m_tabulka{};
    QImage m_obraz;
    int m_odstin = 0;
    int m_sytost = 0;
    int m_svetlost = 0;
    int m_odstinTabulky = -1;
    bool m_platny = false;
    bool m_tazeni = false;
};
