#include "Vyber/Lupa.h"

#include "Jadro/Barva.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace {

// Cells beside the centre one needed to fill half the square.
int bunekKOkraji(int zvetseni)
{
    const int zbytek = (TLupa::StranaMrizky - zvetseni) / 2;
    return (zbytek + zvetseni - 1) / zvetseni;
}

QBrush sachovnice()
{
    QPixmap vzor(8, 8);
    vzor.fill(QColor(60, 60, 60));
    QPainter malir(&vzor);
    malir.fillRect(0, 0, 4, 4, QColor(90, 90, 90));
    malir.fillRect(4, 4, 4, 4, QColor(90, 90, 90));
    return QBrush(vzor);
}

// Black and white together stay visible on any colour. Both rings lie
// outside the cell: at 4× a ring inside would hide half of it.
void obrys(QPainter &malir, const QRect &r)
{
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(Qt::black, 1));
    malir.drawRect(r.adjusted(-2, -2, 1, 1));
    malir.setPen(QPen(Qt::white, 1));
    malir.drawRect(r.adjusted(-1, -1, 0, 0));
}

} // namespace

TLupa::TLupa(QWidget *parent, Qt::WindowFlags priznaky) : QWidget(parent, priznaky)
{
    setObjectName(QStringLiteral("LupaVyberu"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(Velikost());
    QFont pismo = font();
    pismo.setPixelSize(12);
    setFont(pismo);
}

QSize TLupa::Velikost()
{
    return QSize(StranaMrizky + 2 * Okraj, StranaMrizky + 2 * Okraj + VyskaTextu);
}

QPoint TLupa::StredMrizky()
{
    return QPoint(Okraj + StranaMrizky / 2, Okraj + StranaMrizky / 2);
}

QRect TLupa::Umisteni(QPoint p, QSize okno)
{
    constexpr int Odstup = 20;
    QRect lupa(p + QPoint(Odstup, Odstup), Velikost());
    if (lupa.right() > okno.width() - 1)
        lupa.moveRight(p.x() - Odstup);
    if (lupa.bottom() > okno.height() - 1)
        lupa.moveBottom(p.y() - Odstup);
    lupa.moveLeft(std::clamp(lupa.left(), 0, std::max(0, okno.width() - lupa.width())));
    lupa.moveTop(std::clamp(lupa.top(), 0, std::max(0, okno.height() - lupa.height())));
    return lupa;
}

void TLupa::NastavZvetseni(int zvetseni)
{
    if (zvetseni == m_zvetseni || std::find(std::begin(KrokyZvetseni), std::end(KrokyZvetseni),
                                            zvetseni) == std::end(KrokyZvetseni))
        return;
    m_zvetseni = zvetseni;
    emit ZmenaRozsahu();
    update();
}

void TLupa::NastavPrumer(int prumer)
{
    if (prumer == m_prumer || std::find(std::begin(KrokyPrumeru), std::end(KrokyPrumeru), prumer) ==
                                  std::end(KrokyPrumeru))
        return;
    m_prumer = prumer;
    m_barva = Stred(m_okoli, m_prumer);
    emit ZmenaRozsahu();
    update();
}

int TLupa::Polomer() const
{
    return std::max(bunekKOkraji(m_zvetseni), m_prumer / 2);
}

void TLupa::Nastav(const QImage &okoli)
{
    if (okoli == m_okoli)
        return;
    m_okoli = okoli;
    m_barva = Stred(m_okoli, m_prumer);
    update();
}

QColor TLupa::Stred(const QImage &okoli, int n)
{
    if (okoli.isNull() || n < 1)
        return QColor();
    const int cx = okoli.width() / 2, cy = okoli.height() / 2, r = n / 2;
    quint64 soucet[3] = {0, 0, 0};
    quint64 pocet = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
        if (y < 0 || y >= okoli.height())
            continue;
        const auto *radek = reinterpret_cast<const QRgb *>(okoli.constScanLine(y));
        for (int x = std::max(0, cx - r); x <= std::min(okoli.width() - 1, cx + r); ++x) {
            const QRgb p = radek[x];
            if (!qAlpha(p))
                continue;
            soucet[0] += quint64(qRed(p));
            soucet[1] += quint64(qGreen(p));
            soucet[2] += quint64(qBlue(p));
            ++pocet;
        }
    }
    if (!pocet)
        return QColor();
    // Rounded to the nearest, as a desktop's own averaging picker shows it.
    auto kanal = [&](int i) { return int((soucet[i] + pocet / 2) / pocet); };
    return QColor(kanal(0), kanal(1), kanal(2));
}

void TLupa::Krok(const int *kroky, int pocet, int *hodnota, int smer)
{
    const int *kde = std::find(kroky, kroky + pocet, *hodnota);
    const int i = std::clamp(int(kde - kroky) + smer, 0, pocet - 1);
    if (kroky[i] == *hodnota)
        return;
    *hodnota = kroky[i];
    m_barva = Stred(m_okoli, m_prumer);
    emit ZmenaRozsahu();
    update();
}

bool TLupa::Kolecko(const QWheelEvent *udalost)
{
    // Some desktops turn Shift+wheel into a sideways turn.
    const QPoint uhel = udalost->angleDelta();
    const int delta = uhel.y() ? uhel.y() : uhel.x();
    if (!delta)
        return false;
    const int smer = delta > 0 ? 1 : -1;
    if (udalost->modifiers() & Qt::ShiftModifier)
        Krok(KrokyPrumeru, int(std::size(KrokyPrumeru)), &m_prumer, smer);
    else
        Krok(KrokyZvetseni, int(std::size(KrokyZvetseni)), &m_zvetseni, smer);
    return true;
}

QPoint TLupa::PosunSipkou(const QKeyEvent *udalost)
{
    const int krok = udalost->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (udalost->key()) {
    case Qt::Key_Left:
        return QPoint(-krok, 0);
    case Qt::Key_Right:
        return QPoint(krok, 0);
    case Qt::Key_Up:
        return QPoint(0, -krok);
    case Qt::Key_Down:
        return QPoint(0, krok);
    default:
        return QPoint();
    }
}

bool TLupa::Klavesa(const QKeyEvent *udalost)
{
    switch (udalost->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Krok(KrokyPrumeru, int(std::size(KrokyPrumeru)), &m_prumer, 1);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        Krok(KrokyPrumeru, int(std::size(KrokyPrumeru)), &m_prumer, -1);
        return true;
    default:
        return false;
    }
}

void TLupa::paintEvent(QPaintEvent *)
{
    QPainter malir(this);
    malir.fillRect(rect(), QColor(32, 32, 32));
    const QRect mrizka(Okraj, Okraj, StranaMrizky, StranaMrizky);
    const int z = m_zvetseni;
    const QRect stred(StredMrizky() - QPoint(z / 2, z / 2), QSize(z, z));

    malir.save();
    malir.setClipRect(mrizka);
    malir.fillRect(mrizka, sachovnice());
    const int k = bunekKOkraji(z);
    const QRect zobrazene(stred.topLeft() - QPoint(k * z, k * z),
                          QSize((2 * k + 1) * z, (2 * k + 1) * z));
    if (!m_okoli.isNull()) {
        // An image smaller than the view (the owner has yet to catch up
        // with a zoom) is shown with the missing pixels off the screens.
        QImage bunky(2 * k + 1, 2 * k + 1, QImage::Format_ARGB32);
        bunky.fill(Qt::transparent);
        {
            QPainter kopie(&bunky);
            kopie.setCompositionMode(QPainter::CompositionMode_Source);
            kopie.drawImage(QPoint(k - m_okoli.width() / 2, k - m_okoli.height() / 2), m_okoli);
        }
        // Scaled without smoothing: each pixel stays one flat cell.
        malir.drawImage(zobrazene, bunky);
    }
    if (z >= 8) {
        malir.setPen(QColor(0, 0, 0, 70));
        for (int i = 0; i <= 2 * k + 1; ++i) {
            const int x = zobrazene.left() + i * z, y = zobrazene.top() + i * z;
            malir.drawLine(x, zobrazene.top(), x, zobrazene.bottom());
            malir.drawLine(zobrazene.left(), y, zobrazene.right(), y);
        }
    }
    if (m_prumer > 1) {
        const int r = m_prumer / 2;
        QRect oblast(stred.topLeft() - QPoint(r * z, r * z), QSize(m_prumer * z, m_prumer * z));
        malir.setBrush(Qt::NoBrush);
        malir.setPen(QPen(Qt::white, 1, Qt::DashLine));
        malir.drawRect(oblast.adjusted(0, 0, -1, -1));
    }
    obrys(malir, stred);
    malir.restore();

    const QRect text(Okraj, mrizka.bottom() + 3, StranaMrizky, VyskaTextu - 4);
    malir.setPen(Qt::white);
    QString radek1, radek2;
    if (m_barva.isValid()) {
        radek1 = HexText(m_barva.red(), m_barva.green(), m_barva.blue());
        radek2 = QStringLiteral("R %1  G %2  B %3")
                     .arg(m_barva.red())
                     .arg(m_barva.green())
                     .arg(m_barva.blue());
    }
    QString stav = QStringLiteral("%1×").arg(z);
    if (m_prumer > 1)
        stav = tr("průměr %1×%1").arg(m_prumer) + QStringLiteral("  ") + stav;
    malir.drawText(text, Qt::AlignLeft | Qt::AlignTop, radek1 + QLatin1Char('\n') + radek2);
    malir.drawText(text, Qt::AlignRight | Qt::AlignTop, stav);
}
