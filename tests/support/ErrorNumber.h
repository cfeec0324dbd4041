#pragma once
#include "shared/core/RuntimeError.h"

// The number of the run-time error the action raises; 0 when it raises none.
template <class Action>
int errorNumberOf(Action&& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}
