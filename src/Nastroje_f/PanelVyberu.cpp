#include "Nastroje_f/PanelVyberu.h"

#include "Jadro/BarevneProstory.h"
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

namespace BP = BarevneProstory;

BP::Trojice oklch(int l, int c, int h)
{
    return {l / 1000.0, c / 1000.0, double(h)};
}

// The colour an OKLCH position gives, and whether it lies outside sRGB.
unsigned zOklch(int l, int c, int h, bool *mimo)
{
    const BP::Trojice t = oklch(l, c, h);
    if (mimo) {
        const BP::Trojice srgb = BP::OklchNaSrgb(t);
        // Lightness 0 and 1 are black and white whatever the chroma.
        *mimo = l > 0 && l < 1000 && !BP::VGamutuSrgb(srgb);
    }
    return naRgb(BP::OklchNaBarvu(t));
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
    : QWidget(parent), m_mrizka(new QGridLayout), m_plocha(new TPlochaBarvy(this)),
      m_pruhOdstinu(new TProuzek(Qt::Vertical, this))
{
    auto *svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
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
    radekPlochy->addStretch();
    radekPlochy->addWidget(m_plocha);
    radekPlochy->addWidget(m_pruhOdstinu);
    radekPlochy->addStretch();
    svisle->addLayout(radekPlochy);
    svisle->addLayout(m_mrizka);

    auto *nadpisHsl = new QLabel(QStringLiteral("HSL"), this);
    nadpisHsl->setObjectName(QStringLiteral("La_Hsl"));
    m_mrizka->addWidget(nadpisHsl, 0, 0, 1, 3);
    m_hslOdstin = PridejProuzek("Tr_HslOdstin", tr("Odstín:"), 360, 1);
    m_hslSytost = PridejProuzek("Tr_HslSytost", tr("Sytost:"), 100, 2);
    m_hslSvetlost = PridejProuzek("Tr_HslSvetlost", tr("Světlost:"), 100, 3);
    auto *nadpis = new QLabel(QStringLiteral("OKLCH"), this);
    nadpis->setObjectName(QStringLiteral("La_Oklch"));
    m_mrizka->addWidget(nadpis, 4, 0, 1, 3);
    m_okSvetlost = PridejProuzek("Tr_OklchSvetlost", tr("Světlost:"), 1000, 5);
    m_okChroma = PridejProuzek("Tr_OklchChroma", tr("Chroma:"), 400, 6);
    m_okOdstin = PridejProuzek("Tr_OklchOdstin", tr("Odstín:"), 360, 7);
    // Wide enough for the widest value, so that the sliders keep their length.
    for (int radek : {1, 2, 3, 5, 6, 7})
        Hodnota(radek)->setMinimumWidth(
            Hodnota(radek)->fontMetrics().horizontalAdvance(QStringLiteral("100.0 %")) + 4);
    m_okSvetlost->NastavBarvy([this](int l, bool *mimo) { return zOklch(l, m_okC, m_okH, mimo); });
    m_okChroma->NastavBarvy([this](int c, bool *mimo) { return zOklch(m_okL, c, m_okH, mimo); });
    m_okOdstin->NastavBarvy([this](int h, bool *mimo) { return zOklch(m_okL, m_okC, h, mimo); });
    auto okHodnota = [this](int *cil, EPuvodZmeny puvod) {
        return [this, cil, puvod](int v) {
            if (m_zobrazuji)
                return;
            *cil = v;
            OklchZmeneno(puvod);
        };
    };
    connect(m_okSvetlost, &QSlider::valueChanged, this,
            okHodnota(&m_okL, EPuvodZmeny::OklchSvetlost));
    connect(m_okChroma, &QSlider::valueChanged, this, okHodnota(&m_okC, EPuvodZmeny::OklchChroma));
    connect(m_okOdstin, &QSlider::valueChanged, this, okHodnota(&m_okH, EPuvodZmeny::OklchOdstin));

    m_hslOdstin->NastavBarvy([this](int h, bool *) { return naRgb(hsl(h, m_sytost, m_svetlost)); });
    m_hslSytost->NastavBarvy([this](int s, bool *) { return naRgb(hsl(m_odstin, s, m_svetlost)); });
    m_hslSvetlost->NastavBarvy([this](int l, bool *) { return naRgb(hsl(m_odstin, m_sytost, l)); });

    auto hodnota = [this](int *cil, EPuvodZmeny puvod) {
        return [this, cil, puvod](int v) {
            if (m_zobrazuji)
                return;
            *cil = v;
            HslZmeneno(puvod);
        };
    };
    connect(m_hslOdstin, &QSlider::valueChanged, this, hodnota(&m_odstin, EPuvodZmeny::HslOdstin));
    connect(m_pruhOdstinu, &QSlider::valueChanged, this,
            hodnota(&m_odstin, EPuvodZmeny::NastrojeOdstin));
    connect(m_hslSytost, &QSlider::valueChanged, this, hodnota(&m_sytost, EPuvodZmeny::HslSytost));
    connect(m_hslSvetlost, &QSlider::valueChanged, this,
            hodnota(&m_svetlost, EPuvodZmeny::HslSvetlost));
    // Letting go ends a drag: the colour is offered once more, so that the
    // owner's settling starts counting from the release.
    const std::pair<TProuzek *, EPuvodZmeny> prouzky[] = {
        {m_pruhOdstinu, EPuvodZmeny::NastrojeOdstin}, {m_hslOdstin, EPuvodZmeny::HslOdstin},
        {m_hslSytost, EPuvodZmeny::HslSytost},        {m_hslSvetlost, EPuvodZmeny::HslSvetlost},
        {m_okSvetlost, EPuvodZmeny::OklchSvetlost},   {m_okChroma, EPuvodZmeny::OklchChroma},
        {m_okOdstin, EPuvodZmeny::OklchOdstin},
    };
    for (const auto &[prouzek, puvod] : prouzky)
        connect(prouzek, &QSlider::sliderReleased, this,
                [this, puvod = puvod] { emit BarvaZmenena(m_barva, puvod); });
    connect(m_plocha, &TPlochaBarvy::TazeniSkoncilo, this,
            [this] { emit BarvaZmenena(m_barva, EPuvodZmeny::NastrojePlocha); });
    connect(m_plocha, &TPlochaBarvy::Zmena, this, [this](int s, int l) {
        m_sytost = s;
        m_svetlost = l;
        HslZmeneno(EPuvodZmeny::NastrojePlocha);
    });
    ZobrazHsl();
    ZobrazOklch();
}

QLabel *TPanelVyberu::Hodnota(int radek) const
{
    return qobject_cast<QLabel *>(m_mrizka->itemAtPosition(radek, 2)->widget());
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

void TPanelVyberu::HslZmeneno(EPuvodZmeny puvod)
{
    m_zHsl = hsl(m_odstin, m_sytost, m_svetlost);
    m_platneZHsl = true;
    m_barva = m_zHsl;
    ZobrazHsl();
    PrectiOklch(m_barva);
    ZobrazOklch();
    emit BarvaZmenena(m_barva, puvod);
}

void TPanelVyberu::OklchZmeneno(EPuvodZmeny puvod)
{
    m_zOklch = BP::OklchNaBarvu(oklch(m_okL, m_okC, m_okH));
    m_platneZOklch = true;
    m_barva = m_zOklch;
    ZobrazOklch();
    PrectiHsl(m_barva);
    ZobrazHsl();
    emit BarvaZmenena(m_barva, puvod);
}

// Tenths of a percent, thousandths and whole degrees; a grey keeps its hue.
void TPanelVyberu::PrectiOklch(TColor barva)
{
    const BP::Trojice t = BP::SrgbNaOklch(BP::BarvaNaSrgb(barva));
    m_okL = std::clamp(int(std::lround(t[0] * 1000)), 0, 1000);
    m_okC = std::clamp(int(std::lround(t[1] * 1000)), 0, 400);
    if (m_okC > 0)
        m_okH = int(std::lround(t[2])) % 360;
}

void TPanelVyberu::ZobrazOklch()
{
    m_zobrazuji = true;
    m_okSvetlost->setValue(m_okL);
    m_okChroma->setValue(m_okC);
    if (m_okOdstin->value() % 360 != m_okH % 360)
        m_okOdstin->setValue(m_okH);
    m_zobrazuji = false;
    for (TProuzek *p : {m_okSvetlost, m_okChroma, m_okOdstin})
        p->PrekresliDrahu();
    Hodnota(5)->setText(QStringLiteral("%1 %").arg(m_okL / 10.0, 0, 'f', 1));
    Hodnota(6)->setText(QString::number(m_okC / 1000.0, 'f', 3));
    Hodnota(7)->setText(stupne(m_okH));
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
    // The colour one model gave keeps that model's values; a colour from
    // elsewhere is read into both.
    if (!(m_platneZHsl && barva == m_zHsl)) {
        PrectiHsl(barva);
        m_platneZHsl = false;
    }
    if (!(m_platneZOklch && barva == m_zOklch)) {
        PrectiOklch(barva);
        m_platneZOklch = false;
    }
    m_barva = barva;
    ZobrazHsl();
    ZobrazOklch();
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
    Hodnota(1)->setText(stupne(m_odstin));
    Hodnota(2)->setText(procenta(m_sytost));
    Hodnota(3)->setText(procenta(m_svetlost));
}
