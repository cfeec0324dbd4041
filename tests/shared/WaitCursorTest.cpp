/*
 * Checks that clsWaitCursor turns pointer numbers into Qt override cursors and cleans up after
 * itself. SetCursor changes the application-wide override, which the tests read back through
 * shownShape() and screenPointer().
 */
#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include "platform/PointerService.h"
#include "shared/clsWaitCursor.h"
#include "tests/support/ErrorNumber.h"

namespace {
// Gives -1, which is no real shape, when no override is set, so a missing cursor cannot pass for
// an arrow.
Qt::CursorShape shownShape() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::CursorShape(-1);
}
}  // namespace

TEST(WaitCursor, KeepsOneOverrideAndTheDestructorLeavesNone) {
    {
        clsWaitCursor wait;
        wait.SetCursor(11);
        EXPECT_EQ(shownShape(), Qt::WaitCursor);
        wait.SetCursor(13);
        EXPECT_EQ(shownShape(), Qt::BusyCursor);
        // Qt stacks override cursors. One restore empties the stack here, so the second SetCursor
        // replaced the first override and did not push another.
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        wait.SetCursor(11);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, EveryPointerNumberHasItsShapeAndOthersAreInvalid) {
    struct Case {
        int number;
        Qt::CursorShape shape;
    } cases[] = {{1, Qt::ArrowCursor},      {2, Qt::CrossCursor},   {3, Qt::IBeamCursor},
                 {7, Qt::SizeVerCursor},    {9, Qt::SizeHorCursor}, {11, Qt::WaitCursor},
                 {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},   {14, Qt::WhatsThisCursor}};
    clsWaitCursor wait;
    for (const Case& c : cases) {
        wait.SetCursor(c.number);
        EXPECT_EQ(shownShape(), c.shape) << c.number;
        EXPECT_EQ(screenPointer(), c.number);
    }
    for (int invalid : {-1, 16, 99}) {
        EXPECT_EQ(errorNumberOf([&] { wait.SetCursor(invalid); }), 380) << invalid;
        // A refused number leaves the pointer as the last valid case set it, 14.
        EXPECT_EQ(shownShape(), Qt::WhatsThisCursor) << invalid;
    }
    // Zero takes the override away altogether, which differs from 1, the arrow.
    wait.SetCursor(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(screenPointer(), 0);
}
