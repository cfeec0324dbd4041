/*
 * Builds the data-entry window for regular, stepped and tiered accounts, using one set of controls
 * for all three. createControls lays the widgets out in twips and connects the handlers. Form_Load
 * then runs the setup routine by pressing a hidden button, and Form_Activate chooses the focus and
 * shifts the frames to suit the account type. The type is read from the shared
 * ModMain().AccountOptions, so that record has to be filled before the window loads. While the
 * window object exists it is also registered through setDataEntryBoxes, with two accessors that
 * return the term and balance texts.
 */
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "shared/CalendarImage.h"
#include "shared/WindowMenus.h"
#include "shared/clsFormCenter.h"
#include "shared/core/ModMain.h"

namespace {

// Layout numbers are in twips. The frames end at 2100 + 9500 = 11600, just inside the client width
// of 11775.
constexpr double kClientWidth = 11775, kClientHeight = 7860;
constexpr double kFrameLeft = 2100, kFrameWidth = 9500;
// Rows are 400 apart and boxes 315 high, which leaves 85 between boxes. The row tops are relative
// to the enclosing frame, not to the window.
constexpr double kBoxHeight = 315, kLabelHeight = 285;
constexpr double kRow1 = 300, kRow2 = 700, kRow3 = 1100;
// Labels sit a little lower than the boxes beside them, so that their texts line up.
constexpr double kLabelDrop = 30;

// One top for each movable frame, relative to the client area. The two tables below fill the
// members by position, and since all are doubles a swapped pair would still compile.
struct FrameTops {
    double periodNumber, dateRange, intRateInfo, termDates, intWithDrawal;
};
// Each top must clear the previous frame's height. In the regular set, the rate frame starts at
// 2300 and is 1620 high, so it ends at 3920, before the dates at 4050.
constexpr FrameTops kRegularTops{500, 1450, 2300, 4050, 5350};
// This set starts lower, leaving room for lblAcctInfo, which ends at 720 + 285 = 1005. The gaps
// shrink to 30, and the last frame ends at 5650 + 1170 = 6820, above the buttons at 7200.
constexpr FrameTops kOtherTops{1300, 2050, 2800, 4450, 5650};

// Works on a copy of the widget's own font, so family and size are kept and only the weight
// changes.
QFont boldFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

QLabel* addLabel(QWidget* parent, const QString& name, double left, double top, double width, const QString& caption,
                 bool bold) {
    // For a row at 300 the label runs from 330 to 615, and the 315-high box beside it ends at 615
    // too.
    auto* label = addLabelAt(parent, name, left, top + kLabelDrop, width, kLabelHeight, caption);
    if (bold) label->setFont(boldFont(label));
    return label;
}

QLineEdit* addBox(QWidget* parent, const QString& name, double left, double top, double width, const QString& tip) {
    return addBoxAt(parent, name, left, top, width, kBoxHeight, tip);
}

// Controls placed in a frame are its children, so their positions are relative to it and they
// travel along when Form_Activate moves it.
QGroupBox* addFrame(QWidget* parent, const QString& name, double top, double height, const QString& caption) {
    auto* frame = addControl<QGroupBox>(parent, name, kFrameLeft, top, kFrameWidth, height);
    frame->setTitle(caption);
    return frame;
}

// The row is fixed at 7200 and only the left edge varies. Buttons are 1500 wide and callers step
// by 1680, which leaves 180 between neighbours.
QPushButton* addButton(QWidget* parent, const QString& name, double left, const QString& caption, const QString& tip) {
    auto* button = addButtonAt(parent, name, left, 7200, 1500, 400, caption, tip);
    QFont font = boldFont(button);
    font.setPointSizeF(9.75);
    button->setFont(font);
    return button;
}

// Regular means neither stepped nor tiered. Form_Load uses it for the help context and
// Form_Activate for the frame positions.
bool isRegularAccount(const AccountOptionsRecord& o) { return !o.gAcctStepped && !isTiered(o); }

}  // namespace

// The function has the same name as the class and hides it, so the class keyword is needed
// wherever the type is meant.
class frmAcctRegularStepped& frmAcctRegularStepped() {
    return theForm<class frmAcctRegularStepped>();
}

// Registration comes before any control exists. That works because the two accessors below go
// through ui(), which loads the window when needed.
frmAcctRegularStepped::frmAcctRegularStepped() : FormWithControls(QStringLiteral("frmAcctRegularStepped")) {
    setDataEntryBoxes(this);
}

// Withdraws the pointer so that it does not outlive the window. It is cleared without a check of
// who set it, which relies on there being one such window at a time.
frmAcctRegularStepped::~frmAcctRegularStepped() { setDataEntryBoxes(nullptr); }

// Reading a box loads the window, as touching any of its controls does.
std::string frmAcctRegularStepped::termBoxText() const {
    // The cast is needed because ui() may create the controls and so is not const. The text is
    // returned as typed, with no parsing, so an empty box gives an empty string.
    return const_cast<frmAcctRegularStepped*>(this)->ui().txtTerm->text().toStdString();
}

std::string frmAcctRegularStepped::balanceBoxText() const {
    return const_cast<frmAcctRegularStepped*>(this)->ui().txtBal->text().toStdString();
}

void frmAcctRegularStepped::createControls(frmAcctRegularSteppedControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Account Disclosusres & Advertising APY - Regular, Stepped and Tiered Calculations");

    addEntryMenus(*this, ui, window);
    setClientSizeTwips(kClientWidth, kClientHeight);

    // Banner and entry captions above and beside the frames.
    ui.lblAcctType = addControl<QLabel>(client, "lblAcctType", 4100, 120, 3600, 500);
    QFont banner("Arial");
    banner.setPointSize(18);
    banner.setBold(true);
    banner.setItalic(true);
    ui.lblAcctType->setFont(banner);
    ui.lblAcctType->setAlignment(Qt::AlignCenter);
    ui.lblAcctType->setText("Regular Account");
    ui.lblAcctInfo = addControl<QLabel>(client, "lblAcctInfo", kFrameLeft, 720, kFrameWidth, kLabelHeight);
    ui.lblAcctInfo->setAlignment(Qt::AlignCenter);
    ui.lblAcctInfo->setText("lblacctinfo");
    // These two captions belong to the client area and stay put when the frames move. At 2900 and
    // 3250 they are beside the interest rate frame in both layouts, which spans 2300 to 3920 or
    // 2800 to 4420.
    ui.lblPeriodNumber = addLabel(client, "lblPeriodNumber", 60, 2900, 1920, "Period No.1", true);
    ui.lblHighLowEnd = addLabel(client, "lblHighLowEnd", 60, 3250, 1920, "Low End", true);
    for (QLabel* label : {ui.lblPeriodNumber, ui.lblHighLowEnd}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setForeColor(label, 0xFF0000);  // blue, as &HBBGGRR
    }

    // The tops are the regular account's; Form_Activate moves the frames for the account type.
    ui.frmPeriodNumber = addFrame(client, "frmPeriodNumber", kRegularTops.periodNumber, 720, "Number Of Periods");
    ui.lblTierPerNum = addLabel(ui.frmPeriodNumber, "lblTierPerNum", 120, kRow1, 2600, "Number Of &Periods", true);
    ui.txtTierPerNum = addBox(ui.frmPeriodNumber, "txtTierPerNum", 2800, kRow1, 500, "Enter the Number of Periods.");
    // The buddy makes the & in the caption work: Alt+P goes to the box. A QLabel without a buddy
    // would show the & as text.
    ui.lblTierPerNum->setBuddy(ui.txtTierPerNum);
    ui.lblPerMessage = addLabel(ui.frmPeriodNumber, "lblPerMessage", 3450, kRow1, 3600, "Label message", false);

    ui.frmDateRange = addFrame(client, "frmDateRange", kRegularTops.dateRange, 720, "Date Range");
    ui.lblBeginMonth = addLabel(ui.frmDateRange, "lblBeginMonth", 120, kRow1, 1800, "Beginning Month", true);
    ui.txtBeginMonth = addBox(ui.frmDateRange, "txtBeginMonth", 1950, kRow1, 500, "Starting Month (01,02...)");
    ui.Label1 = addLabel(ui.frmDateRange, "Label1", 2550, kRow1, 1500, "(e.g 01, 02)", false);
    ui.lblBeginYear = addLabel(ui.frmDateRange, "lblBeginYear", 4300, kRow1, 1700, "Beginning Year", true);
    ui.txtBeginYear = addBox(ui.frmDateRange, "txtBeginYear", 6050, kRow1, 800, "Starting Year");
    ui.Label3 = addLabel(ui.frmDateRange, "Label3", 6950, kRow1, 2000, "(e.g 2002, 2003)", false);

    // Frame height follows the number of rows: 720 for one, 1170 for two, 1620 for three. The
    // third row ends at 1100 + 315 = 1415.
    ui.frmIntRateInfo = addFrame(client, "frmIntRateInfo", kRegularTops.intRateInfo, 1620, "Interest Rate Information");
    ui.lblDiscAPY = addLabel(ui.frmIntRateInfo, "lblDiscAPY", 120, kRow1, 2000, "Disclosed APY", true);
    ui.txtDiscAPY = addBox(ui.frmIntRateInfo, "txtDiscAPY", 2200, kRow1, 1500, "Disclosed APY");
    ui.lblBal = addLabel(ui.frmIntRateInfo, "lblBal", 4100, kRow1, 2200, "Principal Balance ", true);
    ui.txtBal = addBox(ui.frmIntRateInfo, "txtBal", 6400, kRow1, 1800, "Principal Balance");
    ui.lblIntRate = addLabel(ui.frmIntRateInfo, "lblIntRate", 120, kRow2, 2000, "Interest Rate ", true);
    ui.txtIntRateA = addBox(ui.frmIntRateInfo, "txtIntRateA", 2200, kRow2, 1500, "Interest Rate %");
    ui.lblDailyFact = addLabel(ui.frmIntRateInfo, "lblDailyFact", 4100, kRow2, 2200, "Daily Rate Factor", true);
    ui.txtDailyRateFactor = addBox(ui.frmIntRateInfo, "txtDailyRateFactor", 6400, kRow2, 1800, "Daily Rate Factor");
    ui.lblDays = addLabel(ui.frmIntRateInfo, "lblDays", 120, kRow3, 7900,
                          "Days In Deposit Term   (No Compounding)   (0 = Calendar)", true);
    ui.txtTerm = addBox(ui.frmIntRateInfo, "txtTerm", 8100, kRow3, 1200,
                        "Term Length in Days.  Enter 0 to use the Calendar.");

    ui.frmTermDates = addFrame(client, "frmTermDates", kRegularTops.termDates, 1170, "Deposit Term Dates");
    ui.lblStartDate = addLabel(ui.frmTermDates, "lblStartDate", 120, kRow1, 4200, "Enter Start Date Or Select Calendar", true);
    ui.tStartDate = addControl<MaskedDateBox>(ui.frmTermDates, "tStartDate", 4400, kRow1, 1400, kBoxHeight);
    // The number passed matches the array slot: 0 belongs to the start date and 1 to the end date.
    ui.ImgCalendar[0] = addCalendarImage(ui.frmTermDates, 0, 5900, kRow1 + 37);
    ui.lblEndDate = addLabel(ui.frmTermDates, "lblEndDate", 120, kRow2, 4200, "Enter End Date Or Select Calendar", true);
    ui.tEndDate = addControl<MaskedDateBox>(ui.frmTermDates, "tEndDate", 4400, kRow2, 1400, kBoxHeight);
    ui.ImgCalendar[1] = addCalendarImage(ui.frmTermDates, 1, 5900, kRow2 + 37);

    ui.frmIntWithDrawal = addFrame(client, "frmIntWithDrawal", kRegularTops.intWithDrawal, 1170, "Interest Withdrawal");
    ui.lblWdrwlPeriods = addLabel(ui.frmIntWithDrawal, "lblWdrwlPeriods", 120, kRow1, 6300,
                                  "Required Interest Withdrawal Periods In Deposit Term", true);
    ui.txtWdrwlPeriods = addBox(ui.frmIntWithDrawal, "txtWdrwlPeriods", 6600, kRow1, 1000,
                                "Required Interest Withdrawals during term");
    ui.lblReqIntWdrwl = addLabel(ui.frmIntWithDrawal, "lblReqIntWdrwl", 120, kRow2, 6300,
                                 "Days Between Required Interest Withdrawals", true);
    ui.txtBtwnReqIntWdrwl = addBox(ui.frmIntWithDrawal, "txtBtwnReqIntWdrwl", 6600, kRow2, 1000,
                                   "Days between required Interest Withdrawal");

    // Calculate first, so that Next, made later at the same place, lies in front of it.
    ui.cmdBack = addButton(client, "cmdBack", 2040, "&Back", "Click to Return to Prior Screen");
    ui.cmdCalculateResult = addButton(client, "cmdCalculateResult", 3720, "&Calculate", "Click to Calculate APY");
    // Qt stacks siblings in creation order, so while both buttons are visible this one covers
    // Calculate and takes the clicks. Calculate can be reached with the mouse only when Next is
    // hidden.
    ui.cmdNext = addButton(client, "cmdNext", 3720, "&Next", "Click to Continue");
    ui.cmdAcctInfo = addButton(client, "cmdAcctInfo", 5400, "New &Account", "Click to Clear Account Information");
    ui.cmdExit = addButton(client, "cmdExit", 7080, "&Main Menu", "Click to Return to Main Menu");
    // Never shown to the user: its click handler holds the setup that Form_Load triggers. It has a
    // place in the button row, so it must be hidden explicitly.
    ui.cmdSetProperties = addButton(client, "cmdSetProperties", 8760, "Hidden Prop Set", QString());
    ui.cmdSetProperties->hide();

    // Tab order differs from creation order: the date boxes come last, after the buttons.
    QWidget* order[] = {ui.txtTierPerNum, ui.txtBeginMonth,      ui.txtBeginYear, ui.txtDiscAPY,
                        ui.txtBal,        ui.txtIntRateA,        ui.txtDailyRateFactor, ui.txtTerm,
                        ui.txtWdrwlPeriods, ui.txtBtwnReqIntWdrwl, ui.cmdNext,   ui.cmdAcctInfo,
                        ui.cmdCalculateResult, ui.cmdExit,       ui.cmdBack,     ui.tStartDate,
                        ui.tEndDate};
    // Each call puts the second widget right after the first, so the pairs must run front to back.
    // The 17 entries give 16 calls, starting at index 1.
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Handlers are connected last, when every control they may touch has been created.
    onClick(ui.cmdSetProperties, [this] { cmdSetProperties_Click(); });
    connectFieldHandlers(ui);
    connectCheckHandlers(ui);
    connectNavigationHandlers(ui);
}

// The width comes from the banner's current text and font, so set the caption before calling this.
// Only left is in twips; sizeHint, y and height are already pixels.
void frmAcctRegularStepped::fitAcctTypeBanner(double left) {
    QLabel* banner = ui().lblAcctType;
    const int width = banner->sizeHint().width();
    banner->setGeometry(twipsToPixels(left), banner->y(), width, banner->height());
}

void frmAcctRegularStepped::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    // Runs cmdSetProperties_Click through the button, which depends on the connection made in
    // createControls.
    pressButton(ui().cmdSetProperties);
    const auto& o = ModMain().AccountOptions;
    if (isTiered(o)) frmAcctTieredAB().hide();
    // The order of the tests matters: an account both stepped and tiered gets 7, and 4 is left for
    // stepped accounts that are not tiered.
    if (isRegularAccount(o)) mHelpContext = 3;
    else if (isTiered(o)) mHelpContext = 7;
    else mHelpContext = 4;
}

void frmAcctRegularStepped::Form_Activate() {
    auto& u = ui();
    u.cmdAcctInfo->show();

    // The first enabled box of the entry takes the focus with its text selected.
    for (QLineEdit* box : {u.txtTierPerNum, u.txtBeginMonth, u.txtDiscAPY, u.txtBal, u.txtIntRateA}) {
        if (!box->isEnabled()) continue;
        box->setFocus();
        // Typing replaces the selected entry. The balance box gets a longer selection, 15
        // characters against 10.
        selectText(box, 0, box == u.txtBal ? 15 : 10);
        break;
    }
    if (u.txtDiscAPY->isEnabled() && !u.txtTierPerNum->isEnabled()) u.txtDiscAPY->setFocus();
    // This loop has the last word on focus. With the period box disabled and the month and
    // txtDiscAPY enabled, focus goes to the month, then txtDiscAPY, then back to the month. If
    // none of the three is enabled, the first loop's choice stands, for example txtBal.
    for (QLineEdit* box : {u.txtTierPerNum, u.txtBeginMonth, u.txtDiscAPY}) {
        if (!box->isEnabled()) continue;
        box->setFocus();
        break;
    }

    // Evaluated on each activation, since the account type is shared state that can change while
    // the window exists. Stepped and tiered accounts use the same tops.
    const FrameTops& tops = isRegularAccount(ModMain().AccountOptions) ? kRegularTops : kOtherTops;
    const std::pair<QGroupBox*, double> frames[] = {{u.frmPeriodNumber, tops.periodNumber},
                                                    {u.frmDateRange, tops.dateRange},
                                                    {u.frmIntRateInfo, tops.intRateInfo},
                                                    {u.frmTermDates, tops.termDates},
                                                    {u.frmIntWithDrawal, tops.intWithDrawal}};
    // Only the vertical position changes; x() is already in pixels and is passed back unconverted.
    for (const auto& [frame, top] : frames) frame->move(frame->x(), twipsToPixels(top));
}
