#pragma once

#include <QString>
#include <climits>

// The settings as the program works with them. Each field bears the name of
// its key in Pigmo.ini; the file's rules live in TIniSoubor.
struct TIniHodnoty {
    bool PamatovatFormulare = false;
    bool PamatovatBarvu = false;
    int TabulkaZleva = 0;
    int TabulkaZhora = 0;
    int TabulkaSirka = 0;
    int TabulkaVyska = 0;
    QString TabulkaVybranyObrazek;
    int TabulkaVybranaBarva = 16777215;
    int WebZleva = 0;
    int WebZhora = 0;
    // The tools window's outer top-left corner; BezPozice until it has one.
    int NastrojeZleva = BezPozice;
    int NastrojeZhora = BezPozice;
    // A user-colour window that this program does not have: read and written
    // back unchanged so that a file shared with such a program keeps them.
    int UzivBarvyZleva = 0;
    int UzivBarvyZhora = 0;
    QString UzivBarvyVybranaSada;
    int UzivBarvyVybranaBarva = 16777215;
    int FormatUkladani = 0;
    int VelikostPismenUkladani = 0;
    // Copy a colour picked from the screen to the clipboard at once.
    bool KopirovatPoVyberu = false;
    // The user's own copy format (see Sablona.h), and whether the copy
    // command uses it instead of FormatUkladani.
    QString SablonaKopie = QStringLiteral("{hex}");
    bool KopirovatSablonou = false;
    // Where the desktop portal picks (Wayland, sandboxes): its own picker
    // instead of the frozen frame with the magnifier.
    bool VyberDesktopu = false;
    QString Link01 = VychoziLink01();
    // The language of the user interface (Jazyk::TVolba): 0 follows the system.
    int Jazyk = 0;

    static constexpr int BezPozice = INT_MIN;
    bool MaPoziciNastroju() const { return NastrojeZleva != BezPozice && NastrojeZhora != BezPozice; }

    // An online colour-scheme designer.
    static QString VychoziLink01() { return QStringLiteral("https://paletton.com/"); }
};

// Values read at start-up that are not part of the record: the main window
// uses them once.
struct TStartHodnoty {
    int VybranaBarva = 0;
    int HlavniZleva = 0;
    int HlavniZhora = 0;
};
