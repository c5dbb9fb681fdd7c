#include "Jadro/Historie.h"

THistorie::THistorie(QObject *parent) : QObject(parent) {}

void THistorie::Zaznamenej(TColor barva)
{
    if (barva > MaxBarva)
        return;
    if (!m_barvy.isEmpty() && m_barvy.front() == barva)
        return;
    m_barvy.removeOne(barva);
    m_barvy.prepend(barva);
    if (m_barvy.size() > MaxBarev)
        m_barvy.resize(MaxBarev);
    emit Zmenena();
}

void THistorie::Vymaz()
{
    if (m_barvy.isEmpty())
        return;
    m_barvy.clear();
    emit Zmenena();
}

void THistorie::Nastav(const QList<TColor> &barvy)
{
    QList<TColor> nove;
    for (TColor barva : barvy) {
        if (nove.size() == MaxBarev)
            break;
        if (barva <= MaxBarva && !nove.contains(barva))
            nove.append(barva);
    }
    if (nove == m_barvy)
        return;
    m_barvy = nove;
    emit Zmenena();
}
