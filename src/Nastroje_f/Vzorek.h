#pragma once

#include "Jadro/Barva.h"

#include <QAbstractButton>

// A colour swatch that is a button: a click or Space chooses its colour.
// Without a colour it is blank and disabled.
class TVzorek : public QAbstractButton {
    Q_OBJECT

public:
    explicit TVzorek(QWidget *parent = nullptr);

    void NastavBarvu(TColor barva);
    void Vyprazdni();
    bool MaBarvu() const { return m_maBarvu; }
    TColor Barva() const { return m_barva; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *udalost) override;

private:
    TColor m_barva = 0;
    bool m_maBarvu = false;
};
