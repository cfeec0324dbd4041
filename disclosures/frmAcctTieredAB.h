#pragma once
// The tier schedule of a tiered account (Method A or B), one window for both wings: the number of
// tiers (2 to 10) and per tier its rate and upper limit; each lower limit follows the tier below
// and the top tier is open. Continue stores the schedule in TierSchedule and opens the data-entry
// window at tier 1 (disclosures) or the statement calculator (statements).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "disclosures/core/WindowBoxes.h"
#include "platform/Form.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

struct frmAcctTieredABControls {
    QLabel* lblAcctType = nullptr;
    QLabel* lblMethod = nullptr;
    QLabel* lblTotelTiers = nullptr;
    QComboBox* cboTotalTiers = nullptr;
    QLineEdit* txtTotalTiers = nullptr;  // hidden: the chosen count as text, empty when none
    QLabel* lblTier = nullptr;
    QLabel* lblIntRate = nullptr;
    QLabel* lblDebBal = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QLabel* lblUpTo = nullptr;

    // Indexed by row; the elements outside a control's rows stay null:
    // lblT, txtInt 1..10; txt_bne 1..9; lblAbove, TxtAbove 2..10; lbl_bne 2..9.
    std::array<QLabel*, 11> lblT{};
    std::array<QLineEdit*, 11> txtInt{};
    std::array<QLineEdit*, 11> txt_bne{};
    std::array<QLabel*, 11> lblAbove{};
    std::array<QLineEdit*, 11> TxtAbove{};
    std::array<QLabel*, 11> lbl_bne{};

    QPushButton* cmdCalculate = nullptr;  // Continue
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;       // Main Menu

    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmAcctTieredAB : public FormWithControls<frmAcctTieredABControls>, public TierScheduleBoxes {
public:
    frmAcctTieredAB() : FormWithControls(QStringLiteral("frmAcctTieredAB")) {}

    // Save_Tier_Data's view of the grid (loads the window).
    std::string tierCountText() const override;
    std::string upperLimitText(int row) const override;
    std::string lowerLimitText(int row) const override;
    std::string rateText(int row) const override;

    // The count list's click: the examiner chose a count, or code selected one (selectTierCount).
    void cboTotalTiers_Click();
    // Selects list index (0 for "2" ... 8 for "10") and runs the click, as choosing it does.
    void selectTierCount(int listIndex);

    void cmdCalculate_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    void mnuMain_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    // Box handlers; row is the control's index.
    void txtInt_GotFocus(int row);
    void txtInt_KeyPress(int row, int16_t& keyAscii);
    void txtInt_Change(int row);
    void txtInt_LostFocus(int row);
    void txt_bne_GotFocus(int row);
    void txt_bne_KeyPress(int row, int16_t& keyAscii);
    void txt_bne_Change(int row);
    void txt_bne_LostFocus(int row);
    void TxtAbove_Change(int row);
    void TxtAbove_LostFocus(int row);

    // Shows the rows of the count in txtTotalTiers (both used by the count list's click).
    void Enable_Rates();
    void Set_Shapes();

    // The mode last passed to the header store, and the help topic last shown.
    int16_t mHeaderMode = 0;
    int16_t mHelpContext = 0;
    // A stored rate or limit changed since the data-entry window's entries were last reset.
    // Activation clears gTierTableChanged; this survives it until Continue resets the entries.
    bool mTableChangedSinceEntries = false;

protected:
    void createControls(frmAcctTieredABControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void Hide_Tier_Rows();
    void Load_Tier_Entries();
    void resetGrid();
    // n: the count in txtTotalTiers.
    int16_t tierCount();
    // The count list's text as a number (0 when no count is chosen).
    double countListValue();
    // Says so under "Key Entry Error", puts the focus on the box and, when asked, empties it.
    void refuse(const std::string& message, QWidget* box, bool empty);
    // Continue's checks; false after a message.
    bool checkGrid(int16_t n);
    void continueToDataEntry();
    void showMethod();

    bool mEmptyingRefusedBox = false;  // Continue empties the box it refused
};

frmAcctTieredAB& frmAcctTieredAB();

// The statement wing's selection window (Back) and statement calculator (Continue), which this
// folder cannot include; the application registers them.
void setStatementWingWindows(std::function<Form&()> selection, std::function<Form&()> calculator);
Form& statementSelectionForm();
Form& statementCalculatorForm();
