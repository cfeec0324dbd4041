/*
 * Keeps one WindowRegistration, which the register call fills and the other call asks for the
 * form.
 */
#include "statements/InterestReportRegistration.h"

#include "shared/FrameWindows.h"

namespace {
WindowRegistration g_detail("the ADB detail window");
}  // namespace

void registerInterestReportWindow(std::function<Form&()> window) { g_detail.fill(std::move(window)); }

Form& registeredInterestReportWindow() { return g_detail.window(); }
