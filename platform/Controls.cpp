#include "platform/Controls.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

QMenu* addMenu(QMainWindow* window, const QString& name, const QString& caption) {
    QMenu* menu = window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut) {
    // Owned by the window, so that the window finds it by name and its handler knows the window.
    QWidget* owner = menu;
    while (qobject_cast<QMenu*>(owner) && owner->parentWidget()) owner = owner->parentWidget();
    auto* item = new QAction(caption, owner->window());
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    menu->addAction(item);
    return item;
}

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

void selectText(QLineEdit* box, int start, int length) {
    const int size = static_cast<int>(box->text().size());
    const int from = std::clamp(start, 0, size);
    box->setSelection(from, std::clamp(length, 0, size - from));
}
