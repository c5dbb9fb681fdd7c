#include "util/Umisteni.h"

#include <algorithm>
#include <climits>

namespace Umisteni {

namespace {

// The squared distance from `bod` to the nearest point of `r`.
qint64 vzdalenost2(const QRect &r, QPoint bod)
{
    const qint64 dx = bod.x() < r.left() ? r.left() - bod.x() : std::max(0, bod.x() - r.right());
    const qint64 dy = bod.y() < r.top() ? r.top() - bod.y() : std::max(0, bod.y() - r.bottom());
    return dx * dx + dy * dy;
}

// Moves `pozice` so that a window of `velikost` lies inside `plocha`; a
// window larger than the area keeps its top-left corner on it.
QPoint doPlochy(QPoint pozice, QSize velikost, const QRect &plocha)
{
    const int x =
        std::max(plocha.left(), std::min(pozice.x(), plocha.right() + 1 - velikost.width()));
    const int y =
        std::max(plocha.top(), std::min(pozice.y(), plocha.bottom() + 1 - velikost.height()));
    return {x, y};
}

bool zakryva(const QRect &okno, const QList<QRect> &chranene)
{
    return std::any_of(chranene.begin(), chranene.end(),
                       [&okno](const QRect &r) { return okno.intersects(r); });
}

} // namespace

QPoint NaObrazovce(QPoint ulozena, QSize velikost, const QList<QRect> &obrazovky)
{
    if (obrazovky.isEmpty())
        return ulozena;
    const QRect titulek(ulozena, QSize(std::max(1, velikost.width()), VyskaTitulku));
    for (const QRect &o : obrazovky)
        if (o.intersects(titulek))
            return ulozena;
    const QPoint stred = titulek.center();
    const QRect *nejblizsi = &obrazovky.first();
    qint64 nejmensi = LLONG_MAX;
    for (const QRect &o : obrazovky) {
        const qint64 d = vzdalenost2(o, stred);
        if (d < nejmensi) {
            nejmensi = d;
            nejblizsi = &o;
        }
    }
    return doPlochy(ulozena, velikost, *nejblizsi);
}

QPoint Vedle(const QRect &hlavni, QSize velikost, const QRect &plocha, const QList<QRect> &chranene,
             int mezera)
{
    const int vpravo = hlavni.right() + 1 + mezera;
    const int vlevo = hlavni.left() - mezera - velikost.width();
    if (!plocha.isValid())
        return {vpravo, hlavni.top()};
    if (vpravo + velikost.width() <= plocha.right() + 1)
        return doPlochy({vpravo, hlavni.top()}, velikost, plocha);
    if (vlevo >= plocha.left())
        return doPlochy({vlevo, hlavni.top()}, velikost, plocha);

    // No side has room: the edge farthest from the main window's centre.
    const bool kPravemu =
        hlavni.center().x() - plocha.left() < plocha.right() - hlavni.center().x();
    const int x = kPravemu ? plocha.right() + 1 - velikost.width() : plocha.left();
    QPoint pozice = doPlochy({x, hlavni.top()}, velikost, plocha);
    if (!zakryva(QRect(pozice, velikost), chranene))
        return pozice;
    // The heights at which the window just clears a protected rectangle,
    // nearest to the main window's top first.
    QList<int> vysky;
    for (const QRect &r : chranene) {
        vysky << r.bottom() + 1 << r.top() - velikost.height();
    }
    std::sort(vysky.begin(), vysky.end(), [&hlavni](int a, int b) {
        return std::abs(a - hlavni.top()) < std::abs(b - hlavni.top());
    });
    for (int y : vysky) {
        const QPoint kandidat(pozice.x(), y);
        if (y < plocha.top() || y + velikost.height() > plocha.bottom() + 1)
            continue;
        if (!zakryva(QRect(kandidat, velikost), chranene))
            return kandidat;
    }
    return pozice;
}

} // namespace Umisteni
