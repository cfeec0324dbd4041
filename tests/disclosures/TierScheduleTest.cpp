// The tier schedule window as the examiner uses it: choosing the count, typing the grid, and
// Continue, Back and Main Menu in both wings.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frmMain.h"
#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "shared/FormExit.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// A statement-wing window of the test: its header box and whether it was shown.
class FakeStatementWindow : public Form {
public:
    // The name given here is what buildControls also shows as the caption, so the one class can
    // stand for both the selection and the calculator of the statement wing.
    explicit FakeStatementWindow(const QString& name) : Form(name) {}

protected:
    void buildControls(QMainWindow*, QWidget* client) override {
        setCaption(name());
        setClientSizeTwips(4000, 2000);
        // txtOther is created ahead of txtName, so by Qt's default order it would come first. The
        // Back test expects the focus on txtName, and that result would prove little if txtName
        // were the first box.
        addControl<QLineEdit>(client, "txtOther", 120, 120, 2000, 300);
        addControl<QLineEdit>(client, "txtName", 120, 600, 2000, 300);
    }
};

// The window is a function-local static: it is built at the first call and the same object is
// returned from then on, so the reference handed out through setStatementWingWindows stays valid
// until the program exits.
FakeStatementWindow& fakeStatementSelection() {
    static FakeStatementWindow window("frmStatementUseandSelect");
    return window;
}

FakeStatementWindow& fakeStatementCalculator() {
    static FakeStatementWindow window("frmCallStatement");
    return window;
}

class TierSchedule : public WindowTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; this fixture only adds the keyboard setting that
        // chooseCount depends on.
        WindowTest::SetUp();
        // A digit typed into the count list a moment after the last one starts a new search.
        QApplication::setKeyboardInputInterval(0);
    }
    // As the selection window leaves the shared state for a tiered account: daily compounding,
    // 365 days, no withdrawals, the stored entries allocated, the cursor at the first entry.
    static void describe(bool methodA, int16_t wing = 0) {
        // Call this before open(): the window takes its method label, title and help topic from
        // these values. Methods A and B are written as opposites, so exactly one is set, with type
        // code 3 for A and 4 for B. Wing 0 is the disclosure wing and wing 1 the statement wing.
        ModMainState& s = ModMain();
        s.SessionState.gWing = wing;
        auto& o = s.AccountOptions;
        o.gAcctTierA = methodA;
        o.gAcctTierB = !methodA;
        o.gAcctTypeCode = methodA ? 3 : 4;
        o.gCompDays = true;
        o.gCompPeriodLen = 1;
        o.gReqWdNone = true;
        o.gDays365 = true;
        o.gDaysInYear = 365;
        Init_Period_Arrays();
        s.EntryCursor.gEntryIndex = 0;
        s.EntryCursor.gCurTier = 0;
    }

    // A stored schedule: 5.25 % up to 2,500, 5.50 % up to 15,000, 5.75 % above.
    static void storeThreeTiers() {
        // The arrays are used from index 1, by tier number. Each lower limit repeats the upper
        // limit of the tier before it: gTierNotExceed[1] and gTierAbove[2] are both 2500. Tier 1
        // gets no lower limit and tier 3, the open top tier, no upper limit. A change to one side
        // of a pair must be made to the other as well.
        TierScheduleRecord& t = ModMain().TierSchedule;
        t.gTierTableSaved = true;
        t.gTierCountSel = 3;
        t.gTierCount = 3;
        t.gTierRate[1] = 5.25;
        t.gTierRate[2] = 5.5;
        t.gTierRate[3] = 5.75;
        t.gTierNotExceed[1] = 2500;
        t.gTierNotExceed[2] = 15000;
        t.gTierAbove[2] = 2500;
        t.gTierAbove[3] = 15000;
    }

    // The class keyword is needed because a function of the same name hides the type; without it
    // the return type would not be found.
    static class frmAcctTieredAB& window() { return frmAcctTieredAB(); }
    static frmAcctTieredABControls& ui() { return frmAcctTieredAB().ui(); }
    // Used for the first opening and for showing a hidden window again. Tests that want the
    // activation code to run a second time hide the window or leave it first, then call this.
    static void open() { showAndActivate(window()); }

    static QLineEdit* box(const QString& name) { return childNamed<QLineEdit>(window().window(), name); }
    static QLineEdit* rate(int row) { return box(QStringLiteral("txtInt_%1").arg(row)); }
    static QLineEdit* upper(int row) { return box(QStringLiteral("txt_bne_%1").arg(row)); }
    static QLineEdit* lower(int row) { return box(QStringLiteral("TxtAbove_%1").arg(row)); }
    // Asks isHidden() rather than isVisible(), because isVisible() is also false for a shown
    // control whose window is hidden. This way the answer is about the row's own state.
    static bool shown(const QString& name) { return !childNamed<QWidget>(window().window(), name)->isHidden(); }
    static std::string text(const QLineEdit* b) { return b->text().toStdString(); }
    static std::string focusName() {
        // focusWidget() is null when no widget of the application has the focus, so a readable
        // name is returned and a failed comparison prints it.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }

    // The examiner picks the count from the list with the keyboard ("1" finds "10").
    static void chooseCount(int n) {
        // Works for counts 2 to 10. The list starts at 2, so the digit 1 can match only "10": for
        // n = 10 the key sent is Key_0 + 1, which is Key_1, with the text "1"; for n = 4 it is
        // Key_4 with "4". Going through the keyboard matters, because setting the index from code
        // does not run the click that shows the rows.
        QComboBox* list = ui().cboTotalTiers;
        list->setFocus();
        processEvents();
        const QString digit = QString::number(n == 10 ? 1 : n);
        QThread::msleep(5);  // past the search interval: a new search, not the digits so far
        pressKey(list, Qt::Key(Qt::Key_0 + digit.toInt()), Qt::NoModifier, digit);
    }

    // Grid texts set as typing would (their change handling runs), without moving the focus.
    static void fill(const std::vector<const char*>& rates, const std::vector<const char*>& limits) {
        // List position i goes to row i + 1, and rows past the end of a list keep their text.
        // fill({"4", "4.5"}, {"1000"}) writes txtInt_1, txtInt_2 and txt_bne_1. Lower limits are
        // not filled, since Continue derives them from the upper ones. No keys are pressed, so
        // texts that the key filter would refuse, such as "4.5-", can be put in a box here.
        for (size_t i = 0; i < rates.size(); ++i) rate(static_cast<int>(i) + 1)->setText(rates[i]);
        for (size_t i = 0; i < limits.size(); ++i) upper(static_cast<int>(i) + 1)->setText(limits[i]);
    }

    static void pressContinue() { pressButton(ui().cmdCalculate); }

    static void expectOnlyMessage(const std::string& prompt) {
        // The recorded messages add up, so a caller that may have caused earlier ones clears the
        // list first. The fatal check on the size keeps messages()[0] from being read on an empty
        // list; it leaves this helper only, and the calling test goes on.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, prompt);
        EXPECT_EQ(messages()[0].style, Msg::Exclamation | Msg::OkOnly);
        EXPECT_EQ(messages()[0].title, "Key Entry Error");
    }

    // Adding 0.5 before the cast rounds to the nearest twip; the cast alone would cut a result
    // just under a whole number down by one.
    static int shapeHeightTwips() { return static_cast<int>(pixelsToTwips(ui().Shape2->height()) + 0.5); }

    // What the rows of count n show: rates and tier numbers 1..n, lower limits 2..n, upper limits 1..n-1.
    static void expectRowsOf(int n) {
        // All ten rows are checked, so rows left showing from a larger count are caught too. For n
        // = 3, rates stand in rows 1 to 3, lower limits in 2 and 3, upper limits in 1 and 2, and
        // the frame is 3 * 480 = 1440 twips high. The top row has no upper limit because its tier
        // is open.
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const QString row = QString::number(i);
            EXPECT_EQ(shown("lblT_" + row), i <= n);
            EXPECT_EQ(shown("txtInt_" + row), i <= n);
            // Tier 1 starts from nothing, so row 1 is left out of the lower-limit checks; row 10
            // can only be a top tier and is left out of the upper-limit checks below.
            if (i > 1) {
                EXPECT_EQ(shown("lblAbove_" + row), i <= n);
                EXPECT_EQ(shown("TxtAbove_" + row), i <= n);
            }
            if (i < 10) {
                EXPECT_EQ(shown("txt_bne_" + row), i < n || i == 1);
            }
            if (i > 1 && i < 10) {
                EXPECT_EQ(shown("lbl_bne_" + row), i < n);
            }
        }
        EXPECT_TRUE(shown("lblUpTo"));
        // The frame grows by 480 twips a row, so its height follows the count and must change
        // together with the visible rows.
        EXPECT_EQ(shapeHeightTwips(), 480 * n);
    }

};

}  // namespace

// ---- opening, title, method, help ----

TEST_F(TierSchedule, OpensWithNoCountChosenAndOnlyTheFirstRow) {
    describe(true);
    open();
    auto& u = ui();
    EXPECT_EQ(u.lblAcctType->text().toStdString(), "  TIERED-RATE ACCOUNT  ");
    // Counts 2 to 10 give nine items, which puts count n at index n - 2.
    ASSERT_EQ(u.cboTotalTiers->count(), 9);
    EXPECT_EQ(u.cboTotalTiers->itemText(0).toStdString(), "2");
    EXPECT_EQ(u.cboTotalTiers->itemText(8).toStdString(), "10");
    // Adding the items selected nothing and ran no click.
    EXPECT_EQ(u.cboTotalTiers->currentIndex(), -1);
    EXPECT_EQ(text(u.txtTotalTiers), "");
    EXPECT_TRUE(u.txtTotalTiers->isHidden());
    // Continue stays closed until a count is picked from the list.
    EXPECT_FALSE(u.cmdCalculate->isEnabled());
    EXPECT_TRUE(shown("lblT_1"));
    EXPECT_TRUE(shown("txtInt_1"));
    EXPECT_TRUE(shown("txt_bne_1"));
    for (int i = 2; i <= 10; ++i) EXPECT_FALSE(shown(QStringLiteral("txtInt_%1").arg(i))) << i;
    EXPECT_EQ(colorFromValue(kColorLightGrey), lower(2)->palette().color(QPalette::Base));
    EXPECT_TRUE(lower(2)->isReadOnly());
}

TEST_F(TierSchedule, TitleMethodAndHelpTopicFollowTheWingAndTheMethod) {
    const struct {
        int16_t wing;
        bool methodA;
        const char* title;
        const char* method;
        int helpContext;
    } cases[] = {
        {0, true, "Disclosures & Advertisements APY - Tiered Calculations", "Method A", 5},
        {0, false, "Disclosures & Advertisements APY - Tiered Calculations", "Method B", 6},
        {1, true, "Periodic Statements APY - Tiered Calculations", "Method A", 11},
        {1, false, "Periodic Statements APY - Tiered Calculations", "Method B", 12},
    };
    // Both the shared state and the windows are reset for each case, because a window left loaded
    // would carry its title over. The order matters: describe() has to come after the reset, which
    // would otherwise wipe what it wrote, and before open().
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.method);
        resetModMainForTests();
        resetFormsForTests();
        describe(c.methodA, c.wing);
        open();
        EXPECT_EQ(window().caption().toStdString(), c.title);
        EXPECT_EQ(ui().lblMethod->text().toStdString(), c.method);
        pressKey(window().window(), Qt::Key_F1);
        const QList<HelpViewer*> viewers = HelpService::openViewers();
        ASSERT_EQ(viewers.size(), 1);
        EXPECT_EQ(viewers[0]->contextNumber(), c.helpContext);
        // The viewer is closed at the end of the pass so that the next one again finds exactly one
        // open.
        HelpService::closeAll();
    }
}

TEST_F(TierSchedule, ActivationShowsTheMethodOfTheAccountAndClearsTheChangedFlag) {
    describe(true);
    open();
    // The window is hidden but stays loaded, so the second open() tests activation alone: the
    // label must be read from the shared state again, not kept from loading.
    window().hide();
    ModMain().AccountOptions.gAcctTierA = false;
    ModMain().AccountOptions.gAcctTierB = true;
    ModMain().TierSchedule.gTierTableChanged = true;
    open();
    EXPECT_EQ(ui().lblMethod->text().toStdString(), "Method B");
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableChanged);
}

// ---- the count ----

TEST_F(TierSchedule, ChoosingACountShowsItsRowsAndOpensContinue) {
    describe(true);
    open();
    // The order makes the grid grow, reach its full ten rows and then shrink. Going from 10 to 4
    // proves that rows 5 to 10 are hidden again, which growing counts alone would not show.
    for (int n : {2, 3, 10, 4}) {
        SCOPED_TRACE("count " + std::to_string(n));
        chooseCount(n);
        ASSERT_EQ(ui().cboTotalTiers->currentText().toStdString(), std::to_string(n));
        EXPECT_EQ(text(ui().txtTotalTiers), std::to_string(n));
        expectRowsOf(n);
        EXPECT_TRUE(ui().cmdCalculate->isEnabled());
    }
}

TEST_F(TierSchedule, ClearingTheListFromCodeRunsNoClick) {
    describe(true);
    open();
    chooseCount(3);
    // The list now has no selection, while txtTotalTiers and the rows keep the count of 3. The two
    // can therefore disagree, and code that needs the count must know which of them it reads.
    ui().cboTotalTiers->setCurrentIndex(-1);
    EXPECT_EQ(text(ui().txtTotalTiers), "3");
    expectRowsOf(3);
}

TEST_F(TierSchedule, ACountOtherThanTheStoredOneGivesUpTheStoredEntries) {
    describe(true);
    // The stored count is 3, so picking 3 leaves gPeriodSaved set and picking 4 clears it. The
    // flag falls at the choice itself, before Continue is pressed.
    ModMain().TierSchedule.gTierCountSel = 3;
    ModMain().EntryCursor.gPeriodSaved = true;
    open();
    chooseCount(3);
    EXPECT_TRUE(ModMain().EntryCursor.gPeriodSaved);
    chooseCount(4);
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
}

// ---- the boxes ----

TEST_F(TierSchedule, BoxesFilterAndCutWhatIsTyped) {
    // In "4a.2.5" the letter and the second point are dropped, leaving 4.25. Extra decimals are
    // cut, not rounded: 1.23456 becomes 1.2345, and 2500.555 becomes 2500.55. A minus is kept only
    // at the front, so "15-0" turns into 150 while "-15" stays. Only cutting decimals brings a
    // message; a refused character is dropped silently.
    const struct {
        const char* box;
        const char* typed;
        const char* expected;
        const char* message;  // nullptr: none
    } cases[] = {
        {"txtInt_1", "4a.2.5", "4.25", nullptr},
        {"txtInt_2", "1.23456", "1.2345", "Interest Rate allows a maximum of 4 decimal places, Your entry has been truncated"},
        {"txt_bne_1", "2500.555", "2500.55", "Balance allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"txt_bne_2", "15-0", "150", nullptr},
        {"txt_bne_2", "-15", "-15", nullptr},
    };
    describe(true);
    open();
    chooseCount(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " typed " + c.typed);
        messages().clear();
        QLineEdit* target = box(c.box);
        target->setFocus();
        processEvents();
        target->clear();
        messages().clear();  // emptying a rate within the count asks for it
        typeText(target, c.typed);
        EXPECT_EQ(text(target), c.expected);
        if (!c.message) {
            EXPECT_TRUE(messages().empty());
            continue;
        }
        expectOnlyMessage(c.message);
    }
}

TEST_F(TierSchedule, BoxesSelectFifteenCharactersWhenTheyGetTheFocus) {
    describe(true);
    open();
    chooseCount(3);
    for (QLineEdit* target : {rate(2), upper(2)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // The text has 19 characters, so a selection of 15 can be told from a select-all. The
        // focus is then moved to the list, because the selection is made on gaining the focus and
        // a click in a box that already had it would prove nothing.
        target->setText("1234567890123456789");
        ui().cboTotalTiers->setFocus();
        processEvents();
        clickOn(target);
        ASSERT_TRUE(target->hasFocus());
        EXPECT_EQ(target->selectedText().toStdString(), "123456789012345");
    }
}

TEST_F(TierSchedule, TypingTheGridRowByRowCarriesEachLimitIntoTheNextRow) {
    describe(true);
    open();
    chooseCount(3);
    QWidget* top = window().window();
    // The focus starts in the count list after chooseCount, so one Tab leads to the first rate.
    pressTab(top);
    EXPECT_EQ(focusName(), "txtInt_1");
    typeText(rate(1), "5.25");
    pressTab(top);
    EXPECT_EQ(focusName(), "txt_bne_1");
    typeText(upper(1), "2500");
    // Leaving the box does two things: it writes the limit with two decimals and copies it to the
    // next row's lower limit. That box is disabled, and Qt's Tab order skips disabled widgets, so
    // the next stop is the rate of row 2.
    pressTab(top);
    EXPECT_EQ(text(upper(1)), "2500.00");
    EXPECT_EQ(text(lower(2)), "2500.00");
    EXPECT_FALSE(lower(2)->isEnabled());
    EXPECT_EQ(colorFromValue(kColorLightGrey), lower(2)->palette().color(QPalette::Base));
    EXPECT_EQ(focusName(), "txtInt_2");  // the copied lower limit is passed over
    typeText(rate(2), "5.5");
    pressTab(top);
    EXPECT_EQ(focusName(), "txt_bne_2");
    typeText(upper(2), "15000.5");
    pressTab(top);
    EXPECT_EQ(text(lower(3)), "15000.50");
    EXPECT_EQ(focusName(), "txtInt_3");
    typeText(rate(3), "5.75");
    pressTab(top);
    EXPECT_EQ(focusName(), "cmdCalculate");
    pressTab(top);
    EXPECT_EQ(focusName(), "cmdBack");
    pressTab(top);
    EXPECT_EQ(focusName(), "cmdExit");
    EXPECT_TRUE(messages().empty());
}

TEST_F(TierSchedule, EmptyingARateWithinTheCountAsksForIt) {
    describe(true);
    open();
    chooseCount(3);
    rate(2)->setText("4.5");
    rate(2)->setFocus();
    processEvents();
    // With the whole text selected, one Backspace empties the box in a single change, so exactly
    // one message is expected. The focus has to stay in the box, ready for the new rate.
    rate(2)->selectAll();
    pressKey(rate(2), Qt::Key_Backspace);
    expectOnlyMessage("Please input Interest Rate for Tier 2");
    EXPECT_EQ(focusName(), "txtInt_2");
    EXPECT_EQ(text(rate(2)), "");
}

TEST_F(TierSchedule, EmptyingARateOutsideTheCountOrWithoutACountSaysNothing) {
    describe(true);
    open();
    chooseCount(3);
    // Row 5 lies beyond the count of 3, so emptying its rate is no omission. The second half uses
    // row 2, which is within the 3 still shown in txtTotalTiers, and so proves that the list's own
    // selection is needed for the message.
    rate(5)->setText("4");
    rate(5)->clear();
    EXPECT_TRUE(messages().empty());
    rate(2)->setText("4");
    ui().cboTotalTiers->setCurrentIndex(-1);  // txtTotalTiers keeps "3", the list has no count
    rate(2)->clear();
    EXPECT_TRUE(messages().empty());
}

// ---- Continue's checks ----

TEST_F(TierSchedule, ContinueRefusesAFaultyGridWithItsMessage) {
    // An empty limit counts as 0, which decides the message. After 1000 and 2000 it fails the
    // rising-order check, since 0 is not above 2000. After -20 and -10 it passes that check, as 0
    // is above -10, and is caught by the later check for empty text. A lone minus after -20 takes
    // the same path to the not-a-number message. Those two later messages name the row number plus
    // one: row 3 gives tier 4.
    const struct {
        const char* what;
        int count;
        std::vector<const char*> rates;
        std::vector<const char*> limits;
        const char* message;
        const char* focus;
        // Text that is no usable entry is emptied, as with "-" or a limit of 0. A proper number
        // that is merely out of order stays, as with the second "1000", so the examiner can see
        // and correct it.
        const char* focusText;  // the text left in the box at fault
    } cases[] = {
        {"rate 1 empty", 3, {"", "5", "6"}, {"1000", "2000"}, "Please input Interest Rate.", "txtInt_1", ""},
        {"rate 1 a lone minus", 3, {"-", "5", "6"}, {"1000", "2000"},
         "Please enter integers and no decimals for Interest Rate.", "txtInt_1", ""},
        {"rate 1 a lone point", 2, {".", "5"}, {"1000"}, "Please enter integers and no decimals for Interest Rate.",
         "txtInt_1", ""},
        {"limit 1 zero", 2, {"4", "5"}, {"0"}, "Please enter deposit balance for Tier 1", "txt_bne_1", ""},
        {"limit 1 empty", 2, {"4", "5"}, {""}, "Please enter deposit balance for Tier 1", "txt_bne_1", ""},
        {"rate 2 empty", 2, {"4", ""}, {"1000"}, "Please input Interest Rate", "txtInt_2", ""},
        {"rate 2 not a number", 2, {"4", "4.5-"}, {"1000"},
         "Please enter integers and no decimals for Interest Rate.", "txtInt_2", ""},
        {"limit 2 empty", 3, {"4", "5", "6"}, {"1000", ""}, "Each succeeding number must be larger than the previous",
         "txt_bne_2", ""},
        {"equal limits", 3, {"4", "5", "6"}, {"1000", "1000"}, "Each succeeding number must be larger than the previous",
         "txt_bne_2", "1000"},
        {"decreasing limits", 4, {"4", "5", "6", "7"}, {"1000", "3000", "2000"},
         "Each succeeding number must be larger than the previous", "txt_bne_3", "2000"},
        {"limit 3 of 5 empty", 5, {"1", "2", "3", "4", "5"}, {"1000", "2000", "", "4000"},
         "Each succeeding number must be larger than the previous", "txt_bne_3", ""},
        {"empty limit after a negative one", 5, {"1", "2", "3", "4", "5"}, {"-20", "-10", "", "4000"},
         "Please input deposit balance for upto not exceeding tier 4.", "txt_bne_3", ""},
        {"lone minus after a negative limit", 4, {"1", "2", "3", "4"}, {"-20", "-", "4000"},
         "Please enter integers for deposit balance for upto not exceeding tier 3.", "txt_bne_2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetModMainForTests();
        resetFormsForTests();
        describe(true);
        open();
        chooseCount(c.count);
        fill(c.rates, c.limits);
        // Drops whatever filling the grid may have reported, so the one message counted below
        // comes from Continue.
        messages().clear();
        pressContinue();
        expectOnlyMessage(c.message);
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(text(box(c.focus)), c.focusText);
        EXPECT_TRUE(window().isVisible());
        // A refusal must leave nothing behind: no stored schedule, no data-entry window, and this
        // window still open.
        EXPECT_FALSE(ModMain().TierSchedule.gTierTableSaved);
        EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
    }
}

TEST_F(TierSchedule, ContinueCarriesEachLimitIntoTheNextRowBeforeItChecks) {
    describe(true);
    open();
    chooseCount(3);
    // The empty second limit makes Continue refuse the grid, yet both lower limits are already
    // written: 1000 as "1000.00" and the empty one as "0.00". The copying therefore comes before
    // the checks.
    fill({"4", "5", "6"}, {"1000", ""});
    pressContinue();
    EXPECT_EQ(text(lower(2)), "1000.00");
    EXPECT_EQ(text(lower(3)), "0.00");
}

// ---- Continue in the disclosure wing ----

TEST_F(TierSchedule, ContinueStoresTheScheduleAndOpensTheDataEntryWindowAtTierOne) {
    describe(true);
    frmAcctAdvertAPY().load();  // hidden behind this window, as its Continue leaves it
    open();
    chooseCount(2);
    fill({"4", "4.5"}, {"1000"});
    pressContinue();
    ASSERT_TRUE(messages().empty());

    const TierScheduleRecord& t = ModMain().TierSchedule;
    EXPECT_EQ(t.gTierCount, 2);
    EXPECT_EQ(t.gTierCountSel, 2);
    EXPECT_TRUE(t.gTierTableSaved);
    EXPECT_EQ(t.gTierRate[1], 4);
    EXPECT_EQ(t.gTierRate[2], 4.5);
    EXPECT_EQ(t.gTierNotExceed[1], 1000);
    EXPECT_EQ(t.gTierAbove[2], 1000);
    EXPECT_EQ(t.gTierNotExceed[2], 0);  // the top tier is open

    auto& entry = frmAcctRegularStepped().ui();
    EXPECT_TRUE(frmAcctRegularStepped().isVisible());
    // With two tiers, tier 1 is not the last, so the entry window offers Next and hides the button
    // that calculates.
    EXPECT_EQ(entry.lblPeriodNumber->text().toStdString(), "Tier No. 1");
    EXPECT_EQ(entry.txtTierPerNum->text().toStdString(), "2");
    EXPECT_FALSE(entry.cmdNext->isHidden());
    EXPECT_TRUE(entry.cmdCalculateResult->isHidden());
    // The two cursors count differently: gCurTier is the tier number from 1, while gEntryIndex is
    // 0 at this point.
    EXPECT_EQ(ModMain().EntryCursor.gCurTier, 1);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_FALSE(frmAcctAdvertAPY().isLoaded());
    // This window is only hidden, not unloaded, while the selection window behind it is unloaded.
    EXPECT_TRUE(window().isLoaded());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(text(upper(2)), "");
}

TEST_F(TierSchedule, ContinueEmptiesTheRowsBeyondTheCount) {
    describe(true);
    open();
    chooseCount(4);
    fill({"1", "2", "3", "4"}, {"100", "200", "300"});
    // Going down from 4 to 2 hides rows 3 and 4 but they still hold text; Continue is what empties
    // them. Row 2 becomes the open top tier, so its limit of 200 must go as well, and
    // gTierNotExceed[2] is stored as 0.
    chooseCount(2);
    pressContinue();
    ASSERT_TRUE(messages().empty());
    for (int j = 3; j <= 4; ++j) {
        EXPECT_EQ(text(rate(j)), "") << j;
        EXPECT_EQ(text(upper(j)), "") << j;
        EXPECT_EQ(text(lower(j)), "") << j;
    }
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[3], 0);
    EXPECT_EQ(ModMain().TierSchedule.gTierNotExceed[2], 0);
}

TEST_F(TierSchedule, ContinueMakesTheEntriesAnewForMethodBWithMoreThanFiveTiers) {
    describe(false);
    open();
    // Six is the smallest count above five, and method B is needed too. The entries made for this
    // case run to index 20, which is read after Continue.
    chooseCount(6);
    fill({"1", "2", "3", "4", "5", "6"}, {"100", "200", "300", "400", "500"});
    pressContinue();
    ASSERT_TRUE(messages().empty());
    EXPECT_EQ(ModMain().PeriodEntries.gPerBalance.upperBound(), 20);
    EXPECT_EQ(ModMain().TierSchedule.gTierCount, 6);
}

class TierScheduleStored : public TierSchedule {
protected:
    // Back from tier 1 of the data-entry window: the schedule and entry 1 stored, the cursor before it.
    void SetUp() override {
        TierSchedule::SetUp();
        describe(true);
        storeThreeTiers();
        auto& c = ModMain().EntryCursor;
        c.gPeriodSaved = true;
        // The cursor stands one before the first entry, and Continue moves it on to 0. This
        // differs from describe(), which leaves it at 0 as on the way in from the selection.
        c.gEntryIndex = -1;
        c.gCurTier = 1;
        ModMain().PeriodEntries.gPerBalance[1] = 1500;
        ModMain().PeriodEntries.gPerDiscAPY[1] = 5.39;
    }
    // The 1500 written in SetUp serves as a marker: it survives as long as the arrays are left
    // alone and is gone once the entries are made anew.
    static bool entriesKept() { return ModMain().PeriodEntries.gPerBalance[1] == 1500; }
};

TEST_F(TierScheduleStored, ReopeningRestoresTheStoredSchedule) {
    // The reset flag is set on purpose: on a first load with a saved schedule the stored values
    // win and the flag is just cleared. In the grid reset test below, the window is already loaded
    // and the same flag empties the grid.
    ModMain().StatementOptions.gResetEntries = true;
    open();
    auto& u = ui();
    EXPECT_EQ(u.cboTotalTiers->currentText().toStdString(), "3");
    EXPECT_EQ(text(u.txtTotalTiers), "3");
    expectRowsOf(3);
    // Rates come back without padding, limits with two decimals, so 5.5 stays "5.5" but 2500 is
    // shown as "2500.00".
    EXPECT_EQ(text(rate(1)), "5.25");
    EXPECT_EQ(text(rate(2)), "5.5");
    EXPECT_EQ(text(rate(3)), "5.75");
    EXPECT_EQ(text(upper(1)), "2500.00");
    EXPECT_EQ(text(upper(2)), "15000.00");
    EXPECT_EQ(text(lower(2)), "2500.00");
    EXPECT_EQ(text(lower(3)), "15000.00");
    EXPECT_TRUE(u.cmdCalculate->isEnabled());
    EXPECT_FALSE(ModMain().StatementOptions.gResetEntries);
    EXPECT_TRUE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_TRUE(messages().empty());
}

TEST_F(TierScheduleStored, ContinueWithTheScheduleUnchangedKeepsTheStoredEntries) {
    open();
    // Restoring the grid also sets texts in the boxes; this must not count as a change, or the
    // stored entries would be lost on a mere look at the schedule.
    pressContinue();
    ASSERT_TRUE(messages().empty());
    EXPECT_TRUE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_TRUE(entriesKept());
    EXPECT_TRUE(frmAcctRegularStepped().isVisible());
}

TEST_F(TierScheduleStored, ContinueAfterARateChangeMakesTheEntriesAnew) {
    open();
    // One changed rate, 5.5 to 5.6, is enough to give up the stored entries, although the count
    // and the limits are the same.
    rate(2)->setText("5.6");
    pressContinue();
    ASSERT_TRUE(messages().empty());
    EXPECT_TRUE(ModMain().TierSchedule.gTierTableChanged);
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_FALSE(entriesKept());
}

TEST_F(TierScheduleStored, ARateChangeLeftWithBackStillMakesTheEntriesAnewAtTheNextContinue) {
    open();
    rate(2)->setText("5.6");
    // Back stores the new rate and raises the changed flag, but the next activation clears that
    // flag. The following Continue sees a grid equal to the stored schedule and must still renew
    // the entries, so the decision cannot rest on gTierTableChanged or on comparing the rates
    // alone.
    pressButton(ui().cmdBack);
    EXPECT_TRUE(ModMain().TierSchedule.gTierTableChanged);
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[2], 5.6);

    // The selection window's Continue opens the schedule again; its activation clears the flag.
    ModMain().EntryCursor.gEntryIndex = 0;
    open();
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableChanged);
    EXPECT_EQ(text(rate(2)), "5.6");
    pressContinue();
    ASSERT_TRUE(messages().empty());
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_FALSE(entriesKept());

    // Once the entries are made anew, an unchanged schedule keeps the next ones.
    ModMain().EntryCursor.gPeriodSaved = true;
    ModMain().PeriodEntries.gPerBalance[1] = 1500;
    open();
    pressContinue();
    EXPECT_TRUE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_TRUE(entriesKept());
}

TEST_F(TierScheduleStored, AGridResetEmptiesTheGridAndContinueAsksForACount) {
    open();
    // The window has to be loaded already when the flag is set, since a first load would restore
    // the stored schedule instead.
    window().hide();
    ModMain().StatementOptions.gResetEntries = true;
    open();
    auto& u = ui();
    EXPECT_EQ(u.cboTotalTiers->currentIndex(), -1);
    EXPECT_EQ(text(u.txtTotalTiers), "");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(text(rate(i)), "") << i;
        if (i < 10) {
            EXPECT_EQ(text(upper(i)), "") << i;
        }
        if (i > 1) {
            EXPECT_EQ(text(lower(i)), "") << i;
            EXPECT_FALSE(shown(QStringLiteral("txtInt_%1").arg(i))) << i;
        }
    }
    EXPECT_EQ(shapeHeightTwips(), 0);
    // Continue was opened by the restored count and the reset does not close it again, unlike on a
    // first opening without a count. Hence Continue needs its own check for a missing count.
    EXPECT_TRUE(u.cmdCalculate->isEnabled());
    EXPECT_TRUE(messages().empty());

    pressContinue();
    expectOnlyMessage("Please select a valid number of tiers");
    EXPECT_EQ(focusName(), "cboTotalTiers");
    EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
}

// ---- Back, Main Menu, Exit ----

TEST_F(TierSchedule, BackInTheDisclosureWingStoresTheScheduleAndReturnsToTheSelection) {
    describe(true);
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    // Loaded beforehand so that the later check proves Back unloads it, rather than finding it
    // never loaded.
    frmAcctRegularStepped().load();
    open();
    chooseCount(2);
    fill({"4", "4.5"}, {"1000"});
    ModMain().StatementOptions.gResetEntries = true;
    pressButton(ui().cmdBack);
    EXPECT_FALSE(ModMain().StatementOptions.gResetEntries);
    EXPECT_TRUE(ModMain().TierSchedule.gTierTableSaved);
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[2], 4.5);
    EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtName->text().toStdString(), "First Bank");
    // The window is not expected to be gone until pending events have run, so isLoaded() is asked
    // only after this call.
    processEvents();
    EXPECT_FALSE(window().isLoaded());
    EXPECT_EQ(ended, 0);
}

TEST_F(TierSchedule, BackWithoutACountStoresNothing) {
    describe(true);
    open();
    pressButton(ui().cmdBack);
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableSaved);
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
}

TEST_F(TierSchedule, TheStatementWingGoesBackToItsSelectionAndOnToItsCalculator) {
    // The return type Form& must be written out: a lambda without it would return by value and try
    // to copy the window.
    setStatementWingWindows([]() -> Form& { return fakeStatementSelection(); },
                            []() -> Form& { return fakeStatementCalculator(); });
    describe(false, 1);
    open();
    chooseCount(3);
    fill({"1", "2", "3"}, {"100", "200"});
    pressButton(ui().cmdBack);
    EXPECT_TRUE(fakeStatementSelection().isVisible());
    // Qt reports a focus widget only for the active window, so the test waits for the activation
    // before it asks for the name.
    ASSERT_TRUE(waitForActiveWindow(fakeStatementSelection().window()));
    EXPECT_EQ(focusName(), "txtName");
    // In this wing Back hides the window and keeps it loaded, where the disclosure wing unloads
    // it. The typed grid therefore survives until the next open().
    EXPECT_TRUE(window().isLoaded());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(ModMain().TierSchedule.gTierTableSaved);

    open();  // the grid was kept
    EXPECT_EQ(text(rate(3)), "3");
    pressContinue();
    ASSERT_TRUE(messages().empty());
    EXPECT_EQ(ModMain().EntryCursor.gRowCount, 3);
    EXPECT_EQ(ModMain().TierSchedule.gTierCount, 3);
    EXPECT_TRUE(fakeStatementCalculator().isVisible());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
}

TEST_F(TierSchedule, MainMenuGivesUpTheAccountAndShowsTheMainMenu) {
    const char* const ways[] = {"button", "menu"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        resetModMainForTests();
        resetFormsForTests();
        describe(false);
        auto& s = ModMain();
        // Each value is set to something other than its cleared state, so the checks after the
        // button or menu show a real reset.
        s.AccountHeader.gInstitutionName = "First Bank";
        s.EntryCursor.gPeriodSaved = true;
        s.EntryCursor.gPeriodsDone = 2;
        s.EntryCursor.gTierEnd = 2;
        s.TierSchedule.gTierTableSaved = true;
        frmAcctAdvertAPY().load();
        frmAcctRegularStepped().load();
        open();
        // Compared as a std::string so that the characters are compared and not the two pointers.
        if (way == std::string("button"))
            pressButton(ui().cmdExit);
        else
            ui().mnuMain->trigger();
        processEvents();
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
        EXPECT_EQ(s.EntryCursor.gPeriodsDone, 0);
        EXPECT_EQ(s.EntryCursor.gTierEnd, 0);
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "");
        EXPECT_FALSE(frmAcctAdvertAPY().isLoaded());
        EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
        EXPECT_FALSE(window().isLoaded());
        EXPECT_TRUE(frmMain().isVisible());
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(TierSchedule, CtrlXEndsTheProgramExceptInABox) {
    describe(true);
    open();
    chooseCount(2);
    // The box holds text because Ctrl+X is the cut key in a line edit: there it must stay with the
    // box and not end the program. With the focus in the list the same key raises ended to 1.
    rate(1)->setText("4");
    rate(1)->setFocus();
    processEvents();
    pressKey(rate(1), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 0);
    ui().cboTotalTiers->setFocus();
    processEvents();
    pressKey(ui().cboTotalTiers, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);
}
