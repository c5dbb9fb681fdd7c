#include "util/Zpravy.h"

#include "util/Platforma.h"

#include <QMessageBox>
#include <QTimer>

QString NazevAplikace() { return QStringLiteral("Pigmo"); }

namespace {
void ukaz(QMessageBox::Icon ikona, const QString &text)
{
    QMessageBox box(ikona, NazevAplikace(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ZobrazZpravu"));
    box.adjustSize();
    box.move(Platforma::VycentrujNaObrazovce(box.sizeHint(), &box));
    // Before any window is shown the frame the box will get is unknown; once
    // it is shown, it is centred again with its frame.
    QTimer::singleShot(0, &box, [&box] {
        box.move(Platforma::VycentrujNaObrazovce(box.frameGeometry().size(), &box));
    });
    box.exec();
}
} // namespace

void ZobrazZpravu(const QString &text) { ukaz(QMessageBox::NoIcon, text); }

void ZobrazChybu(const QString &text) { ukaz(QMessageBox::Critical, text); }
