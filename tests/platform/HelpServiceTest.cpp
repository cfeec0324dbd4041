/*
 * Checks the help viewer against real pages: the fixture writes numbered HTML files into a help
 * folder below the program folder and shows a plain window that asks for them. showTopic() turns a
 * context number into the page of that name, shows it in one reused viewer and attaches that
 * viewer to the window that asked. Tests fetch the viewer through openViewers() and watch its
 * destruction with a QPointer. The chosen topic folder and the open viewer outlast a single call,
 * so TearDown resets both for the next test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "platform/AppPaths.h"
#include "platform/HelpService.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

const QString kMissing = QString::fromUtf8(kHelpTopicMissingText);

// Topic pages written into the program folder's help folder; a plain window asks for them.
class HelpTopics : public testing::Test {
protected:
    // The folder is emptied first, so a page left by an interrupted run cannot stand in for a
    // topic that a test expects to be missing. A failed ASSERT in SetUp keeps the test body from
    // running.
    void SetUp() override {
        helpFolder = QDir(programFolder()).filePath("help");
        QDir(helpFolder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(helpFolder));
        // The link is relative, so it resolves to the page for topic 15 in the same folder.
        writeTopic(1, "Main Menu", "<p>Start of every check.</p><p><a href=\"15.html\">Reports</a></p>");
        writeTopic(15, "Report Windows", "<p>Every check ends in a report.</p>");
        owner = std::make_unique<QWidget>();
        owner->setWindowTitle("owner");
        owner->resize(300, 200);
        owner->show();
        processEvents();
    }
    // The viewer is closed and the default folder restored before the owner goes. The pages are
    // removed last, when no window shows them any more.
    void TearDown() override {
        HelpService::closeAll();
        HelpService::setTopicFolder(QString());
        owner.reset();
        processEvents();
        QDir(helpFolder).removeRecursively();
    }

    // The title element supplies the part of the viewer's caption after the dash. Truncate lets a
    // topic be rewritten, and the QFile destructor flushes and closes the page on return, so a
    // following showTopic() reads it whole.
    void writeTopic(int number, const QString& title, const QString& body) {
        QFile page(QDir(helpFolder).filePath(QString::number(number) + ".html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write(("<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body +
                    "</body></html>")
                       .toUtf8());
    }

    // The one open viewer; fails the test when there is not exactly one.
    HelpViewer* theViewer() {
        const QList<HelpViewer*> open = HelpService::openViewers();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and callers get null to check.
        EXPECT_EQ(open.size(), 1);
        return open.size() == 1 ? open.front() : nullptr;
    }

    // Without exactly one viewer the text is empty, so a contains() check fails instead of
    // following a null pointer.
    QString shownText() {
        HelpViewer* viewer = theViewer();
        return viewer ? viewer->browser()->toPlainText() : QString();
    }

    QString helpFolder;
    std::unique_ptr<QWidget> owner;
};

TEST_F(HelpTopics, EachContextNumberShowsItsOwnPageAndTitle) {
    const struct {
        int contextNumber;
        const char* title;
        const char* text;
    } cases[] = {
        {1, "CorvaneWin Help - Main Menu", "Start of every check."},
        {15, "CorvaneWin Help - Report Windows", "Every check ends in a report."},
    };
    for (const auto& c : cases) {
        // The second pass asks while the viewer of the first is still open. theViewer() fails on
        // two, so the page has to change in place.
        HelpService::showTopic(owner.get(), c.contextNumber);
        processEvents();
        HelpViewer* viewer = theViewer();
        ASSERT_NE(viewer, nullptr) << c.contextNumber;
        EXPECT_EQ(viewer->contextNumber(), c.contextNumber);
        EXPECT_EQ(viewer->windowTitle(), c.title);
        EXPECT_TRUE(viewer->browser()->toPlainText().contains(c.text)) << c.contextNumber;
        EXPECT_TRUE(viewer->isVisible());
    }
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(HelpTopics, TheTopicFolderCanBeChosen) {
    // Placed below the help folder so that the recursive removal in TearDown takes it away too.
    const QString other = QDir(programFolder()).filePath("help/other");
    ASSERT_TRUE(QDir().mkpath(other));
    QFile page(QDir(other).filePath("1.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Elsewhere</title></head><body>From the chosen folder.</body></html>");
    // The QFile lives until the end of the test, so without this close the text could still sit in
    // its buffer when the page is read.
    page.close();

    HelpService::setTopicFolder(other);
    HelpService::showTopic(owner.get(), 1);
    EXPECT_TRUE(shownText().contains("From the chosen folder."));
    // A null string returns to the default folder. Topic 1 was just shown from the other folder,
    // so the page has to be looked up again and not reused because its number is unchanged.
    HelpService::setTopicFolder(QString());
    HelpService::showTopic(owner.get(), 1);
    EXPECT_TRUE(shownText().contains("Start of every check."));
}

TEST_F(HelpTopics, AMissingTopicShowsANotAvailablePage) {
    // SetUp writes no page 7. A viewer opens all the same, with the fixed text, a caption without
    // a topic title and the number that was asked for.
    HelpService::showTopic(owner.get(), 7);
    processEvents();
    HelpViewer* viewer = theViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->browser()->toPlainText().trimmed(), kMissing);
    EXPECT_EQ(viewer->windowTitle(), "CorvaneWin Help");
    EXPECT_EQ(viewer->contextNumber(), 7);
    EXPECT_TRUE(recordedMessages().messages.empty());

    // Written later, the page is read when it is asked for again.
    writeTopic(7, "Tiered", "<p>Now there.</p>");
    HelpService::showTopic(owner.get(), 7);
    EXPECT_TRUE(shownText().contains("Now there."));
    EXPECT_EQ(theViewer()->windowTitle(), "CorvaneWin Help - Tiered");
}

TEST_F(HelpTopics, TheOpenViewerIsReusedAndRaised) {
    HelpService::showTopic(owner.get(), 1);
    const QPointer<HelpViewer> first = theViewer();
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitForActiveWindow(first));

    // The owner is made active first, so that the wait after the next topic proves that
    // showTopic() brought the viewer forward and not that it had stayed active.
    owner->activateWindow();
    ASSERT_TRUE(waitForActiveWindow(owner.get()));
    HelpService::showTopic(owner.get(), 15);
    EXPECT_EQ(theViewer(), first.data());
    EXPECT_TRUE(shownText().contains("Every check ends in a report."));
    EXPECT_TRUE(waitForActiveWindow(first));

    // Asked from another window, the same viewer goes with that window.
    QWidget second;
    second.show();
    HelpService::showTopic(&second, 1);
    EXPECT_EQ(theViewer(), first.data());
    // The viewer is now a child of this local window. Qt deletes children with their parent, so it
    // goes when the test ends, before TearDown runs.
    EXPECT_EQ(first->parentWidget(), &second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(shownText().contains("Start of every check."));
}

TEST_F(HelpTopics, TheViewerGoesWithItsOwnerWindow) {
    QPointer<QWidget> child = new QWidget(owner.get());
    HelpService::showTopic(child, 1);  // a control asks: its window owns the viewer
    const QPointer<HelpViewer> viewer = theViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->parentWidget(), owner.get());

    // Hiding the owner and destroying it are different: the viewer stays on screen after the first
    // and is deleted with the second.
    owner->hide();
    processEvents();
    EXPECT_TRUE(viewer->isVisible());

    owner.reset();
    processEvents();
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(HelpService::openViewers().empty());
    // With no asking widget at all, a new viewer still opens after the old one went with its
    // owner.
    HelpService::showTopic(nullptr, 15);
    EXPECT_TRUE(shownText().contains("Every check ends in a report."));
}

TEST_F(HelpTopics, CloseAllClosesTheViewer) {
    HelpService::closeAll();  // none open: nothing to do

    HelpService::showTopic(owner.get(), 1);
    const QPointer<HelpViewer> viewer = theViewer();
    ASSERT_TRUE(viewer);
    owner->hide();  // an owner out of sight does not keep its viewer open
    HelpService::closeAll();
    processEvents();
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(HelpService::openViewers().empty());

    HelpService::showTopic(owner.get(), 15);
    EXPECT_TRUE(shownText().contains("Every check ends in a report."));
}

TEST_F(HelpTopics, EscClosesTheViewerAndTheNextTopicOpensANewOne) {
    HelpService::showTopic(owner.get(), 1);
    const QPointer<HelpViewer> viewer = theViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(waitForActiveWindow(viewer));
    // The key goes to the browser inside the viewer, so it has to close the whole window even
    // though a child widget receives it.
    pressKey(viewer->browser(), Qt::Key_Escape);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(HelpService::openViewers().empty());

    HelpService::showTopic(owner.get(), 15);
    EXPECT_TRUE(shownText().contains("Every check ends in a report."));
}

TEST_F(HelpTopics, ALinkOpensTheLinkedTopicWithBackAndForward) {
    HelpService::showTopic(owner.get(), 1);
    HelpViewer* viewer = theViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(waitForActiveWindow(viewer));
    auto* back = viewer->findChild<QAction*>("helpBack");
    auto* forward = viewer->findChild<QAction*>("helpForward");
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());

    // find() returns a cursor that selects the word. Moving it two characters in puts the click
    // inside the link, since the rectangle at the start of the selection lies on its edge.
    // cursorRect() is in viewport coordinates, which is why the viewport is clicked.
    QTextCursor link = viewer->browser()->document()->find("Reports");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    clickOn(viewer->browser()->viewport(), viewer->browser()->cursorRect(link).center());
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Every check ends in a report."));
    EXPECT_EQ(viewer->windowTitle(), "CorvaneWin Help - Report Windows");
    EXPECT_TRUE(back->isEnabled());

    // Going through the history must update the caption along with the page, although showTopic()
    // is not called again.
    back->trigger();
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Start of every check."));
    EXPECT_EQ(viewer->windowTitle(), "CorvaneWin Help - Main Menu");
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_TRUE(viewer->browser()->toPlainText().contains("Every check ends in a report."));
}

TEST_F(HelpTopics, TheViewerOfAModalWindowTakesInput) {
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    processEvents();
    // Topic 14 has no page, which is enough here because the test is about input. Qt blocks other
    // windows while an application modal one is open but spares its children, so the viewer needs
    // the modal window as its parent.
    HelpService::showTopic(&modal, 14);
    const QPointer<HelpViewer> viewer = theViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(waitForActiveWindow(viewer));
    // A key from the desktop reaches it (a blocked window would not see it).
    pressKey(viewer->browser(), Qt::Key_Escape);
    EXPECT_TRUE(viewer.isNull());
}

TEST(HelpViewerPosition, BesideTheOwnerWhereTheScreenHasRoomElseOverIt) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize viewer(640, 560);
    // The first owner covers x 100 to 399, so the viewer starts at 400 and ends within 1280. In
    // the second, 1100 + 640 is too wide, so it goes to 700 - 640 = 60. In the third neither side
    // fits: QRect::center() gives (599, 399), and taking off half the viewer, 320 and 280, leaves
    // (279, 119).
    const struct {
        QRect owner;
        QPoint at;
    } cases[] = {
        {{100, 100, 300, 200}, {400, 100}},   // right of it
        {{700, 100, 400, 300}, {60, 100}},    // no room on the right: left of it
        {{100, 100, 1000, 600}, {279, 119}},  // room on neither side: over its middle
        {{100, 800, 300, 200}, {400, 464}},   // beside it, pulled up onto the screen
        {{-300, -40, 1800, 300}, {279, 0}},   // over it, its title bar on the screen
    };
    // The last two cases limit the height. 800 + 560 passes the bottom at 1024, so y becomes 1024
    // - 560 = 464. The owner at y -40 has its centre at 109, and 109 - 280 is above the screen, so
    // y becomes 0.
    for (const auto& c : cases)
        EXPECT_EQ(helpViewerPosition(c.owner, viewer, screen), c.at) << c.owner.x() << "," << c.owner.y();
    // The screen area may start below 0, as with a bar 30 pixels high at the top. The answer stays
    // in global coordinates, so a place that already fits is not shifted by that offset.
    EXPECT_EQ(helpViewerPosition({100, 100, 300, 200}, viewer, QRect(0, 30, 1280, 994)), QPoint(400, 100));
}

TEST_F(HelpTopics, TheViewerOpensBesideTheWindowThatAskedForIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A small window near the left edge leaves the room on its right.
    owner->resize(120, 100);
    owner->move(screen.left() + 10, screen.top() + 40);
    processEvents();
    HelpService::showTopic(owner.get(), 1);
    HelpViewer* viewer = theViewer();
    ASSERT_NE(viewer, nullptr);
    const QRect ownerFrame = owner->frameGeometry();
    // QRect::right() is left + width - 1, so the first free column is one further. Frames are
    // compared, not client areas, so the borders of the two windows touch without overlapping.
    EXPECT_EQ(viewer->frameGeometry().topLeft(), QPoint(ownerFrame.right() + 1, ownerFrame.top()));

    // Asked from a window at the right edge, the viewer goes to its left.
    QWidget right;
    right.resize(100, 100);
    right.move(screen.right() - 110, screen.top() + 200);
    right.show();
    processEvents();
    HelpService::showTopic(&right, 15);
    // The reused viewer has to move when another window asks, not just change its page.
    ASSERT_EQ(theViewer(), viewer);
    const QRect rightFrame = right.frameGeometry();
    EXPECT_EQ(viewer->frameGeometry().topRight(), QPoint(rightFrame.left() - 1, rightFrame.top()));
    EXPECT_TRUE(screen.contains(viewer->frameGeometry()));
}

TEST_F(HelpTopics, ComingBackFromTheViewerIsNoActivationOfOurWindow) {
    TinyForm form;
    showAndActivate(form);
    form.takeEvents();

    HelpService::showTopic(form.window(), 1);
    const QPointer<HelpViewer> viewer = theViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(waitForActiveWindow(viewer));
    // The viewer is a child of the form's window, yet it must not be taken for part of that form.
    EXPECT_EQ(Form::of(viewer), nullptr);
    pressKey(viewer->browser(), Qt::Key_Escape);
    // Focus returns to the form from a window that is not a Form. The log was emptied before the
    // viewer opened, so an Activate event found below would come from this return.
    form.window()->activateWindow();
    ASSERT_TRUE(waitForActiveWindow(form.window()));

    const auto events = form.takeEvents();
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.find("Activate") != std::string::npos; }));
    form.unload();
}

}  // namespace
