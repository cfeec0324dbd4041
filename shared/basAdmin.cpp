/*
 * Copies four account header texts between the shared AccountHeader and the boxes of two windows.
 * A window's boxes must be registered under mode 1 or 2 first; until then saving and restoring for
 * that mode do nothing.
 */
#include "shared/basAdmin.h"

#include "shared/core/ModMain.h"

namespace {
// Indexed by mode, so slot 0 stays unused. The pointers are not owned, and registering nullptr
// empties a slot.
HeaderBoxes* g_boxes[3] = {nullptr, nullptr, nullptr};

HeaderBoxes* boxesFor(int mode) { return mode == 1 || mode == 2 ? g_boxes[mode] : nullptr; }

std::string& fieldOf(HeaderField field) {
    auto& h = ModMain().AccountHeader;
    switch (field) {
    case HeaderField::InstitutionName: return h.gInstitutionName;
    case HeaderField::AccountType: return h.gAccountType;
    case HeaderField::AccountHolder: return h.gAccountHolder;
    case HeaderField::AccountNumber: break;
    }
    return h.gAccountNumber;
}

constexpr HeaderField kFields[] = {HeaderField::InstitutionName, HeaderField::AccountType, HeaderField::AccountHolder,
                                   HeaderField::AccountNumber};
}  // namespace

void registerHeaderBoxes(int mode, HeaderBoxes* boxes) {
    if (mode == 1 || mode == 2) g_boxes[mode] = boxes;
}

void Save_User_Info(int mode) {
    auto& h = ModMain().AccountHeader;
    if (mode == 5 || mode == 6) {
        if (mode == 5) h.gInstitutionName.clear();
        h.gAccountType.clear();
        h.gAccountHolder.clear();
        h.gAccountNumber.clear();
        return;
    }
    // A field the window lacks keeps its stored text, because hasField is asked before the copy.
    if (HeaderBoxes* boxes = boxesFor(mode))
        for (HeaderField f : kFields)
            if (boxes->hasField(f)) fieldOf(f) = boxes->headerText(f);
}

void Restore_User_Info(int mode) {
    if (HeaderBoxes* boxes = boxesFor(mode))
        for (HeaderField f : kFields)
            if (boxes->hasField(f)) boxes->setHeaderText(f, fieldOf(f));
}
