#pragma once

#include "Jadro/Barva.h"

#include <QList>
#include <QObject>

// The colours the user settled on, newest first: each colour at most once,
// at most sixteen of them. The main window decides what counts as settled;
// this class only keeps the order.
class THistorie : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxBarev = 16;

    explicit THistorie(QObject *parent = nullptr);

    const QList<TColor> &Barvy() const { return m_barvy; }

    // Puts `barva` in front. A colour already kept moves to the front instead
    // of appearing twice; past sixteen the oldest one falls out.
    void Zaznamenej(TColor barva);

    void Vymaz();

    // Replaces the whole list, newest first, as the settings file gives it:
    // values that are no colour value and repeats are skipped, and only the
    // first sixteen that remain are kept.
    void Nastav(const QList<TColor> &barvy);

signals:
    void Zmenena();

private:
    QList<TColor> m_barvy;
};
