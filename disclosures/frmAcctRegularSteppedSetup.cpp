// The set-up of the data-entry window and the procedures that enable, grey and preset its boxes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "disclosures/frmAcctRegularStepped.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"

namespace {

using B = DataEntrySetup;

const char* const kMonthsBetween = "Months Between Required Interest Withdrawals";
// Two decimals are kept even for whole amounts, so a balance of 1500 shows as 1500.00.
const char* const kBalancePattern = "######0.00";

std::string kText(int16_t k) { return std::to_string(k); }

struct AccountKind {
    bool stepped, tierA, tierB, tiered;
    bool regular() const { return !stepped && !tiered; }
};

AccountKind kindOf(const AccountOptionsRecord& o) { return {o.gAcctStepped, o.gAcctTierA, o.gAcctTierB, isTiered(o)}; }

// The common boxes are entered with the first tier only; a Method A rate comes from the tier table.
void lockCommon(std::array<bool, B::BoxCount>& on, const ModMainState& s) {
    // Entries in `on` are only switched off here, so a box that an earlier step closed stays
    // closed. Tiers 0 and 1 both count as the first tier and leave the common boxes alone.
    if (s.EntryCursor.gCurTier > 1) {
        for (B::Box b : {B::DailyRateFactor, B::WdrwlPeriods, B::BtwnReqIntWdrwl, B::BeginMonth, B::BeginYear})
            on[b] = false;
    }
    if (s.AccountOptions.gAcctTierA) on[B::IntRateA] = false;
}

std::string noCompoundingDaysCaption(const AccountKind& kind) {
    if (kind.stepped) return "Days In This Period (Compound Period = None)";
    if (kind.tiered) return "Days in Tier (Compound Period = None)";
    return "Days In Deposit Term (No Compounding) (0 = Calendar)";
}

}  // namespace

DataEntrySetup frmAcctRegularStepped::deriveSetup(const ModMainState& s, const DataEntrySetupBoxes& boxes) {
    const AccountOptionsRecord& o = s.AccountOptions;
    const EntryCursorRecord& c = s.EntryCursor;
    const TierScheduleRecord& tiers = s.TierSchedule;
    const AccountKind kind = kindOf(o);
    const int16_t entry = c.gEntryIndex;
    const int16_t rows = c.gRowCount;
    const int16_t k = o.gCompPeriodLen;

    DataEntrySetup out;
    auto& on = out.enabled;
    // The texts as the steps leave them: a step may read what an earlier one wrote.
    std::array<std::string, B::BoxCount> text;
    text[B::TierPerNum] = boxes.tierPerNum;
    text[B::Bal] = boxes.bal;
    text[B::WdrwlPeriods] = boxes.wdrwlPeriods;
    text[B::BtwnReqIntWdrwl] = boxes.btwnReqIntWdrwl;
    text[B::DailyRateFactor] = boxes.dailyRateFactor;
    auto write = [&](B::Box box, std::string newText) {
        text[box] = newText;
        out.text[box] = std::move(newText);
    };
    auto value = [&](B::Box box) { return numericValue(text[box]); };
    out.firstCalc = c.gFirstCalc;

    // 1. Everything off but the disclosed APY; the regular banner.
    on.fill(false);
    on[B::DiscAPY] = true;
    out.acctTypeCaption = "  REGULAR ACCOUNT  ";
    out.acctTypeLeft = 4100;
    out.periodNumberVisible = false;
    out.highLowEndVisible = false;

    // 2. Four separate tests: the last flag set wins.
    if (o.gCompNone) out.acctInfoCaption = "No Interest Compounding";
    if (o.gCompDays) out.acctInfoCaption = "Interest Compounding = Days";
    if (o.gCompMonths) out.acctInfoCaption = "Interest Compounding = Months";
    if (o.gCompYears) out.acctInfoCaption = "Interest Compounding = Years";

    // 3.
    if (entry == 0) out.firstCalc = true;

    // 4.
    out.periodFrameVisible = false;
    out.perMessageCaption = "(Stepped/Tiered Rates Only)";

    // 5. Stepped account.
    if (kind.stepped) {
        out.acctTypeCaption = "  STEPPED-RATE ACCOUNT  ";
        out.acctTypeLeft = 3700;
        out.tierPerNumCaption = "Number of Periods";
        out.periodFrameCaption = "Number of Periods";
        out.perMessageCaption = "(Stepped Rates Only)";
        out.periodFrameVisible = true;
        out.periodNumberVisible = true;
        on[B::TierPerNum] = true;
        if (entry == 0) {
            on[B::Bal] = true;
        } else if (rows <= 0) {
            on[B::TierPerNum] = on[B::DiscAPY] = on[B::Bal] = true;
        } else {
            on[B::TierPerNum] = on[B::DiscAPY] = on[B::Bal] = false;
        }
        if (o.gCompMonths && rows >= 1) write(B::Term, kText(s.StepSchedule.gStepPeriodTerm[rows]));
    }

    // 6.
    on[B::DailyRateFactor] = true;

    // 7. Beginning month and year: the first rule that applies.
    {
        bool months;
        if (o.gCompMonths && kind.stepped && entry <= 0) months = true;
        else if (o.gCompDays && o.gReqWdMonths && kind.stepped && entry <= 0) months = true;
        else if (o.gCompDays && kind.stepped && rows >= 2) months = false;
        else if (o.gCompMonths && (kind.tiered || kind.stepped) && entry >= 1) months = false;
        else if (o.gCompMonths) months = true;
        else if (o.gCompDays && o.gReqWdMonths) months = true;
        else months = false;
        on[B::BeginMonth] = on[B::BeginYear] = months;
    }

    // 8. Tiered account.
    if (kind.tiered) {
        out.acctTypeCaption = kind.tierA ? "  TIERED-RATE ACCOUNT   Method A  " : "  TIERED-RATE ACCOUNT   Method B  ";
        out.acctTypeLeft = 2900;
        out.tierPerNumCaption = "Total Number of Tiers";
        out.periodFrameCaption = "Number of Tiers";
        out.perMessageCaption = "(Tiered Rates Only)";
        out.periodFrameVisible = true;
        out.periodNumberVisible = true;
        if (c.gCurTier == 0 || c.gCurTier == 1) {
            out.firstCalc = true;
            on[B::Bal] = on[B::Term] = on[B::DailyRateFactor] = true;
        } else {
            on[B::DailyRateFactor] = false;
        }
        if (kind.tierB) {
            out.highLowEndVisible = true;
            out.periodNumberCaption = "Tier No. " + kText(c.gTierNoShown);
            out.periodNumberVisible = true;
            if (c.gTierEnd == 0) out.highLowEndCaption = "  Low/High";
            else if (c.gTierEnd == 1) out.highLowEndCaption = "   Low End";
            else out.highLowEndCaption = "  High End";
            on[B::Term] = entry < 1;
        }
        out.calculateVisible = false;
        out.nextVisible = true;
    }

    // 9. No compounding.
    if (o.gCompNone) {
        out.daysCaption = noCompoundingDaysCaption(kind);
        on[B::IntRateA] = true;
        if (!(kind.tierA && rows >= 2)) on[B::Term] = true;
        if (!(kind.stepped && rows >= 2)) on[B::Bal] = true;
        if (kind.tierB) {
            if (entry <= 0) {
                on[B::Term] = true;
                on[B::IntRateA] = false;
            } else if (rows >= 1) {
                on[B::Term] = on[B::IntRateA] = on[B::Bal] = false;
                if ((c.gTierEnd == 2 && value(B::TierPerNum) == c.gCurTier && c.gPeriodSaved) || c.gTierEnd == 0) {
                    on[B::Bal] = true;
                    write(B::Bal, formatNumber(value(B::Bal), kBalancePattern));
                }
            }
        }
    }

    // 10. Compounding by days.
    if (o.gCompDays) {
        if (kind.stepped) out.daysCaption = "Number Of Days In This Period (Enter 0 For Calendar Below)";
        else if (k == 1) out.daysCaption = "No. Of Days In Deposit Term (Enter 0 For Calendar Below)";
        else out.daysCaption = "Number Of " + kText(k) + " day Periods In Deposit Term (Enter 0 For Calendar Below)";
        if (rows == 1) on[B::Bal] = true;
        else if (kind.regular()) on[B::Bal] = true;
        if (kind.tierA) {
            if (c.gCurTier == tiers.gTierCount) on[B::Bal] = true;
            if (c.gCurTier == 1) on[B::Term] = true;
        }
        if (kind.tierB && c.gCurTier == tiers.gTierCount && c.gTierEnd == 2) on[B::Bal] = true;
        if (kind.regular() || kind.stepped) on[B::IntRateA] = on[B::Term] = true;

        if (o.gReqWdNone) {
            on[B::BtwnReqIntWdrwl] = on[B::WdrwlPeriods] = false;
            write(B::BtwnReqIntWdrwl, "");
            write(B::WdrwlPeriods, "");
        }
        if (o.gReqWdDays) on[B::WdrwlPeriods] = (kind.tierB && c.gTierEnd == 0) || entry <= 1 || kind.stepped;
        if (o.gReqWdMonths) {
            out.reqIntWdrwlCaption = kMonthsBetween;
            on[B::WdrwlPeriods] = on[B::BtwnReqIntWdrwl] = entry <= 1;
        }
        if (!o.gReqWdNone && !o.gReqWdDays && !o.gReqWdMonths) {
            on[B::WdrwlPeriods] = on[B::BtwnReqIntWdrwl] = true;
            out.reqIntWdrwlCaption = kMonthsBetween;
        }
    }

    // 11. Compounding by months.
    if (o.gCompMonths) {
        if (kind.stepped) out.daysCaption = "Number Of " + kText(k) + " Month Periods In This Period";
        else out.daysCaption = "No. Of " + kText(k) + " Month Periods In Deposit Term.";
        if (o.gReqWdNone) {
            on[B::WdrwlPeriods] = on[B::BtwnReqIntWdrwl] = false;
            write(B::WdrwlPeriods, "");
            write(B::BtwnReqIntWdrwl, "");
        } else {
            on[B::WdrwlPeriods] = on[B::BtwnReqIntWdrwl] = true;
            out.reqIntWdrwlCaption = kMonthsBetween;
        }
        if (on[B::BeginMonth] && on[B::BeginYear]) {
            on[B::IntRateA] = !kind.tiered && entry <= 0;
            on[B::Term] = !kind.tiered || entry <= 0;
            on[B::Bal] = true;
        } else if (kind.stepped) {
            on[B::IntRateA] = true;
        }
        if (kind.stepped && rows >= 2) on[B::Term] = true;
    }

    // 12. Compounding by years.
    if (o.gCompYears) {
        if (kind.stepped) out.daysCaption = "Number Of 1-Year Periods In This Period";
        else out.daysCaption = "No. Of " + kText(k) + " Year Periods In Deposit Term.";
        if (!kind.tiered) {
            on[B::IntRateA] = on[B::Term] = true;
        } else {
            on[B::IntRateA] = false;
            on[B::Term] = entry <= 0;
        }
        on[B::Bal] = !(kind.stepped && rows >= 2);
    }

    // 13.
    if (!o.gCompMonths && !o.gReqWdMonths) {
        write(B::BeginMonth, "");
        write(B::BeginYear, "");
    }

    // 14. All but Method B.
    if (!kind.tierB) {
        if (kind.stepped && o.gCompYears) {
            if (value(B::WdrwlPeriods) > 0) write(B::WdrwlPeriods, "");
            if (value(B::BtwnReqIntWdrwl) > 0) write(B::BtwnReqIntWdrwl, "");
        } else if (kind.stepped) {
            if (value(B::WdrwlPeriods) > 0) on[B::WdrwlPeriods] = true;
            if (value(B::BtwnReqIntWdrwl) > 0) on[B::BtwnReqIntWdrwl] = true;
        } else if (kind.tierA) {
            lockCommon(on, s);
        } else {
            if (!on[B::WdrwlPeriods]) write(B::WdrwlPeriods, "");
            if (!on[B::BtwnReqIntWdrwl]) write(B::BtwnReqIntWdrwl, "");
            if (!on[B::StartDate]) write(B::StartDate, MaskedDateBox::kEmptyText.toStdString());
            if (!on[B::EndDate]) write(B::EndDate, MaskedDateBox::kEmptyText.toStdString());
        }
    }

    // 15. The colours follow the enabled states (applied with them).

    // 16. Daily rate factor: the first entry takes the stored factor of entry 1.
    auto factor = [&](const char* fallback) {
        if (out.firstCalc) {
            const std::string& stored = s.PeriodEntries.gPerDRF[1];
            write(B::DailyRateFactor, stored.empty() ? fallback : stored);
        } else {
            write(B::DailyRateFactor, text[B::DailyRateFactor].empty() ? fallback : s.EntryValues.gDRFText);
        }
    };
    if (o.gDays365) factor("1/365");
    if (o.gDays366) factor("1/366");
    return out;
}

// Position in this array is the link to the Box values: the flags and texts of a DataEntrySetup
// are applied by the same index, so the order here must match the enum.
std::array<QWidget*, DataEntrySetup::BoxCount> frmAcctRegularStepped::setupBoxes() {
    auto& u = ui();
    return {u.txtTierPerNum, u.txtBeginMonth, u.txtBeginYear, u.txtDiscAPY, u.txtBal, u.txtIntRateA,
            u.txtDailyRateFactor, u.txtTerm, u.txtWdrwlPeriods, u.txtBtwnReqIntWdrwl, u.tStartDate, u.tEndDate,
            u.ImgCalendar[0], u.ImgCalendar[1]};
}

void frmAcctRegularStepped::cmdSetProperties_Click() {
    auto& u = ui();
    const DataEntrySetupBoxes boxes{u.txtTierPerNum->text().toStdString(), u.txtBal->text().toStdString(),
                                    u.txtWdrwlPeriods->text().toStdString(),
                                    u.txtBtwnReqIntWdrwl->text().toStdString(),
                                    u.txtDailyRateFactor->text().toStdString()};
    // Derived first, so that an index error leaves the window and the shared state as they were.
    const DataEntrySetup setup = deriveSetup(ModMain(), boxes);
    auto& state = ModMain();
    // Written back so that the next set-up starts from the flag this one ended with.
    state.EntryCursor.gFirstCalc = setup.firstCalc;
    state.CalcResults.gTotInterest = 0;
    state.CalcResults.gInterest = 0;
    applySetup(setup);
}

// Puts a derived set-up on the window. Enabled states go in before the colours, which are read
// from the widgets.
void frmAcctRegularStepped::applySetup(const DataEntrySetup& setup) {
    auto& u = ui();
    const auto boxes = setupBoxes();
    for (int b = 0; b < DataEntrySetup::BoxCount; ++b) boxes[b]->setEnabled(setup.enabled[b]);

    u.lblAcctType->setText(QString::fromStdString(setup.acctTypeCaption));
    fitAcctTypeBanner(setup.acctTypeLeft);
    u.lblAcctType->show();
    u.lblHighLowEnd->setVisible(setup.highLowEndVisible);
    if (setup.acctInfoCaption) u.lblAcctInfo->setText(QString::fromStdString(*setup.acctInfoCaption));
    u.frmPeriodNumber->setVisible(setup.periodFrameVisible);
    u.lblPerMessage->setText(QString::fromStdString(setup.perMessageCaption));
    if (setup.tierPerNumCaption) u.lblTierPerNum->setText(QString::fromStdString(*setup.tierPerNumCaption));
    if (setup.periodFrameCaption) u.frmPeriodNumber->setTitle(QString::fromStdString(*setup.periodFrameCaption));
    u.lblPeriodNumber->setVisible(setup.periodNumberVisible);
    if (setup.periodNumberCaption) u.lblPeriodNumber->setText(QString::fromStdString(*setup.periodNumberCaption));
    if (setup.highLowEndCaption) u.lblHighLowEnd->setText(QString::fromStdString(*setup.highLowEndCaption));
    if (setup.daysCaption) u.lblDays->setText(QString::fromStdString(*setup.daysCaption));
    if (setup.reqIntWdrwlCaption) u.lblReqIntWdrwl->setText(QString::fromStdString(*setup.reqIntWdrwlCaption));
    if (setup.calculateVisible) u.cmdCalculateResult->setVisible(*setup.calculateVisible);
    if (setup.nextVisible) u.cmdNext->setVisible(*setup.nextVisible);

    for (int b = 0; b < DataEntrySetup::BoxCount; ++b) {
        // An unset text leaves the box alone, whereas an empty one clears it.
        if (!setup.text[b]) continue;
        const QString value = QString::fromStdString(*setup.text[b]);
        if (auto* date = qobject_cast<MaskedDateBox*>(boxes[b])) date->setText(value);
        else if (auto* box = qobject_cast<QLineEdit*>(boxes[b])) box->setText(value);
    }
    Set_Field_Colors();
}

// Leaves the background colours as they were; Set_Field_Colors has to be called for the boxes to
// turn grey.
void frmAcctRegularStepped::Disable_All_Fields() {
    for (QWidget* box : setupBoxes()) box->setEnabled(false);
    ui().lblPeriodNumber->hide();
}

// Stops at EndDate, so the two calendar images keep their look. Qt's isEnabled is also false while
// a parent widget is disabled, and the boxes then turn grey too.
void frmAcctRegularStepped::Set_Field_Colors() {
    const auto boxes = setupBoxes();
    for (int b = 0; b <= DataEntrySetup::EndDate; ++b)
        setBackColor(boxes[b], boxes[b]->isEnabled() ? kColorEntryBackground : kColorLightGrey);
}

// Applies the same rule as step 14 to the window as it stands. Boxes are closed where the rule
// says so, and none is opened.
void frmAcctRegularStepped::Lock_Common_Fields() {
    const auto boxes = setupBoxes();
    std::array<bool, DataEntrySetup::BoxCount> on{};
    for (int b = 0; b < DataEntrySetup::BoxCount; ++b) on[b] = boxes[b]->isEnabled();
    lockCommon(on, ModMain());
    for (int b = 0; b < DataEntrySetup::BoxCount; ++b)
        if (!on[b]) boxes[b]->setEnabled(false);
    Set_Field_Colors();
}

void frmAcctRegularStepped::Set_Tier_Rate_Entry(int16_t& tier) {
    // Read before any box is written, so a failing index leaves the boxes unchanged.
    const double rate = ModMain().TierSchedule.gTierRate[tier];
    auto& u = ui();
    u.txtBal->setText("0");
    u.txtIntRateA->setText(QString::fromStdString(numberText(rate)));
    // Loads the entry after the current one, so index 2 loads entry 3. If that entry is stored,
    // its figures replace the 0 and the rate just set.
    if (ModMain().EntryCursor.gPeriodSaved) Load_Back_Data(static_cast<int16_t>(ModMain().EntryCursor.gEntryIndex + 1));
}

// Fills balance and rate from the tier table, but leaves a positive balance alone. Load_Back_Data
// therefore clears the balance box before calling this for a Method A entry that was not stored.
void frmAcctRegularStepped::Preset_Tier_Balance() {
    const auto& s = ModMain();
    const int16_t k = s.EntryCursor.gCurTier;
    // Tier 0 is no tier (the cursor before the tier window's Continue): nothing to preset from.
    if (k < 1 || k >= 11) return;
    auto& u = ui();
    if (numericValue(u.txtBal->text().toStdString()) > 0) return;

    const auto& t = s.TierSchedule;
    const bool lowEndB = s.AccountOptions.gAcctTierB && s.EntryCursor.gTierEnd == 1;
    const bool highEndB = s.AccountOptions.gAcctTierB && s.EntryCursor.gTierEnd == 2;
    std::optional<std::string> balance, rate, term;
    // The low end is tested first and so applies to the top tier as well. With a lower limit of
    // 1000 the balance becomes 1000.01, paired with the rate of the tier before.
    if (lowEndB) {
        balance = formatNumber(t.gTierAbove[k] + 0.01, kBalancePattern);
        rate = numberText(t.gTierRate[k - 1]);
    } else if (k < t.gTierCount) {
        balance = formatNumber(t.gTierNotExceed[k], kBalancePattern);
        rate = numberText(t.gTierRate[k]);
    } else if (highEndB) {
        // The top tier has no upper limit to preset, so its high end starts at 0 and takes over
        // the term held in mTermEntered.
        balance = "0";
        rate = numberText(t.gTierRate[k]);
        term = numberText(mTermEntered);
    } else {
        const double lowest = t.gTierNotExceed[k - 1] + 0.01;
        const double stored = s.PeriodEntries.gPerBalance[k];
        // If the tier below ends at 5000, lowest is 5000.01. Nothing stored presets that with the
        // table rate; a different stored balance comes back with its own stored rate; a stored
        // balance equal to lowest leaves both boxes untouched.
        if (stored == 0) {
            balance = formatNumber(lowest, kBalancePattern);
            rate = numberText(t.gTierRate[k]);
        } else if (stored != lowest) {
            balance = formatNumber(stored, kBalancePattern);
            rate = numberText(s.PeriodEntries.gPerRate[k]);
        }
    }
    if (balance) u.txtBal->setText(QString::fromStdString(*balance));
    if (rate) u.txtIntRateA->setText(QString::fromStdString(*rate));
    if (term) u.txtTerm->setText(QString::fromStdString(*term));
}

// Shortens the shared text in place, keeping the first and last parts: "1/2/3" becomes "1-3". With
// no slash or a single one the text stays as it is, and since no slash survives a shortening, a
// second call changes nothing.
void frmAcctRegularStepped::Shorten_Rate_Range() {
    std::string& rates = ModMain().CalcResults.gRateText;
    const size_t first = rates.find('/');
    if (first == std::string::npos) return;
    const size_t last = rates.rfind('/');
    if (last == first) return;
    rates = rates.substr(0, first) + "-" + rates.substr(last + 1);
}

void frmAcctRegularStepped::Check_Tier_Balance() {
    const auto& s = ModMain();
    const auto& t = s.TierSchedule;
    const int16_t k = s.EntryCursor.gCurTier;
    if (k < 1 || k >= 11 || k > t.gTierCount) return;
    QLineEdit* box = ui().txtBal;
    const double b = numericValue(box->text().toStdString());
    auto reset = [box](double to) { box->setText(QString::fromStdString(numberText(to))); };
    auto warn = [] {
        showMessage("Balance Range must be between 'Above' and 'Not Exceed', Balance will be reset",
                    Msg::Exclamation | Msg::OkOnly, "Key Entry Error");
    };
    if (k == 1) {
        // The first tier is capped without a message and has no lower check.
        if (b > t.gTierNotExceed[1]) reset(t.gTierNotExceed[1]);
    } else if (k < t.gTierCount) {
        // The lower limit is exclusive and the upper one inclusive. For a tier above 1000 and up
        // to 5000, 1000 is refused and 5000 accepted; a balance that is too low also goes to 5000,
        // not to the lower limit.
        if (b <= t.gTierAbove[k] || b > t.gTierNotExceed[k]) {
            warn();
            reset(t.gTierNotExceed[k]);
            box->setFocus();
        }
    } else if (s.AccountOptions.gAcctTierA) {
        // The top tier, tier 10 included: a balance at or below its lower limit (which belongs to
        // the tier below) goes up to the limit's next cent.
        if (b <= t.gTierAbove[k]) {
            reset(t.gTierAbove[k] + 0.01);
            warn();
            box->setFocus();
        }
    }
}
