#pragma once

#include <QString>

// The application title, caption of every message box.
QString NazevAplikace();

// A modal box with the application title as caption, the text, no icon and
// one OK button, centred on the screen; returns when the user closes it.
void ZobrazZpravu(const QString &text);

// The standard error box for an error that a handler did not deal with:
// critical icon, application title, the error's text, one OK button.
void ZobrazChybu(const QString &text);
