#pragma once
// The date picker: one month as a grid of day numbers, shown modal beside the mouse cursor.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/Form.h"
#include "shared/core/CalendarGrid.h"
#include "shared/core/Dates.h"

class QLabel;

// The grid of picMonth: day numbers centred in their cells, Sunday first, six rows at most, and a
// sunken frame on the current date.
class MonthGrid : public QWidget {
    Q_OBJECT

public:
    explicit MonthGrid(QWidget* parent = nullptr);

    // The current date (its month is shown) and the cell sizes in twips.
    void setDate(DayNumber date);
    DayNumber date() const { return date_; }
    void setGrid(const CalendarGrid& grid);

    struct DayText {
        int day;
        QRect cell;   // pixels, as cellRect
        bool bold;    // today, while today's month is shown
    };
    std::vector<DayText> dayTexts() const;
    // The cell of the current date in pixels.
    QRect frameCell() const;
    QFont dayFont(bool bold) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The cell's edges on whole pixels: left, top, right and bottom are where its frame lines lie.
    QRect cellRect(GridCell cell) const;

    DayNumber date_;
    CalendarGrid grid_;
};

struct frmCalendarControls {
    QLabel* LabelPrevYear = nullptr;
    QLabel* lblPrev = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblNext = nullptr;
    QLabel* LabelNextYear = nullptr;
    MonthGrid* picMonth = nullptr;
};

class frmCalendar : public FormWithControls<frmCalendarControls> {
public:
    frmCalendar() : FormWithControls(QStringLiteral("frmCalendar")) {}

    // Shows the picker modal from date; true, with the picked date written back, when the
    // examiner accepted one (Enter or double click); false, date untouched, otherwise.
    // Error 5 when date lies outside the calendar.
    bool GetDate(DayNumber& date, const QString& caption = QString());

    DayNumber currentDate() const { return mCurrentDate; }
    // Twips.
    int cellWidth() const { return mCells.cellWidth(); }
    int cellHeight() const { return mCells.cellHeight(); }

    void picMonth_KeyDown(int16_t& keyCode, int16_t shift);
    void picMonth_MouseDown(int16_t button, int16_t shift, double x, double y);
    void picMonth_DblClick();
    // Left button presses on the step labels step; each double click steps once more.
    void LabelPrevYear_MouseDown(int16_t button, int16_t shift, double x, double y);
    void LabelPrevYear_DblClick();
    void lblPrev_MouseDown(int16_t button, int16_t shift, double x, double y);
    void lblPrev_DblClick();
    void lblNext_MouseDown(int16_t button, int16_t shift, double x, double y);
    void lblNext_DblClick();
    void LabelNextYear_MouseDown(int16_t button, int16_t shift, double x, double y);
    void LabelNextYear_DblClick();
    void Move_To_Date(DayNumber newDate);

protected:
    void createControls(frmCalendarControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // A month or year step; one that would leave the calendar is ignored.
    void stepMonths(int months);
    void stepDays(int days);
    void showMonth();
    void fitCaption();

    DayNumber mCurrentDate = kZeroDate;
    bool mAccepted = false;
    CalendarGrid mCells{0, 0};
};

class frmCalendar& frmCalendar();
