#include "util/Zpravy.h"

#include "util/Platforma.h"

#include <QMessageBox>

QString NazevAplikace() { return QStringLiteral("Pigmo"); }

namespace {
void ukaz(QMessageBox::Icon ikona, const QString &text)
{
    QMessageBox box(ikona, NazevAplikace(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ZobrazZpravu"));
    box.adjustSize();
    box.move(Platforma::VycentrujNaObrazovce(box.sizeHint(), &box));
    box.exec();
}
} // namespace

void ZobrazZpravu(const QString &text) { ukaz(QMessageBox::NoIcon, text); }

void ZobrazChybu(const QString &text) { ukaz(QMessageBox::Critical, text); }
