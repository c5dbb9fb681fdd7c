#include "util/Aplikace.h"

#include "Jadro/Identita.h"
#include "util/Odlozeni.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <iterator>

namespace {

constexpr int rozmeryIkony[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Read as what it is: left to guess, Qt loads every image plugin to ask
// whether one of them claims the file.
QImage ctiPng(const QString &cesta)
{
    QImageReader ctenar(cesta, "png");
    ctenar.setAutoDetectImageFormat(false);
    return ctenar.read();
}

// The renders of the SVG rather than the SVG itself: drawing an SVG icon
// needs Qt's SVG plugin, which the program does not depend on. Each is
// decoded when a size is asked for and then dropped: a window hands all
// sizes to the window system once when it is made, and keeping them decoded
// would hold about 360 KB for the whole run.
class TIkonaZeZdroju : public QIconEngine {
public:
    QPixmap pixmap(const QSize &velikost, QIcon::Mode rezim, QIcon::State stav) override
    {
        const int strana = qMax(velikost.width(), velikost.height());
        int rozmer = rozmeryIkony[std::size(rozmeryIkony) - 1];
        for (int r : rozmeryIkony)
            if (r >= strana) {
                rozmer = r;
                break;
            }
        QPixmap obraz = nactiPng(rozmer);
        // A plain icon of the one render draws the disabled and selected
        // looks the way every other icon does.
        if (rezim != QIcon::Normal)
            return QIcon(obraz).pixmap(velikost, rezim, stav);
        // The normal look scaled here as a plain icon scales it: a plain icon
        // would also keep every render it made in QPixmapCache, all eight of
        // them (360 KB) once the window system has taken the window icon.
        QSize cil = obraz.size();
        if (cil.width() > velikost.width() || cil.height() > velikost.height())
            cil.scale(velikost, Qt::KeepAspectRatio);
        if (cil != obraz.size())
            obraz = obraz.scaled(cil, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return obraz;
    }

    void paint(QPainter *malir, const QRect &obdelnik, QIcon::Mode rezim,
               QIcon::State stav) override
    {
        malir->drawPixmap(obdelnik, pixmap(obdelnik.size(), rezim, stav));
    }

    QSize actualSize(const QSize &velikost, QIcon::Mode, QIcon::State) override
    {
        const int strana = qMin(velikost.width(), velikost.height());
        return QSize(strana, strana);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> velikosti;
        for (int r : rozmeryIkony)
            velikosti << QSize(r, r);
        return velikosti;
    }

    QIconEngine *clone() const override { return new TIkonaZeZdroju; }

private:
    static QPixmap nactiPng(int rozmer)
    {
        return QPixmap::fromImage(
            ctiPng(QStringLiteral(":/ikona/%1/%2.png").arg(rozmer).arg(IdAplikace())));
    }
};

} // namespace

QIcon IkonaKapatka()
{
    Q_INIT_RESOURCE(Ikona);
    QIcon ikona;
    for (int rozmer : {16, 32})
        ikona.addPixmap(QPixmap::fromImage(ctiPng(QStringLiteral(":/kapatko/%1.png").arg(rozmer))));
    return ikona;
}

QIcon IkonaAplikace()
{
    const QIcon zTematu = QIcon::fromTheme(IdAplikace());
    if (!zTematu.isNull())
        return zTematu;
    // A static library's resources are only linked in when named.
    Q_INIT_RESOURCE(Ikona);
    return QIcon(new TIkonaZeZdroju);
}

void NastavIdentituAplikace(QWidget *prvniOkno)
{
    QGuiApplication::setDesktopFileName(IdAplikace());
    Odlozeni::PoVykresleni(prvniOkno, [] { QGuiApplication::setWindowIcon(IkonaAplikace()); });
}
