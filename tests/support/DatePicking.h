#pragma once
// Drives the date picker as the examiner does: a click on a calendar image opens it, and once it
// is shown it goes to the date and accepts it, or is cancelled when there is none.
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "shared/core/Dates.h"
#include "shared/frmCalendar.h"
#include "tests/support/qt_window_helpers.h"

// Gives the date the picker opened on (kZeroDate: it did not open).
inline DayNumber pickWithCalendar(QWidget* image, std::optional<DayNumber> date) {
    DayNumber openedOn = kZeroDate;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&watch, &openedOn, date] {
        class frmCalendar& picker = frmCalendar();
        if (!picker.isVisible()) return;
        watch.stop();
        EXPECT_TRUE(waitForActiveWindow(picker.window()));
        openedOn = picker.currentDate();
        QWidget* grid = picker.ui().picMonth;
        if (date) {
            picker.Move_To_Date(*date);
            pressKey(grid, Qt::Key_Return);
        }
        pressKey(grid, Qt::Key_Escape);
        if (picker.isLoaded()) picker.unload();
    });
    watch.start();
    clickOn(image);
    processEvents();
    return openedOn;
}
