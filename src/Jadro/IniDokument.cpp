#include "Jadro/IniDokument.h"

namespace {

// The blanks the Windows profile functions strip; not QChar::isSpace(), which
// would also eat a no-break space that belongs to a value.
QStringView oriz(QStringView s)
{
    auto jeMezera = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
    };
    qsizetype zacatek = 0;
    qsizetype konec = s.size();
    while (zacatek < konec && jeMezera(s[zacatek]))
        ++zacatek;
    while (konec > zacatek && jeMezera(s[konec - 1]))
        --konec;
    return s.sliced(zacatek, konec - zacatek);
}

QString slozeny(QStringView nazev)
{
    return nazev.toString().toCaseFolded();
}

// Value part of a "klic=hodnota" line.
QString hodnotaRadku(QStringView radek)
{
    const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
    return oriz(radek.sliced(rovnitko + 1)).toString();
}

} // namespace

TIniDokument::TIniDokument(QString text) : m_text(std::move(text))
{
    const qsizetype prvniKonec = m_text.indexOf(QLatin1Char('\n'));
    m_konecRadku = prvniKonec > 0 && m_text.at(prvniKonec - 1) == QLatin1Char('\r')
                       ? QStringLiteral("\r\n")
                       : QStringLiteral("\n");

    int aktualni = -1; // lines before the first section and in repeated sections belong to none
    qsizetype pozice = 0;
    while (pozice < m_text.size()) {
        Radek r;
        r.zacatek = pozice;
        const qsizetype konec = m_text.indexOf(QLatin1Char('\n'), pozice);
        if (konec < 0) {
            r.delka = m_text.size() - pozice;
            pozice = m_text.size();
        } else if (konec > pozice && m_text.at(konec - 1) == QLatin1Char('\r')) {
            r.delka = konec - 1 - pozice;
            r.delkaKonce = 2;
            pozice = konec + 1;
        } else {
            r.delka = konec - pozice;
            r.delkaKonce = 1;
            pozice = konec + 1;
        }
        const int cislo = int(m_radky.size());
        m_radky.push_back(r);

        const QStringView obsah = oriz(radek(cislo));
        if (obsah.isEmpty())
            continue;
        if (obsah.front() == QLatin1Char('[')) {
            QStringView nazev = obsah.sliced(1);
            const qsizetype zavorka = nazev.indexOf(QLatin1Char(']'));
            if (zavorka >= 0)
                nazev = nazev.first(zavorka);
            nazev = oriz(nazev);
            const QString klic = slozeny(nazev);
            if (m_indexSekci.contains(klic)) {
                aktualni = -1;
            } else {
                aktualni = int(m_sekce.size());
                Sekce s;
                s.nazev = nazev.toString();
                s.posledniRadek = cislo;
                m_sekce.push_back(std::move(s));
                m_indexSekci.insert(klic, aktualni);
            }
            continue;
        }
        if (aktualni < 0)
            continue;
        Sekce &sekce = m_sekce[size_t(aktualni)];
        sekce.posledniRadek = cislo;
        if (obsah.front() == QLatin1Char(';'))
            continue;
        const qsizetype rovnitko = obsah.indexOf(QLatin1Char('='));
        if (rovnitko <= 0)
            continue;
        const QStringView nazev = oriz(obsah.first(rovnitko));
        if (nazev.isEmpty())
            continue;
        const QString klic = slozeny(nazev);
        if (!sekce.klice.contains(klic))
            sekce.klice.insert(klic, cislo);
    }
}

QStringView TIniDokument::radek(int i) const
{
    const Radek &r = m_radky[size_t(i)];
    if (r.nahrazen)
        return r.nahrada;
    return QStringView(m_text).sliced(r.zacatek, r.delka);
}

TIniDokument::Sekce *TIniDokument::najdiSekci(QStringView nazev)
{
    const auto it = m_indexSekci.constFind(slozeny(oriz(nazev)));
    return it == m_indexSekci.cend() ? nullptr : &m_sekce[size_t(it.value())];
}

const TIniDokument::Sekce *TIniDokument::najdiSekci(QStringView nazev) const
{
    const auto it = m_indexSekci.constFind(slozeny(oriz(nazev)));
    return it == m_indexSekci.cend() ? nullptr : &m_sekce[size_t(it.value())];
}

bool TIniDokument::Hodnota(QStringView sekce, QStringView klic, QString *hodnota) const
{
    const Sekce *s = najdiSekci(sekce);
    if (!s)
        return false;
    const QString slozenyKlic = slozeny(oriz(klic));
    if (const auto it = s->klice.constFind(slozenyKlic); it != s->klice.cend()) {
        *hodnota = hodnotaRadku(radek(it.value()));
        return true;
    }
    if (const auto it = s->pridaneKlice.constFind(slozenyKlic); it != s->pridaneKlice.cend()) {
        *hodnota = hodnotaRadku(s->pridane.at(it.value()));
        return true;
    }
    return false;
}

void TIniDokument::Nastav(const QString &sekce, const QString &klic, const QString &hodnota)
{
    QString novyRadek = klic + QLatin1Char('=') + hodnota;
    novyRadek.replace(QLatin1Char('\r'), QLatin1Char(' '));
    novyRadek.replace(QLatin1Char('\n'), QLatin1Char(' '));

    Sekce *s = najdiSekci(sekce);
    if (!s) {
        m_indexSekci.insert(slozeny(sekce), int(m_sekce.size()));
        Sekce nova;
        nova.nazev = sekce;
        m_sekce.push_back(std::move(nova));
        s = &m_sekce.back();
    }
    const QString slozenyKlic = slozeny(klic);
    if (const auto it = s->klice.constFind(slozenyKlic); it != s->klice.cend()) {
        Radek &r = m_radky[size_t(it.value())];
        r.nahrazen = true;
        r.nahrada = std::move(novyRadek);
    } else if (const auto it = s->pridaneKlice.constFind(slozenyKlic);
               it != s->pridaneKlice.cend()) {
        s->pridane[it.value()] = std::move(novyRadek);
    } else {
        s->pridaneKlice.insert(slozenyKlic, int(s->pridane.size()));
        s->pridane.append(std::move(novyRadek));
    }
}

QString TIniDokument::Text() const
{
    QHash<int, const Sekce *> pridatZa;
    for (const Sekce &s : m_sekce) {
        if (s.posledniRadek >= 0 && !s.pridane.isEmpty())
            pridatZa.insert(s.posledniRadek, &s);
    }

    QString vysledek;
    vysledek.reserve(m_text.size() + 1024);
    for (int i = 0; i < int(m_radky.size()); ++i) {
        const Radek &r = m_radky[size_t(i)];
        vysledek += radek(i);
        vysledek += QStringView(m_text).sliced(r.zacatek + r.delka, r.delkaKonce);
        if (const Sekce *s = pridatZa.value(i)) {
            if (r.delkaKonce == 0)
                vysledek += m_konecRadku;
            for (const QString &p : s->pridane)
                vysledek += p + m_konecRadku;
        }
    }
    for (const Sekce &s : m_sekce) {
        if (s.posledniRadek >= 0 || s.pridane.isEmpty())
            continue;
        if (!vysledek.isEmpty() && !vysledek.endsWith(QLatin1Char('\n')))
            vysledek += m_konecRadku;
        vysledek += QLatin1Char('[') + s.nazev + QLatin1Char(']') + m_konecRadku;
        for (const QString &p : s.pridane)
            vysledek += p + m_konecRadku;
    }
    return vysledek;
}
