#include "Nastroje_f/PanelVyberu.h"

#include "Jadro/Formaty.h"
#include "Nastroje_f/PlochaBarvy.h"
#include "Nastroje_f/Prouzek.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

namespace {

unsigned naRgb(TColor barva)
{
    return unsigned(CervenaZ(barva)) << 16 | unsigned(ZelenaZ(barva)) << 8 |
           unsigned(ModraZ(barva));
}

TColor hsl(int odstin, int sytost, int svetlost)
{
    return HslNaBarvu(qint64(odstin) * 1000, qint64(sytost) * 1000, qint64(svetlost) * 1000);
}

QString stupne(int v)
{
    return QStringLiteral("%1°").arg(v);
}
QString procenta(int v)
{
    return QStringLiteral("%1 %").arg(v);
}

} // namespace

TPanelVyberu::TPanelVyberu(QWidget *parent)
    : QWidget(parent), m_mrizka(new QGridLayout(this)), m_plocha(new TPlochaBarvy(this)),
      m_pruhOdstinu(new TProuzek(Qt::Vertical, this))
{
    m_mrizka->setContentsMargins(0, 0, 0, 0);
    m_plocha->setObjectName(QStringLiteral("Pa_Plocha"));
    m_plocha->setToolTip(tr("Sytost (zleva doprava) a světlost (zdola nahoru) při zvoleném "
                            "odstínu; šipky posunou o 1, se Shiftem o 10"));
    m_pruhOdstinu->setObjectName(QStringLiteral("Tr_Odstin"));
    m_pruhOdstinu->setRange(0, 360);
    m_pruhOdstinu->setToolTip(tr("Odstín"));
    // Red at the top, as the hue circle starts.
    m_pruhOdstinu->setInvertedAppearance(true);
    m_pruhOdstinu->NastavBarvy([](int h, bool *) { return naRgb(hsl(h, 100, 50)); });

    auto *radekPlochy = new QHBoxLayout;
    radekPlochy->addWidget(m_plocha, 1);
    radekPlochy->addWidget(m_pruhOdstinu);
    m_mrizka->addLayout(radekPlochy, 0, 0, 1, 3);

    m_hslOdstin = PridejProuzek("Tr_HslOdstin", tr("Odstín:"), 360, 1);
    m_hslSytost = PridejProuzek("Tr_HslSytost", tr("Sytost:"), 100, 2);
    m_hslSvetlost = PridejProuzek("Tr_HslSvetlost", tr("Světlost:"), 100, 3);
    m_hodnotaOdstinu = qobject_cast<QLabel *>(m_mrizka->itemAtPosition(1, 2)->widget());
    m_hodnotaSytosti = qobject_cast<QLabel *>(m_mrizka->itemAtPosition(2, 2)->widget());
    m_hodnotaSvetlosti = qobject_cast<QLabel *>(m_mrizka->itemAtPosition(3, 2)->widget());
    // Wide enough for the widest value, so that the sliders keep their length.
    for (QLabel *l : {m_hodnotaOdstinu, m_hodnotaSytosti, m_hodnotaSvetlosti})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);

    m_hslOdstin->NastavBarvy([this](int h, bool *) { return naRgb(hsl(h, m_sytost, m_svetlost)); });
    m_hslSytost->NastavBarvy([this](int s, bool *) { return naRgb(hsl(m_odstin, s, m_svetlost)); });
    m_hslSvetlost->NastavBarvy([this](int l, bool *) { return naRgb(hsl(m_odstin, m_sytost, l)); });

    auto hodnota = [this](int *cil, const QString &puvod) {
        return [this, cil, puvod](int v) {
            if (m_zobrazuji)
                return;
            *cil = v;
            HslZmeneno(puvod);
        };
    };
    connect(m_hslOdstin, &QSlider::valueChanged, this,
            hodnota(&m_odstin, m_hslOdstin->objectName()));
    connect(m_pruhOdstinu, &QSlider::valueChanged, this,
            hodnota(&m_odstin, m_pruhOdstinu->objectName()));
    connect(m_hslSytost, &QSlider::valueChanged, this,
            hodnota(&m_sytost, m_hslSytost->objectName()));
    connect(m_hslSvetlost, &QSlider::valueChanged, this,
            hodnota(&m_svetlost, m_hslSvetlost->objectName()));
    connect(m_plocha, &TPlochaBarvy::Zmena, this, [this](int s, int l) {
        m_sytost = s;
        m_svetlost = l;
        HslZmeneno(m_plocha->objectName());
    });
    ZobrazHsl();
}

TProuzek *TPanelVyberu::PridejProuzek(const char *jmeno, const QString &popisek, int maximum,
                                      int radek)
{
    auto *prouzek = new TProuzek(Qt::Horizontal, this);
    prouzek->setObjectName(QLatin1String(jmeno));
    prouzek->setRange(0, maximum);
    auto *text = new QLabel(popisek, this);
    text->setObjectName(QStringLiteral("La_") + QLatin1String(jmeno + 3));
    text->setBuddy(prouzek);
    auto *hodnota = new QLabel(this);
    hodnota->setObjectName(QStringLiteral("La_Hodnota") + QLatin1String(jmeno + 3));
    hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mrizka->addWidget(text, radek, 0);
    m_mrizka->addWidget(prouzek, radek, 1);
    m_mrizka->addWidget(hodnota, radek, 2);
    return prouzek;
}

bool TPanelVyberu::Tazeni() const
{
    return m_plocha->Tazeni() || m_pruhOdstinu->isSliderDown() || m_hslOdstin->isSliderDown() ||
           m_hslSytost->isSliderDown() || m_hslSvetlost->isSliderDown();
}

void TPanelVyberu::HslZmeneno(const QString &puvod)
{
    m_zHsl = hsl(m_odstin, m_sytost, m_svetlost);
    m_platneZHsl = true;
    m_barva = m_zHsl;
    ZobrazHsl();
    emit BarvaZmenena(m_barva, puvod);
}

// The nearest whole degrees and percent; a grey keeps the hue it had, and
// black and white keep the saturation too.
void TPanelVyberu::PrectiHsl(TColor barva)
{
    const double r = CervenaZ(barva) / 255.0;
    const double g = ZelenaZ(barva) / 255.0;
    const double b = ModraZ(barva) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (max + min) / 2;
    const double d = max - min;
    m_svetlost = int(std::lround(l * 100));
    if (d <= 0)
        return void(m_sytost = m_svetlost == 0 || m_svetlost == 100 ? m_sytost : 0);
    m_sytost = int(std::lround(d / (1 - std::abs(2 * l - 1)) * 100));
    double h = 0;
    if (max == r)
        h = std::fmod((g - b) / d + 6, 6);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    m_odstin = int(std::lround(h * 60)) % 360;
}

void TPanelVyberu::Zobraz(TColor barva)
{
    if (!(m_platneZHsl && barva == m_zHsl))
        PrectiHsl(barva);
    m_platneZHsl = false;
    if (barva == m_zHsl)
        m_platneZHsl = true;
    m_barva = barva;
    ZobrazHsl();
}

void TPanelVyberu::ZobrazHsl()
{
    m_zobrazuji = true;
    // The hue slider may stand at 360 while the colour reads 0: the same hue.
    if (m_hslOdstin->value() % 360 != m_odstin % 360)
        m_hslOdstin->setValue(m_odstin);
    if (m_pruhOdstinu->value() % 360 != m_odstin % 360)
        m_pruhOdstinu->setValue(m_odstin);
    m_hslSytost->setValue(m_sytost);
    m_hslSvetlost->setValue(m_svetlost);
    m_zobrazuji = false;
    m_plocha->Nastav(m_odstin % 360, m_sytost, m_svetlost);
    m_hslOdstin->PrekresliDrahu();
    m_hslSytost->PrekresliDrahu();
    m_hslSvetlost->PrekresliDrahu();
    m_hodnotaOdstinu->setText(stupne(m_odstin));
    m_hodnotaSytosti->setText(procenta(m_sytost));
    m_hodnotaSvetlosti->setText(procenta(m_svetlost));
}
