#pragma once
// Window tests drive the widgets as a user does: keys and mouse clicks enter through the window
// system layer, so shortcuts, access keys and the focus change of a click behave as on the desktop.
#include <QObject>
#include <QPoint>
#include <QString>
#include <Qt>
#include <gtest/gtest.h>

class Form;
class QWidget;

// The object named name (its objectName) under root; fails the test when there is none of type T.
template <class T = QWidget>
T* childNamed(QObject* root, const QString& name) {
    T* found = root ? root->findChild<T*>(name) : nullptr;
    if (!found) ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

// Lets queued events run (deferred deletions too).
void processEvents();
// Runs events until the window is the active one; false when that takes over two seconds.
bool waitForActiveWindow(QWidget* window);
// form.show() and waits for its window to become active.
void showAndActivate(Form& form);

// A key pressed and released in the window that holds widget; it goes to that window's focus control.
void pressKey(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// Types the characters into widget, which must have the focus.
void typeText(QWidget* widget, const QString& text);
void pressTab(QWidget* inWindow, bool backwards = false);
// A left click in the middle of the widget (or at a point of it): press, then release.
void clickOn(QWidget* widget, QPoint at = QPoint(-1, -1));
void doubleClickOn(QWidget* widget, QPoint at = QPoint(-1, -1));

// As after the main menu's first start: the data folder is there and the shared state names it.
void useDataFolder();

// How often the program end was asked for since the test began (the test main records it).
int programEndRequests();
