#include "platform/FormEvents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/EventDispatch.h"
#include "platform/Form.h"
#include "platform/KeyCodes.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"

const char* const FormEvents::kFormProperty = "apyForm";

namespace {

// An activation requested by our code that the desktop has not confirmed within this time no
// longer holds back activations of other windows.
constexpr qint64 kPendingActivationMs = 1000;

// Focus moves that come from another window taking the activation (message box, modal window,
// another application, the window hiding) or from a menu.
bool isOutsideFocusMove(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

int16_t buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

void runFocusHandler(QWidget* widget, bool gained) {
    ControlHandlers* handlers = controlHandlers(widget, false);
    if (!handlers) return;
    const EventHandler handler = gained ? handlers->gotFocus : handlers->lostFocus;
    if (handler) FormEvents::dispatch(widget, handler);
}

// The key event that types the character code a key-press handler put in place of the typed one.
QKeyEvent replacementKey(int16_t keyAscii) {
    switch (keyAscii) {
    case 8: return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    case 13: return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case 27: return QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    default: break;
    }
    if (keyAscii >= 1 && keyAscii <= 26)
        return QKeyEvent(QEvent::KeyPress, Qt::Key_A + (keyAscii - 1), Qt::ControlModifier, QString(QChar(keyAscii)));
    const QChar c(static_cast<char16_t>(keyAscii));
    const int key = (keyAscii >= 32 && keyAscii < 127) ? c.toUpper().unicode() : int(Qt::Key_unknown);
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
}

// A menu bar or menu holding the focus is never a control of the window: the box it came from
// keeps being the one with the focus.
bool isMenu(const QWidget* widget) { return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget); }

// ---- option groups ----

// The group an option belongs to (its button group, else its parent frame); nullptr for others.
const QObject* optionGroupOf(const QWidget* widget) {
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    if (!option) return nullptr;
    if (option->group()) return option->group();
    return option->autoExclusive() ? option->parentWidget() : nullptr;
}

// An option the keys may reach. Qt moves the Tab flag between the options of a group as the
// focus goes, so any focus policy but none counts.
bool optionReachable(const QWidget* option, const QWidget* window) {
    return option->isEnabled() && option->isVisibleTo(window) && option->focusPolicy() != Qt::NoFocus;
}

// The reachable options of a group, in tab order.
std::vector<QRadioButton*> reachableOptions(const QObject* group, QWidget* window) {
    std::vector<QRadioButton*> options;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && optionGroupOf(w) == group && optionReachable(w, window))
            options.push_back(static_cast<QRadioButton*>(w));
    }
    return options;
}

// Where the keys enter a group: its selected option, else its first one.
QRadioButton* entryOption(const QObject* group, QWidget* window) {
    const auto options = reachableOptions(group, window);
    for (QRadioButton* option : options)
        if (option->isChecked()) return option;
    return options.empty() ? nullptr : options.front();
}

// An option that has the focus is the selected one of its group, however the focus came; its
// click runs after its GotFocus. A GotFocus handler that sent the focus on leaves it as it is.
void selectFocusedOption(QWidget* widget) {
    auto* option = qobject_cast<QRadioButton*>(widget);
    if (!option || !optionGroupOf(option) || option->isChecked() || !option->hasFocus()) return;
    if (FormEvents::handlersEnabled(option)) option->setChecked(true);
}

// The control Tab (or Shift+Tab) moves to from the one with the focus: an option group is one
// stop, entered at its entry option. nullptr when there is no other.
QWidget* nextTabStop(QWidget* from, bool forward) {
    QWidget* window = from->window();
    const QObject* fromGroup = optionGroupOf(from);
    QWidget* w = from;
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w->window() != window || !w->isEnabled() || !w->isVisibleTo(window) || w->focusProxy()) continue;
        if (const QObject* group = optionGroupOf(w)) {
            if (group == fromGroup) continue;
            if (QRadioButton* entry = entryOption(group, window)) return entry;
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) return w;
    }
    return nullptr;
}

// A text editor that types Tab itself.
bool typesTab(QWidget* widget) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) return !edit->tabChangesFocus() && !edit->isReadOnly();
    return false;
}

// F10 puts the window's menu bar in keyboard mode, as Alt pressed and released alone does; the
// bar's own Alt handling does it (the focus moves as for Alt: no focus handler runs).
bool enterMenuBar(QWidget* window) {
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (!bar || !bar->isVisible() || bar->actions().isEmpty()) return false;
    // A modifier key's event reports its own modifier flipped: these read as Alt down, Alt up.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    altDown.ignore();
    QCoreApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &altUp);
    return true;
}

}  // namespace

ControlHandlers* controlHandlers(QObject* control, bool create) {
    auto* found = control->findChild<ControlHandlers*>(QString(), Qt::FindDirectChildrenOnly);
    if (!found && create) found = new ControlHandlers(control);
    return found;
}

FormEvents& FormEvents::instance() {
    // Lives as long as the process; the application holds it as its event filter.
    static FormEvents* events = [] {
        auto* created = new FormEvents;
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return *events;
}

QWidget* FormEvents::topLevelOf(const QObject* object) {
    while (object && !object->isWidgetType()) object = object->parent();
    return object ? static_cast<const QWidget*>(object)->window() : nullptr;
}

bool FormEvents::handlersEnabled(const QObject* object) {
    QWidget* top = topLevelOf(object);
    if (!top) return true;
    const QVariant mark = top->property(kFormProperty);
    if (!mark.isValid()) return true;
    auto* form = qobject_cast<Form*>(mark.value<QObject*>());
    return form && form->window_ == top && form->handlesEvents();
}

bool FormEvents::dispatch(const QObject* source, const std::function<void()>& handler) {
    if (!handlersEnabled(source)) return false;
    return runEventHandler(handler);
}

namespace {
struct ActivationHoldEntry {
    QPointer<Form> form;
    bool queued;
    bool asked;  // an activation came while held
};

std::vector<ActivationHoldEntry>& activationHolds() {
    static std::vector<ActivationHoldEntry> holds;
    return holds;
}
}  // namespace

void FormEvents::reset() {
    activationHolds().clear();
    active_ = nullptr;
    pending_ = nullptr;
    replayingKey_ = false;
}

bool FormEvents::pendingActivationHolds() const {
    return pending_ && pending_->isVisible() && pendingSince_.isValid() && pendingSince_.elapsed() < kPendingActivationMs;
}

void FormEvents::activate(Form* form) {
    if (active_ == form) return;
    active_ = form;
    if (activationHeld(form)) return;
    const QPointer<Form> target(form);
    runEventHandler([target] {
        if (target && target->handlesEvents()) target->Form_Activate();
    });
    focusFirstControlIfNone(target);
}


void FormEvents::holdActivations(Form* form, bool queued) { activationHolds().push_back({form, queued, false}); }

void FormEvents::releaseActivations(Form* form) {
    auto& holds = activationHolds();
    auto it = std::find_if(holds.rbegin(), holds.rend(), [form](const ActivationHoldEntry& h) { return h.form == form; });
    if (it == holds.rend()) return;
    const bool run = it->queued && it->asked;
    holds.erase(std::next(it).base());
    if (!run) return;
    // An outer hold of the same form takes the activation over.
    auto outer = std::find_if(holds.rbegin(), holds.rend(), [form](const ActivationHoldEntry& h) { return h.form == form; });
    if (outer != holds.rend()) {
        outer->asked = outer->asked || outer->queued;
        return;
    }
    const QPointer<Form> target(form);
    QTimer::singleShot(0, form, [this, target] {
        if (!target || active_ != target || !target->isVisible() || isProgramEnding()) return;
        runEventHandler([target] {
            if (target && target->handlesEvents()) target->Form_Activate();
        });
        focusFirstControlIfNone(target);
    });
}

bool FormEvents::activationHeld(Form* form) {
    auto& holds = activationHolds();
    auto it = std::find_if(holds.rbegin(), holds.rend(), [form](const ActivationHoldEntry& h) { return h.form == form; });
    if (it == holds.rend()) return false;
    if (it->queued) it->asked = true;
    return true;
}

void FormEvents::activateFromCode(Form* form) {
    if (QApplication::activeWindow() == form->window_) {
        pending_ = nullptr;
    } else {
        pending_ = form;
        pendingSince_.start();
    }
    activate(form);
}

void FormEvents::returnFromModal(Form* below) {
    if (!below || !below->isVisible() || isProgramEnding()) return;
    below->window_->activateWindow();
    activateFromCode(below);
}

void FormEvents::forget(Form* form) {
    if (active_ == form) active_ = nullptr;
    if (pending_ == form) pending_ = nullptr;
}

void FormEvents::showingHidden(Form* form) {
    if (!form->isLoaded() || !form->window_ || form->window_->isVisible()) return;
    // Silent in a hidden window; a control still holding the application's focus keeps it.
    if (QWidget* focus = form->window_->focusWidget(); focus && !focus->hasFocus()) focus->clearFocus();
}

void FormEvents::focusFirstControlIfNone(Form* form) {
    if (!form || !form->handlesEvents() || !form->isVisible() || isProgramEnding()) return;
    QWidget* window = form->window_;
    QWidget* focus = window->focusWidget();
    if (focus && focus != window && focus->isEnabled() && focus->isVisibleTo(window)) return;
    if (QWidget* first = nextTabStop(window, true)) first->setFocus(Qt::OtherFocusReason);
}

void FormEvents::focusIn(QWidget* widget, Qt::FocusReason reason) {
    if (!handlersEnabled(widget) || isMenu(widget)) return;
    Form* form = Form::of(widget);
    if (!form) {
        if (!isOutsideFocusMove(reason)) runFocusHandler(widget, true);
        return;
    }
    if (widget == form->logicalFocus_) return;  // back from another window
    // The focus is on its way here while another window comes and goes; the move itself follows.
    if (isOutsideFocusMove(reason) && widget == form->focusTransit_) return;
    const QPointer<QWidget> previous = form->logicalFocus_;
    form->logicalFocus_ = widget;
    form->focusTransit_ = nullptr;
    // The focus moved while the window was inactive: the control left hears of it now.
    if (previous) runFocusHandler(previous, false);
    runFocusHandler(widget, true);
    selectFocusedOption(widget);
}

void FormEvents::focusOut(QWidget* widget, Qt::FocusReason reason) {
    if (!handlersEnabled(widget) || isOutsideFocusMove(reason) || isMenu(widget)) return;
    Form* form = Form::of(widget);
    if (!form) {
        runFocusHandler(widget, false);
        return;
    }
    if (widget != form->logicalFocus_) return;
    form->logicalFocus_ = nullptr;
    QWidget* next = QApplication::focusWidget();
    form->focusTransit_ = (next && next->window() == form->window_) ? next : nullptr;
    runFocusHandler(widget, false);
}

bool FormEvents::keyPress(QWidget* widget, QKeyEvent* event) {
    if (replayingKey_) return false;
    // A key not taken by the focus widget travels on to its parents; handle it once.
    QWidget* focus = widget->window()->focusWidget();
    if (focus ? widget != focus : !widget->isWindow()) return false;
    if (!handlersEnabled(widget)) return false;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return tabKey(widget, *event);

    Form* form = Form::of(widget);
    const QPointer<QWidget> guard(widget);
    const auto gone = [&guard] { return !guard || !handlersEnabled(guard); };

    int16_t keyCode = keyCodeOf(*event);
    const int16_t shift = shiftStateOf(event->modifiers());
    if (keyCode != 0 && form && form->keyPreview_) {
        if (!runEventHandler([&] { form->Form_KeyDown(keyCode, shift); }) || keyCode == 0 || gone()) return true;
    }
    if (ControlHandlers* handlers = controlHandlers(widget, false); keyCode != 0 && handlers && handlers->keyDown) {
        const KeyDownHandler handler = handlers->keyDown;
        if (!runEventHandler([&] { handler(keyCode, shift); }) || keyCode == 0 || gone()) return true;
    }
    if (form && arrowInOptionGroup(widget, *event)) return true;
    if (form && event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && enterMenuBar(form->window_))
        return true;

    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    if (form && plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        if (QPushButton* button = form->defaultButton_; button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    if (form && plain && event->key() == Qt::Key_Escape) {
        if (QPushButton* button = form->cancelButton_; button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }

    int16_t keyAscii = keyAsciiOf(*event);
    if (keyAscii == 0) return false;
    const int16_t typed = keyAscii;
    if (form && form->keyPreview_) {
        if (!runEventHandler([&] { form->Form_KeyPress(keyAscii); }) || keyAscii == 0 || gone()) return true;
    }
    if (ControlHandlers* handlers = controlHandlers(widget, false); handlers && handlers->keyPress) {
        const KeyPressHandler handler = handlers->keyPress;
        if (!runEventHandler([&] { handler(keyAscii); }) || keyAscii == 0 || gone()) return true;
    }
    if (keyAscii == typed) return false;
    QKeyEvent replacement = replacementKey(keyAscii);
    replayingKey_ = true;
    QCoreApplication::sendEvent(widget, &replacement);
    replayingKey_ = false;
    return true;
}

bool FormEvents::tabKey(QWidget* widget, const QKeyEvent& event) {
    if (isMenu(widget)) return true;  // a menu bar in keyboard mode stays there
    if (!Form::of(widget) || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || typesTab(widget))
        return false;
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    if (QWidget* target = nextTabStop(widget, forward))
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FormEvents::arrowInOptionGroup(QWidget* widget, const QKeyEvent& event) {
    const QObject* group = optionGroupOf(widget);
    if (!group || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    bool forward = false;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: forward = true; break;
    case Qt::Key_Left:
    case Qt::Key_Up: break;
    default: return false;
    }
    const auto options = reachableOptions(group, widget->window());
    const auto at = std::find(options.begin(), options.end(), widget);
    if (at == options.end() || options.size() < 2) return true;
    const auto index = static_cast<size_t>(at - options.begin());
    QRadioButton* next = options[(index + (forward ? 1 : options.size() - 1)) % options.size()];
    // The focus moves (the option left hears of it) and the focus selects the option.
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FormEvents::shortcutOverride(QWidget* widget, QKeyEvent* event) {
    if (widget != widget->window()->focusWidget() || !handlersEnabled(widget)) return false;
    Form* form = Form::of(widget);
    if (!form) return false;
    // A text box keeps its editing keys (Ctrl+X cuts there, or its key filter cancels it) so
    // that a slip of the keys cannot end the program and lose the entries.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
        return false;
    const QKeySequence keys(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    const auto items = form->window_->findChildren<QAction*>();
    for (const QAction* item : items) {
        if (item->isEnabled() && item->shortcuts().contains(keys)) {
            event->ignore();  // not the box's: the menu item's shortcut runs
            return true;
        }
    }
    return false;
}

bool FormEvents::accessKey(QAbstractButton* button) {
    if (!Form::of(button) || !handlersEnabled(button)) return false;
    const QPointer<QAbstractButton> target(button);
    // Qt keeps the Tab flag on one option of a group only; every option takes the focus.
    const bool takesFocus = optionGroupOf(button) ? button->focusPolicy() != Qt::NoFocus
                                                  : (button->focusPolicy() & Qt::TabFocus) != 0;
    if (takesFocus) button->setFocus(Qt::ShortcutFocusReason);
    if (target && target->isEnabled() && handlersEnabled(target)) target->click();
    return true;
}

bool FormEvents::mouse(QWidget* widget, QMouseEvent* event) {
    if (!handlersEnabled(widget)) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A window came up while the press moved the focus: that press never completes a click.
        if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton &&
            event->spontaneous() && serialAtPress_ != activationSerial_ && Form::of(button))
            return true;
        return false;
    }
    ControlHandlers* handlers = controlHandlers(widget, false);
    if (!handlers) return false;
    const QPointer<QWidget> guard(widget);
    bool handled = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) handlers->pressed = true;
        if (handlers->mouseDown) {
            const MouseHandler handler = handlers->mouseDown;
            const int16_t buttonPressed = buttonCode(event->button());
            const int16_t shift = shiftStateOf(event->modifiers());
            const double x = pixelsToTwips(event->position().toPoint().x());
            const double y = pixelsToTwips(event->position().toPoint().y());
            dispatch(widget, [&] { handler(buttonPressed, shift, x, y); });
            handled = true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton && handlers->pressed) {
            handlers->pressed = false;
            if (handlers->click && widget->rect().contains(event->position().toPoint())) {
                const EventHandler handler = handlers->click;
                dispatch(widget, handler);
                handled = true;
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (handlers->dblClick) {
            const EventHandler handler = handlers->dblClick;
            dispatch(widget, handler);
            handled = true;
        }
        break;
    default: break;
    }
    // Labels, images and frames keep the mouse to themselves; boxes still get it.
    if (handled && guard && guard->focusPolicy() == Qt::NoFocus) {
        event->accept();
        return true;
    }
    return false;
}

bool FormEvents::close(QWidget* window) {
    const QVariant mark = window->property(kFormProperty);
    if (!mark.isValid()) return false;
    const QPointer<Form> form = qobject_cast<Form*>(mark.value<QObject*>());
    // The window stays open: only its form's unload closes it.
    if (!form || form->window_ != window || form->state_ != Form::State::Loaded || isProgramEnding()) return true;
    runEventHandler([form] {
        if (form) form->unload(UnloadMode::CloseBox);
    });
    return true;
}

bool FormEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        ++activationSerial_;
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
        Form* form = Form::of(watched);
        if (!form || form->window_ != watched || !form->handlesEvents() || isProgramEnding()) return false;
        // Late news of a window our code has hidden since.
        if (!form->isVisible()) return false;
        if (pendingActivationHolds() && pending_ != form) return false;  // left over from an earlier show
        if (pending_ == form) pending_ = nullptr;
        activate(form);
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (event->type() == QEvent::FocusIn) focusIn(widget, reason); else focusOut(widget, reason);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        if (watched->isWindowType()) {
            // The user acts: an activation our code asked for is no longer waited for.
            if (event->spontaneous()) pending_ = nullptr;
            serialAtPress_ = activationSerial_;
            return false;
        }
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::KeyPress) return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        return mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return watched->isWidgetType() && mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::ShortcutOverride:
        return watched->isWidgetType() && shortcutOverride(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    case QEvent::Shortcut:
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && !static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return accessKey(button);
        return false;
    case QEvent::Close:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && close(static_cast<QWidget*>(watched))) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::Resize:
        if (watched->isWidgetType()) {
            Form* form = Form::of(watched);
            if (form && form->client_ == watched && form->state_ == Form::State::Loaded) {
                const QPointer<Form> target(form);
                runEventHandler([target] {
                    if (target && target->handlesEvents()) target->Form_Resize();
                });
            }
        }
        return false;
    default:
        return false;
    }
}
