#include "Hlavni_f/Hlavni.h"
#include "Jadro/Identita.h"
#include "app/PrikazovyRadek.h"
#include "util/Aplikace.h"
#include "util/Jazyk.h"

#include <QApplication>
#include <QTimer>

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
    aplikace.setApplicationVersion(VerzeProgramu());

    Jazyk::NactiPreklady();

    // --pick starts picking from the screen at once; a colour argument may
    // come with it and is what stays when the pick is cancelled.
    QStringList argumenty = aplikace.arguments().mid(1);
    const bool vybrat = argumenty.removeAll(QStringLiteral("--pick")) > 0;
    THlavni hlavni(argumenty);
    NastavIdentituAplikace(&hlavni);
    hlavni.show();
    if (vybrat)
        QTimer::singleShot(0, &hlavni, &THlavni::VyberZObrazovky);
    return aplikace.exec();
}
