#include "Web_f/Web.h"

#include "Jadro/WebBarvy.h"
#include "ui_Web.h"
#include "util/Platforma.h"
#include "util/Umisteni.h"
#include "util/Vzhled.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <utility>

namespace {
constexpr int sloupecCislo = 0;
constexpr int sloupecNazev = 1;
constexpr int sloupecHex = 2;
constexpr int sloupecDec = 3;
constexpr int sloupecRgb = 4;
constexpr int sloupecVzorek = 5;
constexpr int sirkySloupcu[] = {30, 158, 60, 61, 80, 222};

} // namespace

// Lets the window paint the swatch column over what the grid drew.
class TWebVzorek : public QStyledItemDelegate {
public:
    TWebVzorek(const TWeb *web, QObject *parent) : QStyledItemDelegate(parent), m_web(web) {}

    void paint(QPainter *malir, const QStyleOptionViewItem &volby,
               const QModelIndex &index) const override
    {
        // The designed column widths leave little room for "16448255" or
        // "255, 250, 250": the text gets a narrow margin and is never elided.
        QStyleOptionViewItem o(volby);
        initStyleOption(&o, index);
        const QString text = std::exchange(o.text, QString());
        const QWidget *mrizka = o.widget;
        QStyle *styl = mrizka ? mrizka->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &o, malir, mrizka);
        malir->save();
        malir->setFont(o.font);
        malir->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
        malir->drawText(o.rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        malir->restore();
        m_web->GridDrawCell(malir, index.column(), index.row(), volby.rect);
    }

private:
    const TWeb *m_web;
};

TWeb::TWeb(TIniHodnoty &hodnoty, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TWeb>()), m_hodnoty(hodnoty)
{
    ui->setupUi(this);
    Vzhled::PouzijPismoFormulare(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    // The fixed row 0 and column 0 are real cells of the grid, so every row
    // and column keeps its number; the headers show them, so that they stay
    // in view when the grid scrolls.
    ui->Grid->setRowHidden(0, true);
    ui->Grid->setColumnHidden(sloupecCislo, true);
    ui->Grid->verticalHeader()->setFixedWidth(sirkySloupcu[sloupecCislo]);
    ui->Grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->Grid->verticalHeader()->setDefaultSectionSize(24);
    ui->Grid->setWordWrap(false);
    for (int s = sloupecNazev; s <= sloupecVzorek; ++s)
        ui->Grid->setColumnWidth(s, sirkySloupcu[s]);
    ui->Grid->setItemDelegate(new TWebVzorek(this, ui->Grid));
    VejdiSeNaPlochu();

    // OK becomes the default button only with the first choice, so Enter
    // does nothing before it. Registering it once as the dialog's main
    // default keeps Qt from making Storno the default when the window
    // shows; Storno still takes Enter while it has the focus.
    ui->Tl_Ok->setAutoDefault(false);
    ui->Tl_Ok->setDefault(true);
    ui->Tl_Ok->setDefault(false);
    Vzhled::NastavBarvuPozadi(ui->Panel1, palette().color(QPalette::Window));

    connect(ui->Grid, &QTableWidget::cellClicked, this, [this] { GridClick(); });
    connect(ui->Grid, &TWebMrizka::PosunVyberu, this, [this] { GridClick(); });
    connect(ui->Grid, &TWebMrizka::Dvojklik, this, [this] { GridDblClick(); });
    connect(ui->Tl_Ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(ui->Tl_Storno, &QPushButton::clicked, this, [this] { done(2); });

    FormCreate();
}

TWeb::~TWeb() = default;

// On a small screen, or at a large scale, the window gives up what does not
// fit from its grid, which then scrolls; the row below it moves up with it.
void TWeb::VejdiSeNaPlochu()
{
    const QSize presah = Vzhled::PresahPlochy(this);
    if (presah.width() <= 0 && presah.height() <= 0)
        return;
    ui->Grid->resize(ui->Grid->size() - presah);
    if (presah.width() > 0)
        ui->Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->La_NazevBarvy, ui->Panel1})
        w->move(w->x(), w->y() - presah.height());
    for (QWidget *w : std::initializer_list<QWidget *>{ui->Tl_Ok, ui->Tl_Storno})
        w->move(w->pos() - QPoint(presah.width(), presah.height()));
    setFixedSize(size() - presah);
}

TColor TWeb::Barva() const { return ZQColor(ui->Panel1->palette().color(QPalette::Window)); }

void TWeb::FormCreate()
{
    if (m_hodnoty.PamatovatFormulare)
        Umisteni::ObnovPolohu(this, QPoint(m_hodnoty.WebZleva, m_hodnoty.WebZhora));
    else
        move(Platforma::VycentrujNaObrazovce(frameGeometry().size(), this));

    const QString hlavicky[] = {
        QString(), tr("Název"), QStringLiteral("HEX"), QStringLiteral("DEC"), QStringLiteral("RGB"),
        QString()};
    for (int s = 0; s <= sloupecVzorek; ++s) {
        ui->Grid->setItem(0, s, new QTableWidgetItem(hlavicky[s]));
        ui->Grid->setHorizontalHeaderItem(s, new QTableWidgetItem(hlavicky[s]));
    }
    ui->La_NazevBarvy->clear();
    NaplnTabulku();
    ui->Tl_Ok->setEnabled(false);

    ui->Grid->setCurrentCell(1, sloupecNazev);
    ui->Grid->setFocus();
}

void TWeb::PridejBarvu(const QString &identifikator, const QString &hodnota)
{
    QTableWidget *g = ui->Grid;
    const int r = g->rowCount() - 1;
    // The table is fixed, so the "$" followed by six hex digits always converts.
    const uint v = hodnota.mid(1).toUInt(nullptr, 16);
    auto bunka = [g, r](int sloupec, const QString &text) {
        auto *polozka = new QTableWidgetItem(text);
        polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(r, sloupec, polozka);
    };
    const QString cislo = QString::number(r);
    bunka(sloupecCislo, cislo);
    g->setVerticalHeaderItem(r, new QTableWidgetItem(cislo));
    bunka(sloupecNazev, identifikator.mid(3));
    bunka(sloupecHex, hodnota);
    bunka(sloupecDec, QString::number(v));
    bunka(sloupecRgb, QStringLiteral("%1, %2, %3").arg(v & 255).arg((v >> 8) & 255).arg((v >> 16) & 255));
    bunka(sloupecVzorek, QString());
    g->setRowCount(g->rowCount() + 1);
}

void TWeb::NaplnTabulku()
{
    ui->Grid->setUpdatesEnabled(false);
    for (int i = 0; i < PocetWebBarev; ++i)
        PridejBarvu(QLatin1String(WebBarva(i).identifikator), QLatin1String(WebBarva(i).hodnota));
    ui->Grid->setRowCount(ui->Grid->rowCount() - 1);
    ui->Grid->setUpdatesEnabled(true);
}

void TWeb::GridClick()
{
    const int r = ui->Grid->currentRow();
    if (r < 1)
        return;
    ui->La_NazevBarvy->setText(ui->Grid->item(r, sloupecNazev)->text());
    ui->La_NazevBarvy->adjustSize();
    Vzhled::NastavBarvuPozadi(ui->Panel1, NaQColor(ui->Grid->item(r, sloupecDec)->text().toUInt()));
    ui->Tl_Ok->setEnabled(true);
    ui->Tl_Ok->setDefault(true);
}

void TWeb::GridDblClick()
{
    if (ui->Tl_Ok->isEnabled())
        ui->Tl_Ok->click();
}

void TWeb::GridDrawCell(QPainter *malir, int sloupec, int radek, const QRect &bunka) const
{
    if (radek < 1 || sloupec != sloupecVzorek)
        return;
    const QTableWidgetItem *dec = ui->Grid->item(radek, sloupecDec);
    bool ok = false;
    const uint barva = dec ? dec->text().toUInt(&ok) : 0;
    if (ok)
        malir->fillRect(bunka, NaQColor(barva));
}

void TWeb::reject() { done(2); }

void TWeb::done(int vysledek)
{
    FormClose();
    QDialog::done(vysledek);
}

void TWeb::FormClose()
{
    if (!Umisteni::PolohaOkenZnama())
        return;
    m_hodnoty.WebZleva = x();
    m_hodnoty.WebZhora = y();
}
