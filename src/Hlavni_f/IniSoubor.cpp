#include "Hlavni_f/IniSoubor.h"

// Placeholder until the settings file lands: reads defaults, writes nothing.
TIniSoubor::TIniSoubor(QString cesta) : m_cesta(std::move(cesta)) {}

void TIniSoubor::Nacti(TIniHodnoty &hodnoty, TStartHodnoty &start) const
{
    hodnoty = TIniHodnoty();
    start = TStartHodnoty();
}

bool TIniSoubor::ZapisPriZavreni(const TIniHodnoty &, int, int, int, QString *) const { return true; }

bool TIniSoubor::ZapisNastaveni(const TIniHodnoty &, QString *) const { return true; }
