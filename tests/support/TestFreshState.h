#pragma once
// Every test starts from the start values of the shared state, with an empty message record
// and the fine rounding at its working precision of 15 decimals.
#include <gtest/gtest.h>

class FreshStateListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override;
};

void installFreshStateListener();
