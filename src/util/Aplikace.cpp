#include "util/Aplikace.h"

#include "Jadro/Identita.h"
#include "util/Odlozeni.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace {

// Read as what it is: left to guess, Qt loads every image plugin to ask
// whether one of them claims the file.
QImage ctiPng(const QString &cesta)
{
    QImageReader ctenar(cesta, "png");
    ctenar.setAutoDetectImageFormat(false);
    return ctenar.read();
}

// An icon of PNG renders in the resources, a square each, decoded when a size
// is first asked for: reading an image makes Qt read the metadata of every
// image plugin first, which should not delay the first window.
class TIkonaZeZdroju : public QIconEngine {
public:
    // `vzorCesty` names the render of a size by %1. With `ponechat` off, each
    // render is dropped once drawn.
    TIkonaZeZdroju(QString vzorCesty, QList<int> rozmery, bool ponechat)
        : m_vzorCesty(std::move(vzorCesty)), m_rozmery(std::move(rozmery)), m_ponechat(ponechat)
    {
    }

    QPixmap pixmap(const QSize &velikost, QIcon::Mode rezim, QIcon::State stav) override
    {
        const int strana = qMax(velikost.width(), velikost.height());
        int rozmer = m_rozmery.last();
        for (int r : std::as_const(m_rozmery))
            if (r >= strana) {
                rozmer = r;
                break;
            }
        QPixmap obraz = render(rozmer);
        // A plain icon of the one render draws the disabled and selected
        // looks the way every other icon does.
        if (rezim != QIcon::Normal)
            return QIcon(obraz).pixmap(velikost, rezim, stav);
        // The normal look scaled here as a plain icon scales it: a plain icon
        // would also keep every render it made in QPixmapCache.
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
        for (int r : std::as_const(m_rozmery))
            velikosti << QSize(r, r);
        return velikosti;
    }

    QIconEngine *clone() const override { return new TIkonaZeZdroju(*this); }

private:
    QPixmap render(int rozmer)
    {
        if (const auto nactena = m_nactene.constFind(rozmer); nactena != m_nactene.cend())
            return *nactena;
        const QPixmap obraz = QPixmap::fromImage(ctiPng(m_vzorCesty.arg(rozmer)));
        if (m_ponechat)
            m_nactene.insert(rozmer, obraz);
        return obraz;
    }

    QString m_vzorCesty;
    QList<int> m_rozmery;
    bool m_ponechat;
    QHash<int, QPixmap> m_nactene;
};

} // namespace

QIcon IkonaKapatka()
{
    Q_INIT_RESOURCE(Ikona);
    // Small and drawn again with every hover, so kept once decoded.
    return QIcon(new TIkonaZeZdroju(QStringLiteral(":/kapatko/%1.png"), {16, 32}, true));
}

QIcon IkonaAplikace()
{
    const QIcon zTematu = QIcon::fromTheme(IdAplikace());
    if (!zTematu.isNull())
        return zTematu;
    // A static library's resources are only linked in when named.
    Q_INIT_RESOURCE(Ikona);
    // The renders of the SVG rather than the SVG itself: drawing an SVG icon
    // needs Qt's SVG plugin, which the program does not depend on. A window
    // hands all sizes to the window system once when it is made; kept
    // decoded, they would hold about 360 KB for the whole run.
    return QIcon(new TIkonaZeZdroju(QStringLiteral(":/ikona/%1/") + IdAplikace()
                                        + QStringLiteral(".png"),
                                    {16, 22, 24, 32, 48, 64, 128, 256}, false));
}

void NastavIdentituAplikace(QWidget *prvniOkno)
{
    QGuiApplication::setDesktopFileName(IdAplikace());
    Odlozeni::PoVykresleni(prvniOkno, [] { QGuiApplication::setWindowIcon(IkonaAplikace()); });
}
