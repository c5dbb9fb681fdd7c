#include "Jadro/Prevody.h"

#include <QCoreApplication>

#include <limits>

EKonverze::EKonverze(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}

namespace {

int hodnotaCislice(QChar c, int zaklad)
{
    const ushort u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < zaklad ? v : -1;
}

[[noreturn]] void neplatneCislo(const QString &text)
{
    throw EKonverze(
        QCoreApplication::translate("Prevody", "'%1' není platné celé číslo.").arg(text));
}

} // namespace

int PrevedNaCislo(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool zaporne = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        zaporne = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int zaklad = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        zaklad = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        zaklad = 16;
        i += 2;
    }
    if (i >= n)
        neplatneCislo(text);
    // Decimal values must fit a signed 32-bit integer; hexadecimal ones may use
    // all 32 bits and wrap, as the stored colour values always did.
    const quint64 mez = zaklad == 10 ? quint64(std::numeric_limits<int>::max()) + (zaporne ? 1 : 0)
                                     : quint64(std::numeric_limits<quint32>::max());
    quint64 hodnota = 0;
    for (; i < n; ++i) {
        const int v = hodnotaCislice(text.at(i), zaklad);
        if (v < 0)
            neplatneCislo(text);
        hodnota = hodnota * quint64(zaklad) + quint64(v);
        if (hodnota > mez)
            neplatneCislo(text);
    }
    if (zaklad == 16) {
        const quint32 w = quint32(hodnota);
        return qint32(zaporne ? 0u - w : w);
    }
    return zaporne ? int(-qint64(hodnota)) : int(hodnota);
}

int PrevedHexPar(const QString &text)
{
    if (text.isEmpty() || text.size() > 2)
        throw EKonverze(
            QCoreApplication::translate("Prevody", "'%1' není platné šestnáctkové číslo.")
                .arg(text));
    int hodnota = 0;
    for (QChar c : text) {
        const int v = hodnotaCislice(c, 16);
        if (v < 0)
            throw EKonverze(
                QCoreApplication::translate("Prevody", "'%1' není platné šestnáctkové číslo.")
                    .arg(text));
        hodnota = hodnota * 16 + v;
    }
    return hodnota;
}
