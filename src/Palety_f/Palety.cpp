#include "Palety_f/Palety.h"

#include "Jadro/Historie.h"
#include "Jadro/PaletaZObrazku.h"
#include "Jadro/Simulace.h"
#include "Jadro/SkladPalet.h"
#include "Jadro/SouboryPalet.h"
#include "ui_Palety.h"
#include "util/BezNastaveniQt.h"
#include "util/Klavesy.h"
#include "util/Vzhled.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

namespace {

constexpr int roleIndexu = Qt::UserRole;

QString hex(TColor c)
{
    return HexText(CervenaZ(c), ZelenaZ(c), ModraZ(c));
}

QIcon ikona(TColor barva, TColor druha, bool dve)
{
    QPixmap obraz(dve ? 40 : 20, 20);
    obraz.fill(NaQColor(barva));
    if (dve) {
        QPainter malir(&obraz);
        malir.fillRect(20, 0, 20, 20, NaQColor(druha));
    }
    return QIcon(obraz);
}

// The file dialogs' filters, one per format, in the order of PriponyPalet().
QStringList filtryPalet()
{
    return {
        QCoreApplication::translate("TPalety", "Palety GIMP (*.gpl)"),
        QCoreApplication::translate("TPalety", "Adobe Swatch Exchange (*.ase)"),
        QCoreApplication::translate("TPalety", "Vzorník Photoshopu (*.aco)"),
        QCoreApplication::translate("TPalety", "Paleta LibreOffice (*.soc)"),
        QCoreApplication::translate("TPalety", "Vlastnosti CSS (*.css)"),
        QCoreApplication::translate("TPalety", "JSON (*.json)"),
        QCoreApplication::translate("TPalety", "Text, barva na řádek (*.txt)"),
    };
}

} // namespace

TPalety::TPalety(const QString &adresar, const THistorie &historie, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TPalety>()),
      m_sklad(std::make_unique<TSkladPalet>(adresar)), m_historie(historie)
{
    ui->setupUi(this);
    ui->Li_Barvy->setDragDropMode(QAbstractItemView::InternalMove);
    ui->Li_Barvy->setDefaultDropAction(Qt::MoveAction);
    ui->Li_Barvy->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    ui->Li_Palety->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    // An action, not the button's own shortcut: that one clicks only after
    // the button's animation, and a quick second press would be lost.
    auto *pridat = new QAction(this);
    pridat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    addAction(pridat);
    connect(pridat, &QAction::triggered, this, &TPalety::PridatBarvu);
    ui->Tl_PridatBarvu->setToolTip(tr("Přidá vybranou barvu na konec palety (%1)")
                                       .arg(pridat->shortcut().toString(QKeySequence::NativeText)));
    ui->Cb_Simulace->addItems({tr("Protanopie (červená)"), tr("Deuteranopie (zelená)"),
                               tr("Tritanopie (modrá)"), tr("Achromatopsie (bez barev)")});
    ui->Cb_Simulace->setCurrentIndex(1);
    // The kinds are read whole: the slider beside gives way, not the list.
    ui->Cb_Simulace->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->Cb_Simulace->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_sklad->Nacti();
    if (!m_sklad->Chyby().isEmpty())
        Oznam(m_sklad->Chyby().join(QLatin1Char('\n')), true);
    PripojUdalosti();
    ObnovPalety();
}

TPalety::~TPalety() = default;

void TPalety::PripojUdalosti()
{
    connect(ui->Li_Palety, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (m_plneni)
            return;
        m_vybranaCesta = radek >= 0 ? m_sklad->Cesta(radek) : QString();
        ObnovBarvy();
    });
    connect(ui->Li_Palety, &QListWidget::itemChanged, this, &TPalety::PaletaPrejmenovana);
    connect(ui->Li_Barvy, &QListWidget::itemChanged, this, &TPalety::BarvaPrejmenovana);
    connect(ui->Li_Barvy, &QListWidget::itemClicked, this, &TPalety::BarvaKlepnuta);
    // A drop moves the row: the new order is read back from the items.
    connect(ui->Li_Barvy->model(), &QAbstractItemModel::rowsMoved, this, &TPalety::BarvyPresunuty,
            Qt::QueuedConnection);
    connect(ui->Tl_NovaPaleta, &QPushButton::clicked, this, &TPalety::NovaPaleta);
    connect(ui->Tl_PrejmenovatPaletu, &QPushButton::clicked, this, &TPalety::PrejmenovatPaletu);
    connect(ui->Tl_SmazatPaletu, &QPushButton::clicked, this, &TPalety::SmazatPaletu);
    connect(ui->Tl_PridatBarvu, &QPushButton::clicked, this, &TPalety::PridatBarvu);
    connect(ui->Tl_PojmenovatBarvu, &QPushButton::clicked, this, &TPalety::PojmenovatBarvu);
    connect(ui->Tl_OdebratBarvu, &QPushButton::clicked, this, &TPalety::OdebratBarvu);
    connect(ui->Tl_Importovat, &QPushButton::clicked, this, &TPalety::Importovat);
    connect(ui->Tl_Exportovat, &QPushButton::clicked, this, &TPalety::Exportovat);
    connect(ui->Tl_HistorieJakoPaleta, &QPushButton::clicked, this, &TPalety::HistorieJakoPaleta);
    connect(ui->Tl_ZObrazku, &QPushButton::clicked, this, &TPalety::ZObrazku);
    connect(ui->Cb_Simulace, &QComboBox::currentIndexChanged, this, &TPalety::ObnovKontroly);
    connect(ui->Sl_Zavaznost, &QSlider::valueChanged, this, &TPalety::ObnovKontroly);
    // Another program's change to a palette file shows at once.
    connect(m_sklad.get(), &TSkladPalet::Zmeneno, this, &TPalety::ObnovPalety);
}

int TPalety::VybranaPaleta() const
{
    return m_sklad->Index(m_vybranaCesta);
}

void TPalety::VyberPaletu(int i)
{
    m_vybranaCesta = i >= 0 && i < m_sklad->Pocet() ? m_sklad->Cesta(i) : QString();
    ObnovPalety();
}

void TPalety::Zobraz(TColor barva)
{
    m_barva = barva;
    ObnovVybranou();
}

void TPalety::Oznam(const QString &text, bool chyba)
{
    ui->La_Zprava->setText(text);
    QPalette p = ui->La_Zprava->palette();
    p.setColor(QPalette::WindowText,
               chyba ? QColor(170, 0, 0) : palette().color(QPalette::WindowText));
    ui->La_Zprava->setPalette(p);
}

void TPalety::ObnovPalety()
{
    m_plneni = true;
    ui->Li_Palety->clear();
    int vybrana = m_sklad->Index(m_vybranaCesta);
    if (vybrana < 0 && m_sklad->Pocet() > 0)
        vybrana = 0;
    for (int i = 0; i < m_sklad->Pocet(); ++i) {
        auto *polozka = new QListWidgetItem(m_sklad->Paleta(i).nazev, ui->Li_Palety);
        polozka->setFlags(polozka->flags() | Qt::ItemIsEditable);
        polozka->setToolTip(QDir::toNativeSeparators(m_sklad->Cesta(i)));
    }
    m_vybranaCesta = vybrana >= 0 ? m_sklad->Cesta(vybrana) : QString();
    ui->Li_Palety->setCurrentRow(vybrana);
    m_plneni = false;
    const bool je = vybrana >= 0;
    for (QWidget *w :
         {static_cast<QWidget *>(ui->Tl_PrejmenovatPaletu),
          static_cast<QWidget *>(ui->Tl_SmazatPaletu), static_cast<QWidget *>(ui->Tl_Exportovat)})
        w->setEnabled(je);
    ObnovBarvy();
}

void TPalety::ObnovBarvy()
{
    m_plneni = true;
    const int p = VybranaPaleta();
    const int radek = ui->Li_Barvy->currentRow();
    ui->Li_Barvy->clear();
    if (p >= 0) {
        const TPaleta &paleta = m_sklad->Paleta(p);
        for (int i = 0; i < paleta.barvy.size(); ++i) {
            const TBarvaPalety &b = paleta.barvy[i];
            auto *polozka = new QListWidgetItem(
                ikona(b.barva, 0, false), b.nazev.isEmpty() ? hex(b.barva) : b.nazev, ui->Li_Barvy);
            polozka->setData(roleIndexu, i);
            polozka->setToolTip(b.nazev.isEmpty() ? hex(b.barva)
                                                  : hex(b.barva) + QLatin1Char(' ') + b.nazev);
            polozka->setFlags(polozka->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
        }
        ui->Li_Barvy->setCurrentRow(qMin(radek, int(paleta.barvy.size()) - 1));
    }
    m_plneni = false;
    const bool barvy = ui->Li_Barvy->count() > 0;
    ui->Tl_PojmenovatBarvu->setEnabled(barvy);
    ui->Tl_OdebratBarvu->setEnabled(barvy);
    ObnovKontroly();
}

void TPalety::ObnovVybranou()
{
    const ETypSimulace typ = ETypSimulace(ui->Cb_Simulace->currentIndex());
    const double zavaznost = ui->Sl_Zavaznost->value() / 100.0;
    const TColor simulovana = SimulujBarvu(m_barva, typ, zavaznost);
    Vzhled::NastavBarvuPozadi(ui->Pa_Vybrana, NaQColor(m_barva));
    Vzhled::NastavBarvuPozadi(ui->Pa_VybranaSimulovana, NaQColor(simulovana));
    ui->Pa_Vybrana->setToolTip(hex(m_barva));
    ui->La_VybranaSimulovana->setText(hex(simulovana));
}

// The simulated palette, the pairs it makes hard to tell apart, and the
// contrast matrix.
void TPalety::ObnovKontroly()
{
    const ETypSimulace typ = ETypSimulace(ui->Cb_Simulace->currentIndex());
    const double zavaznost = ui->Sl_Zavaznost->value() / 100.0;
    ui->La_ZavaznostHodnota->setText(QString::number(zavaznost, 'f', 2));
    ui->Sl_Zavaznost->setEnabled(typ != ETypSimulace::Achroma);
    ObnovVybranou();
    const int p = VybranaPaleta();
    QList<TColor> barvy;
    QStringList nazvy;
    if (p >= 0)
        for (const TBarvaPalety &b : m_sklad->Paleta(p).barvy) {
            barvy << b.barva;
            nazvy << (b.nazev.isEmpty() ? hex(b.barva) : b.nazev);
        }
    ui->Li_Simulace->clear();
    QList<TColor> simulovane;
    for (int i = 0; i < barvy.size(); ++i) {
        simulovane << SimulujBarvu(barvy[i], typ, zavaznost);
        new QListWidgetItem(
            ikona(barvy[i], simulovane[i], true),
            QStringLiteral("%1 → %2  %3").arg(hex(barvy[i]), hex(simulovane[i]), nazvy[i]),
            ui->Li_Simulace);
    }
    // Only pairs the viewer loses: those already alike for everyone are not news.
    QStringList dvojice;
    int pocet = 0;
    for (int i = 0; i < barvy.size(); ++i)
        for (int j = i + 1; j < barvy.size(); ++j) {
            const double d = RozdilCiede2000(simulovane[i], simulovane[j]);
            if (d >= MezZamenitelnosti || RozdilCiede2000(barvy[i], barvy[j]) < MezZamenitelnosti)
                continue;
            if (++pocet <= 20)
                dvojice
                    << QStringLiteral("%1 – %2 (ΔE %3)").arg(nazvy[i], nazvy[j]).arg(d, 0, 'f', 1);
        }
    QString text =
        tr("Těžko rozlišitelné dvojice (CIEDE2000 pod %1): ").arg(MezZamenitelnosti, 0, 'f', 0);
    if (pocet == 0)
        text += tr("žádné");
    else
        text += dvojice.join(QStringLiteral("; ")) +
                (pocet > 20 ? tr(" a dalších %1").arg(pocet - 20) : QString());
    ui->La_Zamenitelne->setText(text);
    ui->Ma_Kontrast->NastavBarvy(barvy);
}

bool TPalety::Uprav(int i, const std::function<void(TPaleta &)> &zmena)
{
    if (i < 0)
        return false;
    TPaleta paleta = m_sklad->Paleta(i);
    zmena(paleta);
    QString chyba;
    if (!m_sklad->Uloz(i, paleta, &chyba)) {
        Oznam(chyba, true);
        ObnovPalety();
        return false;
    }
    return true;
}

int TPalety::ZalozPaletu(const TPaleta &paleta)
{
    QString chyba;
    const int i = m_sklad->Zaloz(paleta, &chyba);
    if (i < 0) {
        Oznam(chyba, true);
        return -1;
    }
    VyberPaletu(i);
    return i;
}

void TPalety::NovaPaleta()
{
    TPaleta paleta;
    paleta.nazev = tr("Nová paleta");
    if (ZalozPaletu(paleta) >= 0)
        PrejmenovatPaletu();
}

void TPalety::PrejmenovatPaletu()
{
    if (QListWidgetItem *polozka = ui->Li_Palety->currentItem())
        ui->Li_Palety->editItem(polozka);
}

void TPalety::PaletaPrejmenovana(QListWidgetItem *polozka)
{
    if (m_plneni)
        return;
    const int i = ui->Li_Palety->row(polozka);
    const QString nazev = polozka->text().trimmed();
    if (i < 0 || i >= m_sklad->Pocet())
        return;
    if (nazev.isEmpty() || nazev == m_sklad->Paleta(i).nazev) {
        ObnovPalety();
        return;
    }
    m_vybranaCesta = m_sklad->Cesta(i);
    Uprav(i, [&](TPaleta &p) { p.nazev = nazev; });
}

void TPalety::SmazatPaletu()
{
    const int i = VybranaPaleta();
    if (i < 0)
        return;
    QMessageBox dotaz(QMessageBox::Question, windowTitle(),
                      tr("Smazat paletu „%1“ i s jejím souborem?").arg(m_sklad->Paleta(i).nazev),
                      QMessageBox::Yes | QMessageBox::No, this);
    dotaz.setObjectName(QStringLiteral("DotazSmazat"));
    dotaz.setDefaultButton(QMessageBox::No);
    if (dotaz.exec() != QMessageBox::Yes)
        return;
    QString chyba;
    if (!m_sklad->Smaz(i, &chyba))
        Oznam(chyba, true);
}

void TPalety::PridatBarvu()
{
    int i = VybranaPaleta();
    if (i < 0) {
        TPaleta paleta;
        paleta.nazev = tr("Moje barvy");
        i = ZalozPaletu(paleta);
    }
    if (Uprav(i, [this](TPaleta &p) { p.barvy.append({m_barva, QString(), {}}); }))
        ui->Li_Barvy->setCurrentRow(ui->Li_Barvy->count() - 1);
}

void TPalety::PojmenovatBarvu()
{
    if (QListWidgetItem *polozka = ui->Li_Barvy->currentItem())
        ui->Li_Barvy->editItem(polozka);
}

void TPalety::OdebratBarvu()
{
    QListWidgetItem *polozka = ui->Li_Barvy->currentItem();
    if (!polozka)
        return;
    const int index = polozka->data(roleIndexu).toInt();
    Uprav(VybranaPaleta(), [index](TPaleta &p) {
        if (index < p.barvy.size()) {
            // Kept lines before it now stand before the next colour.
            const QStringList radky = p.barvy[index].radkyPred;
            p.barvy.removeAt(index);
            if (index < p.barvy.size())
                p.barvy[index].radkyPred = radky + p.barvy[index].radkyPred;
            else
                p.radkyNaKonci = radky + p.radkyNaKonci;
        }
    });
}

void TPalety::BarvaPrejmenovana(QListWidgetItem *polozka)
{
    if (m_plneni)
        return;
    const int index = polozka->data(roleIndexu).toInt();
    const int p = VybranaPaleta();
    if (p < 0 || index >= m_sklad->Paleta(p).barvy.size())
        return;
    const TBarvaPalety &b = m_sklad->Paleta(p).barvy[index];
    // The shown HEX text, or an emptied name, is no name.
    const QString nazev = VlastniNazev(polozka->text().trimmed(), b.barva);
    if (nazev == b.nazev) {
        ObnovBarvy();
        return;
    }
    Uprav(p, [index, nazev](TPaleta &pal) { pal.barvy[index].nazev = nazev; });
}

void TPalety::BarvaKlepnuta(QListWidgetItem *polozka)
{
    const int p = VybranaPaleta();
    const int index = polozka->data(roleIndexu).toInt();
    if (p >= 0 && index < m_sklad->Paleta(p).barvy.size())
        emit BarvaVybrana(m_sklad->Paleta(p).barvy[index].barva, EPuvodZmeny::Paleta);
}

void TPalety::BarvyPresunuty()
{
    if (m_plneni)
        return;
    QList<int> poradi;
    for (int r = 0; r < ui->Li_Barvy->count(); ++r)
        poradi << ui->Li_Barvy->item(r)->data(roleIndexu).toInt();
    const int novy = ui->Li_Barvy->currentRow();
    Uprav(VybranaPaleta(), [&poradi](TPaleta &p) {
        if (poradi.size() != p.barvy.size())
            return;
        QList<TBarvaPalety> barvy;
        for (int i : poradi)
            barvy << p.barvy.value(i);
        p.barvy = barvy;
    });
    ui->Li_Barvy->setCurrentRow(novy);
}

void TPalety::Importovat()
{
    // Declared first, so that it outlives the dialog, whose destruction writes.
    const TBezNastaveniQt bezNastaveni;
    QFileDialog dialog(this, tr("Importovat paletu"));
    dialog.setObjectName(QStringLiteral("DialogImportu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList masky;
    for (const QString &p : PriponyPalet())
        masky << QStringLiteral("*.") + p;
    dialog.setNameFilters(QStringList{tr("Všechny palety (%1)").arg(masky.join(QLatin1Char(' ')))} +
                          filtryPalet());
    dialog.setDirectory(QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    TCteniPalety cteni;
    QString chyba;
    if (!NactiSouborPalety(dialog.selectedFiles().constFirst(), &cteni, &chyba)) {
        Oznam(chyba, true);
        return;
    }
    // The header lines of a file of another program are not ours to keep.
    cteni.paleta.hlavicka.clear();
    if (ZalozPaletu(cteni.paleta) >= 0)
        Oznam(ShrnutiImportu(cteni));
}

void TPalety::Exportovat()
{
    const int i = VybranaPaleta();
    if (i < 0)
        return;
    // Declared first, so that it outlives the dialog, whose destruction writes.
    const TBezNastaveniQt bezNastaveni;
    QFileDialog dialog(this, tr("Exportovat paletu"));
    dialog.setObjectName(QStringLiteral("DialogExportu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filtryPalet());
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(m_sklad->Paleta(i).nazev + QStringLiteral(".gpl"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString cesta = dialog.selectedFiles().constFirst();
    EFormatPalety format;
    // A name without a known extension takes the chosen filter's.
    if (!FormatPalety(cesta, &format)) {
        const int filtr = int(filtryPalet().indexOf(dialog.selectedNameFilter()));
        cesta += QLatin1Char('.') + PriponyPalet().value(qMax(0, filtr));
    }
    QString chyba;
    if (!UlozSouborPalety(cesta, m_sklad->Paleta(i), &chyba))
        Oznam(chyba, true);
    else
        Oznam(tr("Paleta je uložena do souboru „%1“.").arg(QDir::toNativeSeparators(cesta)));
}

void TPalety::HistorieJakoPaleta()
{
    if (m_historie.Barvy().isEmpty()) {
        Oznam(tr("Historie je prázdná."), true);
        return;
    }
    TPaleta paleta;
    paleta.nazev =
        tr("Historie %1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    for (TColor barva : m_historie.Barvy())
        paleta.barvy.append({barva, QString(), {}});
    ZalozPaletu(paleta);
}

void TPalety::ZObrazku()
{
    QString chyba = tr("Kapátko zatím neukázalo žádný obrázek.");
    const QImage obrazek = m_zdrojObrazku ? m_zdrojObrazku(&chyba) : QImage();
    if (obrazek.isNull()) {
        Oznam(chyba, true);
        return;
    }
    TPaleta paleta;
    paleta.nazev =
        tr("Z obrázku %1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    for (TColor barva : PaletaZObrazku(obrazek, ui->Sb_PocetBarev->value()))
        paleta.barvy.append({barva, QString(), {}});
    ZalozPaletu(paleta);
}

// Escape puts the window away, as in the tools window, instead of reaching
// the main window's Escape.
bool TPalety::event(QEvent *udalost)
{
    if (Klavesy::PrevezmiEscape(udalost))
        return true;
    return QWidget::event(udalost);
}

void TPalety::keyPressEvent(QKeyEvent *udalost)
{
    if (Klavesy::JeEscape(udalost)) {
        hide();
        return;
    }
    QWidget::keyPressEvent(udalost);
}
