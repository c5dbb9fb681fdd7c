#include "Vyber/PortalPozadavek.h"

#include "Vyber/ExportOkna.h"
#include "Vyber/VyberZObrazovky.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <QWidget>

namespace {

const QString sluzba = QStringLiteral("org.freedesktop.portal.Desktop");
const QString cestaPortalu = QStringLiteral("/org/freedesktop/portal/desktop");
const QString rozhrani = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString rozhraniPozadavku = QStringLiteral("org.freedesktop.portal.Request");

} // namespace

TPortalPozadavek::TPortalPozadavek(const QString &metoda, uint nejnizsiVerze, const QWidget *okno,
                                   const QVariantMap &volby, QObject *parent)
    : QObject(parent), m_metoda(metoda), m_nejnizsiVerze(nejnizsiVerze), m_okno(okno),
      m_volby(volby)
{
}

TPortalPozadavek::~TPortalPozadavek()
{
    Zavri();
}

void TPortalPozadavek::Posli()
{
    if (m_otevreny)
        return;
    m_otevreny = true;
    QDBusConnection spojeni = QDBusConnection::sessionBus();
    if (!spojeni.isConnected()) {
        // Reported from the event loop, as every other outcome.
        QMetaObject::invokeMethod(
            this, [this] { Selhani(); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage dotaz = QDBusMessage::createMethodCall(
        sluzba, cestaPortalu, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    dotaz << rozhrani << QStringLiteral("version");
    auto *volani = new QDBusPendingCallWatcher(spojeni.asyncCall(dotaz), this);
    connect(volani, &QDBusPendingCallWatcher::finished, this, &TPortalPozadavek::VerzeZjistena);
}

void TPortalPozadavek::Zavri()
{
    if (!m_otevreny)
        return;
    m_otevreny = false;
    if (!m_cesta.isEmpty()) {
        // Leaving the desktop's dialog open after its caller is gone would
        // confuse the user; the portal closes it on Request.Close.
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(sluzba, m_cesta,
                                                                          rozhraniPozadavku,
                                                                          QStringLiteral("Close")),
                                           QDBus::NoBlock);
    }
    PrestanSledovat();
    delete m_hlidacSluzby;
    m_hlidacSluzby = nullptr;
    // The desktop is done with the window: its handle is revoked.
    m_export.reset();
}

void TPortalPozadavek::VerzeZjistena(QDBusPendingCallWatcher *volani)
{
    volani->deleteLater();
    if (!m_otevreny)
        return;
    const QDBusPendingReply<QDBusVariant> odpoved = *volani;
    if (odpoved.isError() || odpoved.value().variant().toUInt() < m_nejnizsiVerze) {
        Selhani();
        return;
    }
    Zavolej();
}

void TPortalPozadavek::Zavolej()
{
    QDBusConnection spojeni = QDBusConnection::sessionBus();
    // The request's path is known before the call; subscribing first means
    // a desktop that answers at once cannot beat us to it.
    const QString token = QStringLiteral("pigmo%1").arg(QRandomGenerator::global()->generate());
    QString odesilatel = spojeni.baseService().mid(1);
    odesilatel.replace(QLatin1Char('.'), QLatin1Char('_'));
    Sleduj(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(odesilatel, token));

    // A portal that goes away mid-request would otherwise leave us waiting forever.
    m_hlidacSluzby =
        new QDBusServiceWatcher(sluzba, spojeni, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_hlidacSluzby, &QDBusServiceWatcher::serviceUnregistered, this,
            &TPortalPozadavek::Selhani);

    QVariantMap volby = m_volby;
    volby.insert(QStringLiteral("handle_token"), token);
    QDBusMessage zprava = QDBusMessage::createMethodCall(sluzba, cestaPortalu, rozhrani, m_metoda);
    zprava << NazevOkna() << volby;
    auto *volani = new QDBusPendingCallWatcher(spojeni.asyncCall(zprava), this);
    connect(volani, &QDBusPendingCallWatcher::finished, this, &TPortalPozadavek::VolaniPrijato);
}

QString TPortalPozadavek::NazevOkna()
{
    // On Wayland the name is a handle exported for this request alone.
    m_export = std::make_unique<TExportOkna>(m_okno);
    const QString wayland = m_export->Oznaceni();
    return wayland.isEmpty() ? OznaceniOkna(m_okno) : wayland;
}

void TPortalPozadavek::VolaniPrijato(QDBusPendingCallWatcher *volani)
{
    volani->deleteLater();
    if (!m_otevreny)
        return;
    const QDBusPendingReply<QDBusObjectPath> odpoved = *volani;
    if (odpoved.isError()) {
        Selhani();
        return;
    }
    // Portals older than the handle_token convention choose the path themselves.
    const QString skutecna = odpoved.value().path();
    if (skutecna != m_cesta)
        Sleduj(skutecna);
}

void TPortalPozadavek::Sleduj(const QString &cesta)
{
    PrestanSledovat();
    m_cesta = cesta;
    QDBusConnection::sessionBus().connect(sluzba, m_cesta, rozhraniPozadavku,
                                          QStringLiteral("Response"), this,
                                          SLOT(Prijata(uint, QVariantMap)));
}

void TPortalPozadavek::PrestanSledovat()
{
    if (m_cesta.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(sluzba, m_cesta, rozhraniPozadavku,
                                             QStringLiteral("Response"), this,
                                             SLOT(Prijata(uint, QVariantMap)));
    m_cesta.clear();
}

void TPortalPozadavek::Selhani()
{
    if (!m_otevreny)
        return;
    Zavri();
    emit Selhalo();
}

void TPortalPozadavek::Prijata(uint odpoved, const QVariantMap &vysledky)
{
    if (!m_otevreny)
        return;
    // Answered: nothing is left to close.
    PrestanSledovat();
    Zavri();
    emit Odpoved(odpoved, vysledky);
}
