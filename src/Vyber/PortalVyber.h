#pragma once

#include "Vyber/VyberZObrazovky.h"

#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// Picking through the desktop portal (org.freedesktop.portal.Screenshot,
// method PickColor) on the session bus: the desktop draws its own picker, so
// this works on Wayland and in sandboxes. Everything is asynchronous; the
// event loop keeps running while the desktop waits for the user.
class TPortalVyber : public TVyberZObrazovky {
    Q_OBJECT

public:
    explicit TPortalVyber(QObject *parent = nullptr);
    ~TPortalVyber() override;

    void Zacni() override;

    // The one message for every way the portal can be missing or unfit.
    static QString ZpravaNedostupny();

private Q_SLOTS:
    void Odpoved(uint odpoved, const QVariantMap &vysledky);

private:
    void VerzeZjistena(QDBusPendingCallWatcher *volani);
    void ZavolejPickColor();
    void VolaniPrijato(QDBusPendingCallWatcher *volani);
    void SledujPozadavek(const QString &cesta);
    void PrestanSledovat();
    void Skonci();
    void Nedostupnost();

    QString m_cestaPozadavku;
    QDBusServiceWatcher *m_hlidacSluzby = nullptr;
    bool m_bezi = false;
};
