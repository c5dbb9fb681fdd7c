#pragma once

#include "Vyber/PrekryvX11.h"

#include <QTest>
#include <QWidget>

// Waits until the overlay is on the screen and holds the keyboard.
inline bool CekejNaPrekryv(TPrekryvX11 &vyber)
{
    if (vyber.Okna().isEmpty())
        return false;
    for (QWidget *okno : vyber.Okna())
        if (!QTest::qWaitForWindowExposed(okno))
            return false;
    return QTest::qWaitFor([] { return QWidget::keyboardGrabber() != nullptr; }, 5000);
}
