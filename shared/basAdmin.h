#pragma once
// The account header store: the header boxes of the two selection windows and AccountHeader.
#include <string>

enum class HeaderField { InstitutionName, AccountType, AccountHolder, AccountNumber };

// The header boxes of a selection window. Touching a box of a window that is not loaded loads it.
class HeaderBoxes {
public:
    virtual ~HeaderBoxes() = default;
    virtual bool hasField(HeaderField field) const = 0;
    virtual std::string headerText(HeaderField field) = 0;
    virtual void setHeaderText(HeaderField field, const std::string& text) = 0;
};

// Mode 1: the disclosure selection window; mode 2: the statement selection window.
void registerHeaderBoxes(int mode, HeaderBoxes* boxes);

// 1 / 2: the window's boxes into AccountHeader; 5: all four cleared; 6: all but the institution cleared.
void Save_User_Info(int mode);
// 1 / 2: AccountHeader into the window's boxes; any other mode does nothing.
void Restore_User_Info(int mode);
