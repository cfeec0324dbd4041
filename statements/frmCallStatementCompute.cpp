// Calculate, the two Compute ADB and Interest requests, the daily rate factor, the balance basis
// and the interest method rules with their entry checks. The rules live in the statement core:
// here the window is read into its plain view and their answers are applied.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/StatementSummaryRegistration.h"
#include "statements/core/ApyEarned.h"
#include "statements/core/StatementRules.h"
#include "statements/frmCallStatement.h"

StatementCalculatorView frmCallStatement::calculatorView() {
    auto& u = ui();
    StatementCalculatorView v;
    v.txtMinADB = textOf(u.txtMinADB);
    v.txtMinDBal = textOf(u.txtMinDBal);
    v.txtDClApy = textOf(u.txtDClApy);
    v.txtIntRate = textOf(u.txtIntRate);
    v.txtDRFactor = textOf(u.txtDRFactor);
    v.txtLedgerdays = textOf(u.txtLedgerdays);
    v.txtColDays = textOf(u.txtColDays);
    v.txtADBLedgerBalance = textOf(u.txtADBLedgerBalance);
    v.txtADBCollectedBalance = textOf(u.txtADBCollectedBalance);
    v.txtIntAmt = textOf(u.txtIntAmt);
    v.txtIntRateEnabled = u.txtIntRate->isEnabled();
    v.txtLedgerdaysEnabled = u.txtLedgerdays->isEnabled();
    v.txtColDaysEnabled = u.txtColDays->isEnabled();
    v.optADB = u.optADB->isChecked();
    v.optDailyBal = u.optDailyBal->isChecked();
    v.optLColl_Yes = u.optLColl_Yes->isChecked();
    v.optLColl_No = u.optLColl_No->isChecked();
    v.optLADBYes = u.optLADBYes->isChecked();
    v.optLADBNo = u.optLADBNo->isChecked();
    v.lblIntType = u.lblIntType->text().toStdString();
    return v;
}

void frmCallStatement::showEntryMessage(const EntryMessage& message) {
    showKeyEntryError(message.text);
    if (!message.movesFocus()) return;
    auto* target = control<QWidget>(QString::fromStdString(message.focus));
    if (!target) return;
    target->setFocus();
    auto* box = qobject_cast<QLineEdit*>(target);
    if (box && message.selects()) selectText(box, message.selectionStart, message.selectionLength);
}

// ---- the rules ----

void frmCallStatement::Check_DRF() {
    auto& u = ui();
    applyDailyRateFactor(textOf(u.txtDRFactor), textOf(u.txtIntRate));
}

void frmCallStatement::Set_Balance_Basis() {
    auto& u = ui();
    ModMain().StatementOptions.gBalanceBasis =
        balanceBasisOf(u.optLColl_Yes->isChecked(), u.optLColl_No->isChecked(), u.optLADBYes->isChecked());
}

void frmCallStatement::Check_For_Errors(bool& ok) {
    const MinimumsCheck check = checkForErrors(calculatorView(), selectionView());
    applyToState(check);
    if (check.warning) showEntryMessage(*check.warning);
    if (check.rejection) {
        showEntryMessage(*check.rejection);
        ok = false;
    }
}

void frmCallStatement::Set_Interest() {
    auto& u = ui();
    const InterestMethodSetting setting = setInterest(calculatorView(), selectionView());
    if (setting.dailyBalanceOnly) {
        u.fraIntCalcMethod->setEnabled(false);
        setOptionValue(u.optDailyBal, true);
    }
    applyToState(setting);
    u.txtIntRate->setEnabled(setting.txtIntRateEnabled);
    Set_Field_Colors();
}

QString frmCallStatement::Validate_Entries() {
    if (const std::optional<EntryMessage> refusal = validateEntries(calculatorView())) {
        showEntryMessage(*refusal);
        return {};
    }
    return QStringLiteral("1");
}

bool frmCallStatement::entriesAccepted() {
    mEntriesValid = true;
    Check_For_Errors(mEntriesValid);
    if (!mEntriesValid) return false;
    mEntriesValid = true;
    Check_Dates(mEntriesValid);
    if (!mEntriesValid) return false;
    Set_Interest();
    return true;
}

// ---- the buttons ----

void frmCallStatement::cmdCalculate_Click() {
    if (!entriesAccepted()) return;
    mLastCompute = 0;
    if (Validate_Entries() != "1") return;
    const StatementCalculatorView view = calculatorView();
    storeStatementEntries(view, true);
    if (const auto refusal = variableRateCheck(view, VariableRateWording::Calculate)) {
        showEntryMessage(*refusal);
        return;
    }
    Set_Balance_Basis();
    ModMain().StatementValues.gInterestAmount = numericValue(view.txtIntAmt);
    Check_DRF();
    // A power without a real result raises here, before anything of the APY is written.
    if (const auto refusal = calculateApyEarned(view, selectionView(), ModMain().StatementOptions.gBalanceBasis)) {
        showEntryMessage(*refusal);
        return;
    }
    // A summary that fails to load leaves the calculator where it was.
    registeredStatementSummaryWindow().show();
    hide();
}

void frmCallStatement::cmdComputeLADB_Click() { computeADB(true); }
void frmCallStatement::cmdComputeCADB_Click() { computeADB(false); }

void frmCallStatement::computeADB(bool ledgerPass) {
    auto& u = ui();
    if (!entriesAccepted() || Validate_Entries() != "1") return;
    const StatementCalculatorView view = calculatorView();
    storeStatementEntries(view, false);
    // Refused before any box or the period changes.
    if (const auto refusal = variableRateCheck(view, VariableRateWording::Compute)) {
        showEntryMessage(*refusal);
        return;
    }
    u.txtIntAmt->setText("0.00");
    prepareDailyBalanceRequest(ledgerPass, ledgerPass ? view.txtLedgerdays : view.txtColDays);
    Check_DRF();

    showModalQueuingActivation(registeredDailyBalanceWindow());

    Set_Field_Colors();
    // Only what the daily window stored is written; a box it left keeps its text from before the
    // press, and an interest it could not work out is left for the examiner to enter.
    const DailyHandBack handBack = registeredDailyBalanceHandBack();
    const ComputedBoxTexts texts = computedBoxTexts(ledgerPass, selectionView().optFormulaYes);
    if (handBack != DailyHandBack::Nothing)
        (ledgerPass ? u.txtADBLedgerBalance : u.txtADBCollectedBalance)->setText(QString::fromStdString(texts.adb));
    switch (handBack) {
    case DailyHandBack::ADBAndInterest: u.txtIntAmt->setText(QString::fromStdString(texts.interest)); break;
    case DailyHandBack::ADBInterestNotComputed: u.txtIntAmt->clear(); break;
    case DailyHandBack::Nothing:
    case DailyHandBack::ADB: u.txtIntAmt->setText(QString::fromStdString(view.txtIntAmt)); break;
    }
    mLastCompute = ledgerPass ? 1 : 2;
}
