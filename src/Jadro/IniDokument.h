#pragma once

#include "Jadro/Kodovani1250.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

// An INI file, edited line by line. Setting a value rewrites only that key's
// line (or adds one); every other line, comments and lines that make no sense
// included, keeps its exact bytes and line ending, whatever its encoding. That
// is why Pigmo does not use a general INI library: those rebuild the file and
// drop what they cannot parse.
//
// Lookup follows the Windows profile functions: section and key names match
// without regard to case, the first section of a name and the first key of a
// name in it win, lines before the first section belong to none, and names and
// values are stripped of surrounding blanks. A letter outside ASCII never
// matches an ASCII one (the long s is not an s), so the encoding of a file
// cannot change which section or key a name means.
//
// Encoding: a file with a UTF-8 byte-order mark is UTF-8; one whose first line
// is the marker "; kodovani=windows-1250" or "; kodovani=utf-8" is what it
// says; any other is judged by OdhadniKodovani(). Lines the program writes are
// in the file's encoding: UTF-8 stays UTF-8 (with its mark if it had one) and
// Windows-1250 stays Windows-1250 unless a value does not fit it; then the
// file becomes UTF-8 with a byte-order mark and the lines taken over with
// Prevezmi() are re-encoded with it. A file without non-ASCII bytes is written
// as a new one: Windows-1250, or UTF-8 with a mark when that cannot hold a
// value. Should the written bytes be judged another encoding on the next read,
// the marker line is put first; it is a comment before the first section,
// which INI readers skip, in ASCII so that it reads the same in both.
//
// Memory stays near the size of the file however many lines it has: nothing
// is kept per line, and the names of sections and keys are indexed (on the
// first lookup, in one pass) only up to a fixed number; a name beyond that is
// looked up by a scan of the file or of its section.
class TIniDokument {
public:
    // A text given as such; it is kept as UTF-8.
    explicit TIniDokument(QString text = QString());

    // The bytes of a file.
    static TIniDokument ZBajtu(QByteArray bajty);

    // False when the section or the key is missing.
    bool Hodnota(QStringView sekce, QStringView klic, QString *hodnota) const;

    // Replaces the key's line by "klic=hodnota", or adds that line at the end
    // of the section, or the section at the end of the text. A line break in
    // `hodnota` would start a line of its own, so it becomes a space.
    void Nastav(const QString &sekce, const QString &klic, const QString &hodnota);

    // Marks the key's line, where the file has one, as the program's own: it
    // is re-encoded (its text unchanged) should the file change its encoding.
    void Prevezmi(QStringView sekce, QStringView klic);

    // The whole text with the changes made.
    QString Text() const;

    // The bytes of the file with the changes made.
    QByteArray Bajty() const;

private:
    struct Radek {
        qsizetype zacatek = 0;
        qsizetype delka = 0;      // without the line ending
        qsizetype delkaKonce = 0; // 0 (last line), 1 or 2
        qsizetype dalsi() const { return zacatek + delka + delkaKonce; }
    };
    struct Sekce {
        QString nazev;               // as given, for a section we add
        bool vSouboru = false;       // the file has it
        qsizetype zacatekTela = 0;   // the lines after its header ...
        qsizetype konecTela = 0;     // ... up to the next header
        qsizetype zaPoslednim = 0;   // after its last non-blank line (or the header)
        bool posledniBezKonce = false;
        bool klicePrectene = false;  // radkyKlicu filled by one pass
        bool kliceUplne = false;     // ... and it holds every key
        QHash<QString, qsizetype> radkyKlicu; // name key -> line start, or -1
        QStringList pridane;         // "klic=hodnota" lines we add at its end
        QHash<QString, int> pridaneKlice;
    };
    struct Vystup {
        EKodovani kodovani = EKodovani::Ascii;
        bool bom = false;
        bool prekodovat = false; // taken-over lines change their encoding
    };

    void urciKonecRadku();
    Radek radekNa(qsizetype zacatek) const;
    QString dekoduj(QByteArrayView bajty) const;
    QString klicBajtu(QByteArrayView nazev) const;
    bool shoda(QByteArrayView nazev, const QString &klic) const;
    void prectiSekce() const;
    void najdiSekci(Sekce &s, const QString &klic) const;
    Sekce &sekce(QStringView nazev) const;
    void prectiKlice(Sekce &s) const;
    template<typename F>
    void projdiKlice(const Sekce &s, F kazdy) const;
    qsizetype najdiKlic(const Sekce &s, const QString &klic) const;
    qsizetype radekKlice(Sekce &s, QStringView klic) const;
    Vystup vystup() const;
    QByteArray obsah(const Vystup &v) const;

    QByteArray m_bajty; // without a byte-order mark
    EKodovani m_kodovani = EKodovani::Ascii;
    bool m_bom = false;
    bool m_znacka = false; // the first line is the marker
    QByteArray m_konecRadku;
    // Name key -> section. One pass over the file fills it; should the file
    // hold more section names than it keeps, later names are looked up in
    // the file one at a time.
    mutable std::unordered_map<QString, Sekce> m_sekce;
    mutable bool m_sekcePrectene = false;
    mutable bool m_sekceUplne = false;
    std::vector<QString> m_noveSekce;         // name keys of the sections we add, in order
    std::map<qsizetype, QString> m_nahrady;   // line start -> its new text
    std::set<qsizetype> m_prevzate;           // line starts
};
