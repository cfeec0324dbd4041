#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/platform/TinyForm.h"
#include "tests/support/qt_window_helpers.h"

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {

// A right click on the box, through the window system; act runs on the context menu that opens
// (nullptr when none does), as the user's next step. A menu that holds up the click until it
// closes is acted on from within.
void withContextMenu(QLineEdit* box, const std::function<void(QMenu*)>& act) {
    static int time = 900000;  // far apart: never a double click
    bool acted = false;
    QTimer whileOpen;
    whileOpen.setInterval(50);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        if (acted || !QApplication::activePopupWidget()) return;
        acted = true;
        act(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
    whileOpen.start();
    QWidget* top = box->window();
    const QPointF local = box->mapTo(top, QPointF(box->rect().center()));
    const QPointF global = top->mapToGlobal(local);
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::RightButton, Qt::RightButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, time += 1000);
    qt_handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::RightButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, time + 10);
    processEvents();
    whileOpen.stop();
    if (!acted) act(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Picks an item of the menu by its access key, as a user does.
void pick(QMenu* menu, Qt::Key key, const char* letter) {
    ASSERT_TRUE(menu) << "no context menu opened";
    pressKey(menu, key, Qt::NoModifier, QString::fromLatin1(letter));
}


// Pastes from the box's own context menu.
void pasteFromContextMenu(QLineEdit* box) {
    withContextMenu(box, [](QMenu* menu) {
        ASSERT_TRUE(menu) << "no context menu opened";
        bool listed = false;
        for (const QAction* item : menu->actions())
            listed = listed || item->text().startsWith(QStringLiteral("&Paste"));
        EXPECT_TRUE(listed) << "the context menu has no Paste";
        pick(menu, Qt::Key_P, "p");
    });
}

// Drops text from another application on the box.
void dropOn(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    processEvents();
}


class TypingLimit : public testing::Test {
protected:
    void SetUp() override {
        showAndActivate(form);
        box()->setFocus();
        processEvents();
        ASSERT_TRUE(box()->hasFocus());
    }
    QLineEdit* box() { return form.ui().txtShort; }

    TinyForm form;
};

struct Way {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> put;  // puts the text in as the user does
    bool replacesSelection = true;                        // a drop goes in beside it
};

const Way kWays[] = {
    {"Ctrl+V", [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         pressKey(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
     }},
    {"Shift+Insert", [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         pressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the context menu", [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         pasteFromContextMenu(box);
     }},
    {"a drop", [](QLineEdit* box, const QString& text) { dropOn(box, text); }, false},
    {"the keys", [](QLineEdit* box, const QString& text) { typeText(box, text); }},
};

TEST_F(TypingLimit, EveryWayTheUserPutsTextInKeepsToTheMostTheBoxTakes) {
    const struct {
        const char* before;
        bool selectAll;
        const char* text;
        const char* after;
    } cases[] = {
        {"", false, "1-2-3456", "1-2-"},  // text from the mouse is not filtered, only cut
        {"ab", false, "123456", "ab12"},
        {"abcd", false, "12", "abcd"},
        {"abcd", true, "123456", "1234"},  // the selection makes room
        {"ab", false, "12", "ab12"},
    };
    for (const Way& way : kWays) {
        for (const auto& c : cases) {
            if (c.selectAll && !way.replacesSelection) continue;
            box()->setText(c.before);
            box()->setFocus();
            processEvents();
            if (c.selectAll) box()->selectAll(); else box()->end(false);
            way.put(box(), c.text);
            EXPECT_EQ(box()->text().toStdString(), c.after) << way.name << ": " << c.before << " + " << c.text;
        }
    }
}

TEST_F(TypingLimit, TextWrittenByCodeIsNotCut) {
    box()->setText("123456789");
    EXPECT_EQ(box()->text(), "123456789");
    box()->insert("0");
    EXPECT_EQ(box()->text(), "1234567890");
}

TEST_F(TypingLimit, TheContextMenuStillDoesItsOtherWork) {
    box()->setText("abcd");
    box()->selectAll();
    withContextMenu(box(), [](QMenu* menu) { pick(menu, Qt::Key_T, "t"); });  // Cut
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abcd");
}

}  // namespace
