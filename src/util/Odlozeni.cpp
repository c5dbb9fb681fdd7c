#include "util/Odlozeni.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace Odlozeni {

namespace {

class THlidacVykresleni : public QObject {
public:
    THlidacVykresleni(QWidget *okno, std::function<void()> ukol)
        : QObject(okno), m_okno(okno), m_ukol(std::move(ukol))
    {
        okno->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (objekt == m_okno && udalost->type() == QEvent::Paint) {
            m_okno->removeEventFilter(this);
            // The frame is flushed to the screen after the paint event
            // returns; the task comes after it.
            QTimer::singleShot(0, m_okno, std::move(m_ukol));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_okno;
    std::function<void()> m_ukol;
};

} // namespace

void PoVykresleni(QWidget *okno, std::function<void()> ukol)
{
    new THlidacVykresleni(okno, std::move(ukol));
}

} // namespace Odlozeni
