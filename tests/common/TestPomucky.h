#pragma once

// Helpers shared by the GUI tests.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "util/Odlozeni.h"

namespace TestPomucky {

// The control named `jmeno` under `koren`; a missing control ends the test
// program, since every later step would only fail less clearly.
template <class T> T *Najdi(const QObject *koren, const char *jmeno)
{
    T *w = koren->findChild<T *>(QString::fromLatin1(jmeno));
    if (!w)
        qFatal("control %s not found", jmeno);
    return w;
}

// Waits until `okno` has been painted and what it left for after its first
// paint (Odlozeni::PoVykresleni) has run; false when that took too long.
inline bool PockejPoVykresleni(QWidget *okno, int limitMs = 5000)
{
    auto hotovo = std::make_shared<bool>(false);
    Odlozeni::PoVykresleni(okno, [hotovo] { *hotovo = true; });
    return QTest::qWaitFor([hotovo] { return *hotovo; }, limitMs);
}

// The files under `slozka` and its subfolders, relative to it: for a test
// that makes sure nothing was written there (the user's config folder,
// where Qt's own dialogs would keep their state).
inline QStringList SouboryPod(const QString &slozka)
{
    QStringList soubory;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        soubory << QDir(slozka).relativeFilePath(it.next());
    return soubory;
}

// Runs `akce` on the modal widget as soon as its modal loop is running: call
// it before the code that opens the dialog. The callback polls, so it works
// whichever exec() opens the widget. `akce` must close the widget.
inline void PriModalnimOkne(std::function<void(QWidget *)> akce, int limitMs = 5000)
{
    auto *casovac = new QTimer;
    auto zbyva = std::make_shared<int>(limitMs / 10);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, akce, zbyva] {
        QWidget *okno = QApplication::activeModalWidget();
        if (okno && okno->isVisible()) {
            casovac->stop();
            casovac->deleteLater();
            akce(okno);
        } else if (--*zbyva <= 0) {
            casovac->stop();
            casovac->deleteLater();
        }
    });
    casovac->start(10);
}

// Closes the next message box and hands back its text through `text` (and
// its icon through `ikona`, when given).
inline void ZavriZpravu(QString *text, QMessageBox::Icon *ikona = nullptr, QString *titulek = nullptr)
{
    PriModalnimOkne([text, ikona, titulek](QWidget *okno) {
        if (auto *box = qobject_cast<QMessageBox *>(okno)) {
            if (text)
                *text = box->text();
            if (ikona)
                *ikona = box->icon();
            if (titulek)
                *titulek = box->windowTitle();
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(okno)) {
            dialog->reject();
        } else {
            okno->close();
        }
    });
}

} // namespace TestPomucky
