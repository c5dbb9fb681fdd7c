#include "Web_f/WebMrizka.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
constexpr int jedenZarez = 120; // QWheelEvent::angleDelta() of one notch
}

TWebMrizka::TWebMrizka(QWidget *parent) : QTableWidget(parent)
{
    for (QHeaderView *hlavicka : {horizontalHeader(), verticalHeader()}) {
        // A click on a fixed cell chooses nothing, so it must not select a
        // whole row or column either.
        hlavicka->setSectionsClickable(false);
        hlavicka->setHighlightSections(false);
        hlavicka->setSectionResizeMode(QHeaderView::Fixed);
        hlavicka->viewport()->installEventFilter(this);
    }
}

void TWebMrizka::keyPressEvent(QKeyEvent *event)
{
    const QPersistentModelIndex pred = currentIndex();
    QTableWidget::keyPressEvent(event);
    if (currentIndex() != pred)
        emit PosunVyberu();
}

void TWebMrizka::wheelEvent(QWheelEvent *event)
{
    event->accept();
    m_zbytekKolecka += event->angleDelta().y();
    const int zarezy = m_zbytekKolecka / jedenZarez;
    m_zbytekKolecka -= zarezy * jedenZarez;
    if (zarezy == 0 || rowCount() < 2)
        return;
    // Turning the wheel away from the user (positive delta) goes up.
    const int radek = qBound(1, currentRow() - zarezy, rowCount() - 1);
    if (radek == currentRow())
        return;
    setCurrentCell(radek, qMax(1, currentColumn()));
    emit PosunVyberu();
}

void TWebMrizka::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TWebMrizka::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
    emit Dvojklik();
}

bool TWebMrizka::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(udalost)->button() == Qt::LeftButton)
        emit Dvojklik();
    return QTableWidget::eventFilter(objekt, udalost);
}
