/*
 * Holds one registered selection window for the statement rules to read, with an empty default
 * until there is one. The pointer is not owned, so the registered object must stay alive until
 * another or null is set.
 */
#include "statements/core/WindowBoxes.h"

namespace {
class NoSelection : public StatementSelectionBoxes {
public:
    bool optFormulaYes() const override { return false; }
    std::string txtDCompounding() const override { return {}; }
    std::string txtDCPeriod() const override { return {}; }
    bool opt229yes() const override { return false; }
    bool optDY365() const override { return false; }
    bool optDY366() const override { return false; }
};

const StatementSelectionBoxes* gSelectionBoxes = nullptr;
}  // namespace

void setStatementSelectionBoxes(const StatementSelectionBoxes* boxes) { gSelectionBoxes = boxes; }

// The default is a function static, so the returned reference stays valid after the call.
const StatementSelectionBoxes& statementSelectionBoxes() {
    static const NoSelection none;
    return gSelectionBoxes ? *gSelectionBoxes : none;
}
