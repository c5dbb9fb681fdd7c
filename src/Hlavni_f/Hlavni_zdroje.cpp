// Launchers of the secondary colour sources: the web palette and the
// picture eyedropper.
#include "Hlavni_f/Hlavni.h"

#include "TabulkaBarev_f/TabulkaBarev.h"
#include "Web_f/Web.h"
#include "ui_Hlavni.h"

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
    }
    if (vysledek != 1)
        return;
    // The accepted colour travels through the settings record.
    const TColor barva = TColor(IniHodnoty.TabulkaVybranaBarva);
    ZapisBarvu(barva);
    SynchronZobrazeni(QStringLiteral("Tl_TabulkaBarev"));
}
