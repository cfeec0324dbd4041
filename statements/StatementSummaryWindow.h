#pragma once
// The statement summary frmDisplayResultsStatement as the calculator reaches it: Calculate shows
// it and hides itself. The summary reads the calculator's boxes and the shared results, so the
// calculator stays loaded. Until the summary registers itself, a stand-in says it is not available.
#include <functional>

class Form;

// An empty function: the stand-in again.
void setStatementSummaryWindow(std::function<Form&()> window);

Form& statementSummaryForm();
