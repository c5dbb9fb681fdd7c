#include "util/Platforma.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace Platforma {

namespace {
std::function<void()> &pipnuti()
{
    static std::function<void()> f;
    return f;
}
QString &adresarProTesty()
{
    static QString a;
    return a;
}

QString sLomitkem(QString adresar)
{
    if (!adresar.endsWith(QLatin1Char('/')))
        adresar += QLatin1Char('/');
    return adresar;
}

// The same folder however it is written: through links where it exists.
QString porovnatelny(const QString &adresar)
{
    const QFileInfo info(adresar);
    const QString skutecny = info.canonicalFilePath();
    return skutecny.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : skutecny;
}
} // namespace

void Pipni()
{
    if (pipnuti())
        pipnuti()();
    else
        QApplication::beep();
}

void NastavPipani(std::function<void()> f) { pipnuti() = std::move(f); }

QString AdresarSpustitelnehoSouboru()
{
    return sLomitkem(adresarProTesty().isEmpty() ? QCoreApplication::applicationDirPath()
                                                 : adresarProTesty());
}

void NastavAdresarProTesty(const QString &adresar) { adresarProTesty() = adresar; }

QString VyberAdresarNastaveni(const QString &adresarProgramu, const QString &instalacni,
                              const QString &konfiguracni)
{
    if (!instalacni.isEmpty() && porovnatelny(adresarProgramu) == porovnatelny(instalacni))
        return sLomitkem(konfiguracni);
    return sLomitkem(adresarProgramu);
}

QString VyberAdresarPalet(const QString &adresarProgramu, const QString &instalacni,
                          const QString &datovy)
{
    return VyberAdresarNastaveni(adresarProgramu, instalacni,
                                 sLomitkem(datovy) + QStringLiteral("Pigmo"))
           + QStringLiteral("palety/");
}

QString AdresarPalet()
{
    if (!adresarProTesty().isEmpty())
        return AdresarSpustitelnehoSouboru() + QStringLiteral("palety/");
#ifdef PIGMO_INSTALACNI_ADRESAR
    const QString instalacni = QStringLiteral(PIGMO_INSTALACNI_ADRESAR);
#else
    const QString instalacni;
#endif
    return VyberAdresarPalet(QCoreApplication::applicationDirPath(), instalacni,
                             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString AdresarNastaveni()
{
    if (!adresarProTesty().isEmpty())
        return AdresarSpustitelnehoSouboru();
#ifdef PIGMO_INSTALACNI_ADRESAR
    const QString instalacni = QStringLiteral(PIGMO_INSTALACNI_ADRESAR);
#else
    const QString instalacni;
#endif
    return VyberAdresarNastaveni(
        QCoreApplication::applicationDirPath(), instalacni,
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool ZalozAdresarSouboru(const QString &cestaSouboru)
{
    return QDir().mkpath(QFileInfo(cestaSouboru).absolutePath());
}

QSize VelikostObrazovky()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(0, 0);
}

QPoint Vycentruj(QSize obrazovka, QSize okno)
{
    // C++ integer division truncates toward zero, as the placement rule asks.
    return QPoint((obrazovka.width() - okno.width()) / 2, (obrazovka.height() - okno.height()) / 2);
}

namespace {
const QWidget *hlavniOkno()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("Hlavni"))
            return w;
    return nullptr;
}
} // namespace

QScreen *ObrazovkaHlavnihoOkna(const QWidget *okno)
{
    if (const QWidget *hlavni = hlavniOkno())
        return hlavni->screen();
    if (okno && okno->screen())
        return okno->screen();
    return QGuiApplication::primaryScreen();
}

QSize OkrajeRamu(const QWidget *okno)
{
    const QWidget *vzor = okno && okno->isVisible() ? okno : hlavniOkno();
    if (!vzor)
        return QSize(0, 0);
    return vzor->frameGeometry().size() - vzor->size();
}

QPoint VycentrujNaObrazovce(QSize velikost, const QWidget *okno)
{
    const QScreen *s = ObrazovkaHlavnihoOkna(okno);
    const QRect plocha = s ? s->geometry() : QRect();
    if (okno && !okno->isVisible())
        velikost += OkrajeRamu(okno);
    return plocha.topLeft() + Vycentruj(plocha.size(), velikost);
}

} // namespace Platforma
