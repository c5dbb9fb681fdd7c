#include "Hlavni_f/Hlavni.h"
#include "app/PrikazovyRadek.h"
#include "util/Aplikace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Commands for scripts are recognised before any application object
    // exists: they open no window and need no display.
    const TPrikazovyRadek prikaz = RozeberPrikazovyRadek(ArgumentyProgramu(argc, argv));
    if (JePrikazBezOkna(prikaz.prikaz)) {
        QCoreApplication aplikace(argc, argv);
        return SpustPrikaz(prikaz);
    }

    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Pigmo"));
    aplikace.setApplicationVersion(QStringLiteral("1.1"));
    NastavIdentituAplikace();

    THlavni hlavni(aplikace.arguments().mid(1));
    hlavni.show();
    return aplikace.exec();
}
