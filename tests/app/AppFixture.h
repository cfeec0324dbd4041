#pragma once
// Every application-frame test starts with no window loaded and records the program's end
// instead of leaving the event loop.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "tests/support/WindowTest.h"

class AppFrame : public WindowTest {
protected:
    static void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                         const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
    // The title-bar close box.
    static void closeBox(Form& form) { form.window()->close(); }
};
