#include <gtest/gtest.h>

#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"

TEST(RoundValue, SmokeTiesToEven) {
    double v = 0.125;
    EXPECT_EQ(Round_Value(v, 2), 0.12);
    EXPECT_EQ(v, 0.12);
}
