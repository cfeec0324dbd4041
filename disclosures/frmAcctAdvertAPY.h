#pragma once
// The first window of the disclosure wing: the account header, the compounding, the days in the
// year, February 29, the required withdrawals and the account type. Continue stores the choice in
// AccountOptions and opens the tier schedule window (tiered) or the data-entry window.
#include <cstdint>
#include <string>

#include "platform/Form.h"
#include "shared/basAdmin.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct frmAcctAdvertAPYControls {
    QLabel* Label1 = nullptr;

    QLabel* lblFName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDepInst = nullptr;
    QLineEdit* txtDepositInst = nullptr;
    QLabel* lblDepName = nullptr;
    QLineEdit* txtDepositorName = nullptr;

    QLabel* lblInterestCompounding = nullptr;
    QGroupBox* fraInterestCompunding = nullptr;
    QRadioButton* optICNone = nullptr;
    QRadioButton* optICDays = nullptr;
    QRadioButton* optICMonths = nullptr;
    QRadioButton* optICYears = nullptr;

    QLabel* lblDailyCompounding = nullptr;
    QLineEdit* txtDailyCompounding = nullptr;
    QLabel* lblCompoundingNotes = nullptr;

    QLabel* lblDaysInYear = nullptr;
    QGroupBox* fraDaysInYear = nullptr;
    QRadioButton* optDY365 = nullptr;
    QRadioButton* optDY366 = nullptr;

    QLabel* lblLeapYear = nullptr;
    QGroupBox* fraLeapYear = nullptr;
    QRadioButton* optLYYes = nullptr;
    QRadioButton* optLYNo = nullptr;

    QLabel* lblRIWithdrawal = nullptr;
    QGroupBox* fraRIWithdrawal = nullptr;
    QRadioButton* optRINotReq = nullptr;
    QRadioButton* OptRIDays = nullptr;
    QRadioButton* optRIMonths = nullptr;

    QLabel* lblAcctType = nullptr;
    QGroupBox* fraAcctType = nullptr;
    QRadioButton* optRegNoDisc = nullptr;
    QRadioButton* optStepRate = nullptr;
    QRadioButton* optTierA = nullptr;
    QRadioButton* optTierB = nullptr;

    // The colons before the entry column: institution, description, holder, compounding,
    // interval, days in year, leap year, withdrawals, account type.
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;

    QPushButton* cmdNext = nullptr;
    QPushButton* cmdNewAcct = nullptr;
    QPushButton* cmdExit = nullptr;

    QAction* mnuNewAccount = nullptr;
    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmAcctAdvertAPY : public FormWithControls<frmAcctAdvertAPYControls>, public HeaderBoxes {
public:
    frmAcctAdvertAPY() : FormWithControls(QStringLiteral("frmAcctAdvertAPY")) {}

    // gTierRate(1..10), gTierNotExceed(1..9) and gTierAbove(2..10) become 0; gTierAmount stays.
    void Clear_Tier_Data();

    void cmdNext_Click();
    void cmdNewAcct_Click();
    void cmdExit_Click();
    void mnuNewAccount_Click();
    void mnuMain_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    void txtName_LostFocus();
    void txtDepositInst_LostFocus();
    void txtDepositorName_LostFocus();
    void txtDailyCompounding_GotFocus();
    void txtDailyCompounding_KeyPress(int16_t& keyAscii);

    void optICNone_Click();
    void optICDays_Click();
    void optICMonths_Click();
    void optICYears_Click();
    void optDY365_Click();
    void optDY366_Click();
    void optRegNoDisc_Click();
    void optStepRate_Click();
    void optTierA_Click();
    void optTierB_Click();

    // The header store's view of txtName, txtDepositInst and txtDepositorName (loads the window).
    bool hasField(HeaderField field) const override;
    std::string headerText(HeaderField field) override;
    void setHeaderText(HeaderField field, const std::string& text) override;

protected:
    void createControls(frmAcctAdvertAPYControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Hide_Compounding_Fields();
    void Show_Days_Months_Fields();
    void Show_Years_None_Fields();
    void Reload_Account_Data();
    // The interval the formulas cannot use; says so and puts the focus on the box.
    bool intervalRefused();
    QLineEdit* headerBox(HeaderField field);
};

// The window; the first call also registers its header boxes with the header store (mode 1).
frmAcctAdvertAPY& frmAcctAdvertAPY();
