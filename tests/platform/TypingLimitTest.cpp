/*
 * Checks that a box with a typing limit cuts what the user enters by keys, clipboard, context menu
 * or drop, but not what code writes. The table of ways holds one function for each route, and the
 * main test runs every starting text through every route. The fixture shows a TinyForm and gives
 * its limited box the focus first, since key events are meant for the focused control.
 */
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
#include "tests/platform/UserInput.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// Drops text from another application on the box.
void dropOn(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    // Near the right edge, behind the short texts used here, so the drop goes in at the end of the
    // text.
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A real drag enters the widget before it drops, so the events are sent in that order.
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    processEvents();
}

class TypingLimit : public testing::Test {
protected:
    void SetUp() override {
        // A widget gets the keyboard focus only in an active window, so this comes before
        // setFocus.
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
         // The last argument is the control character that Ctrl+V carries as its text.
         pressKey(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
     }},
    {"Shift+Insert", [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         pressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the context menu", [](QLineEdit* box, const QString& text) { pasteFromContextMenu(box, text); }},
    {"a drop", [](QLineEdit* box, const QString& text) { dropOn(box, text); }, false},
    {"the keys", [](QLineEdit* box, const QString& text) { typeText(box, text); }},
};

// The box takes four characters in all, so "ab" leaves room for two and "123456" is cut to "12".
// With "abcd" selected, all four places become free and "1234" goes in.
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
            // A drop leaves the selected text in place, so the full box would have no room and the
            // expected "1234" could not come about.
            if (c.selectAll && !way.replacesSelection) continue;
            // Every round starts afresh, as text set by code replaces whatever the last way left.
            box()->setText(c.before);
            box()->setFocus();
            processEvents();
            // end(false) moves the cursor behind the text without selecting it, so new text is
            // added and replaces nothing.
            if (c.selectAll) box()->selectAll(); else box()->end(false);
            way.put(box(), c.text);
            EXPECT_EQ(box()->text().toStdString(), c.after) << way.name << ": " << c.before << " + " << c.text;
        }
    }
}

TEST_F(TypingLimit, TextWrittenByCodeIsNotCut) {
    // QLineEdit's own maxLength would cut this text as well, so the limit cannot simply be
    // replaced by it.
    box()->setText("123456789");
    EXPECT_EQ(box()->text(), "123456789");
    box()->insert("0");
    EXPECT_EQ(box()->text(), "1234567890");
}

TEST_F(TypingLimit, TheContextMenuStillDoesItsOtherWork) {
    box()->setText("abcd");
    box()->selectAll();
    // Cutting has to empty the box and fill the clipboard even when the box is at its limit.
    withContextMenu(box(), [](QMenu* menu) { pickByAccessKey(menu, Qt::Key_T, "t"); });  // Cut
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abcd");
}

}  // namespace
