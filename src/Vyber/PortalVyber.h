#pragma once

#include "Vyber/VyberZObrazovky.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class TPortalPozadavek;

// Picking through the desktop portal (org.freedesktop.portal.Screenshot,
// method PickColor) on the session bus: the desktop draws its own picker, so
// this works on Wayland and in sandboxes. Everything is asynchronous; the
// event loop keeps running while the desktop waits for the user, for two
// minutes at most.
class TPortalVyber : public TVyberZObrazovky {
    Q_OBJECT

public:
    // `okno`: the window the picker belongs to.
    explicit TPortalVyber(QObject *parent = nullptr, const QWidget *okno = nullptr);
    ~TPortalVyber() override;

    void Zacni() override;
    void Znovu() override;

    // How long the desktop may keep the pick open without an answer.
    void NastavLimit(int ms) { m_limit.setInterval(ms); }
    static constexpr int VychoziLimit = 2 * 60 * 1000;

    // The one message for every way the portal can be missing or unfit.
    static QString ZpravaNedostupny();
    // The desktop ended the pick with an error of its own (response 2).
    static QString ZpravaSelhani();
    // The desktop gave no answer within the limit.
    static QString ZpravaBezOdpovedi();

    // The channels of a portal answer, each a fraction of 0-1; false when
    // the answer is of a wrong shape or not a number.
    static bool PrectiBarvu(const QVariant &hodnota, QColor *barva);

private:
    void Odpoved(uint odpoved, const QVariantMap &vysledky);
    void Konec();
    void Oznam(const QString &zprava);

    QPointer<const QWidget> m_okno;
    QPointer<TPortalPozadavek> m_pozadavek;
    QTimer m_limit;
    bool m_bezi = false;
};
