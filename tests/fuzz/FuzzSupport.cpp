/*
 * Counts messages and answers OK without waiting for a user, and aborts with a printed reason when
 * a check fails.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

int CountingMessageService::show(const std::string& prompt, int /*style*/, const std::string& /*title*/) {
    ++count;
    lastPrompt = prompt;
    return Msg::Ok;
}

CountingMessageService& fuzzMessages() {
    // The initialiser runs once and hands ownership to the installed service; the raw pointer is
    // valid only while that service stays installed.
    static CountingMessageService* service = [] {
        auto owned = std::make_unique<CountingMessageService>();
        CountingMessageService* raw = owned.get();
        installMessageService(std::move(owned));
        return raw;
    }();
    service->count = 0;
    service->lastPrompt.clear();
    return *service;
}

void fuzzCheck(bool condition, const std::string& what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

bool isDocumentedError(int number, std::initializer_list<int> documented) {
    return std::find(documented.begin(), documented.end(), number) != documented.end();
}
