#include "Nastroje_f/Nastroje.h"

#include "Jadro/Historie.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Kontrast.h"
#include "Jadro/KontrastniOdstin.h"
#include "Jadro/PaletaGimp.h"
#include "Jadro/Sablona.h"
#include "Jadro/Texty.h"
#include "Nastroje_f/PanelVyberu.h"
#include "Nastroje_f/PoleBarvy.h"
#include "Nastroje_f/RadkyFormatu.h"
#include "Nastroje_f/Vzorek.h"
#include "ui_Nastroje.h"
#include "util/BezNastaveniQt.h"
#include "util/Klavesy.h"
#include "util/Platforma.h"
#include "util/Umisteni.h"
#include "util/Zpravy.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace {

constexpr int mezeraOdHlavniho = 4;

// The WCAG 2 thresholds.
constexpr double normalniAA = 4.5;
constexpr double normalniAAA = 7.0;
constexpr double velkyAA = 3.0;
constexpr double velkyAAA = 4.5;
constexpr double rozhraniAA = 3.0;

void nastavBarvy(QWidget *w, const QColor &popredi, const QColor &pozadi)
{
    QPalette p = w->palette();
    if (p.color(QPalette::WindowText) == popredi && p.color(QPalette::Window) == pozadi)
        return;
    p.setColor(QPalette::WindowText, popredi);
    p.setColor(QPalette::Window, pozadi);
    w->setPalette(p);
}

// The verdict in words and in colour, so that it does not rest on colour alone.
void nastavVerdikt(QLabel *popisek, const QString &uroven, double pomer, double mez)
{
    const bool vyhovuje = pomer >= mez;
    const QString text =
        vyhovuje ? QCoreApplication::translate("TNastroje", "%1: vyhovuje").arg(uroven)
                 : QCoreApplication::translate("TNastroje", "%1: nevyhovuje").arg(uroven);
    if (popisek->text() != text)
        popisek->setText(text);
    QPalette p = popisek->palette();
    const QColor barva = vyhovuje ? QColor(0, 110, 0) : QColor(170, 0, 0);
    if (p.color(QPalette::WindowText) != barva) {
        p.setColor(QPalette::WindowText, barva);
        popisek->setPalette(p);
    }
}

QString textHistorie(TColor barva)
{
    return QStringLiteral("%1 %2").arg(TextFormatu(barva, EFormat::Hex),
                                       TextFormatu(barva, EFormat::Nazev));
}

} // namespace

TNastroje::TNastroje(const TIniHodnoty &hodnoty, THistorie &historie, QWidget *hlavni)
    : QWidget(hlavni, Qt::Window), ui(std::make_unique<Ui::TNastroje>()), m_hodnoty(hodnoty),
      m_historie(historie), m_hlavni(hlavni)
{
    ui->setupUi(this);
    m_vzorky = {ui->Pa_Historie1,  ui->Pa_Historie2,  ui->Pa_Historie3,  ui->Pa_Historie4,
                ui->Pa_Historie5,  ui->Pa_Historie6,  ui->Pa_Historie7,  ui->Pa_Historie8,
                ui->Pa_Historie9,  ui->Pa_Historie10, ui->Pa_Historie11, ui->Pa_Historie12,
                ui->Pa_Historie13, ui->Pa_Historie14, ui->Pa_Historie15, ui->Pa_Historie16};
    ui->Ed_Barva->NastavPopisekChyby(ui->La_ChybaBarvy);
    PrizpusobVyskuFormatu();
    ui->Ed_DruhaBarva->setText(TextFormatu(m_druha, EFormat::Hex));
    ui->La_ChybaDruhe->hide();
    PripojUdalosti();
    ObnovHistorii();
    ObnovKontrast();
    m_hlavni->installEventFilter(this);
    // The main window's commands and their shortcuts work here too.
    addActions(m_hlavni->actions());
}

TNastroje::~TNastroje() = default;

void TNastroje::PripojUdalosti()
{
    connect(ui->Ed_Barva, &TPoleBarvy::BarvaZadana, this,
            [this](TColor barva) { Vysli(barva, EPuvodZmeny::NastrojeBarva); });
    connect(ui->Pa_Formaty, &TRadkyFormatu::BarvaZadana, this,
            [this](TColor barva) { Vysli(barva, EPuvodZmeny::NastrojeFormat); });
    connect(ui->Pa_Vyber, &TPanelVyberu::BarvaZmenena, this, &TNastroje::Vysli);
    connect(ui->Ed_DruhaBarva, &QLineEdit::textEdited, this, &TNastroje::DruhaBarvaZmenena);
    connect(ui->Tl_Bila, &QPushButton::clicked, this, [this] { NastavDruhou(MaxBarva); });
    connect(ui->Tl_Cerna, &QPushButton::clicked, this, [this] { NastavDruhou(0); });
    connect(ui->Tl_Prohodit, &QPushButton::clicked, this, &TNastroje::Prohodit);
    connect(ui->Tl_DosahnoutAA, &QPushButton::clicked, this, &TNastroje::DosahnoutAA);
    for (TVzorek *v : m_vzorky)
        connect(v, &TVzorek::clicked, this, [this, v] {
            if (v->MaBarvu())
                Vysli(v->Barva(), EPuvodZmeny::Historie);
        });
    connect(ui->Tl_VymazatHistorii, &QPushButton::clicked, &m_historie, &THistorie::Vymaz);
    connect(ui->Tl_UlozitPaletu, &QPushButton::clicked, this, &TNastroje::UlozitPaletu);
    connect(&m_historie, &THistorie::Zmenena, this, &TNastroje::ObnovHistorii);
    connect(ui->Tl_Palety, &QPushButton::clicked, this, &TNastroje::PaletyVyzadany);
}

// The owner writes a colour channel by channel and shows each step here; the
// steps between are colours nobody chose, and read back into the sliders
// they would move them (a hue lost on the way through a grey). So while a
// colour of this window goes out, only the last one shown counts.
void TNastroje::Vysli(TColor barva, EPuvodZmeny puvod)
{
    const bool vnoreno = m_vysila;
    m_vysila = true;
    m_odlozena = barva;
    emit BarvaVybrana(barva, puvod);
    m_vysila = vnoreno;
    if (!vnoreno)
        Zobraz(m_odlozena);
}

void TNastroje::Zobraz(TColor barva)
{
    if (m_vysila) {
        m_odlozena = barva;
        return;
    }
    m_barva = barva;
    const bool mala = m_hodnoty.VelikostPismenUkladani == 1;
    ui->Pa_Formaty->Zobraz(barva, mala, m_hodnoty.SablonaKopie);
    // The copy format, the user's template included when the copy uses it.
    const bool sablonou = m_hodnoty.KopirovatSablonou && OverSablonu(m_hodnoty.SablonaKopie);
    ui->Ed_Barva->Zobraz(
        sablonou ? TextSablony(m_hodnoty.SablonaKopie, barva, mala)
                 : TextKopie(m_hodnoty.FormatUkladani, m_hodnoty.VelikostPismenUkladani,
                             TextFormatu(barva, EFormat::Dec), TextFormatu(barva, EFormat::Hex),
                             CervenaZ(barva), ZelenaZ(barva), ModraZ(barva)));
    ui->Pa_Vyber->Zobraz(barva);
    ObnovKontrast();
}

bool TNastroje::Tazeni() const
{
    return ui->Pa_Vyber->Tazeni();
}

// Any text the paste command reads; while the text is no colour the last
// good second colour stays and the field says why.
void TNastroje::DruhaBarvaZmenena()
{
    const QString text = OrizniRidiciZnaky(ui->Ed_DruhaBarva->text());
    // An emptied field is about to be typed in, not black.
    if (text.isEmpty()) {
        ui->La_ChybaDruhe->hide();
        return;
    }
    const TImportBarvy import = ImportujTextBarvy(text, ZdrojSchranka);
    if (!import.zprava.isEmpty()) {
        ui->La_ChybaDruhe->setText(import.zprava);
        ui->La_ChybaDruhe->show();
        return;
    }
    ui->La_ChybaDruhe->hide();
    int kanaly[3] = {0, 0, 0};
    for (const TZapisKanalu &z : import.zapisy)
        kanaly[z.kanal] = z.hodnota;
    m_druha = RGBBarva(kanaly[0], kanaly[1], kanaly[2]);
    ObnovKontrast();
}

void TNastroje::NastavDruhou(TColor barva)
{
    m_druha = barva;
    ui->Ed_DruhaBarva->setText(TextFormatu(barva, EFormat::Hex));
    ui->La_ChybaDruhe->hide();
    ObnovKontrast();
}

void TNastroje::Prohodit()
{
    const TColor puvodni = m_barva;
    const TColor druha = m_druha;
    NastavDruhou(puvodni);
    Vysli(druha, EPuvodZmeny::Prohodit);
}

void TNastroje::DosahnoutAA()
{
    Vysli(OdstinSKontrastem(m_barva, m_druha, normalniAA), EPuvodZmeny::DosahnoutAA);
}

void TNastroje::ObnovKontrast()
{
    const double pomer = KontrastniPomer(m_barva, m_druha);
    const QString text = TextPomeru(pomer);
    if (ui->La_Pomer->text() != text)
        ui->La_Pomer->setText(text);
    nastavVerdikt(ui->La_NormalniAA, QStringLiteral("AA"), pomer, normalniAA);
    nastavVerdikt(ui->La_NormalniAAA, QStringLiteral("AAA"), pomer, normalniAAA);
    nastavVerdikt(ui->La_VelkyAA, QStringLiteral("AA"), pomer, velkyAA);
    nastavVerdikt(ui->La_VelkyAAA, QStringLiteral("AAA"), pomer, velkyAAA);
    nastavVerdikt(ui->La_RozhraniAA, QStringLiteral("AA"), pomer, rozhraniAA);
    nastavBarvy(ui->La_UkazkaNaDruhe, NaQColor(m_barva), NaQColor(m_druha));
    nastavBarvy(ui->La_UkazkaNaBarve, NaQColor(m_druha), NaQColor(m_barva));
    nastavBarvy(ui->Pa_DruhaBarva, NaQColor(m_druha), NaQColor(m_druha));
    ui->Tl_DosahnoutAA->setEnabled(pomer < normalniAA);
}

void TNastroje::ObnovHistorii()
{
    const QList<TColor> &barvy = m_historie.Barvy();
    for (int i = 0; i < int(m_vzorky.size()); ++i) {
        TVzorek *v = m_vzorky[size_t(i)];
        if (i < barvy.size()) {
            v->NastavBarvu(barvy.at(i));
            v->setToolTip(textHistorie(barvy.at(i)));
        } else {
            v->Vyprazdni();
        }
    }
    ui->Tl_VymazatHistorii->setEnabled(!barvy.isEmpty());
    ui->Tl_UlozitPaletu->setEnabled(!barvy.isEmpty());
}

void TNastroje::UlozitPaletu()
{
    // Declared first, so that it outlives the dialog, whose destruction writes.
    const TBezNastaveniQt bezNastaveni;
    QFileDialog dialog(this, tr("Uložit historii jako paletu GIMP"));
    dialog.setObjectName(QStringLiteral("DialogPalety"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Palety GIMP (*.gpl)"));
    dialog.setDefaultSuffix(QStringLiteral("gpl"));
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(QStringLiteral("pigmo-historie.gpl"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString chyba;
    if (!UlozPaletuGimp(dialog.selectedFiles().constFirst(), m_historie.Barvy(),
                        tr("Pigmo – historie"), &chyba))
        ZobrazZpravu(chyba);
}

// The format list grows with every format; on a screen too short for the
// whole window the contrast moves under the list and the history beside it,
// and the list scrolls instead of pushing the window off the screen.
void TNastroje::PrizpusobVyskuFormatu()
{
    QScrollArea *svitek = ui->SA_Formaty;
    const QSize cela = ui->Pa_Formaty->sizeHint();
    svitek->setMinimumSize(cela);
    svitek->setMaximumHeight(cela.height());
    const QScreen *obrazovka = m_hlavni->screen();
    if (!obrazovka)
        return;
    const int vyskaPlochy = obrazovka->availableGeometry().height();
    auto presah = [this, vyskaPlochy] {
        layout()->activate();
        return sizeHint().height() + Platforma::OkrajeRamu(this).height() - vyskaPlochy;
    };
    if (presah() <= 0)
        return;
    if (!m_preskupeno) {
        m_preskupeno = true;
        ui->LevySloupec->insertWidget(1, ui->GB_Kontrast);
        ui->PravySloupec->insertWidget(1, ui->GB_Historie);
    }
    const int chybi = presah();
    if (chybi <= 0)
        return;
    const int vyska = std::max(80, cela.height() - chybi);
    svitek->setMinimumSize(cela.width() + svitek->verticalScrollBar()->sizeHint().width(), vyska);
    svitek->setMaximumHeight(vyska);
}

QSize TNastroje::VnejsiVelikost()
{
    if (isVisible())
        return frameGeometry().size();
    // Before the first show the layout has not fixed the size yet and the
    // window manager has added no frame.
    ensurePolished();
    layout()->activate();
    return size().expandedTo(sizeHint()) + Platforma::OkrajeRamu(this);
}

void TNastroje::Umisti()
{
    PrizpusobVyskuFormatu();
    const bool prvni = !m_umisteno;
    m_umisteno = true;
    if (prvni && m_hodnoty.PamatovatFormulare && m_hodnoty.MaPoziciNastroju()) {
        QList<QRect> obrazovky;
        for (const QScreen *o : QGuiApplication::screens())
            obrazovky << o->availableGeometry();
        move(Umisteni::NaObrazovce({m_hodnoty.NastrojeZleva, m_hodnoty.NastrojeZhora},
                                   VnejsiVelikost(), obrazovky));
        m_vedle = false;
        return;
    }
    // A place the user was given from the file stays theirs this session.
    if (!prvni && !m_vedle)
        return;
    PolozVedle();
}

void TNastroje::PolozVedle()
{
    m_vedle = true;
    const QScreen *obrazovka = m_hlavni->screen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
    // The main window's fields the user types into and its Exit stay in view.
    QList<QRect> chranene;
    for (const char *jmeno : {"HEXEdit", "Tl_Konec"})
        if (const QWidget *w = m_hlavni->findChild<QWidget *>(QLatin1String(jmeno)))
            chranene << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    move(Umisteni::Vedle(m_hlavni->frameGeometry(), VnejsiVelikost(), plocha, chranene,
                         mezeraOdHlavniho));
}

bool TNastroje::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_hlavni && udalost->type() == QEvent::Move && isVisible() && m_vedle)
        PolozVedle();
    return QWidget::eventFilter(objekt, udalost);
}

// An ordinary window: Qt would make a window with a parent transient for it,
// and the window manager would then keep it above the main window.
void TNastroje::showEvent(QShowEvent *udalost)
{
    if (QWindow *okno = windowHandle())
        okno->setTransientParent(nullptr);
    QWidget::showEvent(udalost);
}

// The main window's shortcuts also work while this tool window is active;
// its Escape would end the program, so here the key is taken first.
bool TNastroje::event(QEvent *udalost)
{
    if (Klavesy::PrevezmiEscape(udalost))
        return true;
    return QWidget::event(udalost);
}

// Escape puts the window away and gives the keyboard back to the main window.
void TNastroje::keyPressEvent(QKeyEvent *udalost)
{
    if (Klavesy::JeEscape(udalost)) {
        hide();
        m_hlavni->activateWindow();
        return;
    }
    QWidget::keyPressEvent(udalost);
}
