#pragma once
// The base of the window tests. Each test, and each case of a table through restart(), starts as
// a new run of the program: the shared state at its start values (fine rounding at 15 decimals,
// the data folder there), no window loaded and every window object new, no message recorded,
// the exit checks and the program end undone; an end the program asks for is counted in `ended`.
// The tear-down closes the help viewers and unloads every window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

class WindowTest : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        HelpService::closeAll();
        resetFormsForTests();
        resetExitForTests();
    }
    void restart() {
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        useDataFolder();
        resetFormsForTests();
        renewFormsForTests();
        resetExitForTests();
        messages().clear();
        ended = 0;
        setProgramEndHandler([this] { ++ended; });
    }
    static std::vector<RecordedMessage>& messages() { return recordedMessages().messages; }

    int ended = 0;
};
