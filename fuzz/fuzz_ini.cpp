// Feeds arbitrary bytes to Pigmo.ini: read, change one text value, save,
// read again, save again. Whatever the file, each save must succeed, every
// line the program does not own must keep its bytes and its place, every
// value must read back as written, and saving what was read must change no
// byte.
//
// Input: byte 0 picks the save (bit 0: at close or the settings dialog's OK)
// and how the new value's bytes become text (bit 1: UTF-8 or Windows-1250);
// byte 1 is the value's length; the value follows, the rest is the file.
#include "Jadro/IniSoubor.h"
#include "Jadro/Kodovani1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Names the broken promise before the crash that libFuzzer records.
#define over(podminka)                                                                         \
    do {                                                                                       \
        if (!(podminka)) {                                                                     \
            std::fprintf(stderr, "fuzz_ini.cpp:%d: %s\n", __LINE__, #podminka);               \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

const QString &cesta()
{
    // tmpfs where there is one: each run writes the file twice.
    static QTemporaryDir slozka(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/fuzz_ini-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz_ini-XXXXXX"));
    static const QString soubor = slozka.filePath(QStringLiteral("Pigmo.ini"));
    return soubor;
}

QByteArray precti()
{
    QFile f(cesta());
    over(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void zapis(const QByteArray &obsah)
{
    QFile f(cesta());
    over(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    over(f.write(obsah) == obsah.size());
}

// The program's keys by section, in ASCII lower case: a line may change only
// when it holds one of them in its own section.
bool jeVlastniKlic(const QByteArray &sekce, const QByteArray &klic)
{
    static const std::vector<QByteArray> formular = {
        "pamatovatformulare", "pamatovatbarvu", "vybranabarva", "hlavnizleva", "hlavnizhora",
        "tabulkazleva", "tabulkazhora", "tabulkasirka", "tabulkavyska", "tabulkavybranyobrazek",
        "tabulkavybranabarva", "webzleva", "webzhora", "uzivbarvyzleva", "uzivbarvyzhora",
        "uzivbarvyvybranasada", "uzivbarvyvybranabarva", "formatukladani",
        "velikostpismenukladani"};
    if (sekce == "adresy")
        return klic == "link01";
    return sekce == "formular" && std::find(formular.begin(), formular.end(), klic) != formular.end();
}

QByteArray oriz(const QByteArray &s)
{
    qsizetype a = 0, b = s.size();
    auto mezera = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (a < b && mezera(s[a]))
        ++a;
    while (b > a && mezera(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

QByteArray maleAscii(QByteArray s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

struct TRadek {
    QByteArray obsah; // without '\n' ('\r' stays)
    bool konec = false;
    bool muzeSeZmenit = false;
};

std::vector<TRadek> radky(QByteArray b)
{
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    std::vector<TRadek> v;
    QByteArray sekce;
    for (qsizetype pozice = 0; pozice < b.size();) {
        const qsizetype nl = b.indexOf('\n', pozice);
        TRadek r;
        r.obsah = b.mid(pozice, (nl < 0 ? b.size() : nl) - pozice);
        r.konec = nl >= 0;
        pozice = nl < 0 ? b.size() : nl + 1;
        const QByteArray t = maleAscii(oriz(r.obsah));
        if (t.startsWith('[')) {
            const qsizetype z = t.indexOf(']');
            sekce = oriz(t.mid(1, z < 0 ? -1 : z - 1));
        } else if (!t.startsWith(';')) {
            const qsizetype rovnitko = t.indexOf('=');
            r.muzeSeZmenit = rovnitko > 0 && jeVlastniKlic(sekce, oriz(t.first(rovnitko)));
        }
        if (v.empty() && (t == "; kodovani=windows-1250" || t == "; kodovani=utf-8"))
            r.muzeSeZmenit = true;
        v.push_back(std::move(r));
    }
    return v;
}

// A line the save may have added: one of ours, a section of ours, the marker.
bool pridanyRadek(const TRadek &r, bool prvni)
{
    const QByteArray t = maleAscii(oriz(r.obsah));
    if (t == "[formular]" || t == "[adresy]")
        return true;
    if (prvni && (t == "; kodovani=windows-1250" || t == "; kodovani=utf-8"))
        return true;
    const qsizetype rovnitko = t.indexOf('=');
    return rovnitko > 0 && (jeVlastniKlic("formular", oriz(t.first(rovnitko))) ||
                            jeVlastniKlic("adresy", oriz(t.first(rovnitko))));
}

// Every line that may not change is still there, in order, with its ending;
// only the file's last line may gain one.
void ciziRadkyZustaly(const QByteArray &pred, const QByteArray &po)
{
    std::vector<TRadek> cizi;
    for (TRadek &r : radky(pred))
        if (!r.muzeSeZmenit)
            cizi.push_back(std::move(r));
    const bool posledniBezKonce = !pred.isEmpty() && !pred.endsWith('\n');
    const std::vector<TRadek> nove = radky(po);
    std::size_t j = 0;
    for (std::size_t i = 0; i < nove.size(); ++i) {
        const TRadek &r = nove[i];
        if (j < cizi.size()) {
            const TRadek &c = cizi[j];
            const bool posledni = posledniBezKonce && !c.konec;
            if (r.obsah == c.obsah && (r.konec == c.konec || posledni)) {
                ++j;
                continue;
            }
            if (posledni && r.konec && r.obsah == c.obsah + '\r') {
                ++j;
                continue;
            }
        }
        over(pridanyRadek(r, i == 0));
    }
    over(j == cizi.size());
}

// What a text value reads back as: a line break would have started a line.
QString zapsany(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype a = 0, b = s.size();
    auto mezera = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (a < b && mezera(s[a]))
        ++a;
    while (b > a && mezera(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

bool stejne(const TIniHodnoty &a, const TIniHodnoty &b)
{
    return a.PamatovatFormulare == b.PamatovatFormulare && a.PamatovatBarvu == b.PamatovatBarvu &&
           a.TabulkaZleva == b.TabulkaZleva && a.TabulkaZhora == b.TabulkaZhora &&
           a.TabulkaSirka == b.TabulkaSirka && a.TabulkaVyska == b.TabulkaVyska &&
           a.TabulkaVybranyObrazek == b.TabulkaVybranyObrazek &&
           a.TabulkaVybranaBarva == b.TabulkaVybranaBarva && a.WebZleva == b.WebZleva &&
           a.WebZhora == b.WebZhora && a.UzivBarvyZleva == b.UzivBarvyZleva &&
           a.UzivBarvyZhora == b.UzivBarvyZhora &&
           a.UzivBarvyVybranaSada == b.UzivBarvyVybranaSada &&
           a.UzivBarvyVybranaBarva == b.UzivBarvyVybranaBarva &&
           a.FormatUkladani == b.FormatUkladani &&
           a.VelikostPismenUkladani == b.VelikostPismenUkladani && a.Link01 == b.Link01;
}

bool uloz(const TIniSoubor &soubor, bool nastaveni, const TIniHodnoty &h, const TStartHodnoty &s)
{
    return nastaveni ? soubor.ZapisNastaveni(h)
                     : soubor.ZapisPriZavreni(h, s.VybranaBarva, s.HlavniZleva, s.HlavniZhora);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool nastaveni = data[0] & 1;
    const std::size_t delka = std::min<std::size_t>(data[1], size - 2);
    const QByteArray bajtyHodnoty(reinterpret_cast<const char *>(data + 2), qsizetype(delka));
    const QString hodnota =
        data[0] & 2 ? DekodujCp1250(bajtyHodnoty) : QString::fromUtf8(bajtyHodnoty);
    const QByteArray puvodni(reinterpret_cast<const char *>(data + 2 + delka),
                             qsizetype(size - 2 - delka));

    zapis(puvodni);
    const TIniSoubor soubor(cesta());
    TIniHodnoty h;
    TStartHodnoty s;
    soubor.Nacti(h, s);
    if (nastaveni)
        h.Link01 = hodnota;
    else
        h.TabulkaVybranyObrazek = hodnota;
    over(uloz(soubor, nastaveni, h, s));
    const QByteArray prvni = precti();
    ciziRadkyZustaly(puvodni, prvni);
    if (puvodni.startsWith("\xEF\xBB\xBF"))
        over(prvni.startsWith("\xEF\xBB\xBF"));

    TIniHodnoty znovu;
    TStartHodnoty znovuStart;
    soubor.Nacti(znovu, znovuStart);
    // A value read may hold a carriage return, which the save turns into a
    // space like any line break.
    TIniHodnoty ocekavane = h;
    if (nastaveni) {
        ocekavane.Link01 = zapsany(h.Link01);
    } else {
        ocekavane.TabulkaVybranyObrazek = zapsany(h.TabulkaVybranyObrazek);
        ocekavane.UzivBarvyVybranaSada = zapsany(h.UzivBarvyVybranaSada);
    }
    over(stejne(znovu, ocekavane));
    over(znovuStart.VybranaBarva == s.VybranaBarva && znovuStart.HlavniZleva == s.HlavniZleva &&
         znovuStart.HlavniZhora == s.HlavniZhora);

    // A value written with blanks around it reads back without them, so it
    // is the second save whose values are as they read.
    over(uloz(soubor, nastaveni, znovu, znovuStart));
    const QByteArray druhy = precti();
    ciziRadkyZustaly(puvodni, druhy);
    TIniHodnoty potreti;
    soubor.Nacti(potreti, znovuStart);
    over(stejne(potreti, znovu));
    over(uloz(soubor, nastaveni, potreti, znovuStart));
    over(precti() == druhy);
    return 0;
}
