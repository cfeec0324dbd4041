// Test binaries that drive the wings get the application frame's windows wired in, as the
// program does at start.
#include <gtest/gtest.h>

#include "app/WindowWiring.h"

namespace {
class FrameWiring : public testing::Environment {
public:
    void SetUp() override { wireFrameWindows(); }
};
const testing::Environment* const kWiring = testing::AddGlobalTestEnvironment(new FrameWiring);
}  // namespace
