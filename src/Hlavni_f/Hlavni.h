#pragma once

#include "Jadro/Barva.h"
#include "Jadro/Historie.h"
#include "Jadro/IniHodnoty.h"
#include "util/PuvodZmeny.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QSlider;
class TVyberZObrazovky;
class TNastroje;
class TPalety;

namespace Ui {
class THlavni;
}

// The main window. It holds the one colour of the program: the positions of
// the sliders RTrack, GTrack and BTrack are its only store, and every other
// control that shows the colour is a view rewritten by SynchronZobrazeni.
class THlavni : public QWidget {
    Q_OBJECT

public:
    // `argumenty` are the command-line arguments without the program name.
    explicit THlavni(const QStringList &argumenty = {}, QWidget *parent = nullptr);
    ~THlavni() override;

    // The folder of Pigmo.ini and of the eyedropper's pictures, with its
    // trailing separator: the executable's own folder, or for the installed
    // program the user's config folder (Platforma::AdresarNastaveni).
    QString AdresarProgramu;
    TIniHodnoty IniHodnoty;

    // Rewrites every view of the colour from the sliders, except the one
    // editable view that `puvod` (the origin of the change) names.
    void SynchronZobrazeni(EPuvodZmeny puvod);
    void SynchronBarvaCesky();

    // Imports a colour given as text; zdroj 0 is the command line, 1 the clipboard.
    void NactiBarvuZTextu(const QString &text, int zdroj);

    // Starts picking a colour from the screen (the eyedropper button, its
    // shortcut and the option --pick); does nothing while a pick runs.
    void VyberZObrazovky();

    // Called with the origin at the start of every refresh; lets tests and
    // benchmarks observe the cascade. Empty by default.
    std::function<void(const QString &)> SledovaniSynchronizace;

    // The colour shown by the swatch Barva.
    TColor BarvaSwatche() const;
    TColor GetContrastColor(TColor barva) const;

    // The colours the user settled on, newest first.
    const THistorie &Historie() const { return m_historie; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    // Start-up and close (Hlavni.cpp).
    void FormCreate(const QStringList &argumenty);
    void FormClose();
    void Tl_KonecClick();
    void PripojUdalosti();
    void NaplnColorBox();
    void PridejKlavesoveZkratky();

    // Colour state (Hlavni.cpp).
    void RTrackChange(QObject *Sender);
    void ColorBoxSelect();

    // Editors, spinners and swatches (Hlavni_editory.cpp). A key handler
    // discards its key by setting it to the null character (or 0).
    void DECEditKeyPress(QObject *Sender, QChar &Key);
    void DECEditChange();
    void RDECEditChange(QObject *Sender);
    void HEXEditKeyDown(int &Key);
    void HEXEditKeyPress(QChar &Key);
    void HEXEditChange();
    void RSpinUpClick();
    void RSpinDownClick();
    void GSpinUpClick();
    void GSpinDownClick();
    void BSpinUpClick();
    void BSpinDownClick();
    void JasSpinUpClick();
    void JasSpinDownClick();
    void Pa_RychlaVolba0Click(QObject *Sender);
    void KrokKanalu(QSlider *slider, int krok);
    bool FiltrujKlavesuEditoru(QLineEdit *edit, class QKeyEvent *udalost);

    // Colour tools (Hlavni_nastroje.cpp).
    void Tl_InverzeClick();
    void TL_ColorDialogClick();
    void BarvaClick();
    void BarvaCeskyClick();
    void Akce_KontrastExecute();

    // Colour as text (Hlavni_text.cpp).
    void Akce_KopirovatExecute();
    void Akce_VlozitExecute();

    // Secondary colour sources (Hlavni_zdroje.cpp).
    void Tl_WeboveBarvyClick();
    void Tl_TabulkaBarevClick();
    void Akce_VyberZObrazovkyExecute();
    void BarvaZObrazovky(const QColor &barva);
    void PrijmiBarvuZObrazovky(const QColor &barva);
    void KonecVyberuZObrazovky();
    void KopirujPoVstupu();
    void ZobrazVyberProbiha(bool probiha);

    // The tools window and the history (Hlavni_historie.cpp).
    void Akce_NastrojeExecute();
    void ZobrazVNastrojich();
    void UsazeniPoSynchronizaci(EPuvodZmeny puvod);
    void CasovacUsazeniVyprsel();
    void DokonciUsazeni();
    void ZapamatujNastroje();
    void NastrojeVybralyBarvu(TColor barva, EPuvodZmeny puvod);
    // The palettes window, opened from the tools window.
    void Akce_PaletyExecute();
    QImage ObrazekKapatka(QString *chyba) const;

    // Settings dialog, link and About box (Hlavni_odkazy.cpp).
    void Tl_KonfigClick();
    void La_OnLineClick();
    void La_OnLineMouseEnter();
    void La_OnLineMouseLeave();
    void Akce_AboutExecute();

    // Runs a handler the way the event loop would: a conversion error ends
    // it, and the outermost handler shows the standard error box once. No
    // exception leaves this function.
    template <class F> void Obsluz(F &&handler);
    // Writes from code that may run nested handlers. When a nested handler
    // failed, the write ends the calling handler too, as if the error had
    // passed through it.
    void ZapisPozici(QSlider *slider, int pozice);
    // Writes the channels of a colour value into RTrack, GTrack and BTrack,
    // in that order, as every source of a colour does.
    void ZapisBarvu(TColor barva);
    void ZapisText(QLineEdit *edit, const QString &text);
    void UkonciPriChybe();

    std::unique_ptr<Ui::THlavni> ui;
    QAction *Akce_Vlozit = nullptr;
    QAction *Akce_Kopirovat = nullptr;
    QAction *Akce_About = nullptr;
    QAction *Akce_Kontrast = nullptr;
    QAction *Akce_VyberZObrazovky = nullptr;
    std::unique_ptr<TVyberZObrazovky> m_vyberZObrazovky;
    // A pick that no input to Pigmo started (--pick, a request over D-Bus),
    // and the count of input events when it started (see Wayland::PocetVstupu).
    bool m_vyberBezVstupu = false;
    quint64 m_vstupPriVyberu = 0;
    QString m_tipVyberu;
    QAction *Akce_Nastroje = nullptr;
    int m_hloubkaObsluhy = 0;
    QString m_cekajiciChyba;

    THistorie m_historie;
    // A colour changed step by step (slider, field, spinner, swatch) is
    // settled once it has stood still this long.
    QTimer m_casovacUsazeni;
    QPointer<TNastroje> m_nastroje;
    QPointer<TPalety> m_palety;
    // The picture the eyedropper showed when it was last closed.
    QImage m_obrazekKapatka;
    bool m_barvaZArgumentu = false;
    bool m_importBezChyby = false;
};
