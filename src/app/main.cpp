#include "Hlavni_f/Hlavni.h"
#include "util/Jazyk.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Pigmo"));
    aplikace.setApplicationVersion(QStringLiteral("1.1"));

    Jazyk::NactiPreklady();

    THlavni hlavni(aplikace.arguments().mid(1));
    hlavni.show();
    return aplikace.exec();
}
