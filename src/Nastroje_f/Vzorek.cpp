#include "Nastroje_f/Vzorek.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TVzorek::TVzorek(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
}

void TVzorek::NastavBarvu(TColor barva)
{
    if (m_maBarvu && m_barva == barva)
        return;
    m_barva = barva;
    m_maBarvu = true;
    setEnabled(true);
    update();
}

void TVzorek::Vyprazdni()
{
    if (!m_maBarvu)
        return;
    m_maBarvu = false;
    setEnabled(false);
    setToolTip(QString());
    update();
}

QSize TVzorek::sizeHint() const
{
    return {24, 24};
}

void TVzorek::paintEvent(QPaintEvent *)
{
    QPainter malir(this);
    const QRect plocha = rect().adjusted(2, 2, -3, -3);
    malir.setPen(palette().color(QPalette::Mid));
    if (m_maBarvu)
        malir.setBrush(NaQColor(m_barva));
    else
        malir.setBrush(Qt::NoBrush);
    malir.drawRect(plocha);
    if (hasFocus()) {
        QStyleOptionFocusRect volby;
        volby.initFrom(this);
        volby.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &volby, &malir, this);
    }
}
