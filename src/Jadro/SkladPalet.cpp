#include "Jadro/SkladPalet.h"

#include "Jadro/SouboryPalet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <algorithm>

namespace {

QByteArray obsahSouboru(const QString &cesta, bool *ok)
{
    QFile f(cesta);
    *ok = f.open(QIODevice::ReadOnly) && f.size() <= MaxVelikostPalety;
    return *ok ? f.read(MaxVelikostPalety + 1) : QByteArray();
}

bool selhani(QString *chyba, const QString &text)
{
    if (chyba)
        *chyba = text;
    return false;
}

} // namespace

TSkladPalet::TSkladPalet(const QString &adresar, QObject *parent)
    : QObject(parent), m_adresar(QDir::cleanPath(adresar)), m_hlidac(new QFileSystemWatcher(this))
{
    // Another program's save is seen without waiting for the next change here.
    connect(m_hlidac, &QFileSystemWatcher::directoryChanged, this, [this] { Obnov(); });
    connect(m_hlidac, &QFileSystemWatcher::fileChanged, this, [this] { Obnov(); });
}

TSkladPalet::~TSkladPalet() = default;

void TSkladPalet::Nacti()
{
    m_palety.clear();
    m_chyby.clear();
    const QDir adresar(m_adresar);
    const QStringList soubory =
        adresar.entryList({QStringLiteral("*.gpl")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &jmeno : soubory) {
        TZaznam z;
        z.cesta = adresar.filePath(jmeno);
        bool ok = false;
        z.obsah = obsahSouboru(z.cesta, &ok);
        QString duvod;
        if (!ok || !CtiGpl(z.obsah, &z.paleta, &duvod)) {
            m_chyby << tr("Paletu ze souboru „%1“ nelze načíst: %2.")
                           .arg(QDir::toNativeSeparators(z.cesta),
                                ok ? duvod : tr("soubor nelze přečíst nebo je větší než 8 MiB"));
            continue;
        }
        if (z.paleta.nazev.isEmpty())
            z.paleta.nazev = QFileInfo(jmeno).completeBaseName();
        m_palety.append(z);
    }
    Serad();
    if (adresar.exists()) {
        if (!m_hlidac->directories().isEmpty())
            m_hlidac->removePaths(m_hlidac->directories());
        m_hlidac->addPath(m_adresar);
    }
    if (!m_hlidac->files().isEmpty())
        m_hlidac->removePaths(m_hlidac->files());
    QStringList cesty;
    for (const TZaznam &z : m_palety)
        cesty << z.cesta;
    if (!cesty.isEmpty())
        m_hlidac->addPaths(cesty);
}

void TSkladPalet::Serad()
{
    std::stable_sort(m_palety.begin(), m_palety.end(), [](const TZaznam &a, const TZaznam &b) {
        const int c = QString::localeAwareCompare(a.paleta.nazev, b.paleta.nazev);
        return c != 0 ? c < 0 : a.cesta < b.cesta;
    });
}

int TSkladPalet::Index(const QString &cesta) const
{
    for (int i = 0; i < Pocet(); ++i)
        if (m_palety[i].cesta == cesta)
            return i;
    return -1;
}

bool TSkladPalet::ZmenenNaDisku(const TZaznam &z) const
{
    bool ok = false;
    const QByteArray obsah = obsahSouboru(z.cesta, &ok);
    return !ok || obsah != z.obsah;
}

QString TSkladPalet::NovaCesta(const QString &nazev) const
{
    // A file name any file system takes: no separators, no control characters.
    QString zaklad;
    for (QChar c : nazev.left(80)) {
        const bool zakazany = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        zaklad += zakazany ? QLatin1Char('_') : c;
    }
    zaklad = zaklad.trimmed();
    if (zaklad.isEmpty() || zaklad.startsWith(QLatin1Char('.')))
        zaklad.prepend(QStringLiteral("paleta"));
    const QDir adresar(m_adresar);
    QString cesta = adresar.filePath(zaklad + QStringLiteral(".gpl"));
    for (int n = 2; QFileInfo::exists(cesta); ++n)
        cesta = adresar.filePath(QStringLiteral("%1 (%2).gpl").arg(zaklad).arg(n));
    return cesta;
}

int TSkladPalet::Zaloz(const TPaleta &paleta, QString *chyba)
{
    if (!QDir().mkpath(m_adresar)) {
        selhani(chyba,
                tr("Složku palet „%1“ nelze vytvořit.").arg(QDir::toNativeSeparators(m_adresar)));
        return -1;
    }
    TZaznam z;
    z.cesta = NovaCesta(paleta.nazev);
    z.paleta = paleta;
    z.obsah = TextGpl(paleta);
    QSaveFile soubor(z.cesta);
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(z.obsah) != z.obsah.size() ||
        !soubor.commit()) {
        selhani(chyba, tr("Paletu se nepodařilo uložit do souboru „%1“: %2.")
                           .arg(QDir::toNativeSeparators(z.cesta), soubor.errorString()));
        return -1;
    }
    m_palety.append(z);
    Serad();
    if (!m_hlidac->directories().contains(m_adresar))
        m_hlidac->addPath(m_adresar);
    m_hlidac->addPath(z.cesta);
    emit Zmeneno();
    return Index(z.cesta);
}

bool TSkladPalet::Uloz(int i, const TPaleta &paleta, QString *chyba)
{
    if (i < 0 || i >= Pocet())
        return false;
    TZaznam &z = m_palety[i];
    if (ZmenenNaDisku(z)) {
        const QString nazev = z.paleta.nazev;
        Obnov();
        return selhani(chyba, tr("Paletu „%1“ mezitím změnil jiný program; je načtena znovu, "
                                 "úpravu prosím zopakujte.")
                                  .arg(nazev));
    }
    const QByteArray obsah = TextGpl(paleta);
    QSaveFile soubor(z.cesta);
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() ||
        !soubor.commit())
        return selhani(chyba, tr("Paletu se nepodařilo uložit do souboru „%1“: %2.")
                                  .arg(QDir::toNativeSeparators(z.cesta), soubor.errorString()));
    z.paleta = paleta;
    z.obsah = obsah;
    // The atomic save replaced the file: the watcher must watch the new one.
    m_hlidac->removePath(z.cesta);
    m_hlidac->addPath(z.cesta);
    Serad();
    emit Zmeneno();
    return true;
}

bool TSkladPalet::Smaz(int i, QString *chyba)
{
    if (i < 0 || i >= Pocet())
        return false;
    const QString cesta = m_palety[i].cesta;
    QFile soubor(cesta);
    if (!soubor.remove() && QFileInfo::exists(cesta))
        return selhani(chyba, tr("Soubor palety „%1“ nelze smazat: %2.")
                                  .arg(QDir::toNativeSeparators(cesta), soubor.errorString()));
    m_hlidac->removePath(cesta);
    m_palety.removeAt(i);
    emit Zmeneno();
    return true;
}

bool TSkladPalet::Obnov()
{
    bool zmena = false;
    const QDir adresar(m_adresar);
    const QStringList soubory =
        adresar.entryList({QStringLiteral("*.gpl")}, QDir::Files | QDir::Readable, QDir::Name);
    // Removed files go, changed ones are read again.
    for (int i = Pocet() - 1; i >= 0; --i) {
        TZaznam &z = m_palety[i];
        bool ok = false;
        const QByteArray obsah = obsahSouboru(z.cesta, &ok);
        if (!ok) {
            m_palety.removeAt(i);
            zmena = true;
            continue;
        }
        if (obsah == z.obsah)
            continue;
        TPaleta paleta;
        QString duvod;
        if (!CtiGpl(obsah, &paleta, &duvod)) {
            // A file now unreadable is no longer ours to save over.
            m_chyby << tr("Paletu ze souboru „%1“ nelze načíst: %2.")
                           .arg(QDir::toNativeSeparators(z.cesta), duvod);
            m_palety.removeAt(i);
            zmena = true;
            continue;
        }
        if (paleta.nazev.isEmpty())
            paleta.nazev = QFileInfo(z.cesta).completeBaseName();
        z.paleta = paleta;
        z.obsah = obsah;
        m_hlidac->addPath(z.cesta);
        zmena = true;
    }
    for (const QString &jmeno : soubory) {
        const QString cesta = adresar.filePath(jmeno);
        if (Index(cesta) >= 0)
            continue;
        TZaznam z;
        z.cesta = cesta;
        bool ok = false;
        z.obsah = obsahSouboru(cesta, &ok);
        if (!ok || !CtiGpl(z.obsah, &z.paleta, nullptr))
            continue;
        if (z.paleta.nazev.isEmpty())
            z.paleta.nazev = QFileInfo(jmeno).completeBaseName();
        m_palety.append(z);
        m_hlidac->addPath(cesta);
        zmena = true;
    }
    if (zmena) {
        Serad();
        emit Zmeneno();
    }
    return zmena;
}
