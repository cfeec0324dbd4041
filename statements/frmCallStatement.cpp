/*
 * Builds the periodic statement calculator window and puts the focus where the examiner continues.
 * createControls makes the controls from top to bottom, chains their tab order and connects their
 * handlers last. Form_Load resets the window's own state and runs Setup_Statement_Form;
 * Form_Activate runs that set-up again and then picks the control to focus from mLastCompute. The
 * small helpers at the top hold the sizes shared by labels, boxes, options and buttons, so that
 * rows line up.
 */
#include "statements/frmCallStatement.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/TypingLimit.h"
#include "shared/CalendarImage.h"
#include "shared/WindowMenus.h"
#include "shared/clsFormCenter.h"
#include "statements/core/StatementRules.h"


namespace {

// Positions and sizes in this window are in twips, the unit setClientSizeTwips takes.
constexpr double kClientWidth = 11775, kClientHeight = 7650;
constexpr double kBoxHeight = 315, kLabelHeight = 285;
constexpr double kLabelDrop = 30;  // labels sit a little lower than the boxes beside them

// Callers pass the same top for a label and its box. With a top of 330 the label runs from 360 to
// 645 and the box from 330 to 645, so their lower edges meet.
QLabel* addLabel(QWidget* parent, const QString& name, double left, double top, double width, const QString& caption) {
    return addLabelAt(parent, name, left, top + kLabelDrop, width, kLabelHeight, caption);
}

// Without a text argument the box starts empty.
QLineEdit* addBox(QWidget* parent, const QString& name, double left, double top, double width, const QString& tip,
                  const QString& text = QString()) {
    auto* box = addBoxAt(parent, name, left, top, width, kBoxHeight, tip);
    box->setText(text);
    return box;
}

QRadioButton* addOption(QWidget* frame, const QString& name, double left, double width, const QString& caption,
                        const QString& tip) {
    // The option sits 90 below the top of its frame and is 285 high, which leaves 90 under it in
    // the 465 high frame.
    return addOptionAt(frame, name, left, 90, width, 285, caption, tip);
}

// A frame holding a row of options, without a caption.
QGroupBox* addOptionFrame(QWidget* parent, const QString& name, double left, double top, double width) {
    auto* frame = addControl<QGroupBox>(parent, name, left, top, width, 465);
    frame->setFlat(true);
    return frame;
}

QPushButton* addButton(QWidget* parent, const QString& name, double left, const QString& caption, const QString& tip) {
    // The buttons share one row and one width, so only the left edge varies. The callers step it
    // by 2200, which leaves 500 between buttons 1700 wide.
    auto* button = addButtonAt(parent, name, left, 6900, 1700, 450, caption, tip);
    // The font is copied, changed and set again, which keeps the button's family and size and
    // alters only the weight.
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

// The compute buttons carry a long caption in a small font.
QPushButton* addComputeButton(QWidget* parent, const QString& name, double left, double top, const QString& tip) {
    // The width equals columnWidth in createControls, so the button fills its ledger or collected
    // column.
    auto* button = addControl<QPushButton>(parent, name, left, top, 1900, 375);
    button->setText("Compute ADB and Interest");
    button->setToolTip(tip);
    QFont font = button->font();
    // setPointSizeF is needed for the fraction, as setPointSize takes whole points only.
    font.setPointSizeF(6.75);
    button->setFont(font);
    return button;
}

}  // namespace

// The function has the same name as the class and hides it, so the class keyword is needed
// wherever the type is meant.
class frmCallStatement& frmCallStatement() {
    return theForm<class frmCallStatement>();
}

// Fills in the ui pointers that the rest of the form works with. Positions inside a group box
// count from that box, not from the client area, so moving a frame moves its contents with it.
void frmCallStatement::createControls(frmCallStatementControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Periodic Statements APY - Interest Calculation");

    addEntryMenus(*this, ui, window);
    setClientSizeTwips(kClientWidth, kClientHeight);

    // The heading and the account line.
    ui.lblTopic = addControl<QLabel>(client, "lblTopic", 0, 100, kClientWidth, 500);
    QFont heading("Arial");
    heading.setPointSize(18);
    heading.setBold(true);
    heading.setItalic(true);
    ui.lblTopic->setFont(heading);
    // The label spans the whole client width, so centring its text centres the heading in the
    // window.
    ui.lblTopic->setAlignment(Qt::AlignCenter);
    ui.lblTopic->setText("APY Earned For Periodic Statement");
    ui.lblAccountInfo = addControl<QLabel>(client, "lblAccountInfo", 0, 640, kClientWidth, kLabelHeight);
    // Taken from the label's own font so that only the weight differs. The same copy is used
    // further down for the additional APY label and the two column headings.
    QFont bold = ui.lblAccountInfo->font();
    bold.setBold(true);
    ui.lblAccountInfo->setFont(bold);
    ui.lblAccountInfo->setAlignment(Qt::AlignCenter);
    ui.lblAccountInfo->setText("Label5");

    // The method row.
    ui.lblIntCalcMeth[0] = addLabel(client, "lblIntCalcMeth_0", 600, 1080, 2900, "Interest Calculation Method     :");
    // Qt makes radio buttons with the same parent exclude each other, so each pair of options
    // needs a frame of its own. Disabling this frame also disables both method options, which
    // Form_Activate checks before it sets the focus.
    ui.fraIntCalcMethod = addOptionFrame(client, "fraIntCalcMethod", 3600, 1000, 3300);
    ui.optADB = addOption(ui.fraIntCalcMethod, "optADB", 120, 1000, "ADB", "ADB Calculation method");
    ui.optDailyBal = addOption(ui.fraIntCalcMethod, "optDailyBal", 1400, 1800, "Daily Balance",
                               "Daily Balance Calculation method");
    ui.lblAddAPY[1] = addLabel(client, "lblAddAPY_1", 7200, 1080, 2400, "Additional APY");
    ui.lblAddAPY[1]->setFont(bold);

    // Interest Rate Information: two columns of label and box.
    ui.fraIntRateInfo = addControl<QGroupBox>(client, "fraIntRateInfo", 300, 1550, 11175, 1450);
    ui.fraIntRateInfo->setTitle("Interest Rate Information");
    QWidget* rates = ui.fraIntRateInfo;
    // Labels end just before their boxes: on the left 240 + 2700 = 2940 against 3000, on the right
    // 5900 + 3100 = 9000 against 9100. The right boxes end at 10700, inside the frame's 11175.
    constexpr double leftLabel = 240, leftBox = 3000, rightLabel = 5900, rightBox = 9100, boxWidth = 1600;
    ui.lblMinADB = addLabel(rates, "lblMinADB", leftLabel, 330, 2700, "Minimum Required ADB :");
    // The minimums start at "0.00" because validateEntries refuses an empty minimum but accepts
    // zero. The APY, rate and factor boxes start empty and have to be filled in.
    ui.txtMinADB = addBox(rates, "txtMinADB", leftBox, 330, boxWidth, "Minimum Average Daily Balance", "0.00");
    ui.lblMinDailyBal = addLabel(rates, "lblMinDailyBal", rightLabel, 330, 3100, "Minimum Required Daily Balance :");
    ui.txtMinDBal = addBox(rates, "txtMinDBal", rightBox, 330, boxWidth, "Minimum Daily Balance", "0.00");
    ui.lblDisclAPY = addLabel(rates, "lblDisclAPY", leftLabel, 710, 2700, "Disclosed APY             :");
    ui.txtDClApy = addBox(rates, "txtDClApy", leftBox, 710, boxWidth, "Disclosed APY");
    ui.lblIntRate = addLabel(rates, "lblIntRate", rightLabel, 710, 3100, "Interest Rate                             :");
    ui.txtIntRate = addBox(rates, "txtIntRate", rightBox, 710, boxWidth, "Interest Rate");
    ui.lblDRF = addLabel(rates, "lblDRF", leftLabel, 1060, 2700, "Daily Rate Factor   :");
    ui.txtDRFactor = addBox(rates, "txtDRFactor", leftBox, 1060, boxWidth, "Daily Rate Factor");

    // Ledger and collected: the two options, the LEDGER and COLLECTED columns, the dates at the right.
    ui.fraLed_Coll = addControl<QGroupBox>(client, "fraLed_Coll", 300, 3100, 11175, 2600);
    QWidget* lc = ui.fraLed_Coll;
    ui.Label2 = addLabel(lc, "Label2", 240, 250, 2000, "Ledger = Collected  :");
    ui.Frame3 = addOptionFrame(lc, "Frame3", 2250, 170, 1900);
    ui.optLColl_Yes = addOption(ui.Frame3, "optLColl_Yes", 100, 800, "&Yes", "Ledger Collected?");
    ui.optLColl_No = addOption(ui.Frame3, "optLColl_No", 1000, 800, "&No", "Ledger Collected?");
    ui.lblLADB = addLabel(lc, "lblLADB", 4450, 250, 1400, "Ledger ADB  :");
    ui.Frame4 = addOptionFrame(lc, "Frame4", 5850, 170, 1900);
    // The access keys here are s and o because the ledger options above already use Y and N; a new
    // caption in this window needs a letter that is still free.
    ui.optLADBYes = addOption(ui.Frame4, "optLADBYes", 100, 800, "Ye&s", "Ledger ADB? ");
    ui.optLADBNo = addOption(ui.Frame4, "optLADBNo", 1000, 800, "N&o", "Ledger ADB?");

    // The ledger column runs from 4450 to 6350 and the collected one from 6450 to 8350, which
    // leaves room for the dates from 8550 on. The headings, boxes and compute buttons all use
    // these values, so a column moves as a whole.
    constexpr double ledgerLeft = 4450, collectedLeft = 6450, columnWidth = 1900;
    ui.lblLedger = addLabel(lc, "lblLedger", ledgerLeft, 780, columnWidth, "LEDGER");
    ui.lblCollected = addLabel(lc, "lblCollected", collectedLeft, 780, columnWidth, "COLLECTED");
    for (QLabel* head : {ui.lblLedger, ui.lblCollected}) {
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
    }
    ui.lblCompound = addLabel(lc, "lblCompound", 240, 1130, 4300,
                              "Days In Period ( Enter 0 For Calendar )                     :");
    ui.txtLedgerdays = addBox(lc, "txtLedgerdays", ledgerLeft, 1130, columnWidth, "Days for Ledger");
    ui.txtColDays = addBox(lc, "txtColDays", collectedLeft, 1130, columnWidth, "Days for Collected");
    // Two characters are enough for 96, the largest number of days validateEntries accepts.
    setTypingLimit(ui.txtLedgerdays, 2);
    setTypingLimit(ui.txtColDays, 2);
    ui.Label4 = addLabel(lc, "Label4", 240, 1530, 4300,
                         "Average Daily Balance For Period                            :");
    const QString adbTip = "Average Daily Balance - Enter zero for entering ADB";
    ui.txtADBLedgerBalance = addBox(lc, "txtADBLedgerBalance", ledgerLeft, 1530, columnWidth, adbTip);
    ui.txtADBCollectedBalance = addBox(lc, "txtADBCollectedBalance", collectedLeft, 1530, columnWidth, adbTip);
    ui.cmdComputeLADB = addComputeButton(lc, "cmdComputeLADB", ledgerLeft, 1950,
                                         "Click to Calculate Ledger Average Daily Balance");
    ui.cmdComputeCADB = addComputeButton(lc, "cmdComputeCADB", collectedLeft, 1950,
                                         "Click to Calculate Collected Average Daily Balance");

    constexpr double datesLeft = 8550;
    ui.lblStartDate = addControl<QLabel>(lc, "lblStartDate", datesLeft, 600, 2550, 480);
    // The caption is too long for one line of this width, so the label is taller than the others
    // and wraps.
    ui.lblStartDate->setWordWrap(true);
    ui.lblStartDate->setText("Start/End Date or Select Calendar");
    ui.lblStart = addLabel(lc, "lblStart", datesLeft, 1130, 600, "Start");
    // The box ends at 650 + 1300 = 1950 from the left of the date area, and the calendar picture
    // follows at 2050.
    ui.txtDateStart = addControl<MaskedDateBox>(lc, "txtDateStart", datesLeft + 650, 1130, 1300, kBoxHeight);
    // Index 0 belongs to the start date and 1 to the end date, both in the array and in the number
    // passed to addCalendarImage.
    ui.ImgCalendar[0] = addCalendarImage(lc, 0, datesLeft + 2050, 1167);
    ui.lblEnd = addLabel(lc, "lblEnd", datesLeft, 1530, 600, "End");
    ui.txtDateEnd = addControl<MaskedDateBox>(lc, "txtDateEnd", datesLeft + 650, 1530, 1300, kBoxHeight);
    ui.ImgCalendar[1] = addCalendarImage(lc, 1, datesLeft + 2050, 1567);

    // The interest line and the buttons.
    ui.lblIntType = addLabel(client, "lblIntType", 540, 5900, 4300, kInterestCaptionAtDesign);
    // The label beside this box begins with the design caption, under which interestCheck accepts
    // an empty amount. The amount becomes required once one of the two method captions is shown.
    ui.txtIntAmt = addBox(client, "txtIntAmt", 4750, 5900, columnWidth, "Interest on ADB or Daily Balance");
    ui.cmdCalculate = addButton(client, "cmdCalculate", 1700, "&Calculate", "Click to Calculate APY");
    ui.cmdBack = addButton(client, "cmdBack", 3900, "&Back", "Click to Return to Prior Screen");
    ui.cmdNewAcct = addButton(client, "cmdNewAcct", 6100, "New &Account", "Click to Clear Account Information");
    ui.cmdExit = addButton(client, "cmdExit", 8300, "&Main Menu", "Click to Return to the Main Menu");

    // The Tab key follows this list, not the order of creation. Each compute button comes right
    // after its ADB box, and the date boxes come last, after the Main Menu button.
    QWidget* order[] = {ui.optADB,        ui.optDailyBal,    ui.txtMinADB,           ui.txtMinDBal,
                        ui.txtDClApy,     ui.txtIntRate,     ui.txtDRFactor,         ui.optLColl_Yes,
                        ui.optLColl_No,   ui.optLADBYes,     ui.optLADBNo,           ui.txtLedgerdays,
                        ui.txtColDays,    ui.txtADBLedgerBalance, ui.cmdComputeLADB, ui.txtADBCollectedBalance,
                        ui.cmdComputeCADB, ui.txtIntAmt,     ui.cmdCalculate,        ui.cmdBack,
                        ui.cmdNewAcct,    ui.cmdExit,        ui.txtDateStart,        ui.txtDateEnd};
    // Links each control to the one before it, which is why the loop starts at 1. To change the
    // order, move an entry in the list.
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Connected after the controls exist and hold their starting texts, so writing those texts
    // runs none of the handlers attached here. The lambdas keep a pointer to the form, which must
    // therefore outlive the controls.
    onClick(ui.optADB, [this] { optADB_Click(); });
    onClick(ui.optDailyBal, [this] { optDailyBal_Click(); });
    onClick(ui.optLColl_Yes, [this] { optLColl_Yes_Click(); });
    onClick(ui.optLColl_No, [this] { optLColl_No_Click(); });
    onClick(ui.optLADBYes, [this] { optLADBYes_Click(); });
    onClick(ui.optLADBNo, [this] { optLADBNo_Click(); });
    onClick(ui.cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(ui.cmdComputeLADB, [this] { cmdComputeLADB_Click(); });
    onClick(ui.cmdComputeCADB, [this] { cmdComputeCADB_Click(); });
    onClick(ui.cmdBack, [this] { cmdBack_Click(); });
    onClick(ui.cmdNewAcct, [this] { cmdNewAcct_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
    connectFieldHandlers(ui);
    connectDateHandlers(ui);
}

void frmCallStatement::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    // Both members are reset before the set-up call, so a newly loaded window carries nothing over
    // from an earlier use. With mLastCompute at 0, the next activation puts the focus on the
    // method options.
    mActivated = false;
    mLastCompute = 0;
    Setup_Statement_Form();
}

void frmCallStatement::Form_Activate() {
    mActivated = true;
    // Runs before the focus is chosen, so the enabled and checked states read below are those the
    // set-up leaves behind.
    Setup_Statement_Form();
    auto& u = ui();
    // 1 returns the focus to the ledger compute button and 2 to the collected one, so the examiner
    // carries on in the same column. Any value other than 0, 1 or 2 leaves the focus where it is.
    switch (mLastCompute) {
    case 1: u.cmdComputeLADB->setFocus(); break;
    case 2: u.cmdComputeCADB->setFocus(); break;
    case 0:
        // When the method frame is disabled the focus is not moved, since a disabled option cannot
        // take it. With neither option checked, ADB gets the focus.
        if (u.fraIntCalcMethod->isEnabled()) (u.optDailyBal->isChecked() ? u.optDailyBal : u.optADB)->setFocus();
        break;
    default: break;
    }
}
