#include "Jadro/KonstantyBarev.h"

#include <QCoreApplication>
#include <iterator>

namespace {

constexpr TColor sys(int cislo) { return 0xFF000000u | TColor(cislo); }

// The label of every system colour, translated where it is shown.
constexpr const char *systemova = QT_TRANSLATE_NOOP("KonstantyBarev", "Systémová barva");

const TKonstantaBarvy konstanty[PocetKonstantBarev] = {
    {"Black", 0, QT_TRANSLATE_NOOP("KonstantyBarev", "Černá")},
    {"Maroon", 128, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě červená")},
    {"Green", 32768, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě zelená")},
    {"Olive", 32896, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě žlutá")},
    {"Navy", 8388608, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě modrá")},
    {"Purple", 8388736, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě fialová")},
    {"Teal", 8421376, QT_TRANSLATE_NOOP("KonstantyBarev", "Tmavě tyrkysová")},
    {"Gray", 8421504, QT_TRANSLATE_NOOP("KonstantyBarev", "Šedá")},
    {"Silver", 12632256, QT_TRANSLATE_NOOP("KonstantyBarev", "Stříbrná")},
    {"Red", 255, QT_TRANSLATE_NOOP("KonstantyBarev", "Červená")},
    {"Lime", 65280, QT_TRANSLATE_NOOP("KonstantyBarev", "Zelená")},
    {"Yellow", 65535, QT_TRANSLATE_NOOP("KonstantyBarev", "Žlutá")},
    {"Blue", 16711680, QT_TRANSLATE_NOOP("KonstantyBarev", "Modrá")},
    {"Fuchsia", 16711935, QT_TRANSLATE_NOOP("KonstantyBarev", "Fialová")},
    {"Aqua", 16776960, QT_TRANSLATE_NOOP("KonstantyBarev", "Tyrkysová")},
    {"White", 16777215, QT_TRANSLATE_NOOP("KonstantyBarev", "Bílá")},
    {"Money Green", 12639424, QT_TRANSLATE_NOOP("KonstantyBarev", "Bankovní zeleň")},
    {"Sky Blue", 15780518, QT_TRANSLATE_NOOP("KonstantyBarev", "Nebeská modř")},
    {"Cream", 15793151, QT_TRANSLATE_NOOP("KonstantyBarev", "Krémová")},
    {"Medium Gray", 10789024, QT_TRANSLATE_NOOP("KonstantyBarev", "Střední šedá")},
    {"Active Border", sys(10), systemova},
    {"Active Caption", sys(2), systemova},
    {"Application Workspace", sys(12), systemova},
    {"Background", sys(1), systemova},
    {"Button Face", sys(15), systemova},
    {"Button Highlight", sys(20), systemova},
    {"Button Shadow", sys(16), systemova},
    {"Button Text", sys(18), systemova},
    {"Caption Text", sys(9), systemova},
    {"Gradient Active Caption", sys(27), systemova},
    {"Gradient Inactive Caption", sys(28), systemova},
    {"Gray Text", sys(17), systemova},
    {"Highlight Background", sys(13), systemova},
    {"Highlight Text", sys(14), systemova},
    {"Hot Light", sys(26), systemova},
    {"Inactive Border", sys(11), systemova},
    {"Inactive Caption", sys(3), systemova},
    {"Inactive Caption Text", sys(19), systemova},
    {"Info Background", sys(24), systemova},
    {"Info Text", sys(23), systemova},
    {"Menu Background", sys(4), systemova},
    {"Menu Bar", sys(30), systemova},
    {"Menu Highlight", sys(29), systemova},
    {"Menu Text", sys(7), systemova},
    {"Scroll Bar", sys(0), systemova},
    {"3D Dark Shadow", sys(21), systemova},
    {"3D Light", sys(22), systemova},
    {"Window Background", sys(5), systemova},
    {"Window Frame", sys(6), systemova},
    {"Window Text", sys(8), systemova},
};

} // namespace

const TKonstantaBarvy &KonstantaBarvy(int pozice) { return konstanty[pozice]; }

static_assert(std::size(konstanty) == PocetKonstantBarev);
