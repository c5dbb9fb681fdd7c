#pragma once

#include "Jadro/Barva.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TCely;
}

// The colour shown alone on the whole screen. A left click or Escape closes
// it; every other key is ignored, so a stray key does not end the preview.
class TCely : public QDialog {
    Q_OBJECT

public:
    explicit TCely(QWidget *parent = nullptr);
    ~TCely() override;

    void NastavBarvu(TColor barva);
    TColor Barva() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormClick();
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TCely> ui;
    bool m_stisknuto = false;
};
