/*
 * Lets the user name an account and choose its compounding, year length, withdrawals and type,
 * then leads on to data entry. Option clicks rearrange the rows and set dependent options in code,
 * so one click handler can set off another. Form_Load fills the controls from
 * ModMain().AccountOptions, and cmdNext_Click checks them, writes them back and opens the tier
 * schedule or the regular and stepped entry window. The institution, account and holder names go
 * through the shared header store under one mode number. New Account and Main Menu both drop the
 * saved period, so that Continue does not bring an old account's entries back.
 */
#include "disclosures/frmAcctAdvertAPY.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include "shared/MaskedDateBox.h"
#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/HelpService.h"
#include "platform/Twips.h"
#include "shared/EntryHelpers.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/WindowMenus.h"
#include "shared/clsFormCenter.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {
constexpr int kHelpContext = 2;
// Passed both when the boxes are registered and when their text is saved; the two calls have to
// use the same number.
constexpr int kHeaderMode = 1;
// Positions and sizes are in twips, 1440 to the inch; at 96 dots an inch a pixel is 15 twips, so a
// row of 255 is 17 pixels high.
constexpr double kClientWidth = 12030, kClientHeight = 7860;
// The columns follow each other: captions end at 675 + 4440 = 5115, colons run from 5205 to 5310
// in most rows, and entries start at 5320.
constexpr double kLabelLeft = 675, kLabelWidth = 4440, kColonWidth = 105, kEntryLeft = 5320;
constexpr double kRowHeight = 255, kOneRowFrameHeight = 495;
const char* const kKeyEntryError = "Key Entry Error";

// The tier schedule and summary windows as this window uses them.
void openTierSchedule() { frmAcctTieredAB().show(); }
void closeTierSchedule() { Unload_Form(frmAcctTieredAB()); }
void closeDisclosureSummary() { Unload_Form(frmDisplayResultsweb()); }
// Empties the tier schedule's count; clearing the list's index runs no click.
void clearTierScheduleCount() {
    frmAcctTieredAB().ui().txtTotalTiers->clear();
    frmAcctTieredAB().ui().cboTotalTiers->setCurrentIndex(-1);
}

QLabel* addLabel(QWidget* parent, const char* name, double left, double top, double width, const QString& caption) {
    return addLabelAt(parent, name, left, top, width, kRowHeight, caption);
}

QLabel* addColon(QWidget* parent, const char* name, double left, double top) {
    return addLabel(parent, name, left, top, kColonWidth, ":");
}

QGroupBox* addFrame(QWidget* parent, const char* name, double top, double width, double height) {
    return addControl<QGroupBox>(parent, name, kEntryLeft, top, width, height);
}

QRadioButton* addOption(QGroupBox* frame, const char* name, double left, double top, double width,
                        const QString& caption, const QString& tip) {
    return addOptionAt(frame, name, left, top, width, kRowHeight, caption, tip);
}

QLineEdit* addBox(QWidget* parent, const char* name, double top, double width, const QString& tip) {
    return addBoxAt(parent, name, kEntryLeft, top, width, 300, tip);
}

// The layouts move rows up and down; the left edge stays.
void setTopTwips(QWidget* control, double top) { control->move(control->x(), twipsToPixels(top)); }

void showAt(QWidget* control, double top) {
    setTopTwips(control, top);
    control->show();
}

void selectOption(QRadioButton* option) { setOptionValue(option, true); }
void clearOption(QRadioButton* option) { setOptionValue(option, false); }

// Compounding periods a year exist for month intervals 1, 2, 3, 4 and 6 (0 counts as 1).
bool hasPeriodsAYear(int16_t months) {
    // These are the intervals for which periodsPerYear returns something other than 0, with 0 read
    // as 1 by compoundingInterval; the two lists have to change together.
    return months == 0 || months == 1 || months == 2 || months == 3 || months == 4 || months == 6;
}
}  // namespace

// The function has the name of the class and hides it, so the type has to be written with the word
// class. It hands out the window that theForm supplies and registers its header boxes on the way.
class frmAcctAdvertAPY& frmAcctAdvertAPY() {
    class frmAcctAdvertAPY& window = theForm<class frmAcctAdvertAPY>();
    // A local static is initialised once, so the boxes are registered at the first call only. The
    // comma expression throws away the result of the call and gives the variable a value.
    static const bool registered = (registerHeaderBoxes(kHeaderMode, &window), true);
    (void)registered;
    return window;
}

// Builds the controls, hides the rows that depend on a later choice, and connects the events last.
// The tops given here for the rows below the compounding options are starting values; the Show
// methods move those rows for each layout.
void frmAcctAdvertAPY::createControls(frmAcctAdvertAPYControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Account Disclosures & Advertising APY - Selection & User Information");

    addEntryMenus(*this, ui, window);
    setClientSizeTwips(kClientWidth, kClientHeight);

    ui.Label1 = addControl<QLabel>(client, "Label1", 0, 180, kClientWidth, 495);
    ui.Label1->setText("Disclosures and Advertisements");
    ui.Label1->setAlignment(Qt::AlignCenter);
    QFont banner("Arial", 18, QFont::Bold, true);
    ui.Label1->setFont(banner);

    // Created in tab order: the focus moves in the order the controls were made.
    ui.lblFName = addLabel(client, "lblFName", kLabelLeft, 900, kLabelWidth, "Institution Name                             ");
    ui.Label2 = addColon(client, "Label2", 5205, 900);
    ui.txtName = addBox(client, "txtName", 870, 5400, "Institution Name");
    ui.lblDepInst = addLabel(client, "lblDepInst", kLabelLeft, 1350, kLabelWidth, "Account Type / Description           ");
    ui.Label3 = addColon(client, "Label3", 5205, 1350);
    ui.txtDepositInst = addBox(client, "txtDepositInst", 1320, 5400, "Account Type");
    ui.lblDepName = addLabel(client, "lblDepName", kLabelLeft, 1800, kLabelWidth, "Account Holder");
    ui.Label4 = addColon(client, "Label4", 5205, 1800);
    ui.txtDepositorName = addBox(client, "txtDepositorName", 1770, 5400, "Account Holder");

    ui.lblInterestCompounding = addLabel(client, "lblInterestCompounding", kLabelLeft, 2400, kLabelWidth,
                                         "Measurement For Interest Compounding");
    ui.Label5 = addColon(client, "Label5", 5205, 2400);
    // Qt makes radio buttons with the same parent exclude each other, so each question has a frame
    // of its own.
    ui.fraInterestCompunding = addFrame(client, "fraInterestCompunding", 2280, 5400, kOneRowFrameHeight);
    ui.optICNone = addOption(ui.fraInterestCompunding, "optICNone", 120, 120, 1200, "N&one", "No Interest Compounding");
    ui.optICDays = addOption(ui.fraInterestCompunding, "optICDays", 1440, 120, 1200, "&Days", "Days Interest Compounding");
    ui.optICMonths = addOption(ui.fraInterestCompunding, "optICMonths", 2760, 120, 1200, "Mont&hs",
                               "Months Interest Compounding");
    ui.optICYears = addOption(ui.fraInterestCompunding, "optICYears", 4080, 120, 1200, "Yea&rs",
                              "Years Interest Compounding");

    ui.lblDailyCompounding = addLabel(client, "lblDailyCompounding", kLabelLeft, 3105, kLabelWidth,
                                      "Number Of Days Between Compounding ");
    ui.lblDailyCompounding->hide();
    ui.Label6 = addColon(client, "Label6", 5200, 3100);
    ui.txtDailyCompounding = addControl<QLineEdit>(client, "txtDailyCompounding", kEntryLeft, 3100, 600, 270);
    // Three characters, matching the three that selectText marks when the box gets the focus or is
    // refused.
    ui.txtDailyCompounding->setMaxLength(3);
    ui.txtDailyCompounding->setToolTip("Compounding Meaurement");
    setBackColor(ui.txtDailyCompounding, kColorEntryBackground);
    ui.txtDailyCompounding->hide();
    ui.lblCompoundingNotes = addLabel(client, "lblCompoundingNotes", 960, 3360, 6600, "(e.g., 1=Daily Compounding)");

    ui.lblDaysInYear = addLabel(client, "lblDaysInYear", kLabelLeft, 3885, kLabelWidth,
                                "Days In Year                                   ");
    ui.lblDaysInYear->hide();
    ui.Label7 = addColon(client, "Label7", 5205, 3885);
    ui.fraDaysInYear = addFrame(client, "fraDaysInYear", 3720, 2640, kOneRowFrameHeight);
    ui.fraDaysInYear->hide();
    ui.optDY365 = addOption(ui.fraDaysInYear, "optDY365", 120, 120, 1200, "36&5", "365 days in year");
    ui.optDY366 = addOption(ui.fraDaysInYear, "optDY366", 1440, 120, 1080, "36&6", "366 days in year");

    ui.lblLeapYear = addLabel(client, "lblLeapYear", kLabelLeft, 4440, kLabelWidth, "If Leap Year, Count 2/29 ?             ");
    ui.lblLeapYear->hide();
    ui.Label8 = addColon(client, "Label8", 5205, 4440);
    ui.fraLeapYear = addFrame(client, "fraLeapYear", 4290, 2640, kOneRowFrameHeight);
    ui.fraLeapYear->hide();
    ui.optLYYes = addOption(ui.fraLeapYear, "optLYYes", 120, 120, 1200, "&Yes", "Count Feb 29");
    ui.optLYNo = addOption(ui.fraLeapYear, "optLYNo", 1440, 120, 1080, "&No", "Do not count Feb 29th");
    // The default answer while 365 days applies; choosing 366 switches it to Yes.
    ui.optLYNo->setChecked(true);

    ui.lblRIWithdrawal = addLabel(client, "lblRIWithdrawal", kLabelLeft, 4995, kLabelWidth,
                                  "Required Interest Withdrawal  Measurement");
    ui.lblRIWithdrawal->hide();
    ui.Label9 = addColon(client, "Label9", 5205, 4995);
    ui.fraRIWithdrawal = addFrame(client, "fraRIWithdrawal", 4845, 4560, kOneRowFrameHeight);
    ui.fraRIWithdrawal->hide();
    ui.optRINotReq = addOption(ui.fraRIWithdrawal, "optRINotReq", 120, 120, 1800, "Not re&quired", "No Interest Withdrawal");
    ui.OptRIDays = addOption(ui.fraRIWithdrawal, "OptRIDays", 2040, 120, 1140, "Day&s ", "Day Withdrawal Measurement");
    ui.optRIMonths = addOption(ui.fraRIWithdrawal, "optRIMonths", 3300, 120, 1200, "Mon&ths ",
                               "Month Withdrawal Measurement");

    ui.lblAcctType = addLabel(client, "lblAcctType", kLabelLeft, 6045, kLabelWidth, "Account Type (Select One)           ");
    ui.lblAcctType->hide();
    ui.Label10 = addColon(client, "Label10", 5205, 6045);
    ui.fraAcctType = addFrame(client, "fraAcctType", 5385, 6585, 1335);
    // Hide_Compounding_Fields shows this frame, so an account type can be chosen only after a
    // compounding option has been clicked.
    ui.fraAcctType->hide();
    ui.optRegNoDisc = addOption(ui.fraAcctType, "optRegNoDisc", 120, 120, 6405,
                                "Regular Rate (Include &Variable Rate - No Premium or Discount)", "Regular Rate");
    ui.optStepRate = addOption(ui.fraAcctType, "optStepRate", 120, 420, 6405,
                               "Stepped Rate (Includes Variable Rate - with &Premium or Discount)", "Stepped Rate Account");
    ui.optTierA = addOption(ui.fraAcctType, "optTierA", 120, 720, 6405, "Tiering Method A (Fi&xed or Variable Rate)",
                            "Tier A Account");
    ui.optTierB = addOption(ui.fraAcctType, "optTierB", 120, 1020, 6405, "Tierin&g Method B (Fixed or Variable Rate)",
                            "Tier B Account");

    const double buttonTop = 7155, buttonWidth = 1800, buttonHeight = 450;
    ui.cmdNext = addButtonAt(client, "cmdNext", 3015, buttonTop, buttonWidth, buttonHeight, "&Continue",
                             "Click to Continue to Data Entry Window");
    ui.cmdNewAcct = addButtonAt(client, "cmdNewAcct", 5115, buttonTop, buttonWidth, buttonHeight, "New &Account",
                                "Click to Clear Account Information");
    ui.cmdExit = addButtonAt(client, "cmdExit", 7215, buttonTop, buttonWidth, buttonHeight, "&Main Menu",
                             "Click to Return to the Main Menu");
    // A long note runs into the frame of the row below it; its text stays on top.
    ui.lblCompoundingNotes->raise();

    onClick(ui.cmdNext, [this] { cmdNext_Click(); });
    onClick(ui.cmdNewAcct, [this] { cmdNewAcct_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });

    onLostFocus(ui.txtName, [this] { txtName_LostFocus(); });
    onLostFocus(ui.txtDepositInst, [this] { txtDepositInst_LostFocus(); });
    onLostFocus(ui.txtDepositorName, [this] { txtDepositorName_LostFocus(); });
    onGotFocus(ui.txtDailyCompounding, [this] { txtDailyCompounding_GotFocus(); });
    onKeyPress(ui.txtDailyCompounding, [this](int16_t& keyAscii) { txtDailyCompounding_KeyPress(keyAscii); });

    // The leap year and withdrawal options have no handler of their own; other methods read
    // whether they are checked.
    onClick(ui.optICNone, [this] { optICNone_Click(); });
    onClick(ui.optICDays, [this] { optICDays_Click(); });
    onClick(ui.optICMonths, [this] { optICMonths_Click(); });
    onClick(ui.optICYears, [this] { optICYears_Click(); });
    onClick(ui.optDY365, [this] { optDY365_Click(); });
    onClick(ui.optDY366, [this] { optDY366_Click(); });
    onClick(ui.optRegNoDisc, [this] { optRegNoDisc_Click(); });
    onClick(ui.optStepRate, [this] { optStepRate_Click(); });
    onClick(ui.optTierA, [this] { optTierA_Click(); });
    onClick(ui.optTierB, [this] { optTierB_Click(); });
}

void frmAcctAdvertAPY::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    auto& u = ui();
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    u.Label1->setText("  Disclosures and Advertisements  ");

    // The compounding option comes first because its handler can reset the interval, the year
    // length and the withdrawal choice; the stored values are put back after it.
    if (o.gCompNone) selectOption(u.optICNone);
    if (o.gCompDays) selectOption(u.optICDays);
    if (o.gCompMonths) selectOption(u.optICMonths);
    if (o.gCompYears) selectOption(u.optICYears);
    if (o.gAcctRegular) selectOption(u.optRegNoDisc);
    if (o.gAcctStepped) selectOption(u.optStepRate);
    if (o.gAcctTierA) selectOption(u.optTierA);
    if (o.gAcctTierB) selectOption(u.optTierB);
    // For None and Years the handler has already cleared the three withdrawal flags in this same
    // record, so these lines leave its choice of Not required standing.
    if (o.gReqWdNone) selectOption(u.optRINotReq);
    if (o.gReqWdDays) selectOption(u.OptRIDays);
    if (o.gReqWdMonths) selectOption(u.optRIMonths);

    // Only a Days, Months or Years handler has put text here.
    if (!u.txtDailyCompounding->text().isEmpty())
        u.txtDailyCompounding->setText(QString::fromStdString(numberText(o.gCompPeriodLen)));

    if (o.gDays365) selectOption(u.optDY365);
    if (o.gDays366) selectOption(u.optDY366);
    if (u.optDY366->isChecked()) {
        u.lblLeapYear->show();
        u.fraLeapYear->show();
    } else {
        selectOption(u.optLYNo);
    }

    EntryCursorRecord& c = ModMain().EntryCursor;
    c.gRowCount = 0;
    c.gCurTier = 0;
}

void frmAcctAdvertAPY::Form_Unload(bool&) { Exit_On_Close_Check(); }

// ---- header store ----

QLineEdit* frmAcctAdvertAPY::headerBox(HeaderField field) {
    // Returns null for the account number, which has no box here; headerText then gives an empty
    // text and setHeaderText does nothing.
    switch (field) {
    case HeaderField::InstitutionName: return ui().txtName;
    case HeaderField::AccountType: return ui().txtDepositInst;
    case HeaderField::AccountHolder: return ui().txtDepositorName;
    case HeaderField::AccountNumber: break;
    }
    return nullptr;
}

// Has to agree with headerBox: a field reported here needs a box there.
bool frmAcctAdvertAPY::hasField(HeaderField field) const { return field != HeaderField::AccountNumber; }

std::string frmAcctAdvertAPY::headerText(HeaderField field) {
    QLineEdit* box = headerBox(field);
    return box ? textOf(box) : std::string();
}

void frmAcctAdvertAPY::setHeaderText(HeaderField field, const std::string& text) {
    if (QLineEdit* box = headerBox(field)) box->setText(QString::fromStdString(text));
}

void frmAcctAdvertAPY::txtName_LostFocus() { Save_User_Info(kHeaderMode); }
void frmAcctAdvertAPY::txtDepositInst_LostFocus() { Save_User_Info(kHeaderMode); }
void frmAcctAdvertAPY::txtDepositorName_LostFocus() { Save_User_Info(kHeaderMode); }

void frmAcctAdvertAPY::txtDailyCompounding_GotFocus() { selectText(ui().txtDailyCompounding, 0, 3); }

void frmAcctAdvertAPY::txtDailyCompounding_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtDailyCompounding);
}

// ---- options and layouts ----

void frmAcctAdvertAPY::optICNone_Click() {
    auto& u = ui();
    Hide_Compounding_Fields();
    // Reads which option is checked to pick its layout, so optICNone has to be checked by now.
    Show_Years_None_Fields();
    selectOption(u.optDY365);
    clearOption(u.optDY366);
    selectOption(u.optRINotReq);
}

void frmAcctAdvertAPY::optICDays_Click() {
    auto& u = ui();
    // Hiding comes before showing: the layout method then shows just the rows it uses, at their
    // places for this choice.
    Hide_Compounding_Fields();
    Show_Days_Months_Fields();
    u.txtDailyCompounding->setText("1");
    u.lblDailyCompounding->setText("Number Of Days Between Compounding       :");
    u.lblCompoundingNotes->setText("( e.g., 1 = Daily Compounding )");
    u.optRIMonths->setEnabled(true);
    u.OptRIDays->setEnabled(true);
    selectOption(u.optDY365);
    clearOption(u.optDY366);
    selectOption(u.optLYNo);
    // An earlier choice of withdrawals is kept; Not required is only the fallback when none is
    // checked.
    if (!u.optRINotReq->isChecked() && !u.OptRIDays->isChecked() && !u.optRIMonths->isChecked()) selectOption(u.optRINotReq);
    ModMain().EntryCursor.gTierEnd = 0;
}

void frmAcctAdvertAPY::optICMonths_Click() {
    auto& u = ui();
    Hide_Compounding_Fields();
    Show_Days_Months_Fields();
    u.txtDailyCompounding->setText("1");
    u.lblDailyCompounding->setText("Number Of Months Between Compounding   :");
    u.lblCompoundingNotes->setText("( e.g., 1 = Monthly   3 = Quarterly   6 = Semi-Annually )");
    // Withdrawals by days are not offered with month compounding, and selecting Not required below
    // keeps the disabled option from staying checked.
    u.OptRIDays->setEnabled(false);
    u.optRIMonths->setEnabled(true);
    selectOption(u.optRINotReq);
    selectOption(u.optDY365);
    clearOption(u.optDY366);
}

void frmAcctAdvertAPY::optICYears_Click() {
    auto& u = ui();
    Hide_Compounding_Fields();
    // As for None, the layout depends on which option is checked, and the method also clears the
    // withdrawal flags, so Not required is selected after it.
    Show_Years_None_Fields();
    u.txtDailyCompounding->setText("1");
    selectOption(u.optDY365);
    clearOption(u.optDY366);
    selectOption(u.optRINotReq);
    u.lblLeapYear->hide();
    u.fraLeapYear->hide();
}

void frmAcctAdvertAPY::optDY365_Click() { selectOption(ui().optLYNo); }

void frmAcctAdvertAPY::optDY366_Click() {
    auto& u = ui();
    u.lblLeapYear->show();
    u.fraLeapYear->show();
    // Yes is the only answer cmdNext_Click accepts with 366 days, so it is chosen right away.
    selectOption(u.optLYYes);
}

// The four handlers number the account types 1 to 4 in the order of the options. cmdNext_Click
// compares the number with gAcctTypeLoaded to decide whether saved entries still fit.
void frmAcctAdvertAPY::optRegNoDisc_Click() { ModMain().AccountOptions.gAcctTypeCode = 1; }

void frmAcctAdvertAPY::optStepRate_Click() { ModMain().AccountOptions.gAcctTypeCode = 2; }

void frmAcctAdvertAPY::optTierA_Click() {
    ModMain().AccountOptions.gAcctTypeCode = 3;
    ModMain().EntryCursor.gCurTier = 0;
}

void frmAcctAdvertAPY::optTierB_Click() {
    ModMain().AccountOptions.gAcctTypeCode = 4;
    ModMain().EntryCursor.gTierEnd = 0;
    ModMain().EntryCursor.gCurTier = 0;
}

void frmAcctAdvertAPY::Hide_Compounding_Fields() {
    auto& u = ui();
    // A braced list in a range loop needs one element type, so the label, box and frame pointers
    // are cast to QWidget* first.
    for (QWidget* control : {static_cast<QWidget*>(u.lblDailyCompounding), static_cast<QWidget*>(u.txtDailyCompounding),
                             static_cast<QWidget*>(u.lblCompoundingNotes), static_cast<QWidget*>(u.lblDaysInYear),
                             static_cast<QWidget*>(u.fraDaysInYear), static_cast<QWidget*>(u.lblLeapYear),
                             static_cast<QWidget*>(u.fraLeapYear), static_cast<QWidget*>(u.lblRIWithdrawal),
                             static_cast<QWidget*>(u.fraRIWithdrawal)})
        control->hide();
    // The account type row is the one part that each compounding choice needs, so it comes up here
    // for all four.
    u.lblAcctType->show();
    u.fraAcctType->show();
}

// Lays out the longest form, with every row in use. Each one-row frame starts 150 or 175 above its
// caption to centre the two, and the account type frame ends at 5150 + 1335 = 6485, clear of the
// buttons at 7155.
void frmAcctAdvertAPY::Show_Days_Months_Fields() {
    auto& u = ui();
    showAt(u.lblDailyCompounding, 3100);
    showAt(u.txtDailyCompounding, 3100);
    showAt(u.Label6, 3100);
    showAt(u.lblCompoundingNotes, 3350);
    showAt(u.lblDaysInYear, 3650);
    showAt(u.fraDaysInYear, 3475);
    showAt(u.Label7, 3650);
    showAt(u.lblLeapYear, 4200);
    showAt(u.fraLeapYear, 4050);
    showAt(u.Label8, 4200);
    showAt(u.lblRIWithdrawal, 4750);
    showAt(u.fraRIWithdrawal, 4600);
    showAt(u.Label9, 4750);
    showAt(u.lblAcctType, 5800);
    showAt(u.fraAcctType, 5150);
    showAt(u.Label10, 5800);
}

void frmAcctAdvertAPY::Show_Years_None_Fields() {
    auto& u = ui();
    AccountOptionsRecord& o = ModMain().AccountOptions;
    // Neither layout offers withdrawals, so both units are cleared on the window and in the shared
    // record. gReqWdNone is cleared too and is set again when Continue stores the options.
    clearOption(u.OptRIDays);
    clearOption(u.optRIMonths);
    o.gReqWdDays = false;
    o.gReqWdMonths = false;
    o.gReqWdNone = false;

    // The parameter type turns each pointer into a QWidget*, so calls can mix labels and frames
    // without casts.
    const auto hideAll = [](std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls) control->hide();
    };
    if (u.optICYears->isChecked()) {
        u.lblDailyCompounding->setText("Number Of Years Between Compounding      :");
        u.lblCompoundingNotes->setText("( e.g.,  1 = 365 Days )");
        showAt(u.lblDailyCompounding, 3350);
        showAt(u.txtDailyCompounding, 3350);
        showAt(u.Label6, 3390);
        showAt(u.lblCompoundingNotes, 3650);
        hideAll({u.lblDaysInYear, u.fraDaysInYear, u.Label7, u.lblLeapYear, u.fraLeapYear, u.Label8, u.lblRIWithdrawal,
                 u.fraRIWithdrawal, u.Label9});
        showAt(u.lblAcctType, 4515);
        showAt(u.fraAcctType, 3930);
        showAt(u.Label10, 4515);
    } else if (u.optICNone->isChecked()) {
        hideAll({u.lblDailyCompounding, u.txtDailyCompounding, u.lblCompoundingNotes, u.Label8, u.lblRIWithdrawal,
                 u.fraRIWithdrawal, u.Label9});
        // With the interval row gone, its colon moves to the Days In Year row and Label7 serves
        // the leap year row, which is why Label8 is hidden.
        showAt(u.Label6, 3285);
        showAt(u.lblDaysInYear, 3285);
        showAt(u.fraDaysInYear, 3165);
        showAt(u.Label7, 4000);
        moveTwips(u.lblLeapYear, 680, 4000);
        u.lblLeapYear->show();
        moveTwips(u.fraLeapYear, kEntryLeft, 3850);
        u.fraLeapYear->show();
        showAt(u.lblAcctType, 5115);
        showAt(u.fraAcctType, 4530);
        showAt(u.Label10, 5115);
        if (o.gDays365) selectOption(u.optLYNo);
    }
}

// ---- Continue ----

bool frmAcctAdvertAPY::intervalRefused() {
    auto& u = ui();
    // The unit serves as the word in the message and as the test for whether an interval is used
    // at all.
    const char* unit = u.optICDays->isChecked()     ? "days"
                       : u.optICMonths->isChecked() ? "months"
                       : u.optICYears->isChecked()  ? "years"
                                                    : nullptr;
    if (!unit) return false;  // no compounding: the interval is not used
    const std::string text = textOf(u.txtDailyCompounding);
    // Text that is no number counts as 0 here, the value that cmdNext_Click then writes into the
    // box and compoundingInterval later reads as 1.
    const int16_t interval = isNumber(text) ? toInt16(numericValue(text)) : 0;
    // Month compounding without withdrawals divides by the periods a year of the interval.
    const bool noPeriodsAYear = u.optICMonths->isChecked() && !u.optRIMonths->isChecked() && !hasPeriodsAYear(interval);
    // An interval of 5 months is refused without withdrawals and accepted with monthly ones; -1 is
    // refused for each unit, and 0 passes.
    if (interval >= 0 && !noPeriodsAYear) return false;
    showMessage(std::string("Please enter a valid number of ") + unit + " between compounding.",
                Msg::Exclamation | Msg::OkOnly, kKeyEntryError);
    u.txtDailyCompounding->setFocus();
    selectText(u.txtDailyCompounding, 0, 3);
    return true;
}

// Both checks come before the first change, so a refused entry leaves the stored options as they
// were. After that the options are stored, the entry data is kept or renewed, and the next window
// opens.
void frmAcctAdvertAPY::cmdNext_Click() {
    auto& u = ui();
    ModMainState& s = ModMain();
    AccountOptionsRecord& o = s.AccountOptions;

    if (!u.optRegNoDisc->isChecked() && !u.optStepRate->isChecked() && !u.optTierA->isChecked() &&
        !u.optTierB->isChecked()) {
        showMessage("Please select an Account Type.", Msg::OkOnly, kKeyEntryError);
        return;
    }
    if (intervalRefused()) return;

    s.EntryCursor.gEntryIndex = 0;
    try {
        closeDisclosureSummary();
    } catch (const RuntimeError&) {
        // Continue goes on whatever the summary window's close ran into.
    }

    // With no compounding the box can be empty; it becomes 0 here so that the conversion below
    // gets a number.
    if (!isNumber(textOf(u.txtDailyCompounding))) u.txtDailyCompounding->setText("0");

    // From here on the record mirrors the window, and the steps below depend on it:
    // Init_Period_Arrays sizes the arrays by gAcctTierB.
    o.gCompNone = u.optICNone->isChecked();
    o.gCompDays = u.optICDays->isChecked();
    o.gCompMonths = u.optICMonths->isChecked();
    o.gCompYears = u.optICYears->isChecked();
    o.gAcctRegular = u.optRegNoDisc->isChecked();
    o.gAcctStepped = u.optStepRate->isChecked();
    o.gAcctTierA = u.optTierA->isChecked();
    o.gAcctTierB = u.optTierB->isChecked();
    o.gReqWdNone = u.optRINotReq->isChecked();
    o.gReqWdDays = u.OptRIDays->isChecked();
    o.gReqWdMonths = u.optRIMonths->isChecked();
    o.gCompPeriodLen = toInt16(numericValue(textOf(u.txtDailyCompounding)));
    o.gDays365 = u.optDY365->isChecked();
    o.gDays366 = u.optDY366->isChecked();

    // Saved entries are filled in again only for an unchanged account type. For a different type,
    // or when nothing was saved, the entry window is discarded and the period arrays are created
    // anew.
    if (o.gAcctTypeCode == o.gAcctTypeLoaded && s.EntryCursor.gPeriodSaved) {
        Reload_Account_Data();
    } else {
        Unload_Form(frmAcctRegularStepped());
        Init_Period_Arrays();
        o.gAcctTypeLoaded = o.gAcctTypeCode;
    }

    if (o.gCompMonths && o.gReqWdMonths && o.gAcctTierB) {
        showMessage("Months/Months is not in production yet", Msg::Exclamation | Msg::OkOnly, kKeyEntryError);
        return;
    }

    if (u.optDY366->isChecked()) {
        if (u.optLYNo->isChecked())
            showMessage("Count 2/29 will be changed to Yes, No is not allowed for 366 days.", Msg::OkOnly,
                        kKeyEntryError);
        selectOption(u.optLYYes);
        o.gCountFeb29 = true;
        // A starting value: Calc_Account_APY replaces it with the denominator of the daily rate
        // factor.
        o.gDaysInYear = 366.0;
    } else if (u.optDY365->isChecked()) {
        o.gDaysInYear = 365.0;
    }
    // Read after the correction above, so 366 days gives true here even when No was chosen.
    o.gCountFeb29 = u.optLYYes->isChecked();

    if (u.optTierA->isChecked() || u.optTierB->isChecked()) {
        s.EntryCursor.gCurTier = 0;
        if (u.optTierA->isChecked()) Unload_Form(frmAcctRegularStepped());
        openTierSchedule();
        // Hidden and not unloaded, so the choices stay on the window while the tier schedule is
        // open; the other path unloads it.
        hide();
    } else {
        // Pressed before the window is shown, so the button's handler has run by the time the user
        // sees it.
        pressButton(frmAcctRegularStepped().ui().cmdSetProperties);
        frmAcctRegularStepped().show();
        // Stays last, because nothing may use this window's controls after the unload.
        Unload_Form(*this);
    }
}

void frmAcctAdvertAPY::Reload_Account_Data() {
    const ModMainState& s = ModMain();
    if (!s.EntryCursor.gPeriodSaved) return;
    const PeriodEntriesRecord& p = s.PeriodEntries;
    auto& entry = frmAcctRegularStepped().ui();
    // Sets the text first and then tests what the box holds: a balance of 0 is written as 0.00,
    // reads as zero and leaves the box empty.
    const auto fill = [](QLineEdit* box, const std::string& text, bool emptyAtZero) {
        box->setText(QString::fromStdString(text));
        if (emptyAtZero && numericValue(textOf(box)) == 0) box->clear();
    };
    // Only the first period goes back into the window; the two-digit format gives March as 03.
    fill(entry.txtBeginMonth, formatNumber(p.gPerBeginMonth[1], "00"), true);
    fill(entry.txtBeginYear, numberText(p.gPerBeginYear[1]), true);
    fill(entry.txtDiscAPY, numberText(p.gPerDiscAPY[1]), true);
    fill(entry.txtBal, formatNumber(p.gPerBalance[1], "######0.00"), true);
    fill(entry.txtIntRateA, numberText(p.gPerRate[1]), true);
    // The factor is text such as 1/365 and is kept as it is, without the test for zero.
    fill(entry.txtDailyRateFactor, p.gPerDRF[1], false);
    fill(entry.txtTerm, numberText(p.gPerTerm[1]), true);
    // The masked boxes get the mask's own empty text and not an empty string.
    entry.tStartDate->setText(MaskedDateBox::kEmptyText);
    entry.tEndDate->setText(MaskedDateBox::kEmptyText);
    fill(entry.txtWdrwlPeriods, numberText(p.gPerWdPeriods[1]), true);
    fill(entry.txtBtwnReqIntWdrwl, numberText(p.gPerWdInterval[1]), true);
}

// ---- New Account, Main Menu, menus ----

void frmAcctAdvertAPY::Clear_Tier_Data() {
    TierScheduleRecord& t = ModMain().TierSchedule;
    t.gTierRate.clear();
    t.gTierNotExceed.clear();
    t.gTierAbove.clear();
}

void frmAcctAdvertAPY::cmdNewAcct_Click() {
    auto& u = ui();
    ModMainState& s = ModMain();
    u.txtDepositInst->clear();
    u.txtDepositorName->clear();
    s.EntryCursor.gRowCount = 0;
    s.EntryCursor.gCurTier = 0;
    selectOption(u.optDY365);
    // Follows the clearing, so the store takes over the emptied boxes.
    Save_User_Info(kHeaderMode);
    u.txtDailyCompounding->clear();
    Unload_Form(frmAcctRegularStepped());
    closeTierSchedule();
    s.AccountOptions.gAcctTypeLoaded = 1;
    s.AccountOptions.gCompNone = true;
    s.EntryCursor.gPeriodsDone = 0;  // as every other reset: the first period's result goes into row 1
    // Makes the next Continue take the path that renews the entry data, whatever account type is
    // chosen.
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    Clear_Tier_Data();
    clearTierScheduleCount();
    u.txtName->setFocus();
}

void frmAcctAdvertAPY::cmdExit_Click() {
    ModMainState& s = ModMain();
    mainMenuWindow().show();
    Save_User_Info(5);
    // An abandoned account must not come back into the next account's entries.
    s.EntryCursor.gPeriodSaved = false;
    s.EntryCursor.gPeriodsDone = 0;
    // The entry and tier windows go first and this one last, as its own handler is still running.
    Unload_Form(frmAcctRegularStepped());
    closeTierSchedule();
    Unload_Form(*this);
}

// The menu items press the buttons, so both ways run the same handler.
void frmAcctAdvertAPY::mnuNewAccount_Click() { pressButton(ui().cmdNewAcct); }
void frmAcctAdvertAPY::mnuMain_Click() { pressButton(ui().cmdExit); }
void frmAcctAdvertAPY::mnuExit_Click() { Exit_Program(); }
void frmAcctAdvertAPY::mnuHelpTopics_Click() { HelpService::showTopic(window(), kHelpContext); }
void frmAcctAdvertAPY::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
