/*
 * Keeps one WindowRegistration for the summary: registering fills it, and the other call returns
 * its form.
 */
#include "statements/StatementSummaryRegistration.h"

#include "shared/FrameWindows.h"

namespace {
WindowRegistration g_summary("the statement summary");
}  // namespace

void registerStatementSummaryWindow(std::function<Form&()> window) { g_summary.fill(std::move(window)); }

Form& registeredStatementSummaryWindow() { return g_summary.window(); }
