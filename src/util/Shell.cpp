#include "util/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool OtevriDokument(const QString &Soubor, const QString &Parametry)
{
    Q_UNUSED(Parametry);
    QUrl adresa(Soubor, QUrl::TolerantMode);
    if (adresa.scheme().isEmpty() && QDir::isAbsolutePath(Soubor))
        adresa = QUrl::fromLocalFile(Soubor);
    return QDesktopServices::openUrl(adresa);
}
