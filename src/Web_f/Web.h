#pragma once

#include "Jadro/IniHodnoty.h"
#include "Jadro/Barva.h"

#include <QDialog>
#include <memory>

class QPainter;
class QRect;

namespace Ui {
class TWeb;
}

// The palette of the 140 named HTML colours. The grid is the only store of
// the palette: a row's colour is always read back from its DEC cell. The
// window keeps its place in the main window's settings record.
class TWeb : public QDialog {
    Q_OBJECT

public:
    TWeb(TIniHodnoty &hodnoty, QWidget *parent = nullptr);
    ~TWeb() override;

    // The colour of the swatch Panel1: the chosen row's colour, or the face
    // colour while nothing has been chosen. The launcher reads it as the result.
    TColor Barva() const;

    // Modal results: OK 1, Storno (Esc, close box) 2.
    void done(int vysledek) override;
    void reject() override;

private:
    void FormCreate();
    void VejdiSeNaPlochu();
    void FormClose();
    void PridejBarvu(const QString &identifikator, const QString &hodnota);
    void NaplnTabulku();
    void GridClick();
    void GridDblClick();
    friend class TWebVzorek;
    void GridDrawCell(QPainter *malir, int sloupec, int radek, const QRect &bunka) const;

    std::unique_ptr<Ui::TWeb> ui;
    TIniHodnoty &m_hodnoty;
};
