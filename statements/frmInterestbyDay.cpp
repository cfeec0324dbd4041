/*
 * Lays out the daily balance window, wires its boxes and sets it up for the number of days in the
 * period. Balances live in arrays for the whole period, and the boxes show one page of them at a
 * time. Loading first checks the day count, then decides whether the arrays are made fresh, loaded
 * from the ledger or collected pass, or kept, and only then shows page one. Closing by the close
 * box asks first when something was entered.
 */
#include "statements/frmInterestbyDay.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/HelpService.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/WindowMenus.h"
#include "shared/clsFormCenter.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"

namespace {

// All positions and sizes in this block are in twips.
constexpr double kClientWidth = 10875, kClientHeight = 7260;
// A balance box shows 999999999.99 whole and a rate box 999.9999, in DejaVu Sans too.
constexpr double kColumnStep = 3300, kDateLeft = 600, kBalanceLeft = 1200, kRateLeft = 2700;
// One column runs from the day at 600 over the balance, 1200 to 2600, to the rate, 2700 to 3700.
// The next day label stands at 3900, so a wider box soon touches its neighbour.
constexpr double kBalanceWidth = 1400, kRateWidth = 1000;
constexpr double kLineLeft = 500, kLineWidth = 9900;
// Eleven rows end at 1900 + 10 * 400 + 315 = 6215, clear of the buttons at 6620. A twelfth row or
// a larger step would run into them.
constexpr double kFirstRowTop = 1900, kRowStep = 400, kHeadingTop = 1475;
constexpr double kBoxHeight = 315, kLabelHeight = 285, kLabelDrop = 30;
constexpr int kRowsPerColumn = 11;
constexpr uint32_t kHintColor = 0x0000C0;

// Integer division picks the column: rows 0 to 10 give 0, row 11 gives 3300 and row 22 gives 6600.
double columnOffset(int row) { return kColumnStep * (row / kRowsPerColumn); }
// The remainder picks the line within the column: row 12 leaves 1, so its top is 1900 + 400 =
// 2300, beside row 1.
double rowTop(int row) { return kFirstRowTop + kRowStep * (row % kRowsPerColumn); }

// Set 30 twips lower than the given top, which with the height of 285 puts its bottom edge level
// with a box of 315 in the same row.
QLabel* addLabel(QWidget* parent, const QString& name, double left, double top, double width, const QString& caption) {
    return addLabelAt(parent, name, left, top + kLabelDrop, width, kLabelHeight, caption);
}

QLineEdit* addBox(QWidget* parent, const QString& name, double left, double top, double width, const QString& tip) {
    return addBoxAt(parent, name, left, top, width, kBoxHeight, tip);
}

// Undoes only the bold weight inherited from the window font and keeps family and size.
void setNormalWeight(QWidget* control) {
    QFont font = control->font();
    font.setBold(false);
    control->setFont(font);
}

QPushButton* addButton(QWidget* parent, const QString& name, double left, const QString& caption, const QString& tip) {
    auto* button = addButtonAt(parent, name, left, 6620, 1700, 450, caption, tip);
    QFont font = button->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    button->setFont(font);
    return button;
}

QFrame* addLine(QWidget* parent, const char* name, double top) {
    auto* line = addControl<QFrame>(parent, name, kLineLeft, top, kLineWidth, 15);
    line->setFrameShape(QFrame::HLine);
    return line;
}

}  // namespace

class frmInterestbyDay& frmInterestbyDay() {
    return theForm<class frmInterestbyDay>();
}

void frmInterestbyDay::createControls(frmInterestbyDayControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Periodic Statements Average Daily Balance and Interest");
    addHelpMenu(*this, ui, window);
    setClientSizeTwips(kClientWidth, kClientHeight);
    // Set on the client before any control is made, so the controls take over the bold font; day
    // labels, boxes and the hint are then set back to normal weight.
    QFont windowFont = client->font();
    windowFont.setBold(true);
    windowFont.setPointSizeF(8.25);
    client->setFont(windowFont);

    ui.Label1 = addControl<QLabel>(client, "Label1", 0, 120, kClientWidth, 500);
    ui.Label1->setFont(QFont("Arial", 18, QFont::Bold, true));
    ui.Label1->setAlignment(Qt::AlignCenter);
    ui.Label1->setText("Calculation Of Average Daily Balance & Interest");
    ui.lblMinADB = addLabel(client, "lblMinADB", 300, 720, 4800, QString());
    ui.lblMinADB->setAlignment(Qt::AlignCenter);
    ui.lblMinBal = addLabel(client, "lblMinBal", 5300, 720, 5200, QString());
    ui.lblMinBal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.Label2 = addLabel(client, "Label2", 0, 1060, kClientWidth, "Use Tab to advance to next daily balance day");
    ui.Label2->setAlignment(Qt::AlignCenter);
    setNormalWeight(ui.Label2);
    setForeColor(ui.Label2, kHintColor);

    ui.Line1 = addLine(client, "Line1", 1400);
    // Headings use the same column step as the rows, so both move together when the step changes.
    for (int k = 0; k < 3; ++k) {
        ui.Label3[k] = addLabel(client, arrayName("Label3", k), kDateLeft + kColumnStep * k, kHeadingTop, 1700,
                                "Day      Balance");
        ui.lblRate[k] =
            addLabel(client, arrayName("lblRate", k), kRateLeft + kColumnStep * k, kHeadingTop, kRateWidth, "Rate");
    }
    ui.Line2 = addLine(client, "Line2", 1800);

    // Row by row, so that the focus runs balance, rate, next balance.
    for (int r = 0; r < kDailyRows; ++r) {
        // Row numbers run down each column first, so Tab goes down one column before it enters the
        // next.
        const double x = columnOffset(r), top = rowTop(r);
        ui.lblDay[r] = addLabel(client, arrayName("lblDay", r), kDateLeft + x, top, 600, QString());
        setNormalWeight(ui.lblDay[r]);
        ui.txtDayBal[r] =
            addBox(client, arrayName("txtDayBal", r), kBalanceLeft + x, top, kBalanceWidth, "Daily Balance");
        ui.txtRate[r] = addBox(client, arrayName("txtRate", r), kRateLeft + x, top, kRateWidth, "Daily Interest Rate");
        setNormalWeight(ui.txtDayBal[r]);
        setNormalWeight(ui.txtRate[r]);
    }

    ui.cmdPrevious = addButton(client, "cmdPrevious", 787, "&Previous", "Continue to Prior Balances");
    // The window opens on page one, where there is nothing before it.
    ui.cmdPrevious->hide();
    ui.cmdNext = addButton(client, "cmdNext", 2687, "&Next", "Continue to Next Balances");
    ui.cmdContinue = addButton(client, "cmdContinue", 4587, "&Compute ADB", "Exit Average Daily Balance ");
    ui.cmdClear = addButton(client, "cmdClear", 6487, "C&lear Data", "Clear displayed data");
    ui.cmdPrint = addButton(client, "cmdPrint", 8387, "&Print", "Format detail for Printing");

    // The row is captured by value, so each handler keeps its own number after the loop is over.
    // Both key handlers take the key by reference, which lets them change it.
    for (int r = 0; r < kDailyRows; ++r) {
        onGotFocus(ui.txtDayBal[r], [this, r] { txtDayBal_GotFocus(r); });
        onChange(ui.txtDayBal[r], [this, r] { txtDayBal_Change(r); });
        onKeyPress(ui.txtDayBal[r], [this, r](int16_t& k) { txtDayBal_KeyPress(r, k); });
        onLostFocus(ui.txtDayBal[r], [this, r] { txtDayBal_LostFocus(r); });
        onChange(ui.txtRate[r], [this, r] { txtRate_Change(r); });
        onKeyPress(ui.txtRate[r], [this, r](int16_t& k) { txtRate_KeyPress(r, k); });
    }
    onClick(ui.cmdPrevious, [this] { cmdPrevious_Click(); });
    onClick(ui.cmdNext, [this] { cmdNext_Click(); });
    onClick(ui.cmdContinue, [this] { cmdContinue_Click(); });
    onClick(ui.cmdClear, [this] { cmdClear_Click(); });
    onClick(ui.cmdPrint, [this] { cmdPrint_Click(); });
}

// ---- set-up, activation, closing ----

void frmInterestbyDay::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    // Reset before the day check, so the early return below does not leave the value of an earlier
    // showing.
    mLastShowing = DailyHandBack::Nothing;
    ModMainState& s = ModMain();
    auto& u = ui();
    const int days = s.StatementValues.gInterestByDayDays;
    // Without a usable day count nothing below may run: the arrays, the page and the captions all
    // depend on it. The window still opens, with its compute, print and next buttons closed.
    if (!dailyDaysUsable(days)) {
        showMessage("Enter valid number of days", Msg::Exclamation | Msg::OkOnly, "Key Entry Error");
        // Nothing to compute, print or page through.
        u.cmdContinue->setEnabled(false);
        u.cmdPrint->setEnabled(false);
        u.cmdNext->setEnabled(false);
        return;
    }

    // Compares the shared state with the days and the pass held from the last load, so what was
    // entered can survive a reopening when it still fits.
    switch (dailyArraysSetUp(s, mDays, mHeldLedgerPass)) {
    case DailyArraysSetUp::FreshClearingReset:
        freshArrays(true);
        // Lowered only in the case that answers the reset request; a fresh start for another cause
        // leaves the flag as it is.
        s.StatementOptions.gResetDailyData = false;
        break;
    case DailyArraysSetUp::Fresh: freshArrays(true); break;
    case DailyArraysSetUp::LoadLedger: Load_Ledger_Data(); break;
    case DailyArraysSetUp::LoadCollected: Load_Collected_Data(); break;
    case DailyArraysSetUp::Keep: break;
    }
    // Updated after the choice above, which needs the previous pass to tell whether this one has
    // changed.
    mHeldLedgerPass = s.StatementOptions.gLedgerPass;

    mPage = 1;
    // The page number is set first, because the headings and the Next button depend on both the
    // day count and the page.
    const DailyPageChrome chrome = dailyPageChrome(days, mPage);
    // The first column's heading is not touched, while the second and third are shown only when
    // the page needs them.
    u.Label3[1]->setVisible(chrome.columnHeading[1]);
    u.Label3[2]->setVisible(chrome.columnHeading[2]);
    Show_Daily_Page();
    u.lblMinADB->setText(QString::fromStdString(minADBCaption(s.StatementValues.gMinADB)));
    u.lblMinBal->setText(QString::fromStdString(minDailyBalanceCaption(s.StatementValues.gMinDailyBalance)));
    u.cmdNext->setVisible(chrome.nextShown);
}

void frmInterestbyDay::Form_Activate() {
    followRateHeadings();
    // Checked again at every activation, as the day count is shared and may have changed since the
    // load.
    ui().cmdContinue->setEnabled(dailyDaysUsable(ModMain().StatementValues.gInterestByDayDays));
}

void frmInterestbyDay::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    // Only the close box leads to the question; an unload started from code passes through
    // unasked.
    if (mode != UnloadMode::CloseBox) return;
    auto& u = ui();
    // The boxes hold the current page only, so a balance found here adds to the flag and never
    // lowers it; entries on other pages must already have set it.
    for (QLineEdit* box : u.txtDayBal)
        if (!box->text().isEmpty()) bDataEntered = true;
    if (bDataEntered) {
        const int answer = showMessage("Any data you have entered will be lost. Are you sure you want to close this window?",
                                       Msg::YesNo | Msg::Question, "Corvane Calculator");
        // Any answer but Yes keeps the window and its data, and returns before anything is
        // cleared.
        if (answer != Msg::Yes) {
            cancel = true;
            return;
        }
        // Clearing leaves bDataEntered set while the other pass holds a balance.
        pressButton(u.cmdClear);
    }
    Unload_Form(*this);
}

void frmInterestbyDay::Form_Unload(bool&) { Exit_On_Close_Check(); }

void frmInterestbyDay::mnuHelpTopics_Click() { HelpService::showTopic(window(), 14); }

void frmInterestbyDay::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
