#include "util/Jazyk.h"

#include "Jadro/IniSoubor.h"
#include "util/Platforma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <utility>

namespace Jazyk {

namespace {

const QString cestina = QStringLiteral("cs");
const QString anglictina = QStringLiteral("en");

// Installed translators, kept so that a second call replaces them.
QList<QTranslator *> &nainstalovane()
{
    static QList<QTranslator *> seznam;
    return seznam;
}

void nainstaluj(const QString &soubor, const QString &slozka)
{
    auto *prekladac = new QTranslator(QCoreApplication::instance());
    if (prekladac->load(soubor, slozka)) {
        QCoreApplication::installTranslator(prekladac);
        nainstalovane() << prekladac;
    } else {
        delete prekladac;
    }
}

} // namespace

QStringList JazykyUzivatele()
{
    QStringList jazyky;
    const QString seznam = qEnvironmentVariable("LANGUAGE");
    for (const QString &j : seznam.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        jazyky << j;
    for (const char *promenna : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString j = qEnvironmentVariable(promenna);
        if (!j.isEmpty())
            jazyky << j;
    }
    return jazyky;
}

QString ZvolJazyk(int volba, const QStringList &jazykyUzivatele)
{
    if (volba == Cestina)
        return cestina;
    if (volba == Anglictina)
        return anglictina;
    for (const QString &j : jazykyUzivatele) {
        // "en", "en_GB.UTF-8", "cs_CZ@euro": the language is the part before
        // the territory, the encoding and the modifier. (A regular expression
        // would load PCRE2 at every start.)
        const auto konec = std::find_if(
            j.begin(), j.end(), [](QChar c) { return c == u'_' || c == u'.' || c == u'@'; });
        const QString kod = QStringView(j.begin(), konec).toString().toLower();
        if (kod == anglictina)
            return anglictina;
        if (kod == cestina || kod == QLatin1String("c") || kod == QLatin1String("posix"))
            return cestina;
    }
    return jazykyUzivatele.isEmpty() ? cestina : anglictina;
}

void NastavJazyk(int volba)
{
    for (QTranslator *t : std::as_const(nainstalovane())) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    nainstalovane().clear();

    const QString jazyk = ZvolJazyk(volba, JazykyUzivatele());
    if (jazyk == anglictina)
        nainstaluj(QStringLiteral("pigmo_en"), QStringLiteral(":/i18n"));
    else
        nainstaluj(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void NactiPreklady()
{
    TIniHodnoty hodnoty;
    TStartHodnoty start;
    TIniSoubor(Platforma::AdresarNastaveni() + QStringLiteral("Pigmo.ini"))
        .Nacti(hodnoty, start);
    NastavJazyk(hodnoty.Jazyk);
}

} // namespace Jazyk
