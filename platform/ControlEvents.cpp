/*
 * Ties the events of controls to handlers in two ways. Buttons, menu items and text changes use Qt
 * signals whose handlers run through FormEvents::dispatch, while keys, mouse, focus and clicks on
 * other widgets are stored in a handler record of the control. Either way FormEvents::instance()
 * is called first.
 */
#include "platform/ControlEvents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/FormEvents.h"

namespace {
ControlHandlers& handlersFor(QObject* control) {
    FormEvents::instance();
    return *controlHandlers(control, true);
}
}  // namespace

void onClick(QAbstractButton* button, EventHandler handler) {
    FormEvents::instance();
    // Moving the selection makes both options emit toggled, so the test on selected lets only the
    // newly chosen one run its handler.
    if (qobject_cast<QRadioButton*>(button)) {
        QObject::connect(button, &QAbstractButton::toggled, button, [button, handler](bool selected) {
            if (selected) FormEvents::dispatch(button, handler);
        });
    } else if (qobject_cast<QCheckBox*>(button)) {
        // toggled also reports changes made from code, which clicked would miss.
        QObject::connect(button, &QAbstractButton::toggled, button, [button, handler] { FormEvents::dispatch(button, handler); });
    } else {
        QObject::connect(button, &QAbstractButton::clicked, button, [button, handler] { FormEvents::dispatch(button, handler); });
    }
}

void onClick(QAction* item, EventHandler handler) {
    FormEvents::instance();
    QObject::connect(item, &QAction::triggered, item, [item, handler] { FormEvents::dispatch(item, handler); });
}

// Storing a handler replaces the earlier one for that event, whereas a second signal connection
// would run both.
void onClick(QWidget* widget, EventHandler handler) { handlersFor(widget).click = std::move(handler); }
void onDblClick(QWidget* widget, EventHandler handler) { handlersFor(widget).dblClick = std::move(handler); }
void onMouseDown(QWidget* widget, MouseHandler handler) { handlersFor(widget).mouseDown = std::move(handler); }
void onKeyPress(QWidget* control, KeyPressHandler handler) { handlersFor(control).keyPress = std::move(handler); }
void onKeyDown(QWidget* control, KeyDownHandler handler) { handlersFor(control).keyDown = std::move(handler); }
void onGotFocus(QWidget* control, EventHandler handler) { handlersFor(control).gotFocus = std::move(handler); }
void onLostFocus(QWidget* control, EventHandler handler) { handlersFor(control).lostFocus = std::move(handler); }

void onChange(QLineEdit* box, EventHandler handler) {
    FormEvents::instance();
    // textChanged, unlike textEdited, also fires for text set from code.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, handler] { FormEvents::dispatch(box, handler); });
}

void setOptionValue(QRadioButton* option, bool selected) {
    if (selected) {
        option->setChecked(true);
        return;
    }
    // An option already clear needs no change, so its group is left alone.
    if (!option->isChecked()) return;
    // An exclusive group refuses to clear its selected option; lift the rule for the moment.
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    if (group) group->setExclusive(false);
    // Options without a button group are exclusive through their parent, so this rule must be
    // lifted too. Both settings are put back afterwards.
    const bool autoExclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(groupExclusive);
}

void pressButton(QAbstractButton* button) { button->click(); }

void sendTabKey(bool backwards) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
    // Posted events must be created with new, because the event queue deletes them after delivery.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}
