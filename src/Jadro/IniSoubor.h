#pragma once

#include "Jadro/Barva.h"
#include "Jadro/IniHodnoty.h"

#include <QList>
#include <QString>

// Pigmo.ini: the three moments at which the program touches it. Each write
// changes only its own keys and keeps every other line of the file (unknown
// keys, sections, comments) byte for byte as it was; the new file replaces
// the old one atomically, so a failed write leaves the old file whole, and
// takes over its owner, group and mode where the process may set them. A file
// larger than 16 MiB, or one its owner may not write, is never replaced, and
// no save makes a file larger than that. A file in UTF-16 with its byte-order
// mark (Windows editors' "Unicode") is read and written back in UTF-16 of the
// same byte order; one that is not valid UTF-16 reads as defaults and is
// never replaced.
class TIniSoubor {
public:
    explicit TIniSoubor(QString cesta);

    const QString &cesta() const { return m_cesta; }

    // Reads the twenty-three keys in order; a missing file, key or malformed value
    // gives the key's default, and so does a file larger than 16 MiB. Never
    // creates the file.
    void Nacti(TIniHodnoty &hodnoty, TStartHodnoty &start) const;

    // The main window's close: "VybranaBarva", "HlavniZleva", "HlavniZhora",
    // then the eyedropper, palette and carried-through keys from the record,
    // and "NastrojeZleva", "NastrojeZhora" when the record has that place.
    // With `historie`, the same write also replaces [Historie] by those
    // colours (see NactiHistorii). Without `sPolohami` the windows'
    // positions (the keys ending in "Zleva" and "Zhora") keep what the file
    // holds: the desktop did not
    // tell where the windows stood. Returns false and fills `chyba` (Czech,
    // naming the file and the reason) when the file could not be written.
    bool ZapisPriZavreni(const TIniHodnoty &hodnoty, int vybranaBarva, int hlavniZleva,
                         int hlavniZhora, QString *chyba = nullptr,
                         const QList<TColor> *historie = nullptr, bool sPolohami = true) const;

    // [Historie]: keys Barva1 (newest) to Barva16, each a colour value in
    // decimal. A missing key or a value that is no colour value is skipped;
    // the others keep their order.
    QList<TColor> NactiHistorii() const;

    // The settings dialog's OK: "FormatUkladani", "VelikostPismenUkladani",
    // "PamatovatFormulare", "PamatovatBarvu", "KopirovatPoVyberu", "VyberDesktopu", "Jazyk",
    // "SablonaKopie", "KopirovatSablonou" in [Formular], "Link01" in [Adresy].
    bool ZapisNastaveni(const TIniHodnoty &hodnoty, QString *chyba = nullptr) const;

private:
    QString m_cesta;
};
