#pragma once
// Places a window in the middle of the desktop work area.
#include <cstdint>

class Form;

class clsFormCenter {
public:
    // When set, CenterForm also resizes a window that does not fit.
    void setForceFit(bool on) { forceFit_ = on; }
    int32_t WorkWidth();
    int32_t WorkHeight();
    void CenterForm(Form& form);

private:
    void Get_Work_Area();
    void place(Form& form);

    int32_t left_ = 0;
    int32_t top_ = 0;
    int32_t right_ = 0;
    int32_t bottom_ = 0;
    bool forceFit_ = false;
};
