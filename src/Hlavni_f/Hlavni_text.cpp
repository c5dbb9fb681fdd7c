// The colour as text: import from the command line and the clipboard, and
// the copy command.
#include "Hlavni_f/Hlavni.h"

#include "Jadro/ImportBarvy.h"
#include "Jadro/Sablona.h"
#include "ui_Hlavni.h"
#include "Jadro/Texty.h"
#include "util/Zpravy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void THlavni::NactiBarvuZTextu(const QString &text, int zdroj)
{
    const TImportBarvy import = ImportujTextBarvy(text, zdroj);
    m_importBezChyby = import.zprava.isEmpty();
    QSlider *const slidery[] = {ui->RTrack, ui->GTrack, ui->BTrack};
    for (const TZapisKanalu &z : import.zapisy)
        ZapisPozici(slidery[z.kanal], z.hodnota);
    if (!import.zprava.isEmpty())
        ZobrazZpravu(import.zprava);
    if (import.obnovit)
        SynchronZobrazeni(EPuvodZmeny::Vlozit);
}

void THlavni::Akce_KopirovatExecute()
{
    // The user's template when it is chosen and fillable; a file edited by
    // hand into a wrong one falls back to the chosen format.
    if (IniHodnoty.KopirovatSablonou && OverSablonu(IniHodnoty.SablonaKopie)) {
        const TColor barva =
            RGBBarva(ui->RTrack->value(), ui->GTrack->value(), ui->BTrack->value());
        QGuiApplication::clipboard()->setText(
            TextSablony(IniHodnoty.SablonaKopie, barva, IniHodnoty.VelikostPismenUkladani == 1));
        return;
    }
    // Formats 0 and 1 copy what the field shows, a half-typed value included.
    const QString text = TextKopie(IniHodnoty.FormatUkladani, IniHodnoty.VelikostPismenUkladani,
                                   ui->DECEdit->text(), ui->HEXEdit->text(), ui->RTrack->value(),
                                   ui->GTrack->value(), ui->BTrack->value());
    QGuiApplication::clipboard()->setText(text);
}

void THlavni::Akce_VlozitExecute()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        ZobrazZpravu(tr("Schránka neobsahuje text."));
        return;
    }
    NactiBarvuZTextu(OrizniRidiciZnaky(data->text()), ZdrojSchranka);
}
