#pragma once
// The statement summary frmDisplayResultsStatement as the calculator reaches it: Calculate shows
// it and hides itself. The summary reads the calculator's boxes and the shared results, so the
// calculator stays loaded. A registration, so that the calculator's tests can put a fake in its
// place.
#include <functional>

class Form;

void registerStatementSummaryWindow(std::function<Form&()> window);

Form& registeredStatementSummaryWindow();
