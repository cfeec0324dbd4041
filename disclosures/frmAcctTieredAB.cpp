#include "disclosures/frmAcctTieredAB.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/EventDispatch.h"
#include "platform/HelpService.h"
#include "platform/Twips.h"
#include "shared/EntryHelpers.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/WindowMenus.h"
#include "shared/basAdmin.h"
#include "shared/clsFormCenter.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"

namespace {

constexpr double kClientWidth = 10875, kClientHeight = 7860;
constexpr double kShapeTop = 1800, kFirstRowTop = 1920, kRowStep = 480;
constexpr double kBoxHeight = 315, kLabelHeight = 285, kLabelDrop = 30;
// Column lefts: tier number, rate, "Above" (and row 1's "Up To" caption), lower limit,
// "But Not Exceeding", upper limit. Both limit boxes are wide enough for 999999999.99 in
// DejaVu Sans too; the lower one starts closer to "Above" so that "But Not Exceeding" keeps
// its room.
constexpr double kTierLeft = 1340, kRateLeft = 2675, kAboveLeft = 4200, kLowerLeft = 4950, kButNotLeft = 6520,
                 kUpperLeft = 8350;
constexpr double kLimitWidth = 1450;
// Rows are numbered from 1, so the control arrays have 11 elements and element 0 is unused.
// Raising this means enlarging those arrays, the literal 10 and 9 in Hide_Tier_Rows and the limit
// in cmdCalculate_Click as well.
constexpr int kRows = 10;
const char* const kLimitPattern = "######0.00";
const char* const kKeyEntryError = "Key Entry Error";

// Row 1 sits at 1920 and row 3 at 1920 + 2 * 480 = 2880.
double rowTop(int row) { return kFirstRowTop + kRowStep * (row - 1); }

QLabel* addLabel(QWidget* parent, const QString& name, double left, double top, double width, const QString& caption) {
    return addLabelAt(parent, name, left, top + kLabelDrop, width, kLabelHeight, caption);
}

QLineEdit* addBox(QWidget* parent, const QString& name, double left, double top, double width, const QString& tip) {
    return addBoxAt(parent, name, left, top, width, kBoxHeight, tip);
}

void setTextOf(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

void paintGrey(QLineEdit* box) { setBackColor(box, kColorLightGrey); }

WindowRegistration g_statementSelection("the statement selection");
WindowRegistration g_statementCalculator("the statement calculator");

}  // namespace

void setStatementWingWindows(std::function<Form&()> selection, std::function<Form&()> calculator) {
    g_statementSelection.fill(std::move(selection));
    g_statementCalculator.fill(std::move(calculator));
}

Form& statementSelectionForm() { return g_statementSelection.window(); }

Form& statementCalculatorForm() { return g_statementCalculator.window(); }

class frmAcctTieredAB& frmAcctTieredAB() {
    return theForm<class frmAcctTieredAB>();
}

// ---- the grid as Save_Tier_Data reads it ----

std::string frmAcctTieredAB::tierCountText() const {
    // ui() is not const because it may have to load the window first, hence the cast. A plain read
    // through these getters can therefore run createControls and Form_Load.
    return const_cast<frmAcctTieredAB*>(this)->ui().cboTotalTiers->currentText().toStdString();
}

// Row must be 1 to 9. Element 10 exists but holds null, and at() throws just for an index outside
// the array, so it gives no protection there.
std::string frmAcctTieredAB::upperLimitText(int row) const {
    return textOf(const_cast<frmAcctTieredAB*>(this)->ui().txt_bne.at(row));
}

// Row must be 2 to 10, since tier 1 has no lower limit box and its element is null.
std::string frmAcctTieredAB::lowerLimitText(int row) const {
    return textOf(const_cast<frmAcctTieredAB*>(this)->ui().TxtAbove.at(row));
}

std::string frmAcctTieredAB::rateText(int row) const {
    return textOf(const_cast<frmAcctTieredAB*>(this)->ui().txtInt.at(row));
}

// ---- controls ----

void frmAcctTieredAB::createControls(frmAcctTieredABControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Account & Advertising APY - Tiered Calculations");

    QMenu* file = addMenu(window, "mnuFile", "&File");
    ui.mnuMain = addMenuItem(file, "mnuMain", "&Main Menu");
    ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
    addHelpMenu(*this, ui, window);
    setClientSizeTwips(kClientWidth, kClientHeight);

    // The frames first, so that the rows lie in front of them.
    const auto addShape = [client](const char* name, double left, double width) {
        auto* shape = addControl<QFrame>(client, name, left, kShapeTop, width, 0);
        shape->setFrameShape(QFrame::Box);
        return shape;
    };
    ui.Shape1 = addShape("Shape1", 1100, 840);
    ui.Shape2 = addShape("Shape2", 2435, 1580);
    ui.Shape3 = addShape("Shape3", 4080, 5760);

    ui.lblAcctType = addControl<QLabel>(client, "lblAcctType", 0, 120, kClientWidth, 500);
    ui.lblAcctType->setFont(QFont("Arial", 18, QFont::Bold, true));
    ui.lblAcctType->setAlignment(Qt::AlignCenter);
    ui.lblAcctType->setText("Tiered A or B");
    ui.lblMethod = addControl<QLabel>(client, "lblMethod", 0, 660, kClientWidth, 300);
    QFont methodFont = ui.lblMethod->font();
    methodFont.setBold(true);
    methodFont.setPointSize(11);
    ui.lblMethod->setFont(methodFont);
    ui.lblMethod->setAlignment(Qt::AlignCenter);

    ui.lblTotelTiers = addLabel(client, "lblTotelTiers", 1100, 1080, 1450, "Total Tiers:");
    ui.lblTotelTiers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.cboTotalTiers = addControl<QComboBox>(client, "cboTotalTiers", kRateLeft, 1065, 900, kBoxHeight);
    ui.cboTotalTiers->setEditable(false);
    ui.cboTotalTiers->setToolTip("Select Number of Tiers");
    ui.txtTotalTiers = addBox(client, "txtTotalTiers", 3700, 1065, 600, QString());
    ui.txtTotalTiers->hide();

    ui.lblTier = addLabel(client, "lblTier", 1100, 1470, 840, "Tier");
    ui.lblIntRate = addLabel(client, "lblIntRate", 2435, 1470, 1580, "Interest Rate %");
    ui.lblDebBal = addLabel(client, "lblDebBal", 4080, 1470, 5760, "Deposit Balance Required To Earn Rate");
    for (QLabel* heading : {ui.lblTier, ui.lblIntRate, ui.lblDebBal}) {
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(Qt::AlignCenter);
    }
    ui.lblUpTo = addLabel(client, "lblUpTo", kAboveLeft, rowTop(1), 3800, "Up To But Not Exceeding");

    // Created row by row: the focus moves from the count list through each row's rate, lower
    // limit and upper limit, then to the buttons.
    for (int i = 1; i <= kRows; ++i) {
        const double top = rowTop(i);
        ui.lblT[i] = addLabel(client, arrayName("lblT", i), kTierLeft, top, 360, QString::number(i));
        ui.lblT[i]->setAlignment(Qt::AlignCenter);
        ui.txtInt[i] = addBox(client, arrayName("txtInt", i), kRateLeft, top, 1100,
                              i == 1 ? "Enter Interest Rate for Tier" : "Enter Interest rate or Tier");
        if (i > 1) {
            ui.lblAbove[i] = addLabel(client, arrayName("lblAbove", i), kAboveLeft, top, 800, "Above");
            ui.TxtAbove[i] = addBox(client, arrayName("TxtAbove", i), kLowerLeft, top, kLimitWidth, QString());
            ui.TxtAbove[i]->setReadOnly(true);
            ui.lblAbove[i]->hide();
            ui.TxtAbove[i]->hide();
        }
        if (i > 1 && i < kRows) {
            ui.lbl_bne[i] = addLabel(client, arrayName("lbl_bne", i), kButNotLeft, top, 1800, "But Not Exceeding");
            ui.lbl_bne[i]->hide();
        }
        if (i < kRows) ui.txt_bne[i] = addBox(client, arrayName("txt_bne", i), kUpperLeft, top, kLimitWidth,
                                              "Enter upper balance level");
        if (i > 1) {
            ui.lblT[i]->hide();
            ui.txtInt[i]->hide();
            if (i < kRows) ui.txt_bne[i]->hide();
        }
    }

    const double buttonTop = 6960, buttonWidth = 1800, buttonHeight = 450;
    ui.cmdCalculate = addButtonAt(client, "cmdCalculate", 2437, buttonTop, buttonWidth, buttonHeight, "&Continue",
                                  "Click to Continue to Data Entry Window");
    ui.cmdCalculate->setEnabled(false);
    ui.cmdBack = addButtonAt(client, "cmdBack", 4537, buttonTop, buttonWidth, buttonHeight, "&Back",
                             "Click to Return to Account Selection Window");
    ui.cmdExit = addButtonAt(client, "cmdExit", 6637, buttonTop, buttonWidth, buttonHeight, "&Main Menu",
                             "Click to Return to the Main Menu");

    // Qt's list signals a new current index when items are added or the selection is cleared;
    // only a choice (activated) is the list's click. Code that selects a count calls the click itself.
    QObject::connect(ui.cboTotalTiers, &QComboBox::activated, ui.cboTotalTiers,
                     [this](int) { runEventHandler([this] { cboTotalTiers_Click(); }); });

    for (int i = 1; i <= kRows; ++i) {
        onGotFocus(ui.txtInt[i], [this, i] { txtInt_GotFocus(i); });
        onKeyPress(ui.txtInt[i], [this, i](int16_t& k) { txtInt_KeyPress(i, k); });
        onChange(ui.txtInt[i], [this, i] { txtInt_Change(i); });
        onLostFocus(ui.txtInt[i], [this, i] { txtInt_LostFocus(i); });
        if (i < kRows) {
            onGotFocus(ui.txt_bne[i], [this, i] { txt_bne_GotFocus(i); });
            onKeyPress(ui.txt_bne[i], [this, i](int16_t& k) { txt_bne_KeyPress(i, k); });
            onChange(ui.txt_bne[i], [this, i] { txt_bne_Change(i); });
            onLostFocus(ui.txt_bne[i], [this, i] { txt_bne_LostFocus(i); });
        }
        if (i > 1) {
            onChange(ui.TxtAbove[i], [this, i] { TxtAbove_Change(i); });
            onLostFocus(ui.TxtAbove[i], [this, i] { TxtAbove_LostFocus(i); });
        }
    }
    onClick(ui.cmdCalculate, [this] { cmdCalculate_Click(); });
    onClick(ui.cmdBack, [this] { cmdBack_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
    onClick(ui.mnuMain, [this] { mnuMain_Click(); });
    onClick(ui.mnuExit, [this] { mnuExit_Click(); });
}

// ---- load, activation, unload ----

void frmAcctTieredAB::showMethod() {
    // Whatever is not Method A is shown as Method B. Activation repeats this because the window
    // can stay loaded but hidden while the options change elsewhere.
    ui().lblMethod->setText(ModMain().AccountOptions.gAcctTierA ? "Method A" : "Method B");
}

void frmAcctTieredAB::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    auto& u = ui();
    ModMainState& s = ModMain();
    // The help topics are found beside the program (HelpService): nothing to set here.
    showMethod();
    u.cmdCalculate->setEnabled(false);
    Hide_Tier_Rows();
    // Item 0 is "2" and item 8 is "10"; the conversions between list index and count rest on this
    // offset of 2.
    for (int count = 2; count <= kRows; ++count) u.cboTotalTiers->addItem(QString::number(count));
    u.cboTotalTiers->setCurrentIndex(-1);  // Qt selects the first item added: no count is chosen yet
    u.lblAcctType->setText("  TIERED-RATE ACCOUNT  ");

    if (s.TierSchedule.gTierTableSaved) {
        const int16_t stored = s.TierSchedule.gTierCountSel;
        // The list holds nine items, so stored counts 2 to 10 pass and become indexes 0 to 8: a
        // stored 5 selects index 3, and the click turns that back into 3 + 2 = 5. Any other stored
        // value leaves the list without a selection.
        if (stored > 1 && stored - 2 < u.cboTotalTiers->count()) selectTierCount(stored - 2);
        doEvents();
        Load_Tier_Entries();
        // Cleared so that the activation which follows does not empty the grid that was just
        // filled.
        s.StatementOptions.gResetEntries = false;
    }

    setCaption(s.SessionState.gWing == 1 ? "Periodic Statements APY - Tiered Calculations"
                                         : "Disclosures & Advertisements APY - Tiered Calculations");
}

void frmAcctTieredAB::Form_Activate() {
    // From here on the flag tells of changes made since this activation. A change noted earlier by
    // Back lives on in mTableChangedSinceEntries.
    ModMain().TierSchedule.gTierTableChanged = false;
    showMethod();
    // The flag is left as found here; within this class Form_Load and Back are the places that
    // clear it.
    if (ModMain().StatementOptions.gResetEntries) resetGrid();
}

void frmAcctTieredAB::Form_Unload(bool&) { Exit_On_Close_Check(); }

// The order matters: the hidden count and the list are emptied before the boxes. With no count
// set, txtInt_Change returns early; clearing the rates first would raise the missing-rate message
// for rows still within the count.
void frmAcctTieredAB::resetGrid() {
    auto& u = ui();
    Hide_Tier_Rows();
    u.txtTotalTiers->clear();
    u.cboTotalTiers->setCurrentIndex(-1);
    // With the count gone this shows no rows and shrinks the three frames to height 0.
    Set_Shapes();
    for (int i = 1; i <= kRows; ++i) {
        u.txtInt[i]->clear();
        if (i < kRows) u.txt_bne[i]->clear();
        if (i > 1) u.TxtAbove[i]->clear();
    }
}

// ---- the count and the rows ----

int16_t frmAcctTieredAB::tierCount() { return toInt16(numericValue(textOf(ui().txtTotalTiers))); }

// Reads the visible list, whereas tierCount() reads the hidden box. The two agree after a click
// because cboTotalTiers_Click derives one from the other.
double frmAcctTieredAB::countListValue() { return numericValue(ui().cboTotalTiers->currentText().toStdString()); }

void frmAcctTieredAB::selectTierCount(int listIndex) {
    ui().cboTotalTiers->setCurrentIndex(listIndex);
    cboTotalTiers_Click();
}

// Brings the grid in line with the selected count. The texts of rows that disappear are kept, so
// going from 5 tiers to 3 and back to 5 shows the earlier entries again; Continue is what empties
// them.
void frmAcctTieredAB::cboTotalTiers_Click() {
    auto& u = ui();
    const int16_t count = static_cast<int16_t>(u.cboTotalTiers->currentIndex() + 2);
    // Must come before Enable_Rates and Set_Shapes, which take the count from this box and would
    // otherwise show the rows of the previous choice.
    u.txtTotalTiers->setText(QString::number(count));
    // Hiding rows 2 to 10 first is what makes a smaller count work, because the two calls after it
    // just show rows and never hide any.
    Hide_Tier_Rows();
    Enable_Rates();
    Set_Shapes();
    u.cmdCalculate->setEnabled(true);
    // A count other than the stored one makes the saved period entries unusable, so Continue will
    // start them afresh. Reloading the stored count in Form_Load leaves the flag alone.
    if (count != ModMain().TierSchedule.gTierCountSel) ModMain().EntryCursor.gPeriodSaved = false;
}

void frmAcctTieredAB::Hide_Tier_Rows() {
    auto& u = ui();
    // Row 10 is handled apart from the loop because its lbl_bne and txt_bne elements are null. Row
    // 1 is never hidden.
    u.lblT[10]->hide();
    u.txtInt[10]->hide();
    u.lblAbove[10]->hide();
    u.TxtAbove[10]->hide();
    paintGrey(u.TxtAbove[10]);
    for (int i = 9; i >= 2; --i) {
        for (QWidget* control : {static_cast<QWidget*>(u.lblT[i]), static_cast<QWidget*>(u.txtInt[i]),
                                 static_cast<QWidget*>(u.lblAbove[i]), static_cast<QWidget*>(u.TxtAbove[i]),
                                 static_cast<QWidget*>(u.lbl_bne[i]), static_cast<QWidget*>(u.txt_bne[i])})
            control->hide();
        // Grey marks the lower limits as derived values that are not typed in.
        paintGrey(u.TxtAbove[i]);
    }
}

void frmAcctTieredAB::Enable_Rates() {
    auto& u = ui();
    const int16_t n = tierCount();
    u.lblT[1]->show();
    u.txtInt[1]->show();
    u.txt_bne[1]->show();
    // The second bound keeps the index inside the arrays should the hidden box ever hold more than
    // 10.
    for (int i = 2; i <= n && i <= kRows; ++i) {
        u.lblT[i]->show();
        u.txtInt[i]->show();
        u.TxtAbove[i]->show();
    }
    // Upper limits stop one row short of the count because the top tier is open: with 4 tiers,
    // rows 2 and 3 get one and row 4 does not. The "Above" label of row 4 is left to Set_Shapes.
    for (int i = 2; i <= n - 1 && i < kRows; ++i) {
        u.lblAbove[i]->show();
        u.lbl_bne[i]->show();
        u.txt_bne[i]->show();
    }
}

void frmAcctTieredAB::Set_Shapes() {
    auto& u = ui();
    const int16_t n = tierCount();
    for (int i = 2; i <= n && i <= kRows; ++i) {
        u.lblT[i]->show();
        u.txtInt[i]->show();
        u.lblAbove[i]->show();
        u.TxtAbove[i]->show();
        // Works one row behind: reaching tier i shows the upper limit of tier i - 1, so the last
        // tier ends up without one. Row 1's upper box needs no help here, being always visible.
        if (i >= 3) {
            u.lbl_bne[i - 1]->show();
            u.txt_bne[i - 1]->show();
        }
    }
    // Height is one row step per tier, so 4 tiers give 4 * 480 = 1920 twips. No count gives 0, and
    // the width, already in pixels, is passed through unchanged.
    for (QFrame* shape : {u.Shape1, u.Shape2, u.Shape3})
        shape->resize(shape->width(), twipsToPixels(std::max<int16_t>(n, 0) * kRowStep));
}

void frmAcctTieredAB::Load_Tier_Entries() {
    auto& u = ui();
    const TierScheduleRecord& t = ModMain().TierSchedule;
    // Fills rows above the count too, though they are hidden. Setting the texts runs the change
    // handlers, so the stored numbers go through the same decimal limits as typed ones.
    for (int i = 1; i <= kRows; ++i) {
        setTextOf(u.txtInt[i], numberText(t.gTierRate[i]));
        if (i < kRows) setTextOf(u.txt_bne[i], formatNumber(t.gTierNotExceed[i], kLimitPattern));
        if (i > 1) setTextOf(u.TxtAbove[i], formatNumber(t.gTierAbove[i], kLimitPattern));
    }
}

// ---- the boxes ----

void frmAcctTieredAB::txtInt_GotFocus(int row) { selectOnFocus(ui().txtInt.at(row), 0, 15); }

void frmAcctTieredAB::txtInt_KeyPress(int row, int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtInt.at(row)); }

// The check sits on the change and not on leaving the box, so deleting the last character of a
// rate within the count brings the message at once and the focus stays in the row.
void frmAcctTieredAB::txtInt_Change(int row) {
    // Rows beyond the count and a grid without a count are emptied by code: no message then.
    if (row > tierCount() || countListValue() == 0 || mEmptyingRefusedBox) return;
    QLineEdit* box = ui().txtInt.at(row);
    if (!box->text().isEmpty()) {
        // Rates keep up to four decimals, balances two.
        Limit_Decimal_Places(box, 4, "int");
        return;
    }
    showMessage("Please input Interest Rate for Tier " + std::to_string(row), Msg::Exclamation | Msg::OkOnly,
                kKeyEntryError);
    box->setFocus();
    box->clear();
}

void frmAcctTieredAB::txtInt_LostFocus(int) {}

void frmAcctTieredAB::txt_bne_GotFocus(int row) { selectOnFocus(ui().txt_bne.at(row), 0, 15); }

void frmAcctTieredAB::txt_bne_KeyPress(int row, int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txt_bne.at(row));
}

void frmAcctTieredAB::txt_bne_Change(int row) {
    QLineEdit* box = ui().txt_bne.at(row);
    Fix_Minus_Sign(box);
    Limit_Decimal_Places(box, 2, "bal");
}

// Passes the finished upper limit on as the next tier's lower limit: 1000 left in row 1 becomes
// the "Above" value of row 2. Row is at most 9, so row + 1 always has a lower limit box.
void frmAcctTieredAB::txt_bne_LostFocus(int row) {
    auto& u = ui();
    QLineEdit* box = u.txt_bne.at(row);
    // Formatted before it is copied, so that both boxes show the same text.
    setTextOf(box, formatText(textOf(box), kLimitPattern));
    QLineEdit* lower = u.TxtAbove.at(row + 1);
    lower->setText(box->text());
    // The box is already read-only; disabling it also keeps the focus from stopping there.
    lower->setEnabled(false);
    paintGrey(lower);
    setTextOf(lower, formatText(textOf(lower), kLimitPattern));
}

void frmAcctTieredAB::TxtAbove_Change(int row) {
    QLineEdit* box = ui().TxtAbove.at(row);
    Fix_Minus_Sign(box);
    Limit_Decimal_Places(box, 2, "bal");
}

void frmAcctTieredAB::TxtAbove_LostFocus(int row) {
    QLineEdit* box = ui().TxtAbove.at(row);
    setTextOf(box, formatText(textOf(box), kLimitPattern));
}

// ---- Continue ----

void frmAcctTieredAB::refuse(const std::string& message, QWidget* box, bool empty) {
    showMessage(message, Msg::Exclamation | Msg::OkOnly, kKeyEntryError);
    box->setFocus();
    // The count list is refused through here as well. It is no line edit, so the cast gives null
    // and it merely receives the focus.
    auto* line = qobject_cast<QLineEdit*>(box);
    if (!line || !empty) return;
    // The refusal has been said: emptying the box must not ask for the rate a second time.
    mEmptyingRefusedBox = true;
    line->clear();
    mEmptyingRefusedBox = false;
}

// Stops at the first problem and leaves the focus on the box concerned, so one press of Continue
// gives at most one message. It also rewrites the lower limits, even when a later check then
// refuses the grid.
bool frmAcctTieredAB::checkGrid(int16_t n) {
    auto& u = ui();
    const auto empty = [](const QLineEdit* box) { return box->text().isEmpty(); };
    const auto numeric = [](const QLineEdit* box) { return isNumber(textOf(box)); };
    const auto value = [](const QLineEdit* box) { return numericValue(textOf(box)); };

    if (empty(u.txtInt[1])) {
        refuse("Please input Interest Rate.", u.txtInt[1], true);
        return false;
    }
    // Tier 1's rate is a number like every other tier's: "-", "." or pasted text is no rate of 0.
    if (!numeric(u.txtInt[1])) {
        refuse("Please enter integers and no decimals for Interest Rate.", u.txtInt[1], true);
        return false;
    }
    // A balance of 0 counts as missing, since tier 1 would then cover no balances.
    if (empty(u.txt_bne[1]) || value(u.txt_bne[1]) == 0) {
        refuse("Please enter deposit balance for Tier 1", u.txt_bne[1], true);
        return false;
    }
    // Derived again from the upper limits, so the values that get saved do not depend on
    // txt_bne_LostFocus having run for every box.
    for (int i = 2; i <= n; ++i)
        setTextOf(u.TxtAbove[i],
                  formatNumber(numericValue(u.txt_bne[i - 1]->text().trimmed().toStdString()), kLimitPattern));

    for (int i = 2; i <= n; ++i) {
        QLineEdit* rate = u.txtInt[i];
        if (empty(rate)) {
            refuse("Please input Interest Rate", rate, true);
            return false;
        }
        if (!numeric(rate)) {
            refuse("Please enter integers and no decimals for Interest Rate.", rate, true);
            return false;
        }
        QLineEdit* below = u.txt_bne[i - 1];
        // For tier 2 the box below is row 1's, which was checked before the loop, so these
        // messages begin with tier 3.
        if (i >= 3) {
            const std::string tier = std::to_string(i);
            if (empty(below)) {
                refuse("Please input deposit balance for upto not exceeding tier " + tier + ".", below, true);
                return false;
            }
            if (!numeric(below)) {
                refuse("Please enter integers for deposit balance for upto not exceeding tier " + tier + ".", below,
                       true);
                return false;
            }
        }
        // Limits must rise strictly. With 4 tiers and upper limits 1000, 5000 and 5000, tier 2
        // passes (1000 < 5000) and tier 3 is refused (5000 >= 5000). The last tier is not compared
        // because its upper limit is open. The text is kept so that it can be corrected.
        if (i < n && value(below) >= value(u.txt_bne[i])) {
            refuse("Each succeeding number must be larger than the previous", u.txt_bne[i], false);
            return false;
        }
    }
    return true;
}

void frmAcctTieredAB::cmdCalculate_Click() {
    auto& u = ui();
    ModMainState& s = ModMain();

    const double chosen = countListValue();
    if (chosen < 2 || chosen > 10) {
        refuse("Please select a valid number of tiers", u.cboTotalTiers, false);
        return;
    }
    const int16_t n = tierCount();
    if (!checkGrid(n)) return;

    for (int j = n + 1; j <= kRows; ++j) {
        u.txtInt[j]->clear();
        if (j < kRows) u.txt_bne[j]->clear();
        u.TxtAbove[j]->clear();
    }
    if (n != kRows) u.txt_bne[n]->clear();  // the top tier is open

    s.TierSchedule.gTierCountSel = toInt16(chosen);
    if (isTiered(s.AccountOptions)) s.TierSchedule.gTierCount = n;
    Save_Tier_Data(*this);

    if (s.SessionState.gWing == 1) {
        s.EntryCursor.gRowCount = n;
        statementCalculatorForm().show();
        hide();
        return;
    }
    continueToDataEntry();
}

void frmAcctTieredAB::continueToDataEntry() {
    ModMainState& s = ModMain();
    EntryCursorRecord& c = s.EntryCursor;
    // Has to follow Save_Tier_Data. The first flag covers this visit, the second a change saved by
    // Back on an earlier one; either makes the existing period entries start again from index 0.
    if (s.TierSchedule.gTierTableChanged || mTableChangedSinceEntries) {
        c.gEntryIndex = 0;
        c.gPeriodSaved = false;
    }
    mTableChangedSinceEntries = false;

    class frmAcctRegularStepped& entry = frmAcctRegularStepped();
    pressButton(entry.ui().cmdSetProperties);
    // The flag may have been dropped just above or by a new count in cboTotalTiers_Click. While it
    // holds, the entries already made are loaded again from the first one.
    if (c.gPeriodSaved)
        entry.Load_Back_Data(1);
    else
        Unload_Form(entry);  // created anew below, with its own set-up
    entry.show();
    // The tier number and captions are set after show(), because a window that was just unloaded
    // gets its controls and set-up there and would lose anything written earlier.
    c.gCurTier = 1;
    entry.ui().lblPeriodNumber->setText("Tier No. 1");
    entry.ui().txtTierPerNum->setText(ui().txtTotalTiers->text());
    if (c.gPeriodSaved)
        c.gEntryIndex = 0;
    else
        Init_Period_Arrays();

    Unload_Form(frmAcctAdvertAPY());
    hide();
}

// ---- Back, Main Menu, menus ----

void frmAcctTieredAB::cmdBack_Click() {
    ModMainState& s = ModMain();
    s.StatementOptions.gResetEntries = false;
    // Saves without checkGrid, so a half-filled grid is stored as it stands and can be completed
    // later.
    Save_Tier_Data(*this);
    // Noted here because the next activation clears gTierTableChanged before Continue could see
    // it.
    if (s.TierSchedule.gTierTableChanged) mTableChangedSinceEntries = true;

    if (s.SessionState.gWing == 1) {
        Form& selection = statementSelectionForm();
        selection.show();
        if (auto* name = selection.control<QWidget>("txtName")) name->setFocus();
        hide();
        return;
    }
    Unload_Form(frmAcctRegularStepped());
    class frmAcctAdvertAPY& selection = frmAcctAdvertAPY();  // its header boxes are registered from here on
    mHeaderMode = 1;
    Restore_User_Info(mHeaderMode);
    selection.show();
    // Comes last, since any use of ui() after the unload would load the window again. The tiers
    // come back from TierSchedule in Form_Load if they are marked as saved.
    Unload_Form(*this);
}

void frmAcctTieredAB::cmdExit_Click() {
    ModMainState& s = ModMain();
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    s.EntryCursor.gPeriodsDone = 0;
    mTableChangedSinceEntries = false;  // the account is given up with its entries
    mHeaderMode = 5;
    Save_User_Info(mHeaderMode);
    Unload_Form(frmAcctRegularStepped());
    Unload_Form(frmAcctAdvertAPY());
    if (isTiered(s.AccountOptions)) s.EntryCursor.gTierEnd = 0;
    Unload_Form(*this);
    mainMenuWindow().show();
}

// Goes through the button so that menu and button share the one clean-up in cmdExit_Click.
void frmAcctTieredAB::mnuMain_Click() { pressButton(ui().cmdExit); }

void frmAcctTieredAB::mnuExit_Click() { Exit_Program(); }

// Method A gives topic 5, or 11 in the statement wing; Method B gives 6 or 12. If neither method
// is set, the topic from the previous call is used again, which is 0 at first.
void frmAcctTieredAB::mnuHelpTopics_Click() {
    const ModMainState& s = ModMain();
    const bool statements = s.SessionState.gWing == 1;
    if (s.AccountOptions.gAcctTierA)
        mHelpContext = statements ? 11 : 5;
    else if (s.AccountOptions.gAcctTierB)
        mHelpContext = statements ? 12 : 6;
    HelpService::showTopic(window(), mHelpContext);
}

void frmAcctTieredAB::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
