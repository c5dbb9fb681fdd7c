#include "Nastroje_f/Nastroje.h"

#include "Jadro/Historie.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Kontrast.h"
#include "Jadro/KontrastniOdstin.h"
#include "Jadro/PaletaGimp.h"
#include "Jadro/Sablona.h"
#include "Jadro/Texty.h"
#include "Nastroje_f/Vzorek.h"
#include "ui_Nastroje.h"
#include "util/BezNastaveniQt.h"
#include "util/Zpravy.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

const QString puvodHistorie = QStringLiteral("Historie");
const QString puvodProhodit = QStringLiteral("Tl_Prohodit");
const QString puvodDosahnoutAA = QStringLiteral("Tl_DosahnoutAA");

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
    : QWidget(hlavni, Qt::Tool), ui(std::make_unique<Ui::TNastroje>()), m_hodnoty(hodnoty),
      m_historie(historie), m_hlavni(hlavni)
{
    ui->setupUi(this);
    m_radky = {ui->Ed_FormatDec,   ui->Ed_FormatHex,   ui->Ed_FormatRgb,   ui->Ed_FormatSeznam,
               ui->Ed_FormatHsl,   ui->Ed_FormatHsv,   ui->Ed_FormatFloat, ui->Ed_FormatNazev,
               ui->Ed_FormatOklch, ui->Ed_FormatOklab, ui->Ed_FormatLab,   ui->Ed_FormatLch,
               ui->Ed_FormatHwb,   ui->Ed_FormatP3};
    m_kopirovat = {ui->Tl_KopirovatDec,    ui->Tl_KopirovatHex,   ui->Tl_KopirovatRgb,
                   ui->Tl_KopirovatSeznam, ui->Tl_KopirovatHsl,   ui->Tl_KopirovatHsv,
                   ui->Tl_KopirovatFloat,  ui->Tl_KopirovatNazev, ui->Tl_KopirovatOklch,
                   ui->Tl_KopirovatOklab,  ui->Tl_KopirovatLab,   ui->Tl_KopirovatLch,
                   ui->Tl_KopirovatHwb,    ui->Tl_KopirovatP3};
    m_vzorky = {ui->Pa_Historie1,  ui->Pa_Historie2,  ui->Pa_Historie3,  ui->Pa_Historie4,
                ui->Pa_Historie5,  ui->Pa_Historie6,  ui->Pa_Historie7,  ui->Pa_Historie8,
                ui->Pa_Historie9,  ui->Pa_Historie10, ui->Pa_Historie11, ui->Pa_Historie12,
                ui->Pa_Historie13, ui->Pa_Historie14, ui->Pa_Historie15, ui->Pa_Historie16};
    const QLabel *popisky[] = {ui->La_FormatDec,    ui->La_FormatHex,   ui->La_FormatRgb,
                               ui->La_FormatSeznam, ui->La_FormatHsl,   ui->La_FormatHsv,
                               ui->La_FormatFloat,  ui->La_FormatNazev, ui->La_FormatOklch,
                               ui->La_FormatOklab,  ui->La_FormatLab,   ui->La_FormatLch,
                               ui->La_FormatHwb,    ui->La_FormatP3};
    for (int i = 0; i < PocetFormatu; ++i)
        m_kopirovat[size_t(i)]->setToolTip(
            tr("Zkopírovat řádek %1 do schránky").arg(popisky[i]->text()));
    ui->Tl_KopirovatSablonu->setToolTip(tr("Zkopírovat barvu podle vlastní šablony z nastavení"));
    // The widest line of the CSS forms shows whole; the column takes its width.
    const QString nejsirsi = QStringLiteral("COLOR(DISPLAY-P3 0.0000 0.0000 0.0000)");
    ui->Ed_FormatP3->setMinimumWidth(
        std::max(ui->Ed_FormatP3->minimumWidth(),
                 ui->Ed_FormatP3->fontMetrics().horizontalAdvance(nejsirsi) +
                     ui->Ed_FormatP3->sizeHint().height()));

    ui->Ed_DruhaBarva->setText(TextFormatu(m_druha, EFormat::Hex));
    ui->La_ChybaDruhe->hide();
    ObnovSablonu();
    PripojUdalosti();
    ObnovHistorii();
    ObnovKontrast();
    m_hlavni->installEventFilter(this);
}

TNastroje::~TNastroje() = default;

void TNastroje::PripojUdalosti()
{
    for (int i = 0; i < PocetFormatu; ++i)
        connect(m_kopirovat[size_t(i)], &QPushButton::clicked, this, [this, i] { KopirujRadek(i); });
    connect(ui->Tl_KopirovatSablonu, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(ui->Ed_FormatSablona->text()); });
    connect(ui->Ed_DruhaBarva, &QLineEdit::textEdited, this, &TNastroje::DruhaBarvaZmenena);
    connect(ui->Tl_Bila, &QPushButton::clicked, this, [this] { NastavDruhou(MaxBarva); });
    connect(ui->Tl_Cerna, &QPushButton::clicked, this, [this] { NastavDruhou(0); });
    connect(ui->Tl_Prohodit, &QPushButton::clicked, this, &TNastroje::Prohodit);
    connect(ui->Tl_DosahnoutAA, &QPushButton::clicked, this, &TNastroje::DosahnoutAA);
    for (TVzorek *v : m_vzorky)
        connect(v, &TVzorek::clicked, this, [this, v] {
            if (v->MaBarvu())
                emit BarvaVybrana(v->Barva(), puvodHistorie);
        });
    connect(ui->Tl_VymazatHistorii, &QPushButton::clicked, &m_historie, &THistorie::Vymaz);
    connect(ui->Tl_UlozitPaletu, &QPushButton::clicked, this, &TNastroje::UlozitPaletu);
    connect(&m_historie, &THistorie::Zmenena, this, &TNastroje::ObnovHistorii);
    connect(ui->Tl_Palety, &QPushButton::clicked, this, &TNastroje::PaletyVyzadany);
}

void TNastroje::Zobraz(TColor barva)
{
    m_barva = barva;
    const bool mala = m_hodnoty.VelikostPismenUkladani == 1;
    for (int i = 0; i < PocetFormatu; ++i) {
        const QString text = TextFormatu(barva, EFormat(i), mala);
        QLineEdit *radek = m_radky[size_t(i)];
        if (radek->text() != text) {
            radek->setText(text);
            // Show the beginning of a long line, not its end.
            radek->setCursorPosition(0);
        }
    }
    ObnovSablonu();
    ObnovKontrast();
}

// The template's line is there while the settings hold a template the copy
// can fill.
void TNastroje::ObnovSablonu()
{
    const bool platna = !m_hodnoty.SablonaKopie.isEmpty() && OverSablonu(m_hodnoty.SablonaKopie);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->La_FormatSablona, ui->Ed_FormatSablona,
                                                       ui->Tl_KopirovatSablonu})
        w->setVisible(platna);
    const QString text =
        platna ? TextSablony(m_hodnoty.SablonaKopie, m_barva, m_hodnoty.VelikostPismenUkladani == 1)
               : QString();
    if (ui->Ed_FormatSablona->text() != text) {
        ui->Ed_FormatSablona->setText(text);
        ui->Ed_FormatSablona->setCursorPosition(0);
    }
}

void TNastroje::KopirujRadek(int format)
{
    QGuiApplication::clipboard()->setText(m_radky[size_t(format)]->text());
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
    emit BarvaVybrana(druha, puvodProhodit);
}

void TNastroje::DosahnoutAA()
{
    emit BarvaVybrana(OdstinSKontrastem(m_barva, m_druha, normalniAA), puvodDosahnoutAA);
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

void TNastroje::Umisti()
{
    const QRect hlavni = m_hlavni->frameGeometry();
    const QScreen *obrazovka = m_hlavni->screen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
    // Before the first show the window manager has added no frame yet.
    const QSize velikost = frameGeometry().size().expandedTo(sizeHint());
    int x = hlavni.right() + 1 + mezeraOdHlavniho;
    int y = hlavni.top();
    if (plocha.isValid()) {
        const int vlevo = hlavni.left() - mezeraOdHlavniho - velikost.width();
        if (x + velikost.width() > plocha.right() + 1) {
            // Where neither side has room, it stays on the screen over the
            // main window's edge rather than off it.
            x = vlevo >= plocha.left() ? vlevo : qMax(plocha.left(), plocha.right() + 1 - velikost.width());
        }
        if (y + velikost.height() > plocha.bottom() + 1)
            y = qMax(plocha.top(), plocha.bottom() + 1 - velikost.height());
    }
    move(x, y);
}

bool TNastroje::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_hlavni && udalost->type() == QEvent::Move && isVisible())
        Umisti();
    return QWidget::eventFilter(objekt, udalost);
}

// The main window's shortcuts also work while this tool window is active;
// its Escape would end the program, so here the key is taken first.
bool TNastroje::event(QEvent *udalost)
{
    if (udalost->type() == QEvent::ShortcutOverride) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        if (klavesa->key() == Qt::Key_Escape && klavesa->modifiers() == Qt::NoModifier) {
            udalost->accept();
            return true;
        }
    }
    return QWidget::event(udalost);
}

// Escape puts the window away and gives the keyboard back to the main window.
void TNastroje::keyPressEvent(QKeyEvent *udalost)
{
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        hide();
        m_hlavni->activateWindow();
        return;
    }
    QWidget::keyPressEvent(udalost);
}
