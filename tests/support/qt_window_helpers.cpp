/*
 * Feeds keys and mouse clicks into QtGui's window system entry points, so Qt itself finds the
 * receiving widget, moves the focus and resolves shortcuts. Each input call ends by running the
 * queued events, so its effects are there when it returns. Keys go to the focus control of a
 * window, so the window has to be made active first; that is what the activation helpers do. The
 * clicks share one artificial clock, which decides whether two presses form a double click.
 */
#include "tests/support/qt_window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "platform/AppPaths.h"
#include "platform/Form.h"
#include "shared/core/ModMain.h"

// Exported by QtGui for input simulation (the test library uses them the same way).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {
// Time stamp of the last click, in milliseconds. Each click moves it on by 1000, more than Qt's
// usual double click interval, so clicks of two calls, say at 2000 and 3000, stay single ones
// however fast the test runs.
int& mouseTime() {
    static int time = 1000;
    return time;
}

QWindow* windowOf(QWidget* widget) {
    QWidget* top = widget->window();
    // A window that was never shown has no QWindow yet; asking for winId() creates it.
    if (!top->windowHandle()) top->winId();
    return top->windowHandle();
}

void mouseAt(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButtons state, int time) {
    // The point (-1, -1) stands for the middle of the widget, as the default argument of the click
    // helpers.
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(at));
    qt_handleMouseEvent(windowOf(widget), local, top->mapToGlobal(local), state, Qt::LeftButton, type,
                        Qt::NoModifier, time);
}
}  // namespace

void processEvents() {
    // An event handler can post further events or deferred deletions, so there are three rounds.
    // Deferred deletions are sent explicitly because processEvents alone may leave them queued.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
bool runUntilActive(QWidget* window, qint64 timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // Lies far enough back for the first pass to ask at once: 0 - (-1000) is over 100. Later
    // requests are at least 100 ms apart.
    qint64 lastRequest = -1000;
    while (QApplication::activeWindow() != window) {
        if (timer.elapsed() > timeoutMs) return false;
        // Without a window manager (xvfb) a request made before the window is mapped is lost.
        if (timer.elapsed() - lastRequest > 100) {
            lastRequest = timer.elapsed();
            window->activateWindow();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
}  // namespace

bool waitForActiveWindow(QWidget* window) {
    bool active = runUntilActive(window, 300);
    // A hidden window stays Qt's focus window when no other window took the focus from it (the
    // desktop always has one; offscreen and xvfb do not), so showing it again activates nothing.
    // Pass the activation through another window first.
    if (!active && window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle()) {
        QWidget other;
        other.setObjectName("activationRelay");
        other.resize(10, 10);
        other.show();
        // The relay takes the focus, so that the next request for the real window is a change
        // again.
        runUntilActive(&other, 1000);
        other.hide();
    }
    if (!active) active = runUntilActive(window, 2000);
    if (active) processEvents();
    return active;
}

void showAndActivate(Form& form) {
    form.show();
    EXPECT_TRUE(waitForActiveWindow(form.window())) << form.name().toStdString() << " did not become active";
}

void pressKey(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* window = windowOf(inWindow);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    processEvents();
}

void typeText(QWidget* widget, const QString& text) {
    EXPECT_TRUE(widget->hasFocus()) << widget->objectName().toStdString() << " has not the focus";
    for (const QChar c : text) {
        // Qt's key codes for letters are those of the capitals: an "a" is sent as key 0x41 with
        // the text "a".
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        pressKey(widget, Qt::Key(key), Qt::NoModifier, QString(c));
    }
}

void pressTab(QWidget* inWindow, bool backwards) {
    pressKey(inWindow, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void clickOn(QWidget* widget, QPoint at) {
    const int time = (mouseTime() += 1000);
    const QPointer<QWidget> guard(widget);
    mouseAt(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, time);
    // The press may have deleted the widget, for instance by closing its window; then there is
    // nothing left to release on.
    if (guard) mouseAt(widget, at, QEvent::MouseButtonRelease, Qt::NoButton, time);
    processEvents();
}

void doubleClickOn(QWidget* widget, QPoint at) {
    const int time = (mouseTime() += 1000);
    mouseAt(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, time);
    mouseAt(widget, at, QEvent::MouseButtonRelease, Qt::NoButton, time);
    // The second press comes 1 ms after the first at the same point, so QtGui makes the double
    // click out of the two. With a first click at 2000 the stamps are 2000, 2000, 2001, 2001.
    mouseAt(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, time + 1);
    mouseAt(widget, at, QEvent::MouseButtonRelease, Qt::NoButton, time + 1);
    processEvents();
}

// Must come after a reset of the shared state, which would otherwise clear the path again; making
// a folder that exists already does no harm.
void useDataFolder() {
    const QString data = documentsFolder() + "/CorvaneWin21";
    QDir().mkpath(data);
    ModMain().SessionState.gDataPath = data.toStdString();
}
