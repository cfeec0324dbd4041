#pragma once
// The statement calculator: the figures of one periodic statement (minimum balances, disclosed
// APY, rate and daily rate factor, the interest method, ledger and collected days and balances,
// the interest earned). The set-up runs on load and at every activation; Back only hides the
// window, which keeps its entries (the summary reads them from its boxes).
#include <QString>
#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "shared/MaskedDateBox.h"

struct EntryMessage;
struct StatementCalculatorView;

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

struct frmCallStatementControls {
    QLabel* lblTopic = nullptr;
    QLabel* lblAccountInfo = nullptr;

    std::array<QLabel*, 1> lblIntCalcMeth{};  // "lblIntCalcMeth_0"
    QGroupBox* fraIntCalcMethod = nullptr;
    QRadioButton* optADB = nullptr;
    QRadioButton* optDailyBal = nullptr;
    std::array<QLabel*, 2> lblAddAPY{};  // only "lblAddAPY_1"

    QGroupBox* fraIntRateInfo = nullptr;
    QLabel* lblMinADB = nullptr;
    QLineEdit* txtMinADB = nullptr;
    QLabel* lblMinDailyBal = nullptr;
    QLineEdit* txtMinDBal = nullptr;
    QLabel* lblDisclAPY = nullptr;
    QLineEdit* txtDClApy = nullptr;
    QLabel* lblIntRate = nullptr;
    QLineEdit* txtIntRate = nullptr;
    QLabel* lblDRF = nullptr;
    QLineEdit* txtDRFactor = nullptr;

    QGroupBox* fraLed_Coll = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optLColl_Yes = nullptr;
    QRadioButton* optLColl_No = nullptr;
    QLabel* lblLADB = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* optLADBYes = nullptr;
    QRadioButton* optLADBNo = nullptr;
    QLabel* lblLedger = nullptr;
    QLabel* lblCollected = nullptr;
    QLabel* lblCompound = nullptr;
    QLineEdit* txtLedgerdays = nullptr;
    QLineEdit* txtColDays = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtADBLedgerBalance = nullptr;
    QLineEdit* txtADBCollectedBalance = nullptr;
    QPushButton* cmdComputeLADB = nullptr;
    QPushButton* cmdComputeCADB = nullptr;
    QLabel* lblStartDate = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblEnd = nullptr;
    MaskedDateBox* txtDateStart = nullptr;
    MaskedDateBox* txtDateEnd = nullptr;
    std::array<QLabel*, 2> ImgCalendar{};  // "ImgCalendar_0" start date, "ImgCalendar_1" end date

    QLabel* lblIntType = nullptr;
    QLineEdit* txtIntAmt = nullptr;

    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNewAcct = nullptr;
    QPushButton* cmdExit = nullptr;  // Main Menu

    QMenu* mnuFile = nullptr;
    QAction* mnuNewAccount = nullptr;
    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmCallStatement : public FormWithControls<frmCallStatementControls> {
public:
    frmCallStatement() : FormWithControls(QStringLiteral("frmCallStatement")) {}

    // The window's boxes and options as the statement rules and the summary read them.
    StatementCalculatorView calculatorView();

    // --- set-up, colours, options ---
    void Set_Field_Colors();
    void optADB_Click();
    void optDailyBal_Click();
    void optLColl_Yes_Click();
    void optLColl_No_Click();
    void optLADBYes_Click();
    void optLADBNo_Click();

    // --- calculation and entry checks ---
    void cmdCalculate_Click();
    void cmdComputeLADB_Click();
    void cmdComputeCADB_Click();
    // gDaysInYear and gDailyRate from the factor and the rate (the factor and rate boxes call it).
    void Check_DRF();
    void Set_Interest();
    // ok cleared when the minimums do not fit the statement type and method, never set.
    void Check_For_Errors(bool& ok);

    // --- day counts and dates ---
    // Computes the count of each enabled "0" day box from the dates; ok cleared for a missing
    // start date or a count outside 1 to 96, never set.
    void Check_Dates(bool& ok);
    void txtLedgerdays_LostFocus();
    void txtColDays_LostFocus();
    // index 0 picks the start date, 1 the end date.
    void ImgCalendar_Click(int16_t index);

    // --- box handlers ---
    void txtMinADB_GotFocus();
    void txtMinADB_KeyPress(int16_t& keyAscii);
    void txtMinADB_Change();
    void txtMinADB_LostFocus();
    void txtMinDBal_GotFocus();
    void txtMinDBal_KeyPress(int16_t& keyAscii);
    void txtMinDBal_Change();
    void txtMinDBal_LostFocus();
    void txtDClApy_GotFocus();
    void txtDClApy_KeyPress(int16_t& keyAscii);
    void txtDClApy_Change();
    void txtIntRate_GotFocus();
    void txtIntRate_KeyPress(int16_t& keyAscii);
    void txtIntRate_Change();
    void txtDRFactor_GotFocus();
    void txtDRFactor_Change();
    void txtLedgerdays_GotFocus();
    void txtLedgerdays_KeyPress(int16_t& keyAscii);
    void txtColDays_GotFocus();
    void txtColDays_KeyPress(int16_t& keyAscii);
    void txtADBLedgerBalance_GotFocus();
    void txtADBLedgerBalance_KeyPress(int16_t& keyAscii);
    void txtADBLedgerBalance_Change();
    void txtADBLedgerBalance_LostFocus();
    void txtADBCollectedBalance_GotFocus();
    void txtADBCollectedBalance_KeyPress(int16_t& keyAscii);
    void txtADBCollectedBalance_Change();
    void txtADBCollectedBalance_LostFocus();
    void txtIntAmt_GotFocus();
    void txtIntAmt_KeyPress(int16_t& keyAscii);
    void txtIntAmt_Change();
    void txtIntAmt_LostFocus();
    void txtDateStart_GotFocus();
    void txtDateEnd_GotFocus();
    void txtDateEnd_LostFocus();

    // --- navigation and menus ---
    void cmdBack_Click();
    void cmdNewAcct_Click();
    void cmdExit_Click();
    void mnuNewAccount_Click();
    void mnuMain_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    bool mEntriesValid = false;
    bool mActivated = false;
    bool mCalendarBusy = false;
    double mPeriodDays = 0;
    // Help topic of Help > Topics: 9 regular, 13 Tier A or B, 10 variable rate.
    int32_t mHelpContext = 0;
    // The texts of the day, ADB and interest boxes as the last set-up left them.
    QString mLedgerDaysShown;
    QString mCollectedDaysShown;
    QString mLedgerADBShown;
    QString mCollectedADBShown;
    QString mInterestShown;
    // 0 after load and Calculate, 1 after the ledger Compute, 2 after the collected one.
    int16_t mLastCompute = 0;
    // The factor the set-up last wrote: only such a factor, or none, is replaced by the set-up.
    QString mFactorShown;

protected:
    void createControls(frmCallStatementControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    void connectFieldHandlers(frmCallStatementControls& ui);
    void connectDateHandlers(frmCallStatementControls& ui);
    void Setup_Statement_Form();
    void Set_Balance_Basis();
    // "1" when every entry can be used; otherwise empty, after its message.
    QString Validate_Entries();
    void showEntryMessage(const EntryMessage& message);
    // The checks every calculation button runs first; false after a refusal.
    bool entriesAccepted();
    // Both Compute ADB and Interest buttons; ledgerPass for the ledger one.
    void computeADB(bool ledgerPass);
    // Steps 5 and 8 of the set-up: the factor box takes text unless the examiner typed another.
    void presetFactor(const QString& text);
    // A box left with a changed text while the daily balance window holds daily data clears them.
    void clearDailyDataIfChanged(const QLineEdit* box, const QString& shown);
    void dayBoxLostFocus(bool ledger);

    bool mReturningToApy = false;  // the disclosed APY box takes its focus back
};

frmCallStatement& frmCallStatement();
