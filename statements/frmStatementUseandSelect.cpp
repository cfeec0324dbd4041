/*
 * Builds and runs the window where the user enters the statement's header texts and picks the
 * compounding, year length and account type. A click on a compounding option resets the dependent
 * entries, adjusts the layout and then repaints, in that order. Continue checks the entries,
 * writes the choices to the AccountOptions record in ModMain and opens the tier window for a
 * tiered account or the calculator for another one. The window is then hidden, not unloaded, so
 * its options can still be read through the const getters. Header texts are saved when their boxes
 * lose the focus.
 */
#include "statements/frmStatementUseandSelect.h"

#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "disclosures/frmAcctTieredAB.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/EventDispatch.h"
#include "platform/HelpService.h"
#include "platform/TypingLimit.h"
#include "shared/EntryHelpers.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/WindowMenus.h"
#include "shared/clsFormCenter.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"
#include "statements/DailyBalanceRegistration.h"

namespace {
constexpr int kHelpContext = 8;
constexpr int16_t kHeaderMode = 2;
constexpr int16_t kClearHeader = 5;
constexpr uint32_t kOptionText = 0x80000012, kOptionTextOff = 0xE0E0E0;

// Sizes and positions are in twips, 1440 to the inch, so the client area is about 9.2 inches wide.
constexpr double kClientWidth = 13230, kClientHeight = 7620;
constexpr double kLabelLeft = 675, kLabelWidth = 4440, kColonLeft = 5205, kColonWidth = 105, kEntryLeft = 5320;
constexpr double kHeaderBoxWidth = 7520, kDayBoxWidth = 600, kBoxHeight = 300;
// An option placed at 120 with a height of 255 ends at 375, which fits inside the 495 of a one-row
// frame.
constexpr double kRowHeight = 255, kOneRowFrameHeight = 495, kOptionTop = 120;
// The additional formula stands beside the compounding rows: its captions, then its entries.
constexpr double kFormulaLabelLeft = 8040, kFormulaLabelWidth = 2940, kFormulaEntryLeft = 11040;
const char* const kKeyEntryError = "Key Entry Error";

QLabel* addLabel(QWidget* parent, const char* name, double left, double top, double width, const QString& caption,
                 double height = kRowHeight) {
    return addLabelAt(parent, name, left, top, width, height, caption);
}

QLabel* addColon(QWidget* parent, const char* name, double top) {
    return addLabel(parent, name, kColonLeft, top, kColonWidth, ":");
}

QGroupBox* addFrame(QWidget* parent, const char* name, double left, double top, double width, double height) {
    return addControl<QGroupBox>(parent, name, left, top, width, height);
}

QRadioButton* addOption(QGroupBox* frame, const char* name, double left, double top, double width,
                        const QString& caption, const QString& tip) {
    return addOptionAt(frame, name, left, top, width, kRowHeight, caption, tip);
}

QLineEdit* addBox(QWidget* parent, const char* name, double left, double top, double width, const QString& tip) {
    return addBoxAt(parent, name, left, top, width, kBoxHeight, tip);
}

QPushButton* addButton(QWidget* parent, const char* name, double left, double top, const QString& caption,
                       const QString& tip) {
    auto* button = addButtonAt(parent, name, left, top, 1800, 450, caption, tip);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

void selectOption(QRadioButton* option) { setOptionValue(option, true); }
// Qt ignores setChecked(false) on the checked button of an exclusive group, so a plain call would
// leave the option selected; setOptionValue is used for both directions.
void clearOption(QRadioButton* option) { setOptionValue(option, false); }

// The colour follows the enabled state at the moment of the call, so this has to run after a box
// is enabled or disabled.
void paintBox(QLineEdit* box) { setBackColor(box, box->isEnabled() ? kColorEntryBackground : kColorLightGrey); }

void refuse(const char* message, QLineEdit* box) {
    showMessage(message, Msg::Exclamation | Msg::OkOnly, kKeyEntryError);
    // The focus is set after the message, so the cursor ends up in the box that has to be
    // corrected.
    box->setFocus();
}

// Days between compoundings the day-by-day interest can use: a whole number of at least 1.
bool isDayInterval(const std::string& text) {
    // The text is tested before it is converted. 1 and 30 pass; 0 fails the lower limit and 1.5
    // fails the comparison with its own floor.
    if (!isNumber(text)) return false;
    const double days = numericValue(text);
    return days >= 1 && days == std::floor(days);
}
}  // namespace

// Function and class share one name, and the function hides the class, which is why the word class
// is needed wherever the type is meant.
class frmStatementUseandSelect& frmStatementUseandSelect() {
    class frmStatementUseandSelect& window = theForm<class frmStatementUseandSelect>();
    // A local static is initialised once, on the first call, so the window is registered as header
    // boxes and as selection boxes a single time. The comma list ends in true to give the static
    // its value.
    static const bool registered =
        (registerHeaderBoxes(kHeaderMode, &window), setStatementSelectionBoxes(&window), true);
    (void)registered;
    return window;
}

void frmStatementUseandSelect::createControls(frmStatementUseandSelectControls& ui, QMainWindow* window,
                                              QWidget* client) {
    setCaption("Periodic Statements - Selection and User Information");

    QMenu* file = addMenu(window, "mnuFile", "&File");
    ui.mnuNewAcct = addMenuItem(file, "mnuNewAcct", "&New Account");
    ui.mnuMain = addMenuItem(file, "mnuMain", "&Main Menu");
    ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit Program", QKeySequence("Ctrl+X"));
    addHelpMenu(*this, ui, window);
    // The client size is set before the controls are placed, and the title label below spans that
    // same width to centre its text.
    setClientSizeTwips(kClientWidth, kClientHeight);

    ui.Label1 = addLabel(client, "Label1", 0, 180, kClientWidth, "STATEMENT  APY", 495);
    ui.Label1->setAlignment(Qt::AlignCenter);
    ui.Label1->setFont(QFont("Arial", 18, QFont::Bold, true));

    // Created in tab order: the focus moves in the order the controls were made.
    ui.lblFName = addLabel(client, "lblFName", kLabelLeft, 900, kLabelWidth, "Institution Name");
    ui.Label2 = addColon(client, "Label2", 900);
    ui.txtName = addBox(client, "txtName", kEntryLeft, 870, kHeaderBoxWidth, "Institution Name");
    ui.lblDepInst = addLabel(client, "lblDepInst", kLabelLeft, 1350, kLabelWidth, "Account Type/Description");
    ui.Label3 = addColon(client, "Label3", 1350);
    ui.txtDepositInst = addBox(client, "txtDepositInst", kEntryLeft, 1320, kHeaderBoxWidth, "Account Type");
    ui.lblDepName = addLabel(client, "lblDepName", kLabelLeft, 1800, kLabelWidth, "Account Holder Name");
    ui.Label4 = addColon(client, "Label4", 1800);
    ui.txtDepositorName = addBox(client, "txtDepositorName", kEntryLeft, 1770, kHeaderBoxWidth, "Account Holder Name");
    ui.lblAcctNum = addLabel(client, "lblAcctNum", kLabelLeft, 2250, kLabelWidth, "Account Number");
    ui.Label5 = addColon(client, "Label5", 2250);
    ui.txtAcctNum = addBox(client, "txtAcctNum", kEntryLeft, 2220, kHeaderBoxWidth, "Account Number where applicable");

    ui.lblIComp = addLabel(client, "lblIComp", kLabelLeft, 2910, kLabelWidth, "Measurement For Interest Compounding");
    ui.Label6 = addColon(client, "Label6", 2910);
    // Qt lets one radio button be checked among those with the same parent. Each of the five
    // questions therefore has its own frame; without them a choice of year would undo the choice
    // of compounding.
    ui.fraIComp = addFrame(client, "fraIComp", kEntryLeft, 2760, 2640, kOneRowFrameHeight);
    ui.optICNone = addOption(ui.fraIComp, "optICNone", 120, kOptionTop, 1200, "Non&e", "Select Measurement");
    ui.optICDays = addOption(ui.fraIComp, "optICDays", 1440, kOptionTop, 1080, "&Days", "Select Measurement");
    // Beyond the frame's right edge and hidden: no click or arrow key reaches them.
    ui.optICCont = addOption(ui.fraIComp, "optICCont", 2760, kOptionTop, 1200, "Continuous", QString());
    ui.optICCont->hide();
    ui.optICOther = addOption(ui.fraIComp, "optICOther", 4080, kOptionTop, 1200, "Other", QString());
    ui.optICOther->hide();

    ui.lblNoneOnly = addLabel(client, "lblNoneOnly", kFormulaLabelLeft, 2640, kFormulaLabelWidth, "For 'None' Select:");
    QFont underlined = ui.lblNoneOnly->font();
    underlined.setUnderline(true);
    ui.lblNoneOnly->setFont(underlined);
    ui.lblAPYFormula =
        addLabel(client, "lblAPYFormula", kFormulaLabelLeft, 2910, kFormulaLabelWidth, "Additional APY Formula :");
    ui.fraAPYFormula = addFrame(client, "fraAPYFormula", kFormulaEntryLeft, 2760, 1800, kOneRowFrameHeight);
    ui.optFormulaYes = addOption(ui.fraAPYFormula, "optFormulaYes", 120, kOptionTop, 780, "&Yes", "Additional APY?");
    ui.optFormulaNo = addOption(ui.fraAPYFormula, "optFormulaNo", 960, kOptionTop, 780, "&No", "No Additional APY?");
    ui.lblDCPeriod =
        addLabel(client, "lblDCPeriod", kFormulaLabelLeft, 3480, kFormulaLabelWidth, "Days In Compounding Period :");
    ui.txtDCPeriod =
        addBox(client, "txtDCPeriod", kFormulaEntryLeft, 3450, kDayBoxWidth, "Enter Days in compounding period");
    // Three characters are enough for the highest period Check_Selections accepts, 365.
    setTypingLimit(ui.txtDCPeriod, 3);

    // The caption's blanks wrap its example onto a second line.
    ui.lblDCompounding = addLabel(client, "lblDCompounding", kLabelLeft, 3480, kLabelWidth,
                                  "Number Of Days Between Compounding                     ( e.g. , 1 = Daily "
                                  "Compounding )    ",
                                  2 * kRowHeight);
    ui.lblDCompounding->setWordWrap(true);
    ui.lblDCompounding->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.Label7 = addColon(client, "Label7", 3480);
    ui.txtDCompounding =
        addBox(client, "txtDCompounding", kEntryLeft, 3450, kDayBoxWidth, "Enter Days between compounding");
    // With three characters the largest whole interval is 999, which fits the 16-bit field that
    // cmdNext_Click stores it in.
    setTypingLimit(ui.txtDCompounding, 3);
    ui.txtDCompounding->setText("1");

    ui.lblDInYear = addLabel(client, "lblDInYear", kLabelLeft, 4350, kLabelWidth,
                             "Days In Year                                   ");
    ui.Label8 = addColon(client, "Label8", 4350);
    ui.fraDInYear = addFrame(client, "fraDInYear", kEntryLeft, 4200, 2640, kOneRowFrameHeight);
    ui.optDY365 = addOption(ui.fraDInYear, "optDY365", 120, kOptionTop, 1200, "36&5", "Select days in Year");
    ui.optDY366 = addOption(ui.fraDInYear, "optDY366", 1440, kOptionTop, 1080, "36&6", "Select days in Year");

    ui.lblLYear = addLabel(client, "lblLYear", kLabelLeft, 4920, kLabelWidth, "If Leap Year, Count 2/29 ?             ");
    ui.Label9 = addColon(client, "Label9", 4920);
    ui.fraLYear = addFrame(client, "fraLYear", kEntryLeft, 4770, 2640, kOneRowFrameHeight);
    ui.opt229yes = addOption(ui.fraLYear, "opt229yes", 120, kOptionTop, 1200, "Ye&s", "Select to count Feb 29");
    ui.opt229no = addOption(ui.fraLYear, "opt229no", 1440, kOptionTop, 1080, "N&o", "Select to not count Feb 29");

    ui.lblAcctType =
        addLabel(client, "lblAcctType", kLabelLeft, 5850, kLabelWidth, "Account Type   (Select One)        ");
    ui.Label10 = addColon(client, "Label10", 5850);
    // Four options 300 apart put the last one at 1020, ending at 1275 inside the frame's 1335.
    ui.fraAcctType = addFrame(client, "fraAcctType", kEntryLeft, 5340, 4200, 1335);
    ui.optRegNoDisc =
        addOption(ui.fraAcctType, "optRegNoDisc", 120, 120, 3960, "Fixed Rate (&Regular)", "Fixed Rate Account");
    ui.optStepRate = addOption(ui.fraAcctType, "optStepRate", 120, 420, 3960, "&Variable Rate ( Stepped)",
                               "Variable Rate Account");
    ui.optTierA =
        addOption(ui.fraAcctType, "optTierA", 120, 720, 3960, "&Fixed Rate (Tier A)", "Tier A Fixed Rate Account");
    ui.optTierB =
        addOption(ui.fraAcctType, "optTierB", 120, 1020, 3960, "Fixed Rate (Tier &B)", "Tier B Fixed Rate Account");

    // The buttons are 1800 wide and start 2100 apart, so they run from 3615 to 9615 and leave the
    // same 3615 free on the right.
    const double buttonTop = 6930;
    ui.cmdNext = addButton(client, "cmdNext", 3615, buttonTop, "&Continue", "Click to Continue to Data Entry Window");
    ui.cmdNewAcct =
        addButton(client, "cmdNewAcct", 5715, buttonTop, "New &Account", "Click to Clear Account Information");
    ui.cmdExit = addButton(client, "cmdExit", 7815, buttonTop, "&Main Menu", "Click to Return to the Main Menu");

    // The handlers are connected after the last control exists, because one click can reach
    // controls all over the window: optICNone_Click touches the year, formula and account type
    // frames.
    onClick(ui.cmdNext, [this] { cmdNext_Click(); });
    onClick(ui.cmdNewAcct, [this] { cmdNewAcct_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
    onClick(ui.mnuNewAcct, [this] { mnuNewAcct_Click(); });
    onClick(ui.mnuMain, [this] { mnuMain_Click(); });
    onClick(ui.mnuExit, [this] { mnuExit_Click(); });

    onClick(ui.optICNone, [this] { optICNone_Click(); });
    onClick(ui.optICDays, [this] { optICDays_Click(); });
    onClick(ui.optDY365, [this] { optDY365_Click(); });
    onClick(ui.optDY366, [this] { optDY366_Click(); });
    onClick(ui.optFormulaYes, [this] { optFormulaYes_Click(); });
    onClick(ui.optFormulaNo, [this] { optFormulaNo_Click(); });

    onGotFocus(ui.txtName, [this] { txtName_GotFocus(); });
    onGotFocus(ui.txtDepositInst, [this] { txtDepositInst_GotFocus(); });
    onGotFocus(ui.txtDepositorName, [this] { txtDepositorName_GotFocus(); });
    onGotFocus(ui.txtAcctNum, [this] { txtAcctNum_GotFocus(); });
    onLostFocus(ui.txtName, [this] { txtName_LostFocus(); });
    onLostFocus(ui.txtDepositInst, [this] { txtDepositInst_LostFocus(); });
    onLostFocus(ui.txtDepositorName, [this] { txtDepositorName_LostFocus(); });
    onLostFocus(ui.txtAcctNum, [this] { txtAcctNum_LostFocus(); });
    onGotFocus(ui.txtDCompounding, [this] { txtDCompounding_GotFocus(); });
    onGotFocus(ui.txtDCPeriod, [this] { txtDCPeriod_GotFocus(); });
    // The key is handed on by reference, so a change made by the filter gets back to the event's
    // caller.
    onKeyPress(ui.txtDCompounding, [this](int16_t& keyAscii) { txtDCompounding_KeyPress(keyAscii); });
    onKeyPress(ui.txtDCPeriod, [this](int16_t& keyAscii) { txtDCPeriod_KeyPress(keyAscii); });
}

void frmStatementUseandSelect::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    auto& u = ui();
    // The starting choices are no compounding, a 365-day year, no additional formula, February 29
    // not counted and a regular account.
    selectOption(u.optICNone);
    selectOption(u.optDY365);
    selectOption(u.optFormulaNo);
    clearOption(u.optFormulaYes);
    selectOption(u.opt229no);
    selectOption(u.optRegNoDisc);
    // optDY365 was selected just above, so this switches the February 29 frame off at load.
    // Reset_Selections switches it on again when a compounding option is clicked.
    u.fraLYear->setEnabled(!u.optDY365->isChecked());
}

// The cancel flag is left unnamed and unchanged, so this handler does not keep the window open.
void frmStatementUseandSelect::Form_Unload(bool&) { Exit_On_Close_Check(); }

// ---- header store ----

QLineEdit* frmStatementUseandSelect::headerBox(HeaderField field) {
    // headerText and setHeaderText use the returned box without a test, so a value added to
    // HeaderField needs its own case here.
    switch (field) {
    case HeaderField::InstitutionName: return ui().txtName;
    case HeaderField::AccountType: return ui().txtDepositInst;
    case HeaderField::AccountHolder: return ui().txtDepositorName;
    case HeaderField::AccountNumber: return ui().txtAcctNum;
    }
    return nullptr;
}

// The answer is the same for all fields because headerBox has a box for each of the four.
bool frmStatementUseandSelect::hasField(HeaderField) const { return true; }

std::string frmStatementUseandSelect::headerText(HeaderField field) { return textOf(headerBox(field)); }

void frmStatementUseandSelect::setHeaderText(HeaderField field, const std::string& text) {
    headerBox(field)->setText(QString::fromStdString(text));
}

void frmStatementUseandSelect::saveHeader() {
    // The mode is set again before each save, since cmdExit_Click leaves kClearHeader in the same
    // member.
    mHeaderMode = kHeaderMode;
    Save_User_Info(mHeaderMode);
}

// The old text is selected on entry, up to 40 characters, so typing replaces it.
void frmStatementUseandSelect::txtName_GotFocus() { selectText(ui().txtName, 0, 40); }
void frmStatementUseandSelect::txtDepositInst_GotFocus() { selectText(ui().txtDepositInst, 0, 40); }
void frmStatementUseandSelect::txtDepositorName_GotFocus() { selectText(ui().txtDepositorName, 0, 40); }
void frmStatementUseandSelect::txtAcctNum_GotFocus() { selectText(ui().txtAcctNum, 0, 40); }
void frmStatementUseandSelect::txtName_LostFocus() { saveHeader(); }
void frmStatementUseandSelect::txtDepositInst_LostFocus() { saveHeader(); }
void frmStatementUseandSelect::txtDepositorName_LostFocus() { saveHeader(); }
void frmStatementUseandSelect::txtAcctNum_LostFocus() { saveHeader(); }

void frmStatementUseandSelect::txtDCompounding_GotFocus() { selectText(ui().txtDCompounding, 0, 5); }
void frmStatementUseandSelect::txtDCPeriod_GotFocus() { selectText(ui().txtDCPeriod, 0, 5); }

void frmStatementUseandSelect::txtDCompounding_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtDCompounding);
}

void frmStatementUseandSelect::txtDCPeriod_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtDCPeriod);
}

// ---- the options read while the window is hidden ----

frmStatementUseandSelectControls& frmStatementUseandSelect::live() const {
    // The getters below are const but ui() is not; keeping the cast here spares each of them its
    // own.
    return const_cast<frmStatementUseandSelect*>(this)->ui();
}

bool frmStatementUseandSelect::optFormulaYes() const { return live().optFormulaYes->isChecked(); }
// This and the next getter return the text as it stands, possibly empty, and leave the conversion
// to the caller.
std::string frmStatementUseandSelect::txtDCompounding() const { return textOf(live().txtDCompounding); }
std::string frmStatementUseandSelect::txtDCPeriod() const { return textOf(live().txtDCPeriod); }
bool frmStatementUseandSelect::opt229yes() const { return live().opt229yes->isChecked(); }
bool frmStatementUseandSelect::optDY365() const { return live().optDY365->isChecked(); }
bool frmStatementUseandSelect::optDY366() const { return live().optDY366->isChecked(); }

// ---- options and layout ----

void frmStatementUseandSelect::optICNone_Click() {
    // The order matters. The reset enables all the dependent controls, the layout step then
    // disables what this choice does not use, and the colours come last because they are taken
    // from the enabled state.
    Reset_Selections();
    NoneDaysContinuous();
    clearOption(ui().optFormulaYes);
    selectOption(ui().optDY365);
    Set_Entry_Colors();
}

void frmStatementUseandSelect::optICDays_Click() {
    Reset_Selections();
    NoneDaysContinuous();
    // The reset has just emptied this box, so the value for daily compounding is put back as the
    // starting entry.
    ui().txtDCompounding->setText("1");
    selectOption(ui().optDY365);
    Set_Entry_Colors();
}

// The February 29 answer follows the year length: 365 selects No and 366 selects Yes.
// Check_Selections enforces the 366 half again on Continue.
void frmStatementUseandSelect::optDY365_Click() { selectOption(ui().opt229no); }
void frmStatementUseandSelect::optDY366_Click() { selectOption(ui().opt229yes); }

void frmStatementUseandSelect::optFormulaYes_Click() {
    // The box is enabled and recoloured together; once enabled, its period is also checked on
    // Continue.
    ui().txtDCPeriod->setEnabled(true);
    setBackColor(ui().txtDCPeriod, kColorEntryBackground);
}

void frmStatementUseandSelect::optFormulaNo_Click() {
    auto& u = ui();
    u.txtDCPeriod->setEnabled(false);
    setBackColor(u.txtDCPeriod, kColorLightGrey);
    // The text is removed as well, so a period typed earlier is not returned by txtDCPeriod()
    // after the user has turned to No.
    u.txtDCPeriod->clear();
}

void frmStatementUseandSelect::Reset_Selections() {
    auto& u = ui();
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // different control classes.
    for (QWidget* control : {static_cast<QWidget*>(u.fraIComp), static_cast<QWidget*>(u.txtDCompounding),
                             static_cast<QWidget*>(u.fraDInYear), static_cast<QWidget*>(u.fraLYear),
                             static_cast<QWidget*>(u.fraAPYFormula), static_cast<QWidget*>(u.txtDCPeriod),
                             static_cast<QWidget*>(u.fraAcctType)})
        control->setEnabled(true);
    clearOption(u.optFormulaYes);  // neither formula option may be selected now: read as No
    // Both day boxes start empty after a reset. optICDays_Click then writes 1 into the first,
    // while for None it stays empty until Continue.
    u.txtDCompounding->clear();
    u.txtDCPeriod->clear();
}

void frmStatementUseandSelect::NoneDaysContinuous() {
    auto& u = ui();
    // These five make up the additional formula block and are shown or hidden together.
    QWidget* const formula[] = {u.lblAPYFormula, u.fraAPYFormula, u.lblDCPeriod, u.txtDCPeriod, u.lblNoneOnly};
    if (u.optICNone->isChecked()) {
        // Disabling the box also takes it out of Check_Selections, which tests the interval only
        // while the box is enabled.
        u.txtDCompounding->setEnabled(false);
        for (QWidget* control : formula) control->show();
    } else if (u.optICDays->isChecked()) {
        // Hiding alone would not be enough: Check_Selections looks at whether the period box is
        // enabled, not at whether it can be seen.
        u.fraAPYFormula->setEnabled(false);
        u.txtDCPeriod->setEnabled(false);
        for (QWidget* control : formula) control->hide();
    }
}

void frmStatementUseandSelect::Set_Entry_Colors() {
    auto& u = ui();
    paintBox(u.txtDCompounding);
    // The two options are not disabled one by one but through their frame, so their text colour is
    // taken from the frame's state.
    const uint32_t formulaText = u.fraAPYFormula->isEnabled() ? kOptionText : kOptionTextOff;
    setForeColor(u.optFormulaYes, formulaText);
    setForeColor(u.optFormulaNo, formulaText);
    // This overrides the enabling done by Reset_Selections. Both compounding clicks arrive here
    // with Yes unselected, so the period box stays closed until Yes is picked.
    u.txtDCPeriod->setEnabled(u.optFormulaYes->isChecked());
    paintBox(u.txtDCPeriod);
}

// ---- Continue ----

bool frmStatementUseandSelect::Check_Selections() {
    // The result is true when an entry was refused and false when all is well. Both refusals come
    // before the first write to the options record, so a refused Continue leaves the stored
    // options as they were.
    auto& u = ui();
    AccountOptionsRecord& o = ModMain().AccountOptions;

    // Days between compoundings must be whole: the day-by-day interest compounds on whole days.
    if (u.txtDCompounding->isEnabled() && !isDayInterval(textOf(u.txtDCompounding))) {
        refuse("Please enter valid number of days between compounding.", u.txtDCompounding);
        return true;
    }
    if (u.txtDCPeriod->isEnabled()) {
        const std::string period = textOf(u.txtDCPeriod);
        // The order of the tests matters, since the comparisons are meaningful only for a number.
        // 27 is refused as too short, 28 and 365 pass, and 366 is refused as too long.
        const char* message = !isNumber(period)               ? "Please enter valid number of days in compounding period."
                              : numericValue(period) < 28.0  ? "Compounding Period must be greater than 27 days"
                              : numericValue(period) > 365.0 ? "Compounding Period must be no more that 365 days"
                                                             : nullptr;
        if (message) {
            refuse(message, u.txtDCPeriod);
            // The bad entry is selected once refuse has moved the focus there, so the next typing
            // replaces it.
            selectText(u.txtDCPeriod, 0, 20);
            return true;
        }
    }
    if (u.optDY366->isChecked()) {
        // The message appears only when No was selected; with Yes already chosen the 366-day year
        // is accepted silently.
        if (u.opt229no->isChecked())
            showMessage("Count 2/29 will be changed to Yes, No is not allowed for 366 days.", Msg::OkOnly,
                        kKeyEntryError);
        selectOption(u.opt229yes);
        o.gCountFeb29 = true;
        o.gDaysInYear = 366.0;
    } else if (u.optDY365->isChecked()) {
        o.gDaysInYear = 365.0;
    }
    if (u.optDY366->isChecked()) {
        selectOption(u.opt229yes);
        clearOption(u.opt229no);
    }
    // The option is read after the 366 rule has settled it, so a 366-day year stores true here
    // whatever the user had picked.
    o.gCountFeb29 = u.opt229yes->isChecked();
    // The four account flags are all rewritten, so the flag of a type chosen on an earlier
    // Continue does not stay set beside the new one.
    o.gAcctTierA = u.optTierA->isChecked();
    o.gAcctTierB = u.optTierB->isChecked();
    o.gAcctStepped = u.optStepRate->isChecked();
    o.gAcctRegular = u.optRegNoDisc->isChecked();
    o.gCompNone = u.optICNone->isChecked();
    o.gCompDays = u.optICDays->isChecked();
    return false;
}

void frmStatementUseandSelect::cmdNext_Click() {
    auto& u = ui();
    // A refusal ends the click here, with this window still open and the focus in the faulty box.
    if (Check_Selections()) return;
    // This is read after the checks, so with Days selected the box holds a whole number of at
    // least 1.
    ModMain().AccountOptions.gCompPeriodLen = toInt16(numericValue(textOf(u.txtDCompounding)));

    if (u.optTierA->isChecked() || u.optTierB->isChecked()) {
        class frmAcctTieredAB& tiers = frmAcctTieredAB();
        tiers.show();
        // The tier window is shown first, as a control in a window that is not shown cannot take
        // the keyboard.
        tiers.ui().cboTotalTiers->setFocus();
    } else {
        // With None the reset has emptied the box; writing 0 gives later readers of
        // txtDCompounding() a number instead of blank text.
        if (u.txtDCompounding->text().isEmpty()) u.txtDCompounding->setText("0");
        // An account without tiers drops the tier window, along with whatever its boxes held.
        Unload_Form(frmAcctTieredAB());
        statementCalculatorForm().show();
        // Waiting events, such as the calculator's first drawing, get their turn before this
        // window disappears.
        doEvents();
    }
    // Hiding keeps the controls and their values, which the const getters go on reading after
    // Continue.
    hide();
}

// ---- New Account, Main Menu, menus ----

void frmStatementUseandSelect::showForNewAccount() {
    ModMainState& s = ModMain();
    // The header is saved before the window is shown and is read back further down under this
    // window's own mode.
    Save_User_Info(6);
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    show();
    auto& u = ui();
    setOptionValue(u.optFormulaNo, true);
    setOptionValue(u.opt229no, true);
    setOptionValue(u.optDY365, true);
    u.txtName->setFocus();
    Restore_User_Info(kHeaderMode);
    // This tests the stored options record, not the buttons on screen, so it goes by the account
    // type last recorded there.
    if (isTiered(s.AccountOptions)) Unload_Form(frmAcctTieredAB());
}

void frmStatementUseandSelect::cmdNewAcct_Click() {
    auto& u = ui();
    ModMainState& s = ModMain();
    // The institution name is left out of the clearing and carries over to the next account.
    u.txtDepositInst->clear();
    u.txtDepositorName->clear();
    u.txtAcctNum->clear();
    s.DailyBalances.gLedgerDaysSaved = false;
    s.DailyBalances.gCollectedDaysSaved = false;
    // With a count of 0, usableDays in the daily window gives 0, so its page and save loops cover
    // no days until a new count is set.
    s.StatementValues.gInterestByDayDays = 0;
    Unload_Form(registeredDailyBalanceWindow());
    // Clearing the boxes from code is not the same as leaving them, so the emptied header has to
    // be saved explicitly.
    saveHeader();
    u.txtName->setFocus();
    // The new account starts on the ADB method with daily balances off, and the two reset flags
    // are raised for the entries and the daily data.
    s.StatementOptions.gMethodDailyBalance = false;
    s.StatementOptions.gResetEntries = true;
    s.StatementOptions.gMethodADB = true;
    s.StatementOptions.gResetDailyData = true;
}

void frmStatementUseandSelect::cmdExit_Click() {
    mainMenuWindow().show();
    Unload_Form(registeredDailyBalanceWindow());
    Unload_Form(statementCalculatorForm());
    Unload_Form(frmAcctTieredAB());
    Unload_Form(*this);
    // This save stays last: a header box that loses the focus saves under kHeaderMode, and such a
    // save coming afterwards would follow the clearing one.
    mHeaderMode = kClearHeader;
    Save_User_Info(mHeaderMode);
}

// The menu items press the matching buttons, so menu and button share one path and a change to the
// click handler covers both.
void frmStatementUseandSelect::mnuNewAcct_Click() { pressButton(ui().cmdNewAcct); }
void frmStatementUseandSelect::mnuMain_Click() { pressButton(ui().cmdExit); }
void frmStatementUseandSelect::mnuExit_Click() { Exit_Program(); }
void frmStatementUseandSelect::mnuHelpTopics_Click() { HelpService::showTopic(window(), kHelpContext); }
void frmStatementUseandSelect::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
