/*
 * Checks how a message style becomes a real QMessageBox, what MsgBox hands to the installed
 * service, and which window owns a box. show() blocks until the box is answered, so the helpers
 * queue a zero timer first; its callback runs in the box's own event loop, copies what it sees
 * into a struct and closes the box. The MsgBox test reads the recording service instead of a box
 * on screen.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <set>

#include "platform/QtMessageService.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// Filled while the box is open, because the box is gone once show() has returned. escClosed is set
// just on the path where no button is named.
struct Shown {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::set<QMessageBox::StandardButton> buttons;
    Qt::TextFormat format = Qt::AutoText;
    bool escClosed = false;
};

// Shows the message, notes what the box shows, then presses a button (or Esc when none).
int showAndAnswer(const std::string& prompt, int style, const std::string& title, QMessageBox::StandardButton press,
                  Shown& shown) {
    // Capturing by reference works because show() below keeps this function's frame alive while
    // the callback runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.text = box->text();
        shown.title = box->windowTitle();
        shown.icon = box->icon();
        shown.format = box->textFormat();
        for (QAbstractButton* b : box->buttons()) shown.buttons.insert(box->standardButton(b));
        if (press == QMessageBox::NoButton) {
            pressKey(box, Qt::Key_Escape);
            shown.escClosed = !box->isVisible();
            // A box that ignores Esc is closed here, so the test fails on escClosed instead of
            // waiting for ever.
            if (box->isVisible()) box->done(0);
        } else {
            box->button(press)->click();
        }
    });
    return QtMessageService().show(prompt, style, title);
}

TEST(QtMessageBox, ShowsTheIconButtonsAndTitleOfTheStyle) {
    using B = QMessageBox;
    // A style is the sum of a button set and an icon. NoButton as the press means Esc, which
    // answers Ok when that is the sole button and Cancel when there is one. An empty title shows
    // the application's title.
    struct Case {
        int style;
        const char* title;
        B::StandardButton press;
        int answer;
        B::Icon icon;
        std::set<B::StandardButton> buttons;
        const char* shownTitle;
    } cases[] = {
        {Msg::OkOnly, "", B::Ok, Msg::Ok, B::NoIcon, {B::Ok}, "CorvaneWin21"},
        {Msg::OkOnly + Msg::Exclamation, "Key Entry Error", B::NoButton, Msg::Ok, B::Warning, {B::Ok}, "Key Entry Error"},
        {Msg::YesNo + Msg::Question, "Corvane Calculator", B::No, Msg::No, B::Question, {B::Yes, B::No},
         "Corvane Calculator"},
        {Msg::OkCancel + Msg::Critical, "Error", B::NoButton, Msg::Cancel, B::Critical, {B::Ok, B::Cancel}, "Error"},
        {Msg::YesNoCancel + Msg::Information, "T", B::Yes, Msg::Yes, B::Information, {B::Yes, B::No, B::Cancel}, "T"},
        {Msg::AbortRetryIgnore, "T", B::Ignore, Msg::Ignore, B::NoIcon, {B::Abort, B::Retry, B::Ignore}, "T"},
        {Msg::RetryCancel, "T", B::Retry, Msg::Retry, B::NoIcon, {B::Retry, B::Cancel}, "T"},
    };
    for (const auto& c : cases) {
        Shown shown;
        EXPECT_EQ(showAndAnswer("Message", c.style, c.title, c.press, shown), c.answer) << c.style;
        EXPECT_EQ(shown.icon, c.icon) << c.style;
        EXPECT_EQ(shown.buttons, c.buttons) << c.style;
        EXPECT_EQ(shown.title.toStdString(), c.shownTitle) << c.style;
        if (c.press == B::NoButton) {
            EXPECT_TRUE(shown.escClosed) << c.style;
        }
    }
}

TEST(QtMessageBox, CarriageReturnsBreakLinesAndTextIsNotMarkup) {
    Shown shown;
    // Each lone \r becomes one line break, but \r\n must become one and not two, so the pair has
    // to be recognised as a unit. The tags stay in the text and are shown as typed.
    showAndAnswer("Run-time error '11':\r\rDivision by zero\r\n<b>x</b>", Msg::OkOnly, "", QMessageBox::Ok, shown);
    EXPECT_EQ(shown.text, "Run-time error '11':\n\nDivision by zero\n<b>x</b>");
    EXPECT_EQ(shown.format, Qt::PlainText);
}

TEST(QtMessageBox, MsgBoxGoesThroughTheInstalledServiceWithTheApplicationTitle) {
    EXPECT_EQ(MsgBox("Enter valid number of days", Msg::Exclamation), Msg::Ok);
    // An ASSERT, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Enter valid number of days");
    EXPECT_EQ(recordedMessages().messages[0].style, Msg::Exclamation);
    EXPECT_EQ(recordedMessages().messages[0].title, "CorvaneWin21");
}

// What the window system is told about a box: its owner, its frame, where it stands.
struct Placement {
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QRect frame;
};

Placement showAndPlace() {
    Placement seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.parent = box->parentWidget();
        // windowHandle() is null for a widget without a native window, so it is checked before its
        // transient parent is read.
        seen.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        seen.flags = box->windowFlags();
        seen.modality = box->windowModality();
        seen.frame = box->frameGeometry();
        box->done(0);
    });
    QtMessageService().show("Please enter a valid Disclosed APY value", Msg::Exclamation, "Key Entry Error");
    return seen;
}

class MessageOwner : public testing::Test {
protected:
    // Runs after the forms local to the test are destroyed, so what they left in the shared form
    // state does not reach the next test.
    void TearDown() override {
        resetFormsForTests();
        processEvents();
    }
};

TEST_F(MessageOwner, TheBoxIsAModalDialogOfTheActiveWindowCentredOverIt) {
    TinyForm form;
    showAndActivate(form);
    form.window()->move(40, 60);
    processEvents();

    const Placement seen = showAndPlace();
    EXPECT_EQ(seen.parent, form.window());
    EXPECT_EQ(seen.transientParent, form.window()->windowHandle());
    // The mask strips the hint bits, leaving the window type to compare; the hints are tested one
    // by one below.
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(seen.flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(seen.flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(seen.flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    const QPoint offCentre = seen.frame.center() - form.window()->frameGeometry().center();
    // Halving odd widths and heights in whole pixels can move a centre slightly, so a total offset
    // of 2 over both axes is accepted.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

TEST_F(MessageOwner, WithNoActiveWindowOfOursTheVisibleOneShownLastOwnsTheBox) {
    // The forms are shown in this order. gone is shown last but hidden, so it is passed over and
    // second owns the box; once second hides, the choice falls back to first, and then to no
    // parent.
    TinyForm first("frmFirst"), second("frmSecond"), gone("frmGone");
    showAndActivate(first);
    showAndActivate(second);
    showAndActivate(gone);
    gone.hide();  // our active window hides: no window of ours is active
    processEvents();
    ASSERT_EQ(Form::activeForm(), nullptr);

    EXPECT_EQ(showAndPlace().parent, second.window());
    second.hide();
    EXPECT_EQ(showAndPlace().parent, first.window());
    first.hide();
    EXPECT_EQ(showAndPlace().parent, nullptr);  // nothing of ours to belong to
}

TEST_F(MessageOwner, AWindowOfOursThatIsNotAFormOwnsTheBoxWhenItHasTheFocus) {
    TinyForm form;
    showAndActivate(form);
    // With the form hidden there is no visible form to fall back on, so the owner has to come from
    // the plain window that holds the focus.
    form.hide();
    QWidget viewer;
    viewer.setFocusPolicy(Qt::StrongFocus);
    viewer.show();
    ASSERT_TRUE(waitForActiveWindow(&viewer));
    viewer.setFocus();
    EXPECT_EQ(showAndPlace().parent, &viewer);
}

}  // namespace
