#pragma once

#include "Jadro/Barva.h"
#include "Jadro/Paleta.h"
#include "util/PuvodZmeny.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QListWidgetItem;
class THistorie;
class TSkladPalet;

namespace Ui {
class TPalety;
}

// The user's palettes: create, rename and delete them, collect, name,
// reorder and remove colours, exchange them as files of other programs,
// and check a palette for colour-vision deficiencies and contrast. Like the
// tools window it never changes the colour itself: a clicked colour goes out
// through BarvaVybrana and comes back through Zobraz.
class TPalety : public QWidget {
    Q_OBJECT

public:
    // `adresar` holds the palette files; `historie` is what "history as a
    // palette" saves.
    TPalety(const QString &adresar, const THistorie &historie, QWidget *parent = nullptr);
    ~TPalety() override;

    // The current colour of the main window.
    void Zobraz(TColor barva);

    // Where "palette from the picture" gets the eyedropper's picture; a null
    // picture with `chyba` set when there is none.
    using TZdrojObrazku = std::function<QImage(QString *chyba)>;
    void NastavZdrojObrazku(TZdrojObrazku zdroj) { m_zdrojObrazku = std::move(zdroj); }

    TSkladPalet &Sklad() { return *m_sklad; }
    // The palette shown, -1 for none.
    int VybranaPaleta() const;
    void VyberPaletu(int i);

signals:
    void BarvaVybrana(TColor barva, EPuvodZmeny puvod);

protected:
    bool event(QEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;

private:
    void PripojUdalosti();
    void ObnovPalety();
    void ObnovBarvy();
    void ObnovKontroly();
    void ObnovVybranou();
    void Oznam(const QString &text, bool chyba = false);
    // Saves palette `i` changed by `zmena`; reports a failure.
    bool Uprav(int i, const std::function<void(TPaleta &)> &zmena);
    int ZalozPaletu(const TPaleta &paleta);

    void NovaPaleta();
    void PrejmenovatPaletu();
    void SmazatPaletu();
    void PaletaPrejmenovana(QListWidgetItem *polozka);
    void PridatBarvu();
    void PojmenovatBarvu();
    void OdebratBarvu();
    void BarvaPrejmenovana(QListWidgetItem *polozka);
    void BarvaKlepnuta(QListWidgetItem *polozka);
    void BarvyPresunuty();
    void Importovat();
    void Exportovat();
    void HistorieJakoPaleta();
    void ZObrazku();

    std::unique_ptr<Ui::TPalety> ui;
    std::unique_ptr<TSkladPalet> m_sklad;
    const THistorie &m_historie;
    TZdrojObrazku m_zdrojObrazku;
    TColor m_barva = 0;
    QString m_vybranaCesta;
    // Set while the lists are filled, when their change signals are ours.
    bool m_plneni = false;
};
