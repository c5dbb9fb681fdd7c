#pragma once

#include <QEvent>
#include <QKeyEvent>

// Escape in the windows it puts away (the tools, the palettes).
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

} // namespace Klavesy
