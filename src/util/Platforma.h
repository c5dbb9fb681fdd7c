#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QScreen;
class QWidget;

// The few things of the desktop that tests cannot observe or control
// directly. Each has a real default and a seam that a test may replace.
namespace Platforma {

// The system's default beep.
void Pipni();
// Replaces the beep (tests count beeps with it); an empty function restores it.
void NastavPipani(std::function<void()> pipnuti);

// The folder of the running executable, with a trailing separator.
QString AdresarSpustitelnehoSouboru();
// Makes AdresarSpustitelnehoSouboru() and AdresarNastaveni() answer this
// folder instead (tests run against a temporary folder); an empty text
// restores the real ones.
void NastavAdresarProTesty(const QString &adresar);

// The folder of Pigmo.ini and of the eyedropper's pictures, with a trailing
// separator: the user's config folder for the executable installed to the
// binary folder configured at build time, the executable's folder otherwise.
QString AdresarNastaveni();
// The rule behind AdresarNastaveni(): `instalacni` is the configured binary
// folder, `konfiguracni` the user's config folder for the program. Symbolic
// links and trailing separators do not matter; an empty `instalacni` means
// "never installed".
QString VyberAdresarNastaveni(const QString &adresarProgramu, const QString &instalacni,
                              const QString &konfiguracni);
// The folder of the user's palettes, with a trailing separator, by the same
// rule: "Pigmo/palety" in the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share) for the installed executable, "palety" beside it otherwise.
QString AdresarPalet();
// The rule behind AdresarPalet(); `datovy` is the user's data folder.
QString VyberAdresarPalet(const QString &adresarProgramu, const QString &instalacni,
                          const QString &datovy);
// Creates the folder that is to hold `cestaSouboru` when it is missing, so
// that the first write into a fresh config folder can succeed. False when it
// cannot be created; the write that follows then reports why.
bool ZalozAdresarSouboru(const QString &cestaSouboru);

// Size of the primary screen in pixels.
QSize VelikostObrazovky();

// Top-left corner that centres a window of outer size `okno` on a screen of
// size `obrazovka`; the halves are truncated toward zero.
QPoint Vycentruj(QSize obrazovka, QSize okno);

// The screen the user works on: the one showing the main window, or while
// none is shown, the screen of `okno` (where a new window appears).
QScreen *ObrazovkaHlavnihoOkna(const QWidget *okno = nullptr);
// What the window manager's frame adds to the size of `okno`. Before it is
// first shown a window has no frame yet: it will get one like the main
// window's (none while no window is shown).
QSize OkrajeRamu(const QWidget *okno);
// Top-left corner, in desktop coordinates, that centres the window `okno`,
// of outer size `velikost`, on that screen. A window not yet shown is given
// with its inner size; its frame to come is added.
QPoint VycentrujNaObrazovce(QSize velikost, const QWidget *okno);

} // namespace Platforma
