#pragma once
// Creating controls as windows lay them out: a name (its objectName, "txtDayBal_3" for element 3
// of a control array) and a place in twips within its parent. Focus order follows creation order
// (QWidget::setTabOrder changes it). Menus belong to the window, menu items are found by name.
#include <QKeySequence>
#include <QString>
#include <string>

#include "platform/Twips.h"

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

template <class W>
W* addControl(QWidget* parent, const QString& name, double left, double top, double width, double height) {
    auto* control = new W(parent);
    control->setObjectName(name);
    placeTwips(control, left, top, width, height);
    return control;
}

// The name of element index of a control array: ("txtDayBal", 3) gives "txtDayBal_3".
QString arrayName(const char* name, int index);

// The controls most windows place, with their caption and tool tip (an empty tip sets none).
QLabel* addLabelAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                   const QString& caption);
QLineEdit* addBoxAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                    const QString& tip);
QRadioButton* addOptionAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                          const QString& caption, const QString& tip);
QPushButton* addButtonAt(QWidget* parent, const QString& name, double left, double top, double width, double height,
                         const QString& caption, const QString& tip);

// A menu of the window's menu bar.
QMenu* addMenu(QMainWindow* window, const QString& name, const QString& caption);
// An item of a menu; its shortcut works while the window is active.
QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());

// The box's text as it stands.
std::string textOf(const QLineEdit* box);

// Selects length characters from start (counted from 0); a selection beyond the text ends with it.
void selectText(QLineEdit* box, int start, int length);
