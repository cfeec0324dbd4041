// The formulas' month and day walks over the longest values the boxes take (a term of 99999,
// withdrawal counts of 9999, compounding every 999 months, a term from the first to the last
// day of the calendar): each answers well within a second, with the walk's own result.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/Calendar.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/disclosures/core/FormulaFixture.h"
#include "tests/support/RecordingMessageService.h"

namespace {

const double kDailyRate = 0.000136986301370;   // 5 % / 365 to 15 places
const double kDailyRate4 = 0.000109589041096;  // 4 % / 365 to 15 places
const char* const kMismatch = "Withdrawal periods do not agree with compound periods.";

class LongWalks : public FormulaFixture {
protected:
    void SetUp() override {
        FormulaFixture::SetUp();
        recordedMessages().messages.clear();
        started = std::chrono::steady_clock::now();
    }
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    static std::string shown() {
        const auto& m = recordedMessages().messages;
        return m.empty() ? std::string() : m.back().prompt;
    }

    std::chrono::steady_clock::time_point started;
};

// 9999 withdrawals every 9999 months, compounded daily or every 7 days: 99,980,001 months, over
// three billion days, the cycles of each start month compounded once.
TEST_F(LongWalks, DailyCompoundingWithTheMostMonthlyWithdrawals) {
    begin(1, 2025);
    withdrawals(Wd::Months, 9999, 9999);
    const double walkDays = 8331666.0 * 365 + 273;
    const struct {
        int16_t k;
        double termDays;
        bool fails;
    } cases[] = {{1, walkDays, false}, {7, walkDays, false}, {1, 365, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.k << " days, term " << c.termDays);
        compounding(Comp::Days, c.k);
        recordedMessages().messages.clear();
        started = std::chrono::steady_clock::now();
        double interest = -1;
        bool failed = false;
        Calc_Interest_Days_RIMonths(kDailyRate, 1000, c.termDays, interest, 1, failed);
        EXPECT_LT(seconds(), 1.0);
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(shown(), c.fails ? kMismatch : "");
        if (c.fails) EXPECT_EQ(interest, -1);
        else EXPECT_TRUE(std::isfinite(interest) && interest > 0) << interest;
    }
}

// Cycles starting in the same month earn the same; those in other months their own (worked out
// day by day, to the bit). The days of all cycles are what the walk is checked against.
TEST_F(LongWalks, DailyCompoundingCyclesByTheirStartMonth) {
    const struct {
        const char* name;
        int16_t k;
        double W, M;
        int16_t month, year;
        bool feb29;
        double days;
        double interest;
    } cases[] = {
        {"thirteen one-month cycles, January twice", 1, 13, 1, 1, 2008, true, 397, 54.493782294376835},
        {"five five-month cycles, every two days", 2, 5, 5, 11, 2007, false, 760, 105.18658779661178},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        compounding(Comp::Days, c.k);
        withdrawals(Wd::Months, c.W, c.M);
        begin(c.month, c.year);
        ModMain().AccountOptions.gCountFeb29 = c.feb29;
        recordedMessages().messages.clear();
        double interest = 0;
        bool failed = false;
        Calc_Interest_Days_RIMonths(kDailyRate, 1000, c.days, interest, 1, failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(interest, c.interest);
    }
}

// 9999 withdrawals of a term of 99999 periods of 999 months: ten periods a cycle, 99,890,010
// months, which 9990 months between withdrawals fit and 9999 do not.
TEST_F(LongWalks, MonthCompoundingWithTheLongestTermAndWithdrawals) {
    compounding(Comp::Months, 999);
    begin(1, 2007);
    boxes.term = "99999";
    const struct {
        double M;
        bool fails;
    } cases[] = {{9990, false}, {9999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        withdrawals(Wd::Months, 9999, c.M);
        recordedMessages().messages.clear();
        started = std::chrono::steady_clock::now();
        double interest = 0;
        bool failed = false;
        Calc_Interest_Months_RIMonths(kDailyRate4, 1000, 0, interest, failed);
        EXPECT_LT(seconds(), 1.0);
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(shown(), c.fails ? kMismatch : "");
        EXPECT_EQ(interest, c.fails ? 0 : 23165162025723.89);
    }
}

// Interest withdrawn every few days over the longest typed term and over every day of the calendar
// (less its 2400 February 29ths).
TEST_F(LongWalks, DayWithdrawalsOverTheLongestTerms) {
    const struct {
        const char* name;
        double W, T;
        double interest, termDays;
    } cases[] = {
        {"term 99999 in 3 cycles", 3, 99999, 285433.324928041, 99999},
        {"01-01-0100 to 12-31-9999 in 2 cycles", 2, 3615899 - 2400, 6.046349771818761e+110, 3613498},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        compounding(Comp::Days, 1);
        withdrawals(Wd::Days, c.W, 1);
        started = std::chrono::steady_clock::now();
        double principal = 1000;
        double term = c.T;
        double interest = 0;
        Calc_Interest_Days_RIDays(5, 365, principal, term, interest);
        EXPECT_LT(seconds(), 1.0);
        EXPECT_EQ(interest, c.interest);
        EXPECT_EQ(term, c.termDays);
        EXPECT_EQ(principal, 1000 + interest);
    }
}

// 99999 years compounded year by year outgrow every double: the overflow is raised, promptly.
TEST_F(LongWalks, YearByYearOverTheLongestTermRaisesItsOverflow) {
    compounding(Comp::Years, 1);
    boxes.term = "99999";
    double principal = 1000;
    double interest = 7;
    try {
        Calc_Interest_Years(5, 365, principal, interest);
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
    EXPECT_LT(seconds(), 1.0);
    EXPECT_EQ(principal, 1000);
    EXPECT_EQ(interest, 7);
}

// A regular account compounded daily with the most monthly withdrawals over a term of 99999 days:
// the engine's check refuses it at once and steps the entry back.
TEST_F(LongWalks, AccountWithTheMostMonthlyWithdrawalsIsRefusedAtOnce) {
    compounding(Comp::Days, 1);
    withdrawals(Wd::Months, 9999, 9999);
    begin(1, 2025);
    ModMain().EntryCursor.gEntryIndex = 1;
    double principal = 1000;
    double term = 99999;
    bool failed = false;
    Calc_Account_APY(5.13, 5, principal, term, "1/365", 1, failed);
    EXPECT_LT(seconds(), 1.0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(shown(), kMismatch);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
}

}  // namespace
