// The tier procedures of the data-entry window: presets, the tier balance check, the locked
// common boxes and the shortened rate list.
#include <QColor>
#include <algorithm>
#include <vector>
#include <QPalette>

#include "shared/core/RuntimeError.h"
#include "tests/disclosures/DataEntryFixture.h"

// Three tiers: up to 1000 at 1%, above 1000 up to 2000 at 2%, above 2000 at 3%.
TEST_F(DataEntryWindow, PresetTierBalanceFillsAnEmptyBalanceFromTheTierLimits) {
    // With three tiers the limits are 1000 and 2000. Tier 2 presets its upper limit, 2000.00 at
    // 2%. Under Method B an end of 1 is the low end: one cent above the limit below, 1000.01, at
    // the lower tier's rate, 1%. The top tier has no upper limit, so Method A takes its lowest
    // balance, 2000.01, while the Method B high end leaves 0 and presets the term as well.
    const struct {
        const char* name;
        Account account;
        int16_t tier, end;
        const char* balanceBefore;
        // An entry stored for the top tier wins over the computed preset: 7500 at 3.1 comes back
        // as 7500.00 and 3.1. When the stored balance is just the tier's lowest, 2000.01, both
        // boxes stay empty.
        double stored, storedRate;  // gPerBalance(tier), gPerRate(tier)
        const char* balance;
        const char* rate;
        const char* term;
    } cases[] = {
        {"below the top: its upper limit", Account::MethodA, 2, 0, "", 0, 0, "2000.00", "2", ""},
        {"a zero balance counts as empty", Account::MethodA, 2, 0, "0", 0, 0, "2000.00", "2", ""},
        {"an entered balance stays", Account::MethodA, 2, 0, "250.00", 0, 0, "250.00", "", ""},
        {"Method B low end below the top", Account::MethodB, 2, 1, "", 0, 0, "1000.01", "1", ""},
        {"Method B high end below the top", Account::MethodB, 2, 2, "", 0, 0, "2000.00", "2", ""},
        {"Method B low end of the top", Account::MethodB, 3, 1, "", 0, 0, "2000.01", "2", ""},
        {"Method B high end of the top", Account::MethodB, 3, 2, "", 0, 0, "0", "3", "90"},
        {"top tier, nothing stored", Account::MethodA, 3, 0, "", 0, 0, "2000.01", "3", ""},
        {"top tier, its lowest balance stored", Account::MethodA, 3, 0, "", 2000.01, 3, "", "", ""},
        {"top tier, another balance stored", Account::MethodA, 3, 0, "", 7500, 3.1, "7500.00", "3.1", ""},
        {"no tier yet", Account::MethodA, 0, 0, "", 0, 0, "", "", ""},
        {"beyond the tenth tier", Account::MethodA, 11, 0, "", 0, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(c.account, Compounding::None, Withdrawals::None);
        tierTable(3);
        auto& s = ModMain();
        s.EntryCursor.gCurTier = c.tier;
        s.EntryCursor.gTierEnd = c.end;
        // Tiers 0 and 11 lie outside 1 to 10, so nothing is stored for them and the procedure must
        // leave all three boxes empty.
        if (c.tier >= 1 && c.tier <= 10) {
            s.PeriodEntries.gPerBalance[c.tier] = c.stored;
            s.PeriodEntries.gPerRate[c.tier] = c.storedRate;
        }
        setUp();
        auto& u = ui();
        u.txtBal->setText(c.balanceBefore);
        u.txtIntRateA->setText("");
        u.txtTerm->setText("");
        // Set for every case, so the empty term column proves that the entered term is copied just
        // for the high end of Method B's top tier.
        window().mTermEntered = 90;
        window().Preset_Tier_Balance();
        EXPECT_EQ(text(u.txtBal), c.balance);
        EXPECT_EQ(text(u.txtIntRateA), c.rate);
        EXPECT_EQ(text(u.txtTerm), c.term);
    }
}

TEST_F(DataEntryWindow, BalanceBoxPresetsTheTierWhenItGetsTheFocus) {
    describe(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(4);
    ModMain().EntryCursor.gCurTier = 2;
    setUp();
    showWithFocusIn(ui().txtDiscAPY);
    // The preset fills an empty or zero balance and keeps an entered one, so the box must be empty
    // before Tab brings the focus into it.
    ui().txtBal->setText("");
    pressTab(window().window());
    ASSERT_TRUE(ui().txtBal->hasFocus());
    EXPECT_EQ(text(ui().txtBal), "2000.00");
    EXPECT_EQ(text(ui().txtIntRateA), "2");
    // The whole preset is selected, so typing replaces it. Setting the text drops a selection, so
    // the preset has to be written before the selection is made.
    EXPECT_EQ(ui().txtBal->selectedText().toStdString(), "2000.00");
}

// Before the tier window's Continue the cursor is on no tier; moving through the boxes must not
// read outside the tier table.
TEST_F(DataEntryWindow, FocusMovesWithNoTierOnScreenPresetNothing) {
    describe(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(4);
    ModMain().EntryCursor.gCurTier = 0;
    setUp();
    showWithFocusIn(ui().txtDiscAPY);
    pressTab(window().window());
    pressTab(window().window(), true);
    EXPECT_TRUE(recordedMessages().messages.empty());
    EXPECT_EQ(text(ui().txtBal), "");
}

TEST_F(DataEntryWindow, CheckTierBalanceKeepsTheBalanceInItsTier) {
    const int16_t reset = 1;
    // Tier n runs from above 1000(n-1) up to 1000n. So 2000 still belongs to tier 2, and in tier 3
    // it is reset to the upper limit, 3000. Method A's top tier has no upper limit and is reset to
    // its lowest balance: 4000.01 with five tiers, 9000.01 with ten. Method B's top tier and tiers
    // outside the table keep what was entered.
    const struct {
        const char* name;
        Account account;
        int16_t tiers, tier;
        const char* balance;
        const char* after;
        int16_t messages;
    } cases[] = {
        {"first tier above its limit: the limit, silently", Account::MethodA, 5, 1, "1500", "1000", 0},
        {"first tier within", Account::MethodA, 5, 1, "800", "800", 0},
        {"middle tier above", Account::MethodA, 5, 3, "6000", "3000", reset},
        {"middle tier at its lower limit", Account::MethodA, 5, 3, "2000", "3000", reset},
        {"middle tier within", Account::MethodA, 5, 3, "2500", "2500", 0},
        {"Method B middle tier below", Account::MethodB, 5, 3, "100", "3000", reset},
        {"Method A top tier below its lower limit", Account::MethodA, 5, 5, "100", "4000.01", reset},
        {"Method A top tier at its lower limit", Account::MethodA, 5, 5, "4000", "4000.01", reset},
        {"Method A tenth tier below its lower limit", Account::MethodA, 10, 10, "100", "9000.01", reset},
        {"Method B top tier", Account::MethodB, 5, 5, "100", "100", 0},
        {"tier beyond the table", Account::MethodA, 5, 6, "100", "100", 0},
        {"no tier yet", Account::MethodA, 5, 0, "100", "100", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up over the loop; without the clearing, a reset in one case would be
        // counted in the next.
        recordedMessages().messages.clear();
        describe(c.account, Compounding::None, Withdrawals::None);
        tierTable(c.tiers);
        ModMain().EntryCursor.gCurTier = c.tier;
        setUp();
        ui().txtBal->setText(c.balance);
        window().Check_Tier_Balance();
        EXPECT_EQ(text(ui().txtBal), c.after);
        ASSERT_EQ(recordedMessages().messages.size(), static_cast<size_t>(c.messages));
        if (c.messages) {
            const RecordedMessage& m = recordedMessages().messages[0];
            EXPECT_EQ(m.prompt, "Balance Range must be between 'Above' and 'Not Exceed', Balance will be reset");
            EXPECT_EQ(m.title, "Key Entry Error");
            EXPECT_EQ(m.style, Msg::Exclamation | Msg::OkOnly);
        }
    }
}

TEST_F(DataEntryWindow, LockCommonFieldsLeavesTheAccountWideBoxesToTheFirstTier) {
    // The last member lists the boxes that must be disabled; the rest must stay enabled. Method A
    // locks the rate in the first tier as well, Method B leaves it open in both tiers tried here.
    const struct {
        Account account;
        int16_t tier;
        std::vector<const char*> off;
    } cases[] = {
        {Account::MethodA, 1, {"txtIntRateA"}},
        {Account::MethodA, 2,
         {"txtIntRateA", "txtDailyRateFactor", "txtWdrwlPeriods", "txtBtwnReqIntWdrwl", "txtBeginMonth",
          "txtBeginYear"}},
        {Account::MethodB, 1, {}},
        {Account::MethodB, 3,
         {"txtDailyRateFactor", "txtWdrwlPeriods", "txtBtwnReqIntWdrwl", "txtBeginMonth", "txtBeginYear"}},
    };
    const char* const boxes[] = {"txtTierPerNum", "txtBeginMonth",      "txtBeginYear", "txtDiscAPY",
                                 "txtBal",        "txtIntRateA",        "txtDailyRateFactor", "txtTerm",
                                 "txtWdrwlPeriods", "txtBtwnReqIntWdrwl"};
    const QColor grey(192, 192, 192);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(accountName(c.account)) + " tier " + std::to_string(c.tier));
        describe(c.account, Compounding::Months, Withdrawals::Months);
        tierTable(4);
        ModMain().EntryCursor.gCurTier = c.tier;
        // All boxes start enabled, so a box found disabled afterwards was locked by this call and
        // not by an earlier case.
        for (const char* name : boxes) childNamed<QLineEdit>(window().window(), name)->setEnabled(true);
        window().Lock_Common_Fields();
        for (const char* name : boxes) {
            auto* box = childNamed<QLineEdit>(window().window(), name);
            // Compared as std::string, because == on two const char pointers compares addresses
            // and not letters.
            const bool off = std::find_if(c.off.begin(), c.off.end(), [&](const char* o) {
                                 return std::string(o) == name;
                             }) != c.off.end();
            EXPECT_EQ(box->isEnabled(), !off) << name;
            EXPECT_EQ(box->palette().color(QPalette::Base) == grey, off) << name << " colour";
        }
    }
}

TEST_F(DataEntryWindow, SetTierRateEntryClearsTheBalanceAndTakesTheTierRate) {
    describe(Account::MethodB, Compounding::None, Withdrawals::None);
    tierTable(4);
    ModMain().TierSchedule.gTierRate[3] = 4.125;
    ui().txtBal->setText("1234.00");
    int16_t tier = 3;
    window().Set_Tier_Rate_Entry(tier);
    // The cleared balance is "0" and not blank; Preset_Tier_Balance counts a zero as empty and can
    // still fill it.
    EXPECT_EQ(text(ui().txtBal), "0");
    EXPECT_EQ(text(ui().txtIntRateA), "4.125");
    // Tier 11 raises an error here, whereas Preset_Tier_Balance does nothing for the same tier.
    int16_t outside = 11;
    EXPECT_THROW(window().Set_Tier_Rate_Entry(outside), RuntimeError);
}

TEST(DataEntryRateRange, ShortensThreeOrMoreRatesToTheFirstAndTheLast) {
    // A slash separates the rates. One or two are kept as they are; from three on, the first and
    // the last are joined by a hyphen, so 4.5/4.75/5 becomes 4.5-5 and the middle rate is dropped.
    const struct {
        const char* rates;
        const char* shortened;
    } cases[] = {{"", ""}, {"5", "5"}, {"4.5/5", "4.5/5"}, {"4.5/4.75/5", "4.5-5"}, {"1/2/3/4", "1-4"}};
    for (const auto& c : cases) {
        ModMain().CalcResults.gRateText = c.rates;
        frmAcctRegularStepped().Shorten_Rate_Range();
        EXPECT_EQ(ModMain().CalcResults.gRateText, c.shortened) << c.rates;
    }
}
