// Day counts of statement periods, with and without February 29.
#include <gtest/gtest.h>

#include "statements/core/PeriodDays.h"

namespace {

// Month first, as in the mm-dd-yyyy trace text; dateFromYmd takes the year first, so the arguments
// are reordered here.
DayNumber mdy(int month, int day, int year) { return dateFromYmd(year, month, day); }

TEST(StatementPeriodDays, EndMinusStartLessTheLeapDaysNotCounted) {
    // The end day is not added on top: 02-10-2012 to 03-12-2012 is 31 days, or 30 without the leap
    // day. An end before the start gives a negative count, as April 30 back to April 1 gives -29.
    const struct {
        DayNumber start, end;
        double withoutFeb29, withFeb29;
    } cases[] = {
        {mdy(2, 10, 2012), mdy(3, 12, 2012), 30, 31},
        {mdy(1, 1, 2009), mdy(1, 31, 2009), 30, 30},
        {mdy(12, 15, 2011), mdy(3, 15, 2012), 90, 91},
        {mdy(2, 28, 2016), mdy(2, 29, 2016), 0, 1},   // the end day itself is a February 29
        {mdy(2, 29, 2016), mdy(3, 1, 2016), 0, 1},    // and so is the start day
        {mdy(1, 1, 2013), mdy(4, 7, 2013), 96, 96},
        {mdy(1, 1, 2013), mdy(4, 8, 2013), 97, 97},
        {mdy(4, 30, 2013), mdy(4, 1, 2013), -29, -29},
        {mdy(2, 1, 2008), mdy(3, 1, 2008), 28, 29},
        {mdy(1, 15, 2016), mdy(3, 1, 2016), 45, 46},
        {mdy(1, 1, 1920), mdy(12, 31, 2010), 33214, 33237},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << formatDate(c.start, "mm-dd-yyyy") << " to " << formatDate(c.end, "mm-dd-yyyy"));
        EXPECT_EQ(statementPeriodDays(c.start, c.end, false), c.withoutFeb29);
        EXPECT_EQ(statementPeriodDays(c.start, c.end, true), c.withFeb29);
    }
}

TEST(StatementPeriodDays, OnlyCountsA16BitFieldHoldsFitTheDayField) {
    EXPECT_TRUE(fitsDayField(32767));
    EXPECT_TRUE(fitsDayField(-32768));
    EXPECT_TRUE(fitsDayField(0));
    EXPECT_FALSE(fitsDayField(32768));
    // The 1920 to 2010 period above: 33237 days less 23 leap days. The count itself is computed
    // correctly, but it is beyond the 32767 that a signed 16-bit field holds.
    EXPECT_FALSE(fitsDayField(33214));
    EXPECT_FALSE(fitsDayField(-32769));
}

}  // namespace
