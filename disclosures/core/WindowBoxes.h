#pragma once
// The boxes of other windows that the formulas read. Each window implements its interface
// by handing back the text of the named control; the formulas take the numeric value.
#include <string>

// The data-entry window frmAcctRegularStepped.
class DataEntryBoxes {
public:
    virtual ~DataEntryBoxes() = default;
    virtual std::string termBoxText() const = 0;     // txtTerm
    virtual std::string balanceBoxText() const = 0;  // txtBal
};

// The window registers itself once it exists and clears the registration before it goes.
void setDataEntryBoxes(const DataEntryBoxes* boxes);

// Numeric values of txtTerm and txtBal; 0 (an empty box) while no window is registered.
double termBoxValue();
double balanceBoxValue();

// The tier schedule window frmAcctTieredAB.
class TierScheduleBoxes {
public:
    virtual ~TierScheduleBoxes() = default;
    virtual std::string tierCountText() const = 0;            // cboTotalTiers
    virtual std::string upperLimitText(int row) const = 0;    // txt_bne(row), rows 1..9
    virtual std::string lowerLimitText(int row) const = 0;    // TxtAbove(row), rows 2..10
    virtual std::string rateText(int row) const = 0;          // txtInt(row), rows 1..10
};
