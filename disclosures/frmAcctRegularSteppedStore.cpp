// The per-entry store of the data-entry window: its boxes into PeriodEntries and back.
#include <QLabel>
#include <QLineEdit>

#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/Controls.h"
#include "shared/EntryHelpers.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

const char* const kBalancePattern = "######0.00";

// The date a masked box shows as a day number; 0 when it holds no valid date.
double dateValueOf(const MaskedDateBox* box) {
    DayNumber date = kZeroDate;
    if (box->text() == MaskedDateBox::kEmptyText || !parseDateMmDdYyyy(box->text().toStdString(), date)) return 0;
    return static_cast<double>(date);
}

// What one store writes, every value read from the boxes before anything is written.
struct StoredEntry {
    int16_t beginMonth, beginYear;
    double discAPY, balance, rate;
    std::string factor;
    double term, startDate, endDate, wdPeriods, wdInterval;
};

// "Empty when 0" for the numbers that come back as their shortest text.
QString textOrEmpty(double value) {
    return value == 0 ? QString() : QString::fromStdString(numberText(value));
}

}  // namespace

void frmAcctRegularStepped::Save_Period_Data(const int16_t& i) {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    EntryCursorRecord& c = s.EntryCursor;
    PeriodEntriesRecord& p = s.PeriodEntries;

    const StoredEntry v{toInt16(valueOf(u.txtBeginMonth)), toInt16(valueOf(u.txtBeginYear)),
                        valueOf(u.txtDiscAPY),              valueOf(u.txtBal),
                        valueOf(u.txtIntRateA),             textOf(u.txtDailyRateFactor),
                        valueOf(u.txtTerm),                 dateValueOf(u.tStartDate),
                        dateValueOf(u.tEndDate),            valueOf(u.txtWdrwlPeriods),
                        valueOf(u.txtBtwnReqIntWdrwl)};

    const bool regular = !o.gAcctStepped && !isTiered(o);
    const int entry = regular ? 1 : i;
    // Every index is checked first, so that a store that cannot be made writes nothing.
    const int upper = p.gPerBalance.upperBound();
    if (entry < 0 || entry > upper) raiseRuntimeError(ErrSubscript);
    const int last = c.gPeriodCount;
    if (!regular && last >= entry && last > upper) raiseRuntimeError(ErrSubscript);
    const bool topTierHighEnd =
        o.gAcctTierB && valueOf(u.txtTierPerNum) == c.gCurTier && c.gTierEnd == 2;
    if (topTierHighEnd && (c.gCurTier < 1 || c.gCurTier > 10)) raiseRuntimeError(ErrSubscript);

    if (regular) {
        p.gPerBeginMonth[1] = v.beginMonth;
        p.gPerBeginYear[1] = v.beginYear;
        p.gPerDiscAPY[1] = v.discAPY;
        p.gPerBalance[1] = v.balance;
        p.gPerRate[1] = v.rate;
        p.gPerDRF[1] = v.factor;
        p.gPerTerm[1] = v.term;
        p.gPerStartVal[1] = v.startDate;
        p.gPerEndVal[1] = v.endDate;
        p.gPerWdPeriods[1] = v.wdPeriods;
        p.gPerWdInterval[1] = v.wdInterval;
        s.EntryValues.gWdPeriods = p.gPerWdPeriods[1];
        c.gPeriodSaved = true;
        return;
    }

    // A value that differs from the one stored for this entry goes into it and every later entry.
    auto copyForward = [&](auto& column, const auto& value) {
        if (value == column[entry]) return;
        for (int j = entry; j <= last; ++j) column[j] = value;
    };
    const bool firstStepped = o.gAcctStepped && entry == 1;

    copyForward(p.gPerBeginMonth, v.beginMonth);
    p.gPerBeginMonth[entry] = v.beginMonth;
    copyForward(p.gPerBeginYear, v.beginYear);
    p.gPerBeginYear[entry] = v.beginYear;
    if (firstStepped) copyForward(p.gPerDiscAPY, v.discAPY);
    p.gPerDiscAPY[entry] = v.discAPY;
    if (firstStepped && p.gPerBalance[entry] != v.balance) {
        s.EntryValues.gPrincipal = v.balance;
        copyForward(p.gPerBalance, v.balance);
    }
    p.gPerBalance[entry] = v.balance;
    if (topTierHighEnd) s.TierSchedule.gTierAmount[c.gCurTier] = v.balance;
    if (v.rate != p.gPerRate[entry] && p.gPerRate[entry] != 0) c.gPeriodEdited = true;
    p.gPerRate[entry] = v.rate;
    copyForward(p.gPerDRF, v.factor);
    p.gPerDRF[entry] = v.factor;
    copyForward(p.gPerTerm, v.term);
    if (v.term != p.gPerTerm[entry] && p.gPerTerm[entry] != 0) c.gPeriodEdited = true;
    p.gPerTerm[entry] = v.term;
    p.gPerStartVal[entry] = v.startDate;
    p.gPerEndVal[entry] = v.endDate;
    copyForward(p.gPerWdPeriods, v.wdPeriods);
    p.gPerWdPeriods[entry] = v.wdPeriods;
    s.EntryValues.gWdPeriods = p.gPerWdPeriods[entry];
    copyForward(p.gPerWdInterval, v.wdInterval);
    p.gPerWdInterval[entry] = v.wdInterval;
    c.gPeriodSaved = true;
}

void frmAcctRegularStepped::Load_Back_Data(const int16_t& i) {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const PeriodEntriesRecord& p = s.PeriodEntries;

    const int16_t month = p.gPerBeginMonth[i];
    const int16_t year = p.gPerBeginYear[i];
    const double discAPY = p.gPerDiscAPY[i];
    const double balance = p.gPerBalance[i];
    const double rate = p.gPerRate[i];
    const std::string factor = p.gPerDRF[i];
    const double term = p.gPerTerm[i];
    const double wdPeriods = p.gPerWdPeriods[i];
    const double wdInterval = p.gPerWdInterval[i];

    // Every store writes the factor text and the entry's numbers, and so does a copy into the
    // later entries: an entry holding nothing was never stored. A 0 % tier disclosed at 0.00 %
    // is stored all the same.
    const bool stored = discAPY != 0 || rate != 0 || balance != 0 || term != 0 || !factor.empty() ||
                        wdPeriods != 0 || wdInterval != 0 || month != 0 || year != 0;
    if (!stored) {
        if (o.gAcctTierA) {
            u.txtBal->clear();
            if (s.EntryCursor.gCurTier == 0) s.EntryCursor.gCurTier = 1;
            Preset_Tier_Balance();
        }
        return;
    }

    if (o.gCompMonths || (o.gCompDays && o.gReqWdMonths)) {
        u.txtBeginMonth->setText(month == 0 ? QString() : QString::fromStdString(formatNumber(month, "00")));
        u.txtBeginYear->setText(textOrEmpty(year));
    }
    u.txtDiscAPY->setText(QString::fromStdString(numberText(discAPY)));
    // Always the entry's own balance: the box may still show the entry just left.
    u.txtBal->setText(balance == 0 ? QString() : QString::fromStdString(formatNumber(balance, kBalancePattern)));
    // A disabled rate box of a 0 % tier shows its 0: an empty disabled rate box means no preset.
    u.txtIntRateA->setText(u.txtIntRateA->isEnabled() ? textOrEmpty(rate)
                                                      : QString::fromStdString(numberText(rate)));
    if (!factor.empty()) u.txtDailyRateFactor->setText(QString::fromStdString(factor));
    u.txtTerm->setText(textOrEmpty(term));
    u.tStartDate->setText(MaskedDateBox::kEmptyText);
    u.tEndDate->setText(MaskedDateBox::kEmptyText);
    if (u.txtWdrwlPeriods->isEnabled()) u.txtWdrwlPeriods->setText(textOrEmpty(wdPeriods));
    if (u.txtBtwnReqIntWdrwl->isEnabled()) u.txtBtwnReqIntWdrwl->setText(textOrEmpty(wdInterval));
}

void frmAcctRegularStepped::Reload_Tier_Data(int16_t& count) {
    const TierScheduleRecord& t = ModMain().TierSchedule;
    auto& grid = frmAcctTieredAB().ui();
    auto text = [](double value) { return QString::fromStdString(numberText(value)); };
    int16_t tiers = count;
    for (int i = 1; i <= 10; ++i) {
        if (i < 10) grid.txt_bne[i]->setText(text(t.gTierNotExceed[i]));
        if (i > 1) grid.TxtAbove[i]->setText(text(t.gTierAbove[i]));
        grid.txtInt[i]->setText(text(t.gTierRate[i]));
        if (t.gTierRate[i] != 0) tiers = toInt16(static_cast<double>(tiers) + 1);
    }
    count = tiers;
}
