#pragma once

#include <QWidget>

class QToolButton;

// An up/down arrow pair. Holding an arrow repeats its click after 400 ms and
// then every 100 ms, and the release over the arrow clicks once more. It
// never takes the keyboard focus.
class TSpinTlacitko : public QWidget {
    Q_OBJECT

public:
    explicit TSpinTlacitko(QWidget *parent = nullptr);

    QToolButton *nahoru() const { return m_nahoru; }
    QToolButton *dolu() const { return m_dolu; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_nahoru;
    QToolButton *m_dolu;
};
