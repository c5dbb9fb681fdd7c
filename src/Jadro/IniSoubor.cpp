#include "Jadro/IniSoubor.h"

#include "Jadro/IniDokument.h"
#include "Jadro/Kodovani1250.h"
#include "Jadro/Prevody.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A settings file is a few hundred bytes; anything this large is not one we
// wrote, and reading it whole could exhaust memory. It is left alone.
constexpr qint64 NejvetsiSoubor = qint64(256) * 1024 * 1024;

// One key of Pigmo.ini: where it lives and which value it carries. The
// default of each key is the value of a freshly made record.
struct TKlic {
    TKlic(const char *s, const char *n, bool TIniHodnoty::*c) : sekce(s), nazev(n), logicka(c) {}
    TKlic(const char *s, const char *n, int TIniHodnoty::*c) : sekce(s), nazev(n), cislo(c) {}
    TKlic(const char *s, const char *n, QString TIniHodnoty::*c) : sekce(s), nazev(n), text(c) {}
    TKlic(const char *s, const char *n, int TStartHodnoty::*c) : sekce(s), nazev(n), start(c) {}

    QString sekce;
    QString nazev;
    bool TIniHodnoty::*logicka = nullptr;
    int TIniHodnoty::*cislo = nullptr;
    QString TIniHodnoty::*text = nullptr;
    int TStartHodnoty::*start = nullptr;
};

// In the order in which they are read.
const std::vector<TKlic> &klice()
{
    static const std::vector<TKlic> tabulka = {
        {"Formular", "PamatovatFormulare", &TIniHodnoty::PamatovatFormulare},
        {"Formular", "PamatovatBarvu", &TIniHodnoty::PamatovatBarvu},
        {"Formular", "VybranaBarva", &TStartHodnoty::VybranaBarva},
        {"Formular", "HlavniZleva", &TStartHodnoty::HlavniZleva},
        {"Formular", "HlavniZhora", &TStartHodnoty::HlavniZhora},
        {"Formular", "TabulkaZleva", &TIniHodnoty::TabulkaZleva},
        {"Formular", "TabulkaZhora", &TIniHodnoty::TabulkaZhora},
        {"Formular", "TabulkaSirka", &TIniHodnoty::TabulkaSirka},
        {"Formular", "TabulkaVyska", &TIniHodnoty::TabulkaVyska},
        {"Formular", "TabulkaVybranyObrazek", &TIniHodnoty::TabulkaVybranyObrazek},
        {"Formular", "TabulkaVybranaBarva", &TIniHodnoty::TabulkaVybranaBarva},
        {"Formular", "WebZleva", &TIniHodnoty::WebZleva},
        {"Formular", "WebZhora", &TIniHodnoty::WebZhora},
        {"Formular", "UzivBarvyZleva", &TIniHodnoty::UzivBarvyZleva},
        {"Formular", "UzivBarvyZhora", &TIniHodnoty::UzivBarvyZhora},
        {"Formular", "UzivBarvyVybranaSada", &TIniHodnoty::UzivBarvyVybranaSada},
        {"Formular", "UzivBarvyVybranaBarva", &TIniHodnoty::UzivBarvyVybranaBarva},
        {"Formular", "FormatUkladani", &TIniHodnoty::FormatUkladani},
        {"Formular", "VelikostPismenUkladani", &TIniHodnoty::VelikostPismenUkladani},
        {"Formular", "Jazyk", &TIniHodnoty::Jazyk},
        {"Adresy", "Link01", &TIniHodnoty::Link01},
    };
    return tabulka;
}

const TKlic &klic(QLatin1String nazev)
{
    for (const TKlic &k : klice()) {
        if (k.nazev == nazev)
            return k;
    }
    Q_UNREACHABLE();
}

int prectiCislo(const TIniDokument &dokument, const TKlic &k, int vychozi)
{
    QString hodnota;
    if (!dokument.Hodnota(k.sekce, k.nazev, &hodnota))
        return vychozi;
    try {
        return PrevedNaCislo(hodnota);
    } catch (const EKonverze &) {
        return vychozi;
    }
}

void prectiKlic(const TIniDokument &dokument, const TKlic &k, TIniHodnoty &hodnoty,
                TStartHodnoty &start)
{
    if (k.logicka) {
        hodnoty.*k.logicka = prectiCislo(dokument, k, hodnoty.*k.logicka ? 1 : 0) != 0;
    } else if (k.cislo) {
        hodnoty.*k.cislo = prectiCislo(dokument, k, hodnoty.*k.cislo);
    } else if (k.start) {
        start.*k.start = prectiCislo(dokument, k, start.*k.start);
    } else {
        QString hodnota;
        if (dokument.Hodnota(k.sekce, k.nazev, &hodnota))
            hodnoty.*k.text = hodnota;
    }
}

QString textKlice(const TKlic &k, const TIniHodnoty &hodnoty, const TStartHodnoty &start)
{
    if (k.logicka)
        return hodnoty.*k.logicka ? QStringLiteral("1") : QStringLiteral("0");
    if (k.cislo)
        return QString::number(hodnoty.*k.cislo);
    if (k.start)
        return QString::number(start.*k.start);
    return hodnoty.*k.text;
}

enum class TStavCteni { Nacteno, Chybi, NeniSoubor, PrilisVelky, Necitelny };

// The whole file as text, or why there is none. `duvod` gets the Czech reason
// for the states that forbid replacing the file.
TStavCteni nactiText(const QString &cesta, QString *text, QString *duvod)
{
    const QFileInfo info(cesta);
    if (!info.exists())
        return TStavCteni::Chybi;
    if (info.isDir()) {
        *duvod = QCoreApplication::translate("IniSoubor", "na místě souboru je složka");
        return TStavCteni::NeniSoubor;
    }
    // A device or a pipe could feed endless data or block the read forever.
    if (!info.isFile()) {
        *duvod = QCoreApplication::translate(
            "IniSoubor", "na místě souboru je zařízení nebo jiný zvláštní soubor");
        return TStavCteni::NeniSoubor;
    }
    if (info.size() > NejvetsiSoubor) {
        *duvod = QCoreApplication::translate(
            "IniSoubor", "stávající soubor je větší než 256 MiB, a proto se nepřepisuje");
        return TStavCteni::PrilisVelky;
    }
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        *duvod = QCoreApplication::translate(
                     "IniSoubor", "stávající soubor nelze přečíst, a proto se nepřepisuje (%1)")
                     .arg(soubor.errorString());
        return TStavCteni::Necitelny;
    }
    const QByteArray obsah = soubor.readAll();
    if (soubor.error() != QFileDevice::NoError) {
        *duvod = QCoreApplication::translate(
                     "IniSoubor", "stávající soubor nelze přečíst, a proto se nepřepisuje (%1)")
                     .arg(soubor.errorString());
        return TStavCteni::Necitelny;
    }
    // The file may have grown since its size was checked.
    if (obsah.size() > NejvetsiSoubor) {
        *duvod = QCoreApplication::translate(
            "IniSoubor", "stávající soubor je větší než 256 MiB, a proto se nepřepisuje");
        return TStavCteni::PrilisVelky;
    }
    *text = DekodujTextovySoubor(obsah);
    return TStavCteni::Nacteno;
}

QString duvodChyby(const QFileDevice &soubor, const QString &cesta)
{
    const QFileInfo info(cesta);
    QString duvod;
    switch (soubor.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::WriteError:
        // Qt reports a missing permission as one of these; say which one.
        if (info.exists() && !info.isWritable())
            duvod = QCoreApplication::translate("IniSoubor", "soubor je chráněn proti zápisu");
        else if (QFileInfo(info.absolutePath()).isDir() &&
                 !QFileInfo(info.absolutePath()).isWritable())
            duvod = QCoreApplication::translate("IniSoubor", "do složky nelze zapisovat");
        else if (soubor.error() == QFileDevice::OpenError)
            duvod = QCoreApplication::translate("IniSoubor",
                                                "soubor nelze vytvořit ani otevřít pro zápis");
        else
            duvod = QCoreApplication::translate("IniSoubor", "zápis na disk selhal");
        break;
    case QFileDevice::PermissionsError:
        duvod = QCoreApplication::translate("IniSoubor", "chybí oprávnění k zápisu");
        break;
    case QFileDevice::ResourceError:
        duvod = QCoreApplication::translate("IniSoubor", "na disku není dost místa");
        break;
    case QFileDevice::RenameError:
        duvod = QCoreApplication::translate(
            "IniSoubor", "nový obsah se nepodařilo dát na místo původního souboru");
        break;
    default:
        duvod = QCoreApplication::translate("IniSoubor", "zápis se nezdařil");
        break;
    }
    const QString podrobnosti = soubor.errorString();
    if (!podrobnosti.isEmpty())
        duvod += QStringLiteral(" (%1)").arg(podrobnosti);
    return duvod;
}

// Sets the given keys in the file's text and puts the new text in place of the
// old file in one step: a failure at any point leaves the old file as it was.
bool zapis(const QString &cesta, const std::vector<const TKlic *> &zapisovane,
           const TIniHodnoty &hodnoty, const TStartHodnoty &start, QString *chyba)
{
    auto selhani = [&](const QString &duvod) {
        if (chyba)
            *chyba = QCoreApplication::translate(
                         "IniSoubor", "Nastavení se nepodařilo uložit do souboru „%1“: %2.")
                         .arg(QDir::toNativeSeparators(QFileInfo(cesta).absoluteFilePath()), duvod);
        return false;
    };

    QString text;
    QString duvod;
    const TStavCteni stav = nactiText(cesta, &text, &duvod);
    if (stav != TStavCteni::Nacteno && stav != TStavCteni::Chybi)
        return selhani(duvod);

    TIniDokument dokument(std::move(text));
    for (const TKlic *k : zapisovane)
        dokument.Nastav(k->sekce, k->nazev, textKlice(*k, hodnoty, start));
    const QByteArray obsah = ZakodujTextovySoubor(dokument.Text());

    QSaveFile soubor(cesta);
    // Writing straight into the old file would lose it when the write fails.
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly))
        return selhani(duvodChyby(soubor, cesta));
    if (soubor.write(obsah) != obsah.size()) {
        const QString d = duvodChyby(soubor, cesta);
        soubor.cancelWriting();
        return selhani(d);
    }
    if (!soubor.commit())
        return selhani(duvodChyby(soubor, cesta));
    return true;
}

} // namespace

TIniSoubor::TIniSoubor(QString cesta) : m_cesta(std::move(cesta)) {}

void TIniSoubor::Nacti(TIniHodnoty &hodnoty, TStartHodnoty &start) const
{
    hodnoty = TIniHodnoty();
    start = TStartHodnoty();
    QString text;
    QString duvod;
    if (nactiText(m_cesta, &text, &duvod) != TStavCteni::Nacteno)
        return;
    const TIniDokument dokument(std::move(text));
    for (const TKlic &k : klice())
        prectiKlic(dokument, k, hodnoty, start);
}

bool TIniSoubor::ZapisPriZavreni(const TIniHodnoty &hodnoty, int vybranaBarva, int hlavniZleva,
                                 int hlavniZhora, QString *chyba) const
{
    TStartHodnoty start;
    start.VybranaBarva = vybranaBarva;
    start.HlavniZleva = hlavniZleva;
    start.HlavniZhora = hlavniZhora;
    std::vector<const TKlic *> zapisovane;
    for (const char *nazev :
         {"VybranaBarva", "HlavniZleva", "HlavniZhora", "TabulkaZleva", "TabulkaZhora",
          "TabulkaSirka", "TabulkaVyska", "TabulkaVybranyObrazek", "TabulkaVybranaBarva",
          "WebZleva", "WebZhora", "UzivBarvyZleva", "UzivBarvyZhora", "UzivBarvyVybranaSada",
          "UzivBarvyVybranaBarva"})
        zapisovane.push_back(&klic(QLatin1String(nazev)));
    return zapis(m_cesta, zapisovane, hodnoty, start, chyba);
}

bool TIniSoubor::ZapisNastaveni(const TIniHodnoty &hodnoty, QString *chyba) const
{
    std::vector<const TKlic *> zapisovane;
    for (const char *nazev : {"FormatUkladani", "VelikostPismenUkladani", "PamatovatFormulare",
                              "PamatovatBarvu", "Jazyk", "Link01"})
        zapisovane.push_back(&klic(QLatin1String(nazev)));
    return zapis(m_cesta, zapisovane, hodnoty, TStartHodnoty(), chyba);
}
