/*
 * Keeps one unowned pointer to the data-entry window's boxes and turns their text into numbers,
 * reading 0 while it is null.
 */
#include "disclosures/core/WindowBoxes.h"

#include "shared/core/TextRules.h"

namespace {
const DataEntryBoxes* gDataEntryBoxes = nullptr;
}  // namespace

void setDataEntryBoxes(const DataEntryBoxes* boxes) { gDataEntryBoxes = boxes; }

double termBoxValue() { return gDataEntryBoxes ? numericValue(gDataEntryBoxes->termBoxText()) : 0.0; }

double balanceBoxValue() { return gDataEntryBoxes ? numericValue(gDataEntryBoxes->balanceBoxText()) : 0.0; }
