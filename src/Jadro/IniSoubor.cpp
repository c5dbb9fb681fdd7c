#include "Jadro/IniSoubor.h"

#include "Jadro/IniDokument.h"
#include "Jadro/Prevody.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A settings file is a few hundred bytes; anything this large is not one we
// wrote. It reads as all defaults and is never replaced, and no save makes
// a file larger than this: the next start would lose every setting.
constexpr qint64 NejvetsiSoubor = qint64(16) * 1024 * 1024;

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
        {"Formular", "NastrojeZleva", &TIniHodnoty::NastrojeZleva},
        {"Formular", "NastrojeZhora", &TIniHodnoty::NastrojeZhora},
        {"Formular", "UzivBarvyZleva", &TIniHodnoty::UzivBarvyZleva},
        {"Formular", "UzivBarvyZhora", &TIniHodnoty::UzivBarvyZhora},
        {"Formular", "UzivBarvyVybranaSada", &TIniHodnoty::UzivBarvyVybranaSada},
        {"Formular", "UzivBarvyVybranaBarva", &TIniHodnoty::UzivBarvyVybranaBarva},
        {"Formular", "FormatUkladani", &TIniHodnoty::FormatUkladani},
        {"Formular", "VelikostPismenUkladani", &TIniHodnoty::VelikostPismenUkladani},
        {"Formular", "KopirovatPoVyberu", &TIniHodnoty::KopirovatPoVyberu},
        {"Formular", "SablonaKopie", &TIniHodnoty::SablonaKopie},
        {"Formular", "KopirovatSablonou", &TIniHodnoty::KopirovatSablonou},
        {"Formular", "VyberDesktopu", &TIniHodnoty::VyberDesktopu},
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

// The same words for a file that is too large and for a save that would
// make it so.
QString duvodVelikosti()
{
    return QCoreApplication::translate(
        "IniSoubor", "soubor nastavení nesmí být větší než 16 MiB, a proto se nepřepisuje");
}

// Windows editors save "Unicode" text as UTF-16 with a byte-order mark. Such
// a file stays UTF-16: the document works on it as UTF-8 behind a UTF-8 mark
// (an encoding it keeps and never second-guesses), and the result goes back
// to UTF-16 of the same byte order. Both ways are exact for valid UTF-16, so
// every line the program does not own keeps its bytes.
const QByteArray znackaUtf8("\xEF\xBB\xBF");

std::optional<QStringConverter::Encoding> kodovaniUtf16(const QByteArray &bajty)
{
    if (bajty.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bajty.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QByteArray znackaUtf16(QStringConverter::Encoding kodovani)
{
    return kodovani == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
}

// False for bytes that are not UTF-16 (an odd count, a lone surrogate): they
// would not come back as they were.
bool zUtf16(const QByteArray &bajty, QStringConverter::Encoding kodovani, QByteArray *utf8)
{
    if (bajty.size() % 2)
        return false;
    // The mark is skipped here; a second one right after it is text.
    QStringDecoder dekoder(kodovani, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = dekoder.decode(QByteArrayView(bajty).sliced(2));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    *utf8 = znackaUtf8 + text.toUtf8();
    return true;
}

QByteArray doUtf16(const QByteArray &utf8, QStringConverter::Encoding kodovani)
{
    QStringEncoder koder(kodovani, QStringEncoder::Flag::Stateless);
    return znackaUtf16(kodovani) + QByteArray(koder.encode(QString::fromUtf8(utf8.mid(znackaUtf8.size()))));
}

// The whole file, or why there is none. `duvod` gets the Czech reason for the
// states that forbid replacing the file. A file in UTF-16 comes as UTF-8
// with its mark, and `utf16` (when given) gets its encoding.
TStavCteni nactiBajty(const QString &cesta, QByteArray *bajty, QString *duvod,
                      std::optional<QStringConverter::Encoding> *utf16 = nullptr)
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
        *duvod = duvodVelikosti();
        return TStavCteni::PrilisVelky;
    }
    QFile soubor(cesta);
    auto necitelny = [&] {
        *duvod = QCoreApplication::translate(
                     "IniSoubor", "stávající soubor nelze přečíst, a proto se nepřepisuje (%1)")
                     .arg(soubor.errorString());
        return TStavCteni::Necitelny;
    };
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return necitelny();
    // The size is only a hint: the file may have grown since, and some files
    // (those under /proc) report 0 and never end. Never more than the cap and
    // one byte is read.
    bajty->clear();
    bajty->reserve(qsizetype(info.size()) + 1);
    QByteArray blok(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 zbyva = NejvetsiSoubor + 1 - bajty->size();
        const qint64 precteno = soubor.read(blok.data(), qMin<qint64>(blok.size(), zbyva));
        if (precteno < 0)
            return necitelny();
        if (precteno == 0)
            break;
        bajty->append(blok.constData(), qsizetype(precteno));
        if (bajty->size() > NejvetsiSoubor) {
            bajty->clear();
            bajty->squeeze();
            *duvod = duvodVelikosti();
            return TStavCteni::PrilisVelky;
        }
    }
    if (const auto kodovani = kodovaniUtf16(*bajty)) {
        QByteArray utf8;
        if (!zUtf16(*bajty, *kodovani, &utf8)) {
            bajty->clear();
            *duvod = QCoreApplication::translate(
                "IniSoubor", "soubor v kódování UTF-16 obsahuje neplatné znaky, a proto se nepřepisuje");
            return TStavCteni::Necitelny;
        }
        *bajty = std::move(utf8);
        if (utf16)
            *utf16 = kodovani;
    }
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

const QString sekceHistorie = QStringLiteral("Historie");
constexpr int klicuHistorie = 16;

QString klicHistorie(int poradi) { return QStringLiteral("Barva%1").arg(poradi); }

// Keys past the last colour that the file already has are emptied (an empty
// value reads as no colour), so that a shorter history leaves no older
// colours behind; missing ones are not added.
void nastavHistorii(TIniDokument &dokument, const QList<TColor> &barvy)
{
    for (int i = 0; i < klicuHistorie; ++i) {
        const QString klic = klicHistorie(i + 1);
        QString stara;
        if (i < barvy.size())
            dokument.Nastav(sekceHistorie, klic, QString::number(barvy.at(i)));
        else if (dokument.Hodnota(sekceHistorie, klic, &stara) && !stara.isEmpty())
            dokument.Nastav(sekceHistorie, klic, QString());
    }
}

// The new file's bytes: the old file with the given keys set. Every key of
// the table is the program's own, so its line may change encoding.
QByteArray novyObsah(QByteArray stary, const std::vector<const TKlic *> &zapisovane,
                     const TIniHodnoty &hodnoty, const TStartHodnoty &start,
                     const QList<TColor> *historie)
{
    TIniDokument dokument = TIniDokument::ZBajtu(std::move(stary));
    for (const TKlic &k : klice())
        dokument.Prevezmi(k.sekce, k.nazev);
    for (const TKlic *k : zapisovane)
        dokument.Nastav(k->sekce, k->nazev, textKlice(*k, hodnoty, start));
    if (historie)
        nastavHistorii(dokument, *historie);
    return dokument.Bajty();
}

#ifdef Q_OS_UNIX
// The old file's owner, group and mode (a symbolic link followed, as QSaveFile
// does), so that a save by the superuser does not hand the file to root.
struct TPuvodniSoubor {
    bool existuje = false;
    struct stat udaje = {};
};

TPuvodniSoubor puvodniSoubor(const QString &cesta)
{
    TPuvodniSoubor p;
    p.existuje = ::stat(QFile::encodeName(cesta).constData(), &p.udaje) == 0;
    return p;
}

// Where the process may: root may give the file back to its owner, a user
// only to a group of his own (refused, the file stays his, with the old mode).
// Owner first, as chown clears the set-id bits.
void prevezmiVlastnictvi(const QSaveFile &soubor, const TPuvodniSoubor &p)
{
    if (!p.existuje)
        return;
    const int popisovac = soubor.handle();
    [[maybe_unused]] const int predano = ::fchown(popisovac, p.udaje.st_uid, p.udaje.st_gid);
    ::fchmod(popisovac, p.udaje.st_mode & 07777);
}
#endif

// Sets the given keys in the file and puts the new file in place of the old
// one in one step: a failure at any point leaves the old file as it was.
bool zapis(const QString &cesta, const std::vector<const TKlic *> &zapisovane,
           const TIniHodnoty &hodnoty, const TStartHodnoty &start, QString *chyba,
           const QList<TColor> *historie = nullptr)
{
    auto selhani = [&](const QString &duvod) {
        if (chyba)
            *chyba = QCoreApplication::translate(
                         "IniSoubor", "Nastavení se nepodařilo uložit do souboru „%1“: %2.")
                         .arg(QDir::toNativeSeparators(QFileInfo(cesta).absoluteFilePath()), duvod);
        return false;
    };

    QByteArray obsah;
    QString duvod;
    std::optional<QStringConverter::Encoding> utf16;
    const TStavCteni stav = nactiBajty(cesta, &obsah, &duvod, &utf16);
    if (stav != TStavCteni::Nacteno && stav != TStavCteni::Chybi)
        return selhani(duvod);
    obsah = novyObsah(std::move(obsah), zapisovane, hodnoty, start, historie);
    if (utf16) {
        // The document keeps a UTF-8 mark; without it the bytes would not
        // be the UTF-8 they must be to go back.
        if (!obsah.startsWith(znackaUtf8))
            return selhani(QCoreApplication::translate("IniSoubor", "zápis se nezdařil"));
        obsah = doUtf16(obsah, *utf16);
    }
    if (obsah.size() > NejvetsiSoubor)
        return selhani(duvodVelikosti());

#ifdef Q_OS_UNIX
    // The superuser could replace any file; one its owner may not write is
    // left alone as it is for everybody else.
    const TPuvodniSoubor puvodni = puvodniSoubor(cesta);
    if (puvodni.existuje && !(puvodni.udaje.st_mode & S_IWUSR))
        return selhani(QCoreApplication::translate("IniSoubor", "soubor je chráněn proti zápisu"));
#endif

    QSaveFile soubor(cesta);
    // Writing straight into the old file would lose it when the write fails.
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly))
        return selhani(duvodChyby(soubor, cesta));
#ifdef Q_OS_UNIX
    prevezmiVlastnictvi(soubor, puvodni);
#endif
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
    QByteArray bajty;
    QString duvod;
    if (nactiBajty(m_cesta, &bajty, &duvod) != TStavCteni::Nacteno)
        return;
    const TIniDokument dokument = TIniDokument::ZBajtu(std::move(bajty));
    for (const TKlic &k : klice())
        prectiKlic(dokument, k, hodnoty, start);
}

bool TIniSoubor::ZapisPriZavreni(const TIniHodnoty &hodnoty, int vybranaBarva, int hlavniZleva,
                                 int hlavniZhora, QString *chyba,
                                 const QList<TColor> *historie, bool sPolohami) const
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
          "UzivBarvyVybranaBarva"}) {
        const QLatin1String n(nazev);
        if (!sPolohami && (n.endsWith(QLatin1String("Zleva")) || n.endsWith(QLatin1String("Zhora"))))
            continue;
        zapisovane.push_back(&klic(n));
    }
    // A tools window never opened leaves its keys as they are, and so does
    // a desktop that does not tell where windows stand.
    if (sPolohami && hodnoty.MaPoziciNastroju())
        for (const char *nazev : {"NastrojeZleva", "NastrojeZhora"})
            zapisovane.push_back(&klic(QLatin1String(nazev)));
    return zapis(m_cesta, zapisovane, hodnoty, start, chyba, historie);
}

QList<TColor> TIniSoubor::NactiHistorii() const
{
    QList<TColor> barvy;
    QByteArray bajty;
    QString duvod;
    if (nactiBajty(m_cesta, &bajty, &duvod) != TStavCteni::Nacteno)
        return barvy;
    const TIniDokument dokument = TIniDokument::ZBajtu(std::move(bajty));
    for (int i = 1; i <= klicuHistorie; ++i) {
        QString hodnota;
        if (!dokument.Hodnota(sekceHistorie, klicHistorie(i), &hodnota))
            continue;
        try {
            const int barva = PrevedNaCislo(hodnota);
            if (barva >= 0 && TColor(barva) <= MaxBarva)
                barvy.append(TColor(barva));
        } catch (const EKonverze &) {
        }
    }
    return barvy;
}

bool TIniSoubor::ZapisNastaveni(const TIniHodnoty &hodnoty, QString *chyba) const
{
    std::vector<const TKlic *> zapisovane;
    for (const char *nazev :
         {"FormatUkladani", "VelikostPismenUkladani", "PamatovatFormulare", "PamatovatBarvu",
          "KopirovatPoVyberu", "VyberDesktopu", "Jazyk", "SablonaKopie", "KopirovatSablonou",
          "Link01"})
        zapisovane.push_back(&klic(QLatin1String(nazev)));
    return zapis(m_cesta, zapisovane, hodnoty, TStartHodnoty(), chyba);
}
