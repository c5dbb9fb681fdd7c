#include "util/BezNastaveniQt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

QString slozkaNastaveni(QSettings::Format format)
{
    return QFileInfo(
               QSettings(format, QSettings::UserScope, QStringLiteral("QtProject")).fileName())
        .path();
}

} // namespace

TBezNastaveniQt::TBezNastaveniQt()
{
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return;
    m_nativni = slozkaNastaveni(QSettings::NativeFormat);
    m_ini = slozkaNastaveni(QSettings::IniFormat);
    const QString nikde = program + QStringLiteral("/nastaveni");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nikde);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nikde);
}

TBezNastaveniQt::~TBezNastaveniQt()
{
    if (m_nativni.isEmpty())
        return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_nativni);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ini);
}
