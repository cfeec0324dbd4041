// Every numeric box of both wings shows the longest text it takes whole, in the font the set-up
// installs (Liberation Sans) and in DejaVu Sans: a box narrower than its figure scrolls the start
// out of sight, and 12345678.90 reads as .2345678.90.
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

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
// are laid out for (the boxes without a limit take any length; these are the longest figures
// that mean something), rates with their four decimals, APYs with their two.
const QString kAmount = "999999999.99";
const QString kNegativeAmount = "-99999999.99";
const QString kRate = "999.9999";
const QString kApy = "999.99";
const QString kDate = "12-31-9999";

struct WindowBoxes {
    const char* window;
    Form& (*form)();
    std::vector<std::pair<const char*, QString>> boxes;  // name, longest text
};

const WindowBoxes kWindows[] = {
    {"disclosure selection", [] () -> Form& { return frmAcctAdvertAPY(); }, {{"txtDailyCompounding", "999"}}},
    {"data entry",
     [] () -> Form& { return frmAcctRegularStepped(); },
     {{"txtTierPerNum", "99"},
      {"txtBeginMonth", "99"},
      {"txtBeginYear", "9999"},
      {"txtDiscAPY", kApy},
      {"txtBal", "999999999999"},
      {"txtIntRateA", kRate},
      {"txtDailyRateFactor", "1/366"},
      {"txtTerm", "99999"},
      {"tStartDate", kDate},
      {"tEndDate", kDate},
      {"txtWdrwlPeriods", "9999"},
      {"txtBtwnReqIntWdrwl", "9999"}}},
    {"tier schedule",
     [] () -> Form& { return frmAcctTieredAB(); },
     {{"txtInt_1", kRate}, {"txt_bne_1", kAmount}, {"TxtAbove_2", kAmount}}},
    {"statement selection",
     [] () -> Form& { return frmStatementUseandSelect(); },
     {{"txtDCompounding", "999"}, {"txtDCPeriod", "999"}}},
    {"calculator",
     [] () -> Form& { return frmCallStatement(); },
     {{"txtMinADB", kAmount},
      {"txtMinDBal", kAmount},
      {"txtDClApy", kApy},
      {"txtIntRate", kRate},
      {"txtDRFactor", "1/366"},
      {"txtLedgerdays", "99"},
      {"txtColDays", "99"},
      {"txtADBLedgerBalance", kAmount},
      {"txtADBCollectedBalance", kAmount},
      {"txtDateStart", kDate},
      {"txtDateEnd", kDate},
      {"txtIntAmt", kAmount}}},
    {"daily balances",
     [] () -> Form& { return frmInterestbyDay(); },
     {{"txtDayBal_0", kAmount}, {"txtDayBal_32", kNegativeAmount}, {"txtRate_0", kRate}}},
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
    for (const WindowBoxes& w : kWindows) {
        for (const auto& [name, longest] : w.boxes) {
            auto* box = qobject_cast<QLineEdit*>(w.form().control(name));
            ASSERT_NE(box, nullptr) << w.window << ": no box " << name;
            QFont font = box->font();
            font.setFamily(family);
            box->setFont(font);
            EXPECT_EQ(hiddenPixels(*box, longest), 0)
                << w.window << ", " << name << ": \"" << longest.toStdString() << "\" is "
                << QFontMetricsF(font).horizontalAdvance(longest) << " pixels wide in a box of " << box->width();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoxWidth, testing::Values("Liberation Sans", "DejaVu Sans"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
