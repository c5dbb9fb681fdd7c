// One-click colour tools: inversion, the colour dialog, the full-screen
// preview, the list count and the contrast colour.
#include "Hlavni_f/Hlavni.h"

#include "Cely_f/Cely.h"
#include "Jadro/KonstantyBarev.h"
#include "ui_Hlavni.h"
#include "util/BezNastaveniQt.h"
#include "util/SystemoveBarvy.h"

#include <QColorDialog>

void THlavni::Tl_InverzeClick()
{
    ZapisPozici(ui->RTrack, 255 - ui->RTrack->value());
    ZapisPozici(ui->GTrack, 255 - ui->GTrack->value());
    ZapisPozici(ui->BTrack, 255 - ui->BTrack->value());
    SynchronZobrazeni(EPuvodZmeny::Inverze);
}

void THlavni::TL_ColorDialogClick()
{
    TColor barva = 0;
    {
        // Declared first, so that it outlives the dialog, whose destruction writes.
        const TBezNastaveniQt bezNastaveni;
        QColorDialog ColorDialog1(this);
        ColorDialog1.setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1.setOption(QColorDialog::DontUseNativeDialog);
        ColorDialog1.setCurrentColor(NaQColor(BarvaSwatche()));
        if (ColorDialog1.exec() != QDialog::Accepted)
            return;
        barva = ZQColor(ColorDialog1.selectedColor());
    }
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::ColorDialog);
}

void THlavni::BarvaClick()
{
    TCely cely(this);
    cely.NastavBarvu(BarvaSwatche());
    cely.exec();
}

void THlavni::BarvaCeskyClick()
{
    ui->BarvaCesky->setText(QString::number(ui->ColorBox->count()));
    ui->BarvaCesky->adjustSize();
}

// Each channel is decided alone, so the result is a corner of the RGB cube.
TColor THlavni::GetContrastColor(TColor barva) const
{
    const TColor rgb = SystemovaBarvaNaRGB(barva);
    auto kanal = [](int c) { return c < 128 ? 255 : 0; };
    return RGBBarva(kanal(CervenaZ(rgb)), kanal(ZelenaZ(rgb)), kanal(ModraZ(rgb)));
}

void THlavni::Akce_KontrastExecute()
{
    const TColor barva = GetContrastColor(BarvaSwatche());
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::Kontrast);
}
