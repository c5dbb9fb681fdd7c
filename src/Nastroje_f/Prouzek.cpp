#include "Nastroje_f/Prouzek.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <climits>

namespace {

constexpr int tloustka = 16;
constexpr int delka = 160;

} // namespace

TProuzek::TProuzek(Qt::Orientation smer, QWidget *parent) : QSlider(smer, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setPageStep(10);
}

void TProuzek::NastavBarvy(TBarvaHodnoty barvaHodnoty)
{
    m_barvaHodnoty = std::move(barvaHodnoty);
    PrekresliDrahu();
}

void TProuzek::PrekresliDrahu()
{
    m_platna = false;
    update();
}

QSize TProuzek::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(delka, tloustka + 4)
                                           : QSize(tloustka + 4, delka);
}

QSize TProuzek::minimumSizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(60, tloustka + 4) : QSize(tloustka + 4, 60);
}

void TProuzek::resizeEvent(QResizeEvent *udalost)
{
    m_platna = false;
    QSlider::resizeEvent(udalost);
}

// The handle is drawn here, not by the style, so that the colour under it
// stays visible and the track's rule is the same under every style.
int TProuzek::DelkaTahla() const
{
    return 9;
}

// The whole widget but a small margin: the handle's centre travels from one
// half handle inside its start to one half handle inside its end, as the
// style places it.
QRect TProuzek::Draha() const
{
    return rect().adjusted(1, 1, -1, -1);
}

int TProuzek::HodnotaNaBode(QPoint bod) const
{
    const bool vodorovne = orientation() == Qt::Horizontal;
    const int tahlo = DelkaTahla();
    const int delkaDrahy = (vodorovne ? width() : height()) - tahlo;
    const int pozice = (vodorovne ? bod.x() : bod.y()) - tahlo / 2;
    const bool obracene = vodorovne ? invertedAppearance() : !invertedAppearance();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pozice, std::max(1, delkaDrahy),
                                           obracene);
}

QPoint TProuzek::BodHodnoty(int hodnota) const
{
    // The pixel whose value is nearest: with more values than pixels not
    // every value has one of its own.
    const bool vodorovne = orientation() == Qt::Horizontal;
    const QRect draha = Draha();
    const int od = vodorovne ? draha.left() : draha.top();
    const int po = vodorovne ? draha.right() : draha.bottom();
    int nejlepsi = od;
    int odchylka = INT_MAX;
    for (int p = od; p <= po; ++p) {
        const int d = std::abs(HodnotaNaBode(vodorovne ? QPoint(p, 0) : QPoint(0, p)) - hodnota);
        if (d < odchylka) {
            odchylka = d;
            nejlepsi = p;
        }
    }
    return vodorovne ? QPoint(nejlepsi, height() / 2) : QPoint(width() / 2, nejlepsi);
}

void TProuzek::Vykresli()
{
    const bool vodorovne = orientation() == Qt::Horizontal;
    const QRect draha = Draha();
    const int n = vodorovne ? draha.width() : draha.height();
    const int zacatek = vodorovne ? draha.left() : draha.top();
    m_draha = QImage(vodorovne ? QSize(n, 1) : QSize(1, n), QImage::Format_RGB32);
    m_mimo.clear();
    int predchozi = INT_MIN;
    QRgb barva = 0;
    bool mimo = false;
    for (int i = 0; i < n; ++i) {
        const int p = zacatek + i;
        const int hodnota = HodnotaNaBode(vodorovne ? QPoint(p, 0) : QPoint(0, p));
        if (hodnota != predchozi) {
            predchozi = hodnota;
            mimo = false;
            const unsigned c = m_barvaHodnoty ? m_barvaHodnoty(hodnota, &mimo) : 0x808080;
            barva = qRgb(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF));
        }
        if (vodorovne)
            reinterpret_cast<QRgb *>(m_draha.scanLine(0))[i] = barva;
        else
            reinterpret_cast<QRgb *>(m_draha.scanLine(i))[0] = barva;
        if (mimo) {
            if (!m_mimo.isEmpty() && m_mimo.last().second == i)
                m_mimo.last().second = i + 1;
            else
                m_mimo.append({i, i + 1});
        }
    }
    m_platna = true;
}

void TProuzek::paintEvent(QPaintEvent *)
{
    if (!m_platna)
        Vykresli();
    QPainter malir(this);
    const bool vodorovne = orientation() == Qt::Horizontal;
    const QRect draha = Draha();
    malir.drawImage(draha, m_draha);
    // Positions outside sRGB: hatched in both black and white, so that the
    // hatching shows on light and on dark colours.
    for (const auto &[od, po] : m_mimo) {
        const QRect kus = vodorovne ? QRect(draha.left() + od, draha.top(), po - od, draha.height())
                                    : QRect(draha.left(), draha.top() + od, draha.width(), po - od);
        malir.fillRect(kus, QBrush(QColor(0, 0, 0, 110), Qt::BDiagPattern));
        malir.fillRect(kus.translated(vodorovne ? 2 : 0, vodorovne ? 0 : 2).intersected(kus),
                       QBrush(QColor(255, 255, 255, 110), Qt::BDiagPattern));
    }
    malir.setPen(palette().color(QPalette::Mid));
    malir.setBrush(Qt::NoBrush);
    malir.drawRect(rect().adjusted(0, 0, -1, -1));

    // The handle: a frame over the track that leaves the colour beneath it
    // visible.
    const QPoint stred = BodHodnoty(sliderPosition());
    const int tahlo = DelkaTahla();
    QRect r = vodorovne ? QRect(stred.x() - tahlo / 2, 0, tahlo, height())
                        : QRect(0, stred.y() - tahlo / 2, width(), tahlo);
    malir.setPen(QPen(Qt::black, 1));
    malir.drawRect(r.adjusted(0, 0, -1, -1));
    malir.setPen(QPen(Qt::white, 1));
    malir.drawRect(r.adjusted(1, 1, -2, -2));
    if (hasFocus()) {
        malir.setPen(QPen(palette().color(QPalette::Highlight), 2));
        malir.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TProuzek::mousePressEvent(QMouseEvent *udalost)
{
    if (udalost->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(udalost);
        return;
    }
    // Straight to the pressed place, and dragged from there.
    udalost->accept();
    setSliderDown(true);
    setSliderPosition(HodnotaNaBode(udalost->position().toPoint()));
}

void TProuzek::mouseMoveEvent(QMouseEvent *udalost)
{
    if (!isSliderDown()) {
        QSlider::mouseMoveEvent(udalost);
        return;
    }
    udalost->accept();
    setSliderPosition(HodnotaNaBode(udalost->position().toPoint()));
}

void TProuzek::mouseReleaseEvent(QMouseEvent *udalost)
{
    if (!isSliderDown() || udalost->button() != Qt::LeftButton) {
        QSlider::mouseReleaseEvent(udalost);
        return;
    }
    udalost->accept();
    setSliderPosition(HodnotaNaBode(udalost->position().toPoint()));
    setSliderDown(false);
}
