#include "Dialogy/Dialogy.h"

#include "util/Platforma.h"
#include "util/Shell.h"
#include "util/Zpravy.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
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

void nastavStylPisma(QLabel *popisek, bool tucne, bool podtrzene)
{
    QFont pismo = popisek->font();
    pismo.setBold(tucne);
    pismo.setItalic(false);
    pismo.setStrikeOut(false);
    pismo.setUnderline(podtrzene);
    popisek->setFont(pismo);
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette bila = palette();
    bila.setColor(QPalette::Window, Qt::white);
    setPalette(bila);
    setAutoFillBackground(true);
    QString titulek = QStringLiteral("O programu");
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
    auto radek = [&](const char *jmenoPopisku, const QString &popisek, const char *jmenoHodnoty,
                     const QString &hodnota) {
        QLabel *p = novyPopisek(this, QLatin1String(jmenoPopisku), popisek, L, y);
        nastavStylPisma(p, true, false);
        nastavBarvuPisma(p, barvaPopisku);
        p->adjustSize();
        QLabel *h = novyPopisek(this, QLatin1String(jmenoHodnoty), hodnota, L + V, y);
        y += Radek;
        return h;
    };
    radek("La_VerzeProgramu", QStringLiteral("Verze programu:"), "La_CisloVerze",
          VerzeProgramu + QStringLiteral("     ") + DatumVerze);
    if (sTiskovymModulem)
        radek("La_VerzeFR", QStringLiteral("Verze tiskového modulu:"), "La_CisloVerzeFR",
              VerzeTiskovehoModulu);
    radek("La_Licence", QStringLiteral("Licence produktu:"), "La_StavLicence", StavLicence);
    radek("La_AutorProgramu", QStringLiteral("Autor programu:"), "La_Autor", Vyrobce::Autor());
    radek("La_HotLine", QStringLiteral("HotLine:"), "La_Telefon", Vyrobce::HotLine());
    radek("La_Copyright", QStringLiteral("Copyright:"), "La_AutorskaPrava",
          Vyrobce::Copyright(koncovyRok));
    const QString domovskaStranka = Vyrobce::DomovskaStranka();
    La_URL = radek("La_DomovskaStranka", QStringLiteral("Domovská stránka:"), "La_URL",
                   domovskaStranka);
    // Without an address a click would hand a bare "http://" to the desktop.
    if (!domovskaStranka.isEmpty()) {
        La_URL->setCursor(Qt::PointingHandCursor);
        nastavStylPisma(La_URL, false, true);
        nastavBarvuPisma(La_URL, QColor(128, 0, 0));
        La_URL->adjustSize();
        La_URL->installEventFilter(this);
    }

    // The only button closes the box the way Escape and the close box do.
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    ok->setGeometry(376, y + 4, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(486, y + 69);
    move(Platforma::Vycentruj(Platforma::VelikostObrazovky(), size()));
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
void TOProgramu::La_URLMouseEnter(QLabel *Sender) { nastavStylPisma(Sender, false, false); }

void TOProgramu::La_URLMouseLeave(QLabel *Sender) { nastavStylPisma(Sender, false, true); }

void ZobrazOProgramu(const QPixmap &ObrazekLoga, bool PridatTitulek, TColor BarvaPopisku,
                     const QString &VerzeProgramu, const QString &DatumVerze,
                     const QString &VerzeTiskovehoModulu, const QString &StavLicence)
{
    // Owned by the application, not by a window; destroyed when exec returns.
    TOProgramu dialog(ObrazekLoga, PridatTitulek, BarvaPopisku, VerzeProgramu, DatumVerze,
                      VerzeTiskovehoModulu, StavLicence);
    dialog.exec();
}
