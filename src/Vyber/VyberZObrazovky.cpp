#include "Vyber/VyberZObrazovky.h"

#include "Vyber/PortalVyber.h"
#include "Vyber/PrekryvX11.h"

#include <QGuiApplication>

TDruhVyberu ZvolDruhVyberu(const QString &platforma, const QString &volba)
{
    const QString v = volba.trimmed().toLower();
    if (v == QLatin1String("portal"))
        return TDruhVyberu::Portal;
    if (v == QLatin1String("x11"))
        return TDruhVyberu::Prekryv;
    // "wayland", "wayland-egl" and the like.
    return platforma.startsWith(QLatin1String("wayland")) ? TDruhVyberu::Portal
                                                          : TDruhVyberu::Prekryv;
}

std::unique_ptr<TVyberZObrazovky> VytvorVyberZObrazovky(QObject *parent)
{
    const QString volba = qEnvironmentVariable("PIGMO_PICKER");
    if (ZvolDruhVyberu(QGuiApplication::platformName(), volba) == TDruhVyberu::Portal)
        return std::make_unique<TPortalVyber>(parent);
    return std::make_unique<TPrekryvX11>(parent);
}
