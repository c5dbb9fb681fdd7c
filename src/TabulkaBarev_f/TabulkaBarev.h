#pragma once

#include "Jadro/IniHodnoty.h"
#include "Jadro/Barva.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QAction;
class QLabel;
class QMimeData;
class TLupa;

namespace Ui {
class TTabulkaBarev;
}

// The eyedropper: shows one of the BMP pictures of the program folder, or
// any picture opened, dropped or pasted, and takes the stored colour of the
// pixel clicked. The swatch Panel3 is the
// only store of the picked colour. Position, size, picture name and the
// accepted colour live in the main window's settings record.
class TTabulkaBarev : public QDialog {
    Q_OBJECT

public:
    // `adresarProgramu` ends with a separator.
    TTabulkaBarev(TIniHodnoty &hodnoty, const QString &adresarProgramu, QWidget *parent = nullptr);
    ~TTabulkaBarev() override;

    // The picture shown, null for none.
    const QImage &Obrazek() const { return m_obrazek; }

    // Modal results: OK 1, Storno (Esc, close box) 2.
    void done(int vysledek) override;
    void reject() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void dragEnterEvent(QDragEnterEvent *udalost) override;
    void dropEvent(QDropEvent *udalost) override;

private:
    void FormCreate();
    void FormClose();
    void NactiSeznamObrazku();
    void ComboBox1Select();
    void DoplnPsanyText(const QString &text);
    void Image1MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift, int x, int y);
    void Tl_OkClick();
    void Akce_EnterExecute();
    void Akce_EscExecute();
    void ZobrazHodnoty();
    // Pictures from outside the list.
    void Tl_OtevritClick();
    void Akce_VlozitExecute();
    void OtevriSoubor(const QString &cesta);
    void VlozObrazek(const QMimeData *data);
    void ZobrazCiziObrazek(const QImage &obrazek, const QString &jmeno);

    TColor BarvaPanelu3() const;
    // The magnifier beside the pointer over the picture, and the colour
    // a click at picture pixel (x, y) takes: the mean of its averaging area.
    void ZobrazLupu(QPoint bod);
    QColor BarvaBodu(int x, int y) const;
    QImage OkoliBodu(QPoint bod, int polomer) const;
    void NastavObrazek(const QImage &obrazek);
    // Frame thickness around the client area, so that outer sizes can be
    // stored and restored without the window growing at each opening.
    QSize OkrajeRamu() const;

    std::unique_ptr<Ui::TTabulkaBarev> ui;
    TIniHodnoty &m_hodnoty;
    const QString m_adresar;
    QImage m_obrazek;
    TLupa *m_lupa = nullptr;
    QPoint m_bodLupy;
    QAction *Akce_Enter = nullptr;
    QAction *Akce_Esc = nullptr;
    QAction *Akce_Vlozit = nullptr;
    QLabel *m_panely[4] = {};
    // The list item whose picture is loaded, -1 after typed text that names none.
    int m_vybrana = -1;
    // The key being handled deletes text: typing completion stays out of it.
    bool m_mazani = false;
};
