#pragma once
// Records every message and answers from a script (OK, or the first button, when the script is empty).
#include <deque>
#include <string>
#include <vector>

#include "shared/core/MessageService.h"

struct RecordedMessage {
    std::string prompt;
    int style;
    std::string title;
};

class RecordingMessageService : public MessageService {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;

    std::vector<RecordedMessage> messages;
    std::deque<int> answers;
};

// The service the test main installed; cleared before every test.
RecordingMessageService& recordedMessages();
