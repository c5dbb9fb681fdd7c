#include "Jadro/IniDokument.h"

#include <algorithm>
#include <cstring>

namespace {

// Names a pass over the file or a section remembers: far more than a settings
// file holds, few enough to stay small in a file made of nothing else.
constexpr std::size_t NejviceNazvu = 4096;

const QByteArray bom("\xEF\xBB\xBF");
const QByteArray znacka1250("; kodovani=windows-1250");
const QByteArray znackaUtf8("; kodovani=utf-8");

// The blanks the Windows profile functions strip; not isspace(), which would
// also eat a no-break space that belongs to a value.
bool jeMezera(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView oriz(QByteArrayView s)
{
    qsizetype zacatek = 0;
    qsizetype konec = s.size();
    while (zacatek < konec && jeMezera(s[zacatek]))
        ++zacatek;
    while (konec > zacatek && jeMezera(s[konec - 1]))
        --konec;
    return s.sliced(zacatek, konec - zacatek);
}

QStringView oriz(QStringView s)
{
    qsizetype zacatek = 0;
    qsizetype konec = s.size();
    while (zacatek < konec && s[zacatek].unicode() < 0x80 && jeMezera(char(s[zacatek].unicode())))
        ++zacatek;
    while (konec > zacatek && s[konec - 1].unicode() < 0x80 &&
           jeMezera(char(s[konec - 1].unicode())))
        --konec;
    return s.sliced(zacatek, konec - zacatek);
}

char malePismeno(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The form in which two names compare: case folded, except that a letter
// outside ASCII that folds to an ASCII one stays as it is.
QString klicNazvu(QStringView nazev)
{
    nazev = oriz(nazev);
    QString klic(nazev.size(), Qt::Uninitialized);
    QChar *cil = klic.data();
    for (qsizetype i = 0; i < nazev.size(); ++i) {
        const QChar c = nazev[i];
        if (c.unicode() < 0x80) {
            cil[i] = QLatin1Char(malePismeno(char(c.unicode())));
        } else {
            const QChar slozeny = c.toCaseFolded();
            cil[i] = slozeny.unicode() < 0x80 ? c : slozeny;
        }
    }
    return klic;
}

bool jenAscii(QByteArrayView b)
{
    return std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; });
}

bool jeZnacka(QByteArrayView radek, const QByteArray &znacka)
{
    radek = oriz(radek);
    if (radek.size() != znacka.size())
        return false;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        if (malePismeno(radek[i]) != znacka[i])
            return false;
    }
    return true;
}

struct TRozpoznani {
    EKodovani kodovani = EKodovani::Ascii;
    bool bom = false;
    bool znacka = false;
};

TRozpoznani rozpoznej(QByteArrayView bajty)
{
    if (bajty.startsWith(bom))
        return {EKodovani::Utf8, true, false};
    const qsizetype konec = bajty.indexOf('\n');
    const QByteArrayView prvni = konec < 0 ? bajty : bajty.first(konec);
    if (jeZnacka(prvni, znacka1250))
        return {EKodovani::Cp1250, false, true};
    if (jeZnacka(prvni, znackaUtf8))
        return {EKodovani::Utf8, false, true};
    return {OdhadniKodovani(bajty), false, false};
}

// The name in a header line "[nazev]", or in "[nazev" without the bracket.
QByteArrayView nazevHlavicky(QByteArrayView radek)
{
    QByteArrayView nazev = radek.sliced(1);
    const qsizetype zavorka = nazev.indexOf(']');
    if (zavorka >= 0)
        nazev = nazev.first(zavorka);
    return oriz(nazev);
}

// Value part of a "klic=hodnota" line.
QStringView hodnotaRadku(QStringView radek)
{
    return oriz(radek.sliced(radek.indexOf(QLatin1Char('=')) + 1));
}

QByteArray zakoduj(QStringView text, EKodovani kodovani)
{
    return kodovani == EKodovani::Cp1250 ? ZakodujCp1250(text) : text.toUtf8();
}

} // namespace

TIniDokument::TIniDokument(QString text) : m_bajty(text.toUtf8()), m_kodovani(EKodovani::Utf8)
{
    urciKonecRadku();
}

TIniDokument TIniDokument::ZBajtu(QByteArray bajty)
{
    const TRozpoznani r = rozpoznej(bajty);
    if (r.bom)
        bajty.remove(0, bom.size());
    TIniDokument d;
    d.m_bajty = std::move(bajty);
    d.m_kodovani = r.kodovani;
    d.m_bom = r.bom;
    d.m_znacka = r.znacka;
    d.urciKonecRadku();
    return d;
}

void TIniDokument::urciKonecRadku()
{
    const qsizetype prvniKonec = m_bajty.indexOf('\n');
    m_konecRadku = prvniKonec > 0 && m_bajty.at(prvniKonec - 1) == '\r' ? QByteArray("\r\n")
                                                                         : QByteArray("\n");
}

TIniDokument::Radek TIniDokument::radekNa(qsizetype zacatek) const
{
    const char *data = m_bajty.constData();
    const qsizetype delka = m_bajty.size();
    const void *nalezeny = std::memchr(data + zacatek, '\n', size_t(delka - zacatek));
    if (!nalezeny)
        return {zacatek, delka - zacatek, 0};
    const qsizetype konec = static_cast<const char *>(nalezeny) - data;
    if (konec > zacatek && data[konec - 1] == '\r')
        return {zacatek, konec - 1 - zacatek, 2};
    return {zacatek, konec - zacatek, 1};
}

QString TIniDokument::dekoduj(QByteArrayView bajty) const
{
    return m_kodovani == EKodovani::Cp1250 ? DekodujCp1250(bajty) : DekodujUtf8S1250(bajty);
}

// Most names are ASCII: those need no decoding, so that scanning a huge file
// costs no allocation per line.
bool TIniDokument::shoda(QByteArrayView nazev, const QString &klic) const
{
    if (!jenAscii(nazev))
        return klicNazvu(dekoduj(nazev)) == klic;
    if (nazev.size() != klic.size())
        return false;
    for (qsizetype i = 0; i < nazev.size(); ++i) {
        if (QLatin1Char(malePismeno(nazev[i])) != klic[i])
            return false;
    }
    return true;
}

QString TIniDokument::klicBajtu(QByteArrayView nazev) const
{
    if (!jenAscii(nazev))
        return klicNazvu(dekoduj(nazev));
    QString klic(nazev.size(), Qt::Uninitialized);
    QChar *cil = klic.data();
    for (qsizetype i = 0; i < nazev.size(); ++i)
        cil[i] = QLatin1Char(malePismeno(nazev[i]));
    return klic;
}

void TIniDokument::prectiSekce() const
{
    m_sekcePrectene = true;
    m_sekceUplne = true;
    Sekce *aktualni = nullptr; // null before the first section and in repeated ones
    const QByteArrayView bajty(m_bajty);
    for (qsizetype pozice = 0; pozice < bajty.size();) {
        const Radek r = radekNa(pozice);
        pozice = r.dalsi();
        const QByteArrayView obsah = oriz(bajty.sliced(r.zacatek, r.delka));
        if (obsah.isEmpty())
            continue;
        if (obsah.front() != '[') {
            if (aktualni) {
                aktualni->zaPoslednim = pozice;
                aktualni->posledniBezKonce = r.delkaKonce == 0;
            }
            continue;
        }
        if (aktualni)
            aktualni->konecTela = r.zacatek;
        aktualni = nullptr;
        QString klic = klicBajtu(nazevHlavicky(obsah));
        if (m_sekce.count(klic))
            continue;
        if (m_sekce.size() >= NejviceNazvu) {
            m_sekceUplne = false;
            continue;
        }
        Sekce &s = m_sekce[std::move(klic)];
        s.vSouboru = true;
        s.zacatekTela = pozice;
        s.zaPoslednim = pozice;
        s.posledniBezKonce = r.delkaKonce == 0;
        aktualni = &s;
    }
    if (aktualni)
        aktualni->konecTela = bajty.size();
}

void TIniDokument::najdiSekci(Sekce &s, const QString &klic) const
{
    const QByteArrayView bajty(m_bajty);
    for (qsizetype pozice = 0; pozice < bajty.size();) {
        const Radek r = radekNa(pozice);
        pozice = r.dalsi();
        const QByteArrayView obsah = oriz(bajty.sliced(r.zacatek, r.delka));
        if (obsah.isEmpty())
            continue;
        if (obsah.front() == '[') {
            if (s.vSouboru) {
                s.konecTela = r.zacatek;
                return;
            }
            if (shoda(nazevHlavicky(obsah), klic)) {
                s.vSouboru = true;
                s.zacatekTela = pozice;
                s.zaPoslednim = pozice;
                s.posledniBezKonce = r.delkaKonce == 0;
            }
        } else if (s.vSouboru) {
            s.zaPoslednim = pozice;
            s.posledniBezKonce = r.delkaKonce == 0;
        }
    }
    s.konecTela = bajty.size();
}

TIniDokument::Sekce &TIniDokument::sekce(QStringView nazev) const
{
    if (!m_sekcePrectene)
        prectiSekce();
    const QString klic = klicNazvu(nazev);
    const auto nalezena = m_sekce.find(klic);
    if (nalezena != m_sekce.end())
        return nalezena->second;
    Sekce &s = m_sekce[klic];
    if (!m_sekceUplne)
        najdiSekci(s, klic);
    return s;
}

// Calls `kazdy(nazev, zacatekRadku)` for every key line of the section, in
// order, until it returns false.
template<typename F>
void TIniDokument::projdiKlice(const Sekce &s, F kazdy) const
{
    const QByteArrayView bajty(m_bajty);
    for (qsizetype pozice = s.zacatekTela; pozice < s.konecTela;) {
        const Radek r = radekNa(pozice);
        pozice = r.dalsi();
        const QByteArrayView obsah = oriz(bajty.sliced(r.zacatek, r.delka));
        if (obsah.isEmpty() || obsah.front() == ';')
            continue;
        const qsizetype rovnitko = obsah.indexOf('=');
        if (rovnitko <= 0)
            continue;
        const QByteArrayView nazev = oriz(obsah.first(rovnitko));
        if (!nazev.isEmpty() && !kazdy(nazev, r.zacatek))
            return;
    }
}

void TIniDokument::prectiKlice(Sekce &s) const
{
    s.klicePrectene = true;
    s.kliceUplne = true;
    projdiKlice(s, [&](QByteArrayView nazev, qsizetype radek) {
        QString klic = klicBajtu(nazev);
        if (s.radkyKlicu.contains(klic))
            return true;
        if (std::size_t(s.radkyKlicu.size()) >= NejviceNazvu) {
            s.kliceUplne = false;
            return false;
        }
        s.radkyKlicu.insert(std::move(klic), radek);
        return true;
    });
}

qsizetype TIniDokument::najdiKlic(const Sekce &s, const QString &klic) const
{
    qsizetype vysledek = -1;
    projdiKlice(s, [&](QByteArrayView nazev, qsizetype radek) {
        if (!shoda(nazev, klic))
            return true;
        vysledek = radek;
        return false;
    });
    return vysledek;
}

qsizetype TIniDokument::radekKlice(Sekce &s, QStringView klic) const
{
    if (!s.vSouboru)
        return -1;
    if (!s.klicePrectene)
        prectiKlice(s);
    const QString hledany = klicNazvu(klic);
    if (const auto it = s.radkyKlicu.constFind(hledany); it != s.radkyKlicu.cend())
        return it.value();
    if (s.kliceUplne)
        return -1;
    const qsizetype radek = najdiKlic(s, hledany);
    s.radkyKlicu.insert(hledany, radek);
    return radek;
}

bool TIniDokument::Hodnota(QStringView sekce, QStringView klic, QString *hodnota) const
{
    Sekce &s = this->sekce(sekce);
    const qsizetype radek = radekKlice(s, klic);
    if (radek >= 0) {
        if (const auto nahrada = m_nahrady.find(radek); nahrada != m_nahrady.end()) {
            *hodnota = hodnotaRadku(nahrada->second).toString();
        } else {
            const Radek r = radekNa(radek);
            const QByteArrayView obsah = QByteArrayView(m_bajty).sliced(r.zacatek, r.delka);
            *hodnota = dekoduj(oriz(obsah.sliced(obsah.indexOf('=') + 1)));
        }
        return true;
    }
    if (const auto it = s.pridaneKlice.constFind(klicNazvu(klic)); it != s.pridaneKlice.cend()) {
        *hodnota = hodnotaRadku(s.pridane.at(it.value())).toString();
        return true;
    }
    return false;
}

void TIniDokument::Nastav(const QString &sekce, const QString &klic, const QString &hodnota)
{
    QString novyRadek = klic + QLatin1Char('=') + hodnota;
    novyRadek.replace(QLatin1Char('\r'), QLatin1Char(' '));
    novyRadek.replace(QLatin1Char('\n'), QLatin1Char(' '));

    Sekce &s = this->sekce(sekce);
    if (!s.vSouboru && s.pridane.isEmpty()) {
        s.nazev = sekce;
        m_noveSekce.push_back(klicNazvu(sekce));
    }
    if (const qsizetype radek = radekKlice(s, klic); radek >= 0) {
        m_nahrady[radek] = std::move(novyRadek);
        return;
    }
    const QString slozenyKlic = klicNazvu(klic);
    if (const auto it = s.pridaneKlice.constFind(slozenyKlic); it != s.pridaneKlice.cend()) {
        s.pridane[it.value()] = std::move(novyRadek);
    } else {
        s.pridaneKlice.insert(slozenyKlic, int(s.pridane.size()));
        s.pridane.append(std::move(novyRadek));
    }
}

void TIniDokument::Prevezmi(QStringView sekce, QStringView klic)
{
    if (const qsizetype radek = radekKlice(this->sekce(sekce), klic); radek >= 0)
        m_prevzate.insert(radek);
}

// The encoding the changed file is written in: its own, unless a new text does
// not fit Windows-1250.
TIniDokument::Vystup TIniDokument::vystup() const
{
    Vystup v;
    if (m_kodovani == EKodovani::Utf8) {
        v.kodovani = EKodovani::Utf8;
        v.bom = m_bom;
        return v;
    }
    bool vejdeSe = true;
    for (const auto &[radek, text] : m_nahrady)
        vejdeSe = vejdeSe && LzeZakodovatCp1250(text);
    for (const auto &[klic, s] : m_sekce) {
        vejdeSe = vejdeSe && LzeZakodovatCp1250(s.nazev);
        for (const QString &p : s.pridane)
            vejdeSe = vejdeSe && LzeZakodovatCp1250(p);
    }
    if (vejdeSe) {
        v.kodovani = EKodovani::Cp1250;
    } else {
        v.kodovani = EKodovani::Utf8;
        v.bom = true;
        v.prekodovat = m_kodovani == EKodovani::Cp1250;
    }
    return v;
}

// The lines of the file with the replacements, the re-encoded lines and the
// added ones, without a byte-order mark.
QByteArray TIniDokument::obsah(const Vystup &v) const
{
    // What happens at an offset: added lines go after the line that ends
    // there, before a replacement of the line that starts there.
    struct Udalost {
        qsizetype pozice;
        int poradi; // 0 added lines, 1 a new text of the line
        const Sekce *sekce;
        QString text;
    };
    std::vector<Udalost> udalosti;
    for (const auto &[radek, text] : m_nahrady)
        udalosti.push_back({radek, 1, nullptr, text});
    if (v.prekodovat) {
        for (const qsizetype radek : m_prevzate) {
            if (m_nahrady.count(radek))
                continue;
            const Radek r = radekNa(radek);
            udalosti.push_back(
                {radek, 1, nullptr, dekoduj(QByteArrayView(m_bajty).sliced(r.zacatek, r.delka))});
        }
    }
    for (const auto &[klic, s] : m_sekce) {
        if (s.vSouboru && !s.pridane.isEmpty())
            udalosti.push_back({s.zaPoslednim, 0, &s, QString()});
    }
    std::sort(udalosti.begin(), udalosti.end(), [](const Udalost &a, const Udalost &b) {
        return a.pozice != b.pozice ? a.pozice < b.pozice : a.poradi < b.poradi;
    });

    QByteArray vysledek;
    vysledek.reserve(m_bajty.size() + 1024);
    qsizetype hotovo = 0;
    // A marker that would say Windows-1250 in a file that now is UTF-8 goes.
    if (m_znacka && v.kodovani != m_kodovani)
        hotovo = radekNa(0).dalsi();
    for (const Udalost &u : udalosti) {
        vysledek.append(m_bajty.constData() + hotovo, u.pozice - hotovo);
        hotovo = u.pozice;
        if (u.poradi == 1) {
            vysledek += zakoduj(u.text, v.kodovani);
            hotovo += radekNa(u.pozice).delka;
            continue;
        }
        if (u.sekce->posledniBezKonce)
            vysledek += m_konecRadku;
        for (const QString &p : u.sekce->pridane)
            vysledek += zakoduj(p, v.kodovani) + m_konecRadku;
    }
    vysledek.append(m_bajty.constData() + hotovo, m_bajty.size() - hotovo);

    for (const QString &klic : m_noveSekce) {
        const Sekce &s = m_sekce.at(klic);
        if (!vysledek.isEmpty() && !vysledek.endsWith('\n'))
            vysledek += m_konecRadku;
        vysledek += '[' + zakoduj(s.nazev, v.kodovani) + ']' + m_konecRadku;
        for (const QString &p : s.pridane)
            vysledek += zakoduj(p, v.kodovani) + m_konecRadku;
    }
    return vysledek;
}

QString TIniDokument::Text() const
{
    const Vystup v = vystup();
    const QByteArray bajty = obsah(v);
    return v.kodovani == EKodovani::Cp1250 ? DekodujCp1250(bajty) : DekodujUtf8S1250(bajty);
}

QByteArray TIniDokument::Bajty() const
{
    const Vystup v = vystup();
    QByteArray bajty = obsah(v);
    if (v.bom)
        return bajty.prepend(bom);
    // Our own lines must read back as written: when the next read would take
    // the file for the other encoding, the marker settles it.
    const TRozpoznani r = rozpoznej(bajty);
    if (!r.bom && (r.kodovani == v.kodovani || r.kodovani == EKodovani::Ascii))
        return bajty;
    const QByteArray &znacka = v.kodovani == EKodovani::Cp1250 ? znacka1250 : znackaUtf8;
    return bajty.prepend(znacka + m_konecRadku);
}
