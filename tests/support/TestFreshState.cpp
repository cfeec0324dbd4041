/*
 * Registers a listener that resets shared state and empties the message script before each test,
 * so no answer leaks into the next.
 */
#include "tests/support/TestFreshState.h"

#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"

void FreshStateListener::OnTestStart(const testing::TestInfo&) {
    resetModMainForTests();
    ModMain().SessionState.gRoundDigits = 15;
    recordedMessages().messages.clear();
    recordedMessages().answers.clear();
}

void installFreshStateListener() {
    recordedMessages();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
}
