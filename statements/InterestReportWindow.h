#pragma once
// The ADB detail window frmInterestReport as the daily balance window reaches it (its Print
// shows it modally). Until the window registers itself, a stand-in says it is not available.
#include <functional>

class Form;

// An empty function: the stand-in again.
void setInterestReportWindow(std::function<Form&()> window);

Form& interestReportForm();
