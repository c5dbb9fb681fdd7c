#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QColor;
class QComboBox;
class QFrame;
class QWidget;

// How the designed forms meet the desktop they run on: its fonts, its
// screen size and its colours.
namespace Vzhled {

// The forms are designed for an 8-point face of 11 pixels that Linux does
// not have: they take the desktop's own family at that pixel size.
QFont PismoFormulare();
// Called before a form is built: the designed face it is given then is
// replaced by the desktop's family at once, so that no control looks up the
// missing face (fontconfig's whole fallback list) only to lose it in
// PouzijPismoFormulare.
void PripravPismoFormulare(QWidget *okno);
// Gives a form that font; controls with a font of their own keep its style.
void PouzijPismoFormulare(QWidget *okno);

// The width the style leaves for the text of a label, button, check box,
// radio button or edit field.
int MistoProText(const QWidget *w);
// Widens `w` so that `text` (by default its own) fits: to the right up to
// the x coordinate `pravaMez` in its parent, then to the left down to
// `levaMez`. It never gets narrower.
void RozsirNaText(QWidget *w, int levaMez, int pravaMez, const QString &text = QString());

// Widens an editable list of designed fixed width so that `text` shows whole
// in its field.
void RozsirSeznamNaText(QComboBox *seznam, const QString &text);

// Elides the entries of a list that are wider than the list; the full name
// is then its tooltip, in the closed list and in the open one (there from
// the window's first paint on).
void ZkracujPolozky(QComboBox *seznam);

// Paints the background of `w` (its palette's Window role) in `barva`.
void NastavBarvuPozadi(QWidget *w, const QColor &barva);

// Sets bold and underline of the font of `w`, italic and strike-out off;
// the family and size stay.
void NastavStylPisma(QWidget *w, bool tucne, bool podtrzene);
// Draws the frames of the group boxes in `okno` without the image plugins
// that the Fusion style would load for them; other styles draw as before.
void KresliRamySkupinPrimo(QWidget *okno);

// Draws a line sunk into the window along the top edge of `ramec`, as wide
// as it is: a row of the palette's Mid colour over a row of its lighter shade
// (what a "groove" style-sheet border draws, without loading Qt's style
// sheet engine for the whole window).
void KresliZapustenouCaru(QFrame *ramec);

// By how much the top-level window `okno`, with its frame, exceeds the
// available area of the screen it opens on (zero where it fits).
QSize PresahPlochy(const QWidget *okno);

} // namespace Vzhled
