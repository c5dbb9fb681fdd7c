#pragma once

#include <QString>
#include <QStringList>

// The language of the user interface: Czech, in which the texts are written,
// or English. Qt's own dialogs and buttons follow it.
namespace Jazyk {

// The settings' choice: follow the user's languages, or one language.
enum TVolba { PodleSystemu = 0, Cestina = 1, Anglictina = 2 };

// The user's languages, most wanted first: LANGUAGE (a list separated by
// colons), then LC_ALL, LC_MESSAGES and LANG.
QStringList JazykyUzivatele();

// "en" or "cs". By the system, English is taken only where the user's list
// names English before Czech; anything else, the C locale included, is Czech.
QString ZvolJazyk(int volba, const QStringList &jazykyUzivatele);

// Installs the translations of the language chosen by `volba` (Pigmo's and
// Qt's), replacing those installed before. Call before the windows are made.
void NastavJazyk(int volba);

// The same with the choice stored in Pigmo.ini beside the program.
void NactiPreklady();

} // namespace Jazyk
