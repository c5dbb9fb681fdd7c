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

// "en" or "cs". By the system, the first of the user's list that is Czech,
// English or the C (POSIX) locale decides: Czech for Czech and for the C
// locale, the designed default; English for English. A list of other
// languages only gets English, which more of their speakers read than
// Czech; an empty list is the C locale.
QString ZvolJazyk(int volba, const QStringList &jazykyUzivatele);

// Installs the translations of the language chosen by `volba` (Pigmo's and
// Qt's), replacing those installed before. Call before the windows are made.
void NastavJazyk(int volba);

// The same with the choice stored in Pigmo.ini beside the program.
void NactiPreklady();

} // namespace Jazyk
