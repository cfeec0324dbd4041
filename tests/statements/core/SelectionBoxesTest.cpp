// The statement procedures read the selection window's options through one registration.
#include <gtest/gtest.h>

#include "statements/core/WindowBoxes.h"

namespace {

// Five of these six answers differ from what expectNothingChosen expects (optDY365 is the
// exception), so reading the defaults instead of this window would show.
class FixedSelection : public StatementSelectionBoxes {
public:
    bool optFormulaYes() const override { return true; }
    std::string txtDCompounding() const override { return "7"; }
    std::string txtDCPeriod() const override { return "91"; }
    bool opt229yes() const override { return true; }
    bool optDY365() const override { return false; }
    bool optDY366() const override { return true; }
};

void expectNothingChosen(const StatementSelectionBoxes& boxes) {
    EXPECT_FALSE(boxes.optFormulaYes());
    EXPECT_EQ(boxes.txtDCompounding(), "");
    EXPECT_EQ(boxes.txtDCPeriod(), "");
    EXPECT_FALSE(boxes.opt229yes());
    EXPECT_FALSE(boxes.optDY365());
    EXPECT_FALSE(boxes.optDY366());
}

TEST(StatementSelectionBoxes, ReadTheRegisteredWindowAndNothingChosenWithoutOne) {
    // Clears any earlier registration. With null the accessor still returns an object that can be
    // read, with options off and texts empty.
    setStatementSelectionBoxes(nullptr);
    expectNothingChosen(statementSelectionBoxes());

    const FixedSelection window;
    setStatementSelectionBoxes(&window);
    const StatementSelectionBoxes& boxes = statementSelectionBoxes();
    EXPECT_TRUE(boxes.optFormulaYes());
    EXPECT_EQ(boxes.txtDCompounding(), "7");
    EXPECT_EQ(boxes.txtDCPeriod(), "91");
    EXPECT_TRUE(boxes.opt229yes());
    EXPECT_FALSE(boxes.optDY365());
    EXPECT_TRUE(boxes.optDY366());

    // Unregisters the local window before it is destroyed at the end of the test. The boxes are
    // then fetched anew, because the earlier reference was obtained while the window was
    // registered.
    setStatementSelectionBoxes(nullptr);
    expectNothingChosen(statementSelectionBoxes());
}

}  // namespace
