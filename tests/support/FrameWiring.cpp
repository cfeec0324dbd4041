// Test binaries that drive the wings get the application's windows wired in, as the program
// does at start, and again before each test, so that a fake a test registered goes with it.
#include <gtest/gtest.h>

#include "app/WindowWiring.h"

namespace {
class FrameWiring : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { wireFrameWindows(); }
};
const bool kWiring = (testing::UnitTest::GetInstance()->listeners().Append(new FrameWiring), true);
}  // namespace
