#pragma once

#include "Jadro/Paleta.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;

// The user's palettes: one GIMP palette file each in one folder. Every
// change is saved at once and atomically. A file another program changed
// since it was read is read again instead of being overwritten with what
// Pigmo remembers: the change asked for then fails with a message and the
// palette shows what the file now holds.
class TSkladPalet : public QObject {
    Q_OBJECT

public:
    // `adresar` need not exist yet; it is created by the first save.
    explicit TSkladPalet(const QString &adresar, QObject *parent = nullptr);
    ~TSkladPalet() override;

    QString Adresar() const { return m_adresar; }

    // Reads every .gpl file of the folder, ordered by palette name. Files
    // that cannot be read are left alone and listed in Chyby().
    void Nacti();
    const QStringList &Chyby() const { return m_chyby; }

    int Pocet() const { return int(m_palety.size()); }
    const TPaleta &Paleta(int i) const { return m_palety[i].paleta; }
    QString Cesta(int i) const { return m_palety[i].cesta; }
    // The index of the palette saved in `cesta`, -1 for none.
    int Index(const QString &cesta) const;

    // A new palette in a new file named after it; returns its index, or -1
    // with `chyba` set.
    int Zaloz(const TPaleta &paleta, QString *chyba);
    // Replaces palette `i` by `paleta` and saves it. Fails, re-reading the
    // file, when the file changed on disk since it was read.
    bool Uloz(int i, const TPaleta &paleta, QString *chyba);
    // Deletes the palette's file (the window asks first).
    bool Smaz(int i, QString *chyba);

    // Reads again the files changed on disk and picks up new and removed
    // ones; true when anything changed.
    bool Obnov();

signals:
    // The list or a palette changed; indices may have moved.
    void Zmeneno();

private:
    struct TZaznam {
        QString cesta;
        TPaleta paleta;
        QByteArray obsah; // the bytes last read or written
    };
    bool ZmenenNaDisku(const TZaznam &z) const;
    void Serad();
    QString NovaCesta(const QString &nazev) const;

    QString m_adresar;
    QList<TZaznam> m_palety;
    QStringList m_chyby;
    QFileSystemWatcher *m_hlidac = nullptr;
};
