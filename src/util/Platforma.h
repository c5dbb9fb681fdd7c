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
// Makes AdresarSpustitelnehoSouboru() answer this folder instead (tests run
// against a temporary folder); an empty text restores the real one.
void NastavAdresarProTesty(const QString &adresar);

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
