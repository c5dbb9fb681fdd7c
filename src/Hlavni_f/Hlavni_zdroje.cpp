// Launchers of the secondary colour sources: the web palette, the picture
// eyedropper and picking from the screen.
#include "Hlavni_f/Hlavni.h"

#include "TabulkaBarev_f/TabulkaBarev.h"
#include "Vyber/VyberZObrazovky.h"
#include "Web_f/Web.h"
#include "ui_Hlavni.h"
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
    SynchronZobrazeni(QStringLiteral("Web"));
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
    SynchronZobrazeni(QStringLiteral("Tl_TabulkaBarev"));
}

void THlavni::Akce_VyberZObrazovkyExecute()
{
    if (m_vyberZObrazovky)
        return;
    m_vyberZObrazovky = VytvorVyberZObrazovky(this);
    TVyberZObrazovky *vyber = m_vyberZObrazovky.get();
    connect(vyber, &TVyberZObrazovky::Vybrano, this, [this](const QColor &barva) {
        KonecVyberuZObrazovky();
        PrijmiBarvuZObrazovky(barva);
    });
    connect(vyber, &TVyberZObrazovky::Zruseno, this, [this] { KonecVyberuZObrazovky(); });
    connect(vyber, &TVyberZObrazovky::Nedostupny, this, [this](const QString &zprava) {
        KonecVyberuZObrazovky();
        ZobrazZpravu(zprava);
    });
    vyber->Zacni();
}

void THlavni::KonecVyberuZObrazovky()
{
    // The picker is still inside its own signal; it goes once that returns.
    if (m_vyberZObrazovky)
        m_vyberZObrazovky.release()->deleteLater();
    activateWindow();
}

void THlavni::BarvaZObrazovky(const QColor &barva)
{
    ZapisBarvu(ZQColor(barva));
    SynchronZobrazeni(QStringLiteral("Akce_VyberZObrazovky"));
    if (IniHodnoty.KopirovatPoVyberu)
        Akce_KopirovatExecute();
}
