#pragma once
// Arrays with the index rules the shared state relies on: fixed bounds, or
// allocated from 0 on demand. Any index outside the bounds, or any use of an
// array that is not allocated, raises error 9.
#include <vector>

#include "shared/core/RuntimeError.h"

template <class T, int Lo, int Hi>
class FixedArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T& operator[](int i) { return items_[offset(i)]; }
    const T& operator[](int i) const { return items_[offset(i)]; }
    void clear() {
        for (auto& item : items_) item = T{};
    }

private:
    static int offset(int i) {
        if (i < Lo || i > Hi) raiseRuntimeError(ErrSubscript);
        return i - Lo;
    }
    T items_[Hi - Lo + 1]{};
};

template <class T>
class DynamicArray {
public:
    // Discards the old contents; bounds become 0 To upper.
    void redim(int upper) {
        if (upper < 0) raiseRuntimeError(ErrSubscript);
        items_.assign(static_cast<size_t>(upper) + 1, T{});
        allocated_ = true;
    }
    void release() {
        items_.clear();
        allocated_ = false;
    }
    bool allocated() const { return allocated_; }
    int upperBound() const {
        if (!allocated_) raiseRuntimeError(ErrSubscript);
        return static_cast<int>(items_.size()) - 1;
    }
    T& operator[](int i) { return items_[offset(i)]; }
    const T& operator[](int i) const { return items_[offset(i)]; }

private:
    size_t offset(int i) const {
        if (!allocated_ || i < 0 || i >= static_cast<int>(items_.size())) raiseRuntimeError(ErrSubscript);
        return static_cast<size_t>(i);
    }
    std::vector<T> items_;
    bool allocated_ = false;
};
