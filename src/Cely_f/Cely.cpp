#include "Cely_f/Cely.h"

#include "ui_Cely.h"
#include "util/Vzhled.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

TCely::TCely(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TCely>())
{
    ui->setupUi(this);
    Vzhled::PouzijPismoFormulare(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The screen of the owner, so that the preview covers the screen the
    // user is looking at.
    QScreen *obrazovka = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (obrazovka)
        setGeometry(obrazovka->geometry());
    setWindowState(Qt::WindowFullScreen);
}

TCely::~TCely() = default;

void TCely::NastavBarvu(TColor barva)
{
    Vzhled::NastavBarvuPozadi(this, NaQColor(barva));
}

TColor TCely::Barva() const { return ZQColor(palette().color(QPalette::Window)); }

void TCely::mousePressEvent(QMouseEvent *event)
{
    m_stisknuto = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button, both in the window.
void TCely::mouseReleaseEvent(QMouseEvent *event)
{
    const bool klik = m_stisknuto && event->button() == Qt::LeftButton
                      && rect().contains(event->position().toPoint());
    m_stisknuto = false;
    event->accept();
    if (klik)
        FormClick();
}

// QDialog's own handling would close the preview on Enter too (with a default
// button) and treats Escape its own way; the preview decides every key itself.
void TCely::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    FormKeyDown(event->key(), event->modifiers());
}

void TCely::FormClick() { reject(); }

void TCely::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape)
        reject();
}
