#include "Jadro/SouboryPalet.h"

#include "Jadro/BarevneProstory.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/Texty.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

namespace BP = BarevneProstory;

int kanal01(double v)
{
    return BP::KanalNaBajt(std::clamp(v, 0.0, 1.0));
}

TColor zeSrgb01(double r, double g, double b)
{
    return RGBBarva(kanal01(r), kanal01(g), kanal01(b));
}

// Without a colour profile ink values can only be turned into light
// naively; the import summary says so.
TColor zCmyk(double c, double m, double y, double k)
{
    return zeSrgb01((1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k));
}

TColor zLab(double l, double a, double b)
{
    return BP::LabNaBarvu({l, a, b});
}

// Big-endian fields read with their bounds checked: a field past the end
// sets the failure and reads as zero, so a caller checks once per record.
class TCtecka {
public:
    explicit TCtecka(const QByteArray &data) : m_data(data) {}

    bool Ma(qint64 bajtu) const { return bajtu >= 0 && m_pozice + bajtu <= m_data.size(); }
    qint64 Zbyva() const { return m_data.size() - m_pozice; }
    qint64 Pozice() const { return m_pozice; }
    bool Selhalo() const { return m_selhalo; }

    quint16 U16()
    {
        if (!Ma(2))
            return selhani();
        const quint16 v = qFromBigEndian<quint16>(m_data.constData() + m_pozice);
        m_pozice += 2;
        return v;
    }
    quint32 U32()
    {
        if (!Ma(4))
            return selhani();
        const quint32 v = qFromBigEndian<quint32>(m_data.constData() + m_pozice);
        m_pozice += 4;
        return v;
    }
    float F32()
    {
        const quint32 bity = U32();
        float v = 0;
        std::memcpy(&v, &bity, sizeof v);
        return v;
    }
    QByteArray Bajty(qint64 pocet)
    {
        if (!Ma(pocet)) {
            selhani();
            return QByteArray();
        }
        const QByteArray v = m_data.mid(m_pozice, pocet);
        m_pozice += pocet;
        return v;
    }
    // `pocet` UTF-16 big-endian code units; the terminating zeros dropped.
    QString Utf16(qint64 pocet)
    {
        const QByteArray b = Bajty(pocet * 2);
        QString s(b.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            s[i] = QChar(qFromBigEndian<quint16>(b.constData() + 2 * i));
        while (s.endsWith(QChar(0)))
            s.chop(1);
        return s;
    }
    void Preskoc(qint64 pocet)
    {
        if (!Ma(pocet))
            selhani();
        else
            m_pozice += pocet;
    }

private:
    quint16 selhani()
    {
        m_selhalo = true;
        m_pozice = m_data.size();
        return 0;
    }

    const QByteArray &m_data;
    qint64 m_pozice = 0;
    bool m_selhalo = false;
};

void pridejU16(QByteArray &d, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    d.append(b, 2);
}
void pridejU32(QByteArray &d, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    d.append(b, 4);
}
void pridejF32(QByteArray &d, float v)
{
    quint32 bity = 0;
    std::memcpy(&bity, &v, sizeof v);
    pridejU32(d, bity);
}
void pridejUtf16(QByteArray &d, const QString &s)
{
    for (QChar c : s)
        pridejU16(d, c.unicode());
}

bool selhani(QString *duvod, const QString &text)
{
    if (duvod)
        *duvod = text;
    return false;
}

QString prilisMnohoBarev()
{
    return QCoreApplication::translate("SouboryPalet", "víc než %1 barev").arg(MaxBarevPalety);
}

// ---- Adobe Swatch Exchange ----------------------------------------------

constexpr quint16 aseSkupinaZacatek = 0xC001;
constexpr quint16 aseSkupinaKonec = 0xC002;
constexpr quint16 aseBarva = 0x0001;

bool ctiAse(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    TCtecka c(data);
    if (c.Bajty(4) != "ASEF")
        return selhani(duvod,
                       QCoreApplication::translate(
                           "SouboryPalet", "chybí značka „ASEF“ souboru Adobe Swatch Exchange"));
    const quint16 hlavni = c.U16();
    c.U16();
    const quint32 bloku = c.U32();
    if (c.Selhalo())
        return selhani(duvod, QCoreApplication::translate("SouboryPalet", "hlavička je zkrácená"));
    if (hlavni != 1)
        return selhani(duvod,
                       QCoreApplication::translate("SouboryPalet", "neznámá verze %1").arg(hlavni));
    // Each block takes at least its six-byte head.
    if (bloku > quint32(c.Zbyva() / 6))
        return selhani(duvod,
                       QCoreApplication::translate(
                           "SouboryPalet", "hlavička udává %1 bloků, ale soubor je na ně krátký")
                           .arg(bloku));
    QString skupina;
    for (quint32 i = 0; i < bloku; ++i) {
        const quint16 typ = c.U16();
        const quint32 delka = c.U32();
        if (c.Selhalo() || !c.Ma(delka))
            return selhani(duvod, QCoreApplication::translate("SouboryPalet",
                                                              "blok %1 přesahuje konec souboru")
                                      .arg(i + 1));
        const QByteArray obsah = c.Bajty(delka);
        TCtecka b(obsah);
        if (typ == aseSkupinaKonec) {
            skupina.clear();
            continue;
        }
        if (typ != aseSkupinaZacatek && typ != aseBarva)
            continue; // blocks of later versions carry nothing we show
        const quint16 znaku = b.U16();
        const QString nazev = b.Utf16(znaku);
        if (b.Selhalo())
            return selhani(duvod, QCoreApplication::translate("SouboryPalet",
                                                              "název v bloku %1 přesahuje blok")
                                      .arg(i + 1));
        if (typ == aseSkupinaZacatek) {
            skupina = nazev;
            continue;
        }
        const QByteArray model = b.Bajty(4);
        float s[4] = {};
        const int slozek = model == "RGB " || model == "LAB " ? 3
                           : model == "CMYK"                  ? 4
                           : model == "Gray"                  ? 1
                                                              : 0;
        if (slozek == 0)
            return selhani(duvod, QCoreApplication::translate(
                                      "SouboryPalet", "barva %1 má neznámý barevný model „%2“")
                                      .arg(v->paleta.barvy.size() + 1)
                                      .arg(QString::fromLatin1(model.toHex())));
        for (int k = 0; k < slozek; ++k) {
            s[k] = b.F32();
            if (!std::isfinite(s[k]))
                return selhani(duvod, QCoreApplication::translate("SouboryPalet",
                                                                  "barva %1 má neplatnou složku")
                                          .arg(v->paleta.barvy.size() + 1));
        }
        if (b.Selhalo())
            return selhani(duvod,
                           QCoreApplication::translate("SouboryPalet", "barva %1 je zkrácená")
                               .arg(v->paleta.barvy.size() + 1));
        if (v->paleta.barvy.size() >= MaxBarevPalety)
            return selhani(duvod, prilisMnohoBarev());
        TBarvaPalety barva;
        if (model == "RGB ") {
            barva.barva = zeSrgb01(s[0], s[1], s[2]);
        } else if (model == "Gray") {
            barva.barva = zeSrgb01(s[0], s[0], s[0]);
        } else if (model == "LAB ") {
            // Lightness is stored as a fraction, a and b as they are.
            barva.barva = zLab(s[0] * 100.0, s[1], s[2]);
        } else {
            barva.barva = zCmyk(s[0], s[1], s[2], s[3]);
            ++v->priblizne;
        }
        const QString vlastni = VlastniNazev(nazev, barva.barva);
        barva.nazev = skupina.isEmpty() || vlastni.isEmpty()
                          ? vlastni
                          : QStringLiteral("%1 / %2").arg(skupina, vlastni);
        v->paleta.barvy.append(barva);
    }
    return true;
}

QByteArray zapisAse(const TPaleta &p)
{
    QByteArray d("ASEF");
    pridejU16(d, 1);
    pridejU16(d, 0);
    pridejU32(d, quint32(p.barvy.size()));
    for (const TBarvaPalety &b : p.barvy) {
        // The name's length is counted in 16 bits, its zero included.
        const QString nazev = NazevNeboHex(b).left(0xFFFE);
        QByteArray blok;
        pridejU16(blok, quint16(nazev.size() + 1));
        pridejUtf16(blok, nazev);
        pridejU16(blok, 0);
        blok.append("RGB ");
        pridejF32(blok, float(CervenaZ(b.barva) / 255.0));
        pridejF32(blok, float(ZelenaZ(b.barva) / 255.0));
        pridejF32(blok, float(ModraZ(b.barva) / 255.0));
        pridejU16(blok, 2); // a normal (process) colour
        pridejU16(d, aseBarva);
        pridejU32(d, quint32(blok.size()));
        d.append(blok);
    }
    return d;
}

// ---- Photoshop swatches -------------------------------------------------

// One colour of either version; false for a colour space not read.
bool barvaAco(quint16 prostor, const quint16 w[4], TColor *barva, int *priblizne)
{
    switch (prostor) {
    case 0:
        *barva = zeSrgb01(w[0] / 65535.0, w[1] / 65535.0, w[2] / 65535.0);
        return true;
    case 1:
        *barva = ZQColor(
            QColor::fromHsvF(float(w[0] / 65536.0), float(w[1] / 65535.0), float(w[2] / 65535.0)));
        return true;
    case 2:
        // Ink is counted down: 0 is full ink.
        *barva =
            zCmyk(1 - w[0] / 65535.0, 1 - w[1] / 65535.0, 1 - w[2] / 65535.0, 1 - w[3] / 65535.0);
        ++*priblizne;
        return true;
    case 7:
        *barva = zLab(std::min(w[0], quint16(10000)) / 100.0, qint16(w[1]) / 100.0,
                      qint16(w[2]) / 100.0);
        return true;
    case 8: {
        // Grey is black ink in hundredths of a percent.
        const double svetlost = 1 - std::min(w[0], quint16(10000)) / 10000.0;
        *barva = zeSrgb01(svetlost, svetlost, svetlost);
        return true;
    }
    default:
        return false;
    }
}

bool ctiSekciAco(TCtecka &c, int verze, TCteniPalety *v, QString *duvod)
{
    const quint16 pocet = c.U16();
    // A version 1 record is ten bytes, a version 2 one at least fourteen.
    if (c.Selhalo() || !c.Ma(qint64(pocet) * (verze == 1 ? 10 : 14)))
        return selhani(
            duvod, QCoreApplication::translate(
                       "SouboryPalet", "sekce verze %1 udává %2 barev, ale soubor je na ně krátký")
                       .arg(verze)
                       .arg(pocet));
    TCteniPalety sekce;
    for (int i = 0; i < pocet; ++i) {
        const quint16 prostor = c.U16();
        quint16 w[4];
        for (quint16 &x : w)
            x = c.U16();
        QString nazev;
        if (verze == 2) {
            const quint32 znaku = c.U32();
            if (!c.Ma(qint64(znaku) * 2))
                return selhani(duvod, QCoreApplication::translate(
                                          "SouboryPalet", "název barvy %1 přesahuje konec souboru")
                                          .arg(i + 1));
            nazev = c.Utf16(znaku);
        }
        if (c.Selhalo())
            return selhani(
                duvod,
                QCoreApplication::translate("SouboryPalet", "barva %1 je zkrácená").arg(i + 1));
        TBarvaPalety b;
        if (!barvaAco(prostor, w, &b.barva, &sekce.priblizne)) {
            ++sekce.vynechane;
            continue;
        }
        b.nazev = VlastniNazev(nazev, b.barva);
        sekce.paleta.barvy.append(b);
    }
    v->paleta.barvy = sekce.paleta.barvy;
    v->priblizne = sekce.priblizne;
    v->vynechane = sekce.vynechane;
    return true;
}

bool ctiAco(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    TCtecka c(data);
    const quint16 verze = c.U16();
    if (c.Selhalo() || (verze != 1 && verze != 2))
        return selhani(duvod,
                       QCoreApplication::translate(
                           "SouboryPalet", "není to soubor vzorníku Photoshopu (verze 1 nebo 2)"));
    if (!ctiSekciAco(c, verze, v, duvod))
        return false;
    // Version 2, with names, follows version 1 in the files that have both;
    // it is the one to read.
    if (verze == 1 && c.Zbyva() >= 4 && c.U16() == 2)
        return ctiSekciAco(c, 2, v, duvod);
    return true;
}

bool zapisAco(const TPaleta &p, QByteArray *d, QString *duvod)
{
    if (p.barvy.size() > 0xFFFF)
        return selhani(duvod, QCoreApplication::translate("SouboryPalet",
                                                          "formát .aco pojme nejvýš 65535 barev"));
    for (int verze = 1; verze <= 2; ++verze) {
        pridejU16(*d, quint16(verze));
        pridejU16(*d, quint16(p.barvy.size()));
        for (const TBarvaPalety &b : p.barvy) {
            pridejU16(*d, 0);
            pridejU16(*d, quint16(CervenaZ(b.barva) * 257));
            pridejU16(*d, quint16(ZelenaZ(b.barva) * 257));
            pridejU16(*d, quint16(ModraZ(b.barva) * 257));
            pridejU16(*d, 0);
            if (verze == 2) {
                const QString nazev = NazevNeboHex(b);
                pridejU32(*d, quint32(nazev.size() + 1));
                pridejUtf16(*d, nazev);
                pridejU16(*d, 0);
            }
        }
    }
    return true;
}

// ---- LibreOffice colour table -------------------------------------------

const QString nsDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString nsOoo = QStringLiteral("http://openoffice.org/2004/office");

bool hexBarva(const QString &text, TColor *barva)
{
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')))
        return false;
    bool ok = false;
    const uint v = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return false;
    *barva = RGBBarva(int(v >> 16), int(v >> 8), int(v));
    return true;
}

bool ctiSoc(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    QXmlStreamReader xml(data);
    bool koren = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return selhani(duvod,
                           QCoreApplication::translate(
                               "SouboryPalet", "soubor obsahuje definici typu dokumentu (DTD)"));
        if (!xml.isStartElement())
            continue;
        if (!koren) {
            if (xml.name() != QLatin1String("color-table"))
                return selhani(duvod, QCoreApplication::translate(
                                          "SouboryPalet", "kořenový prvek není „color-table“"));
            koren = true;
            continue;
        }
        if (xml.name() != QLatin1String("color") || xml.namespaceUri() != nsDraw)
            continue;
        const auto atributy = xml.attributes();
        TBarvaPalety b;
        const QString hodnota = atributy.value(nsDraw, QStringLiteral("color")).toString();
        if (!hexBarva(hodnota, &b.barva))
            return selhani(duvod, QCoreApplication::translate("SouboryPalet",
                                                              "řádek %1: „%2“ není barva #RRGGBB")
                                      .arg(xml.lineNumber())
                                      .arg(hodnota.left(40)));
        if (v->paleta.barvy.size() >= MaxBarevPalety)
            return selhani(duvod, prilisMnohoBarev());
        b.nazev = VlastniNazev(atributy.value(nsDraw, QStringLiteral("name")).toString(), b.barva);
        v->paleta.barvy.append(b);
    }
    if (xml.hasError())
        return selhani(duvod, QCoreApplication::translate("SouboryPalet", "řádek %1: chyba XML: %2")
                                  .arg(xml.lineNumber())
                                  .arg(xml.errorString()));
    if (!koren)
        return selhani(duvod, QCoreApplication::translate("SouboryPalet", "soubor je prázdný"));
    return true;
}

QByteArray zapisSoc(const TPaleta &p)
{
    QByteArray d;
    QXmlStreamWriter xml(&d);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"),
                       QStringLiteral("office"));
    xml.writeNamespace(nsDraw, QStringLiteral("draw"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2000/svg"), QStringLiteral("svg"));
    xml.writeNamespace(nsOoo, QStringLiteral("ooo"));
    xml.writeStartElement(nsOoo, QStringLiteral("color-table"));
    for (const TBarvaPalety &b : p.barvy) {
        xml.writeEmptyElement(nsDraw, QStringLiteral("color"));
        xml.writeAttribute(nsDraw, QStringLiteral("name"), NazevNeboHex(b));
        xml.writeAttribute(nsDraw, QStringLiteral("color"),
                           HexText(CervenaZ(b.barva), ZelenaZ(b.barva), ModraZ(b.barva)).toLower());
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return d;
}

// ---- Texts: CSS, JSON, one colour a line --------------------------------

bool dekodujUtf8(const QByteArray &data, QString *text, QString *duvod)
{
    QStringDecoder dekoder(QStringDecoder::Utf8);
    *text = dekoder.decode(data);
    if (dekoder.hasError())
        return selhani(duvod,
                       QCoreApplication::translate("SouboryPalet", "text není v kódování UTF-8"));
    return true;
}

// Any colour text Pigmo reads, as the paste command reads it.
bool barvaZTextu(const QString &text, TColor *barva, QString *zprava = nullptr)
{
    const TImportBarvy import = ImportujTextBarvy(OrizniRidiciZnaky(text), ZdrojSchranka);
    if (import.chyba != EChybaImportu::Zadna || import.zapisy.size() != 3) {
        if (zprava)
            *zprava = import.chyba == EChybaImportu::JineZnaky ? QString() : import.zprava;
        return false;
    }
    int k[3] = {};
    for (const TZapisKanalu &z : import.zapisy)
        k[z.kanal] = z.hodnota;
    *barva = RGBBarva(k[0], k[1], k[2]);
    return true;
}

QString bezKomentaruCss(const QString &text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('/') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
            const qsizetype konec = text.indexOf(QLatin1String("*/"), i + 2);
            if (konec < 0)
                break;
            vysledek += QLatin1Char(' ');
            i = konec + 2;
            continue;
        }
        vysledek += text[i++];
    }
    return vysledek;
}

bool znakIdentifikatoru(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('-') ||
           c == QLatin1Char('_');
}

// The name of a custom property from `i` (just past "--"), CSS escapes
// undone; `i` ends past it.
QString ctiIdentifikator(const QString &t, qsizetype &i)
{
    QString nazev;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == QLatin1Char('\\') && i + 1 < t.size()) {
            ++i;
            int cifer = 0;
            uint bod = 0;
            while (cifer < 6 && i < t.size() && isxdigit(t[i].toLatin1())) {
                bod = bod * 16 + uint(QString(t[i]).toUInt(nullptr, 16));
                ++i;
                ++cifer;
            }
            if (cifer > 0) {
                if (i < t.size() && t[i].isSpace())
                    ++i;
                if (bod == 0 || bod > 0x10FFFF || (bod >= 0xD800 && bod <= 0xDFFF))
                    bod = 0xFFFD;
                nazev += QString::fromUcs4(reinterpret_cast<const char32_t *>(&bod), 1);
            } else {
                nazev += t[i++];
            }
            continue;
        }
        if (!znakIdentifikatoru(c))
            break;
        nazev += c;
        ++i;
    }
    return nazev;
}

QString identifikatorCss(const QString &nazev)
{
    QString v;
    for (QChar c : nazev) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            v += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else if (znakIdentifikatoru(c) && !c.isSpace())
            v += c;
        else
            v += QLatin1Char('\\') + c;
    }
    return v;
}

bool ctiCss(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    QString text;
    if (!dekodujUtf8(data, &text, duvod))
        return false;
    const QString t = bezKomentaruCss(text);
    qsizetype i = 0;
    while ((i = t.indexOf(QLatin1String("--"), i)) >= 0) {
        // A custom property starts a declaration.
        qsizetype pred = i - 1;
        while (pred >= 0 && t[pred].isSpace())
            --pred;
        if (pred >= 0 && t[pred] != QLatin1Char('{') && t[pred] != QLatin1Char(';')) {
            i += 2;
            continue;
        }
        i += 2;
        const QString nazev = ctiIdentifikator(t, i);
        while (i < t.size() && t[i].isSpace())
            ++i;
        if (nazev.isEmpty() || i >= t.size() || t[i] != QLatin1Char(':'))
            continue;
        ++i;
        qsizetype konec = i;
        while (konec < t.size() && t[konec] != QLatin1Char(';') && t[konec] != QLatin1Char('}'))
            ++konec;
        QString hodnota = t.mid(i, konec - i).trimmed();
        i = konec;
        if (hodnota.endsWith(QLatin1String("!important"), Qt::CaseInsensitive))
            hodnota = hodnota.chopped(10).trimmed();
        TBarvaPalety b;
        if (!barvaZTextu(hodnota, &b.barva)) {
            ++v->vynechane;
            continue;
        }
        if (v->paleta.barvy.size() >= MaxBarevPalety)
            return selhani(duvod, prilisMnohoBarev());
        b.nazev = nazev;
        v->paleta.barvy.append(b);
    }
    if (v->paleta.barvy.isEmpty())
        return selhani(duvod, QCoreApplication::translate(
                                  "SouboryPalet", "neobsahuje žádnou vlastnost „--název: barva;“"));
    return true;
}

QByteArray zapisCss(const TPaleta &p)
{
    QString t = QStringLiteral(":root {\n");
    for (qsizetype i = 0; i < p.barvy.size(); ++i) {
        const TBarvaPalety &b = p.barvy[i];
        const QString nazev = b.nazev.isEmpty() ? QStringLiteral("barva-%1").arg(i + 1) : b.nazev;
        t += QStringLiteral("  --%1: %2;\n")
                 .arg(identifikatorCss(nazev),
                      HexText(CervenaZ(b.barva), ZelenaZ(b.barva), ModraZ(b.barva)));
    }
    t += QStringLiteral("}\n");
    return t.toUtf8();
}

bool ctiJson(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    QJsonParseError chyba;
    const QJsonDocument dokument = QJsonDocument::fromJson(data, &chyba);
    if (chyba.error != QJsonParseError::NoError)
        return selhani(duvod,
                       QCoreApplication::translate("SouboryPalet", "chyba JSON na znaku %1: %2")
                           .arg(chyba.offset)
                           .arg(chyba.errorString()));
    if (!dokument.isArray())
        return selhani(
            duvod, QCoreApplication::translate("SouboryPalet",
                                               "nejde o pole barev [{\"name\": …, \"hex\": …}]"));
    const QJsonArray pole = dokument.array();
    if (pole.size() > MaxBarevPalety)
        return selhani(duvod, prilisMnohoBarev());
    for (qsizetype i = 0; i < pole.size(); ++i) {
        const QJsonObject o = pole[i].toObject();
        const QJsonValue hex = o.value(QLatin1String("hex"));
        const QJsonValue nazev = o.value(QLatin1String("name"));
        TBarvaPalety b;
        if (!hex.isString() || !barvaZTextu(hex.toString(), &b.barva))
            return selhani(
                duvod, QCoreApplication::translate("SouboryPalet", "položka %1 nemá v „hex“ barvu")
                           .arg(i + 1));
        if (!nazev.isUndefined() && !nazev.isNull() && !nazev.isString())
            return selhani(duvod, QCoreApplication::translate(
                                      "SouboryPalet", "položka %1 má „name“, který není text")
                                      .arg(i + 1));
        b.nazev = VlastniNazev(nazev.toString(), b.barva);
        v->paleta.barvy.append(b);
    }
    return true;
}

QByteArray zapisJson(const TPaleta &p)
{
    QJsonArray pole;
    for (const TBarvaPalety &b : p.barvy)
        pole.append(QJsonObject{{QStringLiteral("name"), b.nazev},
                                {QStringLiteral("hex"),
                                 HexText(CervenaZ(b.barva), ZelenaZ(b.barva), ModraZ(b.barva))}});
    return QJsonDocument(pole).toJson(QJsonDocument::Indented);
}

bool ctiTxt(const QByteArray &data, TCteniPalety *v, QString *duvod)
{
    QString text;
    if (!dekodujUtf8(data, &text, duvod))
        return false;
    const QStringList radky = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const QString radek = OrizniRidiciZnaky(radky[i]);
        if (radek.isEmpty())
            continue;
        TBarvaPalety b;
        QString zprava;
        if (!barvaZTextu(radek, &b.barva, &zprava)) {
            // A line in no colour form is a comment, unless it starts as a
            // HEX colour or its form is known but broken.
            if (zprava.isEmpty() && !radek.startsWith(QLatin1Char('#')))
                continue;
            return selhani(duvod,
                           QCoreApplication::translate("SouboryPalet", "řádek %1: „%2“ není barva")
                               .arg(i + 1)
                               .arg(radek.left(40)));
        }
        if (v->paleta.barvy.size() >= MaxBarevPalety)
            return selhani(duvod, prilisMnohoBarev());
        v->paleta.barvy.append(b);
    }
    if (v->paleta.barvy.isEmpty())
        return selhani(duvod,
                       QCoreApplication::translate("SouboryPalet", "neobsahuje žádnou barvu"));
    return true;
}

QByteArray zapisTxt(const TPaleta &p)
{
    QByteArray d;
    for (const TBarvaPalety &b : p.barvy)
        d += HexText(CervenaZ(b.barva), ZelenaZ(b.barva), ModraZ(b.barva)).toLatin1() + '\n';
    return d;
}

struct TPripona {
    const char *pripona;
    EFormatPalety format;
};
constexpr TPripona pripony[] = {
    {"gpl", EFormatPalety::Gpl}, {"ase", EFormatPalety::Ase}, {"aco", EFormatPalety::Aco},
    {"soc", EFormatPalety::Soc}, {"css", EFormatPalety::Css}, {"json", EFormatPalety::Json},
    {"txt", EFormatPalety::Txt},
};

QString nativni(const QString &cesta)
{
    return QDir::toNativeSeparators(cesta);
}

} // namespace

bool FormatPalety(const QString &cesta, EFormatPalety *format)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    for (const TPripona &p : pripony)
        if (pripona == QLatin1String(p.pripona)) {
            *format = p.format;
            return true;
        }
    return false;
}

QStringList PriponyPalet()
{
    QStringList v;
    for (const TPripona &p : pripony)
        v << QString::fromLatin1(p.pripona);
    return v;
}

bool CtiPaletu(const QByteArray &data, EFormatPalety format, TCteniPalety *vysledek, QString *duvod)
{
    if (data.size() > MaxVelikostPalety)
        return selhani(duvod,
                       QCoreApplication::translate("SouboryPalet", "soubor je větší než %1 MiB")
                           .arg(MaxVelikostPalety / (1024 * 1024)));
    TCteniPalety v;
    bool ok = false;
    switch (format) {
    case EFormatPalety::Gpl:
        ok = CtiGpl(data, &v.paleta, duvod);
        break;
    case EFormatPalety::Ase:
        ok = ctiAse(data, &v, duvod);
        break;
    case EFormatPalety::Aco:
        ok = ctiAco(data, &v, duvod);
        break;
    case EFormatPalety::Soc:
        ok = ctiSoc(data, &v, duvod);
        break;
    case EFormatPalety::Css:
        ok = ctiCss(data, &v, duvod);
        break;
    case EFormatPalety::Json:
        ok = ctiJson(data, &v, duvod);
        break;
    case EFormatPalety::Txt:
        ok = ctiTxt(data, &v, duvod);
        break;
    }
    if (ok && v.paleta.barvy.isEmpty() && format != EFormatPalety::Gpl &&
        format != EFormatPalety::Json)
        ok = selhani(duvod, QCoreApplication::translate("SouboryPalet", "neobsahuje žádnou barvu"));
    if (ok)
        *vysledek = v;
    return ok;
}

bool ZapisPaletu(const TPaleta &paleta, EFormatPalety format, QByteArray *data, QString *duvod)
{
    data->clear();
    switch (format) {
    case EFormatPalety::Gpl:
        *data = TextGpl(paleta);
        return true;
    case EFormatPalety::Ase:
        *data = zapisAse(paleta);
        return true;
    case EFormatPalety::Aco:
        return zapisAco(paleta, data, duvod);
    case EFormatPalety::Soc:
        *data = zapisSoc(paleta);
        return true;
    case EFormatPalety::Css:
        *data = zapisCss(paleta);
        return true;
    case EFormatPalety::Json:
        *data = zapisJson(paleta);
        return true;
    case EFormatPalety::Txt:
        *data = zapisTxt(paleta);
        return true;
    }
    return false;
}

bool NactiSouborPalety(const QString &cesta, TCteniPalety *vysledek, QString *chyba)
{
    auto zprava = [&](const QString &duvod) {
        return selhani(chyba, QCoreApplication::translate(
                                  "SouboryPalet", "Paletu ze souboru „%1“ nelze načíst: %2.")
                                  .arg(nativni(cesta), duvod));
    };
    EFormatPalety format = EFormatPalety::Gpl;
    if (!FormatPalety(cesta, &format))
        return zprava(QCoreApplication::translate("SouboryPalet", "neznámá přípona (umím %1)")
                          .arg(PriponyPalet().join(QStringLiteral(", "))));
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return zprava(soubor.errorString());
    // The cap is checked before reading, and again on what was read, since
    // a file may grow between the two.
    if (soubor.size() > MaxVelikostPalety)
        return zprava(QCoreApplication::translate("SouboryPalet", "soubor je větší než %1 MiB")
                          .arg(MaxVelikostPalety / (1024 * 1024)));
    const QByteArray data = soubor.read(MaxVelikostPalety + 1);
    QString duvod;
    TCteniPalety v;
    if (!CtiPaletu(data, format, &v, &duvod))
        return zprava(duvod);
    if (v.paleta.nazev.isEmpty())
        v.paleta.nazev = QFileInfo(cesta).completeBaseName();
    *vysledek = v;
    return true;
}

bool UlozSouborPalety(const QString &cesta, const TPaleta &paleta, QString *chyba)
{
    auto zprava = [&](const QString &duvod) {
        return selhani(
            chyba, QCoreApplication::translate("SouboryPalet",
                                               "Paletu se nepodařilo uložit do souboru „%1“: %2.")
                       .arg(nativni(QFileInfo(cesta).absoluteFilePath()), duvod));
    };
    EFormatPalety format = EFormatPalety::Gpl;
    if (!FormatPalety(cesta, &format))
        return zprava(QCoreApplication::translate("SouboryPalet", "neznámá přípona (umím %1)")
                          .arg(PriponyPalet().join(QStringLiteral(", "))));
    QByteArray data;
    QString duvod;
    if (!ZapisPaletu(paleta, format, &data, &duvod))
        return zprava(duvod);
    QSaveFile soubor(cesta);
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
        return zprava(soubor.errorString());
    return true;
}

QString ShrnutiImportu(const TCteniPalety &cteni)
{
    QString text = QCoreApplication::translate("SouboryPalet", "Načteno barev: %1.")
                       .arg(cteni.paleta.barvy.size());
    if (cteni.priblizne > 0)
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "SouboryPalet", "%1 barev CMYK je převedeno přibližně, bez barevného profilu.")
                    .arg(cteni.priblizne);
    if (cteni.vynechane > 0)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("SouboryPalet",
                                            "Vynecháno položek, které nejsou barvou: %1.")
                    .arg(cteni.vynechane);
    return text;
}
