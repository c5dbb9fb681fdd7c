#pragma once

#include "Vyber/VyberZObrazovky.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QKeyEvent;
class QScreen;
class QWheelEvent;
class QWidget;
class TLupa;
class TOknoPrekryvu;

// Picking on X11. The screens are frozen as they are: the X server copies
// each into a pixmap of its own (no pixels travel to us), and a window of
// ours on each screen shows that pixmap as its background, so nothing under
// the overlay can change while the user aims. A small window beside the
// pointer magnifies the pixels around it. The pointer's position is always
// read from the X server in device pixels: at a scale factor of 2 Qt's
// events carry whole logical pixels only, which would make every odd device
// pixel unreachable.
class TPrekryvX11 : public TVyberZObrazovky {
    Q_OBJECT

public:
    explicit TPrekryvX11(QObject *parent = nullptr);
    ~TPrekryvX11() override;

    void Zacni() override;

    // The overlay windows while picking, one per screen.
    QList<QWidget *> Okna() const;
    // The overlay window of the screen under the pointer, and the magnifier.
    QWidget *AktivniOkno() const;
    QWidget *OknoLupy() const;
    // Where the magnifier stands, in logical pixels of AktivniOkno().
    QRect Lupa() const;

    // Reads the pointer from the X server and moves the magnifier there; a
    // pointer move runs it.
    void PohybUkazatele();

    // The pointer's position in device pixels of the root window, or a null
    // point when this is no X11 session.
    static QPoint PoziceUkazatele();
    // Moves the pointer to a device pixel of the root window.
    static void PresunUkazatel(QPoint zarizeni);
    // The device pixels of a root-window rectangle, exactly as the server holds them.
    static QImage Zachyt(const QRect &zarizeni);
    // The part of the root window that a screen covers, in device pixels.
    static QRect ZarizeniObrazovky(const QScreen *obrazovka);

    // How long the overlay may hold the pointer and keyboard with no input
    // before it cancels itself as Escape does: a forgotten pick must not
    // keep a screen locker from locking.
    void NastavLimitNecinnosti(int ms) { m_necinnost.setInterval(ms); }
    static constexpr int VychoziLimitNecinnosti = 60 * 1000;

private:
    friend class TOknoPrekryvu;

    struct TObrazovka {
        QRect zarizeni;     // device pixels of the root window
        quint32 snimek = 0; // the server's frozen copy of them
        TOknoPrekryvu *okno = nullptr;
    };

    void Klavesa(const QKeyEvent *udalost);
    void Kolecko(const QWheelEvent *udalost);
    void Vyber(Qt::KeyboardModifiers modifikatory);
    void Zrus();
    void Skonci();
    void Uchop();
    int ObrazovkaBodu(QPoint zarizeni) const;
    // Pixels of the frozen screens around a device point; those off every
    // screen are transparent.
    QImage Okoli(QPoint zarizeni, int polomer) const;

    QList<TObrazovka> m_obrazovky;
    TLupa *m_lupa = nullptr;
    QPoint m_ukazatel;
    int m_aktivni = -1;
    int m_pokusyUchopit = 0;
    QTimer m_uchopeni;
    QTimer m_necinnost;
    bool m_bezi = false;
};
