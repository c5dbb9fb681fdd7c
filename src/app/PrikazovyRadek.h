#pragma once

// The command line: the commands for scripts that print and end without any
// window, and the start-up with a window that everything else gets. Read
// before any application object exists, so a command needs no display and
// touches no settings file.

#include <QString>
#include <QStringList>

class QTextStream;

enum class EPrikaz {
    Okno,     // the window, as always: the first argument, if any, is a colour text
    Napoveda, // --help, -h
    Verze,    // --version, -v
    Prevod,   // [--lower] --to FORMAT COLOUR
    Kontrast, // --contrast COLOUR COLOUR
    VyberNaVystup, // --pick [--lower] --to FORMAT: the screen, but no main window
    PrevodPalety,   // --palette-convert IN OUT
    PaletaZObrazku, // --palette-from PICTURE [N]
    Simulace,       // --simulate TYPE[:SEVERITY] COLOUR
    Chyba,    // a malformed command: one line to standard error, status 2
};

struct TPrikazovyRadek {
    EPrikaz prikaz = EPrikaz::Okno;
    bool mala = false;  // --lower
    QString format;     // the FORMAT of --to (also after --pick), as given
    QStringList barvy;  // the colour texts of --to (one) or --contrast (two)
    QStringList soubory; // the files of --palette-convert, the picture (and N) of --palette-from
    QString simulace;    // TYPE[:SEVERITY] of --simulate
    QString chyba;      // EPrikaz::Chyba: the line for standard error
};

// Exit statuses of the commands.
constexpr int KodUspech = 0;
constexpr int KodNectenaBarva = 1;
constexpr int KodChybnyPrikaz = 2;
constexpr int KodChybaVystupu = 3;     // the answer could not be written to standard output
constexpr int KodVyberZrusen = 4;      // --pick --to: the user cancelled the pick
constexpr int KodVyberNedostupny = 5;  // --pick --to: no picker works in this session

// The arguments after the program name, taken from main()'s argv.
QStringList ArgumentyProgramu(int argc, char *argv[]);

// What `argumenty` (without the program name) ask for. Only the first
// argument decides whether there is a command: an option of ours, or
// anything starting with "--". Any other first argument, a colour text such
// as "-5" included, is the window's as before.
TPrikazovyRadek RozeberPrikazovyRadek(const QStringList &argumenty);

// True for the commands that run on a QCoreApplication without a window. A
// command that needs the screen but not the main window (VyberNaVystup) has
// its own branch in main().
bool JePrikazBezOkna(EPrikaz prikaz);

// Gives each of the standard descriptors 0, 1 and 2 that the program was
// started without a read-only /dev/null: a file opened later would otherwise
// take its number and receive what is meant for the terminal, and a write to
// the read-only stand-in fails as a write to a closed one should. Call first.
void ObsadZavreneStandardniVystupy();

// Runs such a command, writing to `vystup` and `chyby`; returns the exit status.
int SpustPrikaz(const TPrikazovyRadek &prikaz, QTextStream &vystup, QTextStream &chyby);

// The same on standard output and standard error. An answer that cannot be
// written whole (a full disk, a closed output) is one line on standard error
// and KodChybaVystupu, whatever the command's own status.
int SpustPrikaz(const TPrikazovyRadek &prikaz);

// The text of --help.
QString TextNapovedy();
