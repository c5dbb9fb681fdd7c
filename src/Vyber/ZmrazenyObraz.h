#pragma once

#include "Vyber/VyberZObrazovky.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

class QKeyEvent;
class QScreen;
class QWheelEvent;
class QWidget;
class TLupa;
class TOknoSnimku;
class TPortalPozadavek;
class TPortalVyber;

// Picking on Wayland with a magnifier: the portal takes a screenshot
// (Screenshot, not interactive), and that frozen frame is shown full screen
// on every screen with the same magnifier and keys as the X11 overlay. The
// colour is the screenshot's device pixel under the pointer. Where there is
// no screenshot, or it does not match the screens pixel for pixel, the
// desktop's own picker (PickColor) takes over.
class TZmrazenyObraz : public TVyberZObrazovky {
    Q_OBJECT

public:
    explicit TZmrazenyObraz(QObject *parent = nullptr, const QWidget *okno = nullptr);
    ~TZmrazenyObraz() override;

    void Zacni() override;
    void Znovu() override;

    // The step after the portal's answer: reads the picture at `adresa`
    // (a local file the portal made for us, removed once read) and shows
    // it, or hands the pick to the desktop's picker. Public for the
    // benchmark, which has no portal: the pick runs from here on.
    void PrevezmiSnimek(const QUrl &adresa);

    // How long the portal may take to answer; how long the frame may stay
    // with no input before it cancels itself as Escape does.
    void NastavLimit(int ms) { m_limit.setInterval(ms); }
    void NastavLimitNecinnosti(int ms) { m_necinnost.setInterval(ms); }
    static constexpr int VychoziLimitNecinnosti = 60 * 1000;

    // While the frame is shown: its windows, one per screen, the one under
    // the pointer, the magnifier, and the aimed pixel of the screenshot.
    QList<QWidget *> Okna() const;
    QWidget *AktivniOkno() const;
    TLupa *Lupa() const { return m_lupa; }
    QPoint Cil() const { return m_cil; }
    // The desktop's picker, once it took over.
    TPortalVyber *Nahrada() const { return m_nahrada; }

    // The screens in device pixels, as one rectangle: the size the
    // screenshot must have.
    static QRect PlochaZarizeni();

private:
    friend class TOknoSnimku;

    void Odpoved(uint odpoved, const QVariantMap &vysledky);
    void Nahrad();
    void Zobraz(const QImage &snimek);
    void Skonci();
    void UchopKlavesnici();

    // From the frame's windows.
    void Ukazatel(TOknoSnimku *okno, QPointF poloha);
    void Klavesa(const QKeyEvent *udalost);
    void Kolecko(const QWheelEvent *udalost);
    void Klik(Qt::MouseButton tlacitko, Qt::KeyboardModifiers modifikatory);
    void Aktivita();

    void Mir(QPoint cil);
    void Obnov();
    QImage Okoli(int polomer) const;
    QColor Barva() const;

    QPointer<const QWidget> m_okno;
    QPointer<TPortalPozadavek> m_pozadavek;
    TPortalVyber *m_nahrada = nullptr;
    QImage m_snimek;
    QRect m_plocha;
    QList<TOknoSnimku *> m_okna;
    TOknoSnimku *m_aktivni = nullptr;
    TLupa *m_lupa = nullptr;
    QPoint m_cil;
    QTimer m_limit;
    QTimer m_necinnost;
    int m_pokusyUchopit = 0;
    bool m_bezi = false;
};
