#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

// Picking one colour from whatever the screen shows. Zacni() starts it; the
// object then reports exactly one of Vybrano, Zruseno or Nedostupny, from the
// event loop, and may be deleted after that (also earlier, which cancels).
class TVyberZObrazovky : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TVyberZObrazovky() override = default;

    virtual void Zacni() = 0;

signals:
    void Vybrano(const QColor &barva);
    void Zruseno();
    // Picking cannot work in this session; `zprava` says why, in Czech.
    void Nedostupny(const QString &zprava);
};

enum class TDruhVyberu { Prekryv, Portal };

// The portal when Qt runs on Wayland, the X11 overlay otherwise; `volba`
// (the variable PIGMO_PICKER) set to "portal" or "x11" overrides that.
TDruhVyberu ZvolDruhVyberu(const QString &platforma, const QString &volba);

// A picker of the kind ZvolDruhVyberu gives for this process.
std::unique_ptr<TVyberZObrazovky> VytvorVyberZObrazovky(QObject *parent = nullptr);
