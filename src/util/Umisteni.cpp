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
