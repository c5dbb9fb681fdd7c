#include "Palety_f/MaticeKontrastu.h"

#include "Jadro/Kontrast.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The level marks, shortest first: all three, large text and non-text only, none.
QString znacka(double pomer)
{
    const TUrovneKontrastu u = UrovneKontrastu(pomer);
    if (u.textAA)
        return QStringLiteral("AA");
    if (u.velkyTextAA)
        return QStringLiteral("AA18");
    return QStringLiteral("✗");
}

QString bezPomeru(const QString &text)
{
    return text.chopped(2);
}

} // namespace

TMaticeKontrastu::TMaticeKontrastu(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMaticeKontrastu::NastavBarvy(const QList<TColor> &barvy)
{
    m_barvy = barvy;
    m_pomery = MaticeKontrastu(barvy);
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize TMaticeKontrastu::VelikostBunky() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(QStringLiteral("21.00 AA18")) + 8, 2 * fm.height() + 6);
}

QSize TMaticeKontrastu::sizeHint() const
{
    const QSize b = VelikostBunky();
    const int n = int(m_barvy.size());
    return QSize(qMax(1, n * b.width()), qMax(1, n * b.height()));
}

QPoint TMaticeKontrastu::BunkaV(const QPoint &bod) const
{
    const QSize b = VelikostBunky();
    const int n = int(m_barvy.size());
    if (bod.x() < 0 || bod.y() < 0)
        return QPoint(-1, -1);
    const int sloupec = bod.x() / b.width(), radek = bod.y() / b.height();
    if (sloupec >= n || radek >= n)
        return QPoint(-1, -1);
    return QPoint(sloupec, radek);
}

void TMaticeKontrastu::paintEvent(QPaintEvent *udalost)
{
    QPainter malir(this);
    malir.fillRect(udalost->rect(), palette().color(QPalette::Base));
    const int n = int(m_barvy.size());
    if (n == 0)
        return;
    const QSize b = VelikostBunky();
    const QRect oblast = udalost->rect();
    const int s0 = qMax(0, oblast.left() / b.width()), s1 = qMin(n - 1, oblast.right() / b.width());
    const int r0 = qMax(0, oblast.top() / b.height()),
              r1 = qMin(n - 1, oblast.bottom() / b.height());
    const int pulka = b.height() / 2;
    const QColor text = palette().color(QPalette::Text);
    for (int r = r0; r <= r1; ++r)
        for (int s = s0; s <= s1; ++s) {
            const QRect bunka(s * b.width(), r * b.height(), b.width(), b.height());
            const double pomer = m_pomery[r * n + s];
            // The sample: the row colour's text on the column colour.
            const QRect vzorek(bunka.left(), bunka.top(), bunka.width(), pulka);
            malir.fillRect(vzorek, NaQColor(m_barvy[s]));
            malir.setPen(NaQColor(m_barvy[r]));
            malir.drawText(vzorek, Qt::AlignCenter, QStringLiteral("Aa"));
            malir.setPen(text);
            malir.drawText(bunka.adjusted(2, pulka, -2, 0), Qt::AlignCenter,
                           bezPomeru(TextPomeru(pomer)) + QLatin1Char(' ') + znacka(pomer));
            malir.setPen(palette().color(QPalette::Mid));
            malir.drawRect(bunka.adjusted(0, 0, -1, -1));
        }
}

bool TMaticeKontrastu::event(QEvent *udalost)
{
    if (udalost->type() == QEvent::ToolTip) {
        auto *pomoc = static_cast<QHelpEvent *>(udalost);
        const QPoint bunka = BunkaV(pomoc->pos());
        if (bunka.x() < 0) {
            QToolTip::hideText();
            return true;
        }
        const int n = int(m_barvy.size());
        const double pomer = m_pomery[bunka.y() * n + bunka.x()];
        const TUrovneKontrastu u = UrovneKontrastu(pomer);
        auto ano = [](bool v) { return v ? tr("vyhovuje") : tr("nevyhovuje"); };
        const TColor a = m_barvy[bunka.y()], c = m_barvy[bunka.x()];
        QToolTip::showText(pomoc->globalPos(),
                           tr("%1 na %2: %3\nBěžný text AA (4.5:1): %4\nVelký text AA (3:1): "
                              "%5\nPrvky rozhraní (3:1): %6")
                               .arg(HexText(CervenaZ(a), ZelenaZ(a), ModraZ(a)),
                                    HexText(CervenaZ(c), ZelenaZ(c), ModraZ(c)), TextPomeru(pomer),
                                    ano(u.textAA), ano(u.velkyTextAA), ano(u.netextove)),
                           this);
        return true;
    }
    return QWidget::event(udalost);
}
