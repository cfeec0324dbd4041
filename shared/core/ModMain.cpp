/*
 * Holds one shared state, built on first use; a reset assigns in place, so references to it stay
 * valid.
 */
#include "shared/core/ModMain.h"

namespace {
ModMainState& instance() {
    static ModMainState state;
    return state;
}
}  // namespace

ModMainState& ModMain() { return instance(); }

void resetModMainForTests() { instance() = ModMainState{}; }
