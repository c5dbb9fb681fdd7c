#include "util/Sluzba.h"

#include "Jadro/Identita.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QTimer>

namespace {
// Where the session has no bus, libdbus would start one of its own (X11
// autolaunch) that outlives Pigmo; nobody could reach this Pigmo there anyway.
bool sbernicePritomna()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
} // namespace

TSluzbaAplikace::TSluzbaAplikace(QObject *parent) : QObject(parent) {}

QString TSluzbaAplikace::Nazev()
{
    return IdAplikace();
}

QString TSluzbaAplikace::Cesta()
{
    return QLatin1Char('/') + IdAplikace().replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString TSluzbaAplikace::Rozhrani()
{
    return IdAplikace();
}

bool TSluzbaAplikace::Zaregistruj(QDBusConnection spojeni)
{
    if (!spojeni.isConnected() || !spojeni.interface())
        return false;
    if (!spojeni.registerObject(Cesta(), this, QDBusConnection::ExportScriptableSlots))
        return false;
    const auto odpoved =
        spojeni.interface()->registerService(Nazev(), QDBusConnectionInterface::QueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
    return odpoved.isValid();
}

void TSluzbaAplikace::Pick()
{
    // After the reply: a pick may open a message box with a loop of its own.
    QMetaObject::invokeMethod(this, &TSluzbaAplikace::VyberPozadan, Qt::QueuedConnection);
}

void NabidniSluzbu(QObject *okno, std::function<void()> vyber)
{
    if (!sbernicePritomna())
        return;
    auto *sluzba = new TSluzbaAplikace(okno);
    QObject::connect(sluzba, &TSluzbaAplikace::VyberPozadan, okno, [vyber] { vyber(); });
    QTimer::singleShot(0, sluzba, [sluzba] { sluzba->Zaregistruj(QDBusConnection::sessionBus()); });
}

bool PozadejBeziciPigmo(int limitMs)
{
    if (!sbernicePritomna())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage zadost =
        QDBusMessage::createMethodCall(TSluzbaAplikace::Nazev(), TSluzbaAplikace::Cesta(),
                                       TSluzbaAplikace::Rozhrani(), QStringLiteral("Pick"));
    // No service file names Pigmo, and none may start it: only a running one answers.
    zadost.setAutoStartService(false);
    return bus.call(zadost, QDBus::Block, limitMs).type() == QDBusMessage::ReplyMessage;
}
