#pragma once

// Pigmo's own name on the session bus, through which `pigmo --pick` asks a
// Pigmo already running in the session to pick from the screen, instead of
// opening a second window.

#include <QObject>
#include <QString>
#include <functional>

class QDBusConnection;

// The object a running Pigmo offers on the bus.
class TSluzbaAplikace : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.pigmo.Pigmo")

public:
    explicit TSluzbaAplikace(QObject *parent = nullptr);

    // The bus name (the application ID), the object path and the interface.
    static QString Nazev();
    static QString Cesta();
    static QString Rozhrani();

    // Offers the object and asks for the name on `spojeni`. While another
    // Pigmo holds the name this one queues for it and takes it over when that
    // one ends. False when the bus refused.
    bool Zaregistruj(QDBusConnection spojeni);

public slots:
    // The bus method: answers at once, then asks for a pick.
    Q_SCRIPTABLE void Pick();

signals:
    void VyberPozadan();
};

// Offers the service of the window `okno` on the session bus once the event
// loop runs, so the first window is not kept waiting for the bus; a request
// calls `vyber`. Without a session bus nothing is offered.
void NabidniSluzbu(QObject *okno, std::function<void()> vyber);

// Asks the Pigmo that holds the name on the session bus to pick. True when
// one took the request; false with no session bus or no such Pigmo.
bool PozadejBeziciPigmo(int limitMs = 5000);
