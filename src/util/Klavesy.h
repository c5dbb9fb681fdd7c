#pragma once

#include <QEvent>
#include <QKeyEvent>

// Keys that a window takes before the shortcuts of the others see them.
namespace Klavesy {

// Escape with no modifier.
inline bool JeEscape(const QKeyEvent *klavesa)
{
    return klavesa->key() == Qt::Key_Escape && klavesa->modifiers() == Qt::NoModifier;
}

// Takes Escape before the shortcuts see it: the main window's Escape ends
// the program. True when `udalost` was that key and is now accepted.
inline bool PrevezmiEscape(QEvent *udalost)
{
    if (udalost->type() != QEvent::ShortcutOverride || !JeEscape(static_cast<QKeyEvent *>(udalost)))
        return false;
    udalost->accept();
    return true;
}

// Takes every key before the shortcuts see it, for a window that holds the
// keyboard for itself while the user picks: Escape must cancel the pick,
// not run a shortcut of another window. True when `udalost` was a key.
inline bool PrevezmiKazdouKlavesu(QEvent *udalost)
{
    if (udalost->type() != QEvent::ShortcutOverride)
        return false;
    udalost->accept();
    return true;
}

} // namespace Klavesy
