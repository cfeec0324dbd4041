#pragma once
// The options of the statement selection window that the statement procedures read while it is
// hidden. The window answers from its live controls, so a reader always sees what the examiner
// last chose there, and what the later windows' New Account buttons wrote into it.
#include <string>

// The statement selection window frmStatementUseandSelect.
class StatementSelectionBoxes {
public:
    virtual ~StatementSelectionBoxes() = default;
    virtual bool optFormulaYes() const = 0;           // the additional APY formula applies
    virtual std::string txtDCompounding() const = 0;  // days between compoundings
    virtual std::string txtDCPeriod() const = 0;      // days in the compounding period
    virtual bool opt229yes() const = 0;               // February 29 is counted
    virtual bool optDY365() const = 0;
    virtual bool optDY366() const = 0;
};

// The window registers itself once it exists.
void setStatementSelectionBoxes(const StatementSelectionBoxes* boxes);

// The registered window; while none is registered, one with no option selected and empty boxes.
const StatementSelectionBoxes& statementSelectionBoxes();
