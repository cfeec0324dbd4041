#pragma once
// The statement calculator opened as the selection window's Continue opens it, with a daily
// balance window that records what the calculator asked of it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/StatementSummaryRegistration.h"
#include "statements/core/StatementRules.h"
#include "statements/frmCallStatement.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/support/FakeWindow.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

enum class Account { Regular, Variable, TierA, TierB };
enum class Comp { None, Days };

struct FakeDailyWindow {
    FakeWindow window{"frmInterestbyDay"};
    bool dataEntered = false;
    int clears = 0;
    DailyHandBack handBack = DailyHandBack::Nothing;  // what its last showing stored
};

inline FakeDailyWindow& fakeDailyWindow() {
    static FakeDailyWindow fake;
    return fake;
}

// A statement summary that records what it finds when it loads; told to, its load fails.
class FakeSummaryWindow : public FakeWindow {
public:
    FakeSummaryWindow() : FakeWindow("frmDisplayResultsStatement") {}
    bool failsToLoad = false;
    int loads = 0;
    double calcAPY = 0;
    std::string toleranceResult;
    double daysInYear = 0;

protected:
    void Form_Load() override {
        ++loads;
        if (failsToLoad) raiseRuntimeError(ErrOverflow);
        const ModMainState& s = ModMain();
        calcAPY = s.CalcResults.gCalcAPY;
        toleranceResult = s.CalcResults.gToleranceResult;
        daysInYear = s.AccountOptions.gDaysInYear;
    }
};

inline FakeSummaryWindow& fakeSummaryWindow() {
    static FakeSummaryWindow fake;
    return fake;
}

class Calculator : public WindowTest {
protected:
    void SetUp() override { restart(); }
    void restart() {
        WindowTest::restart();
        ModMain().SessionState.gWing = 1;
        FakeDailyWindow& fake = fakeDailyWindow();
        fake.dataEntered = false;
        fake.clears = 0;
        fake.handBack = DailyHandBack::Nothing;
        registerDailyBalanceWindow([]() -> Form& { return fakeDailyWindow().window; }, [] { return fakeDailyWindow().dataEntered; },
                              [] {
                                  ++fakeDailyWindow().clears;
                                  fakeDailyWindow().dataEntered = false;
                              },
                              [] { return fakeDailyWindow().handBack; });
        FakeSummaryWindow& summary = fakeSummaryWindow();
        summary.failsToLoad = false;
        summary.loads = 0;
        registerStatementSummaryWindow([]() -> Form& { return fakeSummaryWindow(); });
    }

    // The calculator's members start afresh, as in a new run.
    static class frmCallStatement& calculator() { return frmCallStatement(); }
    static frmCallStatementControls& ui() { return frmCallStatement().ui(); }
    static frmStatementUseandSelectControls& selection() { return frmStatementUseandSelect().ui(); }

    // The choices of the selection window and what its Continue records, then the calculator
    // shown and active.
    static void open(Account account, Comp comp, bool formula = false, bool days366 = false, bool countFeb29 = false) {
        describe(account, comp, formula, days366, countFeb29);
        showAndActivate(calculator());
    }
    static void describe(Account account, Comp comp, bool formula = false, bool days366 = false, bool countFeb29 = false) {
        auto& sel = selection();
        setOptionValue(comp == Comp::None ? sel.optICNone : sel.optICDays, true);
        if (comp == Comp::Days) sel.txtDCompounding->setText("1");
        if (formula) setOptionValue(sel.optFormulaYes, true);
        setOptionValue(days366 ? sel.optDY366 : sel.optDY365, true);
        if (countFeb29 || days366) setOptionValue(sel.opt229yes, true);
        AccountOptionsRecord& o = ModMain().AccountOptions;
        o.gAcctRegular = account == Account::Regular;
        o.gAcctStepped = account == Account::Variable;
        o.gAcctTierA = account == Account::TierA;
        o.gAcctTierB = account == Account::TierB;
        o.gCompNone = comp == Comp::None;
        o.gCompDays = comp == Comp::Days;
        o.gCountFeb29 = countFeb29 || days366;
    }
    // Hidden and shown again, as Back and Continue do.
    static void showAgain() {
        calculator().hide();
        showAndActivate(calculator());
    }

    // A statement every check accepts: minimums 0.00, disclosed 5.00, rate 5.00, factor "1/365",
    // Ledger = Collected Yes, 30 ledger days, ledger ADB 1000.00, interest 10.00; the method as set.
    static void enterValidStatement() {
        auto& u = ui();
        u.txtMinADB->setText("0.00");
        u.txtMinDBal->setText("0.00");
        u.txtDClApy->setText("5.00");
        u.txtIntRate->setText("5.00");
        u.txtDRFactor->setText("1/365");
        u.txtLedgerdays->setText("30");
        u.txtADBLedgerBalance->setText("1000.00");
        u.txtIntAmt->setText("10.00");
    }

    static std::string onlyMessage() {
        const auto& m = messages();
        EXPECT_LE(m.size(), 1u);
        if (m.empty()) return std::string();
        EXPECT_EQ(m.back().title, "Key Entry Error");
        EXPECT_EQ(m.back().style, Msg::Exclamation | Msg::OkOnly);
        return m.back().prompt;
    }
    static std::string focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
    // A date box's text shows its blanks.
    static std::string text(const MaskedDateBox* box) { return box->text().toStdString(); }
    static QColor background(QWidget* box) { return box->palette().color(QPalette::Active, QPalette::Base); }
    static bool grey(QWidget* box) { return background(box) == colorFromValue(kColorLightGrey); }
    static bool white(QWidget* box) { return background(box) == colorFromValue(kColorEntryBackground); }
    // Replaces the text of a box as the examiner types it; the focus stays in the box.
    static void typeInto(QLineEdit* box, const QString& typed) {
        box->setFocus();
        processEvents();
        box->selectAll();
        pressKey(box, Qt::Key_Delete);
        typeText(box, typed);
    }
    // Types into the box, then Tab leaves it.
    static void leaveWith(QLineEdit* box, const QString& typed) {
        typeInto(box, typed);
        pressTab(box);
    }

};
