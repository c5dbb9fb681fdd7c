#include "util/Aplikace.h"

#include "Jadro/Identita.h"

#include <QGuiApplication>

QIcon IkonaAplikace()
{
    const QIcon zTematu = QIcon::fromTheme(IdAplikace());
    if (!zTematu.isNull())
        return zTematu;
    // The renders of the SVG rather than the SVG itself: drawing an SVG icon
    // needs Qt's SVG plugin, which the program does not depend on. A static
    // library's resources are only linked in when named.
    Q_INIT_RESOURCE(Ikona);
    QIcon ikona;
    for (int rozmer : {16, 22, 24, 32, 48, 64, 128, 256})
        ikona.addFile(QStringLiteral(":/ikona/%1/%2.png").arg(rozmer).arg(IdAplikace()),
                      QSize(rozmer, rozmer));
    return ikona;
}

void NastavIdentituAplikace()
{
    QGuiApplication::setDesktopFileName(IdAplikace());
    QGuiApplication::setWindowIcon(IkonaAplikace());
}
