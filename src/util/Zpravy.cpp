#include "util/Zpravy.h"

#include "util/Platforma.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

QString NazevAplikace() { return QStringLiteral("Pigmo"); }

QWidget *VlastnikDialogu()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w->window();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("Hlavni"))
            return w;
    return nullptr;
}

namespace {
void ukaz(QMessageBox::Icon ikona, const QString &text)
{
    // On the heap: should its owner go while it is open, the box goes with
    // it and is not destroyed a second time here.
    const QPointer<QMessageBox> box =
        new QMessageBox(ikona, NazevAplikace(), text, QMessageBox::Ok, VlastnikDialogu());
    box->setObjectName(QStringLiteral("ZobrazZpravu"));
    box->adjustSize();
    box->move(Platforma::VycentrujNaObrazovce(box->sizeHint(), box));
    // Before any window is shown the frame the box will get is unknown; once
    // it is shown, it is centred again with its frame.
    QTimer::singleShot(0, box, [box] {
        if (box)
            box->move(Platforma::VycentrujNaObrazovce(box->frameGeometry().size(), box));
    });
    box->exec();
    delete box;
}
} // namespace

void ZobrazZpravu(const QString &text) { ukaz(QMessageBox::NoIcon, text); }

void ZobrazChybu(const QString &text) { ukaz(QMessageBox::Critical, text); }
