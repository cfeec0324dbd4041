// The per-entry store of the data-entry window: what a store writes into which entries, and
// what an entry brings back into the boxes.
#include <QLineEdit>

#include <array>
#include <string>

#include "disclosures/frmAcctTieredAB.h"
#include "shared/core/Dates.h"
#include "tests/disclosures/DataEntryFixture.h"
#include "tests/support/ErrorNumber.h"

namespace {

using A = Account;
using C = Compounding;
using W = Withdrawals;

// The box name ties the helpers together: the same string finds the widget through box() and its
// column through stored() and storeInto(), so a table row can name a field once and have it typed,
// seeded and checked.
class DataEntryStore : public DataEntryWindow {
protected:
    // Every entry box empty, the date boxes too.
    static void emptyBoxes() {
        auto& u = ui();
        for (QLineEdit* box : {u.txtTierPerNum, u.txtBeginMonth, u.txtBeginYear, u.txtDiscAPY, u.txtBal,
                               u.txtIntRateA, u.txtDailyRateFactor, u.txtTerm, u.txtWdrwlPeriods,
                               u.txtBtwnReqIntWdrwl})
            box->clear();
        // A masked date box counts as empty when it shows the bare mask, so the mask text is
        // written here instead of calling clear().
        u.tStartDate->setText(MaskedDateBox::kEmptyText);
        u.tEndDate->setText(MaskedDateBox::kEmptyText);
    }
    static QLineEdit* box(const char* name) { return childNamed<QLineEdit>(window().window(), name); }

    // The stored column a box belongs to, as doubles.
    static double stored(const std::string& boxName, int entry) {
        // The entry number is used as the index without an offset, matching the window's own
        // numbering from 1. The begin month column holds whole numbers and is widened to double,
        // so that one comparison serves every column.
        const PeriodEntriesRecord& p = ModMain().PeriodEntries;
        if (boxName == "txtTerm") return p.gPerTerm[entry];
        if (boxName == "txtBal") return p.gPerBalance[entry];
        if (boxName == "txtIntRateA") return p.gPerRate[entry];
        if (boxName == "txtDiscAPY") return p.gPerDiscAPY[entry];
        if (boxName == "txtWdrwlPeriods") return p.gPerWdPeriods[entry];
        if (boxName == "txtBeginMonth") return p.gPerBeginMonth[entry];
        // ADD_FAILURE does not stop the test. The 0 returned after it merely lets the caller
        // finish, and the message names the box that lacks a column.
        ADD_FAILURE() << "no column for " << boxName;
        return 0;
    }
    // Counterpart of stored() for seeding. It writes nothing for a name it does not list, so a
    // column added for a new case has to go into both functions.
    static void storeInto(const std::string& boxName, int entry, double value) {
        PeriodEntriesRecord& p = ModMain().PeriodEntries;
        if (boxName == "txtTerm") p.gPerTerm[entry] = value;
        else if (boxName == "txtBal") p.gPerBalance[entry] = value;
        else if (boxName == "txtIntRateA") p.gPerRate[entry] = value;
        else if (boxName == "txtDiscAPY") p.gPerDiscAPY[entry] = value;
        else if (boxName == "txtWdrwlPeriods") p.gPerWdPeriods[entry] = value;
        else if (boxName == "txtBeginMonth") p.gPerBeginMonth[entry] = static_cast<int16_t>(value);
    }
};

// One store: the column is seeded with the same number in four entries, one box is typed, and the
// entry is saved. The spread of the new number over the entries then shows how far the store
// copied it.
struct ForwardCase {
    const char* name;
    Account account;
    int16_t periodCount;
    int16_t entry;
    const char* box;
    const char* typed;
    double before;                // stored in entries 1 to 4 before the store
    std::array<double, 4> after;  // entries 1 to 4 after it
    // Expected gPeriodEdited after the store; each case starts with the flag false.
    bool edited;
};

// Term, withdrawals and begin month run from the saved entry up to gPeriodCount. Balance and
// disclosed APY do so from entry 1 but stay in place from entry 2, and a rate stays in its own
// entry. A rate typed over a stored number also sets the edited flag, while one typed over 0
// counts as a first entry and does not.
TEST_F(DataEntryStore, ChangedValuesAreCopiedIntoTheLaterEntries) {
    // For example, saving entry 3 of 4 with term 120 over a stored 90 leaves entries 1 and 2 at 90
    // and turns 3 and 4 into 120.
    const ForwardCase cases[] = {
        {"term on period 1: every period", A::Stepped, 4, 1, "txtTerm", "120", 90, {120, 120, 120, 120}, false},
        {"term on period 3: periods 3 and 4", A::Stepped, 4, 3, "txtTerm", "120", 90, {90, 90, 120, 120}, false},
        {"withdrawals on period 2: periods 2 to 4", A::Stepped, 4, 2, "txtWdrwlPeriods", "4", 2, {2, 4, 4, 4}, false},
        {"begin month on period 1: every period", A::Stepped, 4, 1, "txtBeginMonth", "3", 1, {3, 3, 3, 3}, false},
        {"balance on period 1: every period", A::Stepped, 4, 1, "txtBal", "1500", 1000, {1500, 1500, 1500, 1500},
         false},
        {"balance on period 2: period 2 only", A::Stepped, 4, 2, "txtBal", "1500", 1000, {1000, 1500, 1000, 1000},
         false},
        {"disclosed APY on period 1: every period", A::Stepped, 4, 1, "txtDiscAPY", "5", 4, {5, 5, 5, 5}, false},
        {"disclosed APY on period 2: period 2 only", A::Stepped, 4, 2, "txtDiscAPY", "5", 4, {4, 5, 4, 4}, false},
        {"rate over a stored rate: that period, edited", A::Stepped, 4, 2, "txtIntRateA", "3", 2.5,
         {2.5, 3, 2.5, 2.5}, true},
        {"rate over a stored 0: not edited", A::Stepped, 4, 2, "txtIntRateA", "3", 0, {0, 3, 0, 0}, false},
        {"tiers copy nothing before the summary's Back: edited", A::MethodA, 0, 1, "txtTerm", "120", 90,
         {120, 90, 90, 90}, true},
        {"tier term typed over a stored 0: not edited", A::MethodA, 0, 1, "txtTerm", "120", 0, {120, 0, 0, 0},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(c.account, C::Days, W::Days);
        auto& cur = ModMain().EntryCursor;
        cur.gPeriodCount = c.periodCount;
        // The cursor is shared state that outlives a case. Both flags go back to false here, so
        // that a result left by one case cannot pass for the result of the next.
        cur.gPeriodEdited = false;
        cur.gPeriodSaved = false;
        ModMain().EntryValues.gPrincipal = 0;
        setUp();
        // Emptied after setUp(), so that no text left in the boxes by the setup is stored along
        // with the typed value.
        emptyBoxes();
        for (int e = 1; e <= 4; ++e) storeInto(c.box, e, c.before);
        // The other boxes hold what is stored: only the typed value changes.
        box(c.box)->setText(c.typed);

        window().Save_Period_Data(c.entry);
        // The expected array counts from 0 and the entries from 1, hence e - 1.
        for (int e = 1; e <= 4; ++e) EXPECT_DOUBLE_EQ(stored(c.box, e), c.after[e - 1]) << "entry " << e;
        EXPECT_EQ(cur.gPeriodEdited, c.edited);
        EXPECT_TRUE(cur.gPeriodSaved);
        // The balance of entry 1 is also kept as the principal. The case that types 1500 on period
        // 2 must leave gPrincipal at the 0 set above.
        const bool firstBalance = std::string(c.box) == "txtBal" && c.entry == 1;
        EXPECT_DOUBLE_EQ(ModMain().EntryValues.gPrincipal, firstBalance ? 1500 : 0);
    }
}

TEST_F(DataEntryStore, RegularAccountStoresEntryOneWhateverTheEntryNumber) {
    describe(A::Regular, C::Days, W::Days);
    setUp();
    auto& u = ui();
    emptyBoxes();
    u.txtDiscAPY->setText("5.1");
    u.txtBal->setText("1000");
    u.txtIntRateA->setText("5");
    u.txtDailyRateFactor->setText("1/360");
    u.txtTerm->setText("0");
    u.txtWdrwlPeriods->setText("4");
    u.tStartDate->setText("01-15-2024");
    // Entry 3 is asked for on purpose: the values must land in index 1, and the balance of index 3
    // must still be 0 afterwards.
    window().Save_Period_Data(3);

    const PeriodEntriesRecord& p = ModMain().PeriodEntries;
    EXPECT_DOUBLE_EQ(p.gPerDiscAPY[1], 5.1);
    EXPECT_DOUBLE_EQ(p.gPerBalance[1], 1000);
    EXPECT_EQ(p.gPerDRF[1], "1/360");
    // The box text is read as month-day-year and stored as a date number, so it is compared with
    // the number for 15 January 2024.
    EXPECT_DOUBLE_EQ(p.gPerStartVal[1], dateFromYmd(2024, 1, 15));
    EXPECT_DOUBLE_EQ(p.gPerEndVal[1], 0);  // the empty mask holds no date
    EXPECT_DOUBLE_EQ(p.gPerBalance[3], 0);
    // The withdrawal count is also copied out of the entry columns into the shared entry values.
    EXPECT_DOUBLE_EQ(ModMain().EntryValues.gWdPeriods, 4);
    EXPECT_TRUE(ModMain().EntryCursor.gPeriodSaved);
}

// Both conditions are needed: the current tier is the last of the three and gTierEnd is 2. The
// second case breaks the end condition and the third the tier condition, and each must leave the
// tier amount alone.
TEST_F(DataEntryStore, MethodBTopOfTheScheduleKeepsItsTypedBalanceAsTheTierAmount) {
    const struct {
        int16_t tier, end;
        double amount;
    } cases[] = {{3, 2, 5000}, {3, 1, -7}, {2, 2, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + " end " + std::to_string(c.end));
        describe(A::MethodB, C::Days, W::None);
        tierTable(3);
        // -7 is a marker that no typed balance here could produce, so finding it afterwards proves
        // that the store did not touch the tier amount.
        ModMain().TierSchedule.gTierAmount[3] = -7;
        ModMain().TierSchedule.gTierAmount[2] = -7;
        ModMain().EntryCursor.gCurTier = c.tier;
        ModMain().EntryCursor.gTierEnd = c.end;
        setUp();
        ui().txtTierPerNum->setText("3");
        ui().txtBal->setText("5000");
        window().Save_Period_Data(5);
        EXPECT_DOUBLE_EQ(ModMain().TierSchedule.gTierAmount[c.tier], c.amount);
        // The entry's own balance is stored in all three cases, whether or not the tier amount
        // follows it.
        EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerBalance[5], 5000);
    }
}

// The range has to be checked before the first write. Entry 11 is out of range by itself; with a
// period count of 11, entry 1 is valid but its forward copy would run out of range. The APY of
// entry 1 must still be 0 after both errors, although the box holds 5.
TEST_F(DataEntryStore, StoreBeyondTheEntriesWritesNothing) {
    describe(A::Stepped, C::Days, W::None);
    setUp();
    ui().txtDiscAPY->setText("5");
    EXPECT_EQ(errorNumberOf([] { window().Save_Period_Data(11); }), ErrSubscript);
    ModMain().EntryCursor.gPeriodCount = 11;
    EXPECT_EQ(errorNumberOf([] { window().Save_Period_Data(1); }), ErrSubscript);
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[1], 0);
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
}

// ---- Load_Back_Data ----

struct StoredValues {
    // These values are copied one by one into the columns of entry 2 before the load.
    int16_t month, year;
    double discAPY, balance, rate;
    const char* factor;
    double term, wdPeriods, wdInterval;
};

// The boxes array follows the same order as the order array in the test below. A box added to one
// must be added to the other at the same place, or texts are compared with the wrong box.
struct LoadCase {
    const char* name;
    Account account;
    Compounding comp;
    Withdrawals wd;
    StoredValues entry;
    // Box texts afterwards: month, year, disclosed APY, balance, rate, factor, term, withdrawals, interval.
    std::array<const char*, 9> boxes;
};

// The load formats as it fills: month 3 becomes 03 and balance 250.5 becomes 250.50, while a rate
// of 2.5 keeps its digits. In the case of zeros, the factor is the one column with content, and
// that is enough for the entry to be loaded.
TEST_F(DataEntryStore, LoadBackFillsTheBoxesOfTheEntry) {
    // Before the load every box holds "9" and the factor "1/999".
    const LoadCase cases[] = {
        {"months: the month in two digits",
         A::Stepped, C::Months, W::Months, {3, 2024, 5.25, 250.5, 2.5, "1/360", 4, 2, 6},
         {"03", "2024", "5.25", "250.50", "2.5", "1/360", "4", "2", "6"}},
        {"no compounding: the month boxes keep their text",
         A::Stepped, C::None, W::None, {3, 2024, 5.25, 250.5, 2.5, "1/360", 180, 0, 0},
         {"9", "9", "5.25", "250.50", "2.5", "1/360", "180", "", ""}},
        {"zeros: the disclosed APY shows 0, the others empty",
         A::Stepped, C::Days, W::Months, {0, 0, 0, 0, 0, "1/365", 0, 0, 0},
         {"", "", "0", "", "", "1/365", "", "", ""}},
        {"an empty stored factor leaves the box",
         A::Regular, C::Days, W::None, {0, 0, 5, 1000, 5, "", 365, 0, 0},
         {"9", "9", "5", "1000.00", "5", "1/999", "365", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(c.account, c.comp, c.wd);
        setUp();
        auto& u = ui();
        // Every box enabled, so that the load decides alone what it fills.
        for (QLineEdit* b : {u.txtBeginMonth, u.txtBeginYear, u.txtDiscAPY, u.txtBal, u.txtIntRateA,
                             u.txtDailyRateFactor, u.txtTerm, u.txtWdrwlPeriods, u.txtBtwnReqIntWdrwl}) {
            b->setEnabled(true);
            b->setText("9");
        }
        u.txtDailyRateFactor->setText("1/999");
        // Entry 2 is given no start date, so this text must be replaced by the empty mask; a load
        // that skipped the date box would leave it standing.
        u.tStartDate->setText("01-15-2024");
        PeriodEntriesRecord& p = ModMain().PeriodEntries;
        p.gPerBeginMonth[2] = c.entry.month;
        p.gPerBeginYear[2] = c.entry.year;
        p.gPerDiscAPY[2] = c.entry.discAPY;
        p.gPerBalance[2] = c.entry.balance;
        p.gPerRate[2] = c.entry.rate;
        p.gPerDRF[2] = c.entry.factor;
        p.gPerTerm[2] = c.entry.term;
        p.gPerWdPeriods[2] = c.entry.wdPeriods;
        p.gPerWdInterval[2] = c.entry.wdInterval;

        // Unlike the store, the load takes the entry number literally for a regular account too:
        // the last case gets its 1000.00 from index 2.
        window().Load_Back_Data(2);
        const QLineEdit* order[] = {u.txtBeginMonth, u.txtBeginYear, u.txtDiscAPY, u.txtBal, u.txtIntRateA,
                                    u.txtDailyRateFactor, u.txtTerm, u.txtWdrwlPeriods, u.txtBtwnReqIntWdrwl};
        // The object name is added to the message because a bare index would not tell which box
        // differs.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(text(order[i]), c.boxes[i]) << order[i]->objectName().toStdString();
        EXPECT_EQ(u.tStartDate->text(), MaskedDateBox::kEmptyText);
    }
}

// Each withdrawal box is decided by its own enabled state: the disabled one keeps 9 although 2 is
// stored, and the enabled one takes the stored 6.
TEST_F(DataEntryStore, LoadBackLeavesDisabledWithdrawalBoxesAlone) {
    describe(A::Stepped, C::Days, W::Months);
    setUp();
    auto& u = ui();
    u.txtWdrwlPeriods->setText("9");
    u.txtWdrwlPeriods->setEnabled(false);
    u.txtBtwnReqIntWdrwl->setText("9");
    u.txtBtwnReqIntWdrwl->setEnabled(true);
    // A disclosed APY gives the entry content, so that it does not look like one never stored,
    // which would leave the boxes alone for another reason.
    ModMain().PeriodEntries.gPerDiscAPY[2] = 5;
    ModMain().PeriodEntries.gPerWdPeriods[2] = 2;
    ModMain().PeriodEntries.gPerWdInterval[2] = 6;
    window().Load_Back_Data(2);
    EXPECT_EQ(text(u.txtWdrwlPeriods), "9");
    EXPECT_EQ(text(u.txtBtwnReqIntWdrwl), "6");
}

// No column of entry 2 is filled. The stepped account therefore keeps 250.00 and 4 on screen,
// while Method A takes 2000 and 2 from tier 2 of the table. The disclosed APY is not part of that
// preset and stays 1.5 for both.
TEST_F(DataEntryStore, EntryNeverStoredChangesNoBoxButMethodAPresetsItsTier) {
    const struct {
        Account account;
        const char* balance;
        const char* rate;
    } cases[] = {{A::Stepped, "250.00", "4"}, {A::MethodA, "2000.00", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(accountName(c.account));
        describe(c.account, C::None, W::None);
        // The tier table is filled for the stepped account as well, so the differing results come
        // from the account type and not from missing tiers.
        tierTable(3);
        ModMain().EntryCursor.gCurTier = 2;
        setUp();
        ui().txtBal->setText("250.00");
        ui().txtIntRateA->setText("4");
        ui().txtDiscAPY->setText("1.5");
        window().Load_Back_Data(2);
        EXPECT_EQ(text(ui().txtBal), c.balance);
        EXPECT_EQ(text(ui().txtIntRateA), c.rate);
        EXPECT_EQ(text(ui().txtDiscAPY), "1.5");
    }
}

// A 0 % tier disclosed at 0.00 % is an entry like any other: it comes back, and its disabled rate
// box shows the 0 that the entry check needs to find there.
TEST_F(DataEntryStore, ZeroRateTierDisclosedAtZeroComesBack) {
    describe(A::MethodA, C::None, W::None);
    tierTable(3);
    // Set after tierTable(), which gives tier 2 a rate of its own.
    ModMain().TierSchedule.gTierRate[2] = 0;
    ModMain().EntryCursor.gCurTier = 2;
    setUp();
    // Being disabled does not keep this box from being filled, in contrast to the withdrawal
    // boxes.
    ui().txtIntRateA->setEnabled(false);
    ui().txtBal->setText("1200.00");
    PeriodEntriesRecord& p = ModMain().PeriodEntries;
    // The disclosed APY and the rate of the entry stay 0, so the load must recognise it by its
    // other columns. The 1200.00 on screen must give way to this 1500.
    p.gPerBalance[2] = 1500;
    p.gPerDRF[2] = "1/365";
    p.gPerTerm[2] = 90;
    window().Load_Back_Data(2);
    EXPECT_EQ(text(ui().txtDiscAPY), "0");
    EXPECT_EQ(text(ui().txtBal), "1500.00");
    EXPECT_EQ(text(ui().txtIntRateA), "0");
    EXPECT_EQ(text(ui().txtTerm), "90");
}

// The balance box still shows the entry being left: its value belongs to that entry, not to the
// one being loaded.
TEST_F(DataEntryStore, LoadBackNeverWritesTheBoxIntoAnotherEntry) {
    describe(A::MethodA, C::None, W::None);
    tierTable(3);
    ModMain().EntryCursor.gCurTier = 1;
    // The edited flag is on, as after a change by the user; even then the load must only read from
    // the entry.
    ModMain().EntryCursor.gPeriodEdited = true;
    setUp();
    ui().txtBal->setText("1500.00");  // tier 2's balance, on screen
    // Entry 1 holds 800 and the box 1500, so the two directions are easy to tell apart: 800 must
    // reach the box, and 1500 must not reach the entry.
    ModMain().PeriodEntries.gPerBalance[1] = 800;
    ModMain().PeriodEntries.gPerDiscAPY[1] = 1;
    window().Load_Back_Data(1);
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerBalance[1], 800);
    EXPECT_EQ(text(ui().txtBal), "800.00");
}

TEST_F(DataEntryStore, ReloadTierDataFillsTheGridAndCountsTheRatedTiers) {
    tierTable(3);
    // The count is passed by reference and comes back as 4 for three rated tiers, one past the
    // last of them.
    int16_t count = 1;
    window().Reload_Tier_Data(count);
    EXPECT_EQ(count, 4);
    auto& grid = frmAcctTieredAB().ui();
    EXPECT_EQ(grid.txtInt[3]->text(), "3");
    EXPECT_EQ(grid.txt_bne[2]->text(), "2000");
    // Neighbouring rows share a limit: the 2000 that ends tier 2 is also the amount above which
    // tier 3 begins.
    EXPECT_EQ(grid.TxtAbove[3]->text(), "2000");
    // Row 4 lies past the last tier; its rate shows 0 and it is not counted.
    EXPECT_EQ(grid.txtInt[4]->text(), "0");
}

}  // namespace
