#include "Nastroje_f/PoleBarvy.h"

#include "Jadro/ImportBarvy.h"
#include "Jadro/Texty.h"

#include <QLabel>

TPoleBarvy::TPoleBarvy(QWidget *parent) : QLineEdit(parent)
{
    m_casovac.setSingleShot(true);
    m_casovac.setInterval(ProdlevaOznaceni);
    connect(&m_casovac, &QTimer::timeout, this, [this] { Oznac(m_cekajiciZprava); });
    connect(this, &QLineEdit::textEdited, this, &TPoleBarvy::TextUpraven);
    connect(this, &QLineEdit::returnPressed, this, &TPoleBarvy::Potvrzeno);
}

void TPoleBarvy::NastavPopisekChyby(QLabel *popisek)
{
    m_popisekChyby = popisek;
    m_popisekChyby->setVisible(m_chyba);
}

void TPoleBarvy::Zobraz(const QString &text)
{
    // A field with focus that the user has not typed in still follows.
    if ((hasFocus() && isModified()) || this->text() == text)
        return;
    setText(text);
    setCursorPosition(0);
    ZrusOznaceni();
}

bool TPoleBarvy::Precti(TColor *barva, QString *zprava) const
{
    const QString ciste = DoplnMrizku(OrizniRidiciZnaky(text()));
    const TImportBarvy import = ImportujTextBarvy(ciste, ZdrojPole);
    if (BarvaImportu(import, barva))
        return true;
    *zprava = import.zprava;
    return false;
}

void TPoleBarvy::TextUpraven()
{
    m_casovac.stop();
    // An emptied field is about to be typed in.
    if (OrizniRidiciZnaky(text()).isEmpty()) {
        ZrusOznaceni();
        return;
    }
    TColor barva = 0;
    QString zprava;
    if (Precti(&barva, &zprava)) {
        ZrusOznaceni();
        emit BarvaZadana(barva);
        return;
    }
    m_cekajiciZprava = zprava;
    m_casovac.start();
}

void TPoleBarvy::Potvrzeno()
{
    m_casovac.stop();
    TColor barva = 0;
    QString zprava;
    if (!Precti(&barva, &zprava)) {
        Oznac(zprava);
        return;
    }
    ZrusOznaceni();
    emit BarvaZadana(barva);
    selectAll();
}

void TPoleBarvy::focusOutEvent(QFocusEvent *udalost)
{
    // Leaving the field ends the typing: a text that is no colour is marked now.
    if (m_casovac.isActive()) {
        m_casovac.stop();
        Oznac(m_cekajiciZprava);
    }
    QLineEdit::focusOutEvent(udalost);
}

void TPoleBarvy::Oznac(const QString &zprava)
{
    m_chyba = true;
    // A frame of the palette's own red would vanish under some styles; a
    // style sheet border stays.
    setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; border-radius: 2px; "
                                 "padding: 1px; }"));
    if (m_popisekChyby) {
        m_popisekChyby->setText(zprava);
        m_popisekChyby->show();
    }
    setAccessibleDescription(zprava);
}

void TPoleBarvy::ZrusOznaceni()
{
    if (!m_chyba)
        return;
    m_chyba = false;
    setStyleSheet(QString());
    if (m_popisekChyby) {
        m_popisekChyby->clear();
        m_popisekChyby->hide();
    }
    setAccessibleDescription(QString());
}
