#pragma once
// The daily balance window: the balance (and for some accounts the rate) of every day of a
// statement period, 33 days to a page on up to three pages, for the ledger or the collected
// pass. Compute ADB works out the ADB and the interest, stores them for the calculator, saves
// the pass's entries and closes the window. The fields below outlive the window's closings.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Form.h"
#include "statements/DailyBalanceRegistration.h"
#include "shared/core/Arrays.h"
#include "statements/core/DailyBalancePages.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

struct frmInterestbyDayControls {
    QLabel* Label1 = nullptr;
    QLabel* lblMinADB = nullptr;
    QLabel* lblMinBal = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 3> Label3{};   // "Label3_0".."Label3_2"
    std::array<QLabel*, 3> lblRate{};  // "lblRate_0".."lblRate_2"
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    std::array<QLabel*, kDailyRows> lblDay{};
    std::array<QLineEdit*, kDailyRows> txtDayBal{};
    std::array<QLineEdit*, kDailyRows> txtRate{};

    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdContinue = nullptr;  // Compute ADB
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdPrint = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmInterestbyDay : public FormWithControls<frmInterestbyDayControls> {
public:
    frmInterestbyDay() : FormWithControls(QStringLiteral("frmInterestbyDay")) {}

    enum class ClearedPasses {
        Both,      // the calculator's call: its day count, ADB or interest changed
        OnScreen,  // Clear Data: the other pass's saved entries stay
    };
    // Empties the entries; never loads the window (its boxes are emptied when it is loaded).
    void Clear_Daily_Balance(ClearedPasses passes = ClearedPasses::Both);

    DailyHandBack lastShowingResult() const { return mLastShowing; }

    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdContinue_Click();
    void cmdClear_Click();
    void cmdPrint_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    void txtDayBal_GotFocus(int index);
    void txtDayBal_Change(int index);
    void txtDayBal_KeyPress(int index, int16_t& keyAscii);
    void txtDayBal_LostFocus(int index);
    void txtRate_Change(int index);
    void txtRate_KeyPress(int index, int16_t& keyAscii);

    // Some balance has been typed (read by the calculator and the summary).
    bool bDataEntered = false;

    double mDays = 0;
    int16_t mPage = 0;
    DynamicArray<double> mDayBal;
    DynamicArray<double> mDayRate;
    int16_t mBothMinimums = 0;
    double mADB = 0;


protected:
    void createControls(frmInterestbyDayControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;

private:
    void Show_Daily_Page();
    // Hides row r past the period (emptied) or dates it for day d; false when hidden.
    bool placeDayRow(int r, int d, int days);
    // Places every row of the page from its first day on; drawRow fills each row that holds a day.
    void placePageRows(const std::function<void(int r, int d, QLineEdit* bal, QLineEdit* rate)>& drawRow);
    void Store_Page_Data();
    void Fill_Default_Rates();
    void Save_Daily_Data();
    void Load_Ledger_Data();
    void Load_Collected_Data();
    void Set_Column_Headers();
    void Set_Rate_Colors();

    // The window's arrays and both passes' shared arrays (and markers) afresh for the day count;
    // none for a count the window cannot show.
    void freshArrays(bool bothPasses);
    void loadPass(bool ledger);
    // The rows a page may touch: within the period and within the arrays.
    int usableDays() const;
    double dayBal(int day) const;
    double dayRate(int day) const;
    bool dayStored(int day) const;
    void applyRateBoxRule(QLineEdit* box);
    void followRateHeadings();
    void showPageButtons();
    // The calculator's interest rate and minimum ADB boxes.
    static std::string calculatorRateText();
    static double calculatorMinADB();

    // Days stored from their boxes in this pass (the carry-over leaves them alone), and the same
    // markers saved with each pass's shared entries.
    DynamicArray<char> mDayStored;
    DynamicArray<char> mLedgerStored;
    DynamicArray<char> mCollectedStored;
    // The pass the arrays hold: none before the first set-up.
    std::optional<bool> mHeldLedgerPass;
    DailyHandBack mLastShowing = DailyHandBack::Nothing;
};

frmInterestbyDay& frmInterestbyDay();
