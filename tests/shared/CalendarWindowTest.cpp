/*
 * Tests the date picker: keys, label presses, day cells, closing, placement and painting. Tests of
 * a shown picker go through pick, which queues a callback and then calls GetDate; that call does
 * not return until the picker closes, so the callback acts on it from inside. moveFrom builds on
 * pick and reads the date and month label before the picker is gone. The picker is reached through
 * frmCalendar() throughout, so pick unloads what a callback leaves open before the next case
 * starts. The painting tests skip GetDate and examine the grid's image or its day texts.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <set>

#include "platform/Colors.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/frmCalendar.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

DayNumber mdy(int month, int day, int year) { return dateFromYmd(year, month, day); }

std::string shown(DayNumber d) { return formatDate(d, "mm-dd-yyyy"); }

MonthGrid* grid() { return frmCalendar().ui().picMonth; }

// The middle of a grid cell, in pixels of the grid (cells are 415 x 200 twips).
QPoint cellCentre(int column, int row) { return QPoint((column * 415 + 207) / 15, (row * 200 + 100) / 15); }

// GetDate from date; act runs while the picker is shown and active. A picker that act leaves
// open is closed afterwards, so that the test goes on.
bool pick(DayNumber& date, const std::function<void()>& act, const QString& caption = QString()) {
    // The timer has to be set before GetDate, which blocks: its event loop is what fires the
    // callback. The lambda holds its own copy of act.
    QTimer::singleShot(0, [act] {
        // The class keyword names the type here, because plain frmCalendar finds the accessor
        // function.
        class frmCalendar& picker = frmCalendar();
        EXPECT_TRUE(waitForActiveWindow(picker.window()));
        act();
        // act may have closed the picker itself, as the Esc and close box cases do.
        if (picker.isLoaded()) picker.unload();
    });
    return frmCalendar().GetDate(date, caption);
}

// Keys and label presses go through the window system into the shown picker.
void press(Qt::Key key) { pressKey(grid(), key); }

// Where a move ended: the picker's current date and the text of its month label, kept apart so
// that a label that lags behind the date is noticed.
struct Moved {
    DayNumber date;
    std::string month;
};

// Shows the picker on start, lets act move it, and tells where it ended.
Moved moveFrom(DayNumber start, const std::function<void()>& act) {
    // Zeroed, so a callback that never ran shows up as a wrong date and an empty month.
    Moved result{};
    // start is this function's own copy, so whatever GetDate writes into it does not reach the
    // caller's case table.
    pick(start, [&] {
        act();
        // Read before pick gets to unload the picker.
        result = {frmCalendar().currentDate(), frmCalendar().ui().lblMonth->text().toStdString()};
        EXPECT_EQ(grid()->date(), result.date) << "the grid shows another date than the window";
    });
    return result;
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    DayNumber start;
    DayNumber expected;
    const char* month;
};

// Left and right step one day, up and down seven, page up and page down one month. A month step
// keeps the day where it can and otherwise takes the month's last day: 31 March 2020 goes back to
// 29 February. The calendar runs from 1 January 100 to 31 December 9999, and a step that would
// leave it is dropped, not shortened: 5 January 100 less a week stays on the 5th.
TEST(DatePickerKeys, MoveTheFrameByDayWeekAndMonth) {
    const KeyCase cases[] = {
        {"right into the next month", Qt::Key_Right, mdy(1, 31, 2021), mdy(2, 1, 2021), "February 2021"},
        {"left into the previous month", Qt::Key_Left, mdy(3, 1, 2021), mdy(2, 28, 2021), "February 2021"},
        {"down across a leap day", Qt::Key_Down, mdy(2, 28, 2020), mdy(3, 6, 2020), "March 2020"},
        {"up from the 3rd", Qt::Key_Up, mdy(3, 3, 2021), mdy(2, 24, 2021), "February 2021"},
        {"page up from the 31st", Qt::Key_PageUp, mdy(3, 31, 2021), mdy(2, 28, 2021), "February 2021"},
        {"page up into a leap February", Qt::Key_PageUp, mdy(3, 31, 2020), mdy(2, 29, 2020), "February 2020"},
        {"page down from 31 January", Qt::Key_PageDown, mdy(1, 31, 2021), mdy(2, 28, 2021), "February 2021"},
        {"page down into the next year", Qt::Key_PageDown, mdy(12, 15, 2021), mdy(1, 15, 2022), "January 2022"},
        {"another key does nothing", Qt::Key_Home, mdy(6, 15, 2021), mdy(6, 15, 2021), "June 2021"},
        {"right past the last day", Qt::Key_Right, mdy(12, 31, 9999), mdy(12, 31, 9999), "December 9999"},
        {"page down past the last month", Qt::Key_PageDown, mdy(12, 15, 9999), mdy(12, 15, 9999), "December 9999"},
        {"left before the first day", Qt::Key_Left, mdy(1, 1, 100), mdy(1, 1, 100), "January 0100"},
        {"up before the first day", Qt::Key_Up, mdy(1, 5, 100), mdy(1, 5, 100), "January 0100"},
        {"page up before the first month", Qt::Key_PageUp, mdy(1, 20, 100), mdy(1, 20, 100), "January 0100"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Moved moved = moveFrom(c.start, [&] { press(c.key); });
        EXPECT_EQ(shown(moved.date), shown(c.expected));
        EXPECT_EQ(moved.month, c.month);
    }
    // Looked at once after the loop, so a message from any of the cases fails the test.
    EXPECT_TRUE(recordedMessages().messages.empty()) << "a step off the calendar raised an error";
}

struct LabelCase {
    const char* name;
    const char* label;
    bool doubleClick;
    DayNumber start;
    DayNumber expected;
};

// A step that lands past the end of a month takes its last day, and the next step starts from that
// day. A double click on lblNext from 31 January 2021 therefore goes to 28 February and on to 28
// March, not to 31 March. Year steps follow the same rule: 29 February 2020 becomes the 28th in
// 2019 and 2021.
TEST(DatePickerMouse, StepLabelsStepMonthsAndYearsKeepingTheLastDay) {
    const LabelCase cases[] = {
        {"next month from 31 January", "lblNext", false, mdy(1, 31, 2021), mdy(2, 28, 2021)},
        {"previous month from 31 March", "lblPrev", false, mdy(3, 31, 2021), mdy(2, 28, 2021)},
        {"next year from a leap day", "LabelNextYear", false, mdy(2, 29, 2020), mdy(2, 28, 2021)},
        {"previous year from a leap day", "LabelPrevYear", false, mdy(2, 29, 2020), mdy(2, 28, 2019)},
        {"a double click steps twice", "lblNext", true, mdy(1, 31, 2021), mdy(3, 28, 2021)},
        {"a double click steps two years back", "LabelPrevYear", true, mdy(5, 15, 2021), mdy(5, 15, 2019)},
        {"no year after 9999", "LabelNextYear", false, mdy(6, 10, 9999), mdy(6, 10, 9999)},
        {"no month after December 9999", "lblNext", false, mdy(12, 31, 9999), mdy(12, 31, 9999)},
        {"no year before 100", "LabelPrevYear", false, mdy(6, 10, 100), mdy(6, 10, 100)},
        {"no month before January 100", "lblPrev", false, mdy(1, 31, 100), mdy(1, 31, 100)},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Moved moved = moveFrom(c.start, [&] {
            // Looked up while the picker is shown, so the press goes to a label of the window that
            // is open now.
            auto* label = childNamed<QLabel>(frmCalendar().window(), c.label);
            if (c.doubleClick)
                doubleClickOn(label);
            else
                clickOn(label);
        });
        EXPECT_EQ(shown(moved.date), shown(c.expected));
        // The label must match the expected date's month, which also covers steps that stay put at
        // either end of the calendar.
        EXPECT_EQ(moved.month, formatDate(c.expected, "mmmm yyyy"));
    }
    EXPECT_TRUE(recordedMessages().messages.empty()) << "a step off the calendar raised an error";
}

// The handlers are called directly with button values other than the left one's; 15 June has to
// survive both a month step and a year step.
TEST(DatePickerMouse, OnlyTheLeftButtonStepsOnALabel) {
    const Moved moved = moveFrom(mdy(6, 15, 2021), [] {
        frmCalendar().lblNext_MouseDown(2, 0, 30, 30);
        frmCalendar().LabelPrevYear_MouseDown(4, 0, 30, 30);
    });
    EXPECT_EQ(shown(moved.date), "06-15-2021");
}

// June 2021 begins on a Tuesday: the first two cells of the first row are empty.
TEST(DatePickerMouse, APressMovesToTheDayUnderThePointerAndAnEmptyCellDoesNothing) {
    struct Case {
        const char* name;
        QPoint at;
        DayNumber expected;
    };
    // With Sunday in column 0 and 1 June in column 2, a cell holds day row * 7 + column - 1.
    // Column 3 of row 1 gives 7 + 3 - 1 = 9, and column 3 of row 4 gives 30. Column 4 of row 4
    // would be 31 and column 0 of row 0 would be -1, so both are empty and the date stays on the
    // 15th.
    const Case cases[] = {
        {"fourth column, second row", cellCentre(3, 1), mdy(6, 9, 2021)},
        {"first day", cellCentre(2, 0), mdy(6, 1, 2021)},
        {"last day", cellCentre(3, 4), mdy(6, 30, 2021)},
        {"empty cell before the first", cellCentre(0, 0), mdy(6, 15, 2021)},
        {"empty cell after the last", cellCentre(4, 4), mdy(6, 15, 2021)},
        {"empty sixth row", cellCentre(0, 5), mdy(6, 15, 2021)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Moved moved = moveFrom(mdy(6, 15, 2021), [&] { clickOn(grid(), c.at); });
        EXPECT_EQ(shown(moved.date), shown(c.expected));
    }
    // Any button moves; the handler gets twips.
    const Moved moved = moveFrom(mdy(6, 15, 2021), [] {
        // Pixels (179, 33) become twips (2685, 495). Divided by the cell size of 415 x 200 that is
        // column 6, row 2, which holds 14 + 6 - 1 = 19.
        const QPoint at = cellCentre(6, 2);
        frmCalendar().picMonth_MouseDown(2, 0, at.x() * 15, at.y() * 15);
    });
    EXPECT_EQ(shown(moved.date), "06-19-2021");
}

TEST(DatePicker, TheCellsAreTheGridLessOnePixelInSevenColumnsAndSixRows) {
    // Loading is enough to read the cell size; GetDate would block until the picker closed.
    frmCalendar().load();
    // (2925 - 15) / 7 and (1215 - 15) / 6, whole twips.
    EXPECT_EQ(frmCalendar().cellWidth(), 415);
    // The heights divide evenly, 1200 / 6, while the widths do not: 2910 / 7 drops a remainder of
    // 5 twips. Tests that turn cells into pixels rely on both numbers.
    EXPECT_EQ(frmCalendar().cellHeight(), 200);
}

// How a picker ends: the date it returns, the caller's date and the exit-on-close flag.
struct CloseCase {
    const char* name;
    std::function<void()> act;
    // What GetDate returns.
    bool accepted;
    // The caller's date afterwards: the framed day if accepted, otherwise the 15 June it started
    // with.
    DayNumber date;
};

// Enter marks the choice as accepted but leaves the picker open; the date is taken when it closes.
// That is why Enter, Down and Esc from 15 June return the 22nd and not the 15th. Esc or the close
// box without an Enter returns false and leaves the caller's date alone even though the frame has
// moved. A double click accepts and closes at once, and on an empty cell it accepts the day
// already framed.
TEST(DatePicker, ReturnsTheFramedDateOnlyWhenAcceptedAndEveryCloseClearsTheExitFlag) {
    const CloseCase cases[] = {
        {"Enter then Esc", [] { press(Qt::Key_Right); press(Qt::Key_Return); press(Qt::Key_Escape); }, true,
         mdy(6, 16, 2021)},
        {"Esc alone", [] { press(Qt::Key_Right); press(Qt::Key_Escape); }, false, mdy(6, 15, 2021)},
        {"close box alone", [] { press(Qt::Key_Right); frmCalendar().window()->close(); }, false, mdy(6, 15, 2021)},
        {"Enter then the close box", [] { press(Qt::Key_Left); press(Qt::Key_Enter); frmCalendar().window()->close(); },
         true, mdy(6, 14, 2021)},
        {"Enter, a later move, then Esc", [] { press(Qt::Key_Return); press(Qt::Key_Down); press(Qt::Key_Escape); },
         true, mdy(6, 22, 2021)},
        {"double click on a day", [] { doubleClickOn(grid(), cellCentre(3, 1)); }, true, mdy(6, 9, 2021)},
        {"double click on an empty cell", [] { doubleClickOn(grid(), cellCentre(0, 0)); }, true, mdy(6, 15, 2021)},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each case, so that finding it false afterwards proves this close cleared it.
        ModMain().SessionState.gEndOnClose = true;
        DayNumber date = mdy(6, 15, 2021);
        bool leftOpen = false;
        const bool accepted = pick(date, [&] {
            c.act();
            // Noted right after the act, because pick unloads an open picker and would hide that
            // the act failed to close it.
            leftOpen = frmCalendar().isLoaded();
        });
        EXPECT_FALSE(leftOpen) << "the picker did not close";
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(shown(date), shown(c.date));
        EXPECT_FALSE(ModMain().SessionState.gEndOnClose);
        EXPECT_FALSE(frmCalendar().isLoaded());
    }
    // A close that honoured the exit flag before clearing it would show up here as a request to
    // end the program.
    EXPECT_EQ(programEndRequests(), 0);
}

TEST(DatePicker, CaptionIsTheGivenOneOrTheDefault) {
    DayNumber date = mdy(6, 15, 2021);
    QString caption;
    // pick passes a null caption here, which selects the default title. The title is copied inside
    // the callback, while the window exists.
    pick(date, [&] { caption = frmCalendar().window()->windowTitle(); });
    EXPECT_EQ(caption, "Double click for Date");
    pick(date, [&] { caption = frmCalendar().window()->windowTitle(); }, "Start Date");
    EXPECT_EQ(caption, "Start Date");
}

TEST(DatePicker, ADateOffTheCalendarIsAnError) {
    // One day past the last date the calendar holds.
    DayNumber date = mdy(12, 31, 9999) + 1;
    try {
        // Called without pick: the error is raised before a picker is shown, so a queued callback
        // would be left over for a later event loop.
        frmCalendar().GetDate(date);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_FALSE(frmCalendar().isVisible());
}

// The offscreen screen; the picker's outer edge sits 2 pixels beside the cursor, or 20 below it.
TEST(DatePickerPlacement, OpensBelowRightOfTheCursorAndFlipsAtTheScreenEdges) {
    // The cases are built from the real screen size, so the flips do not depend on one fixed
    // resolution.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        const char* name;
        QPoint cursor;
        bool flipsLeft;
        bool flipsUp;
    };
    const Case cases[] = {
        {"room on both sides", QPoint(100, 100), false, false},
        {"near the right edge", QPoint(screen.width() - 10, 100), true, false},
        {"near the bottom edge", QPoint(100, screen.height() - 10), false, true},
        {"near the bottom-right corner", QPoint(screen.width() - 10, screen.height() - 10), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cursor has to be in place before GetDate opens the picker, since the position is
        // worked out from it.
        QCursor::setPos(c.cursor);
        DayNumber date = mdy(6, 15, 2021);
        QRect frame;
        pick(date, [&] { frame = frmCalendar().window()->frameGeometry(); });
        // An empty frame means the callback never ran, and the edge checks below would say nothing
        // useful.
        ASSERT_FALSE(frame.isEmpty());
        // Left plus width is the first pixel past the frame; QRect::right() would be one less.
        // With the cursor at width - 10, a flipped picker therefore ends at width - 12.
        if (c.flipsLeft)
            EXPECT_EQ(frame.left() + frame.width(), c.cursor.x() - 2);
        else
            EXPECT_EQ(frame.left(), c.cursor.x() + 2);
        if (c.flipsUp)
            EXPECT_EQ(frame.top() + frame.height(), c.cursor.y() - 2);
        else
            EXPECT_EQ(frame.top(), c.cursor.y() + 20);
        EXPECT_TRUE(screen.contains(frame)) << "the picker leaves the screen";
    }
}

// ---- painting ----

class PaintedGrid : public testing::Test {
protected:
    // The grid as painted, showing date.
    QImage paint(DayNumber date) {
        frmCalendar().Move_To_Date(date);
        // grab renders the widget into a pixmap, so the grid need not be on the screen.
        return grid()->grab().toImage();
    }
    QRgb colorAt(const QImage& image, int x, int y) { return image.pixel(x, y); }
    // Resolved through the grid's own palette, so the comparison holds under whatever colours the
    // platform style uses.
    QRgb face() { return colorFromValue(0x8000000F, grid()->palette()).rgb(); }

    // Rows of cells holding any ink, judged inside the cells, away from their edges.
    int inkedRows(const QImage& image) {
        // A set, so a row counts once however many of its pixels differ from the background.
        std::set<int> rows;
        for (int row = 0; row < 6; ++row) {
            // Row 1 starts at pixel 13 and is scanned from 15 to 24. The margin of two keeps
            // horizontal frame edges from inking a neighbouring row; the frame's upright edges do
            // cross the scan, but in a row that already holds the framed day.
            const int top = (row * 200) / 15 + 2;
            const int bottom = ((row + 1) * 200) / 15 - 2;
            for (int y = top; y <= bottom; ++y)
                for (int x = 0; x < (7 * 415) / 15; ++x)
                    if (colorAt(image, x, y) != face()) rows.insert(row);
        }
        return static_cast<int>(rows.size());
    }
};

// The rows needed are the empty cells before the 1st plus the days, divided by 7 and rounded up.
// From a Saturday, 6 + 31 = 37 and 6 + 30 = 36 both need six rows; from a Thursday, 4 + 31 = 35
// just fits five. A February from a Sunday takes four rows with 28 days and five with 29.
TEST_F(PaintedGrid, MonthsFillSixOrFourRows) {
    struct Case {
        const char* name;
        DayNumber month;
        int rows;
    };
    const Case cases[] = {
        {"31 days from a Saturday", mdy(8, 1, 2020), 6},
        {"30 days from a Saturday", mdy(9, 1, 2018), 6},
        {"31 days from a Thursday", mdy(10, 1, 2020), 5},
        {"February from a Sunday", mdy(2, 1, 2015), 4},
        {"February from a Sunday, again", mdy(2, 1, 2026), 4},
        {"leap February from a Sunday", mdy(2, 1, 2004), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inkedRows(paint(c.month)), c.rows);
    }
}

TEST_F(PaintedGrid, TheFrameOnTheCurrentDateIsSunken) {
    const QImage image = paint(mdy(6, 9, 2021));
    const QRect cell = grid()->frameCell();
    const QRgb shadow = colorFromValue(0x80000010, grid()->palette()).rgb();
    const QRgb highlight = colorFromValue(0x80000014, grid()->palette()).rgb();
    // If the palette gave both the same colour, a raised frame and a sunken one would look alike.
    ASSERT_NE(shadow, highlight);
    // The edges are sampled at their middle, away from the corners where the two colours meet.
    const int midX = cell.center().x();
    const int midY = cell.center().y();
    EXPECT_EQ(colorAt(image, cell.left(), midY), shadow);
    EXPECT_EQ(colorAt(image, midX, cell.top()), shadow);
    EXPECT_EQ(colorAt(image, cell.right(), midY), highlight);
    EXPECT_EQ(colorAt(image, midX, cell.bottom()), highlight);
    // The frame sits on the 9th: fourth column (1245 twips), second row (200 twips).
    EXPECT_EQ(cell.left(), 83);
    EXPECT_EQ(cell.top(), 13);

    // Moving within the month takes the frame off the old cell.
    const QImage moved = paint(mdy(6, 10, 2021));
    // Only the old left and top edges are sampled, because the frame of the 10th starts next to
    // the old right edge.
    EXPECT_EQ(colorAt(moved, cell.left(), midY), face());
    EXPECT_EQ(colorAt(moved, midX, cell.top()), face());
    // One pixel in from the corner, on the top edge of the new frame.
    EXPECT_EQ(colorAt(moved, grid()->frameCell().left() + 1, grid()->frameCell().top()), shadow);
}

TEST_F(PaintedGrid, TodayIsBoldOnlyInTodaysMonthAndYear) {
    const DayNumber today = todayDate();
    const auto boldDays = [](DayNumber shownDate) {
        frmCalendar().Move_To_Date(shownDate);
        std::vector<int> days;
        for (const MonthGrid::DayText& t : grid()->dayTexts())
            if (t.bold) days.push_back(t.day);
        return days;
    };
    EXPECT_EQ(boldDays(today), std::vector<int>{dayOf(today)});
    // Frames another day of the same month: the 2nd if today is the 1st, otherwise yesterday. The
    // bold day must stay today's and not follow the frame.
    EXPECT_EQ(boldDays(addDays(today, dayOf(today) == 1 ? 1 : -1)), std::vector<int>{dayOf(today)});
    EXPECT_TRUE(boldDays(addMonths(today, 1)).empty());
    // Twelve months away has the same month number, so this and the next check fail if the year is
    // not compared.
    EXPECT_TRUE(boldDays(addMonths(today, -12)).empty());
    EXPECT_TRUE(boldDays(addMonths(today, 12)).empty());
    EXPECT_GT(grid()->dayFont(true).weight(), grid()->dayFont(false).weight());
}

}  // namespace
