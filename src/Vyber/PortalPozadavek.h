#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <memory>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
class QWidget;
class TExportOkna;

// One request to the desktop portal's Screenshot interface on the session
// bus (PickColor or Screenshot), asynchronous from start to end. It reports
// once: Odpoved with the portal's answer, or Selhalo when there is no portal,
// one too old for the method, a refused call, or a portal that went away.
// Zavri() or the destructor closes a request still open (Request.Close),
// after which nothing is reported: an answer that comes late changes nothing.
// The desktop's dialog belongs to the window of `okno` (none when null).
class TPortalPozadavek : public QObject {
    Q_OBJECT

public:
    TPortalPozadavek(const QString &metoda, uint nejnizsiVerze, const QWidget *okno,
                     const QVariantMap &volby, QObject *parent = nullptr);
    ~TPortalPozadavek() override;

    void Posli();
    void Zavri();
    // The request's object path once the call is out, for tests.
    QString Cesta() const { return m_cesta; }

signals:
    void Odpoved(uint odpoved, const QVariantMap &vysledky);
    void Selhalo();

private Q_SLOTS:
    void Prijata(uint odpoved, const QVariantMap &vysledky);

private:
    void VerzeZjistena(QDBusPendingCallWatcher *volani);
    void Zavolej();
    void VolaniPrijato(QDBusPendingCallWatcher *volani);
    void Sleduj(const QString &cesta);
    void PrestanSledovat();
    void Selhani();
    QString NazevOkna();

    const QString m_metoda;
    const uint m_nejnizsiVerze;
    const QPointer<const QWidget> m_okno;
    const QVariantMap m_volby;
    // The window's handle on Wayland, valid while the request is open.
    std::unique_ptr<TExportOkna> m_export;
    QString m_cesta;
    QDBusServiceWatcher *m_hlidacSluzby = nullptr;
    bool m_otevreny = false;
};
