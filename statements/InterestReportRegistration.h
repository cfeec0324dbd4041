#pragma once
// The ADB detail window frmInterestReport as the daily balance window (its Print) and the
// statement summary (its Detail) reach it. A registration, so that the daily balance window's
// tests can put a fake in its place.
#include <functional>

class Form;

void registerInterestReportWindow(std::function<Form&()> window);

Form& registeredInterestReportWindow();
