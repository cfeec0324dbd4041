#pragma once
// What the shared window helpers do not drive: mouse moves, the right button and the context
// menu a right click opens, through the window system as a user's.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/qt_window_helpers.h"

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace user_input {
// Far apart from each other and from the shared helpers' clicks: never a double click.
inline int nextTime() {
    static int time = 900000;
    return time += 1000;
}

inline void send(QWidget* widget, QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                 int time) {
    QWidget* top = widget->window();
    top->winId();
    const QPointF local = widget->mapTo(top, QPointF(at));
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), state, button, type, Qt::NoModifier, time);
}
}  // namespace user_input

// The mouse moved onto a point of the widget, no button held.
inline void mouseTo(QWidget* widget, QPoint at) {
    user_input::send(widget, at, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, user_input::nextTime());
    processEvents();
}

// A right click on the box; act runs on the context menu that opens (nullptr when none does), as
// the user's next step. A menu that holds up the click until it closes is acted on from within.
inline void withContextMenu(QLineEdit* box, const std::function<void(QMenu*)>& act) {
    bool acted = false;
    QTimer whileOpen;
    whileOpen.setInterval(50);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        if (acted || !QApplication::activePopupWidget()) return;
        acted = true;
        act(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
    whileOpen.start();
    const QPoint at = box->rect().center();
    const int time = user_input::nextTime();
    user_input::send(box, at, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress, time);
    user_input::send(box, at, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease, time + 10);
    processEvents();
    whileOpen.stop();
    if (!acted) act(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the context menu stayed open";
}

// Picks an item of a menu by its access key.
inline void pickByAccessKey(QMenu* menu, Qt::Key key, const char* letter) {
    ASSERT_TRUE(menu) << "no menu opened";
    pressKey(menu, key, Qt::NoModifier, QString::fromLatin1(letter));
}

// The clipboard's text pasted into the box by its context menu's Paste.
inline void pasteFromContextMenu(QLineEdit* box, const QString& clipboardText) {
    QApplication::clipboard()->setText(clipboardText);
    withContextMenu(box, [](QMenu* menu) {
        ASSERT_TRUE(menu) << "no context menu opened";
        bool listed = false;
        for (const QAction* item : menu->actions())
            listed = listed || item->text().startsWith(QStringLiteral("&Paste"));
        EXPECT_TRUE(listed) << "the context menu has no Paste";
        pickByAccessKey(menu, Qt::Key_P, "p");
    });
}
