/*
 * Answers message boxes without showing them: each call is recorded, then takes the next scripted
 * answer or falls back to the first button. The recorder is created and installed on first use.
 */
#include "tests/support/RecordingMessageService.h"

namespace {
RecordingMessageService* g_service = nullptr;

// Only the low three bits choose the button set: 35 & 7 gives 3.
int firstButton(int style) {
    switch (style & 7) {
    case Msg::AbortRetryIgnore: return Msg::Abort;
    case Msg::YesNoCancel:
    case Msg::YesNo: return Msg::Yes;
    case Msg::RetryCancel: return Msg::Retry;
    default: return Msg::Ok;
    }
}
}  // namespace

int RecordingMessageService::show(const std::string& prompt, int style, const std::string& title) {
    // The latest recorder to answer becomes the shared one.
    g_service = this;
    messages.push_back({prompt, style, title});
    if (answers.empty()) return firstButton(style);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

RecordingMessageService& recordedMessages() {
    if (!g_service) {
        auto service = std::make_unique<RecordingMessageService>();
        g_service = service.get();
        installMessageService(std::move(service));
    }
    return *g_service;
}
