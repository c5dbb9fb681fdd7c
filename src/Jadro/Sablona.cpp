#include "Jadro/Sablona.h"

#include "Jadro/Formaty.h"

#include <QCoreApplication>

namespace {

const char *const kanaly[] = {"r", "g", "b"};

// The text of one placeholder's name, or false when there is no such one.
bool hodnotaSymbolu(QStringView nazev, TColor barva, bool mala, QString *text)
{
    const int hodnoty[] = {CervenaZ(barva), ZelenaZ(barva), ModraZ(barva)};
    for (int i = 0; i < 3; ++i) {
        const QLatin1String kanal(kanaly[i]);
        if (nazev == kanal) {
            if (text)
                *text = QString::number(hodnoty[i]);
            return true;
        }
        if (nazev.size() == 2 && nazev.startsWith(kanal) && nazev.back() == QLatin1Char('x')) {
            if (text) {
                *text = QStringLiteral("%1").arg(hodnoty[i], 2, 16, QLatin1Char('0'));
                *text = mala ? text->toLower() : text->toUpper();
            }
            return true;
        }
        if (nazev.size() == 2 && nazev.startsWith(kanal) && nazev.back() == QLatin1Char('f')) {
            if (text)
                // Three decimals of v / 255, rounded as the float format rounds.
                *text = QString::number((1000 * hodnoty[i] * 2 + 255) / 510 / 1000.0, 'f', 3);
            return true;
        }
    }
    EFormat format;
    if (!FormatPodleNazvu(nazev.toString(), &format))
        return false;
    if (text)
        *text = TextFormatu(barva, format, mala);
    return true;
}

// Walks the template once; fills `vysledek` when it is given. False with the
// message at the first fault.
bool projdi(const QString &sablona, TColor barva, bool mala, QString *vysledek, QString *chyba)
{
    if (sablona.isEmpty()) {
        if (chyba)
            *chyba = QCoreApplication::translate("Sablona", "Šablona je prázdná.");
        return false;
    }
    for (qsizetype i = 0; i < sablona.size(); ++i) {
        const QChar c = sablona[i];
        const bool zdvojena = i + 1 < sablona.size() && sablona[i + 1] == c;
        if (c == QLatin1Char('}')) {
            if (!zdvojena) {
                if (chyba)
                    *chyba = QCoreApplication::translate(
                        "Sablona", "V šabloně je samotná závorka „}“; jako znak se píše „}}“.");
                return false;
            }
            if (vysledek)
                vysledek->append(c);
            ++i;
        } else if (c == QLatin1Char('{')) {
            if (zdvojena) {
                if (vysledek)
                    vysledek->append(c);
                ++i;
                continue;
            }
            const qsizetype konec = sablona.indexOf(QLatin1Char('}'), i + 1);
            const qsizetype dalsi = sablona.indexOf(QLatin1Char('{'), i + 1);
            if (konec < 0 || (dalsi >= 0 && dalsi < konec)) {
                if (chyba)
                    *chyba =
                        QCoreApplication::translate(
                            "Sablona",
                            "V šabloně chybí zavírací závorka „}“ za „%1“; jako znak se píše „{{“.")
                            .arg(sablona.mid(i, 20));
                return false;
            }
            const QStringView nazev = QStringView(sablona).mid(i + 1, konec - i - 1);
            QString text;
            if (!hodnotaSymbolu(nazev, barva, mala, vysledek ? &text : nullptr)) {
                if (chyba)
                    *chyba =
                        QCoreApplication::translate(
                            "Sablona", "Neznámý zástupný symbol „{%1}“ v šabloně. Známé jsou: %2.")
                            .arg(nazev.left(40).toString(), ZastupneSymboly());
                return false;
            }
            if (vysledek)
                vysledek->append(text);
            i = konec;
        } else if (vysledek) {
            vysledek->append(c);
        }
    }
    return true;
}

} // namespace

bool OverSablonu(const QString &sablona, QString *chyba)
{
    return projdi(sablona, 0, false, nullptr, chyba);
}

QString TextSablony(const QString &sablona, TColor barva, bool mala)
{
    QString vysledek;
    if (!projdi(sablona, barva, mala, &vysledek, nullptr))
        return QString();
    return vysledek;
}

QString ZastupneSymboly()
{
    QStringList symboly;
    for (const QString &nazev : NazvyFormatu())
        symboly << QLatin1Char('{') + nazev + QLatin1Char('}');
    for (const char *pripona : {"", "x", "f"})
        for (const char *k : kanaly)
            symboly << QStringLiteral("{%1%2}").arg(QLatin1String(k), QLatin1String(pripona));
    return symboly.join(QLatin1Char(' '));
}
