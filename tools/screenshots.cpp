// Takes the README's pictures of the main window, the web colour palette,
// the settings dialog and the About box. Run it headless
// (QT_QPA_PLATFORM=offscreen):
//
//     pigmo-screenshots [folder] [colour]
//
// writes hlavni.png, nastroje.png, web.png, konfig.png and oprogramu.png into `folder`
// (default "docs"), with the main window showing `colour` (default
// "#FF8000"); then hlavni-tmavy.png and oprogramu-tmavy.png under a dark
// palette, and hlavni-en.png, nastroje-en.png and konfig-en.png in English.
#include "Dialogy/Dialogy.h"
#include "Hlavni_f/Hlavni.h"
#include "Konfig_f/Konfig.h"
#include "Nastroje_f/Nastroje.h"
#include "Web_f/Web.h"
#include "util/Jazyk.h"
#include "util/Platforma.h"
#include "util/Verze.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The forms take the desktop's face at 11 pixels; DejaVu Sans
// (fonts-dejavu-core), Debian's default, keeps the pictures the same
// everywhere.
QFont pismo()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

void pouzijPismo(QWidget *okno)
{
    const QFont zaklad = pismo();
    okno->setFont(zaklad);
    // Controls that carry a font of their own keep its style, not its face.
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont f = w->font();
        f.setFamily(zaklad.family());
        f.setPixelSize(zaklad.pixelSize());
        w->setFont(f);
    }
}

bool uloz(QWidget *okno, const QString &soubor)
{
    pouzijPismo(okno);
    okno->show();
    QApplication::processEvents();
    // No blinking text cursor or focus frame in the picture.
    if (QWidget *fokus = QApplication::focusWidget())
        fokus->clearFocus();
    if (!okno->grab().save(soubor)) {
        std::fprintf(stderr, "pigmo-screenshots: cannot write %s\n", qPrintable(soubor));
        return false;
    }
    std::printf("%s\n", qPrintable(soubor));
    okno->hide();
    return true;
}

QPalette tmava()
{
    QPalette p;
    const QColor okno(53, 53, 53), pole(35, 35, 35), text(230, 230, 230);
    p.setColor(QPalette::Window, okno);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, pole);
    p.setColor(QPalette::AlternateBase, okno);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, okno);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Link, QColor(138, 180, 248));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return p;
}

bool ulozOProgramu(const QString &soubor)
{
    TOProgramu oprogramu(QPixmap(), true, RGBBarva(0, 0, 128), ZjistiVerziProgramu(),
                         QStringLiteral("2016-12-17"), QString(), QString());
    return uloz(&oprogramu, soubor);
}

// The tools window as its button opens it beside the main window.
bool ulozNastroje(THlavni &hlavni, const QString &soubor)
{
    pouzijPismo(&hlavni);
    hlavni.show();
    QApplication::processEvents();
    hlavni.findChild<QPushButton *>(QStringLiteral("Tl_Nastroje"))->click();
    auto *nastroje = hlavni.findChild<TNastroje *>(QStringLiteral("Nastroje"));
    if (!nastroje)
        return false;
    const bool ulozeno = uloz(nastroje, soubor);
    hlavni.hide();
    return ulozeno;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Pigmo"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(pismo());

    const QStringList argumenty = aplikace.arguments();
    const QString slozka = argumenty.value(1, QStringLiteral("docs"));
    const QString barva = argumenty.value(2, QStringLiteral("#FF8000"));
    if (!QDir().mkpath(slozka)) {
        std::fprintf(stderr, "pigmo-screenshots: cannot create %s\n", qPrintable(slozka));
        return 1;
    }
    const QDir cil(slozka);

    // An empty program folder: the pictures show the default settings, and
    // no Pigmo.ini lying next to the tool is read or written.
    QTemporaryDir adresar;
    if (!adresar.isValid())
        return 1;
    Platforma::NastavAdresarProTesty(adresar.path());

    THlavni hlavni({barva});
    bool vse = uloz(&hlavni, cil.filePath(QStringLiteral("hlavni.png")));
    vse = ulozNastroje(hlavni, cil.filePath(QStringLiteral("nastroje.png"))) && vse;

    TWeb web(hlavni.IniHodnoty, &hlavni);
    vse = uloz(&web, cil.filePath(QStringLiteral("web.png"))) && vse;

    TKonfig konfig(hlavni.IniHodnoty, adresar.filePath(QStringLiteral("Pigmo.ini")), &hlavni);
    vse = uloz(&konfig, cil.filePath(QStringLiteral("konfig.png"))) && vse;
    vse = ulozOProgramu(cil.filePath(QStringLiteral("oprogramu.png"))) && vse;

    QApplication::setPalette(tmava());
    {
        THlavni tmave({barva});
        vse = uloz(&tmave, cil.filePath(QStringLiteral("hlavni-tmavy.png"))) && vse;
        vse = ulozOProgramu(cil.filePath(QStringLiteral("oprogramu-tmavy.png"))) && vse;
    }
    QApplication::setPalette(QPalette());

    Jazyk::NastavJazyk(Jazyk::Anglictina);
    {
        THlavni anglicky({barva});
        vse = uloz(&anglicky, cil.filePath(QStringLiteral("hlavni-en.png"))) && vse;
        vse = ulozNastroje(anglicky, cil.filePath(QStringLiteral("nastroje-en.png"))) && vse;
        TKonfig nastaveni(anglicky.IniHodnoty, adresar.filePath(QStringLiteral("Pigmo.ini")), &anglicky);
        vse = uloz(&nastaveni, cil.filePath(QStringLiteral("konfig-en.png"))) && vse;
    }

    Platforma::NastavAdresarProTesty(QString());
    return vse ? 0 : 1;
}
