#pragma once
// The first window of the statement wing: the account header, the compounding (None or Days),
// the additional APY formula with the days in its compounding period, the days in the year,
// February 29 and the account type. Continue stores part of the choice and opens the tier
// schedule (tiered) or the statement calculator, then hides: the later windows read its options
// while it stays loaded and hidden.
#include <cstdint>
#include <string>

#include "platform/Form.h"
#include "shared/basAdmin.h"
#include "statements/core/WindowBoxes.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct frmStatementUseandSelectControls {
    QLabel* Label1 = nullptr;

    QLabel* lblFName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDepInst = nullptr;
    QLineEdit* txtDepositInst = nullptr;
    QLabel* lblDepName = nullptr;
    QLineEdit* txtDepositorName = nullptr;
    QLabel* lblAcctNum = nullptr;
    QLineEdit* txtAcctNum = nullptr;

    QLabel* lblIComp = nullptr;
    QGroupBox* fraIComp = nullptr;
    QRadioButton* optICNone = nullptr;
    QRadioButton* optICDays = nullptr;
    QRadioButton* optICCont = nullptr;   // never shown: the compounding is None or Days
    QRadioButton* optICOther = nullptr;  // never shown

    QLabel* lblDCompounding = nullptr;
    QLineEdit* txtDCompounding = nullptr;

    // The additional APY formula, shown for compounding None only.
    QLabel* lblNoneOnly = nullptr;
    QLabel* lblAPYFormula = nullptr;
    QGroupBox* fraAPYFormula = nullptr;
    QRadioButton* optFormulaYes = nullptr;
    QRadioButton* optFormulaNo = nullptr;
    QLabel* lblDCPeriod = nullptr;
    QLineEdit* txtDCPeriod = nullptr;

    QLabel* lblDInYear = nullptr;
    QGroupBox* fraDInYear = nullptr;
    QRadioButton* optDY365 = nullptr;
    QRadioButton* optDY366 = nullptr;

    QLabel* lblLYear = nullptr;
    QGroupBox* fraLYear = nullptr;
    QRadioButton* opt229yes = nullptr;
    QRadioButton* opt229no = nullptr;

    QLabel* lblAcctType = nullptr;
    QGroupBox* fraAcctType = nullptr;
    QRadioButton* optRegNoDisc = nullptr;
    QRadioButton* optStepRate = nullptr;
    QRadioButton* optTierA = nullptr;
    QRadioButton* optTierB = nullptr;

    // The colons before the entry column: institution, description, holder, number,
    // compounding, interval, days in year, February 29, account type.
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;

    QPushButton* cmdNext = nullptr;     // Continue
    QPushButton* cmdNewAcct = nullptr;
    QPushButton* cmdExit = nullptr;     // Main Menu

    QAction* mnuNewAcct = nullptr;
    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmStatementUseandSelect : public FormWithControls<frmStatementUseandSelectControls>,
                                 public HeaderBoxes,
                                 public StatementSelectionBoxes {
public:
    frmStatementUseandSelect() : FormWithControls(QStringLiteral("frmStatementUseandSelect")) {}

    void cmdNext_Click();
    void cmdNewAcct_Click();
    // The later windows' New Account: the header keeps the institution, no entry or tier table
    // counts as stored, and this window shows again with the formula, February 29 and 365 reset
    // and the focus on the institution name. A tiered account's tier schedule is unloaded.
    void showForNewAccount();
    void cmdExit_Click();
    void mnuNewAcct_Click();
    void mnuMain_Click();
    void mnuExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    void optICNone_Click();
    void optICDays_Click();
    void optDY365_Click();
    void optDY366_Click();
    void optFormulaYes_Click();
    void optFormulaNo_Click();
    // Shows the additional formula for None, hides it for Days (the compounding handlers' step).
    void NoneDaysContinuous();

    void txtName_GotFocus();
    void txtDepositInst_GotFocus();
    void txtDepositorName_GotFocus();
    void txtAcctNum_GotFocus();
    void txtName_LostFocus();
    void txtDepositInst_LostFocus();
    void txtDepositorName_LostFocus();
    void txtAcctNum_LostFocus();
    void txtDCompounding_GotFocus();
    void txtDCPeriod_GotFocus();
    void txtDCompounding_KeyPress(int16_t& keyAscii);
    void txtDCPeriod_KeyPress(int16_t& keyAscii);

    // The header store's view of the four header boxes (loads the window).
    bool hasField(HeaderField field) const override;
    std::string headerText(HeaderField field) override;
    void setHeaderText(HeaderField field, const std::string& text) override;

    // The statement procedures' view of the live options (loads the window).
    bool optFormulaYes() const override;
    std::string txtDCompounding() const override;
    std::string txtDCPeriod() const override;
    bool opt229yes() const override;
    bool optDY365() const override;
    bool optDY366() const override;

    // The mode last passed to the header store.
    int16_t mHeaderMode = 0;

protected:
    void createControls(frmStatementUseandSelectControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Reset_Selections();
    void Set_Entry_Colors();
    // True after an entry error, which it has shown with the focus on the box.
    bool Check_Selections();
    void saveHeader();
    QLineEdit* headerBox(HeaderField field);
    frmStatementUseandSelectControls& live() const;
};

// The window; the first call also registers its header boxes with the header store (mode 2)
// and its options with the statement procedures.
frmStatementUseandSelect& frmStatementUseandSelect();
