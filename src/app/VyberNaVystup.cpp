#include "app/VyberNaVystup.h"

#include "Jadro/Barva.h"
#include "Jadro/Formaty.h"
#include "Vyber/VyberZObrazovky.h"
#include "app/PrikazovyRadek.h"
#include "util/Jazyk.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

int SpustVyberNaVystup(const TPrikazovyRadek &p)
{
    QTextStream vystup(stdout);
    QTextStream chyby(stderr);
    EFormat format = EFormat::Hex;
    if (!FormatPodleNazvu(p.format, &format)) {
        chyby << QStringLiteral("pigmo: ")
              << QCoreApplication::translate("PrikazovyRadek", "neznámý formát „%1“; formáty: %2")
                     .arg(p.format, NazvyFormatu().join(QStringLiteral(", ")))
              << '\n';
        return KodChybnyPrikaz;
    }
    // The picker's messages in the user's language; no settings file is read.
    Jazyk::NastavJazyk(Jazyk::PodleSystemu);

    int kod = KodVyberZrusen;
    const std::unique_ptr<TVyberZObrazovky> vyber = VytvorVyberZObrazovky();
    QObject::connect(vyber.get(), &TVyberZObrazovky::Vybrano, qApp, [&](const QColor &barva) {
        vystup << TextFormatu(ZQColor(barva), format, p.mala) << '\n';
        vystup.flush();
        kod = KodUspech;
        QCoreApplication::quit();
    });
    QObject::connect(vyber.get(), &TVyberZObrazovky::Zruseno, qApp, [&] {
        kod = KodVyberZrusen;
        QCoreApplication::quit();
    });
    QObject::connect(vyber.get(), &TVyberZObrazovky::Nedostupny, qApp, [&](const QString &zprava) {
        chyby << QStringLiteral("pigmo: ") << zprava << '\n';
        kod = KodVyberNedostupny;
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, vyber.get(), &TVyberZObrazovky::Zacni);
    QCoreApplication::exec();
    return kod;
}
