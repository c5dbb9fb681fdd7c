#pragma once

#include <QTableWidget>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// The palette's grid: a table whose row 0 and column 0 are fixed (shown by
// the headers, never current). Beyond QTableWidget it reports moves of the
// current cell made from the keyboard or the wheel, lets the wheel step the
// current row instead of scrolling, reports a left double click anywhere on
// it, fixed cells included, and takes no notice of the other mouse buttons.
class TWebMrizka : public QTableWidget {
    Q_OBJECT

public:
    explicit TWebMrizka(QWidget *parent = nullptr);

signals:
    // The current cell moved through a key or the mouse wheel.
    void PosunVyberu();
    // A left double click on a cell or on a fixed cell.
    void Dvojklik();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // Wheel turn not yet worth a whole notch (high-resolution wheels send less).
    int m_zbytekKolecka = 0;
};
