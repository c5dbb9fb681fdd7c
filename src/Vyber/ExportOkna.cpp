#include "Vyber/ExportOkna.h"

#ifdef PIGMO_XDG_FOREIGN

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-foreign-unstable-v1-client-protocol.h"
#include "xdg-foreign-unstable-v2-client-protocol.h"
#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <poll.h>

namespace {

// The exporters the compositor announces. The newer one is preferred; GNOME,
// KDE and wlroots offer it, and the portals read both kinds of handle.
struct TExportery {
    zxdg_exporter_v2 *v2 = nullptr;
    zxdg_exporter_v1 *v1 = nullptr;
};

void globalni(void *data, wl_registry *registr, uint32_t jmeno, const char *rozhrani, uint32_t)
{
    auto *e = static_cast<TExportery *>(data);
    if (!e->v2 && std::strcmp(rozhrani, zxdg_exporter_v2_interface.name) == 0)
        e->v2 = static_cast<zxdg_exporter_v2 *>(
            wl_registry_bind(registr, jmeno, &zxdg_exporter_v2_interface, 1));
    else if (!e->v1 && std::strcmp(rozhrani, zxdg_exporter_v1_interface.name) == 0)
        e->v1 = static_cast<zxdg_exporter_v1 *>(
            wl_registry_bind(registr, jmeno, &zxdg_exporter_v1_interface, 1));
}

void globalniOdebran(void *, wl_registry *, uint32_t) {}

const wl_registry_listener posluchacRegistru = {globalni, globalniOdebran};

void synchronizovano(void *data, wl_callback *, uint32_t)
{
    *static_cast<bool *>(data) = true;
}

const wl_callback_listener posluchacSynchronizace = {synchronizovano};

void handleV2(void *data, zxdg_exported_v2 *, const char *handle)
{
    *static_cast<QString *>(data) = QString::fromUtf8(handle);
}

void handleV1(void *data, zxdg_exported_v1 *, const char *handle)
{
    *static_cast<QString *>(data) = QString::fromUtf8(handle);
}

const zxdg_exported_v2_listener posluchacV2 = {handleV2};
const zxdg_exported_v1_listener posluchacV1 = {handleV1};

// Dispatches the events of queue `fronta` until `hotovo` holds or `konec`
// passes. Qt's own thread may read the connection too; the prepare/read
// pairing hands each event to the queue it belongs to, whoever reads it.
template <typename F>
bool cekej(wl_display *displej, wl_event_queue *fronta, const QDeadlineTimer &konec, F hotovo)
{
    for (;;) {
        while (wl_display_prepare_read_queue(displej, fronta) != 0)
            if (wl_display_dispatch_queue_pending(displej, fronta) < 0)
                return false;
        if (hotovo()) {
            wl_display_cancel_read(displej);
            return true;
        }
        if (wl_display_flush(displej) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(displej);
            return false;
        }
        pollfd p = {wl_display_get_fd(displej), POLLIN, 0};
        const int pripraveno = ::poll(&p, 1, int(konec.remainingTime()));
        if (pripraveno <= 0) {
            wl_display_cancel_read(displej);
            if (pripraveno < 0 && errno == EINTR)
                continue;
            return false;
        }
        if (wl_display_read_events(displej) < 0)
            return false;
    }
}

// The connection and the surface of the top-level window of `okno`, when it
// is one the compositor may export: shown, and an xdg toplevel (exporting a
// popup is a protocol error that would end the connection).
bool najdiPovrch(const QWidget *okno, wl_display **displej, wl_surface **povrch)
{
    if (!okno || !qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QWindow *w = okno->window()->windowHandle();
    if (!w || !w->isVisible() || w->type() == Qt::Popup || w->type() == Qt::ToolTip)
        return false;
    QPlatformNativeInterface *rozhrani = QGuiApplication::platformNativeInterface();
    if (!rozhrani)
        return false;
    *displej = static_cast<wl_display *>(rozhrani->nativeResourceForIntegration("wl_display"));
    *povrch = static_cast<wl_surface *>(
        rozhrani->nativeResourceForWindow("surface", const_cast<QWindow *>(w)));
    return *displej && *povrch && wl_display_get_error(*displej) == 0;
}

} // namespace

struct TExportOkna::TStav {
    explicit TStav(wl_display *d) : displej(d), fronta(wl_display_create_queue(d)) {}
    ~TStav()
    {
        if (v2)
            zxdg_exported_v2_destroy(v2);
        if (v1)
            zxdg_exported_v1_destroy(v1);
        // The revocation goes out now, not whenever Qt next writes.
        wl_display_flush(displej);
        wl_event_queue_destroy(fronta);
    }
    TStav(const TStav &) = delete;
    TStav &operator=(const TStav &) = delete;

    wl_display *displej;
    wl_event_queue *fronta;
    zxdg_exported_v2 *v2 = nullptr;
    zxdg_exported_v1 *v1 = nullptr;
    QString handle;
};

TExportOkna::TExportOkna(const QWidget *okno, int limitMs)
{
    wl_display *displej = nullptr;
    wl_surface *povrch = nullptr;
    if (!najdiPovrch(okno, &displej, &povrch))
        return;
    const QDeadlineTimer konec(limitMs);
    auto stav = std::make_unique<TStav>(displej);

    // The registry on the export's queue: which exporters there are.
    auto *obal = static_cast<wl_display *>(wl_proxy_create_wrapper(displej));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(obal), stav->fronta);
    wl_registry *registr = wl_display_get_registry(obal);
    TExportery exportery;
    wl_registry_add_listener(registr, &posluchacRegistru, &exportery);
    bool zjisteno = false;
    wl_callback *synchronizace = wl_display_sync(obal);
    wl_callback_add_listener(synchronizace, &posluchacSynchronizace, &zjisteno);
    wl_proxy_wrapper_destroy(obal);
    cekej(displej, stav->fronta, konec, [&zjisteno] { return zjisteno; });
    wl_callback_destroy(synchronizace);

    if (exportery.v2) {
        stav->v2 = zxdg_exporter_v2_export_toplevel(exportery.v2, povrch);
        zxdg_exported_v2_add_listener(stav->v2, &posluchacV2, &stav->handle);
    } else if (exportery.v1) {
        stav->v1 = zxdg_exporter_v1_export(exportery.v1, povrch);
        zxdg_exported_v1_add_listener(stav->v1, &posluchacV1, &stav->handle);
    }
    // The exported object outlives its exporter.
    if (exportery.v2)
        zxdg_exporter_v2_destroy(exportery.v2);
    if (exportery.v1)
        zxdg_exporter_v1_destroy(exportery.v1);
    wl_registry_destroy(registr);

    if (stav->v2 || stav->v1) {
        TStav *s = stav.get();
        cekej(displej, s->fronta, konec, [s] { return !s->handle.isEmpty(); });
        if (!s->handle.isEmpty())
            m_oznaceni = QStringLiteral("wayland:") + s->handle;
        m_stav = std::move(stav);
    }
}

bool TExportOkna::Podporovano()
{
    return true;
}

#else

struct TExportOkna::TStav {};

TExportOkna::TExportOkna(const QWidget *, int) {}

bool TExportOkna::Podporovano()
{
    return false;
}

#endif

TExportOkna::~TExportOkna() = default;
