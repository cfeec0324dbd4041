#pragma once
// The data-entry window tests start with no window loaded, the program's end recorded, and an
// account described in the shared state as the selection window leaves it.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

enum class Account { Regular, Stepped, MethodA, MethodB };
enum class Compounding { None, Days, Months, Years };
enum class Withdrawals { None, Days, Months };

inline const char* accountName(Account a) {
    switch (a) {
    case Account::Regular: return "regular";
    case Account::Stepped: return "stepped";
    case Account::MethodA: return "Method A";
    case Account::MethodB: return "Method B";
    }
    return "?";
}

class DataEntryWindow : public WindowTest {
protected:
    // The options as the selection window stores them; 365 days, the stored entries allocated.
    static void describe(Account account, Compounding comp, Withdrawals wd, int16_t k = 1) {
        auto& o = ModMain().AccountOptions;
        o.gAcctRegular = account == Account::Regular;
        o.gAcctStepped = account == Account::Stepped;
        o.gAcctTierA = account == Account::MethodA;
        o.gAcctTierB = account == Account::MethodB;
        o.gAcctTypeCode = static_cast<int16_t>(static_cast<int>(account) + 1);
        o.gCompNone = comp == Compounding::None;
        o.gCompDays = comp == Compounding::Days;
        o.gCompMonths = comp == Compounding::Months;
        o.gCompYears = comp == Compounding::Years;
        o.gCompPeriodLen = k;
        o.gReqWdNone = wd == Withdrawals::None;
        o.gReqWdDays = wd == Withdrawals::Days;
        o.gReqWdMonths = wd == Withdrawals::Months;
        o.gDays365 = true;
        o.gDays366 = false;
        o.gDaysInYear = 365;
        Init_Period_Arrays();
    }

    // A tier table of n tiers: tier i runs above 1000 x (i - 1) up to 1000 x i, at rate i percent.
    static void tierTable(int16_t n) {
        auto& t = ModMain().TierSchedule;
        t.gTierCount = n;
        t.gTierCountSel = n;
        for (int i = 1; i <= n; ++i) {
            t.gTierRate[i] = i;
            if (i < 10) t.gTierNotExceed[i] = 1000.0 * i;
            if (i > 1) t.gTierAbove[i] = 1000.0 * (i - 1);
        }
    }

    static class frmAcctRegularStepped& window() { return frmAcctRegularStepped(); }
    static frmAcctRegularSteppedControls& ui() { return frmAcctRegularStepped().ui(); }
    static void setUp() { pressButton(ui().cmdSetProperties); }

    // Shown, active, and the focus in box (moved there by code).
    static void showWithFocusIn(QLineEdit* box) {
        showAndActivate(window());
        box->setFocus();
        processEvents();
    }

    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
};
