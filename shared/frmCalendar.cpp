/*
 * Lets the user pick a date from a one-month grid in a modal window. GetDate stores the starting
 * date in mCurrentDate, places the window beside the cursor and waits in showModal; key, mouse and
 * label handlers move mCurrentDate meanwhile, nearly all through Move_To_Date, which passes it on
 * to the MonthGrid. The grid only draws; the form turns clicks into days with mCells, the same
 * cell sizes that Form_Load gives the grid, so drawing and hit testing agree. mAccepted is cleared
 * on load, and GetDate reads it after the window closes to decide whether the date is handed back.
 */
#include "shared/frmCalendar.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"
#include "shared/FormExit.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/WindowPlacement.h"

namespace {

// The grid keeps no finished colours: paintEvent resolves these through the widget's palette each
// time it paints.
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonShadow = 0x80000010;
constexpr uint32_t kButtonText = 0x80000012;
constexpr uint32_t k3DHighlight = 0x80000014;

// Twips: at 15 to the pixel the grid is 195 by 81 pixels. MonthGrid starts with cells cut from
// this size, until Form_Load measures the control itself.
constexpr double kGridWidth = 2925;
constexpr double kGridHeight = 1215;
constexpr double kDesignWidth = 3180;

// The year counts too, so March of one year and March of the next are different months.
bool sameMonth(DayNumber a, DayNumber b) {
    const Ymd x = ymdOf(a);
    const Ymd y = ymdOf(b);
    return x.year == y.year && x.month == y.month;
}

// Beside the cursor, on the screen that holds it.
void placeBesideCursor(QWidget* window, QPoint cursor) {
    // A cursor position that lies on no screen falls back to the primary one; without any screen
    // the window stays where it is.
    QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = outerSize(window);
    // pickerPlacement counts from the screen's own corner, so the corner is taken off here and
    // added back below. With a screen starting at x = 1920 and the cursor at 2000 it gets 80,
    // answers 82 when there is room, and the window opens at 2002.
    const PixelPoint place = pickerPlacement(
        cursor.x() - area.left(), cursor.y() - area.top(), static_cast<int32_t>(pixelsToTwips(outer.width())),
        static_cast<int32_t>(pixelsToTwips(outer.height())), static_cast<int32_t>(pixelsToTwips(area.width())),
        static_cast<int32_t>(pixelsToTwips(area.height())));
    moveFrameTo(window, QPoint(area.left() + place.x, area.top() + place.y));
}

QLabel* addStepLabel(QWidget* client, const QString& name, double left, double width, const QString& caption,
                     const QString& tip) {
    auto* label = addControl<QLabel>(client, name, left, 60, width, 270);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    return label;
}

}  // namespace

// ---- the grid ----

MonthGrid::MonthGrid(QWidget* parent)
    : QWidget(parent), date_(kZeroDate), grid_(static_cast<int>(kGridWidth), static_cast<int>(kGridHeight)) {
    setFocusPolicy(Qt::StrongFocus);
}

void MonthGrid::setDate(DayNumber date) {
    if (sameMonth(date, date_)) {
        // Only the frame moves: the old cell and the new one.
        const QRect before = frameCell().adjusted(-1, -1, 1, 1);
        // frameCell reads date_, so the old cell has to be taken before this assignment and the
        // new one after it.
        date_ = date;
        update(before);
        update(frameCell().adjusted(-1, -1, 1, 1));
        return;
    }
    date_ = date;
    update();
}

void MonthGrid::setGrid(const CalendarGrid& grid) {
    grid_ = grid;
    update();
}

// Corners on whole pixels, so that neighbouring cells share their edges as the frame lines do.
QRect MonthGrid::cellRect(GridCell cell) const {
    // A QRect built from two corners includes both, so the right() of one cell is the left() of
    // the next, and width() is one more than the distance between the edges.
    const int w = grid_.cellWidth();
    const int h = grid_.cellHeight();
    return QRect(QPoint(twipsToPixels(cell.column * w), twipsToPixels(cell.row * h)),
                 QPoint(twipsToPixels((cell.column + 1) * w), twipsToPixels((cell.row + 1) * h)));
}

QRect MonthGrid::frameCell() const { return cellRect(CalendarGrid::cellOf(date_)); }

std::vector<MonthGrid::DayText> MonthGrid::dayTexts() const {
    // Read once, so that the whole month is judged against the same day even if midnight passes
    // meanwhile.
    const DayNumber today = todayDate();
    const bool todaysMonth = sameMonth(date_, today);
    const int offset = CalendarGrid::offset(date_);
    const int days = CalendarGrid::daysInMonth(date_);
    std::vector<DayText> texts;
    texts.reserve(static_cast<size_t>(days));
    for (int d = 1; d <= days; ++d) {
        // The cell's place counted along the rows from the top left, with offset blank cells
        // before day 1. With an offset of 3, day 1 is at 3 (column 3, row 0) and day 12 at 14
        // (column 0, row 2). The longest case, offset 6 and 31 days, ends at 36, in the sixth row.
        const int k = d - 1 + offset;
        texts.push_back({d, cellRect({k % 7, k / 7}), todaysMonth && d == dayOf(today)});
    }
    return texts;
}

QFont MonthGrid::dayFont(bool bold) const {
    QFont f = font();
    // A cell is about 13 pixels high.
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& colors = palette();
    // Filled outside the try, so that a date error still leaves a painted background.
    p.fillRect(rect(), colorFromValue(kButtonFace, colors));
    // Painting runs inside Qt, which must see no exception; every date shown is in range.
    try {
        p.setPen(colorFromValue(kButtonText, colors));
        for (const DayText& text : dayTexts()) {
            p.setFont(dayFont(text.bold));
            const QRect& c = text.cell;
            // The size is taken from the edges, not from width() and height(), which would count
            // the shared edge as well and shift the centre.
            p.drawText(QRectF(c.left(), c.top(), c.right() - c.left(), c.bottom() - c.top()), Qt::AlignCenter,
                       QString::number(text.day));
        }
        // From the bottom-left corner: up, right, down, left; shadow above and left: sunken.
        const QRect c = frameCell();
        p.setPen(colorFromValue(kButtonShadow, colors));
        p.drawLine(c.left(), c.bottom(), c.left(), c.top());
        p.drawLine(c.left(), c.top(), c.right(), c.top());
        // Lines include both end points, so the highlight, drawn second, takes the two corners it
        // shares with the shadow: top right and bottom left.
        p.setPen(colorFromValue(k3DHighlight, colors));
        p.drawLine(c.right(), c.top(), c.right(), c.bottom());
        p.drawLine(c.right(), c.bottom(), c.left(), c.bottom());
    } catch (const RuntimeError&) {
    }
}

// ---- the window ----

class frmCalendar& frmCalendar() {
    // The function hides the class of the same name, so the type must be written with the class
    // keyword.
    return theForm<class frmCalendar>();
}

void frmCalendar::createControls(frmCalendarControls& ui, QMainWindow* window, QWidget* client) {
    useDialogFrame(window);
    setCaption("Double click for Date");
    setClientSizeTwips(kDesignWidth, 1695);
    // Needs the caption and the client height set above: it measures the one and keeps the other.
    fitCaption();

    // The grid first: it is the only control that takes the focus.
    ui.picMonth = addControl<MonthGrid>(client, "picMonth", 120, 390, kGridWidth, kGridHeight);
    ui.picMonth->setFocus();

    // The labels stand edge to edge in one row: 120 + 300 = 420, 420 + 270 = 690, and so on up to
    // 3060.
    ui.LabelPrevYear = addStepLabel(client, "LabelPrevYear", 120, 300, "<<", "Go to previous year.");
    ui.lblPrev = addStepLabel(client, "lblPrev", 420, 270, "<", "Go to previous month.");
    ui.lblMonth = addControl<QLabel>(client, "lblMonth", 690, 60, 1800, 270);
    ui.lblMonth->setAlignment(Qt::AlignCenter);
    QFont bold = ui.lblMonth->font();
    bold.setBold(true);
    ui.lblMonth->setFont(bold);
    ui.lblNext = addStepLabel(client, "lblNext", 2490, 270, ">", "Go to next month.");
    ui.LabelNextYear = addStepLabel(client, "LabelNextYear", 2760, 300, ">>", "Go to next year.");

    onKeyDown(ui.picMonth, [this](int16_t& keyCode, int16_t shift) { picMonth_KeyDown(keyCode, shift); });
    onMouseDown(ui.picMonth, [this](int16_t b, int16_t s, double x, double y) { picMonth_MouseDown(b, s, x, y); });
    onDblClick(ui.picMonth, [this] { picMonth_DblClick(); });
    onMouseDown(ui.LabelPrevYear,
                [this](int16_t b, int16_t s, double x, double y) { LabelPrevYear_MouseDown(b, s, x, y); });
    onDblClick(ui.LabelPrevYear, [this] { LabelPrevYear_DblClick(); });
    onMouseDown(ui.lblPrev, [this](int16_t b, int16_t s, double x, double y) { lblPrev_MouseDown(b, s, x, y); });
    onDblClick(ui.lblPrev, [this] { lblPrev_DblClick(); });
    onMouseDown(ui.lblNext, [this](int16_t b, int16_t s, double x, double y) { lblNext_MouseDown(b, s, x, y); });
    onDblClick(ui.lblNext, [this] { lblNext_DblClick(); });
    onMouseDown(ui.LabelNextYear,
                [this](int16_t b, int16_t s, double x, double y) { LabelNextYear_MouseDown(b, s, x, y); });
    onDblClick(ui.LabelNextYear, [this] { LabelNextYear_DblClick(); });
}

void frmCalendar::Form_Load() {
    MonthGrid* grid = ui().picMonth;
    // Measured from the control rather than taken from the constants, because its size was rounded
    // to whole pixels when it was placed.
    mCells = CalendarGrid(static_cast<int>(pixelsToTwips(grid->width())), static_cast<int>(pixelsToTwips(grid->height())));
    grid->setGrid(mCells);
    showMonth();
    // An acceptance left over from an earlier showing would make GetDate report a date after a
    // cancel.
    mAccepted = false;
}

bool frmCalendar::GetDate(DayNumber& date, const QString& caption) {
    // Checked before anything changes, so a refused date leaves the picker as it was.
    if (!isDateInRange(date)) raiseRuntimeError(ErrInvalidCall);
    // Taken before the window is prepared, so the place follows where the mouse was at the call.
    const QPoint cursor = QCursor::pos();
    mCurrentDate = date;
    if (!caption.isEmpty()) {
        setCaption(caption);
        fitCaption();
    }
    showMonth();
    // Comes after the caption, which may have widened the window and so changed the outer size
    // used for the placement.
    placeBesideCursor(window(), cursor);
    showModal();
    // Browsing changes mCurrentDate freely; the caller's date is written only here.
    if (mAccepted) date = mCurrentDate;
    return mAccepted;
}

// Wider than the design where the title bar needs it; the grid and the labels keep their places.
void frmCalendar::fitCaption() {
    QMainWindow* top = window();
    // Starts from the design width each time, so a shorter caption also makes the window narrower
    // again.
    top->setFixedSize(std::max(twipsToPixels(kDesignWidth), titleBarWidth(caption())), top->height());
}

void frmCalendar::showMonth() {
    ui().lblMonth->setText(QString::fromStdString(formatDate(mCurrentDate, "mmmm yyyy")));
    ui().picMonth->setDate(mCurrentDate);
}

// Takes the date unchecked: stepDays and stepMonths test the range first, and a click stays within
// the month shown.
void frmCalendar::Move_To_Date(DayNumber newDate) {
    // Compared before mCurrentDate is overwritten; afterwards the two would always match and the
    // month label would go stale.
    const bool monthChanges = !sameMonth(newDate, mCurrentDate);
    mCurrentDate = newDate;
    if (monthChanges)
        showMonth();
    else
        ui().picMonth->setDate(mCurrentDate);
}

void frmCalendar::stepMonths(int months) {
    // The step works on a copy, so a refused one leaves mCurrentDate alone.
    DayNumber target = mCurrentDate;
    if (CalendarGrid::stepMonths(target, months)) Move_To_Date(target);
}

// Like the month steps, a day step off the calendar's ends is ignored rather than an error.
void frmCalendar::stepDays(int days) {
    // A step may cross into another month: from January 31 one day on is February 1, and
    // Move_To_Date then renews the label too.
    if (isDateInRange(mCurrentDate + days)) Move_To_Date(mCurrentDate + days);
}

// Movement keys are set to 0, which the caller sees through the reference, even when the step
// itself was ignored at the calendar's end. Enter, Escape and the rest go back unchanged.
void frmCalendar::picMonth_KeyDown(int16_t& keyCode, int16_t) {
    switch (keyCode) {
    case KeyCode::Right: stepDays(1); keyCode = 0; break;
    case KeyCode::Left: stepDays(-1); keyCode = 0; break;
    case KeyCode::Down: stepDays(7); keyCode = 0; break;
    case KeyCode::Up: stepDays(-7); keyCode = 0; break;
    case KeyCode::PageDown: stepMonths(1); keyCode = 0; break;
    case KeyCode::PageUp: stepMonths(-1); keyCode = 0; break;
    case KeyCode::Return: mAccepted = true; break;
    case KeyCode::Escape: Unload_Form(*this); break;
    default: break;
    }
}

void frmCalendar::picMonth_MouseDown(int16_t, int16_t, double x, double y) {
    // mCells measures in twips, and so must x and y. nearbyint rounds halves to the even number by
    // default: 412.5 gives 412. A result of 0 means a cell without a day, and the click is
    // ignored.
    const int day = mCells.dayAt(mCurrentDate, static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
    if (day == 0) return;
    Move_To_Date(dateFromYmd(yearOf(mCurrentDate), monthOf(mCurrentDate), day));
}

void frmCalendar::picMonth_DblClick() {
    // Set before the unload, since GetDate reads it as soon as the modal showing ends. The date
    // accepted is mCurrentDate, which the first press of the double click has already moved.
    mAccepted = true;
    Unload_Form(*this);
}

void frmCalendar::LabelPrevYear_MouseDown(int16_t button, int16_t, double, double) {
    // A year is one step of 12 months, checked as a whole: near the calendar's start it can be
    // refused while a single month back still works.
    if (button == 1) stepMonths(-12);
}
void frmCalendar::LabelPrevYear_DblClick() { stepMonths(-12); }
void frmCalendar::lblPrev_MouseDown(int16_t button, int16_t, double, double) {
    if (button == 1) stepMonths(-1);
}
void frmCalendar::lblPrev_DblClick() { stepMonths(-1); }
void frmCalendar::lblNext_MouseDown(int16_t button, int16_t, double, double) {
    if (button == 1) stepMonths(1);
}
void frmCalendar::lblNext_DblClick() { stepMonths(1); }
void frmCalendar::LabelNextYear_MouseDown(int16_t button, int16_t, double, double) {
    if (button == 1) stepMonths(12);
}
void frmCalendar::LabelNextYear_DblClick() { stepMonths(12); }

// Every close, by code or by the close box, leaves the exit-on-close flag clear. The unload
// already under way ignores this second one.
void frmCalendar::Form_Unload(bool&) { Unload_Form(*this); }
