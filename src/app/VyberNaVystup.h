#pragma once

struct TPrikazovyRadek;

// `pigmo --pick [--lower] --to FORMAT`: picks a colour from the screen with no
// main window and prints it in FORMAT on standard output, for a keyboard
// shortcut whose output goes to a clipboard tool. Needs the QApplication to
// exist; reads no settings file. Returns the exit status (KodVyberZrusen for
// a cancel, KodVyberNedostupny with the reason on standard error).
int SpustVyberNaVystup(const TPrikazovyRadek &prikaz);
