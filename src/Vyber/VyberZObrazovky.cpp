#include "Vyber/VyberZObrazovky.h"

#include "Vyber/PortalVyber.h"
#include "Vyber/PrekryvX11.h"
#include "Vyber/ZmrazenyObraz.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>

namespace {

// Xwayland announces itself with an extension of its name.
bool serverJeXwayland()
{
#if QT_CONFIG(xcb)
    if (!qGuiApp)
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const char nazev[] = "XWAYLAND";
    xcb_query_extension_reply_t *odpoved = xcb_query_extension_reply(
        c, xcb_query_extension(c, uint16_t(std::strlen(nazev)), nazev), nullptr);
    const bool ano = odpoved && odpoved->present;
    std::free(odpoved);
    return ano;
#else
    return false;
#endif
}

} // namespace

TSezeni TSezeni::Zjisti()
{
    TSezeni s;
    s.platforma = QGuiApplication::platformName();
    s.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                qEnvironmentVariable("XDG_SESSION_TYPE")
                        .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    s.xwayland = s.platforma == QLatin1String("xcb") && serverJeXwayland();
    s.izolovane = QFileInfo::exists(QStringLiteral("/.flatpak-info"));
    return s;
}

TDruhVyberu ZvolDruhVyberu(const TSezeni &sezeni, const QString &volba)
{
    const QString v = volba.trimmed().toLower();
    if (v == QLatin1String("portal"))
        return TDruhVyberu::Portal;
    if (v == QLatin1String("x11"))
        return TDruhVyberu::Prekryv;
    // An X client under Wayland sees no Wayland window's pixels (they read
    // as black), and a sandbox sees none at all: only the portal can pick.
    if (sezeni.platforma.startsWith(QLatin1String("wayland")) || sezeni.wayland ||
        sezeni.xwayland || sezeni.izolovane)
        return TDruhVyberu::Portal;
    return TDruhVyberu::Prekryv;
}

std::unique_ptr<TVyberZObrazovky> VytvorVyberZObrazovky(QObject *parent, const TVolbyVyberu &volby)
{
    const QString volba = qEnvironmentVariable("PIGMO_PICKER");
    if (ZvolDruhVyberu(TSezeni::Zjisti(), volba) == TDruhVyberu::Prekryv)
        return std::make_unique<TPrekryvX11>(parent);
    const QWidget *okno = qobject_cast<QWidget *>(parent);
    if (volby.vyberDesktopu)
        return std::make_unique<TPortalVyber>(parent, okno);
    return std::make_unique<TZmrazenyObraz>(parent, okno);
}

QString OznaceniOkna(const QWidget *okno)
{
    // On Wayland the name is a handle exported for each request (see
    // TExportOkna); an empty name is allowed.
    if (!okno || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();
    const WId id = okno->window()->internalWinId();
    return id ? QStringLiteral("x11:%1").arg(quint64(id), 0, 16) : QString();
}
