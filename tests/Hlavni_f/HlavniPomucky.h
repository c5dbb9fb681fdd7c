#pragma once

// A main window in a temporary program folder, and a catcher of message
// boxes, for the tests of the main window's editors and tools.

#include "Hlavni_f/Hlavni.h"
#include "util/Platforma.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace HlavniPomucky {

struct TRGB {
    int r, g, b;
    bool operator==(const TRGB &o) const { return r == o.r && g == o.g && b == o.b; }
};

inline char *toString(const TRGB &c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}

class TOkno {
public:
    TOkno()
    {
        Platforma::NastavAdresarProTesty(m_adresar.path());
        hlavni = std::make_unique<THlavni>();
    }
    ~TOkno() { Platforma::NastavAdresarProTesty(QString()); }

    // Shown and active, for tests whose keys must pass the window's shortcuts.
    bool ukaz()
    {
        hlavni->show();
        QApplication::setActiveWindow(hlavni.get());
        return QTest::qWaitForWindowActive(hlavni.get());
    }

    template <class T> T *prvek(const char *jmeno) const
    {
        T *w = hlavni->findChild<T *>(QString::fromLatin1(jmeno));
        if (!w)
            qFatal("no control %s", jmeno);
        return w;
    }
    QLineEdit *edit(const char *jmeno) const { return prvek<QLineEdit>(jmeno); }
    QSlider *slider(const char *jmeno) const { return prvek<QSlider>(jmeno); }
    QString text(const char *jmeno) const { return edit(jmeno)->text(); }
    QString seznam() const { return prvek<QComboBox>("ColorBox")->currentText(); }
    QString cesky() const { return prvek<QLabel>("BarvaCesky")->text(); }

    TRGB rgb() const
    {
        return {slider("RTrack")->value(), slider("GTrack")->value(), slider("BTrack")->value()};
    }
    void nastav(int r, int g, int b) const
    {
        slider("RTrack")->setValue(r);
        slider("GTrack")->setValue(g);
        slider("BTrack")->setValue(b);
    }
    TRGB swatch() const
    {
        const QColor c = prvek<QLabel>("Barva")->palette().color(QPalette::Window);
        return {c.red(), c.green(), c.blue()};
    }

    // Every view shows the colour of the sliders, in its standard text.
    bool pohledySouhlasi() const
    {
        const TRGB c = rgb();
        const int dec = c.r + c.g * 256 + c.b * 65536;
        return swatch() == c && text("DECEdit") == QString::number(dec)
               && text("HEXEdit") == HexText(c.r, c.g, c.b)
               && text("RDECEdit") == QString::number(c.r)
               && text("GDECEdit") == QString::number(c.g)
               && text("BDECEdit") == QString::number(c.b) && text("RHEXEdit") == HexKanal(c.r)
               && text("GHEXEdit") == HexKanal(c.g) && text("BHEXEdit") == HexKanal(c.b);
    }

    std::unique_ptr<THlavni> hlavni;

private:
    QTemporaryDir m_adresar;
};

// Closes every message box that opens while it lives and remembers them, so
// that a test can tell one box from two.
class TLapacZprav {
public:
    TLapacZprav()
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (!box->isVisible())
                    return;
                texty << box->text();
                ikony << box->icon();
                titulky << box->windowTitle();
                box->accept();
            }
        });
        m_casovac.start(10);
    }
    int pocet() const { return texty.size(); }

    QStringList texty;
    QList<QMessageBox::Icon> ikony;
    QStringList titulky;

private:
    QTimer m_casovac;
};

} // namespace HlavniPomucky
