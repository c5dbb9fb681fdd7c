#pragma once

#include <QString>

class QWidget;

// The application title, caption of every message box.
QString NazevAplikace();

// The window a dialog opened now belongs to: the modal dialog in front, else
// the active window, else the main window; null before any is shown. The
// dialog is made its child, so a compositor that places windows itself puts
// it over that window.
QWidget *VlastnikDialogu();

// A modal box with the application title as caption, the text, no icon and
// one OK button, centred on the screen, owned by VlastnikDialogu(); returns
// when the user closes it.
void ZobrazZpravu(const QString &text);

// The standard error box for an error that a handler did not deal with:
// critical icon, application title, the error's text, one OK button.
void ZobrazChybu(const QString &text);
