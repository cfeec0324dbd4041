#pragma once
// The daily balance window opened over the statement calculator, with the shared state its
// opener sets before it shows the window: the pass, the days from 02-10-2024, the minimums, the
// method and rate-column flags, and for tiered accounts the four tiers up to 2,500 at 1.5 %,
// up to 10,000 at 2.25 %, up to 50,000 at 2.75 % and above at 3.1 %.
#include <QLabel>
#include <QTimer>

#include "shared/core/Rounding.h"
#include "shared/core/TextRules.h"
#include "statements/InterestReportRegistration.h"
#include "statements/frmInterestbyDay.h"
#include "tests/statements/CalculatorFixture.h"

struct DailyOpening {
    Account account = Account::Regular;
    Comp comp = Comp::None;
    int days = 40;
    bool ledger = false;
    bool dailyMethod = true;  // else the ADB method
    int16_t basis = 1;
    bool ratesEditable = true;
    bool ratesFixed = false;
    double minADB = 0;
    double minDaily = 0;
    const char* rate = "4.25";
    const char* compoundingDays = "1";
};

class DailyWindow : public Calculator {
protected:
    static class frmInterestbyDay& daily() { return frmInterestbyDay(); }
    static frmInterestbyDayControls& d() { return frmInterestbyDay().ui(); }

    // The calculator shown with its rate, and the state the window reads.
    static void describeOpening(const DailyOpening& o) {
        open(o.account, o.comp);
        ui().txtIntRate->setText(o.rate);
        selection().txtDCompounding->setText(o.compoundingDays);
        ModMainState& s = ModMain();
        s.StatementValues.gInterestByDayDays = static_cast<int16_t>(o.days);
        s.StatementValues.gPeriodStartDate = dateFromYmd(2024, 2, 10);
        s.StatementValues.gMinADB = o.minADB;
        s.StatementValues.gMinDailyBalance = o.minDaily;
        s.StatementOptions.gLedgerPass = o.ledger;
        s.StatementOptions.gBalanceBasis = o.basis;
        s.StatementOptions.gMethodDailyBalance = o.dailyMethod;
        s.StatementOptions.gMethodADB = !o.dailyMethod;
        s.StatementOptions.gInterestMethod = o.dailyMethod ? 2 : 1;
        s.StatementOptions.gRatesEditable = o.ratesEditable;
        s.StatementOptions.gRatesShownFixed = o.ratesFixed;
        s.AccountOptions.gDaysInYear = 365;
        double dailyRate = numericValue(o.rate) / 100 / 365;
        s.StatementValues.gDailyRate = Round_Value(dailyRate, 0);
        TierScheduleRecord& t = s.TierSchedule;
        const double rates[] = {1.5, 2.25, 2.75, 3.1}, limits[] = {2500, 10000, 50000};
        t.gTierCount = 4;
        s.EntryCursor.gRowCount = 4;
        for (int k = 1; k <= 4; ++k) t.gTierRate[k] = rates[k - 1];
        for (int k = 1; k <= 3; ++k) t.gTierNotExceed[k] = limits[k - 1];
        for (int k = 2; k <= 4; ++k) t.gTierAbove[k] = limits[k - 2];
    }
    static void openDaily(const DailyOpening& o) {
        describeOpening(o);
        showDaily();
    }
    // Another opening of the window for the pass now set, as a Compute ADB button gives it.
    static void showDaily() {
        messages().clear();
        showAndActivate(daily());
    }
    static void reopen(bool ledger) {
        ModMain().StatementOptions.gLedgerPass = ledger;
        showDaily();
    }

    // The balances of the page's rows from row 0, written as by code (the entry rules are
    // tested on their own).
    static void fillPage(const std::vector<double>& balances) {
        for (size_t r = 0; r < balances.size(); ++r) d().txtDayBal[r]->setText(QString::number(balances[r], 'f', 2));
    }
    static std::string bal(int row) { return text(d().txtDayBal[row]); }
    static std::string rate(int row) { return text(d().txtRate[row]); }
    static std::string date(int row) { return d().lblDay[row]->text().toStdString(); }
    static int rowsShown() {
        int n = 0;
        for (int r = 0; r < kDailyRows; ++r) n += !d().txtDayBal[r]->isHidden();
        return n;
    }
    static void press(QPushButton* button) { pressButton(button); }
    static const DailyBalancesRecord& saved() { return ModMain().DailyBalances; }
};
