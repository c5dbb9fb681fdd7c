#include "Nastroje_f/PlochaBarvy.h"

#include "Jadro/Formaty.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

int vRozsahu(int v)
{
    return std::clamp(v, 0, TPlochaBarvy::Kroku);
}

// The step of pixel `p` of `n`, the ends included, rounded to the nearest.
int krokPixelu(int p, int n)
{
    if (n <= 1)
        return 0;
    return vRozsahu((2 * p * TPlochaBarvy::Kroku + (n - 1)) / (2 * (n - 1)));
}

} // namespace

TPlochaBarvy::TPlochaBarvy(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Square and small enough that the tools window fits a small screen.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TPlochaBarvy::Nastav(int odstin, int sytost, int svetlost)
{
    sytost = vRozsahu(sytost);
    svetlost = vRozsahu(svetlost);
    if (odstin == m_odstin && sytost == m_sytost && svetlost == m_svetlost)
        return;
    if (odstin != m_odstin)
        m_platny = false;
    m_odstin = odstin;
    m_sytost = sytost;
    m_svetlost = svetlost;
    update();
}

// One pixel of frame on each side.
QRect TPlochaBarvy::Plocha() const
{
    return rect().adjusted(1, 1, -1, -1);
}

QPoint TPlochaBarvy::BodParu(int sytost, int svetlost) const
{
    const QRect p = Plocha();
    const int x = p.left() + (sytost * (p.width() - 1) + Kroku / 2) / Kroku;
    const int y = p.top() + ((Kroku - svetlost) * (p.height() - 1) + Kroku / 2) / Kroku;
    return {x, y};
}

void TPlochaBarvy::ParNaBode(QPoint bod, int *sytost, int *svetlost) const
{
    const QRect p = Plocha();
    *sytost = krokPixelu(std::clamp(bod.x() - p.left(), 0, p.width() - 1), p.width());
    *svetlost = Kroku - krokPixelu(std::clamp(bod.y() - p.top(), 0, p.height() - 1), p.height());
}

void TPlochaBarvy::resizeEvent(QResizeEvent *udalost)
{
    m_platny = false;
    QWidget::resizeEvent(udalost);
}

// Only 101 × 101 colours exist at one hue; each is computed once by the rule
// the formats use, and the pixels look them up.
void TPlochaBarvy::Vykresli()
{
    if (m_odstinTabulky != m_odstin) {
        for (int l = 0; l <= Kroku; ++l)
            for (int s = 0; s <= Kroku; ++s)
                m_tabulka[size_t(l)][size_t(s)] =
                    NaQColor(HslNaBarvu(qint64(m_odstin) * 1000, s * 1000, l * 1000)).rgb();
        m_odstinTabulky = m_odstin;
    }
    const QRect p = Plocha();
    if (m_obraz.size() != p.size())
        m_obraz = QImage(p.size(), QImage::Format_RGB32);
    std::vector<int> sloupce(size_t(p.width()));
    for (int x = 0; x < p.width(); ++x)
        sloupce[size_t(x)] = krokPixelu(x, p.width());
    for (int y = 0; y < p.height(); ++y) {
        const auto &radek = m_tabulka[size_t(Kroku - krokPixelu(y, p.height()))];
        auto *pixely = reinterpret_cast<QRgb *>(m_obraz.scanLine(y));
        for (int x = 0; x < p.width(); ++x)
            pixely[x] = radek[size_t(sloupce[size_t(x)])];
    }
    m_platny = true;
}

void TPlochaBarvy::paintEvent(QPaintEvent *)
{
    if (!m_platny)
        Vykresli();
    QPainter malir(this);
    malir.drawImage(Plocha().topLeft(), m_obraz);
    malir.setPen(hasFocus() ? palette().color(QPalette::Highlight)
                            : palette().color(QPalette::Mid));
    malir.drawRect(rect().adjusted(0, 0, -1, -1));
    // A ring in black and white shows on every colour.
    const QPoint bod = BodParu(m_sytost, m_svetlost);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(Qt::black, 1.5));
    malir.drawEllipse(QPointF(bod), 6, 6);
    malir.setPen(QPen(Qt::white, 1.5));
    malir.drawEllipse(QPointF(bod), 4.5, 4.5);
}

void TPlochaBarvy::Posun(int sytost, int svetlost)
{
    sytost = vRozsahu(sytost);
    svetlost = vRozsahu(svetlost);
    if (sytost == m_sytost && svetlost == m_svetlost)
        return;
    m_sytost = sytost;
    m_svetlost = svetlost;
    update();
    emit Zmena(sytost, svetlost);
}

void TPlochaBarvy::mousePressEvent(QMouseEvent *udalost)
{
    if (udalost->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(udalost);
        return;
    }
    m_tazeni = true;
    int s = 0, l = 0;
    ParNaBode(udalost->position().toPoint(), &s, &l);
    Posun(s, l);
}

void TPlochaBarvy::mouseMoveEvent(QMouseEvent *udalost)
{
    if (!m_tazeni)
        return;
    int s = 0, l = 0;
    ParNaBode(udalost->position().toPoint(), &s, &l);
    Posun(s, l);
}

void TPlochaBarvy::mouseReleaseEvent(QMouseEvent *udalost)
{
    if (!m_tazeni || udalost->button() != Qt::LeftButton)
        return;
    int s = 0, l = 0;
    ParNaBode(udalost->position().toPoint(), &s, &l);
    Posun(s, l);
    m_tazeni = false;
    emit TazeniSkoncilo();
}

void TPlochaBarvy::keyPressEvent(QKeyEvent *udalost)
{
    const int krok = udalost->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (udalost->key()) {
    case Qt::Key_Left:
        Posun(m_sytost - krok, m_svetlost);
        break;
    case Qt::Key_Right:
        Posun(m_sytost + krok, m_svetlost);
        break;
    case Qt::Key_Up:
        Posun(m_sytost, m_svetlost + krok);
        break;
    case Qt::Key_Down:
        Posun(m_sytost, m_svetlost - krok);
        break;
    default:
        QWidget::keyPressEvent(udalost);
        return;
    }
    udalost->accept();
}
