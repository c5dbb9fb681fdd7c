#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

// Picking one colour from whatever the screen shows. Zacni() starts it; the
// object then reports exactly one of Vybrano, Zruseno or Nedostupny, from the
// event loop, and may be deleted after that (also earlier, which cancels).
// Before that it may report Pridano any number of times: the user kept a
// colour and goes on picking.
class TVyberZObrazovky : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TVyberZObrazovky() override = default;

    virtual void Zacni() = 0;
    // The user asked to pick again while this pick runs. A picker that waits
    // for the desktop gives up that wait and asks anew; one on the screen
    // stays as it is.
    virtual void Znovu() {}

signals:
    void Vybrano(const QColor &barva);
    void Pridano(const QColor &barva);
    void Zruseno();
    // Picking did not work; `zprava` says why, in the user's language.
    void Nedostupny(const QString &zprava);
};

enum class TDruhVyberu { Prekryv, Portal };

// What decides the picker: the session the user runs, not the platform Qt
// happens to use (Qt on Xwayland sees no Wayland window's pixels).
struct TSezeni {
    QString platforma;      // QGuiApplication::platformName()
    bool wayland = false;   // WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland
    bool xwayland = false;  // the X server is Xwayland
    bool izolovane = false; // a Flatpak sandbox (/.flatpak-info)

    // This process's session.
    static TSezeni Zjisti();
};

// The portal in a Wayland session, in a sandbox or when Qt runs on Wayland,
// the X11 overlay otherwise; `volba` (the variable PIGMO_PICKER) set to
// "portal" or "x11" overrides that.
TDruhVyberu ZvolDruhVyberu(const TSezeni &sezeni, const QString &volba);

struct TVolbyVyberu {
    // Where the portal is used: the desktop's own picker (PickColor) instead
    // of the frozen frame with the magnifier.
    bool vyberDesktopu = false;
};

// A picker of the kind ZvolDruhVyberu gives for this process. When `parent`
// is a widget, the portal's dialogs belong to its window.
std::unique_ptr<TVyberZObrazovky> VytvorVyberZObrazovky(QObject *parent = nullptr,
                                                        const TVolbyVyberu &volby = {});

// The portal's name of a window on X11 ("x11:<XID>"), empty when there is
// none that the portal could use. On Wayland the name is a handle that lives
// only as long as a TExportOkna.
QString OznaceniOkna(const QWidget *okno);
