// The masked date boxes of the data-entry window.
#include "tests/disclosures/DataEntryFixture.h"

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
        box->setCursorPosition(0);
        processEvents();
        typeText(box, c.typed);
        EXPECT_EQ(box->text().toStdString(), c.shown);
    }
}
