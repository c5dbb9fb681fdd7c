#include "Konfig_f/Konfig.h"

#include "Jadro/IniSoubor.h"
#include "Jadro/Sablona.h"
#include "ui_Konfig.h"
#include "util/Platforma.h"
#include "util/Vzhled.h"
#include "util/Zpravy.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>
#include <limits>

namespace {

QButtonGroup *skupina(QObject *vlastnik, std::initializer_list<QRadioButton *> polozky)
{
    auto *g = new QButtonGroup(vlastnik);
    int index = 0;
    for (QRadioButton *polozka : polozky)
        g->addButton(polozka, index++);
    return g;
}

// A stored index below zero selects nothing; one past the end selects the
// last item, so an out-of-range file value still shows a sensible choice.
void vyberPolozku(QButtonGroup *g, int index)
{
    const int pocet = int(g->buttons().size());
    if (index >= pocet)
        index = pocet - 1;
    if (index >= 0) {
        g->button(index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

} // namespace

TKonfig::TKonfig(TIniHodnoty &IniHodnoty, QString cestaNastaveni, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TKonfig>()), m_iniHodnoty(IniHodnoty),
      m_cestaNastaveni(std::move(cestaNastaveni))
{
    ui->setupUi(this);
    Vzhled::PouzijPismoFormulare(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // The address has no length limit; the edit's default would cut a long
    // stored address when the dialog is confirmed.
    ui->Ed_Link01->setMaxLength(std::numeric_limits<int>::max());
    // The designed widths fit the designed font; with a wider desktop font
    // the texts would be cut, so these controls grow to their texts.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->ChB_PamatovatFormulare,
                                                       ui->ChB_PamatovatBarvu, ui->La_Link01})
        w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
    move(Platforma::VycentrujNaObrazovce(frameGeometry().size(), this));
    ui->Ed_SablonaKopie->setToolTip(
        tr("Zástupné symboly: %1; znaky { a } se píší {{ a }}.").arg(ZastupneSymboly()));

    m_formatUkladani = skupina(this, {ui->RB_FormatDEC, ui->RB_FormatHEX, ui->RB_FormatRGB,
                                      ui->RB_FormatHodnoty});
    m_velikostPismen = skupina(this, {ui->RB_VelkaPismena, ui->RB_MalaPismena});

    auto zvoleno = [this](int, bool zapnuto) {
        if (zapnuto)
            RG_FormatUkladaniClick();
    };
    connect(m_formatUkladani, &QButtonGroup::idToggled, this, zvoleno);
    connect(m_velikostPismen, &QButtonGroup::idToggled, this, zvoleno);
    connect(ui->ChB_PamatovatFormulare, &QCheckBox::toggled, this,
            &TKonfig::ChB_PamatovatFormulareClick);
    connect(ui->ChB_PamatovatBarvu, &QCheckBox::toggled, this,
            &TKonfig::ChB_PamatovatFormulareClick);
    connect(ui->ChB_KopirovatPoVyberu, &QCheckBox::toggled, this,
            &TKonfig::ChB_PamatovatFormulareClick);
    connect(ui->ChB_KopirovatSablonou, &QCheckBox::toggled, this,
            &TKonfig::ChB_PamatovatFormulareClick);
    connect(ui->Ed_SablonaKopie, &QLineEdit::textChanged, this, &TKonfig::Ed_Link01Change);
    connect(ui->Ed_Link01, &QLineEdit::textChanged, this, &TKonfig::Ed_Link01Change);
    connect(ui->CB_Jazyk, &QComboBox::currentIndexChanged, this, &TKonfig::Ed_Link01Change);
    connect(ui->Tl_Ok, &QPushButton::clicked, this, &TKonfig::Tl_OkClick);
    connect(ui->Tl_Storno, &QPushButton::clicked, this, &TKonfig::Tl_StornoClick);

    FormCreate();
}

TKonfig::~TKonfig() = default;

void TKonfig::FormCreate()
{
    vyberPolozku(m_formatUkladani, m_iniHodnoty.FormatUkladani);
    vyberPolozku(m_velikostPismen, m_iniHodnoty.VelikostPismenUkladani);
    ui->ChB_PamatovatFormulare->setChecked(m_iniHodnoty.PamatovatFormulare);
    ui->ChB_PamatovatBarvu->setChecked(m_iniHodnoty.PamatovatBarvu);
    ui->ChB_KopirovatPoVyberu->setChecked(m_iniHodnoty.KopirovatPoVyberu);
    ui->Ed_Link01->setText(m_iniHodnoty.Link01);
    ui->ChB_KopirovatSablonou->setChecked(m_iniHodnoty.KopirovatSablonou);
    ui->Ed_SablonaKopie->setText(m_iniHodnoty.SablonaKopie);
    ui->CB_Jazyk->setCurrentIndex(std::clamp(m_iniHodnoty.Jazyk, 0, ui->CB_Jazyk->count() - 1));
    // Last: filling the controls above fires their change handlers, which
    // enable OK, and the dialog must open with nothing to confirm.
    ui->Tl_Ok->setEnabled(false);
}

void TKonfig::RG_FormatUkladaniClick() { ui->Tl_Ok->setEnabled(true); }

void TKonfig::ChB_PamatovatFormulareClick() { ui->Tl_Ok->setEnabled(true); }

void TKonfig::Ed_Link01Change() { ui->Tl_Ok->setEnabled(true); }

void TKonfig::Tl_OkClick()
{
    // A template the copy could not fill is not stored; the dialog stays
    // open with the fault named. An empty field is no template in use.
    const QString sablona = ui->Ed_SablonaKopie->text();
    QString chybaSablony;
    if ((ui->ChB_KopirovatSablonou->isChecked() || !sablona.isEmpty()) &&
        !OverSablonu(sablona, &chybaSablony)) {
        ZobrazZpravu(chybaSablony);
        ui->Ed_SablonaKopie->setFocus();
        return;
    }
    m_iniHodnoty.FormatUkladani = m_formatUkladani->checkedId();
    m_iniHodnoty.VelikostPismenUkladani = m_velikostPismen->checkedId();
    m_iniHodnoty.PamatovatFormulare = ui->ChB_PamatovatFormulare->isChecked();
    m_iniHodnoty.PamatovatBarvu = ui->ChB_PamatovatBarvu->isChecked();
    m_iniHodnoty.KopirovatPoVyberu = ui->ChB_KopirovatPoVyberu->isChecked();
    m_iniHodnoty.Link01 = ui->Ed_Link01->text();
    m_iniHodnoty.SablonaKopie = sablona;
    m_iniHodnoty.KopirovatSablonou = ui->ChB_KopirovatSablonou->isChecked();
    m_iniHodnoty.Jazyk = ui->CB_Jazyk->currentIndex();

    // The record already holds the new values; a failed write is reported
    // and the dialog closes anyway, as the settings are in force for this run.
    QString chyba;
    Platforma::ZalozAdresarSouboru(m_cestaNastaveni);
    if (!TIniSoubor(m_cestaNastaveni).ZapisNastaveni(m_iniHodnoty, &chyba))
        ZobrazZpravu(chyba);
    accept();
}

void TKonfig::Tl_StornoClick() { reject(); }
