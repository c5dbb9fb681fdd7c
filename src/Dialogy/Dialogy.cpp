#include "Dialogy/Dialogy.h"

#include "util/Platforma.h"
#include "util/Shell.h"
#include "util/Vzhled.h"
#include "util/Zpravy.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

quint16 AktualniRok() { return quint16(QDate::currentDate().year()); }

namespace Vyrobce {

QString Autor() { return QStringLiteral("Pigmo"); }
// The project runs no telephone line; the row stays empty rather than invented.
QString HotLine() { return QString(); }
namespace {
QString &domovskaStrankaProTesty()
{
    static QString a;
    return a;
}
} // namespace

// The project has no home page of its own yet.
QString DomovskaStranka() { return domovskaStrankaProTesty(); }

void NastavDomovskouStrankuProTesty(const QString &adresa) { domovskaStrankaProTesty() = adresa; }

quint16 KoncovyRok(quint16 rok) { return std::max(rok, MinimalniKoncovyRok); }

QString Copyright(quint16 koncovyRok)
{
    return QStringLiteral("© %1-%2 Pigmo").arg(PocatecniRok).arg(koncovyRok);
}

} // namespace Vyrobce

namespace {

// Width of a logo that still fits beside the rows rather than above them.
constexpr int UzkeLogo = 48;
constexpr int Radek = 24;
constexpr int NavrzenaSirka = 486;
constexpr int MezeraZaPopiskem = 8;
constexpr int PravyOkraj = 16;

QLabel *novyPopisek(QWidget *rodic, const QString &jmeno, const QString &text, int x, int y)
{
    auto *popisek = new QLabel(rodic);
    popisek->setObjectName(jmeno);
    // Texts come from the caller and the settings; none of them is markup.
    popisek->setTextFormat(Qt::PlainText);
    popisek->setText(text);
    popisek->move(x, y);
    popisek->adjustSize();
    return popisek;
}

void nastavBarvuPisma(QLabel *popisek, const QColor &barva)
{
    QPalette p = popisek->palette();
    p.setColor(QPalette::WindowText, barva);
    popisek->setPalette(p);
}

} // namespace

TOProgramu::TOProgramu(const QPixmap &ObrazekLoga, bool PridatTitulek, TColor BarvaPopisku,
                       const QString &VerzeProgramu, const QString &DatumVerze,
                       const QString &VerzeTiskovehoModulu, const QString &StavLicence,
                       QWidget *parent)
    : QDialog(parent)
{
    const quint16 koncovyRok = Vyrobce::KoncovyRok(AktualniRok());

    int L = 56;
    int T = 24;
    if (!ObrazekLoga.isNull()) {
        if (ObrazekLoga.width() <= UzkeLogo) {
            L = 80;
            T = 16;
        } else {
            L = 64;
            T = 80;
        }
    }
    const bool sTiskovymModulem = !VerzeTiskovehoModulu.isEmpty();
    const int V = sTiskovymModulem ? 160 : 136;

    setObjectName(QStringLiteral("OProgramu"));
    Vzhled::PouzijPismoFormulare(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    // A dark desktop's light text would vanish on the designed white.
    bila.setColor(QPalette::WindowText, Qt::black);
    setPalette(bila);
    setAutoFillBackground(true);
    QString titulek = tr("O programu");
    if (PridatTitulek)
        titulek += QLatin1Char(' ') + NazevAplikace();
    setWindowTitle(titulek);

    if (!ObrazekLoga.isNull()) {
        auto *logo = new QLabel(this);
        logo->setObjectName(QStringLiteral("Logo"));
        logo->setPixmap(ObrazekLoga);
        logo->setGeometry(16, 16, ObrazekLoga.width(), ObrazekLoga.height());
    }

    const QColor barvaPopisku = NaQColor(BarvaPopisku);
    int y = T;
    QList<QLabel *> hodnoty;
    int sloupecHodnot = L + V;
    auto radek = [&](const char *jmenoPopisku, const QString &popisek, const char *jmenoHodnoty,
                     const QString &hodnota) {
        QLabel *p = novyPopisek(this, QLatin1String(jmenoPopisku), popisek, L, y);
        Vzhled::NastavStylPisma(p, true, false);
        nastavBarvuPisma(p, barvaPopisku);
        p->adjustSize();
        // A caption longer than the designed column pushes the values right.
        sloupecHodnot = std::max(sloupecHodnot, p->geometry().right() + 1 + MezeraZaPopiskem);
        QLabel *h = novyPopisek(this, QLatin1String(jmenoHodnoty), hodnota, L + V, y);
        hodnoty << h;
        y += Radek;
        return h;
    };
    radek("La_VerzeProgramu", tr("Verze programu:"), "La_CisloVerze",
          VerzeProgramu + QStringLiteral("     ") + DatumVerze);
    if (sTiskovymModulem)
        radek("La_VerzeFR", tr("Verze tiskového modulu:"), "La_CisloVerzeFR",
              VerzeTiskovehoModulu);
    radek("La_Licence", tr("Licence produktu:"), "La_StavLicence", StavLicence);
    radek("La_AutorProgramu", tr("Autor programu:"), "La_Autor", Vyrobce::Autor());
    radek("La_HotLine", tr("HotLine:"), "La_Telefon", Vyrobce::HotLine());
    radek("La_Copyright", tr("Copyright:"), "La_AutorskaPrava",
          Vyrobce::Copyright(koncovyRok));
    const QString domovskaStranka = Vyrobce::DomovskaStranka();
    La_URL = radek("La_DomovskaStranka", tr("Domovská stránka:"), "La_URL",
                   domovskaStranka);
    // Without an address a click would hand a bare "http://" to the desktop.
    if (!domovskaStranka.isEmpty()) {
        La_URL->setCursor(Qt::PointingHandCursor);
        Vzhled::NastavStylPisma(La_URL, false, true);
        nastavBarvuPisma(La_URL, QColor(128, 0, 0));
        La_URL->adjustSize();
        La_URL->installEventFilter(this);
    }
    int sirka = NavrzenaSirka;
    for (QLabel *h : hodnoty) {
        h->move(sloupecHodnot, h->y());
        sirka = std::max(sirka, h->geometry().right() + 1 + PravyOkraj);
    }

    // The only button closes the box the way Escape and the close box do.
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    ok->setGeometry(sirka - NavrzenaSirka + 376, y + 4, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(sirka, y + 69);
    move(Platforma::VycentrujNaObrazovce(size(), this));
}

bool TOProgramu::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == La_URL) {
        switch (udalost->type()) {
        case QEvent::Enter:
            La_URLMouseEnter(La_URL);
            break;
        case QEvent::Leave:
            La_URLMouseLeave(La_URL);
            break;
        case QEvent::MouseButtonRelease: {
            auto *mys = static_cast<QMouseEvent *>(udalost);
            if (mys->button() == Qt::LeftButton && La_URL->rect().contains(mys->position().toPoint()))
                La_URLClick(La_URL);
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TOProgramu::La_URLClick(QLabel *Sender)
{
    // The page is written without a scheme; whether the desktop opens it is
    // the desktop's business, and the box stays open either way.
    OtevriDokument(QStringLiteral("http://") + Sender->text(), QString());
}

// The underline goes while the pointer is over the address.
void TOProgramu::La_URLMouseEnter(QLabel *Sender) { Vzhled::NastavStylPisma(Sender, false, false); }

void TOProgramu::La_URLMouseLeave(QLabel *Sender) { Vzhled::NastavStylPisma(Sender, false, true); }

void ZobrazOProgramu(const QPixmap &ObrazekLoga, bool PridatTitulek, TColor BarvaPopisku,
                     const QString &VerzeProgramu, const QString &DatumVerze,
                     const QString &VerzeTiskovehoModulu, const QString &StavLicence)
{
    // A child of the window it was opened from, so that a compositor places
    // it over that window; destroyed when exec returns, or with its owner.
    const QPointer<TOProgramu> dialog =
        new TOProgramu(ObrazekLoga, PridatTitulek, BarvaPopisku, VerzeProgramu, DatumVerze,
                       VerzeTiskovehoModulu, StavLicence, VlastnikDialogu());
    dialog->exec();
    delete dialog;
}
