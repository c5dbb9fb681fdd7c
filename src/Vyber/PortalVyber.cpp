#include "Vyber/PortalVyber.h"

#include "Vyber/PortalPozadavek.h"

#include <QDBusArgument>
#include <QWidget>
#include <QtMath>

#include <cmath>

namespace {

// PickColor appeared in version 2 of the interface.
constexpr uint NejnizsiVerze = 2;

// The portal gives each channel as a fraction; 0.5 must become 128, as the
// desktop's own picker would show it, not 127. Values past the ends are held
// there (a colour-managed desktop may give a little more than 1).
int kanal(double podil)
{
    return qRound(std::clamp(podil, 0.0, 1.0) * 255.0);
}

} // namespace

TPortalVyber::TPortalVyber(QObject *parent, const QWidget *okno)
    : TVyberZObrazovky(parent), m_okno(okno)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(VychoziLimit);
    connect(&m_limit, &QTimer::timeout, this, [this] { Oznam(ZpravaBezOdpovedi()); });
}

TPortalVyber::~TPortalVyber()
{
    // Closes the desktop's picker if it is still open.
    delete m_pozadavek;
}

QString TPortalVyber::ZpravaNedostupny()
{
    // Broken into lines: the message box is centred by its unwrapped width.
    return tr("Výběr barvy z obrazovky není v tomto sezení k dispozici:\n"
              "chybí desktopový portál, který by jej nabízel.\n"
              "Přináší jej balíček xdg-desktop-portal spolu s částí pro vaše prostředí\n"
              "(například xdg-desktop-portal-gnome, -kde nebo -wlr).");
}

QString TPortalVyber::ZpravaSelhani()
{
    return tr("Výběr barvy z obrazovky se nezdařil:\n"
              "desktopové prostředí jej ukončilo chybou.");
}

QString TPortalVyber::ZpravaBezOdpovedi()
{
    return tr("Výběr barvy z obrazovky byl zrušen:\n"
              "desktopové prostředí na něj neodpovědělo do dvou minut.");
}

bool TPortalVyber::PrectiBarvu(const QVariant &hodnota, QColor *barva)
{
    if (!hodnota.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = hodnota.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    // No colour is infinite or not a number; such an answer is broken.
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b))
        return false;
    *barva = QColor(kanal(r), kanal(g), kanal(b));
    return true;
}

void TPortalVyber::Zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
    Znovu();
}

void TPortalVyber::Znovu()
{
    if (!m_bezi)
        return;
    // The old request is closed first: its answer, should one still come,
    // goes nowhere.
    delete m_pozadavek;
    m_pozadavek = new TPortalPozadavek(QStringLiteral("PickColor"), NejnizsiVerze, m_okno,
                                       QVariantMap(), this);
    connect(m_pozadavek, &TPortalPozadavek::Odpoved, this, &TPortalVyber::Odpoved);
    connect(m_pozadavek, &TPortalPozadavek::Selhalo, this, [this] { Oznam(ZpravaNedostupny()); });
    m_limit.start();
    m_pozadavek->Posli();
}

void TPortalVyber::Konec()
{
    m_bezi = false;
    m_limit.stop();
    if (m_pozadavek) {
        // Closed now; deleted later, as its own signal may be running.
        m_pozadavek->Zavri();
        m_pozadavek->deleteLater();
    }
    m_pozadavek = nullptr;
}

void TPortalVyber::Oznam(const QString &zprava)
{
    if (!m_bezi)
        return;
    Konec();
    emit Nedostupny(zprava);
}

void TPortalVyber::Odpoved(uint odpoved, const QVariantMap &vysledky)
{
    if (!m_bezi)
        return;
    // 0 picked, 1 cancelled by the user, 2 ended in another way.
    QColor barva;
    if (odpoved == 0 && PrectiBarvu(vysledky.value(QStringLiteral("color")), &barva)) {
        Konec();
        emit Vybrano(barva);
    } else if (odpoved == 1) {
        Konec();
        emit Zruseno();
    } else if (odpoved == 2) {
        Oznam(ZpravaSelhani());
    } else {
        Oznam(ZpravaNedostupny());
    }
}
