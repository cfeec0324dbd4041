// The masked date boxes of the data-entry window.
#include "tests/disclosures/DataEntryFixture.h"

// Drives the start-date box by text set from code and by typed digits, comparing its whole text,
// in which underscores stand for the blanks. The mask with no digits in it is how an empty box
// reads, so it also serves to empty the box between cases. The typing tests first describe an
// account, run setUp, enable the box and activate the window, because keys reach a box only when
// it can hold the focus.
TEST_F(DataEntryWindow, DateBoxReadsItsBlanksAndEmptiesOnTheEmptyMask) {
    MaskedDateBox* box = ui().tStartDate;
    EXPECT_EQ(box->text(), "__-__-____");
    EXPECT_TRUE(box->isEmpty());
    box->setText("01-15-2008");
    EXPECT_EQ(box->text(), "01-15-2008");
    EXPECT_FALSE(box->isEmpty());
    box->setText("__-__-____");
    EXPECT_EQ(box->text(), "__-__-____");
    EXPECT_TRUE(box->isEmpty());
    box->setText("03-01-2008");
    box->setText("");
    EXPECT_EQ(box->text(), "__-__-____");
}

TEST_F(DataEntryWindow, DateBoxTakesDigitsOnly) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"01152008", "01-15-2008"}, {"0a1", "01-__-____"}, {"123", "12-3_-____"}, {"-/x", "__-__-____"}};
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    setUp();
    MaskedDateBox* box = ui().tStartDate;
    box->setEnabled(true);
    showAndActivate(window());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setText("__-__-____");
        box->setFocus();
        // Typing starts at the first place of the mask. For "0a1" the letter is dropped without
        // using up a place, so the 1 lands next to the 0 and the box reads 01-__-____.
        box->setCursorPosition(0);
        processEvents();
        typeText(box, c.typed);
        EXPECT_EQ(box->text().toStdString(), c.shown);
    }
}

// However the focus arrives (Tab, Shift+Tab, code), typing starts at the first blank: a box
// emptied or filled by code leaves its cursor behind the mask.
TEST_F(DataEntryWindow, DateBoxEnteredTakesTypedDigitsFromItsFirstBlank) {
    enum class Entry { Tab, Backtab, Code };
    const struct {
        const char* name;
        Entry entry;
        const char* before;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Tab into an empty box", Entry::Tab, "__-__-____", "01022025", "01-02-2025"},
        {"Shift+Tab into an empty box", Entry::Backtab, "__-__-____", "01022025", "01-02-2025"},
        {"focus by code into an empty box", Entry::Code, "__-__-____", "01022025", "01-02-2025"},
        {"Tab into a box begun", Entry::Tab, "01-__-____", "022025", "01-02-2025"},
        {"focus by code into a box begun", Entry::Code, "01-0_-____", "22025", "01-02-2025"},
    };
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    setUp();
    auto& u = ui();
    u.tStartDate->setEnabled(true);
    u.tEndDate->setEnabled(true);
    showAndActivate(window());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus waits on Back so that every case makes a real focus change; one Tab from there
        // reaches the start date.
        u.cmdBack->setFocus();
        processEvents();
        u.tStartDate->setText(c.before);
        switch (c.entry) {
        case Entry::Tab: pressTab(window().window()); break;
        case Entry::Backtab:
            // Shift+Tap must come from the box that follows in the tab order, the end date.
            u.tEndDate->setFocus();
            processEvents();
            pressTab(window().window(), true);
            break;
        case Entry::Code: u.tStartDate->setFocus(); break;
        }
        processEvents();
        ASSERT_TRUE(u.tStartDate->hasFocus());
        typeText(u.tStartDate, c.typed);
        EXPECT_EQ(u.tStartDate->text().toStdString(), c.shown);
    }
}
