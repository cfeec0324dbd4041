#pragma once
// The data-entry window of the disclosure wing: one window for regular, stepped and tiered
// (Method A and Method B) accounts. The set-up (cmdSetProperties_Click) decides what it shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shared/MaskedDateBox.h"
#include "disclosures/core/WindowBoxes.h"
#include "platform/Form.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct ModMainState;

struct frmAcctRegularSteppedControls {
    QLabel* lblAcctType = nullptr;
    QLabel* lblAcctInfo = nullptr;
    QLabel* lblPeriodNumber = nullptr;
    QLabel* lblHighLowEnd = nullptr;

    QGroupBox* frmPeriodNumber = nullptr;
    QLabel* lblTierPerNum = nullptr;
    QLineEdit* txtTierPerNum = nullptr;
    QLabel* lblPerMessage = nullptr;

    QGroupBox* frmDateRange = nullptr;
    QLabel* lblBeginMonth = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtBeginMonth = nullptr;
    QLabel* lblBeginYear = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtBeginYear = nullptr;

    QGroupBox* frmIntRateInfo = nullptr;
    QLabel* lblDiscAPY = nullptr;
    QLineEdit* txtDiscAPY = nullptr;
    QLabel* lblBal = nullptr;
    QLineEdit* txtBal = nullptr;
    QLabel* lblIntRate = nullptr;
    QLineEdit* txtIntRateA = nullptr;
    QLabel* lblDailyFact = nullptr;
    QLineEdit* txtDailyRateFactor = nullptr;
    QLabel* lblDays = nullptr;
    QLineEdit* txtTerm = nullptr;

    QGroupBox* frmTermDates = nullptr;
    QLabel* lblStartDate = nullptr;
    MaskedDateBox* tStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    MaskedDateBox* tEndDate = nullptr;
    std::array<QLabel*, 2> ImgCalendar{};  // "ImgCalendar_0" start date, "ImgCalendar_1" end date

    QGroupBox* frmIntWithDrawal = nullptr;
    QLabel* lblWdrwlPeriods = nullptr;
    QLineEdit* txtWdrwlPeriods = nullptr;
    QLabel* lblReqIntWdrwl = nullptr;
    QLineEdit* txtBtwnReqIntWdrwl = nullptr;

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCalculateResult = nullptr;
    QPushButton* cmdAcctInfo = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSetProperties = nullptr;  // hidden: pressed from code to run the set-up

    QMenu* mnuFile = nullptr;
    QAction* mnuNewAccount = nullptr;
    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

// What the set-up makes of the window, derived from the shared state and the boxes it reads.
// An empty optional leaves that caption, text or visibility as it stands.
struct DataEntrySetup {
    // The boxes the set-up enables or disables, in the order of Disable_All_Fields.
    enum Box {
        TierPerNum, BeginMonth, BeginYear, DiscAPY, Bal, IntRateA, DailyRateFactor, Term, WdrwlPeriods,
        BtwnReqIntWdrwl, StartDate, EndDate, Calendar0, Calendar1, BoxCount
    };
    std::array<bool, BoxCount> enabled{};
    // Texts the set-up writes, by box (the two date boxes included).
    std::array<std::optional<std::string>, BoxCount> text;

    std::string acctTypeCaption;
    double acctTypeLeft = 0;
    std::optional<std::string> acctInfoCaption;
    std::optional<std::string> daysCaption;
    std::string perMessageCaption;
    std::optional<std::string> tierPerNumCaption;   // lblTierPerNum
    std::optional<std::string> periodFrameCaption;  // frmPeriodNumber
    bool periodFrameVisible = false;
    bool periodNumberVisible = false;
    std::optional<std::string> periodNumberCaption;
    bool highLowEndVisible = false;
    std::optional<std::string> highLowEndCaption;
    std::optional<std::string> reqIntWdrwlCaption;
    std::optional<bool> calculateVisible;
    std::optional<bool> nextVisible;

    // What the set-up writes into the shared state.
    bool firstCalc = false;  // gFirstCalc as it leaves it (set True or left as it was)
};

// The texts of the boxes the set-up reads.
struct DataEntrySetupBoxes {
    std::string tierPerNum;
    std::string bal;
    std::string wdrwlPeriods;
    std::string btwnReqIntWdrwl;
    std::string dailyRateFactor;
};

class frmAcctRegularStepped : public FormWithControls<frmAcctRegularSteppedControls>, public DataEntryBoxes {
public:
    frmAcctRegularStepped();
    ~frmAcctRegularStepped() override;

    // The boxes the formulas read (loads the window, as touching a control does).
    std::string termBoxText() const override;
    std::string balanceBoxText() const override;

    // The set-up, run by pressing cmdSetProperties.
    void cmdSetProperties_Click();
    // The state the set-up gives, from the shared state and the boxes' texts; pure.
    static DataEntrySetup deriveSetup(const ModMainState& state, const DataEntrySetupBoxes& boxes);

    void Disable_All_Fields();
    void Set_Field_Colors();
    void Lock_Common_Fields();
    // tier 1 to 10.
    void Set_Tier_Rate_Entry(int16_t& tier);
    void Preset_Tier_Balance();
    // Rewrites gRateText "4.5/4.75/5" as "4.5-5"; one or two rates stay.
    void Shorten_Rate_Range();
    // Keeps the balance of the tier on screen within the tier's limits.
    void Check_Tier_Balance();

    // Box handlers.
    void txtTierPerNum_GotFocus();
    void txtTierPerNum_KeyPress(int16_t& keyAscii);
    void txtTierPerNum_Change();
    void txtBeginMonth_GotFocus();
    void txtBeginMonth_KeyPress(int16_t& keyAscii);
    void txtBeginYear_GotFocus();
    void txtBeginYear_KeyPress(int16_t& keyAscii);
    void txtDiscAPY_GotFocus();
    void txtDiscAPY_KeyPress(int16_t& keyAscii);
    void txtDiscAPY_Change();
    void txtDiscAPY_LostFocus();
    void txtBal_GotFocus();
    void txtBal_KeyPress(int16_t& keyAscii);
    void txtBal_Change();
    void txtBal_LostFocus();
    void txtIntRateA_GotFocus();
    void txtIntRateA_KeyPress(int16_t& keyAscii);
    void txtIntRateA_Change();
    void txtDailyRateFactor_GotFocus();
    void txtTerm_GotFocus();
    void txtTerm_KeyPress(int16_t& keyAscii);
    void txtWdrwlPeriods_GotFocus();
    void txtWdrwlPeriods_KeyPress(int16_t& keyAscii);
    void txtBtwnReqIntWdrwl_GotFocus();
    void txtBtwnReqIntWdrwl_KeyPress(int16_t& keyAscii);

    // --- entry checks, term and dates ---
    // The checks of Next and Calculate, in this order: each shows its message, moves the focus
    // and clears ok at its first failure; neither ever sets ok.
    void Check_Entry_Errors(bool& ok);
    void Check_Term_Dates(bool& ok);
    // A term of "0" opens the date boxes (no compounding or compounding by days).
    void txtTerm_LostFocus();
    // index 0 picks the start date, 1 the end date.
    void ImgCalendar_Click(int16_t index);

    // The daily rate factor as the checks split it: its text, the place of its first "/"
    // (from 1, 0 for none) and the value after that "/".
    std::string mDRFText;
    int16_t mSlashPos = 0;
    double mDRFDenominator = 0;
    // --- end of entry checks, term and dates ---

    // --- navigation, per-entry store and result rows ---
    // Next stores the entry on screen and calculates it (regular and stepped) or moves to the next
    // tier pass; after the last tier pass it computes the tier rows.
    void cmdNext_Click();
    void cmdBack_Click();
    // A press of its own does what Next does, so that every calculation is of a stored entry.
    void cmdCalculateResult_Click();
    void cmdAcctInfo_Click();
    void cmdExit_Click();
    void mnuNewAccount_Click();
    void mnuMain_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();
    void Form_Unload(bool& cancel) override;

    // The boxes into entry i (a regular account: entry 1); changed account-wide values are copied
    // into the later entries up to gPeriodCount.
    void Save_Period_Data(const int16_t& i);
    // Entry i back into the boxes; an entry never stored changes nothing (Method A: its balance
    // is preset from the tier table instead).
    void Load_Back_Data(const int16_t& i);
    // The tier table into the tier schedule window's grid; count grows by each tier with a rate.
    void Reload_Tier_Data(int16_t& count);

    // One stepped period per call: its row of ResultTable, then the next period or the summary.
    void Calc_Stepped_Period();
    // One Method A tier (1 to n) per call, one Method B row (1 to 2n - 1) per call.
    void Calc_Tier_MethodA(int16_t& tier);
    void Calc_Tier_MethodB(int16_t& row);
    // Sums the shown interest (into total) and the terms (into gTotTerm) of rows 1 to rowCount.
    void Sum_Report_Columns(double& total, int16_t rowCount);

    bool mEntryOk = false;
    bool mCalcError = false;
    // Stepped periods done, as the formulas' period number; 0 for every other calculation.
    int16_t mPeriodNo = 0;
    // The result row of the stepped period being calculated.
    int16_t mRowNo = 0;
    double mDiscAPY = 0;
    double mRate = 0;
    double mPrincipal = 0;
    double mBalance = 0;
    double mTerm = 0;
    double mOne = 0;
    double mCent = 0;
    double mInterest = 0;
    int16_t mTierRow = 0;
    int16_t mRowKind = 0;

private:
    void Get_Entry_Values();
    // Calculate as Next runs it, after the entry was stored.
    bool entryChecksPass();
    void calculateEntry();
    void nextTierPass();
    void runTierRows();
    // Opens the summary window and hides this one.
    void showDisclosureSummary();

public:
    // --- end of navigation, per-entry store and result rows ---

    // Help topic of the Topics menu: 3 regular, 4 stepped, 7 tiered (set by Form_Load).
    int32_t mHelpContext = 0;
    // The term box's value as last taken for a calculation; the top tier's high end gets it back.
    double mTermEntered = 0;

protected:
    void createControls(frmAcctRegularSteppedControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void connectFieldHandlers(frmAcctRegularSteppedControls& ui);
    void connectCheckHandlers(frmAcctRegularSteppedControls& ui);
    void connectNavigationHandlers(frmAcctRegularSteppedControls& ui);
    // The boxes of DataEntrySetup::Box, in that order.
    std::array<QWidget*, DataEntrySetup::BoxCount> setupBoxes();
    void applySetup(const DataEntrySetup& setup);
    // The banner sized to its caption from the given left edge (twips).
    void fitAcctTypeBanner(double left);
    // The Next visibility rule of the count box.
    void showNextFor(const QString& countText);
};

frmAcctRegularStepped& frmAcctRegularStepped();
