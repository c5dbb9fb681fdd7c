// Takes the README's pictures of the main window, the web colour palette and
// the settings dialog. Run it headless (QT_QPA_PLATFORM=offscreen):
//
//     pigmo-screenshots [folder] [colour]
//
// writes hlavni.png, web.png and konfig.png into `folder` (default "docs"),
// with the main window showing `colour` (default "#FF8000").
#include "Hlavni_f/Hlavni.h"
#include "Konfig_f/Konfig.h"
#include "Web_f/Web.h"
#include "util/Platforma.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The forms are designed for an 11-pixel "MS Sans Serif", which Linux does
// not have; DejaVu Sans (fonts-dejavu-core) at the same pixel height keeps
// the texts inside their designed boxes and the pictures the same everywhere.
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

    TWeb web(hlavni.IniHodnoty, &hlavni);
    vse = uloz(&web, cil.filePath(QStringLiteral("web.png"))) && vse;

    TKonfig konfig(hlavni.IniHodnoty, adresar.filePath(QStringLiteral("Pigmo.ini")), &hlavni);
    vse = uloz(&konfig, cil.filePath(QStringLiteral("konfig.png"))) && vse;

    Platforma::NastavAdresarProTesty(QString());
    return vse ? 0 : 1;
}
