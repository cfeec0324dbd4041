/*
 * Builds the labels, boxes, buttons and menus of a window and gives each one an object name. The
 * placing helpers pass through addControl, which creates the control under its parent and
 * positions it in twips, and then add caption or tip. Menus take a separate path: addMenu hangs a
 * menu on the window's menu bar, and addMenuItem fills it.
 */
#include "platform/Controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

QString arrayName(const char* name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); }

QLabel* addLabelAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                   const QString& caption) {
    auto* label = addControl<QLabel>(parent, name, left, top, width, height);
    label->setText(caption);
    return label;
}

QLineEdit* addBoxAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                    const QString& tip) {
    auto* box = addControl<QLineEdit>(parent, name, left, top, width, height);
    box->setToolTip(tip);
    return box;
}

namespace {

// W needs a constructor taking the parent, plus setText and setToolTip.
template <class W>
W* addCaptionedAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                  const QString& caption, const QString& tip) {
    auto* control = addControl<W>(parent, name, left, top, width, height);
    control->setText(caption);
    control->setToolTip(tip);
    return control;
}

}  // namespace

QRadioButton* addOptionAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                          const QString& caption, const QString& tip) {
    return addCaptionedAt<QRadioButton>(parent, name, left, top, width, height, caption, tip);
}

QPushButton* addButtonAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                         const QString& caption, const QString& tip) {
    return addCaptionedAt<QPushButton>(parent, name, left, top, width, height, caption, tip);
}

// menuBar() creates the bar if the window has none yet.
QMenu* addMenu(QMainWindow* window, const QString& name, const QString& caption) {
    QMenu* menu = window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
    // Owned by the window, so that the window finds it by name and its handler knows the window.
    QWidget* owner = menu;
    while (qobject_cast<QMenu*>(owner) && owner->parentWidget()) owner = owner->parentWidget();
    // A QMenu is itself a popup window, so menu->window() would return the menu; the loop first
    // climbs out of nested menus to the menu bar.
    auto* item = new QAction(caption, owner->window());
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    menu->addAction(item);
    return item;
}

// The result is UTF-8, so its size can exceed the character count selectText works with.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// Both values are clamped: with "abcd", start 2 and length 9 select "cd", and a negative length
// selects nothing.
void selectText(QLineEdit* box, int start, int length) {
    const int size = static_cast<int>(box->text().size());
    const int from = std::clamp(start, 0, size);
    box->setSelection(from, std::clamp(length, 0, size - from));
}
