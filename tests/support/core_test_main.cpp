/*
 * Runs the tests with the fresh-state listener and without a QApplication.
 */
#include <gtest/gtest.h>

#include "tests/support/TestFreshState.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    installFreshStateListener();
    return RUN_ALL_TESTS();
}
