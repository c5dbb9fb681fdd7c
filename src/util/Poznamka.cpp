#include "util/Poznamka.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace Poznamka {

namespace {

QPointer<QLabel> &stitek()
{
    static QPointer<QLabel> s;
    return s;
}

QLabel *vytvor()
{
    // A tooltip window: it takes no focus and no place in the task bar, and
    // the window manager neither decorates nor activates it.
    auto *s = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    s->setObjectName(QStringLiteral("Poznamka"));
    s->setAttribute(Qt::WA_ShowWithoutActivating);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setForegroundRole(QPalette::ToolTipText);
    s->setBackgroundRole(QPalette::ToolTipBase);
    s->setAutoFillBackground(true);
    s->setFrameShape(QFrame::Box);
    s->setMargin(4);
    auto *casovac = new QTimer(s);
    casovac->setObjectName(QStringLiteral("CasovacPoznamky"));
    casovac->setSingleShot(true);
    QObject::connect(casovac, &QTimer::timeout, s, &QWidget::hide);
    // The note outlives no program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, s, &QObject::deleteLater);
    return s;
}

} // namespace

void Ukaz(QWidget *ovladac, const QString &text)
{
    if (!ovladac)
        return;
    QPointer<QLabel> &s = stitek();
    if (!s)
        s = vytvor();
    s->setText(text);
    s->adjustSize();
    // Right of the control, centred on it; to its left where the screen ends.
    const QPoint vlevoNahore = ovladac->mapToGlobal(QPoint(0, 0));
    QPoint kde(vlevoNahore.x() + ovladac->width() + 4,
               vlevoNahore.y() + (ovladac->height() - s->height()) / 2);
    if (const QScreen *o = ovladac->screen()) {
        const QRect plocha = o->availableGeometry();
        if (kde.x() + s->width() > plocha.right() + 1)
            kde.setX(vlevoNahore.x() - 4 - s->width());
    }
    s->move(kde);
    s->show();
    s->raise();
    s->findChild<QTimer *>(QStringLiteral("CasovacPoznamky"))->start(Trvani);
}

QWidget *Aktualni()
{
    QLabel *s = stitek();
    return s && s->isVisible() ? s : nullptr;
}

} // namespace Poznamka
