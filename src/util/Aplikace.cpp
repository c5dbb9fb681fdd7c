#include "util/Aplikace.h"

#include "Jadro/Identita.h"

#include <QGuiApplication>

namespace {

// The bundled SVG needs Qt's SVG plugin, which the program does not depend
// on; the rendered sizes stand in for it where the plugin is missing.
QIcon vestavenaIkona()
{
    const QString id = IdAplikace();
    QIcon ikona(QStringLiteral(":/ikona/%1.svg").arg(id));
    if (!ikona.isNull())
        return ikona;
    for (int rozmer : {16, 22, 24, 32, 48, 64, 128, 256})
        ikona.addFile(QStringLiteral(":/ikona/%1/%2.png").arg(rozmer).arg(id),
                      QSize(rozmer, rozmer));
    return ikona;
}

} // namespace

QIcon IkonaAplikace()
{
    // A static library's resources are only linked in when named.
    Q_INIT_RESOURCE(Ikona);
    return QIcon::fromTheme(IdAplikace(), vestavenaIkona());
}

void NastavIdentituAplikace()
{
    QGuiApplication::setDesktopFileName(IdAplikace());
    QGuiApplication::setWindowIcon(IkonaAplikace());
}
