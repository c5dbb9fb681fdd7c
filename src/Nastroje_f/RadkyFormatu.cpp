#include "Nastroje_f/RadkyFormatu.h"

#include "Jadro/Formaty.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Sablona.h"
#include "Jadro/Texty.h"
#include "util/Poznamka.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The name part of a row's object names (Ed_FormatHex, Tl_KopirovatHex) and
// the caption of its row. A format without an entry is named from the
// command line's name of it.
struct TPopisFormatu {
    QString jmeno;
    QString popisek;
};

TPopisFormatu popisFormatu(int format)
{
    switch (EFormat(format)) {
    case EFormat::Dec:
        return {QStringLiteral("Dec"), QStringLiteral("DEC")};
    case EFormat::Hex:
        return {QStringLiteral("Hex"), QStringLiteral("HEX")};
    case EFormat::Rgb:
        return {QStringLiteral("Rgb"), QStringLiteral("RGB")};
    case EFormat::Seznam:
        return {QStringLiteral("Seznam"), QCoreApplication::translate("TNastroje", "Seznam")};
    case EFormat::Hsl:
        return {QStringLiteral("Hsl"), QStringLiteral("HSL")};
    case EFormat::Hsv:
        return {QStringLiteral("Hsv"), QStringLiteral("HSV")};
    case EFormat::Float:
        return {QStringLiteral("Float"), QStringLiteral("Float")};
    case EFormat::Nazev:
        return {QStringLiteral("Nazev"), QCoreApplication::translate("TNastroje", "Název")};
    case EFormat::Oklch:
        return {QStringLiteral("Oklch"), QStringLiteral("OKLCH")};
    case EFormat::Oklab:
        return {QStringLiteral("Oklab"), QStringLiteral("OKLab")};
    case EFormat::Lab:
        return {QStringLiteral("Lab"), QStringLiteral("Lab")};
    case EFormat::Lch:
        return {QStringLiteral("Lch"), QStringLiteral("LCh")};
    case EFormat::Hwb:
        return {QStringLiteral("Hwb"), QStringLiteral("HWB")};
    case EFormat::P3:
        return {QStringLiteral("P3"), QStringLiteral("P3")};
    default:
        break;
    }
    const QString nazev = NazvyFormatu().value(format);
    return {nazev.left(1).toUpper() + nazev.mid(1), nazev.toUpper()};
}

const QString stylChyby =
    QStringLiteral("QLineEdit { border: 2px solid #d00000; border-radius: 2px; padding: 1px; }");

} // namespace

TRadekFormatu::TRadekFormatu(int format, QWidget *parent) : QLineEdit(parent), m_format(format)
{
    connect(this, &QLineEdit::returnPressed, this, [this] { emit Zadano(this); });
}

void TRadekFormatu::Zobraz(const QString &text)
{
    m_zobrazeny = text;
    if (isModified() || this->text() == text)
        return;
    setText(text);
    // Show the beginning of a long line, not its end.
    setCursorPosition(0);
}

void TRadekFormatu::Obnov()
{
    setText(m_zobrazeny);
    setCursorPosition(0);
}

void TRadekFormatu::keyPressEvent(QKeyEvent *udalost)
{
    // Escape first takes back what was typed; on an untouched line it goes
    // on to the window, which it puts away.
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier &&
        (isModified() || !styleSheet().isEmpty())) {
        Obnov();
        emit Zadano(nullptr);
        return;
    }
    QLineEdit::keyPressEvent(udalost);
}

// Wide enough that the longest text of its format shows whole.
int TRadkyFormatu::SirkaRadku(const QLineEdit *radek, int format)
{
    int sirka = 150;
    for (TColor vzor : {TColor(0), MaxBarva, RGBBarva(255, 128, 0), RGBBarva(18, 52, 86),
                        RGBBarva(128, 128, 128), RGBBarva(0, 0, 255)}) {
        const QString text = TextFormatu(vzor, EFormat(format));
        // The frame and the text margins of the field.
        sirka = std::max(sirka, radek->fontMetrics().horizontalAdvance(text) + 16);
    }
    return sirka;
}

TRadkyFormatu::TRadkyFormatu(QWidget *parent)
    : QWidget(parent), m_mrizka(new QGridLayout(this)), m_chyba(new QLabel(this))
{
    m_mrizka->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < PocetFormatu; ++i)
        PridejRadek(i);
    PridejSablonu(PocetFormatu);
    m_chyba->setObjectName(QStringLiteral("La_ChybaFormatu"));
    m_chyba->setWordWrap(true);
    m_chyba->hide();
    m_mrizka->addWidget(m_chyba, PocetFormatu + 1, 0, 1, 3);
}

// The user's own copy format from the settings: shown, not typed into.
void TRadkyFormatu::PridejSablonu(int radek)
{
    m_popisekSablony = new QLabel(QCoreApplication::translate("TNastroje", "Šablona"), this);
    m_popisekSablony->setObjectName(QStringLiteral("La_FormatSablona"));
    m_sablona = new QLineEdit(this);
    m_sablona->setObjectName(QStringLiteral("Ed_FormatSablona"));
    m_sablona->setReadOnly(true);
    m_sablona->setMinimumWidth(150);
    m_kopirovatSablonu =
        new QPushButton(QCoreApplication::translate("TNastroje", "Kopírovat"), this);
    m_kopirovatSablonu->setObjectName(QStringLiteral("Tl_KopirovatSablonu"));
    m_kopirovatSablonu->setAutoDefault(false);
    m_kopirovatSablonu->setToolTip(QCoreApplication::translate(
        "TNastroje", "Zkopírovat barvu podle vlastní šablony z nastavení"));
    m_mrizka->addWidget(m_popisekSablony, radek, 0);
    m_mrizka->addWidget(m_sablona, radek, 1);
    m_mrizka->addWidget(m_kopirovatSablonu, radek, 2);
    connect(m_kopirovatSablonu, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_sablona->text());
        Poznamka::Ukaz(
            m_kopirovatSablonu,
            QCoreApplication::translate("TNastroje", "Zkopírováno: %1").arg(m_sablona->text()));
    });
}

void TRadkyFormatu::PridejRadek(int format)
{
    const TPopisFormatu popis = popisFormatu(format);
    auto *popisek = new QLabel(popis.popisek, this);
    popisek->setObjectName(QStringLiteral("La_Format") + popis.jmeno);
    auto *radek = new TRadekFormatu(format, this);
    radek->setObjectName(QStringLiteral("Ed_Format") + popis.jmeno);
    radek->setMinimumWidth(SirkaRadku(radek, format));
    popisek->setBuddy(radek);
    auto *kopirovat = new QPushButton(QCoreApplication::translate("TNastroje", "Kopírovat"), this);
    kopirovat->setObjectName(QStringLiteral("Tl_Kopirovat") + popis.jmeno);
    kopirovat->setAutoDefault(false);
    kopirovat->setToolTip(
        QCoreApplication::translate("TNastroje", "Zkopírovat řádek %1 do schránky")
            .arg(popis.popisek));
    m_mrizka->addWidget(popisek, format, 0);
    m_mrizka->addWidget(radek, format, 1);
    m_mrizka->addWidget(kopirovat, format, 2);
    m_radky << radek;
    connect(radek, &TRadekFormatu::Zadano, this, &TRadkyFormatu::Zadano);
    connect(kopirovat, &QPushButton::clicked, this, [this, format] { Kopiruj(format); });
}

void TRadkyFormatu::Zobraz(TColor barva, bool mala, const QString &sablona)
{
    m_barva = barva;
    m_mala = mala;
    for (TRadekFormatu *r : m_radky)
        r->Zobraz(TextFormatu(barva, EFormat(r->Format()), mala));
    // The template's line is there while the settings hold a template the
    // copy can fill.
    const bool platna = !sablona.isEmpty() && OverSablonu(sablona);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_popisekSablony, m_sablona, m_kopirovatSablonu})
        w->setVisible(platna);
    const QString text = platna ? TextSablony(sablona, barva, mala) : QString();
    if (m_sablona->text() != text) {
        m_sablona->setText(text);
        m_sablona->setCursorPosition(0);
    }
}

void TRadkyFormatu::Zadano(TRadekFormatu *radek)
{
    if (!radek) {
        ZrusOznaceni();
        return;
    }
    QString text = OrizniRidiciZnaky(radek->text());
    // The name line marks a nearest name with "~"; the name itself is read.
    if (EFormat(radek->Format()) == EFormat::Nazev && text.startsWith(QLatin1Char('~')))
        text.remove(0, 1);
    const TImportBarvy import = ImportujTextBarvy(DoplnMrizku(text), ZdrojPole);
    TColor barva = 0;
    if (!BarvaImportu(import, &barva)) {
        Oznac(radek, import.zprava);
        return;
    }
    ZrusOznaceni();
    radek->setModified(false);
    emit BarvaZadana(barva);
    // The line shows the colour in its own format again, also when it stayed.
    radek->Zobraz(TextFormatu(m_barva, EFormat(radek->Format()), m_mala));
    radek->Obnov();
}

void TRadkyFormatu::Kopiruj(int format)
{
    const QString text = TextFormatu(m_barva, EFormat(format), m_mala);
    QGuiApplication::clipboard()->setText(text);
    Poznamka::Ukaz(m_mrizka->itemAtPosition(format, 2)->widget(),
                   QCoreApplication::translate("TNastroje", "Zkopírováno: %1").arg(text));
}

void TRadkyFormatu::Oznac(TRadekFormatu *radek, const QString &zprava)
{
    ZrusOznaceni();
    radek->setStyleSheet(stylChyby);
    m_chyba->setText(zprava);
    m_chyba->show();
}

void TRadkyFormatu::ZrusOznaceni()
{
    for (TRadekFormatu *r : m_radky)
        if (!r->styleSheet().isEmpty())
            r->setStyleSheet(QString());
    m_chyba->clear();
    m_chyba->hide();
}
