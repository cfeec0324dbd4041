/*
 * Checks the rules for typing into numeric boxes. filterNumericKey decides on a key before it
 * reaches the text, fixMinusSign repairs a minus in the wrong place afterwards, and
 * limitDecimalPlaces cuts surplus decimals, with decimalLimitMessage supplying the notice. Texts
 * are UTF-16 and positions count in its units.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/core/EntryRules.h"
#include "shared/core/RuntimeError.h"

namespace {

// For failure messages only: each unit is cut to one char, so characters beyond ASCII come out
// garbled.
std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(FilterNumericKey, PassesDigitsPointMinusAndBackspaceOnly) {
    // The function returns the key itself to let it through and 0 to cancel it.
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(filterNumericKey(c, u"", 0, 0), c);
    EXPECT_EQ(filterNumericKey('.', u"12", 2, 0), '.');
    EXPECT_EQ(filterNumericKey('-', u"12", 0, 0), '-');
    EXPECT_EQ(filterNumericKey(kKeyBackspace, u"1.-", 3, 0), kKeyBackspace);
    // Enter, Tab, copy, cut and paste, letters, blanks, separators and signs are all cancelled.
    const int16_t cancelled[] = {13, 9, 3, 24, 22, 27, 'a', 'E', 'e', ' ', ',', '+', '/', '$', 0x00E9, 0x0663, -1};
    for (const int16_t key : cancelled) EXPECT_EQ(filterNumericKey(key, u"12", 2, 0), 0) << key;
}

TEST(FilterNumericKey, RefusesASecondPointOrMinusBesideTheSelection) {
    // The typed key replaces the selection, so the test for a second point or minus looks at what
    // stays outside it. In "12.5", start 2 and length 1 select the point, 125 stays and a new
    // point may come in. Start 9 lies past the 4 units, so nothing is selected and the old point
    // blocks.
    struct {
        char16_t key;
        const char16_t* text;
        size_t start, length;
        bool passes;
        const char* why;
    } cases[] = {
        {u'.', u"12.5", 4, 0, false, "the text already holds a point"},
        {u'.', u"12.5", 2, 1, true, "the selected point goes: 125 stays beside it"},
        {u'.', u"12.5", 1, 1, false, "with the 2 selected, 1 and .5 stay beside it"},
        {u'.', u"12.5", 0, 4, true, "all selected: nothing stays"},
        {u'.', u"12.5", 3, 1, false, "the 5 selected: 12. stays"},
        {u'-', u"-5", 2, 0, false, "the text already holds a minus"},
        {u'-', u"-5", 0, 1, true, "the selected minus goes"},
        {u'-', u"5", 1, 0, true, "a minus after the 5 passes here; the minus fix removes it"},
        {u'-', u"12.5", 4, 0, true, "a point does not block a minus"},
        {u'.', u"-5", 2, 0, true, "a minus does not block a point"},
        {u'.', u"", 0, 0, true, "empty box"},
        {u'5', u"1.2-", 2, 0, true, "digits always pass"},
        {u'.', u"12.5", 9, 5, false, "a selection past the end counts as none"},
        {u'.', u"\u00e9\u20ac.5", 1, 2, true, "positions count UTF-16 units"},
        {u'.', u"\u00e9\u20ac.5", 1, 1, false, "the point stays beside a one-unit selection"},
    };
    for (const auto& c : cases) {
        const int16_t key = static_cast<int16_t>(c.key);
        EXPECT_EQ(filterNumericKey(key, c.text, c.start, c.length), c.passes ? key : 0) << c.why;
    }
}

TEST(FixMinusSign, RemovesTheFirstMinusWhenItIsNotFirst) {
    // Only the first minus is looked at, and one is removed per call: "1-2-3" becomes "12-3". In
    // "-1-2" the first minus is in its place, so the later one stays as well.
    struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"", u""},        {u"5", u"5"},         {u"-5", u"-5"},       {u"5-", u"5"},
        {u"12-3", u"123"}, {u"1-2-3", u"12-3"},  {u"-1-2", u"-1-2"},   {u"--5", u"--5"},
        {u"-", u"-"},      {u"1.5-", u"1.5"},    {u"\u00e9-1", u"\u00e91"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixMinusSign(c.text), std::u16string(c.expected)) << narrow(c.text);
}

TEST(FixMinusSign, RepeatedUntilNothingChangesGivesDigitsOnly) {
    // What the change handling does to "1-2-3": each write-back runs it again.
    std::u16string text = u"1-2-3";
    int runs = 0;
    // A run that changes the text makes it one character shorter, so the loop ends. Here it goes
    // 1-2-3, 12-3, 123.
    for (std::u16string next = fixMinusSign(text); next != text; next = fixMinusSign(text)) {
        text = next;
        ++runs;
    }
    EXPECT_EQ(text, u"123");
    EXPECT_EQ(runs, 2);
}

TEST(LimitDecimalPlaces, CutsDecimalsBeyondTheMaximum) {
    // Characters after the first point are counted, whatever they are: "1.2.345" keeps "2." and
    // becomes "1.2.", and the minus in "1.23-" is the third and goes. The text is cut, not
    // rounded, so 12.345 gives 12.34. With a maximum of 0 the point itself stays.
    struct {
        const char16_t* text;
        int16_t maximum;
        bool truncated;
        const char16_t* expected;
    } cases[] = {
        {u"12.345", 2, true, u"12.34"},    {u"1.23456", 4, true, u"1.2345"}, {u"12.34", 2, false, u"12.34"},
        {u"12.3", 2, false, u"12.3"},      {u"12.", 2, false, u"12."},       {u"12", 2, false, u"12"},
        {u"", 2, false, u""},              {u".999", 2, true, u".99"},       {u"-0.125", 2, true, u"-0.12"},
        {u"1.2.345", 2, true, u"1.2."},    {u"5.5", 0, true, u"5."},         {u"1.23-", 2, true, u"1.23"},
    };
    for (const auto& c : cases) {
        const DecimalLimitResult r = limitDecimalPlaces(c.text, c.maximum);
        EXPECT_EQ(r.truncated, c.truncated) << narrow(c.text);
        EXPECT_EQ(r.text, std::u16string(c.expected)) << narrow(c.text);
    }
    // A negative maximum raises an error and is not treated as 0.
    EXPECT_THROW(limitDecimalPlaces(u"1.5", -1), RuntimeError);
}

TEST(LimitDecimalPlaces, MessageNamesTheKindAndTheMaximum) {
    // Kinds are compared case-sensitively. An unknown or empty one is no error; the message then
    // starts at "allows", with no blank in front.
    struct {
        const char* kind;
        int16_t maximum;
        const char* expected;
    } cases[] = {
        {"bal", 2, "Balance allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"int", 4, "Interest Rate allows a maximum of 4 decimal places, Your entry has been truncated"},
        {"userint", 2, "Interest allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"apy", 2, "APY allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"rate", 3, "allows a maximum of 3 decimal places, Your entry has been truncated"},
        {"BAL", 2, "allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"", 2, "allows a maximum of 2 decimal places, Your entry has been truncated"},
    };
    for (const auto& c : cases) EXPECT_EQ(decimalLimitMessage(c.maximum, c.kind), c.expected) << c.kind;
}

}  // namespace
