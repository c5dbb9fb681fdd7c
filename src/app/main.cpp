#include "Hlavni_f/Hlavni.h"
#include "Jadro/Identita.h"
#include "app/PrikazovyRadek.h"
#include "app/VyberNaVystup.h"
#include "util/Aplikace.h"
#include "util/Jazyk.h"
#include "util/Odlozeni.h"
#include "util/Sluzba.h"
#include "util/Wayland.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    ObsadZavreneStandardniVystupy();

    // Commands for scripts are recognised before any application object
    // exists: they open no window and need no display.
    const QStringList argumentyPrikazu = ArgumentyProgramu(argc, argv);
    const TPrikazovyRadek prikaz = RozeberPrikazovyRadek(argumentyPrikazu);
    if (JePrikazBezOkna(prikaz.prikaz)) {
        QCoreApplication aplikace(argc, argv);
        // The user's language from the environment alone: a command reads
        // no settings file, so "Jazyk" of Pigmo.ini does not apply. Read
        // again, so that a malformed command is worded in that language.
        Jazyk::NastavJazyk(Jazyk::PodleSystemu);
        return SpustPrikaz(RozeberPrikazovyRadek(argumentyPrikazu));
    }

    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Pigmo"));
    aplikace.setApplicationVersion(VerzeProgramu());
    Wayland::Nainstaluj();
    if (prikaz.prikaz == EPrikaz::VyberNaVystup) {
        // Like the other commands, it reads no settings file.
        Jazyk::NastavJazyk(Jazyk::PodleSystemu);
        return SpustVyberNaVystup(prikaz);
    }

    Jazyk::NactiPreklady();

    // --pick starts picking from the screen at once; a colour argument may
    // come with it and is what stays when the pick is cancelled.
    QStringList argumenty = aplikace.arguments().mid(1);
    const bool vybrat = argumenty.removeAll(QStringLiteral("--pick")) > 0;
    // A bare --pick (the desktop entry's action) is for the Pigmo already
    // running in the session, when there is one.
    if (vybrat && argumenty.isEmpty() && PozadejBeziciPigmo())
        return 0;
    THlavni hlavni(argumenty);
    NastavIdentituAplikace(&hlavni);
    hlavni.show();
    if (vybrat)
        QTimer::singleShot(0, &hlavni, &THlavni::VyberZObrazovky);
    // The session-bus name is nothing the first window shows.
    Odlozeni::PoVykresleni(&hlavni, [&hlavni] {
        NabidniSluzbu(&hlavni, [&hlavni] { hlavni.VyberZObrazovky(); });
    });
    return aplikace.exec();
}
