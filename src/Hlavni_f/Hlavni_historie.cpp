// The tools window beside the main window, and which colours the history
// keeps.
#include "Hlavni_f/Hlavni.h"

#include "Nastroje_f/Nastroje.h"
#include "Palety_f/Palety.h"
#include "ui_Hlavni.h"

void THlavni::Akce_NastrojeExecute()
{
    if (!m_nastroje) {
        m_nastroje = new TNastroje(IniHodnoty, m_historie, this);
        connect(m_nastroje, &TNastroje::BarvaVybrana, this, &THlavni::NastrojeVybralyBarvu);
        connect(m_nastroje, &TNastroje::PaletyVyzadany, this, &THlavni::Akce_PaletyExecute);
    }
    if (m_nastroje->isVisible()) {
        m_nastroje->hide();
        return;
    }
    m_nastroje->Zobraz(BarvaSwatche());
    m_nastroje->Umisti();
    m_nastroje->show();
    m_nastroje->raise();
    m_nastroje->activateWindow();
}

void THlavni::ZobrazVNastrojich()
{
    // A hidden window catches up when it is shown.
    if (m_nastroje && m_nastroje->isVisible())
        m_nastroje->Zobraz(BarvaSwatche());
    if (m_palety && m_palety->isVisible())
        m_palety->Zobraz(BarvaSwatche());
}

// Every other origin is a command that gives one finished colour (paste,
// palette, eyedropper, colour dialog, list, inversion, contrast, the tools),
// so it counts at once; a source added later does too.
void THlavni::UsazeniPoSynchronizaci(EPuvodZmeny puvod)
{
    if (JePostupnaZmena(puvod)) {
        m_casovacUsazeni.start();
        return;
    }
    m_casovacUsazeni.stop();
    // The stored colour and black at start-up were chosen in no way by the
    // user; a colour from the history is already in it and keeps its place.
    if (puvod == EPuvodZmeny::Create && !(m_barvaZArgumentu && m_importBezChyby))
        return;
    if (puvod == EPuvodZmeny::Historie)
        return;
    // A malformed text may have changed a channel or two; that is no choice.
    if (puvod == EPuvodZmeny::Vlozit && !m_importBezChyby)
        return;
    m_historie.Zaznamenej(BarvaSwatche());
}

void THlavni::CasovacUsazeniVyprsel()
{
    // A drag held still is not finished; its release refreshes and starts
    // the wait again.
    for (const QSlider *s : {ui->RTrack, ui->GTrack, ui->BTrack})
        if (s->isSliderDown())
            return;
    if (m_nastroje && m_nastroje->Tazeni())
        return;
    m_historie.Zaznamenej(BarvaSwatche());
}

// The tools window's place, for Pigmo.ini at close.
void THlavni::ZapamatujNastroje()
{
    if (!m_nastroje || !m_nastroje->Umisteno())
        return;
    IniHodnoty.NastrojeZleva = m_nastroje->x();
    IniHodnoty.NastrojeZhora = m_nastroje->y();
}

// A colour still waiting at close has stood still until the end.
void THlavni::DokonciUsazeni()
{
    if (!m_casovacUsazeni.isActive())
        return;
    m_casovacUsazeni.stop();
    m_historie.Zaznamenej(BarvaSwatche());
}
