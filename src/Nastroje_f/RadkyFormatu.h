#pragma once

#include "Jadro/Barva.h"

#include <QLineEdit>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;

// A line that shows the colour in one format and takes a typed colour: Enter
// applies it, Escape puts back what the line showed.
class TRadekFormatu : public QLineEdit {
    Q_OBJECT

public:
    TRadekFormatu(int format, QWidget *parent = nullptr);
    int Format() const { return m_format; }
    // Shows `text` unless the user has typed here.
    void Zobraz(const QString &text);
    void Obnov();

signals:
    void Zadano(TRadekFormatu *radek);

protected:
    void keyPressEvent(QKeyEvent *udalost) override;

private:
    int m_format;
    QString m_zobrazeny;
};

// The colour in every format of the format list, one row each: the format's
// name, its line and a copy button. The rows are made from the list, so a
// format added to it gets its row here.
class TRadkyFormatu : public QWidget {
    Q_OBJECT

public:
    explicit TRadkyFormatu(QWidget *parent = nullptr);

    // `sablona` is the user's copy template; its line shows while it is valid.
    void Zobraz(TColor barva, bool mala, const QString &sablona = QString());

signals:
    // A colour typed into one of the lines.
    void BarvaZadana(TColor barva);

private:
    static int SirkaRadku(const QLineEdit *radek, int format);
    void PridejRadek(int format);
    void PridejSablonu(int radek);
    void Zadano(TRadekFormatu *radek);
    void Kopiruj(int format);
    void Oznac(TRadekFormatu *radek, const QString &zprava);
    void ZrusOznaceni();

    QGridLayout *m_mrizka;
    QLabel *m_chyba;
    QList<TRadekFormatu *> m_radky;
    QLabel *m_popisekSablony = nullptr;
    QLineEdit *m_sablona = nullptr;
    QPushButton *m_kopirovatSablonu = nullptr;
    TColor m_barva = 0;
    bool m_mala = false;
};
