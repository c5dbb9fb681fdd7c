#include "util/PuvodZmeny.h"

QString NazevPuvodu(EPuvodZmeny puvod)
{
    switch (puvod) {
    case EPuvodZmeny::Create:
        return QStringLiteral("Create");
    case EPuvodZmeny::RTrack:
        return QStringLiteral("RTrack");
    case EPuvodZmeny::GTrack:
        return QStringLiteral("GTrack");
    case EPuvodZmeny::BTrack:
        return QStringLiteral("BTrack");
    case EPuvodZmeny::DECEdit:
        return QStringLiteral("DECEdit");
    case EPuvodZmeny::HEXEdit:
        return QStringLiteral("HEXEdit");
    case EPuvodZmeny::RDECEdit:
        return QStringLiteral("RDECEdit");
    case EPuvodZmeny::GDECEdit:
        return QStringLiteral("GDECEdit");
    case EPuvodZmeny::BDECEdit:
        return QStringLiteral("BDECEdit");
    case EPuvodZmeny::RychlaVolba:
        return QStringLiteral("Pa_RychlaVolba");
    case EPuvodZmeny::ColorBox:
        return QStringLiteral("ColorBox");
    case EPuvodZmeny::Inverze:
        return QStringLiteral("Tl_Inverze");
    case EPuvodZmeny::ColorDialog:
        return QStringLiteral("ColorDialog");
    case EPuvodZmeny::Kontrast:
        return QStringLiteral("Tl_Kontrast");
    case EPuvodZmeny::Vlozit:
        return QStringLiteral("Akce_Vlozit");
    case EPuvodZmeny::Web:
        return QStringLiteral("Web");
    case EPuvodZmeny::TabulkaBarev:
        return QStringLiteral("Tl_TabulkaBarev");
    case EPuvodZmeny::VyberZObrazovky:
        return QStringLiteral("Akce_VyberZObrazovky");
    case EPuvodZmeny::Historie:
        return QStringLiteral("Historie");
    case EPuvodZmeny::Prohodit:
        return QStringLiteral("Tl_Prohodit");
    case EPuvodZmeny::DosahnoutAA:
        return QStringLiteral("Tl_DosahnoutAA");
    case EPuvodZmeny::NastrojeBarva:
        return QStringLiteral("Ed_Barva");
    case EPuvodZmeny::NastrojeFormat:
        return QStringLiteral("Pa_Formaty");
    case EPuvodZmeny::NastrojePlocha:
        return QStringLiteral("Pa_Plocha");
    case EPuvodZmeny::NastrojeOdstin:
        return QStringLiteral("Tr_Odstin");
    case EPuvodZmeny::HslOdstin:
        return QStringLiteral("Tr_HslOdstin");
    case EPuvodZmeny::HslSytost:
        return QStringLiteral("Tr_HslSytost");
    case EPuvodZmeny::HslSvetlost:
        return QStringLiteral("Tr_HslSvetlost");
    case EPuvodZmeny::OklchSvetlost:
        return QStringLiteral("Tr_OklchSvetlost");
    case EPuvodZmeny::OklchChroma:
        return QStringLiteral("Tr_OklchChroma");
    case EPuvodZmeny::OklchOdstin:
        return QStringLiteral("Tr_OklchOdstin");
    case EPuvodZmeny::Paleta:
        return QStringLiteral("Paleta");
    }
    return QString();
}

bool JePostupnaZmena(EPuvodZmeny puvod)
{
    switch (puvod) {
    case EPuvodZmeny::RTrack:
    case EPuvodZmeny::GTrack:
    case EPuvodZmeny::BTrack:
    case EPuvodZmeny::DECEdit:
    case EPuvodZmeny::HEXEdit:
    case EPuvodZmeny::RDECEdit:
    case EPuvodZmeny::GDECEdit:
    case EPuvodZmeny::BDECEdit:
    case EPuvodZmeny::RychlaVolba:
    case EPuvodZmeny::NastrojeBarva:
    case EPuvodZmeny::NastrojePlocha:
    case EPuvodZmeny::NastrojeOdstin:
    case EPuvodZmeny::HslOdstin:
    case EPuvodZmeny::HslSytost:
    case EPuvodZmeny::HslSvetlost:
    case EPuvodZmeny::OklchSvetlost:
    case EPuvodZmeny::OklchChroma:
    case EPuvodZmeny::OklchOdstin:
        return true;
    default:
        return false;
    }
}
