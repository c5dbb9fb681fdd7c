#pragma once

#include <QString>

// Qt's own dialogs keep state in Qt's settings: the colour dialog its custom
// colours, the file dialog its last folder, view and sidebar, all in
// "QtProject.conf" in the user's config folder. They read it when the first
// dialog is made and write it when a dialog is destroyed. Pigmo keeps no
// settings but its own file, so every Qt dialog it opens lives under this
// guard: declare it before the dialog (or around a static QFileDialog call),
// so that it outlives the dialog's destruction.
//
// While it lives, Qt's settings of the user are looked for beneath the
// program file itself, where they can neither be found nor created (a regular
// file cannot hold a folder). What the dialogs would remember then lasts only
// until the program ends. Guards may nest; each restores what it found.
class TBezNastaveniQt {
public:
    TBezNastaveniQt();
    ~TBezNastaveniQt();
    TBezNastaveniQt(const TBezNastaveniQt &) = delete;
    TBezNastaveniQt &operator=(const TBezNastaveniQt &) = delete;

private:
    QString m_nativni; // the folders found, empty when nothing was changed
    QString m_ini;
};
