#pragma once

#include <QImage>
#include <QSlider>
#include <functional>

// A slider whose track shows the colour each of its positions gives. A
// position whose colour lies outside sRGB is drawn hatched over the colour it
// maps to. A click on the track moves the handle there at once, not by pages.
class TProuzek : public QSlider {
    Q_OBJECT

public:
    // The colour (0xRRGGBB) of value `hodnota`; `mimo` set when it lies
    // outside sRGB and was mapped into it.
    using TBarvaHodnoty = std::function<unsigned(int hodnota, bool *mimo)>;

    explicit TProuzek(Qt::Orientation smer, QWidget *parent = nullptr);

    void NastavBarvy(TBarvaHodnoty barvaHodnoty);
    // The track's colours depend on values held elsewhere, which changed.
    void PrekresliDrahu();

    // The value a press at `bod` (widget coordinates) sets; the track is
    // painted by the same rule.
    int HodnotaNaBode(QPoint bod) const;
    // The point of the track's middle line where `hodnota` lies.
    QPoint BodHodnoty(int hodnota) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseMoveEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;

private:
    QRect Draha() const;
    int DelkaTahla() const;
    void Vykresli();

    TBarvaHodnoty m_barvaHodnoty;
    QImage m_draha;
    // Runs of positions outside sRGB, in track pixels.
    QList<QPair<int, int>> m_mimo;
    bool m_platna = false;
};
