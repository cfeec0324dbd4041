// The set-up of the data-entry window: which boxes it enables, its captions, presets and defaults.
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "platform/Twips.h"

#include "tests/disclosures/DataEntryFixture.h"

namespace {

using A = Account;
using C = Compounding;
using W = Withdrawals;

// One character per box in the order txtTierPerNum, txtBeginMonth, txtBeginYear, txtDiscAPY, txtBal,
// txtIntRateA, txtDailyRateFactor, txtTerm, txtWdrwlPeriods, txtBtwnReqIntWdrwl:
// '1' enabled, '0' disabled, 'T' enabled on the top tier only (Method B: its high end only).
struct EnableRow {
    Account account;
    Compounding comp;
    Withdrawals wd;
    // Read by index together with kBoxNames, so it needs exactly ten characters in that same
    // order.
    const char* boxes;
};

// The first entry of an account: entry index 0, no rows, tier 0 or 1, no tier end.
const EnableRow kFirstEntry[] = {
    {A::Regular, C::None, W::None, "0001111100"},   {A::Regular, C::Days, W::None, "0001111100"},
    {A::Regular, C::Days, W::Days, "0001111110"},   {A::Regular, C::Days, W::Months, "0111111111"},
    {A::Regular, C::Months, W::None, "0111111100"}, {A::Regular, C::Months, W::Months, "0111111111"},
    {A::Regular, C::Years, W::None, "0001111100"},  {A::Stepped, C::None, W::None, "1001111100"},
    {A::Stepped, C::Days, W::None, "1001111100"},   {A::Stepped, C::Days, W::Days, "1001111110"},
    {A::Stepped, C::Days, W::Months, "1111111111"}, {A::Stepped, C::Months, W::None, "1111111100"},
    {A::Stepped, C::Months, W::Months, "1111111111"}, {A::Stepped, C::Years, W::None, "1001111100"},
    {A::MethodA, C::None, W::None, "0001101100"},   {A::MethodA, C::Days, W::None, "0001101100"},
    {A::MethodA, C::Days, W::Days, "0001101110"},   {A::MethodA, C::Days, W::Months, "0111101111"},
    {A::MethodA, C::Months, W::None, "0111101100"}, {A::MethodA, C::Months, W::Months, "0111101111"},
    {A::MethodA, C::Years, W::None, "0001101100"},  {A::MethodB, C::None, W::None, "0001101100"},
    {A::MethodB, C::Days, W::None, "0001101100"},   {A::MethodB, C::Days, W::Days, "0001101110"},
    {A::MethodB, C::Days, W::Months, "0111101111"}, {A::MethodB, C::Months, W::None, "0111101100"},
    {A::MethodB, C::Months, W::Months, "0111101111"}, {A::MethodB, C::Years, W::None, "0001101100"},
};

// A later entry set up again (after Back): entry index 2, no rows, a tier from 2 up to the top.
const EnableRow kLaterEntry[] = {
    {A::Stepped, C::None, W::None, "1001111100"},   {A::Stepped, C::Days, W::None, "1001111100"},
    {A::Stepped, C::Days, W::Days, "1001111110"},   {A::Stepped, C::Days, W::Months, "1111111100"},
    {A::Stepped, C::Months, W::None, "1001111000"}, {A::Stepped, C::Months, W::Months, "1001111011"},
    {A::Stepped, C::Years, W::None, "1001111100"},  {A::MethodA, C::None, W::None, "0001100100"},
    {A::MethodA, C::Days, W::None, "0001T00000"},   {A::MethodA, C::Days, W::Days, "0001T00000"},
    {A::MethodA, C::Days, W::Months, "0001T00000"}, {A::MethodA, C::Months, W::None, "0001000000"},
    {A::MethodA, C::Months, W::Months, "0001000000"}, {A::MethodA, C::Years, W::None, "0001100000"},
    {A::MethodB, C::None, W::None, "0001110100"},   {A::MethodB, C::Days, W::None, "0001T00000"},
    {A::MethodB, C::Days, W::Days, "0001T00000"},   {A::MethodB, C::Days, W::Months, "0111T00000"},
    {A::MethodB, C::Months, W::None, "0001000000"}, {A::MethodB, C::Months, W::Months, "0001000011"},
    {A::MethodB, C::Years, W::None, "0001100000"},
};

// Object names for finding the boxes in the window. Position b here belongs to character b of
// EnableRow::boxes; changing one order without the other would check the wrong box.
const char* const kBoxNames[] = {"txtTierPerNum", "txtBeginMonth",      "txtBeginYear", "txtDiscAPY",
                                 "txtBal",        "txtIntRateA",        "txtDailyRateFactor", "txtTerm",
                                 "txtWdrwlPeriods", "txtBtwnReqIntWdrwl"};

// The enum's numeric value is the index, so the names must follow the enumerators from 0 on, and a
// new enumerator needs a name here. The literals have static lifetime, so the returned pointer
// stays valid.
const char* compName(Compounding c) {
    const char* names[] = {"none", "days", "months", "years"};
    return names[static_cast<int>(c)];
}
// Indexed by enum value like compName(), with no entry for years.
const char* wdName(Withdrawals w) {
    const char* names[] = {"none", "days", "months"};
    return names[static_cast<int>(w)];
}

// Four tiers leave room for a tier that is neither the first nor the top: the later-entry test
// runs tier 2 as the middle case and tier 4 as the top one.
constexpr int16_t kTiers = 4;

}  // namespace

// The two enable tests go through expectBoxes(); the other tests read captions, texts, positions
// and focus straight from the widgets.
class DataEntrySetUp : public DataEntryWindow {
protected:
    // Sets the window up and compares every box's enabled state and back colour with the row.
    void expectBoxes(const EnableRow& row, bool topTier) {
        setUp();
        const QColor grey(192, 192, 192);
        for (int b = 0; b < 10; ++b) {
            auto* box = childNamed<QLineEdit>(window().window(), kBoxNames[b]);
            const char want = row.boxes[b];
            // 'T' takes its value from the caller. With "0001T00000" the balance box must be
            // closed on tier 2 of 4 and open on tier 4, while '0' and '1' ignore topTier.
            const bool on = want == 'T' ? topTier : want != '0';
            EXPECT_EQ(box->isEnabled(), on) << kBoxNames[b];
            // Compares two truth values, so it fails both for a disabled box that is not grey and
            // for an enabled box that is.
            EXPECT_EQ(box->palette().color(QPalette::Base) == grey, !on) << kBoxNames[b] << " colour";
        }
        // The date boxes and calendar pictures have no character in the rows because they must be
        // disabled for every combination. The casts give the braced list the single element type
        // that the loop's deduction needs.
        for (QWidget* closed : {static_cast<QWidget*>(ui().tStartDate), static_cast<QWidget*>(ui().tEndDate),
                                static_cast<QWidget*>(ui().ImgCalendar[0]), static_cast<QWidget*>(ui().ImgCalendar[1])})
            EXPECT_FALSE(closed->isEnabled()) << closed->objectName().toStdString();
    }
};

TEST_F(DataEntrySetUp, EnablesTheBoxesOfTheFirstEntry) {
    for (const EnableRow& row : kFirstEntry) {
        for (int16_t tier : {0, 1}) {
            // Only tiered accounts have a tier 1; Regular and Stepped run with tier 0 alone.
            if (tier == 1 && (row.account == A::Regular || row.account == A::Stepped)) continue;
            SCOPED_TRACE(std::string(accountName(row.account)) + " / " + compName(row.comp) + " / " +
                         wdName(row.wd) + " / tier " + std::to_string(tier));
            // The state reset must come first, since the lines after it write into that state. The
            // forms are reset last, just before the set-up, so that no box text or enabled state
            // of the previous row reaches this one.
            resetModMainForTests();
            ModMain().SessionState.gRoundDigits = 15;
            describe(row.account, row.comp, row.wd);
            tierTable(kTiers);
            ModMain().EntryCursor.gCurTier = tier;
            resetFormsForTests();
            // No row of kFirstEntry holds a 'T', so the topTier argument has no effect here.
            expectBoxes(row, true);
        }
    }
}

// With tier 1 on screen the steps also enable the term (days compounding, Method A) and the daily
// rate factor, which the rows for tiers 2 and up leave off; so the later entries start at tier 2.
TEST_F(DataEntrySetUp, EnablesTheBoxesOfALaterEntry) {
    for (const EnableRow& row : kLaterEntry) {
        const bool tiered = row.account == A::MethodA || row.account == A::MethodB;
        for (int16_t tier : {int16_t(2), kTiers}) {
            for (int16_t end : {1, 2}) {
                // Untiered accounts do not depend on tier or end, so they run once, at tier 2 and
                // end 1. Method A has no tier end and runs once per tier; Method B runs all four
                // combinations of tier and end.
                if (!tiered && (tier != 2 || end != 1)) continue;
                if (row.account == A::MethodA && end != 1) continue;
                SCOPED_TRACE(std::string(accountName(row.account)) + " / " + compName(row.comp) + " / " +
                             wdName(row.wd) + " / tier " + std::to_string(tier) + " end " + std::to_string(end));
                resetModMainForTests();
                ModMain().SessionState.gRoundDigits = 15;
                describe(row.account, row.comp, row.wd);
                tierTable(kTiers);
                auto& c = ModMain().EntryCursor;
                c.gEntryIndex = 2;
                c.gRowCount = 0;
                // Tier and end are written as 0 for accounts that do not use them, whatever the
                // loop variables hold.
                c.gCurTier = tiered ? tier : 0;
                c.gTierNoShown = c.gCurTier;
                c.gTierEnd = row.account == A::MethodB ? end : 0;
                resetFormsForTests();
                // For Method A tier 4 is enough. For Method B, tier 4 with end 1 is still not the
                // top, so a 'T' box must stay disabled there.
                const bool top = tier == kTiers && (row.account != A::MethodB || end == 2);
                expectBoxes(row, top);
            }
        }
    }
}

namespace {
struct CaptionRow {
    Account account;
    Compounding comp;
    // Length of one compounding period in units of comp: Months with 3 gives "No. Of 3 Month
    // Periods In Deposit Term." for a regular account.
    int16_t k;
    const char* acctType;
    int left;  // twips
    const char* acctInfo;
    const char* days;
    const char* perMessage;
    const char* tierPerNum;  // also the frame's caption; nullptr: the design caption stays
};

// For regular accounts a day length of 1 has its own wording, "No. Of Days", while 7 gives "Number
// Of 7 day Periods". The stepped days caption names no length even when it is 7. The double spaces
// and the blanks around the account types are part of the expected text.
const CaptionRow kCaptions[] = {
    {A::Regular, C::None, 1, "  REGULAR ACCOUNT  ", 4100, "No Interest Compounding",
     "Days In Deposit Term (No Compounding) (0 = Calendar)", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Regular, C::Days, 1, "  REGULAR ACCOUNT  ", 4100, "Interest Compounding = Days",
     "No. Of Days In Deposit Term (Enter 0 For Calendar Below)", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Regular, C::Days, 7, "  REGULAR ACCOUNT  ", 4100, "Interest Compounding = Days",
     "Number Of 7 day Periods In Deposit Term (Enter 0 For Calendar Below)", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Regular, C::Months, 1, "  REGULAR ACCOUNT  ", 4100, "Interest Compounding = Months",
     "No. Of 1 Month Periods In Deposit Term.", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Regular, C::Months, 3, "  REGULAR ACCOUNT  ", 4100, "Interest Compounding = Months",
     "No. Of 3 Month Periods In Deposit Term.", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Regular, C::Years, 2, "  REGULAR ACCOUNT  ", 4100, "Interest Compounding = Years",
     "No. Of 2 Year Periods In Deposit Term.", "(Stepped/Tiered Rates Only)", nullptr},
    {A::Stepped, C::None, 1, "  STEPPED-RATE ACCOUNT  ", 3700, "No Interest Compounding",
     "Days In This Period (Compound Period = None)", "(Stepped Rates Only)", "Number of Periods"},
    {A::Stepped, C::Days, 7, "  STEPPED-RATE ACCOUNT  ", 3700, "Interest Compounding = Days",
     "Number Of Days In This Period (Enter 0 For Calendar Below)", "(Stepped Rates Only)", "Number of Periods"},
    {A::Stepped, C::Months, 3, "  STEPPED-RATE ACCOUNT  ", 3700, "Interest Compounding = Months",
     "Number Of 3 Month Periods In This Period", "(Stepped Rates Only)", "Number of Periods"},
    {A::Stepped, C::Years, 2, "  STEPPED-RATE ACCOUNT  ", 3700, "Interest Compounding = Years",
     "Number Of 1-Year Periods In This Period", "(Stepped Rates Only)", "Number of Periods"},
    {A::MethodA, C::None, 1, "  TIERED-RATE ACCOUNT   Method A  ", 2900, "No Interest Compounding",
     "Days in Tier (Compound Period = None)", "(Tiered Rates Only)", "Total Number of Tiers"},
    {A::MethodA, C::Days, 7, "  TIERED-RATE ACCOUNT   Method A  ", 2900, "Interest Compounding = Days",
     "Number Of 7 day Periods In Deposit Term (Enter 0 For Calendar Below)", "(Tiered Rates Only)",
     "Total Number of Tiers"},
    {A::MethodB, C::Months, 3, "  TIERED-RATE ACCOUNT   Method B  ", 2900, "Interest Compounding = Months",
     "No. Of 3 Month Periods In Deposit Term.", "(Tiered Rates Only)", "Total Number of Tiers"},
    {A::MethodB, C::Years, 1, "  TIERED-RATE ACCOUNT   Method B  ", 2900, "Interest Compounding = Years",
     "No. Of 1 Year Periods In Deposit Term.", "(Tiered Rates Only)", "Total Number of Tiers"},
};
}  // namespace

TEST_F(DataEntrySetUp, CaptionsFollowTheAccountTypeAndCompounding) {
    for (const CaptionRow& row : kCaptions) {
        SCOPED_TRACE(std::string(accountName(row.account)) + " / " + compName(row.comp) + " every " +
                     std::to_string(row.k));
        resetModMainForTests();
        describe(row.account, row.comp, W::None, row.k);
        tierTable(kTiers);
        // A new window for each row matters most for the regular account, whose period captions
        // must still be the design ones and not those of a row before it.
        resetFormsForTests();
        setUp();
        auto& u = ui();
        const bool tiered = row.account == A::MethodA || row.account == A::MethodB;
        EXPECT_EQ(u.lblAcctType->text().toStdString(), row.acctType);
        // The row gives the position in twips and the widget reports pixels, so the expected value
        // goes through the same conversion helper.
        EXPECT_EQ(u.lblAcctType->x(), twipsToPixels(row.left));
        EXPECT_EQ(u.lblAcctInfo->text().toStdString(), row.acctInfo);
        EXPECT_EQ(u.lblDays->text().toStdString(), row.days);
        EXPECT_EQ(u.lblPerMessage->text().toStdString(), row.perMessage);
        // The label's text() returns the ampersand that marks the shortcut letter, so the design
        // caption is compared with it.
        EXPECT_EQ(u.lblTierPerNum->text().toStdString(), row.tierPerNum ? row.tierPerNum : "Number Of &Periods");
        // The frame title is chosen apart from the label: for tiers the label reads "Total Number
        // of Tiers" but the frame "Number of Tiers". The regular account keeps the design title
        // with its capital "Of".
        EXPECT_EQ(u.frmPeriodNumber->title().toStdString(),
                  !row.tierPerNum ? "Number Of Periods" : tiered ? "Number of Tiers" : "Number of Periods");
        // isHidden() reports whether the widget itself was hidden, so it also works while the
        // window is not on screen, where isVisible() is false for every child.
        EXPECT_EQ(u.frmPeriodNumber->isHidden(), row.account == A::Regular);
        EXPECT_EQ(u.lblPeriodNumber->isHidden(), row.account == A::Regular);
        EXPECT_EQ(u.lblHighLowEnd->isHidden(), row.account != A::MethodB);
        // Tiered accounts lose the calculate button and go on with Next alone, which stays
        // available for every account type.
        EXPECT_EQ(u.cmdCalculateResult->isHidden(), tiered);
        EXPECT_FALSE(u.cmdNext->isHidden());
        EXPECT_EQ(u.lblReqIntWdrwl->text().toStdString(), "Days Between Required Interest Withdrawals");
    }
}

TEST_F(DataEntrySetUp, MethodBShowsTheTierAndItsEnd) {
    const struct {
        int16_t end;
        const char* caption;
    } ends[] = {{0, "  Low/High"}, {1, "   Low End"}, {2, "  High End"}};
    // The window is not reset between the cases, so each set-up has to replace the caption that
    // the previous end left.
    for (const auto& e : ends) {
        SCOPED_TRACE(e.caption);
        describe(A::MethodB, C::Days, W::None);
        tierTable(kTiers);
        ModMain().EntryCursor.gCurTier = 3;
        ModMain().EntryCursor.gTierNoShown = 3;
        ModMain().EntryCursor.gTierEnd = e.end;
        setUp();
        // gCurTier and gTierNoShown both hold 3, so this check does not tell which of them the
        // caption is taken from.
        EXPECT_EQ(ui().lblPeriodNumber->text().toStdString(), "Tier No. 3");
        EXPECT_EQ(ui().lblHighLowEnd->text().toStdString(), e.caption);
        EXPECT_FALSE(ui().lblHighLowEnd->isHidden());
    }
}

// Once set, the months caption of the withdrawal interval stays until the window is unloaded.
TEST_F(DataEntrySetUp, MonthsBetweenWithdrawalsCaptionStaysUntilUnload) {
    describe(A::Stepped, C::Months, W::Months);
    setUp();
    EXPECT_EQ(ui().lblReqIntWdrwl->text().toStdString(), "Months Between Required Interest Withdrawals");
    describe(A::Stepped, C::Days, W::Days);
    setUp();
    // Withdrawals now go by days, yet the set-up does not put the days caption back. Only a new
    // load does, as the last check shows.
    EXPECT_EQ(ui().lblReqIntWdrwl->text().toStdString(), "Months Between Required Interest Withdrawals");
    window().unload();
    setUp();
    EXPECT_EQ(ui().lblReqIntWdrwl->text().toStdString(), "Days Between Required Interest Withdrawals");
}

TEST_F(DataEntrySetUp, WritesFirstCalculationAndClearsTheInterest) {
    const struct {
        Account account;
        int16_t entry, tier;
        bool firstCalc;
    } cases[] = {{A::Regular, 0, 0, true},  {A::Stepped, 1, 0, false}, {A::MethodA, 2, 1, true},
                 {A::MethodA, 2, 2, false}, {A::MethodB, 1, 0, true}};
    // For the tiered cases the tier decides and not the entry index: Method A at entry 2 is a
    // first calculation on tier 1 but not on tier 2, and Method B at entry 1 is one while its tier
    // is 0. Stepped at entry 1 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(accountName(c.account)) + " entry " + std::to_string(c.entry));
        describe(c.account, C::Days, W::None);
        tierTable(kTiers);
        auto& s = ModMain();
        s.EntryCursor.gEntryIndex = c.entry;
        s.EntryCursor.gCurTier = c.tier;
        // Starting from false proves that the set-up wrote true where true is expected. The
        // interest fields start from non-zero values for the same reason.
        s.EntryCursor.gFirstCalc = false;
        s.CalcResults.gTotInterest = 12.5;
        s.CalcResults.gInterest = 3.25;
        pressButton(ui().cmdSetProperties);
        EXPECT_EQ(s.EntryCursor.gFirstCalc, c.firstCalc);
        EXPECT_EQ(s.CalcResults.gTotInterest, 0);
        EXPECT_EQ(s.CalcResults.gInterest, 0);
    }
}

// On the first entry a stored factor wins over the year length, and without one the factor is
// 1/365 or 1/366. On a later entry the stored factor is ignored: an empty box gets the year-length
// default, and a box with text is overwritten with gDRFText.
TEST_F(DataEntrySetUp, DailyRateFactorDefaults) {
    const struct {
        const char* name;
        bool days366;
        int16_t entry;      // 0: the first entry, which takes the stored factor of entry 1
        const char* stored; // gPerDRF(1)
        const char* box;    // the box before the set-up
        const char* drfText;
        const char* expected;
    } cases[] = {
        {"first entry, 365 days", false, 0, "", "", "", "1/365"},
        {"first entry, 366 days", true, 0, "", "", "", "1/366"},
        {"first entry, a stored factor", false, 0, "1/360", "", "", "1/360"},
        {"first entry, 366 days and a stored factor", true, 0, "1/360", "1/366", "", "1/360"},
        {"later entry, empty box", false, 1, "1/360", "", "1/364", "1/365"},
        {"later entry, empty box, 366 days", true, 1, "", "", "1/364", "1/366"},
        {"later entry, box with text", false, 1, "1/360", "1/365", "1/364", "1/364"},
    };
    // The order of the cases matters. The forms are not reset, so the first-entry cases have
    // already loaded the window when the later entries run. On an unloaded window the press would
    // run the set-up twice, and "later entry, empty box" would end at 1/364 instead of 1/365.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(A::Stepped, C::Days, W::None);
        auto& s = ModMain();
        s.AccountOptions.gDays365 = !c.days366;
        s.AccountOptions.gDays366 = c.days366;
        s.PeriodEntries.gPerDRF[1] = c.stored;
        s.EntryValues.gDRFText = c.drfText;
        s.EntryCursor.gEntryIndex = c.entry;
        s.EntryCursor.gFirstCalc = false;
        ui().txtDailyRateFactor->setText(c.box);
        pressButton(ui().cmdSetProperties);
        EXPECT_EQ(text(ui().txtDailyRateFactor), c.expected);
    }
}

// The load runs the set-up, then the press runs it again: the second run finds the factor the
// first one wrote and takes the working factor text.
TEST_F(DataEntrySetUp, PressingTheButtonOfAnUnloadedWindowRunsTheSetUpTwice) {
    describe(A::Stepped, C::Days, W::None);
    ModMain().EntryCursor.gEntryIndex = 1;
    ModMain().EntryValues.gDRFText = "1/360";
    // The double run depends on this: with a window already loaded, the press would run the set-up
    // once.
    ASSERT_FALSE(window().isLoaded());
    pressButton(ui().cmdSetProperties);
    // A single run would fill the empty box with the year-length default; only the second run
    // finds text there and replaces it with 1/360.
    EXPECT_EQ(text(ui().txtDailyRateFactor), "1/360");
}

TEST_F(DataEntrySetUp, RegularAccountClearsItsDisabledWithdrawalAndDateBoxes) {
    describe(A::Regular, C::Days, W::Days);
    auto& u = ui();
    u.txtWdrwlPeriods->setText("4");
    u.txtBtwnReqIntWdrwl->setText("30");
    u.tStartDate->setText("01-01-2008");
    u.tEndDate->setText("12-31-2008");
    u.txtBeginMonth->setText("03");
    setUp();
    EXPECT_EQ(text(u.txtWdrwlPeriods), "4");  // enabled for withdrawals by days
    // This box and the begin month are closed for days compounding with withdrawals by days, and
    // their old texts go with them. The number of withdrawals is open in the same set-up and keeps
    // its 4.
    EXPECT_EQ(text(u.txtBtwnReqIntWdrwl), "");
    // A cleared date box shows its empty input mask, not an empty string.
    EXPECT_EQ(u.tStartDate->text(), "__-__-____");
    EXPECT_EQ(u.tEndDate->text(), "__-__-____");
    EXPECT_EQ(text(u.txtBeginMonth), "");
}

// Without compounding, withdrawal boxes that hold text stay open and keep it, although kFirstEntry
// has them closed for the same account when they are empty. With days or years compounding the
// text is removed and the boxes close.
TEST_F(DataEntrySetUp, SteppedAccountKeepsWithdrawalEntriesItHolds) {
    const struct {
        Compounding comp;
        const char* after;  // the withdrawal boxes' text after the set-up
        bool enabled;
    } cases[] = {{C::None, "4", true}, {C::Years, "", false}, {C::Days, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(compName(c.comp));
        describe(A::Stepped, c.comp, W::None);
        // Written again for every case, because the window is kept and the years and days cases
        // leave the boxes empty.
        ui().txtWdrwlPeriods->setText("4");
        ui().txtBtwnReqIntWdrwl->setText("4");
        setUp();
        for (QLineEdit* box : {ui().txtWdrwlPeriods, ui().txtBtwnReqIntWdrwl}) {
            EXPECT_EQ(text(box), c.after) << box->objectName().toStdString();
            EXPECT_EQ(box->isEnabled(), c.enabled) << box->objectName().toStdString();
        }
    }
}

TEST_F(DataEntrySetUp, SteppedMonthsShowsTheStoredPeriodTerm) {
    describe(A::Stepped, C::Months, W::None);
    auto& s = ModMain();
    s.StepSchedule.gStepPeriodTerm[2] = 6;
    s.EntryCursor.gEntryIndex = 2;
    // The row count changes the outcome. With entry index 2 and no rows, kLaterEntry expects the
    // balance open and the term closed; with 2 rows the term opens with the stored value of period
    // 2 and the balance closes.
    s.EntryCursor.gRowCount = 2;
    setUp();
    EXPECT_EQ(text(ui().txtTerm), "6");
    EXPECT_TRUE(ui().txtTerm->isEnabled());
    EXPECT_FALSE(ui().txtBal->isEnabled());
}

// Method B after the summary's Back: the balance box opens on the top tier's high end only.
TEST_F(DataEntrySetUp, MethodBWithoutCompoundingReopensTheTopBalance) {
    const struct {
        int16_t tier, end;
        bool saved;
        bool balance;
    } cases[] = {{4, 2, true, true}, {4, 2, false, false}, {3, 2, true, false}, {4, 1, true, false}};
    // The first case meets all three conditions: top tier, high end and a saved period. Each of
    // the others drops exactly one of them, and the balance box must then stay closed.
    for (const auto& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier) + " end " + std::to_string(c.end));
        describe(A::MethodB, C::None, W::None);
        tierTable(kTiers);
        auto& cur = ModMain().EntryCursor;
        cur.gEntryIndex = 6;
        cur.gRowCount = 7;
        cur.gCurTier = c.tier;
        cur.gTierEnd = c.end;
        cur.gPeriodSaved = c.saved;
        ui().txtTierPerNum->setText("4");
        ui().txtBal->setText("5000.5");
        setUp();
        EXPECT_EQ(ui().txtBal->isEnabled(), c.balance);
        // Opening the box also formats its amount to two decimals, 5000.5 to 5000.50; a box that
        // stays closed keeps its text as it was.
        EXPECT_EQ(text(ui().txtBal), c.balance ? "5000.50" : "5000.5");
        EXPECT_FALSE(ui().txtTerm->isEnabled());
        EXPECT_FALSE(ui().txtIntRateA->isEnabled());
    }
}

TEST_F(DataEntrySetUp, ActivationPlacesTheFramesAndTheFocus) {
    const struct {
        Account account;
        // Top edges in twips, in the order of the frames array below. The regular account hides
        // the period frame, and its other frames sit higher, such as 1450 against 2050 for the
        // date range.
        int tops[5];
        const char* focus;
    } cases[] = {{A::Regular, {500, 1450, 2300, 4050, 5350}, "txtDiscAPY"},
                 {A::Stepped, {1300, 2050, 2800, 4450, 5650}, "txtTierPerNum"},
                 {A::MethodA, {1300, 2050, 2800, 4450, 5650}, "txtDiscAPY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(accountName(c.account));
        resetFormsForTests();
        describe(c.account, C::Days, W::None);
        tierTable(kTiers);
        ModMain().EntryCursor.gCurTier = 1;
        setUp();
        // Hidden on purpose after the set-up, so that finding it shown again below proves that the
        // activation brings it back.
        ui().cmdAcctInfo->hide();
        showAndActivate(window());
        auto& u = ui();
        const QGroupBox* frames[] = {u.frmPeriodNumber, u.frmDateRange, u.frmIntRateInfo, u.frmTermDates,
                                     u.frmIntWithDrawal};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(frames[i]->y(), twipsToPixels(c.tops[i])) << i;
        // Stops the test before the null pointer would be used on the next line.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // In all three cases the focus lands on the first enabled box in kBoxNames order: the
        // number of periods for Stepped, and txtDiscAPY where that box is closed.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focus);
        EXPECT_FALSE(u.cmdAcctInfo->isHidden());
        window().hide();
    }
}
