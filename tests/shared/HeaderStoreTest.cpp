/*
 * Checks how Save_User_Info and Restore_User_Info move account details between a window's boxes
 * and the global ModMain().AccountHeader. The mode number picks the registered window, or for some
 * save modes clears header fields instead. Two fakes take the windows' places, registered as 1 and
 * 2, and record whether their boxes were touched. The header outlives each test, so tests call
 * fillHeader to start from known values.
 */
#include <gtest/gtest.h>

#include <map>

#include "shared/basAdmin.h"
#include "shared/core/ModMain.h"

namespace {
// Stands for a selection window: its boxes exist once it is loaded.
class FakeSelection : public HeaderBoxes {
public:
    explicit FakeSelection(bool withNumber) : withNumber_(withNumber) {}
    // A form without a number refuses only AccountNumber and has the other fields.
    bool hasField(HeaderField f) const override { return withNumber_ || f != HeaderField::AccountNumber; }
    std::string headerText(HeaderField f) override {
        // Reading counts as loading too, so a false flag proves that neither accessor ran.
        loaded = true;
        return boxes[f];
    }
    void setHeaderText(HeaderField f, const std::string& text) override {
        loaded = true;
        boxes[f] = text;
    }
    bool loaded = false;
    std::map<HeaderField, std::string> boxes;

private:
    bool withNumber_;
};

class HeaderStore : public testing::Test {
protected:
    void SetUp() override {
        registerHeaderBoxes(1, &disclosure);
        registerHeaderBoxes(2, &statement);
    }
    void TearDown() override {
        // The fakes are members of the fixture, so their pointers must be unregistered before it
        // is destroyed.
        registerHeaderBoxes(1, nullptr);
        registerHeaderBoxes(2, nullptr);
    }
    FakeSelection disclosure{false};
    FakeSelection statement{true};
};

void fillHeader() {
    auto& h = ModMain().AccountHeader;
    h.gInstitutionName = "First Bank";
    h.gAccountType = "Savings";
    h.gAccountHolder = "J. Doe";
    h.gAccountNumber = "123-4";
}
}  // namespace

TEST_F(HeaderStore, SavesTheBoxesOfTheWindowOfTheMode) {
    disclosure.boxes = {{HeaderField::InstitutionName, "A"}, {HeaderField::AccountType, "B"},
                        {HeaderField::AccountHolder, "C"}};
    statement.boxes = {{HeaderField::InstitutionName, "W"}, {HeaderField::AccountType, "X"},
                       {HeaderField::AccountHolder, "Y"}, {HeaderField::AccountNumber, "Z"}};
    fillHeader();
    Save_User_Info(1);
    auto& h = ModMain().AccountHeader;
    EXPECT_EQ(h.gInstitutionName, "A");
    EXPECT_EQ(h.gAccountHolder, "C");
    EXPECT_EQ(h.gAccountNumber, "123-4");  // the disclosure window has no account number
    Save_User_Info(2);
    EXPECT_EQ(h.gInstitutionName, "W");
    EXPECT_EQ(h.gAccountNumber, "Z");
}

TEST_F(HeaderStore, ClearModesKeepOnlyWhatTheyShould) {
    fillHeader();
    // Mode 6 keeps the institution name, while mode 5 below clears that as well.
    Save_User_Info(6);
    auto& h = ModMain().AccountHeader;
    EXPECT_EQ(h.gInstitutionName, "First Bank");
    EXPECT_EQ(h.gAccountType, "");
    EXPECT_EQ(h.gAccountHolder, "");
    EXPECT_EQ(h.gAccountNumber, "");
    Save_User_Info(5);
    EXPECT_EQ(h.gInstitutionName, "");
    // Other modes do nothing, and touch no window.
    fillHeader();
    Save_User_Info(3);
    // Mode 5 clears only when saving; on restore it must leave the header alone.
    Restore_User_Info(5);
    EXPECT_EQ(h.gInstitutionName, "First Bank");
    EXPECT_FALSE(disclosure.loaded);
    EXPECT_FALSE(statement.loaded);
}

TEST_F(HeaderStore, RestoreFillsTheBoxesLoadingTheWindow) {
    fillHeader();
    Restore_User_Info(2);
    EXPECT_TRUE(statement.loaded);
    EXPECT_EQ(statement.boxes[HeaderField::AccountNumber], "123-4");
    EXPECT_EQ(statement.boxes[HeaderField::InstitutionName], "First Bank");
    EXPECT_FALSE(disclosure.loaded);
    Restore_User_Info(1);
    EXPECT_EQ(disclosure.boxes[HeaderField::AccountHolder], "J. Doe");
    // Uses count because indexing the map would insert the missing entry.
    EXPECT_EQ(disclosure.boxes.count(HeaderField::AccountNumber), 0u);
}
