#include "Hlavni_f/SpinTlacitko.h"

#include <QToolButton>

namespace {
QToolButton *sipka(QWidget *rodic, Qt::ArrowType smer, const QString &jmeno)
{
    auto *b = new QToolButton(rodic);
    b->setObjectName(jmeno);
    b->setArrowType(smer);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    b->setAutoRepeatInterval(100);
    b->setIconSize(QSize(7, 7));
    return b;
}
} // namespace

TSpinTlacitko::TSpinTlacitko(QWidget *parent)
    : QWidget(parent), m_nahoru(sipka(this, Qt::UpArrow, QStringLiteral("Nahoru"))),
      m_dolu(sipka(this, Qt::DownArrow, QStringLiteral("Dolu")))
{
    setFocusPolicy(Qt::NoFocus);
    connect(m_nahoru, &QToolButton::clicked, this, &TSpinTlacitko::UpClick);
    connect(m_dolu, &QToolButton::clicked, this, &TSpinTlacitko::DownClick);
}

void TSpinTlacitko::resizeEvent(QResizeEvent *)
{
    const int horni = height() / 2;
    m_nahoru->setGeometry(0, 0, width(), horni);
    m_dolu->setGeometry(0, horni, width(), height() - horni);
}
