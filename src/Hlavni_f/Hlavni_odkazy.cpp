// The settings dialog launcher, the web link label and the About box.
#include "Hlavni_f/Hlavni.h"

#include "Dialogy/Dialogy.h"
#include "Konfig_f/Konfig.h"
#include "ui_Hlavni.h"
#include "util/Shell.h"
#include "util/Verze.h"
#include "util/Vzhled.h"

void THlavni::Tl_KonfigClick()
{
    {
        TKonfig Konfig(IniHodnoty, AdresarProgramu + QStringLiteral("Pigmo.ini"), this);
        Konfig.exec();
    }
    // The tools' lines follow the letter case chosen there.
    ZobrazVNastrojich();
    // However the dialog closed, the label must show the address a click opens.
    if (ui->La_OnLine->text() != IniHodnoty.Link01) {
        ui->La_OnLine->setText(IniHodnoty.Link01);
        ui->La_OnLine->adjustSize();
    }
}

// What the desktop makes of the address is its own affair; nothing is reported.
void THlavni::La_OnLineClick() { OtevriDokument(IniHodnoty.Link01, QString()); }

void THlavni::La_OnLineMouseEnter() { Vzhled::NastavStylPisma(ui->La_OnLine, false, true); }

void THlavni::La_OnLineMouseLeave() { Vzhled::NastavStylPisma(ui->La_OnLine, false, false); }

void THlavni::Akce_AboutExecute()
{
    // The SPDX identifier of the licence in LICENSE.
    const QString stavLicence = QStringLiteral("MIT");
    ZobrazOProgramu(QPixmap(), true, RGBBarva(0, 0, 128), ZjistiVerziProgramu(),
                    QStringLiteral("2016-12-17"), QString(), stavLicence);
}
