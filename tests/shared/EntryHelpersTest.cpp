/*
 * Runs the numeric entry helpers on a line edit wired the way a window wires its boxes. A typed
 * key passes the key filter first; if it gets into the text, the change handler removes misplaced
 * minus signs and cuts surplus decimals. Those fixes write to the box and so set off the handler
 * again, which the tests follow by counting its runs and the recorded messages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "shared/EntryHelpers.h"
#include "tests/support/RecordingMessageService.h"

namespace {

// A numeric box wired as the windows wire theirs: the key filter on key presses, the minus
// fix and the decimal limit on every change of the text, whoever makes it.
class NumericBox : public QObject {
public:
    NumericBox(int16_t maxDecimals, const QString& kind) {
        box.installEventFilter(this);
        // A fix that changes the text emits textChanged again from inside this handler, so it runs
        // nested until the text needs no more correction. changeRuns counts the nested runs too.
        QObject::connect(&box, &QLineEdit::textChanged, [this, maxDecimals, kind] {
            ++changeRuns;
            Fix_Minus_Sign(&box);
            Limit_Decimal_Places(&box, maxDecimals, kind);
        });
    }

    void type(const QString& keys) {
        for (const QChar c : keys) {
            // The key code is 0 because the filter below goes by the event's text alone.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&box, &press);
        }
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() != 1) return false;
        int16_t key = static_cast<int16_t>(text.at(0).unicode());
        // The filter takes the key by reference and sets it to 0 to refuse it.
        Filter_Numeric_Key(key, &box);
        // True swallows the key press, so a refused character never reaches the line edit.
        return key == 0;
    }

    QLineEdit box;
    int changeRuns = 0;
};

// A refused key is dropped without ending the entry: 1.2.5 loses its second point and the 5 still
// lands, giving 1.25. A minus survives only in front, so -1-2 becomes -12.
TEST(EntryHelpers, TypedKeysGoThroughTheFilter) {
    struct {
        const char* keys;
        const char* expected;
    } cases[] = {
        {"12.5", "12.5"}, {"1.2.5", "1.25"}, {"-5", "-5"}, {"--5", "-5"}, {"5-", "5"},
        {"1a2b", "12"},   {"1,000", "1000"}, {"-1-2", "-12"},
    };
    for (const auto& c : cases) {
        NumericBox n(4, "int");
        n.type(c.keys);
        EXPECT_EQ(n.box.text().toStdString(), c.expected) << c.keys;
    }
}

TEST(EntryHelpers, SelectionDecidesWhetherASecondPointPasses) {
    NumericBox n(2, "bal");
    n.box.setText("12.5");
    n.box.setSelection(2, 1);  // the "."
    n.type(".");
    EXPECT_EQ(n.box.text(), "12.5");
    n.box.setSelection(1, 1);  // the "2": 1 and .5 stay beside it
    n.type(".");
    EXPECT_EQ(n.box.text(), "12.5");
    // Setting the cursor drops the selection, so nothing would be replaced and the existing point
    // rules out another.
    n.box.setCursorPosition(4);
    n.type(".");
    EXPECT_EQ(n.box.text(), "12.5");
}

TEST(EntryHelpers, MinusTypedInsideTheNumberIsRemovedAndTheCursorStays) {
    NumericBox n(2, "bal");
    n.type("125");
    n.box.setCursorPosition(1);
    n.type("-");
    EXPECT_EQ(n.box.text(), "125");
    EXPECT_EQ(n.box.cursorPosition(), 1);
    // A second key shows where typing continues: 9 after the 1 gives 1925.
    n.type("9");
    EXPECT_EQ(n.box.text(), "1925");
}

TEST(EntryHelpers, PastedTextWithMinusesIsFixedThroughRepeatedChangeHandling) {
    NumericBox n(2, "bal");
    n.box.setText("1-2-3");
    EXPECT_EQ(n.box.text(), "123");
    EXPECT_EQ(n.changeRuns, 3);  // the paste, and one write-back per removed minus
    EXPECT_TRUE(recordedMessages().messages.empty());
}

// Digits past the limit are cut, not rounded: 1.23456 becomes 1.2345 and 5.055 becomes 5.05. The
// write-back runs the handler again, but the shortened text is within the limit, so there is one
// message. An unknown kind gets the message without a field name in front.
TEST(EntryHelpers, TruncationWritesBackOnceAndSaysSo) {
    struct {
        const char* kind;
        int16_t maximum;
        const char* text;
        const char* kept;
        const char* message;
    } cases[] = {
        {"bal", 2, "12.345", "12.34", "Balance allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"int", 4, "1.23456", "1.2345",
         "Interest Rate allows a maximum of 4 decimal places, Your entry has been truncated"},
        {"userint", 2, "0.125", "0.12", "Interest allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"apy", 2, "5.055", "5.05", "APY allows a maximum of 2 decimal places, Your entry has been truncated"},
        {"other", 2, "5.055", "5.05", "allows a maximum of 2 decimal places, Your entry has been truncated"},
    };
    for (const auto& c : cases) {
        recordedMessages().messages.clear();
        NumericBox n(c.maximum, c.kind);
        n.box.setText(c.text);
        EXPECT_EQ(n.box.text().toStdString(), c.kept) << c.kind;
        ASSERT_EQ(recordedMessages().messages.size(), 1u) << c.kind;
        const RecordedMessage& m = recordedMessages().messages[0];
        EXPECT_EQ(m.prompt, c.message);
        EXPECT_EQ(m.style, Msg::OkOnly | Msg::Exclamation);
        EXPECT_EQ(m.title, "Key Entry Error");
    }
}

// The 5 makes three decimals and is cut with the first message; the 6 does the same again and
// brings the second.
TEST(EntryHelpers, TypingAThirdDecimalIsCutWithOneMessage) {
    NumericBox n(2, "bal");
    n.type("12.345");
    EXPECT_EQ(n.box.text(), "12.34");
    EXPECT_EQ(recordedMessages().messages.size(), 1u);
    n.type("6");
    EXPECT_EQ(n.box.text(), "12.34");
    EXPECT_EQ(recordedMessages().messages.size(), 2u);
}

TEST(EntryHelpers, EmptyOrWholeTextIsLeftAlone) {
    NumericBox n(2, "bal");
    n.box.setText("125");
    n.box.clear();
    EXPECT_EQ(n.box.text(), "");
    // One run for setText and one for clear: neither helper wrote anything back.
    EXPECT_EQ(n.changeRuns, 2);
    EXPECT_TRUE(recordedMessages().messages.empty());
}

}  // namespace
