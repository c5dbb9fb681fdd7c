#include "util/Odlozeni.h"

#include <QEvent>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Odlozeni {

namespace {

// Collects the tasks of one window and runs them, in the order they were
// given, once after its first paint; a task given later runs at once from
// the event loop.
class THlidacVykresleni : public QObject {
public:
    static THlidacVykresleni *pro(QWidget *okno)
    {
        for (QObject *dite : okno->children())
            if (auto *hlidac = dynamic_cast<THlidacVykresleni *>(dite))
                return hlidac;
        return new THlidacVykresleni(okno);
    }

    void pridej(std::function<void()> ukol)
    {
        if (m_vykresleno)
            QTimer::singleShot(0, this, std::move(ukol));
        else
            m_ukoly << std::move(ukol);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (objekt == m_okno && udalost->type() == QEvent::Paint) {
            m_okno->removeEventFilter(this);
            // The frame is flushed to the screen after the paint event
            // returns; the tasks come after it.
            QTimer::singleShot(0, this, [this] { spust(); });
        }
        return false;
    }

private:
    explicit THlidacVykresleni(QWidget *okno) : QObject(okno), m_okno(okno)
    {
        okno->installEventFilter(this);
    }

    void spust()
    {
        m_vykresleno = true;
        // A task may give another one.
        const QList<std::function<void()>> ukoly = std::exchange(m_ukoly, {});
        for (const auto &ukol : ukoly)
            ukol();
#ifdef __GLIBC__
        // Start-up builds large structures that it drops at once (reading
        // the icon theme's index alone takes about 1 MB); glibc keeps the
        // freed pages of its heap until they are reused, so they go back.
        malloc_trim(0);
#endif
    }

    QWidget *m_okno;
    QList<std::function<void()>> m_ukoly;
    bool m_vykresleno = false;
};

} // namespace

void PoVykresleni(QWidget *okno, std::function<void()> ukol)
{
    THlidacVykresleni::pro(okno)->pridej(std::move(ukol));
}

} // namespace Odlozeni
