// Typing and stepping the colour: the edit fields' key filters and change
// handlers, the spinners and the grey quick-pick swatches.
#include "Hlavni_f/Hlavni.h"

#include "ui_Hlavni.h"
#include "util/Platforma.h"
#include "Jadro/Prevody.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

// The grey swatches are named by this and their level.
const QString jmenoRychleVolby = QStringLiteral("Pa_RychlaVolba");

constexpr int maxDEC = int(MaxBarva);
constexpr int delkaHEXEdit = 7;

const QChar backspace(8);

// Only a..z: QString::toUpper would also change other letters, some of them
// into two (ß into SS), and the pairs would no longer stand at their places.
QString VelkaPismenaAZ(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

// The character a key press types into a field, as the fields' key filters
// see it: Ctrl with a letter is the control character of that letter (which
// is what makes Ctrl+Z and Ctrl+X reach the filters as characters), and
// a null character means a key that types nothing (arrows, Home, Delete, Tab).
QChar ZnakKlavesy(const QKeyEvent *udalost)
{
    const Qt::KeyboardModifiers mod = udalost->modifiers();
    const bool ctrl = mod.testFlag(Qt::ControlModifier);
    const bool alt = mod.testFlag(Qt::AltModifier);
    const int klavesa = udalost->key();
    if (ctrl && !alt && klavesa >= Qt::Key_A && klavesa <= Qt::Key_Z)
        return QChar(klavesa - Qt::Key_A + 1);
    switch (klavesa) {
    case Qt::Key_Backspace:
        return ctrl ? QChar(0x7F) : backspace;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return QChar();
    default:
        break;
    }
    // Alt with a character is a mnemonic, not typing (Ctrl+Alt is AltGr).
    if (alt && !ctrl)
        return QChar();
    const QString text = udalost->text();
    return text.isEmpty() ? QChar() : text.at(0);
}

// Editing commands of the keyboard that would put text into a field without
// a typed character (Shift+Insert, Shift+Delete, Alt+Backspace, ...).
bool JePrikazUpravy(const QKeyEvent *udalost)
{
    return udalost->matches(QKeySequence::Paste) || udalost->matches(QKeySequence::Cut)
           || udalost->matches(QKeySequence::Undo) || udalost->matches(QKeySequence::Redo);
}

} // namespace

bool THlavni::FiltrujKlavesuEditoru(QLineEdit *edit, QKeyEvent *udalost)
{
    if (edit->isReadOnly() || udalost->matches(QKeySequence::SelectAll))
        return false;
    const bool hex = edit == ui->HEXEdit;
    if (hex) {
        int klavesa = udalost->key();
        HEXEditKeyDown(klavesa);
        if (klavesa == 0)
            return true;
    }
    // The fields accept only the characters that their filters let through;
    // text from elsewhere may come only through their context menus.
    if (JePrikazUpravy(udalost))
        return true;
    const QChar puvodni = ZnakKlavesy(udalost);
    if (puvodni.isNull())
        return false;
    QChar znak = puvodni;
    if (hex)
        HEXEditKeyPress(znak);
    else
        DECEditKeyPress(edit, znak);
    if (znak.isNull())
        return true;
    if (znak == backspace)
        return false;
    if (QString(znak) != udalost->text()) {
        // A changed character (a into A) is typed here; the field would type the original.
        edit->insert(QString(znak));
        return true;
    }
    return false;
}

void THlavni::DECEditKeyPress(QObject *, QChar &Key)
{
    const bool cislice = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    if (!cislice && Key != backspace)
        Key = QChar();
}

void THlavni::DECEditChange()
{
    QLineEdit *edit = ui->DECEdit;
    if (edit->text().isEmpty())
        ZapisText(edit, QStringLiteral("0"));
    int a = PrevedNaCislo(edit->text());
    if (a < 0) {
        ZapisText(edit, QStringLiteral("0"));
        a = 0;
    }
    if (a > maxDEC) {
        ZapisText(edit, QString::number(maxDEC));
        a = maxDEC;
    }
    const TColor barva = TColor(a);
    ZapisBarvu(barva);
    SynchronZobrazeni(EPuvodZmeny::DECEdit);
}

void THlavni::RDECEditChange(QObject *Sender)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit)
        return;
    int v = 0;
    if (edit->text().isEmpty())
        ZapisText(edit, QStringLiteral("0"));
    else
        v = PrevedNaCislo(edit->text());
    // A negative value would be clamped by the slider alone, and the field
    // would keep showing it whenever the channel already stood at 0.
    if (v < 0) {
        ZapisText(edit, QStringLiteral("0"));
        v = 0;
    }
    if (v >= 256) {
        ZapisText(edit, QStringLiteral("255"));
        v = 255;
    }
    QSlider *slider = edit == ui->RDECEdit   ? ui->RTrack
                      : edit == ui->GDECEdit ? ui->GTrack
                                             : ui->BTrack;
    ZapisPozici(slider, v);
    SynchronZobrazeni(edit == ui->RDECEdit   ? EPuvodZmeny::RDECEdit
                      : edit == ui->GDECEdit ? EPuvodZmeny::GDECEdit
                                             : EPuvodZmeny::BDECEdit);
}

void THlavni::HEXEditKeyDown(int &Key)
{
    if (Key == Qt::Key_Backspace || Key == Qt::Key_Delete)
        Key = 0;
}

void THlavni::HEXEditKeyPress(QChar &Key)
{
    if (Key >= QLatin1Char('a') && Key <= QLatin1Char('f'))
        Key = QChar(Key.unicode() - 'a' + 'A');
    const bool cislice = (Key >= QLatin1Char('0') && Key <= QLatin1Char('9'))
                         || (Key >= QLatin1Char('A') && Key <= QLatin1Char('F'));
    if (!cislice) {
        Key = QChar();
        return;
    }
    QLineEdit *edit = ui->HEXEdit;
    const int p = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (p > 0 && p < delkaHEXEdit) {
        // Overwrite behind the "#", so the field keeps its seven characters.
        edit->setSelection(p, 1);
        edit->insert(QString(Key));
        Key = QChar();
    }
}

void THlavni::HEXEditChange()
{
    QLineEdit *edit = ui->HEXEdit;
    if (edit->text().isEmpty())
        ZapisText(edit, QStringLiteral("#"));
    ZapisText(edit, VelkaPismenaAZ(edit->text()));
    // All three pairs come from the text as it stands now. The red slider's
    // refresh rewrites the field with the old green and blue, so reading
    // them afterwards would turn a pasted #FF8000 into #FF and the old rest.
    const QString text = edit->text();
    ZapisPozici(ui->RTrack, PrevedHexPar(text.mid(1, 2)));
    ZapisPozici(ui->GTrack, PrevedHexPar(text.mid(3, 2)));
    ZapisPozici(ui->BTrack, PrevedHexPar(text.mid(5, 2)));
    SynchronZobrazeni(EPuvodZmeny::HEXEdit);
}

// A channel arrow steps its slider by one; at the slider's limit it does
// nothing, and silently.
void THlavni::KrokKanalu(QSlider *slider, int krok)
{
    const int pozice = slider->value() + krok;
    if (pozice >= slider->minimum() && pozice <= slider->maximum())
        ZapisPozici(slider, pozice);
}

void THlavni::RSpinUpClick() { KrokKanalu(ui->RTrack, +1); }

void THlavni::RSpinDownClick() { KrokKanalu(ui->RTrack, -1); }

void THlavni::GSpinUpClick() { KrokKanalu(ui->GTrack, +1); }

void THlavni::GSpinDownClick() { KrokKanalu(ui->GTrack, -1); }

void THlavni::BSpinUpClick() { KrokKanalu(ui->BTrack, +1); }

void THlavni::BSpinDownClick() { KrokKanalu(ui->BTrack, -1); }

// The brightness steps all three channels or none, so that the differences
// between them stay the same.
void THlavni::JasSpinUpClick()
{
    if (ui->RTrack->value() > 254 || ui->GTrack->value() > 254 || ui->BTrack->value() > 254) {
        Platforma::Pipni();
        return;
    }
    ZapisPozici(ui->RTrack, ui->RTrack->value() + 1);
    ZapisPozici(ui->GTrack, ui->GTrack->value() + 1);
    ZapisPozici(ui->BTrack, ui->BTrack->value() + 1);
}

void THlavni::JasSpinDownClick()
{
    if (ui->RTrack->value() <= 0 || ui->GTrack->value() <= 0 || ui->BTrack->value() <= 0) {
        Platforma::Pipni();
        return;
    }
    ZapisPozici(ui->RTrack, ui->RTrack->value() - 1);
    ZapisPozici(ui->GTrack, ui->GTrack->value() - 1);
    ZapisPozici(ui->BTrack, ui->BTrack->value() - 1);
}

// The grey level is read from the swatch's name, not from its painted colour.
void THlavni::Pa_RychlaVolba0Click(QObject *Sender)
{
    const int uroven = PrevedNaCislo(Sender->objectName().mid(jmenoRychleVolby.size()));
    ZapisBarvu(RGBBarva(uroven, uroven, uroven));
    SynchronZobrazeni(EPuvodZmeny::RychlaVolba);
}
