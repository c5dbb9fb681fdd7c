#include "Hlavni_f/Hlavni.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Pigmo"));
    aplikace.setApplicationVersion(QStringLiteral("1.1"));

    // --pick starts picking from the screen at once; a colour argument may
    // come with it and is what stays when the pick is cancelled.
    QStringList argumenty = aplikace.arguments().mid(1);
    const bool vybrat = argumenty.removeAll(QStringLiteral("--pick")) > 0;
    THlavni hlavni(argumenty);
    hlavni.show();
    if (vybrat)
        QTimer::singleShot(0, &hlavni, &THlavni::VyberZObrazovky);
    return aplikace.exec();
}
