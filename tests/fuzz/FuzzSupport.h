#pragma once
// What every fuzz target shares: a message service that answers OK and counts, and a check
// that stops the run with a message libFuzzer reports as a crash.
#include <cstdint>
#include <string>

#include "shared/core/MessageService.h"

class CountingMessageService : public MessageService {
public:
    int show(const std::string& prompt, int style, const std::string& title) override;
    int count = 0;
    std::string lastPrompt;
};

// Installed once per process; cleared by each input.
CountingMessageService& fuzzMessages();

// Aborts with the text when the condition fails.
void fuzzCheck(bool condition, const std::string& what);

// Whether a RuntimeError number is one the called code documents.
bool isDocumentedError(int number, std::initializer_list<int> documented);
