#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The text of an INI file, edited line by line. Setting a value rewrites only
// that key's line (or adds one); every other line, comments and lines that
// make no sense included, keeps its exact text and line ending. That is why
// Pigmo does not use a general INI library: those rebuild the file and drop
// what they cannot parse.
//
// Lookup follows the Windows profile functions: section and key names match
// without regard to case, the first section of a name and the first key of a
// name in it win, lines before the first section belong to none, and names and
// values are stripped of surrounding blanks.
class TIniDokument {
public:
    explicit TIniDokument(QString text = QString());

    // False when the section or the key is missing.
    bool Hodnota(QStringView sekce, QStringView klic, QString *hodnota) const;

    // Replaces the key's line by "klic=hodnota", or adds that line at the end
    // of the section, or the section at the end of the text. A line break in
    // `hodnota` would start a line of its own, so it becomes a space.
    void Nastav(const QString &sekce, const QString &klic, const QString &hodnota);

    // The whole text with the changes made.
    QString Text() const;

private:
    struct Radek {
        qsizetype zacatek = 0;
        qsizetype delka = 0;      // without the line ending
        qsizetype delkaKonce = 0; // 0 (last line), 1 or 2
        bool nahrazen = false;
        QString nahrada;
    };
    struct Sekce {
        QString nazev;
        int posledniRadek = -1;           // last non-blank line, or -1 for a section we add
        QHash<QString, int> klice;        // folded name -> line
        QStringList pridane;              // "klic=hodnota" lines we add at its end
        QHash<QString, int> pridaneKlice; // folded name -> index in `pridane`
    };

    QStringView radek(int i) const;
    Sekce *najdiSekci(QStringView nazev);
    const Sekce *najdiSekci(QStringView nazev) const;

    QString m_text;
    QString m_konecRadku;
    std::vector<Radek> m_radky;
    std::vector<Sekce> m_sekce;
    QHash<QString, int> m_indexSekci; // folded name -> index in m_sekce
};
