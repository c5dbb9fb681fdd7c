#include "Vyber/PortalVyber.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <QtMath>

namespace {

const QString sluzba = QStringLiteral("org.freedesktop.portal.Desktop");
const QString cesta = QStringLiteral("/org/freedesktop/portal/desktop");
const QString rozhrani = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString rozhraniPozadavku = QStringLiteral("org.freedesktop.portal.Request");

// PickColor appeared in version 2 of the interface.
constexpr uint NejnizsiVerze = 2;

// The portal gives each channel as a fraction; 0.5 must become 128, as the
// desktop's own picker would show it, not 127.
int kanal(double podil)
{
    if (!(podil >= 0.0))
        return 0;
    return qMin(255, qRound(podil * 255.0));
}

bool prectiBarvu(const QVariant &hodnota, QColor *barva)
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
    *barva = QColor(kanal(r), kanal(g), kanal(b));
    return true;
}

} // namespace

TPortalVyber::TPortalVyber(QObject *parent) : TVyberZObrazovky(parent) {}

TPortalVyber::~TPortalVyber()
{
    if (!m_bezi || m_cestaPozadavku.isEmpty())
        return;
    // Leaving the desktop's picker open after its caller is gone would
    // confuse the user; the portal closes it on Request.Close.
    QDBusConnection spojeni = QDBusConnection::sessionBus();
    spojeni.call(QDBusMessage::createMethodCall(sluzba, m_cestaPozadavku, rozhraniPozadavku,
                                                QStringLiteral("Close")),
                 QDBus::NoBlock);
    PrestanSledovat();
}

QString TPortalVyber::ZpravaNedostupny()
{
    // Broken into lines: the message box is centred by its unwrapped width.
    return tr("Výběr barvy z obrazovky není v tomto sezení k dispozici:\n"
              "chybí desktopový portál, který by jej nabízel.\n"
              "Přináší jej balíček xdg-desktop-portal spolu s částí pro vaše prostředí\n"
              "(například xdg-desktop-portal-gnome, -kde nebo -wlr).");
}

void TPortalVyber::Zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
    QDBusConnection spojeni = QDBusConnection::sessionBus();
    if (!spojeni.isConnected()) {
        // Reported from the event loop, as every other outcome.
        QMetaObject::invokeMethod(
            this, [this] { Nedostupnost(); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage dotaz = QDBusMessage::createMethodCall(
        sluzba, cesta, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    dotaz << rozhrani << QStringLiteral("version");
    auto *volani = new QDBusPendingCallWatcher(spojeni.asyncCall(dotaz), this);
    connect(volani, &QDBusPendingCallWatcher::finished, this, &TPortalVyber::VerzeZjistena);
}

void TPortalVyber::VerzeZjistena(QDBusPendingCallWatcher *volani)
{
    volani->deleteLater();
    const QDBusPendingReply<QDBusVariant> odpoved = *volani;
    if (odpoved.isError() || odpoved.value().variant().toUInt() < NejnizsiVerze) {
        Nedostupnost();
        return;
    }
    ZavolejPickColor();
}

void TPortalVyber::ZavolejPickColor()
{
    QDBusConnection spojeni = QDBusConnection::sessionBus();
    // The request's path is known before the call; subscribing first means
    // a desktop that answers at once cannot beat us to it.
    const QString token = QStringLiteral("pigmo%1").arg(QRandomGenerator::global()->generate());
    QString odesilatel = spojeni.baseService().mid(1);
    odesilatel.replace(QLatin1Char('.'), QLatin1Char('_'));
    SledujPozadavek(
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(odesilatel, token));

    // A portal that goes away mid-pick would otherwise leave us waiting forever.
    m_hlidacSluzby =
        new QDBusServiceWatcher(sluzba, spojeni, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_hlidacSluzby, &QDBusServiceWatcher::serviceUnregistered, this,
            &TPortalVyber::Nedostupnost);

    QDBusMessage zprava =
        QDBusMessage::createMethodCall(sluzba, cesta, rozhrani, QStringLiteral("PickColor"));
    zprava << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *volani = new QDBusPendingCallWatcher(spojeni.asyncCall(zprava), this);
    connect(volani, &QDBusPendingCallWatcher::finished, this, &TPortalVyber::VolaniPrijato);
}

void TPortalVyber::VolaniPrijato(QDBusPendingCallWatcher *volani)
{
    volani->deleteLater();
    if (!m_bezi)
        return;
    const QDBusPendingReply<QDBusObjectPath> odpoved = *volani;
    if (odpoved.isError()) {
        Nedostupnost();
        return;
    }
    // Portals older than the handle_token convention choose the path themselves.
    const QString skutecna = odpoved.value().path();
    if (skutecna != m_cestaPozadavku)
        SledujPozadavek(skutecna);
}

void TPortalVyber::SledujPozadavek(const QString &novaCesta)
{
    PrestanSledovat();
    m_cestaPozadavku = novaCesta;
    QDBusConnection::sessionBus().connect(sluzba, m_cestaPozadavku, rozhraniPozadavku,
                                          QStringLiteral("Response"), this,
                                          SLOT(Odpoved(uint, QVariantMap)));
}

void TPortalVyber::PrestanSledovat()
{
    if (m_cestaPozadavku.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(sluzba, m_cestaPozadavku, rozhraniPozadavku,
                                             QStringLiteral("Response"), this,
                                             SLOT(Odpoved(uint, QVariantMap)));
    m_cestaPozadavku.clear();
}

void TPortalVyber::Skonci()
{
    m_bezi = false;
    PrestanSledovat();
    delete m_hlidacSluzby;
    m_hlidacSluzby = nullptr;
}

void TPortalVyber::Nedostupnost()
{
    if (!m_bezi)
        return;
    Skonci();
    emit Nedostupny(ZpravaNedostupny());
}

void TPortalVyber::Odpoved(uint odpoved, const QVariantMap &vysledky)
{
    if (!m_bezi)
        return;
    // 0 picked, 1 cancelled by the user, 2 ended in another way.
    QColor barva;
    if (odpoved == 0 && prectiBarvu(vysledky.value(QStringLiteral("color")), &barva)) {
        Skonci();
        emit Vybrano(barva);
    } else if (odpoved == 1) {
        Skonci();
        emit Zruseno();
    } else {
        Nedostupnost();
    }
}
