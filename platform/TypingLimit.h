#pragma once
// The most characters the user may put into a box: by the keys, a paste (Ctrl+V, Shift+Insert,
// the context menu, the middle button), a drop or an input method. What goes in is cut to the
// room left, not filtered: the box's key filter sees keys only, its change handling mends the
// rest. Text that code writes is not cut: stored entries and other windows write whole values.
class QLineEdit;

void setTypingLimit(QLineEdit* box, int most);
