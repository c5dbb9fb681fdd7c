#pragma once

// Closes every message box that opens while the watcher lives and records
// it, so that a test can tell one message from none or from two. It polls, so
// it also catches a box opened inside a constructor.

#include "Hlavni_f/Hlavni.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class THlidacZprav {
public:
    struct TZprava {
        QString text;
        QString titulek;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        QStringList tlacitka;
        bool hlavniOknoViditelne = false;
    };

    // `udalosti`, when given, receives "zprava" at the moment each box is
    // shown, between whatever else the test records there.
    explicit THlidacZprav(QStringList *udalosti = nullptr) : m_udalosti(udalosti)
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] { zkontroluj(); });
        m_casovac.start(5);
    }

    QStringList texty() const
    {
        QStringList t;
        for (const TZprava &z : zpravy)
            t << z.text;
        return t;
    }

    QList<TZprava> zpravy;

private:
    void zkontroluj()
    {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible())
            return;
        TZprava z;
        if (auto *box = qobject_cast<QMessageBox *>(okno)) {
            z.text = box->text();
            z.titulek = box->windowTitle();
            z.ikona = box->icon();
            for (QAbstractButton *b : box->buttons())
                z.tlacitka << b->text();
        } else {
            z.text = QStringLiteral("<%1>").arg(QString::fromLatin1(okno->metaObject()->className()));
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<THlavni *>(w) && w->isVisible())
                z.hlavniOknoViditelne = true;
        zpravy << z;
        if (m_udalosti)
            *m_udalosti << QStringLiteral("zprava");
        if (auto *box = qobject_cast<QMessageBox *>(okno))
            box->accept();
        else
            okno->close();
    }

    QStringList *m_udalosti;
    QTimer m_casovac;
};
