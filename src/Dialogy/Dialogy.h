#pragma once

#include "Jadro/Barva.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;

// The year of the system date.
quint16 AktualniRok();

// Fixed details of the program's maker shown by the About box. Only what is
// true of this project is filled in; a row without a true value stays empty.
namespace Vyrobce {
QString Autor();
QString HotLine();
// Written without a scheme; empty while the project has none, and the box
// then shows no link.
QString DomovskaStranka();
// Makes DomovskaStranka() answer this address (tests check the link with
// one); an empty text restores the project's own.
void NastavDomovskouStrankuProTesty(const QString &adresa);
constexpr quint16 PocatecniRok = 2026;
constexpr quint16 MinimalniKoncovyRok = 2026;
// The copyright line's end year: the given year, but never before the minimum.
quint16 KoncovyRok(quint16 rok);
QString Copyright(quint16 koncovyRok);
} // namespace Vyrobce

// The About box as ZobrazOProgramu builds it: a white dialog of labels placed
// by fixed arithmetic, with the maker's home page, when there is one, as a link.
class TOProgramu : public QDialog {
    Q_OBJECT

public:
    // `ObrazekLoga` may be null: the box then has no logo. `BarvaPopisku` is
    // the colour of the bold row captions. An empty `VerzeTiskovehoModulu`
    // leaves its row out.
    TOProgramu(const QPixmap &ObrazekLoga, bool PridatTitulek, TColor BarvaPopisku,
               const QString &VerzeProgramu, const QString &DatumVerze,
               const QString &VerzeTiskovehoModulu, const QString &StavLicence,
               QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void La_URLClick(QLabel *Sender);
    void La_URLMouseEnter(QLabel *Sender);
    void La_URLMouseLeave(QLabel *Sender);

    QLabel *La_URL = nullptr;
};

// Shows the About box modally and destroys it when it closes.
void ZobrazOProgramu(const QPixmap &ObrazekLoga, bool PridatTitulek, TColor BarvaPopisku,
                     const QString &VerzeProgramu, const QString &DatumVerze,
                     const QString &VerzeTiskovehoModulu, const QString &StavLicence);
