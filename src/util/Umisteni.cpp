#include "util/Umisteni.h"

#include "util/Platforma.h"
#include "util/Wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Umisteni {

namespace {

// Distance between two rectangles; zero where they touch or overlap.
double vzdalenost(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(double(dx), double(dy));
}

// The corner that puts `okno` inside `plocha`; a window larger than the area
// keeps its top-left corner (and title bar) in it.
QPoint dovnitr(const QRect &okno, const QRect &plocha)
{
    const int x = std::max(plocha.left(), std::min(okno.left(), plocha.right() + 1 - okno.width()));
    const int y = std::max(plocha.top(), std::min(okno.top(), plocha.bottom() + 1 - okno.height()));
    return QPoint(x, y);
}

bool zakryva(const QRect &okno, const QList<QRect> &chranene)
{
    return std::any_of(chranene.begin(), chranene.end(),
                       [&okno](const QRect &r) { return okno.intersects(r); });
}

} // namespace

bool PolohaOkenZnama()
{
    return !Wayland::JeWayland();
}

QPoint PolohaNaObrazovkach(QPoint ulozena, QSize velikost, const QList<QRect> &obrazovky,
                           const QList<QRect> &dostupne)
{
    const QRect titulek(ulozena, QSize(std::max(velikost.width(), 1), VyskaTitulku));
    qsizetype nejblizsi = -1;
    double nejmensi = 0;
    for (qsizetype i = 0; i < obrazovky.size(); ++i) {
        if (titulek.intersects(obrazovky[i]))
            return ulozena;
        const double d = vzdalenost(titulek, obrazovky[i]);
        if (nejblizsi < 0 || d < nejmensi) {
            nejblizsi = i;
            nejmensi = d;
        }
    }
    if (nejblizsi < 0)
        return ulozena;
    const QRect plocha = dostupne.value(nejblizsi, obrazovky[nejblizsi]);
    return dovnitr(QRect(ulozena, velikost), plocha);
}

QPoint NaObrazovce(QPoint ulozena, QSize velikost, const QList<QRect> &obrazovky)
{
    return PolohaNaObrazovkach(ulozena, velikost, obrazovky, obrazovky);
}

QPoint Vedle(const QRect &hlavni, QSize velikost, const QRect &plocha, const QList<QRect> &chranene,
             int mezera)
{
    const int vpravo = hlavni.right() + 1 + mezera;
    const int vlevo = hlavni.left() - mezera - velikost.width();
    if (!plocha.isValid())
        return {vpravo, hlavni.top()};
    if (vpravo + velikost.width() <= plocha.right() + 1)
        return dovnitr(QRect({vpravo, hlavni.top()}, velikost), plocha);
    if (vlevo >= plocha.left())
        return dovnitr(QRect({vlevo, hlavni.top()}, velikost), plocha);

    // No side has room: the edge farthest from the main window's centre.
    const bool kPravemu =
        hlavni.center().x() - plocha.left() < plocha.right() - hlavni.center().x();
    const int x = kPravemu ? plocha.right() + 1 - velikost.width() : plocha.left();
    QPoint pozice = dovnitr(QRect({x, hlavni.top()}, velikost), plocha);
    if (!zakryva(QRect(pozice, velikost), chranene))
        return pozice;
    // The heights at which the window just clears a protected rectangle,
    // nearest to the main window's top first.
    QList<int> vysky;
    for (const QRect &r : chranene)
        vysky << r.bottom() + 1 << r.top() - velikost.height();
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

namespace {
// Once a moved window is shown, its frame is known (before the first window
// shows no frame is): it is put inside its screen again with it.
class TDorovnani : public QObject {
public:
    explicit TDorovnani(QWidget *okno) : QObject(okno), m_okno(okno)
    {
        okno->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (const QScreen *s = m_okno->screen())
                    m_okno->move(dovnitr(m_okno->frameGeometry(), s->availableGeometry()));
                deleteLater();
            });
        return false;
    }

private:
    QWidget *m_okno;
};
} // namespace

void ObnovPolohu(QWidget *okno, QPoint ulozena)
{
    QList<QRect> obrazovky, dostupne;
    for (const QScreen *s : QGuiApplication::screens()) {
        obrazovky << s->geometry();
        dostupne << s->availableGeometry();
    }
    const QSize vnejsi = okno->size() + Platforma::OkrajeRamu(okno);
    const QPoint poloha = PolohaNaObrazovkach(ulozena, vnejsi, obrazovky, dostupne);
    okno->move(poloha);
    if (poloha != ulozena && !okno->isVisible())
        new TDorovnani(okno);
}

} // namespace Umisteni
