/*
 * Keeps the function that supplies the statement summary window, asked anew on each call, with a
 * message window in its place while the function is empty.
 */
#include "statements/StatementSummaryWindow.h"

#include "shared/MissingWindow.h"

namespace {
std::function<Form&()>& summaryHook() {
    static std::function<Form&()> hook;
    return hook;
}

// Constructed on the first call made without a registered summary, then reused.
Form& missingSummary() {
    static MissingWindow window("frmDisplayResultsStatement", "Periodic Statements APY Summary",
                                "The statement summary is not available in this version of the program.");
    return window;
}
}  // namespace

void setStatementSummaryWindow(std::function<Form&()> window) { summaryHook() = std::move(window); }

Form& statementSummaryForm() { return summaryHook() ? summaryHook()() : missingSummary(); }
