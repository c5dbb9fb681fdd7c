#pragma once

#include "Jadro/Barva.h"

#include <QLineEdit>
#include <QTimer>

class QLabel;

// An ordinary line edit for a colour in any text Pigmo reads, and hex
// without its "#". A complete colour is taken as it is typed; a text that is
// none gets a red frame and a line beside saying why, never a message box,
// and the colour stays. Enter takes or marks the text at once.
class TPoleBarvy : public QLineEdit {
    Q_OBJECT

public:
    explicit TPoleBarvy(QWidget *parent = nullptr);
    // The line that tells what is wrong; the field shows and hides it.
    void NastavPopisekChyby(QLabel *popisek);

    // Shows `text` (the colour in the copy format) unless the user is
    // typing here (it has focus and was typed in).
    void Zobraz(const QString &text);
    bool MaChybu() const { return m_chyba; }

    // How long the text may stay unreadable while typing before it is
    // marked: half-typed colours are not mistakes yet.
    static constexpr int ProdlevaOznaceni = 700;

signals:
    void BarvaZadana(TColor barva);

protected:
    void focusOutEvent(QFocusEvent *udalost) override;

private:
    void TextUpraven();
    void Potvrzeno();
    // The colour of the text; without one, `zprava` says why.
    bool Precti(TColor *barva, QString *zprava) const;
    void Oznac(const QString &zprava);
    void ZrusOznaceni();

    QLabel *m_popisekChyby = nullptr;
    QTimer m_casovac;
    QString m_cekajiciZprava;
    bool m_chyba = false;
};
