#include "util/Aplikace.h"

#include "Jadro/Identita.h"
#include "util/Odlozeni.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

// Read as what they are: left to guess, Qt loads every image plugin to ask
// whether one of them claims the file.
QPixmap nactiPng(const QString &cesta)
{
    QImageReader ctenar(cesta, "png");
    ctenar.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(ctenar.read());
}

} // namespace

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
        ikona.addPixmap(
            nactiPng(QStringLiteral(":/ikona/%1/%2.png").arg(rozmer).arg(IdAplikace())));
    return ikona;
}

void NastavIdentituAplikace(QWidget *prvniOkno)
{
    QGuiApplication::setDesktopFileName(IdAplikace());
    Odlozeni::PoVykresleni(prvniOkno, [] { QGuiApplication::setWindowIcon(IkonaAplikace()); });
}
