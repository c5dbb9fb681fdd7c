#include "Jadro/Kodovani1250.h"

#include <QHash>

namespace {

// Characters of bytes 0x80 to 0xFF; bytes below 0x80 are ASCII.
// clang-format off
const char16_t horniPolovina[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

const QHash<char16_t, char> &zpetnaTabulka()
{
    static const QHash<char16_t, char> tabulka = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(horniPolovina[i], char(0x80 + i));
        return t;
    }();
    return tabulka;
}

bool bajtZnaku(char16_t znak, char *bajt)
{
    if (znak < 0x80) {
        *bajt = char(znak);
        return true;
    }
    const auto &tabulka = zpetnaTabulka();
    const auto it = tabulka.constFind(znak);
    if (it == tabulka.cend())
        return false;
    *bajt = it.value();
    return true;
}

const char bomUtf8[] = "\xEF\xBB\xBF";

} // namespace

QString DekodujCp1250(QByteArrayView bajty)
{
    QString text(bajty.size(), Qt::Uninitialized);
    QChar *cil = text.data();
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const uchar b = uchar(bajty[i]);
        cil[i] = QChar(b < 0x80 ? char16_t(b) : horniPolovina[b - 0x80]);
    }
    return text;
}

bool LzeZakodovatCp1250(QStringView text)
{
    char bajt;
    for (QChar znak : text) {
        if (!bajtZnaku(znak.unicode(), &bajt))
            return false;
    }
    return true;
}

namespace {

// One pass for both the bytes and the answer whether they are complete.
QByteArray zakoduj(QStringView text, bool *uplne)
{
    *uplne = true;
    QByteArray bajty(text.size(), Qt::Uninitialized);
    char *cil = bajty.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!bajtZnaku(text[i].unicode(), &cil[i])) {
            cil[i] = '?';
            *uplne = false;
        }
    }
    return bajty;
}

} // namespace

QByteArray ZakodujCp1250(QStringView text)
{
    bool uplne;
    return zakoduj(text, &uplne);
}

namespace {

bool jePokracovaci(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at `i` (which holds a byte above 0x7F),
// or 0 when the byte begins none. Overlong forms, surrogates and code points
// above U+10FFFF are not valid.
qsizetype delkaSekvence(QByteArrayView b, qsizetype i, char32_t *znak)
{
    const uchar prvni = uchar(b[i]);
    qsizetype delka;
    char32_t hodnota;
    uchar min = 0x80, max = 0xBF; // allowed range of the second byte
    if (prvni >= 0xC2 && prvni <= 0xDF) {
        delka = 2;
        hodnota = prvni & 0x1F;
    } else if (prvni >= 0xE0 && prvni <= 0xEF) {
        delka = 3;
        hodnota = prvni & 0x0F;
        if (prvni == 0xE0)
            min = 0xA0;
        else if (prvni == 0xED)
            max = 0x9F;
    } else if (prvni >= 0xF0 && prvni <= 0xF4) {
        delka = 4;
        hodnota = prvni & 0x07;
        if (prvni == 0xF0)
            min = 0x90;
        else if (prvni == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (i + delka > b.size())
        return 0;
    const uchar druhy = uchar(b[i + 1]);
    if (druhy < min || druhy > max)
        return 0;
    for (qsizetype k = 1; k < delka; ++k) {
        const uchar dalsi = uchar(b[i + k]);
        if (!jePokracovaci(dalsi))
            return 0;
        hodnota = (hodnota << 6) | (dalsi & 0x3F);
    }
    *znak = hodnota;
    return delka;
}

} // namespace

EKodovani OdhadniKodovani(QByteArrayView bajty)
{
    qsizetype platne = 0;
    qsizetype cizi = 0;
    for (qsizetype i = 0; i < bajty.size();) {
        if (uchar(bajty[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t znak;
        if (const qsizetype delka = delkaSekvence(bajty, i, &znak)) {
            ++platne;
            i += delka;
        } else {
            ++cizi;
            ++i;
        }
    }
    if (platne == 0 && cizi == 0)
        return EKodovani::Ascii;
    return platne > cizi ? EKodovani::Utf8 : EKodovani::Cp1250;
}

QString DekodujUtf8S1250(QByteArrayView bajty)
{
    QString text;
    text.reserve(bajty.size());
    for (qsizetype i = 0; i < bajty.size();) {
        const uchar b = uchar(bajty[i]);
        if (b < 0x80) {
            text.append(QChar(char16_t(b)));
            ++i;
            continue;
        }
        char32_t znak;
        if (const qsizetype delka = delkaSekvence(bajty, i, &znak)) {
            if (znak > 0xFFFF) {
                text.append(QChar(QChar::highSurrogate(znak)));
                text.append(QChar(QChar::lowSurrogate(znak)));
            } else {
                text.append(QChar(char16_t(znak)));
            }
            i += delka;
        } else {
            text.append(QChar(horniPolovina[b - 0x80]));
            ++i;
        }
    }
    return text;
}

QString DekodujTextovySoubor(const QByteArray &obsah)
{
    if (obsah.startsWith(bomUtf8))
        return DekodujUtf8S1250(QByteArrayView(obsah).sliced(3));
    if (OdhadniKodovani(obsah) == EKodovani::Cp1250)
        return DekodujCp1250(obsah);
    return DekodujUtf8S1250(obsah);
}

QByteArray ZakodujTextovySoubor(QStringView text)
{
    bool uplne;
    QByteArray bajty = zakoduj(text, &uplne);
    if (uplne)
        return bajty;
    return QByteArray(bomUtf8) + text.toUtf8();
}
