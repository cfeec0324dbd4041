// Every numeric box of both wings shows the longest text it takes whole, in the font the set-up
// installs (Liberation Sans) and in DejaVu Sans: a box narrower than its figure scrolls the start
// out of sight, and 12345678.90 reads as .2345678.90.
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <string>
#include <gtest/gtest.h>

#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "statements/frmCallStatement.h"
#include "statements/frmInterestbyDay.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/app/AppFixture.h"

namespace {

// The longest texts, by what a box holds. Where a box takes a set number of characters, that
// many digits (the widest characters it takes); amounts up to the 999,999,999.99 the reports
// are laid out for, rates with their four decimals, APYs with their two.
const QString kAmount = "999999999.99";
const QString kNegativeAmount = "-99999999.99";
const QString kRate = "999.9999";
const QString kApy = "999.99";
const QString kDate = "12-31-9999";

struct BoxCase {
    const char* window;
    std::function<Form&()> form;
    const char* box;
    QString longest;
};

const BoxCase kBoxes[] = {
    {"disclosure selection", [] () -> Form& { return frmAcctAdvertAPY(); }, "txtDailyCompounding", "999"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtTierPerNum", "99"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtBeginMonth", "99"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtBeginYear", "9999"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtDiscAPY", kApy},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtBal", "999999999999"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtIntRateA", kRate},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtDailyRateFactor", "1/366"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtTerm", "99999"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "tStartDate", kDate},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "tEndDate", kDate},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtWdrwlPeriods", "9999"},
    {"data entry", [] () -> Form& { return frmAcctRegularStepped(); }, "txtBtwnReqIntWdrwl", "9999"},
    {"tier schedule", [] () -> Form& { return frmAcctTieredAB(); }, "txtInt_1", kRate},
    {"tier schedule", [] () -> Form& { return frmAcctTieredAB(); }, "txt_bne_1", kAmount},
    {"tier schedule", [] () -> Form& { return frmAcctTieredAB(); }, "TxtAbove_2", kAmount},
    {"statement selection", [] () -> Form& { return frmStatementUseandSelect(); }, "txtDCompounding", "999"},
    {"statement selection", [] () -> Form& { return frmStatementUseandSelect(); }, "txtDCPeriod", "999"},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtMinADB", kAmount},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtMinDBal", kAmount},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtDClApy", kApy},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtIntRate", kRate},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtDRFactor", "1/366"},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtLedgerdays", "99"},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtColDays", "99"},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtADBLedgerBalance", kAmount},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtADBCollectedBalance", kAmount},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtDateStart", kDate},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtDateEnd", kDate},
    {"calculator", [] () -> Form& { return frmCallStatement(); }, "txtIntAmt", kAmount},
    {"daily balances", [] () -> Form& { return frmInterestbyDay(); }, "txtDayBal_0", kAmount},
    {"daily balances", [] () -> Form& { return frmInterestbyDay(); }, "txtDayBal_32", kNegativeAmount},
    {"daily balances", [] () -> Form& { return frmInterestbyDay(); }, "txtRate_0", kRate},
};

// Where the box's cursor stands, after a paint has scrolled the text as the box shows it.
int cursorLeft(QLineEdit& box) {
    box.grab();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

// How far the start of the text has scrolled out of sight with the cursor behind its last
// character, as after typing it: 0 when the box shows it whole.
int hiddenPixels(QLineEdit& box, const QString& text) {
    box.clear();
    const int origin = cursorLeft(box);
    box.setText(text);
    box.end(false);
    return std::max(0, origin + qRound(QFontMetricsF(box.font()).horizontalAdvance(text)) - cursorLeft(box));
}

class BoxWidth : public AppFrame, public testing::WithParamInterface<const char*> {};

TEST_P(BoxWidth, EveryNumericBoxShowsItsLongestTextWhole) {
    const QString family = GetParam();
    if (QFontInfo(QFont(family)).family() != family)
        GTEST_SKIP() << family.toStdString() << " is not installed here (bash tools/setup.sh installs it)";
    for (const BoxCase& c : kBoxes) {
        auto* box = qobject_cast<QLineEdit*>(c.form().control(c.box));
        ASSERT_NE(box, nullptr) << c.window << ": no box " << c.box;
        QFont font = box->font();
        font.setFamily(family);
        box->setFont(font);
        EXPECT_EQ(hiddenPixels(*box, c.longest), 0)
            << c.window << ", " << c.box << ": \"" << c.longest.toStdString() << "\" is "
            << QFontMetricsF(font).horizontalAdvance(c.longest) << " pixels wide in a box of " << box->width();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoxWidth, testing::Values("Liberation Sans", "DejaVu Sans"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
