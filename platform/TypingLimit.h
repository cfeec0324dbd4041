#pragma once
// The most characters the user may put into a box: by the keys, a paste (Ctrl+V, Shift+Insert,
// the context menu) or a drop. Text that code writes is not cut: stored entries and other windows
// write whole values.
class QLineEdit;

void setTypingLimit(QLineEdit* box, int most);
