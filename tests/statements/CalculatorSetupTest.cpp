// The statement calculator's set-up: the account line, the method group, the rate and factor
// boxes, the ledger/collected options, the reset requests.
#include <QTimer>

#include "shared/FrameWindows.h"
#include "tests/statements/CalculatorFixture.h"

namespace {

// Checks how the calculator sets itself up when it is shown: labels, enabled and greyed boxes,
// option states, the daily rate factor and the help topic. The tests open an account through the
// fixture, change a box, an option or a ModMain field, and often call showAgain, because stored
// values and reset requests take effect when the window is shown again. State therefore moves both
// ways between the boxes and the shared records. Tables of cases call restart for each row, except
// the option test, which deliberately walks from state to state in one window.
int helpTopicShown() {
    frmCallStatement().ui().mnuHelpTopics->trigger();
    const auto viewers = HelpService::openViewers();
    return viewers.isEmpty() ? 0 : viewers.front()->contextNumber();
}

}  // namespace

// Goes through account type, compounding and formula together, as these decide the account line,
// the rate box and the method group. Only the Regular rows expect an enabled, white rate box; the
// variable and tiered rows expect it disabled and grey.
TEST_F(Calculator, SetUpFollowsTheAccountTypeCompoundingAndFormula) {
    const struct {
        Account account;
        Comp comp;
        bool formula;
        const char* accountLine;
        bool rateEnabled;
        int topic;
    } cases[] = {
        {Account::Regular, Comp::Days, false, "Regular Account      Interest Compounding = Days", true, 9},
        {Account::Variable, Comp::None, false, "Variable Rate Account      Interest Compounding = None", false, 10},
        {Account::TierA, Comp::Days, false, "Tier A Account      Interest Compounding = Days", false, 13},
        {Account::TierB, Comp::None, false, "Tier B Account      Interest Compounding = None", false, 13},
        {Account::Regular, Comp::None, true, "Regular Account      Interest Compounding = None", true, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accountLine + std::string(c.formula ? " formula" : ""));
        restart();
        open(c.account, c.comp, c.formula);
        auto& u = ui();
        EXPECT_EQ(u.lblTopic->text().toStdString(), "  APY Earned For Periodic Statement  ");
        EXPECT_EQ(u.lblAccountInfo->text().toStdString(), c.accountLine);
        EXPECT_EQ(u.txtIntRate->isEnabled(), c.rateEnabled);
        EXPECT_TRUE(c.rateEnabled ? white(u.txtIntRate) : grey(u.txtIntRate));
        EXPECT_EQ(helpTopicShown(), c.topic);
        // The viewer is closed here so that helpTopicShown finds none left over from this row when
        // the next one asks.
        HelpService::closeAll();

        // A variable-rate account empties its rate at every activation.
        u.txtIntRate->setText("5.00");
        showAgain();
        EXPECT_EQ(text(u.txtIntRate), c.account == Account::Variable ? "" : "5.00");

        if (c.account == Account::Variable) {
            EXPECT_FALSE(u.optADB->isChecked());
            EXPECT_FALSE(u.optADB->isEnabled());
        }
        EXPECT_EQ(u.lblAddAPY[1]->isVisible(), c.formula);
        // With the formula the method is no longer a choice: the group is disabled, daily balance
        // is checked, and the caption and the stored gMethodDailyBalance flag agree with it.
        if (c.formula) {
            EXPECT_FALSE(u.fraIntCalcMethod->isEnabled());
            EXPECT_TRUE(u.optDailyBal->isChecked());
            EXPECT_FALSE(u.optDailyBal->isEnabled());
            EXPECT_FALSE(u.optADB->isEnabled());
            EXPECT_EQ(u.lblIntType->text(), kInterestCaptionDailyBalance);
            EXPECT_TRUE(ModMain().StatementOptions.gMethodDailyBalance);
        }
    }
}

TEST_F(Calculator, AFreshWindowShowsLedgerEqualsCollectedWithTheDatesClosed) {
    for (const bool days366 : {false, true}) {
        SCOPED_TRACE(days366 ? "366" : "365");
        restart();
        open(Account::Regular, Comp::Days, false, days366);
        auto& u = ui();
        EXPECT_TRUE(u.optLColl_Yes->isChecked());
        EXPECT_TRUE(u.optLADBYes->isChecked());
        EXPECT_FALSE(u.optLADBYes->isEnabled());
        EXPECT_FALSE(u.optLADBNo->isEnabled());
        // With ledger equal to collected there is nothing separate to enter for the collected
        // side, so its boxes and its compute button are closed.
        for (QLineEdit* box : {u.txtColDays, u.txtADBCollectedBalance}) {
            EXPECT_FALSE(box->isEnabled());
            EXPECT_TRUE(grey(box));
        }
        EXPECT_FALSE(u.cmdComputeCADB->isEnabled());
        // A new window shows the minimums with two decimals; after a gResetEntries request they
        // read plain 0 instead.
        EXPECT_EQ(text(u.txtMinADB), "0.00");
        EXPECT_EQ(text(u.txtMinDBal), "0.00");
        EXPECT_EQ(text(u.txtDRFactor), days366 ? "1/366" : "1/365");
        EXPECT_TRUE(u.optADB->isChecked());
        EXPECT_EQ(u.lblIntType->text(), kInterestCaptionADB);
        // The casts are needed because the list mixes widget types, and a braced list in a range
        // loop must have one element type.
        for (QWidget* w : {static_cast<QWidget*>(u.txtDateStart), static_cast<QWidget*>(u.txtDateEnd),
                           static_cast<QWidget*>(u.ImgCalendar[0]), static_cast<QWidget*>(u.ImgCalendar[1])})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(focusName(), "optADB");
    }
}

// Walks through the nine pairs of the three option states without a restart, so each state is
// reached from different earlier ones and must look the same every time. A pair with equal ends
// picks the same option again and checks the enabled states, but not the texts.
TEST_F(Calculator, LedgerAndCollectedOptionsGiveTheirStateFromAnyOther) {
    enum State { Same, LedgerADB, CollectedOnly };
    struct Expect {
        bool ledger, collectedDays;
    };
    // Indexed by State, so the rows must keep the order of the enum: Same, LedgerADB,
    // CollectedOnly.
    const Expect expected[] = {{true, false}, {true, false}, {false, true}};
    const auto choose = [](State state) {
        auto& u = ui();
        if (state == Same) {
            setOptionValue(u.optLColl_Yes, true);
            return;
        }
        // No has to come first, as the ledger ADB pair is disabled while ledger equals collected.
        setOptionValue(u.optLColl_No, true);
        setOptionValue(state == LedgerADB ? u.optLADBYes : u.optLADBNo, true);
    };
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    for (State from : {Same, LedgerADB, CollectedOnly}) {
        for (State to : {Same, LedgerADB, CollectedOnly}) {
            SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
            choose(from);
            // Only enabled boxes get a 7, since a closed one could not have been typed into.
            // Coming from CollectedOnly, for example, the two ledger boxes stay empty.
            for (QLineEdit* box : {u.txtLedgerdays, u.txtADBLedgerBalance, u.txtColDays, u.txtADBCollectedBalance})
                if (box->isEnabled()) box->setText("7");
            choose(to);
            const Expect& e = expected[to];
            EXPECT_EQ(u.txtLedgerdays->isEnabled(), e.ledger);
            EXPECT_EQ(u.txtADBLedgerBalance->isEnabled(), e.ledger);
            EXPECT_EQ(u.cmdComputeLADB->isEnabled(), e.ledger);
            EXPECT_EQ(u.txtColDays->isEnabled(), e.collectedDays);
            // The collected ADB is open in both No states, whereas the collected days open in
            // CollectedOnly alone. LedgerADB thus has ledger days, ledger ADB and collected ADB
            // open at once.
            const bool collected = to != Same;
            EXPECT_EQ(u.txtADBCollectedBalance->isEnabled(), collected);
            EXPECT_EQ(u.cmdComputeCADB->isEnabled(), collected);
            EXPECT_EQ(u.optLADBYes->isEnabled(), to != Same);
            EXPECT_EQ(u.optLADBYes->isChecked(), to != CollectedOnly);
            if (from != to) {
                for (QLineEdit* box : {u.txtLedgerdays, u.txtColDays, u.txtADBCollectedBalance})
                    EXPECT_EQ(text(box), "") << box->objectName().toStdString();
                // Ledger = Collected Yes keeps a ledger ADB it finds.
                EXPECT_EQ(text(u.txtADBLedgerBalance), to == Same && from == LedgerADB ? "7" : "");
            }
            for (QLineEdit* box : {u.txtLedgerdays, u.txtColDays, u.txtADBCollectedBalance})
                EXPECT_EQ(grey(box), !box->isEnabled()) << box->objectName().toStdString();
        }
    }
}

// Sets each request flag in the shared record and shows the window again, which is when the
// request is carried out.
TEST_F(Calculator, ResetRequestsEmptyTheEntriesOrTheStoredFactor) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    u.txtDClApy->setText("5.00");
    u.txtIntRate->setText("4.50");
    u.txtLedgerdays->setText("30");
    u.txtADBLedgerBalance->setText("1000.00");
    u.txtIntAmt->setText("3.70");
    u.txtMinADB->setText("100.00");
    StatementOptionsRecord& so = ModMain().StatementOptions;
    so.gResetEntries = true;
    showAgain();
    for (QLineEdit* box : {u.txtDClApy, u.txtIntRate, u.txtLedgerdays, u.txtADBLedgerBalance, u.txtIntAmt})
        EXPECT_EQ(text(box), "") << box->objectName().toStdString();
    EXPECT_EQ(text(u.txtMinADB), "0");
    EXPECT_EQ(text(u.txtMinDBal), "0");
    // The entries request is used up by one showing, otherwise each later showing would wipe what
    // had been typed since. The daily data request below stays set.
    EXPECT_FALSE(so.gResetEntries);

    ModMain().EntryValues.gDRFText = "1/360";
    so.gResetDailyData = true;
    showAgain();
    EXPECT_EQ(ModMain().EntryValues.gDRFText, "");
    EXPECT_TRUE(so.gResetDailyData);
    // With the stored text gone, the box falls back to the factor preset from the days in the
    // year.
    EXPECT_EQ(text(u.txtDRFactor), "1/365");
}

TEST_F(Calculator, TheFactorIsStoredTypedOrPreset) {
    // A factor Calculate stored comes back over the preset one.
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    ModMain().EntryValues.gDRFText = "1/360";
    showAgain();
    EXPECT_EQ(text(u.txtDRFactor), "1/360");

    // A typed factor stays through the About box and hide/show, a daily data reset or not.
    for (const bool resetDaily : {false, true}) {
        SCOPED_TRACE(resetDaily ? "daily data reset" : "no reset");
        restart();
        open(Account::Regular, Comp::Days);
        ModMain().StatementOptions.gResetDailyData = resetDaily;
        typeInto(ui().txtDRFactor, "1/360");
        // Queued before the command is triggered, so that the callback can run and unload the
        // About box while it is open.
        QTimer::singleShot(0, [] { aboutBoxWindow().unload(); });
        ui().mnuHelpAbout->trigger();
        processEvents();
        EXPECT_EQ(text(ui().txtDRFactor), "1/360");
        showAgain();
        EXPECT_EQ(text(ui().txtDRFactor), "1/360");
    }
}

// The counterpart of the typed factor: going Back, choosing 366 days and pressing Next must
// replace the preset 1/365, because nobody typed it.
TEST_F(Calculator, AnUntouchedFactorFollowsTheDaysInTheYear) {
    open(Account::Regular, Comp::Days);
    pressButton(ui().cmdBack);
    setOptionValue(selection().optDY366, true);
    pressButton(selection().cmdNext);
    processEvents();
    ASSERT_TRUE(calculator().isVisible());
    EXPECT_EQ(text(ui().txtDRFactor), "1/366");
}

// The factor is judged as it is typed, once it is five characters long. The Tier A row shows that
// the check depends on the account, since 36500 is refused for Regular and accepted there.
TEST_F(Calculator, ATypedFactorIsCheckedAtItsFifthCharacter) {
    const struct {
        Account account;
        const char* typed;
        bool refused;
    } cases[] = {
        {Account::Regular, "36500", true},
        {Account::Regular, "12/36", true},
        {Account::Regular, "1/360", false},
        {Account::TierA, "36500", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        restart();
        open(c.account, Comp::Days);
        QLineEdit* box = ui().txtDRFactor;
        // Four characters must pass in silence even when the finished text will be refused; the
        // message may come only with the fifth.
        typeInto(box, QString(c.typed).left(4));
        EXPECT_TRUE(messages().empty());
        typeText(box, QString(c.typed).mid(4));
        if (!c.refused) {
            EXPECT_TRUE(messages().empty());
            continue;
        }
        EXPECT_EQ(onlyMessage(), "Please enter the valid Daily Rate factor");
        EXPECT_EQ(focusName(), "txtDRFactor");
        // After the refusal the text stays, selected from its fourth character on, ready to be
        // overtyped: 00 for 36500 and 36 for 12/36.
        EXPECT_EQ(box->selectedText(), QString(c.typed).mid(3));
    }
}
