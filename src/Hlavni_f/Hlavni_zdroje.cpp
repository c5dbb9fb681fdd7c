// Launchers of the secondary colour sources: the web palette, the picture
// eyedropper and picking from the screen.
#include "Hlavni_f/Hlavni.h"

#include "TabulkaBarev_f/TabulkaBarev.h"
#include "Vyber/VyberZObrazovky.h"
#include "Web_f/Web.h"
#include "ui_Hlavni.h"
#include "util/Wayland.h"
#include "util/Zpravy.h"

void THlavni::Tl_WeboveBarvyClick()
{
    int vysledek = 0;
    TColor barva = 0;
    {
        // The window lives for this block only, whatever happens inside exec().
        TWeb web(IniHodnoty, this);
        vysledek = web.exec();
        barva = web.Barva();
    }
    if (vysledek != 1)
        return;
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::Web);
}

void THlavni::Tl_TabulkaBarevClick()
{
    int vysledek = 0;
    {
        TTabulkaBarev tabulka(IniHodnoty, AdresarProgramu, this);
        vysledek = tabulka.exec();
        // Kept for a palette from the picture, whatever the answer.
        m_obrazekKapatka = tabulka.Obrazek();
    }
    if (vysledek != 1)
        return;
    // The accepted colour travels through the settings record.
    const TColor barva = TColor(IniHodnoty.TabulkaVybranaBarva);
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::TabulkaBarev);
}

void THlavni::Akce_VyberZObrazovkyExecute()
{
    // A desktop that never answered must not keep picking disabled: the
    // picker gives up its wait and asks again.
    if (m_vyberZObrazovky) {
        m_vyberZObrazovky->Znovu();
        ZobrazVyberProbiha(true);
        return;
    }
    m_vyberBezVstupu = false;
    TVolbyVyberu volby;
    volby.vyberDesktopu = IniHodnoty.VyberDesktopu;
    m_vyberZObrazovky = VytvorVyberZObrazovky(this, volby);
    TVyberZObrazovky *vyber = m_vyberZObrazovky.get();
    connect(vyber, &TVyberZObrazovky::Vybrano, this, [this](const QColor &barva) {
        KonecVyberuZObrazovky();
        PrijmiBarvuZObrazovky(barva);
    });
    // Kept while picking goes on: the colour enters as a pick's does.
    connect(vyber, &TVyberZObrazovky::Pridano, this,
            [this](const QColor &barva) { PrijmiBarvuZObrazovky(barva); });
    connect(vyber, &TVyberZObrazovky::Zruseno, this, [this] { KonecVyberuZObrazovky(); });
    connect(vyber, &TVyberZObrazovky::Nedostupny, this, [this](const QString &zprava) {
        KonecVyberuZObrazovky();
        ZobrazZpravu(zprava);
    });
    ZobrazVyberProbiha(true);
    vyber->Zacni();
}

void THlavni::ZobrazVyberProbiha(bool probiha)
{
    // The button stays pressed while a pick runs, and its tip says that
    // pressing it again starts the pick anew.
    Akce_VyberZObrazovky->setCheckable(probiha);
    Akce_VyberZObrazovky->setChecked(probiha);
    Akce_VyberZObrazovky->setToolTip(
        probiha ? tr("Probíhá výběr barvy z obrazovky; opětovným stiskem začne znovu (%1)")
                      .arg(Akce_VyberZObrazovky->shortcut().toString(QKeySequence::NativeText))
                : m_tipVyberu);
}

void THlavni::KonecVyberuZObrazovky()
{
    // The picker is still inside its own signal; it goes once that returns.
    if (m_vyberZObrazovky)
        m_vyberZObrazovky.release()->deleteLater();
    ZobrazVyberProbiha(false);
    activateWindow();
}

void THlavni::BarvaZObrazovky(const QColor &barva)
{
    ZapisBarvu(ZQColor(barva));
    SynchronZobrazeni(EPuvodZmeny::VyberZObrazovky);
    if (!IniHodnoty.KopirovatPoVyberu)
        return;
    // A Wayland compositor ignores a clipboard set without an input event of
    // Pigmo's newer than the clipboard's; the pick's own input was the
    // portal's, so only a pick started from Pigmo's window has one.
    if (m_vyberBezVstupu && Wayland::JeWayland() && Wayland::PocetVstupu() == m_vstupPriVyberu)
        KopirujPoVstupu();
    else
        Akce_KopirovatExecute();
}

// The user's closing of the message is the input the compositor waits for.
void THlavni::KopirujPoVstupu()
{
    const quint64 pred = Wayland::PocetVstupu();
    ZobrazZpravu(tr("Barva je vybrána. Do schránky ji Pigmo zkopíruje, až tuto zprávu zavřete: "
                    "schránku mu kompozitor dovolí nastavit jen po vašem vstupu do jeho okna."));
    if (Wayland::PocetVstupu() != pred)
        Akce_KopirovatExecute();
    else
        ZobrazZpravu(
            tr("Barvu se nepodařilo zkopírovat do schránky. Zkopírujte ji tlačítkem Kopírovat."));
}
