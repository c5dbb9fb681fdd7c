#include "Hlavni_f/Hlavni.h"

#include "Jadro/IniSoubor.h"
#include "Jadro/KonstantyBarev.h"
#include "Jadro/Kontrast.h"
#include "Hlavni_f/SpinTlacitko.h"
#include "ui_Hlavni.h"
#include "util/Aplikace.h"
#include "util/Odlozeni.h"
#include "util/Platforma.h"
#include "util/SystemoveBarvy.h"
#include "util/Umisteni.h"
#include "util/Wayland.h"
#include "Jadro/Prevody.h"
#include "Jadro/Texty.h"
#include "util/Vzhled.h"
#include "util/Zpravy.h"
#include "Vyber/VyberZObrazovky.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <utility>

namespace {

// Thrown by ZapisPozici/ZapisText to end a handler whose nested handler
// failed; Obsluz catches it.
struct PreruseniObsluhy {};

// A swatch of the colour list: the colour in a black frame of 16 x 12
// pixels, made when it is shown. Made up front, the fifty entries would each
// hold a picture for the whole run, most of them never seen (100 KB).
class TVzorekBarvy : public QIconEngine {
public:
    explicit TVzorekBarvy(QRgb barva) : m_barva(barva) {}

    QPixmap pixmap(const QSize &velikost, QIcon::Mode rezim, QIcon::State stav) override
    {
        // The other looks the way a plain icon of the picture draws them.
        if (rezim != QIcon::Normal) {
            if (m_obycejna.isNull())
                m_obycejna = QIcon(obraz());
            return m_obycejna.pixmap(velikost, rezim, stav);
        }
        QPixmap p = obraz();
        const QSize cil = actualSize(velikost, rezim, stav);
        if (cil != p.size())
            p = p.scaled(cil, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return p;
    }

    void paint(QPainter *malir, const QRect &obdelnik, QIcon::Mode rezim,
               QIcon::State stav) override
    {
        const qreal dpr =
            malir->device() ? malir->device()->devicePixelRatio() : qApp->devicePixelRatio();
        malir->drawPixmap(obdelnik, pixmap(obdelnik.size() * dpr, rezim, stav));
    }

    // A plain icon's: never larger than the picture, smaller in its shape.
    QSize actualSize(const QSize &velikost, QIcon::Mode, QIcon::State) override
    {
        QSize s = VelikostVzorku;
        if (s.width() > velikost.width() || s.height() > velikost.height())
            s.scale(velikost, Qt::KeepAspectRatio);
        return s;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {VelikostVzorku}; }

    QIconEngine *clone() const override { return new TVzorekBarvy(m_barva); }

private:
    static constexpr QSize VelikostVzorku{16, 12};

    // Written pixel by pixel: a painter would stay attached to the picture.
    QPixmap obraz() const
    {
        QImage obraz(VelikostVzorku, QImage::Format_RGB32);
        obraz.fill(Qt::black);
        for (int y = 1; y < obraz.height() - 1; ++y) {
            auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
            std::fill(radek + 1, radek + obraz.width() - 1, m_barva);
        }
        return QPixmap::fromImage(std::move(obraz));
    }

    QRgb m_barva;
    QIcon m_obycejna;
};

QIcon vzorekBarvy(const QColor &barva)
{
    return QIcon(new TVzorekBarvy(barva.rgb()));
}

// The designed boxes are a few pixels short for the desktop's faces: the
// short ones grow to their texts, into the free room beside them only.
void prizpusobTextum(Ui::THlavni *ui)
{
    const int okraj = ui->GroupBox1->width() - 4;
    // The widest colour HEXEdit can show: its widest digit six times. Each
    // digit measured alone, from the glyph cache: a whole text is shaped.
    QChar nejsirsi = u'0';
    const QFontMetrics miry = ui->HEXEdit->fontMetrics();
    for (QChar c : QStringLiteral("123456789ABCDEF"))
        if (miry.horizontalAdvance(c) > miry.horizontalAdvance(nejsirsi))
            nejsirsi = c;
    const QString hexText = QLatin1Char('#') + QString(6, nejsirsi);
    Vzhled::RozsirNaText(ui->La_Dec, ui->La_Dec->x(), ui->La_Hex->x() - 4);
    Vzhled::RozsirNaText(ui->La_Hex, ui->La_Hex->x(), okraj);
    Vzhled::RozsirNaText(ui->DECEdit, ui->DECEdit->x(), ui->HEXEdit->x() - 4,
                         QString::number(MaxBarva));
    // To the group's edge, then into the gap that DECEdit left.
    Vzhled::RozsirNaText(ui->HEXEdit, ui->DECEdit->geometry().right() + 3,
                         ui->GroupBox1->width() - 2, hexText);
    Vzhled::RozsirNaText(ui->Tl_Inverze, ui->Tl_Inverze->x(), okraj);
    // The channel letters may take the group's margin; the sliders stay.
    for (QLabel *kanal : {ui->La_BarvaR, ui->La_BarvaG, ui->La_BarvaB})
        Vzhled::RozsirNaText(kanal, 2, ui->RTrack->x());
    Vzhled::ZkracujPolozky(ui->ColorBox);
}

// The grey quick-pick swatches, Pa_RychlaVolba followed by their level.
// Plain string checks: a regular expression would load and compile PCRE2
// before the window is shown.
QList<QFrame *> vzorkySedych(const QWidget *okno)
{
    const QLatin1String predpona("Pa_RychlaVolba");
    QList<QFrame *> vzorky;
    for (QFrame *f : okno->findChildren<QFrame *>()) {
        const QString &jmeno = f->objectName();
        const QStringView uroven = QStringView(jmeno).mid(predpona.size());
        if (jmeno.startsWith(predpona) && !uroven.isEmpty() &&
            std::all_of(uroven.begin(), uroven.end(),
                        [](QChar c) { return c >= u'0' && c <= u'9'; }))
            vzorky << f;
    }
    return vzorky;
}

// The grey swatch next to the colour's mean brightness: `smer` 1 the next
// lighter one, -1 the next darker one, wrapping around at the ends.
QFrame *dalsiSedy(const QList<QFrame *> &vzorky, int jas, int smer)
{
    auto uroven = [](const QFrame *f) {
        return f->objectName().mid(int(qstrlen("Pa_RychlaVolba"))).toInt();
    };
    QList<QFrame *> serazene = vzorky;
    std::sort(serazene.begin(), serazene.end(),
              [&](const QFrame *a, const QFrame *b) { return uroven(a) < uroven(b); });
    if (smer < 0)
        std::reverse(serazene.begin(), serazene.end());
    for (QFrame *f : serazene)
        if (smer > 0 ? uroven(f) > jas : uroven(f) < jas)
            return f;
    return serazene.value(0);
}

// The designed blue, unless it would not read on a dark window.
QColor barvaOdkazu(const QPalette &paleta)
{
    // WCAG's minimum for normal text.
    constexpr double MinimalniKontrast = 4.5;
    const TColor okno = ZQColor(paleta.color(QPalette::Window));
    if (KontrastniPomer(ZQColor(Qt::blue), okno) < MinimalniKontrast)
        return paleta.color(QPalette::Link);
    return Qt::blue;
}

QString sZkratkou(const QString &text, const QKeySequence &zkratka)
{
    return QStringLiteral("%1 (%2)").arg(text, zkratka.toString(QKeySequence::NativeText));
}

} // namespace

THlavni::THlavni(const QStringList &argumenty, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::THlavni>())
{
    Vzhled::PripravPismoFormulare(this);
    ui->setupUi(this);
    Vzhled::PouzijPismoFormulare(this);
    Vzhled::KresliRamySkupinPrimo(this);
    Vzhled::KresliZapustenouCaru(ui->Bevel1);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // The window shows the application's icon (NastavIdentituAplikace).

    for (QLineEdit *e : {ui->RHEXEdit, ui->GHEXEdit, ui->BHEXEdit}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        p.setColor(QPalette::Text, p.color(QPalette::ButtonText));
        e->setPalette(p);
    }
    QPalette odkaz = ui->La_OnLine->palette();
    odkaz.setColor(QPalette::WindowText, barvaOdkazu(odkaz));
    ui->La_OnLine->setPalette(odkaz);

    auto akce = [this](const QString &jmeno, const QString &text, const QString &napoveda,
                       const QKeySequence &zkratka) {
        auto *a = new QAction(text, this);
        a->setObjectName(jmeno);
        a->setToolTip(napoveda.isEmpty() ? text : napoveda);
        a->setShortcut(zkratka);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Akce_Vlozit = akce(QStringLiteral("Akce_Vlozit"), tr("Vložit"),
                       tr("Vložit hodnotu barvy jako textový údaj ze schránky"),
                       QKeySequence(Qt::CTRL | Qt::Key_V));
    Akce_Kopirovat = akce(QStringLiteral("Akce_Kopirovat"), tr("Kopírovat"),
                          tr("Kopírovat hodnotu barvy jako textový údaj do schránky"),
                          QKeySequence(Qt::CTRL | Qt::Key_C));
    Akce_About = akce(QStringLiteral("Akce_About"), tr("Info"), QString(),
                      QKeySequence(Qt::Key_F1));
    Akce_Kontrast = akce(QStringLiteral("Akce_Kontrast"), tr("Kontrast"), QString(),
                         QKeySequence(Qt::CTRL | Qt::Key_K));
    const QKeySequence zkratkaVyberu(Qt::CTRL | Qt::Key_P);
    Akce_VyberZObrazovky = akce(
        QStringLiteral("Akce_VyberZObrazovky"), tr("Vybrat barvu z obrazovky"),
        tr("Vybrat barvu z obrazovky (%1)").arg(zkratkaVyberu.toString(QKeySequence::NativeText)),
        zkratkaVyberu);
    // An eyedropper of our own; the desktop's replaces it where its icon
    // theme has one.
    Akce_VyberZObrazovky->setIcon(IkonaKapatka());
    m_tipVyberu = Akce_VyberZObrazovky->toolTip();
    // The first look into the desktop's icon theme costs as much as all the
    // rest of the window, so the theme's eyedropper comes once it is shown.
    Odlozeni::PoVykresleni(this, [a = Akce_VyberZObrazovky] {
        const QIcon zTematu = QIcon::fromTheme(QStringLiteral("color-picker"));
        if (!zTematu.isNull())
            a->setIcon(zTematu);
    });
    ui->Tl_VyberZObrazovky->setDefaultAction(Akce_VyberZObrazovky);
    Akce_Nastroje = akce(QStringLiteral("Akce_Nastroje"), tr("Nástroje"),
                         tr("Kontrast, historie a všechny formáty barvy"),
                         QKeySequence(Qt::CTRL | Qt::Key_T));
    ui->Tl_Nastroje->setToolTip(
        QStringLiteral("%1 (%2)").arg(Akce_Nastroje->toolTip(),
                                      Akce_Nastroje->shortcut().toString(QKeySequence::NativeText)));
    m_casovacUsazeni.setSingleShot(true);
    m_casovacUsazeni.setInterval(1000);
    // Buttons bound to an action take its caption.
    ui->Tl_Vlozit->setText(Akce_Vlozit->text());
    ui->Tl_Kopirovat->setText(Akce_Kopirovat->text());
    ui->Tl_About->setText(Akce_About->text());
    PridejKlavesoveZkratky();

    NaplnColorBox();
    prizpusobTextum(ui.get());
    PripojUdalosti();
    FormCreate(argumenty);
}

THlavni::~THlavni() = default;

// Commands that the mouse gives on controls without the keyboard focus.
void THlavni::PridejKlavesoveZkratky()
{
    auto akce = [this](const char *jmeno, const QKeySequence &zkratka, auto &&handler) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(jmeno));
        a->setShortcut(zkratka);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { Obsluz(handler); });
        return zkratka;
    };
    const QKeySequence svetlejsi = akce("Akce_Svetlejsi", QKeySequence(Qt::CTRL | Qt::Key_Up),
                                        [this] { JasSpinUpClick(); });
    const QKeySequence tmavsi = akce("Akce_Tmavsi", QKeySequence(Qt::CTRL | Qt::Key_Down),
                                     [this] { JasSpinDownClick(); });
    ui->JasSpin->setToolTip(tr("Světlejší (%1), tmavší (%2)")
                                .arg(svetlejsi.toString(QKeySequence::NativeText),
                                     tmavsi.toString(QKeySequence::NativeText)));

    auto sedy = [this](int smer) {
        const int jas = (ui->RTrack->value() + ui->GTrack->value() + ui->BTrack->value()) / 3;
        if (QFrame *f = dalsiSedy(vzorkySedych(this), jas, smer))
            Pa_RychlaVolba0Click(f);
    };
    const QKeySequence dalsi = akce("Akce_DalsiSeda", QKeySequence(Qt::CTRL | Qt::Key_G),
                                    [sedy] { sedy(1); });
    const QKeySequence predchozi = akce("Akce_PredchoziSeda",
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                                        [sedy] { sedy(-1); });
    for (QFrame *f : vzorkySedych(this))
        f->setToolTip(tr("Šedá %1: další světlejší (%2), tmavší (%3)")
                          .arg(f->objectName().mid(int(qstrlen("Pa_RychlaVolba"))),
                               dalsi.toString(QKeySequence::NativeText),
                               predchozi.toString(QKeySequence::NativeText)));

    ui->Barva->setToolTip(sZkratkou(tr("Barva přes celou obrazovku"),
                                    akce("Akce_CelaObrazovka", QKeySequence(Qt::Key_F11),
                                         [this] { BarvaClick(); })));
    ui->La_OnLine->setToolTip(sZkratkou(tr("Otevře odkaz v prohlížeči"),
                                        akce("Akce_Odkaz", QKeySequence(Qt::CTRL | Qt::Key_L),
                                             [this] { La_OnLineClick(); })));
}

void THlavni::NaplnColorBox()
{
    for (int i = 0; i < PocetKonstantBarev; ++i) {
        const TKonstantaBarvy &k = KonstantaBarvy(i);
        ui->ColorBox->addItem(vzorekBarvy(NaQColor(SystemovaBarvaNaRGB(k.hodnota))),
                              QString::fromLatin1(k.nazev), QVariant::fromValue<uint>(k.hodnota));
    }
}

void THlavni::PripojUdalosti()
{
    for (QSlider *s : {ui->RTrack, ui->GTrack, ui->BTrack}) {
        connect(s, &QSlider::valueChanged, this, [this, s] { Obsluz([&] { RTrackChange(s); }); });
        // The end of a drag notifies once more, at the position it already has.
        connect(s, &QSlider::sliderReleased, this, [this, s] { Obsluz([&] { RTrackChange(s); }); });
    }
    connect(ui->ColorBox, &QComboBox::activated, this, [this] { Obsluz([&] { ColorBoxSelect(); }); });

    connect(ui->DECEdit, &QLineEdit::textChanged, this, [this] { Obsluz([&] { DECEditChange(); }); });
    connect(ui->HEXEdit, &QLineEdit::textChanged, this, [this] { Obsluz([&] { HEXEditChange(); }); });
    for (QLineEdit *e : {ui->RDECEdit, ui->GDECEdit, ui->BDECEdit})
        connect(e, &QLineEdit::textChanged, this, [this, e] { Obsluz([&] { RDECEditChange(e); }); });
    for (QLineEdit *e : {ui->DECEdit, ui->HEXEdit, ui->RDECEdit, ui->GDECEdit, ui->BDECEdit,
                         ui->RHEXEdit, ui->GHEXEdit, ui->BHEXEdit})
        e->installEventFilter(this);
    // Composed input would reach the editable fields past their key filters.
    for (QLineEdit *e : {ui->DECEdit, ui->HEXEdit, ui->RDECEdit, ui->GDECEdit, ui->BDECEdit})
        e->setAttribute(Qt::WA_InputMethodEnabled, false);

    auto spin = [this](TSpinTlacitko *s, void (THlavni::*nahoru)(), void (THlavni::*dolu)()) {
        connect(s, &TSpinTlacitko::UpClick, this, [this, nahoru] { Obsluz([&] { (this->*nahoru)(); }); });
        connect(s, &TSpinTlacitko::DownClick, this, [this, dolu] { Obsluz([&] { (this->*dolu)(); }); });
    };
    spin(ui->RSpin, &THlavni::RSpinUpClick, &THlavni::RSpinDownClick);
    spin(ui->GSpin, &THlavni::GSpinUpClick, &THlavni::GSpinDownClick);
    spin(ui->BSpin, &THlavni::BSpinUpClick, &THlavni::BSpinDownClick);
    spin(ui->JasSpin, &THlavni::JasSpinUpClick, &THlavni::JasSpinDownClick);

    for (QFrame *p : vzorkySedych(this))
        p->installEventFilter(this);
    ui->Barva->installEventFilter(this);
    ui->BarvaCesky->installEventFilter(this);
    ui->La_OnLine->installEventFilter(this);

    auto tlacitko = [this](QPushButton *b, void (THlavni::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { Obsluz([&] { (this->*handler)(); }); });
    };
    tlacitko(ui->Tl_Konec, &THlavni::Tl_KonecClick);
    tlacitko(ui->Tl_Inverze, &THlavni::Tl_InverzeClick);
    tlacitko(ui->TL_ColorDialog, &THlavni::TL_ColorDialogClick);
    tlacitko(ui->Tl_WeboveBarvy, &THlavni::Tl_WeboveBarvyClick);
    tlacitko(ui->Tl_TabulkaBarev, &THlavni::Tl_TabulkaBarevClick);
    tlacitko(ui->Tl_Konfig, &THlavni::Tl_KonfigClick);

    auto akce = [this](QAction *a, void (THlavni::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { Obsluz([&] { (this->*handler)(); }); });
    };
    akce(Akce_Vlozit, &THlavni::Akce_VlozitExecute);
    akce(Akce_Kopirovat, &THlavni::Akce_KopirovatExecute);
    akce(Akce_About, &THlavni::Akce_AboutExecute);
    akce(Akce_Kontrast, &THlavni::Akce_KontrastExecute);
    akce(Akce_VyberZObrazovky, &THlavni::Akce_VyberZObrazovkyExecute);
    akce(Akce_Nastroje, &THlavni::Akce_NastrojeExecute);
    connect(ui->Tl_Nastroje, &QPushButton::clicked, Akce_Nastroje, &QAction::trigger);
    connect(&m_casovacUsazeni, &QTimer::timeout, this, &THlavni::CasovacUsazeniVyprsel);
    connect(ui->Tl_Vlozit, &QPushButton::clicked, Akce_Vlozit, &QAction::trigger);
    connect(ui->Tl_Kopirovat, &QPushButton::clicked, Akce_Kopirovat, &QAction::trigger);
    connect(ui->Tl_About, &QPushButton::clicked, Akce_About, &QAction::trigger);

    // Tl_Konec is the window's cancel button: Escape presses it unless the
    // focused control uses the key itself.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, ui->Tl_Konec, &QPushButton::click);
}

template <class F> void THlavni::Obsluz(F &&handler)
{
    ++m_hloubkaObsluhy;
    try {
        handler();
    } catch (const EKonverze &chyba) {
        if (m_cekajiciChyba.isEmpty())
            m_cekajiciChyba = chyba.zprava();
    } catch (const PreruseniObsluhy &) {
    }
    --m_hloubkaObsluhy;
    if (m_hloubkaObsluhy == 0 && !m_cekajiciChyba.isEmpty())
        ZobrazChybu(std::exchange(m_cekajiciChyba, QString()));
}

// The picker reports from the event loop, so these are outermost handlers.
void THlavni::VyberZObrazovky()
{
    const bool zacne = !m_vyberZObrazovky;
    Obsluz([&] { Akce_VyberZObrazovkyExecute(); });
    if (zacne && m_vyberZObrazovky) {
        m_vyberBezVstupu = true;
        m_vstupPriVyberu = Wayland::PocetVstupu();
    }
}

void THlavni::PrijmiBarvuZObrazovky(const QColor &barva)
{
    Obsluz([&] { BarvaZObrazovky(barva); });
}

void THlavni::UkonciPriChybe()
{
    if (!m_cekajiciChyba.isEmpty())
        throw PreruseniObsluhy{};
}

void THlavni::ZapisPozici(QSlider *slider, int pozice)
{
    slider->setValue(pozice);
    UkonciPriChybe();
}

void THlavni::ZapisBarvu(TColor barva)
{
    ZapisPozici(ui->RTrack, CervenaZ(barva));
    ZapisPozici(ui->GTrack, ZelenaZ(barva));
    ZapisPozici(ui->BTrack, ModraZ(barva));
}

// A colour chosen in the tools window enters like any other source.
void THlavni::NastrojeVybralyBarvu(TColor barva, EPuvodZmeny puvod)
{
    Obsluz([&] {
        ZapisBarvu(barva);
        SynchronZobrazeni(puvod);
    });
}

void THlavni::ZapisText(QLineEdit *edit, const QString &text)
{
    // QLineEdit::setText moves the caret to the end even for the same text,
    // which would break typing in the middle of a field that a refresh rewrites.
    if (edit->text() != text)
        edit->setText(text);
    UkonciPriChybe();
}

void THlavni::FormCreate(const QStringList &argumenty)
{
    AdresarProgramu = Platforma::AdresarNastaveni();
    TStartHodnoty start;
    const TIniSoubor soubor(AdresarProgramu + QStringLiteral("Pigmo.ini"));
    soubor.Nacti(IniHodnoty, start);
    // The history belongs to the remembered colour and follows its rule.
    if (IniHodnoty.PamatovatBarvu)
        m_historie.Nastav(soubor.NactiHistorii());

    if (IniHodnoty.PamatovatFormulare)
        Umisteni::ObnovPolohu(this, QPoint(start.HlavniZleva, start.HlavniZhora));
    else
        move(Platforma::VycentrujNaObrazovce(frameGeometry().size(), this));

    Obsluz([&] {
        if (!argumenty.isEmpty()) {
            m_barvaZArgumentu = true;
            NactiBarvuZTextu(OrizniRidiciZnaky(argumenty.first()), 0);
        } else if (IniHodnoty.PamatovatBarvu) {
            const TColor barva = TColor(start.VybranaBarva);
            ZapisBarvu(barva);
        } else {
            ZapisBarvu(0);
        }
    });

    ui->La_OnLine->setText(IniHodnoty.Link01);
    ui->La_OnLine->adjustSize();

    // Pa_RychlaVolba240 is painted slightly off its name on purpose.
    const struct {
        QFrame *panel;
        TColor barva;
    } vzorky[] = {
        {ui->Pa_RychlaVolba0, 0},         {ui->Pa_RychlaVolba20, 1315860},
        {ui->Pa_RychlaVolba40, 2631720},  {ui->Pa_RychlaVolba63, 4144959},
        {ui->Pa_RychlaVolba80, 5263440},  {ui->Pa_RychlaVolba100, 6579300},
        {ui->Pa_RychlaVolba128, 8421504}, {ui->Pa_RychlaVolba140, 9211020},
        {ui->Pa_RychlaVolba160, 10526880}, {ui->Pa_RychlaVolba192, 12632256},
        {ui->Pa_RychlaVolba220, 14474460}, {ui->Pa_RychlaVolba240, 15527142},
        {ui->Pa_RychlaVolba255, 16777215},
    };
    for (const auto &v : vzorky)
        Vzhled::NastavBarvuPozadi(v.panel, NaQColor(v.barva));

    Obsluz([&] { SynchronZobrazeni(EPuvodZmeny::Create); });
}

void THlavni::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void THlavni::FormClose()
{
    if (!IniHodnoty.PamatovatFormulare)
        return;
    DokonciUsazeni();
    ZapamatujNastroje();
    QString chyba;
    const TIniSoubor soubor(AdresarProgramu + QStringLiteral("Pigmo.ini"));
    Platforma::ZalozAdresarSouboru(soubor.cesta());
    const QList<TColor> historie = m_historie.Barvy();
    if (!soubor.ZapisPriZavreni(IniHodnoty, int(BarvaSwatche()), x(), y(), &chyba,
                                IniHodnoty.PamatovatBarvu ? &historie : nullptr,
                                Umisteni::PolohaOkenZnama()))
        ZobrazZpravu(chyba);
}

void THlavni::Tl_KonecClick() { close(); }

TColor THlavni::BarvaSwatche() const
{
    return ZQColor(ui->Barva->palette().color(QPalette::Window));
}

void THlavni::SynchronZobrazeni(EPuvodZmeny puvod)
{
    if (SledovaniSynchronizace)
        SledovaniSynchronizace(NazevPuvodu(puvod));
    auto r = [this] { return ui->RTrack->value(); };
    auto g = [this] { return ui->GTrack->value(); };
    auto b = [this] { return ui->BTrack->value(); };

    Vzhled::NastavBarvuPozadi(ui->Barva, QColor(r(), g(), b()));
    if (puvod != EPuvodZmeny::ColorBox) {
        const uint barva = BarvaSwatche();
        int pozice = -1;
        for (int i = 0; i < ui->ColorBox->count() && pozice < 0; ++i)
            if (ui->ColorBox->itemData(i).toUInt() == barva)
                pozice = i;
        ui->ColorBox->setCurrentIndex(pozice);
    }
    SynchronBarvaCesky();
    if (puvod != EPuvodZmeny::DECEdit)
        ZapisText(ui->DECEdit, QString::number(BarvaSwatche()));
    if (puvod != EPuvodZmeny::HEXEdit)
        ZapisText(ui->HEXEdit, HexText(r(), g(), b()));
    if (puvod != EPuvodZmeny::RDECEdit)
        ZapisText(ui->RDECEdit, QString::number(r()));
    if (puvod != EPuvodZmeny::GDECEdit)
        ZapisText(ui->GDECEdit, QString::number(g()));
    if (puvod != EPuvodZmeny::BDECEdit)
        ZapisText(ui->BDECEdit, QString::number(b()));
    ZapisText(ui->RHEXEdit, HexKanal(r()));
    ZapisText(ui->GHEXEdit, HexKanal(g()));
    ZapisText(ui->BHEXEdit, HexKanal(b()));
    ZobrazVNastrojich();
    UsazeniPoSynchronizaci(puvod);
}

void THlavni::SynchronBarvaCesky()
{
    const int pozice = ui->ColorBox->currentIndex();
    if (pozice < 0)
        ui->BarvaCesky->setText(tr("Neodpovídá konstantě"));
    else if (pozice < PrvniSystemovaBarva)
        ui->BarvaCesky->setText(QCoreApplication::translate("KonstantyBarev", KonstantaBarvy(pozice).cesky));
    else
        ui->BarvaCesky->setText(tr("Systémová barva"));
    ui->BarvaCesky->adjustSize();
}

void THlavni::RTrackChange(QObject *Sender)
{
    SynchronZobrazeni(Sender == ui->RTrack   ? EPuvodZmeny::RTrack
                      : Sender == ui->GTrack ? EPuvodZmeny::GTrack
                                             : EPuvodZmeny::BTrack);
}

void THlavni::ColorBoxSelect()
{
    // A system-colour entry stands for the desktop's current colour of that
    // kind; it is resolved before it is split into channels.
    const TColor barva = SystemovaBarvaNaRGB(ui->ColorBox->currentData().toUInt());
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::ColorBox);
}

bool THlavni::eventFilter(QObject *objekt, QEvent *udalost)
{
    switch (udalost->type()) {
    case QEvent::ShortcutOverride: {
        // The window's actions win over an edit field's own Ctrl+C, Ctrl+V, Ctrl+K.
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        const QKeySequence stisk(klavesa->keyCombination());
        for (QAction *a : actions())
            if (a->shortcut() == stisk) {
                udalost->ignore();
                return true;
            }
        break;
    }
    case QEvent::KeyPress:
        if (auto *edit = qobject_cast<QLineEdit *>(objekt))
            return FiltrujKlavesuEditoru(edit, static_cast<QKeyEvent *>(udalost));
        break;
    case QEvent::MouseButtonRelease: {
        auto *mys = static_cast<QMouseEvent *>(udalost);
        auto *w = qobject_cast<QWidget *>(objekt);
        if (mys->button() != Qt::LeftButton || !w || !w->rect().contains(mys->position().toPoint()))
            break;
        if (objekt == ui->Barva)
            Obsluz([&] { BarvaClick(); });
        else if (objekt == ui->BarvaCesky)
            Obsluz([&] { BarvaCeskyClick(); });
        else if (objekt == ui->La_OnLine)
            Obsluz([&] { La_OnLineClick(); });
        else if (objekt->objectName().startsWith(QLatin1String("Pa_RychlaVolba")))
            Obsluz([&] { Pa_RychlaVolba0Click(objekt); });
        break;
    }
    case QEvent::Enter:
        if (objekt == ui->La_OnLine)
            La_OnLineMouseEnter();
        break;
    case QEvent::Leave:
        if (objekt == ui->La_OnLine)
            La_OnLineMouseLeave();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, udalost);
}
