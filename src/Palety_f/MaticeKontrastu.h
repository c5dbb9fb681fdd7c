#pragma once

#include "Jadro/Barva.h"

#include <QList>
#include <QWidget>

// The WCAG 2 contrast of every pair of a palette's colours, one cell per
// pair: the row colour's text on the column colour, the ratio truncated to
// two decimals and the levels it meets (decided on the exact ratio). Only
// the cells in view are painted, so a 256-colour palette stays quick.
class TMaticeKontrastu : public QWidget {
    Q_OBJECT

public:
    explicit TMaticeKontrastu(QWidget *parent = nullptr);

    void NastavBarvy(const QList<TColor> &barvy);
    const QList<double> &Pomery() const { return m_pomery; }

    // The cell's size in pixels, and the cell at a point (-1 outside).
    QSize VelikostBunky() const;
    QPoint BunkaV(const QPoint &bod) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *udalost) override;
    bool event(QEvent *udalost) override;

private:
    QList<TColor> m_barvy;
    QList<double> m_pomery;
};
