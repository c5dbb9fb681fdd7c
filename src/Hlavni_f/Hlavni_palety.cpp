// The palettes window, opened from the tools window.
#include "Hlavni_f/Hlavni.h"

#include "Jadro/Obrazek.h"
#include "Palety_f/Palety.h"
#include "util/Platforma.h"

#include <QCoreApplication>

void THlavni::Akce_PaletyExecute()
{
    if (!m_palety) {
        m_palety = new TPalety(Platforma::AdresarPalet(), m_historie, this);
        m_palety->NastavZdrojObrazku([this](QString *chyba) { return ObrazekKapatka(chyba); });
        // A clicked colour takes the tools window's way in.
        connect(m_palety, &TPalety::BarvaVybrana, this, &THlavni::NastrojeVybralyBarvu);
    }
    m_palety->Zobraz(BarvaSwatche());
    m_palety->show();
    m_palety->raise();
    m_palety->activateWindow();
}

// The eyedropper's last picture, or before it was opened the list picture
// it would open with.
QImage THlavni::ObrazekKapatka(QString *chyba) const
{
    if (!m_obrazekKapatka.isNull())
        return m_obrazekKapatka;
    const QString jmeno = IniHodnoty.TabulkaVybranyObrazek;
    if (jmeno.isEmpty()) {
        *chyba = QCoreApplication::translate("THlavni", "Kapátko zatím neukázalo žádný obrázek.");
        return QImage();
    }
    return NactiBmp(AdresarProgramu + jmeno, jmeno, chyba);
}
