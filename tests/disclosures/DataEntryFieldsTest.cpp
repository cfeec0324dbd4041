// The entry boxes of the data-entry window while the examiner types in them.
#include "tests/disclosures/DataEntryFixture.h"

namespace {

// Checks what the entry boxes do on entry, while typed in, and on leaving: which text is selected,
// which characters are kept or cut, and how a balance is formatted or reset. One table of boxes
// with their texts and expected selections serves both the Tab and the click test, and its order
// is the tab order of the window. Each test describes an account, sets the window up and shows it
// before it moves the focus.
struct FocusCase {
    const char* box;
    const char* text;
    const char* selected;
};

// Stepped account, months compounding and withdrawals: every box is enabled on the first entry.
// Texts written by code are not cut to the box's typing limit.
const FocusCase kFocusCases[] = {
    {"txtTierPerNum", "10", "10"},
    {"txtBeginMonth", "03", "03"},
    {"txtBeginYear", "2008", "2008"},
    {"txtDiscAPY", "12345678901.5", "1234567890"},
    {"txtBal", "1234567890123.5", "1234567890123.5"},
    {"txtIntRateA", "5.25", "5.25"},
    {"txtDailyRateFactor", "1/365", "365"},
    {"txtTerm", "3650000", "3650000"},
    {"txtWdrwlPeriods", "123456789012", "1234567890"},
    {"txtBtwnReqIntWdrwl", "3", "3"},
};

// The box is looked up by its object name, so the tables can name their boxes as plain strings.
QLineEdit* box(const char* name) { return childNamed<QLineEdit>(frmAcctRegularStepped().window(), name); }

}  // namespace

class DataEntryFields : public DataEntryWindow {
protected:
    // The account has to be described before setUp, which fits the window to it; the window is
    // shown last, so that the focus can move between boxes already enabled.
    void showStepped() {
        describe(Account::Stepped, Compounding::Months, Withdrawals::Months);
        setUp();
        showAndActivate(window());
    }
    void fill() {
        // All the boxes are written again for each case, because leaving a box can change its
        // text: the balance, for one, is rewritten with two decimals.
        for (const FocusCase& c : kFocusCases) box(c.box)->setText(c.text);
    }
};

TEST_F(DataEntryFields, SelectTheirTextWhenTabbedInto) {
    showStepped();
    const size_t n = std::size(kFocusCases);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(kFocusCases[i].box);
        fill();
        // Into the first box backwards from the second, into the others forwards.
        box(kFocusCases[i == 0 ? 1 : i - 1].box)->setFocus();
        processEvents();
        // Each row is reached from its neighbour by a single key, so a box added to the table must
        // stand at its place in the tab order.
        pressTab(window().window(), i == 0);
        QLineEdit* target = box(kFocusCases[i].box);
        ASSERT_TRUE(target->hasFocus());
        // The selection need not be the whole text: "1/365" selects only the 365 after the slash,
        // and a text longer than the limit of txtDiscAPY selects its first ten characters.
        EXPECT_EQ(target->selectedText().toStdString(), kFocusCases[i].selected);
    }
}

TEST_F(DataEntryFields, SelectTheirTextWhenClickedInto) {
    showStepped();
    for (const FocusCase& c : kFocusCases) {
        SCOPED_TRACE(c.box);
        fill();
        // The click must bring the focus in from another box. The comparison goes through
        // std::string so that it compares the names and not their addresses.
        box(c.box == std::string("txtBeginMonth") ? "txtBeginYear" : "txtBeginMonth")->setFocus();
        processEvents();
        clickOn(box(c.box));
        ASSERT_TRUE(box(c.box)->hasFocus());
        EXPECT_EQ(box(c.box)->selectedText().toStdString(), c.selected);
    }
}

TEST_F(DataEntryFields, FilterAndCutWhatIsTyped) {
    const struct {
        const char* box;
        const char* typed;
        const char* expected;
        const char* message;  // nullptr: none
    } cases[] = {
        {"txtTierPerNum", "123", "12", nullptr},
        {"txtBeginMonth", "1a2", "12", nullptr},
        {"txtBeginMonth", "123", "12", nullptr},
        {"txtBeginYear", "20085", "2008", nullptr},
        {"txtDiscAPY", "1.2.3", "1.23", nullptr},
        {"txtDiscAPY", "12.345", "12.34", "APY allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"txtBal", "5-", "5", nullptr},
        {"txtBal", "-5", "-5", nullptr},
        {"txtBal", "12.345", "12.34", "Balance allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"txtBal", "1234567890123", "123456789012", nullptr},
        {"txtIntRateA", "1.23456", "1.2345",
         "Interest Rate allows a maximum of 4 decimal places, Your entry has been truncated"},
        {"txtIntRateA", "2.5x-", "2.5", nullptr},
        {"txtDailyRateFactor", "1/3a5", "1/3a5", nullptr},
        {"txtTerm", "12a34567", "12345", nullptr},
        {"txtWdrwlPeriods", "12345", "1234", nullptr},
        {"txtBtwnReqIntWdrwl", "3.5.", "3.5", nullptr},
    };
    showStepped();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " typed " + c.typed);
        // Emptied for each case, so that the single message expected below can only come from this
        // typing.
        recordedMessages().messages.clear();
        QLineEdit* target = box(c.box);
        target->setText("");
        target->setFocus();
        processEvents();
        // Typing "12.345" into the balance drops the third decimal, leaves 12.34 and shows one
        // message; in "1.2.3" the second point is dropped silently and the digits close up to
        // 1.23.
        typeText(target, c.typed);
        EXPECT_EQ(text(target), c.expected);
        const auto& shown = recordedMessages().messages;
        if (!c.message) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, c.message);
        EXPECT_EQ(shown[0].title, "Key Entry Error");
        EXPECT_EQ(shown[0].style, Msg::Exclamation | Msg::OkOnly);
    }
}

TEST_F(DataEntryFields, LeavingTheBalanceShowsTwoDecimalsAndKeepsTheTypedValue) {
    const struct {
        const char* typed;
        const char* shown;
        double original;
    } cases[] = {{"250.5", "250.50", 250.5}, {"", "", 0}, {"7", "7.00", 7}, {"-", "-", 0}};
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    setUp();
    showAndActivate(window());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // No case expects -1, so the 0 expected for an empty box or a lone minus sign shows that
        // leaving the box wrote the value.
        ModMain().EntryValues.gBalOriginal = -1;
        ui().txtBal->setText("");
        ui().txtBal->setFocus();
        processEvents();
        typeText(ui().txtBal, c.typed);
        pressTab(window().window());
        EXPECT_FALSE(ui().txtBal->hasFocus());
        EXPECT_EQ(text(ui().txtBal), c.shown);
        EXPECT_EQ(ModMain().EntryValues.gBalOriginal, c.original);
    }
}

// Tier 3 of 5 runs above 2000 up to 3000: a balance outside is reset, the typed value is kept.
TEST_F(DataEntryFields, LeavingATierBalanceOutsideTheTierResetsIt) {
    describe(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(5);
    ModMain().EntryCursor.gCurTier = 3;
    setUp();
    showAndActivate(window());
    ui().txtBal->setText("6000");
    ui().txtBal->setFocus();
    processEvents();
    pressTab(window().window());
    // 6000 lies above the tier, so the box falls back to the upper limit, 3000.
    EXPECT_EQ(text(ui().txtBal), "3000.00");
    EXPECT_EQ(ModMain().EntryValues.gBalOriginal, 6000);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt,
              "Balance Range must be between 'Above' and 'Not Exceed', Balance will be reset");
    // The reset also takes back the Tab: the focus is in the balance again.
    EXPECT_TRUE(ui().txtBal->hasFocus());
}

TEST_F(DataEntryFields, EnterInTheTermMovesOnAndTypesNothing) {
    describe(Account::Regular, Compounding::Days, Withdrawals::Days);
    setUp();
    showAndActivate(window());
    ui().txtTerm->setFocus();
    processEvents();
    typeText(ui().txtTerm, "30");
    pressKey(window().window(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(text(ui().txtTerm), "30");
    // The next box is the withdrawal count, which is open because the account was described with
    // withdrawals.
    EXPECT_TRUE(ui().txtWdrwlPeriods->hasFocus());
}

TEST_F(DataEntryFields, CountBoxDecidesWhetherNextShows) {
    describe(Account::Stepped, Compounding::Days, Withdrawals::None);
    setUp();
    showAndActivate(window());
    QLineEdit* count = ui().txtTierPerNum;
    QPushButton* next = ui().cmdNext;
    count->setFocus();
    processEvents();
    // The steps share one box, and each starts from the text the step before left. A space
    // followed by 1 gives " 1", and the final period is typed after the 2: it empties the box, and
    // Next hides with it.
    const struct {
        Qt::Key key;
        const char* typed;
        const char* text;
        bool nextShown;
    } steps[] = {
        {Qt::Key_3, "3", "3", true},         {Qt::Key_Backspace, "\b", "", false}, {Qt::Key_Space, " ", " ", false},
        {Qt::Key_1, "1", " 1", false},       {Qt::Key_Backspace, "\b", " ", false}, {Qt::Key_Backspace, "\b", "", false},
        {Qt::Key_0, "0", "0", false},        {Qt::Key_Backspace, "\b", "", false}, {Qt::Key_2, "2", "2", true},
        {Qt::Key_Period, ".", "", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string("after ") + (s.key == Qt::Key_Backspace ? "Backspace" : s.typed));
        pressKey(count, s.key, Qt::NoModifier, s.typed);
        EXPECT_EQ(text(count), s.text);
        EXPECT_EQ(!next->isHidden(), s.nextShown);
        EXPECT_TRUE(count->hasFocus());
    }
    // The tier schedule window writes the count: Next shows.
    count->setText("4");
    EXPECT_FALSE(next->isHidden());
}

TEST_F(DataEntryWindow, FormulasReadTheTermAndBalanceBoxes) {
    // Neither setUp nor showing the window is needed: the formulas read whatever text the boxes
    // hold.
    ui().txtTerm->setText("90");
    ui().txtBal->setText("2500.55");
    EXPECT_EQ(termBoxValue(), 90);
    EXPECT_EQ(balanceBoxValue(), 2500.55);
}
