/*
 * Keeps the run's shared calculation state as plain records, gathered in one ModMainState that
 * ModMain() hands out by reference, so a value written by one procedure is what the next one
 * reads. The records have no methods and check nothing: whoever writes a field keeps it in step
 * with its neighbours. Round_Value, for example, takes its precision from SessionState, and
 * Check_APY_Tolerance leaves its verdict in CalcResults instead of returning it.
 */
#pragma once
// The shared calculation state: one instance of each record for the whole run.
// Every field starts at zero, False, empty or not allocated.
#include <cstdint>
#include <string>

#include "shared/core/Arrays.h"
#include "shared/core/Dates.h"

struct SessionStateRecord {
    std::string gDataPath;    // data folder, no trailing separator; empty when set-up failed
    bool gEndOnClose = false; // a close of a main window ends the program
    int16_t gWing = 0;        // 0 disclosures, 1 statements
    // Held as a double but used as a whole number: Round_Value in mode 0 passes it through
    // toInt16, so 2.5 means 2 decimals and 3.5 means 4, and a value outside the 16-bit range
    // raises error 6.
    double gRoundDigits = 0;  // decimals of the fine rounding
};

struct AccountHeaderRecord {
    std::string gInstitutionName;
    std::string gAccountType;
    std::string gAccountHolder;
    std::string gAccountNumber;
};

// The choices are separate flags, and the type does not stop two of a group from being set
// together. isTiered is satisfied by either tier flag, so both must be false for an account that
// is not tiered.
struct AccountOptionsRecord {
    bool gDays365 = false;
    bool gDays366 = false;
    bool gCountFeb29 = false;
    bool gCompNone = false;
    bool gCompDays = false;
    bool gCompMonths = false;
    bool gCompYears = false;
    int16_t gCompPeriodLen = 0;
    bool gAcctRegular = false;
    bool gAcctStepped = false;
    bool gAcctTierA = false;
    bool gAcctTierB = false;
    int16_t gAcctTypeCode = 0;
    int16_t gAcctTypeLoaded = 0;
    bool gReqWdNone = false;
    bool gReqWdDays = false;
    bool gReqWdMonths = false;
    double gDaysInYear = 0;
};

// A tiered account: Method A or Method B.
inline bool isTiered(const AccountOptionsRecord& o) { return o.gAcctTierA || o.gAcctTierB; }

struct TierScheduleRecord {
    bool gTierTableSaved = false;
    bool gTierTableChanged = false;
    int16_t gTierCountSel = 0;
    int16_t gTierCount = 0;
    FixedArray<double, 1, 10> gTierAmount;
    FixedArray<double, 1, 10> gTierRate;
    // The bounds here are 1 to 9, those of gTierAbove 2 to 10, and those of the amounts and rates
    // 1 to 10, so one loop over ten tiers must treat the first and the last apart.
    FixedArray<double, 1, 9> gTierNotExceed;
    FixedArray<double, 2, 10> gTierAbove;
};

struct EntryCursorRecord {
    int16_t gEntryIndex = 0;
    int16_t gCurTier = 0;
    int16_t gTierEnd = 0;
    int16_t gTierNoShown = 0;
    int16_t gPeriodCount = 0;
    int16_t gPeriodsDone = 0;
    int16_t gRowCount = 0;
    bool gFirstCalc = false;
    bool gPeriodSaved = false;
    bool gPeriodEdited = false;
};

// One array per column instead of one array of rows: nothing in the type keeps their lengths equal
// when one is resized.
struct PeriodEntriesRecord {
    DynamicArray<int16_t> gPerBeginMonth;
    DynamicArray<int16_t> gPerBeginYear;
    DynamicArray<double> gPerBalance;
    DynamicArray<double> gPerRate;
    DynamicArray<double> gPerDiscAPY;
    DynamicArray<double> gPerTerm;
    DynamicArray<double> gPerWdInterval;
    DynamicArray<double> gPerWdPeriods;
    DynamicArray<std::string> gPerDRF;
    DynamicArray<double> gPerStartVal;
    DynamicArray<double> gPerEndVal;
};

struct EntryValuesRecord {
    int16_t gBeginMonth = 0;
    int16_t gBeginYear = 0;
    double gPrincipal = 0;
    double gBalOriginal = 0;
    double gDiscAPY = 0;
    double gWdInterval = 0;
    double gWdPeriods = 0;
    double gWdTermDays = 0;
    std::string gDRFText;
};

struct StepScheduleRecord {
    int16_t gStepPeriodNo = 0;
    FixedArray<int16_t, 1, 10> gStepPeriodTerm;
    DayNumber gStepDate = kZeroDate;
    // Has an element 0 that gStepPeriodTerm lacks: eleven dates against ten terms.
    FixedArray<DayNumber, 0, 10> gStepEnd;
    double gTotTerm = 0;
    double gStepSummaryBalance = 0;
};

struct CalcResultsRecord {
    double gCalcAPY = 0;
    double gInterest = 0;
    double gTotInterest = 0;
    double gRowTerm = 0;
    std::string gRateText;
    // The only output of Check_APY_Tolerance, "OK" or "APY VIOLATION". Each call overwrites the
    // last verdict, so read it before the next check.
    std::string gToleranceResult;
};

struct ResultTableRecord {
    DynamicArray<std::string> gRptNo;
    DynamicArray<std::string> gRptBalance;
    DynamicArray<std::string> gRptRate;
    DynamicArray<std::string> gRptTerm;
    DynamicArray<std::string> gRptInterest;
    DynamicArray<std::string> gRptDiscAPY;
    DynamicArray<std::string> gRptCalcAPY;
    DynamicArray<std::string> gRptResult;
};

struct StatementOptionsRecord {
    bool gMethodADB = false;
    bool gMethodDailyBalance = false;
    int16_t gInterestMethod = 0;
    int16_t gADBPermitted = 0;
    int16_t gBalanceBasis = 0;
    bool gLedgerPass = false;
    bool gRatesShownFixed = false;
    bool gRatesEditable = false;
    bool gResetEntries = false;
    bool gResetDailyData = false;
};

struct StatementValuesRecord {
    int16_t gInterestByDayDays = 0;
    double gMinADB = 0;
    double gMinDailyBalance = 0;
    double gInterestAmount = 0;
    double gComputedADB = 0;
    double gDailyRate = 0;
    DayNumber gPeriodStartDate = kZeroDate;
    DayNumber gWorkDate = kZeroDate;
};

struct DailyBalancesRecord {
    bool gLedgerDaysSaved = false;
    bool gCollectedDaysSaved = false;
    DynamicArray<double> gLedgerDayBal;
    DynamicArray<double> gLedgerDayRate;
    DynamicArray<double> gCollectedDayBal;
    DynamicArray<double> gCollectedDayRate;
};

// The records are held by value. Bind the result of ModMain() to a reference, because a plain auto
// variable would be a copy whose changes the rest of the program does not see.
struct ModMainState {
    SessionStateRecord SessionState;
    AccountHeaderRecord AccountHeader;
    AccountOptionsRecord AccountOptions;
    TierScheduleRecord TierSchedule;
    EntryCursorRecord EntryCursor;
    PeriodEntriesRecord PeriodEntries;
    EntryValuesRecord EntryValues;
    StepScheduleRecord StepSchedule;
    CalcResultsRecord CalcResults;
    ResultTableRecord ResultTable;
    StatementOptionsRecord StatementOptions;
    StatementValuesRecord StatementValues;
    DailyBalancesRecord DailyBalances;
};

// The one instance, read and written by every window and procedure.
ModMainState& ModMain();

// Back to the start values; for tests only.
void resetModMainForTests();
