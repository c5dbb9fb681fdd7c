#pragma once

#include <QString>
#include <memory>

class QWidget;

// A handle by which another Wayland client (the desktop portal) can name one
// of Pigmo's windows as the parent of its dialog, exported through the
// compositor's xdg-foreign protocol. The handle is valid while this object
// lives: destroying it revokes the handle at the compositor.
//
// Qt runs the Wayland connection; the export's own objects stay on a queue
// of their own, so Qt never dispatches them and the wait for the handle
// never dispatches Qt's events.
class TExportOkna {
public:
    // How long the compositor may take to give the handle. Normally it comes
    // within a millisecond; a compositor that stops answering delays a pick
    // by this much at most.
    static constexpr int VychoziLimit = 500;

    // Exports the top-level window of `okno`, when Qt runs on Wayland, the
    // window is shown and the compositor offers xdg-foreign; otherwise, or
    // when the handle does not come within `limitMs`, there is none.
    explicit TExportOkna(const QWidget *okno, int limitMs = VychoziLimit);
    ~TExportOkna();
    TExportOkna(const TExportOkna &) = delete;
    TExportOkna &operator=(const TExportOkna &) = delete;

    // "wayland:<handle>", the portal's name of the window, or empty.
    QString Oznaceni() const { return m_oznaceni; }

    // Whether this build can export at all (the Wayland client library and
    // the protocol were found when it was built).
    static bool Podporovano();

private:
    struct TStav;
    std::unique_ptr<TStav> m_stav;
    QString m_oznaceni;
};
