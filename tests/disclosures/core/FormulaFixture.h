/*
 * Provides the common ground for the calculator tests: fake windows that return plain strings, and
 * a fixture that fills the shared option and entry records in ModMain(). SetUp registers the fake
 * entry boxes and the default options, a test then adjusts them through the static helpers, and
 * only after that calls the code under test. TearDown removes the registration again.
 */
#pragma once
// Stand-ins for the data-entry and tier schedule windows and the account options most cases share:
// 365 days, February 29 not counted, a regular account, no withdrawals.
#include <gtest/gtest.h>

#include <string>

#include "disclosures/core/WindowBoxes.h"
#include "shared/core/ModMain.h"

class FakeEntryBoxes : public DataEntryBoxes {
public:
    std::string termBoxText() const override { return term; }
    std::string balanceBoxText() const override { return balance; }
    std::string term;
    std::string balance;
};

// Rows are used as direct array indexes without a check, so they must lie in 0 to 10.
class FakeTierBoxes : public TierScheduleBoxes {
public:
    std::string tierCountText() const override { return count; }
    std::string upperLimitText(int row) const override { return upper[row]; }
    std::string lowerLimitText(int row) const override { return lower[row]; }
    std::string rateText(int row) const override { return rate[row]; }
    std::string count;
    std::string upper[11];
    std::string lower[11];
    std::string rate[11];
};

// Up to 1000 at 2 %, up to 5000 at 3 %, open above at 4 %, as the tier window leaves its boxes.
inline FakeTierBoxes threeTiers() {
    FakeTierBoxes b;
    b.count = "3";
    b.rate[1] = "2";
    b.rate[2] = "3";
    b.rate[3] = "4";
    b.upper[1] = "1000.00";
    b.upper[2] = "5000.00";
    b.lower[2] = "1000.00";
    b.lower[3] = "5000.00";
    return b;
}

enum class Comp { None, Days, Months, Years };
enum class Wd { None, Days, Months };

class FormulaFixture : public testing::Test {
protected:
    // A derived fixture with its own SetUp must call this one, or no boxes are registered.
    void SetUp() override {
        setDataEntryBoxes(&boxes);
        auto& o = ModMain().AccountOptions;
        o.gDays365 = true;
        o.gAcctRegular = true;
        o.gReqWdNone = true;
        o.gDaysInYear = 365;
    }
    // The registered pointer refers to a member of this fixture, which is destroyed after each
    // test, so it must be cleared first.
    void TearDown() override { setDataEntryBoxes(nullptr); }

    // Sets all four flags from one value, so exactly one is on whatever was set before. The
    // interval is stored as given, zero included.
    static void compounding(Comp c, int16_t every) {
        auto& o = ModMain().AccountOptions;
        o.gCompNone = c == Comp::None;
        o.gCompDays = c == Comp::Days;
        o.gCompMonths = c == Comp::Months;
        o.gCompYears = c == Comp::Years;
        o.gCompPeriodLen = every;
    }
    // Replaces the default of no withdrawals; the three flags stay mutually exclusive.
    static void withdrawals(Wd w, double periods, double interval) {
        auto& o = ModMain().AccountOptions;
        o.gReqWdNone = w == Wd::None;
        o.gReqWdDays = w == Wd::Days;
        o.gReqWdMonths = w == Wd::Months;
        ModMain().EntryValues.gWdPeriods = periods;
        ModMain().EntryValues.gWdInterval = interval;
    }
    static void begin(int16_t month, int16_t year) {
        ModMain().EntryValues.gBeginMonth = month;
        ModMain().EntryValues.gBeginYear = year;
    }
    // Clears the regular flag and turns on exactly one of the two tier flags.
    static void tiered(bool methodA) {
        auto& o = ModMain().AccountOptions;
        o.gAcctRegular = false;
        o.gAcctTierA = methodA;
        o.gAcctTierB = !methodA;
    }

    FakeEntryBoxes boxes;
};
