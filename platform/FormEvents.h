#pragma once
// Inside the platform: the one application event filter that turns Qt's events into the events
// of forms and their controls. Windows use Form.h and ControlEvents.h instead.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/ControlEvents.h"
#include "platform/Form.h"

class QAbstractButton;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The handlers of one control that come from events rather than signals; a child of the control.
class ControlHandlers : public QObject {
    Q_OBJECT

public:
    explicit ControlHandlers(QObject* control) : QObject(control) {}

    EventHandler click;
    EventHandler dblClick;
    EventHandler gotFocus;
    EventHandler lostFocus;
    KeyPressHandler keyPress;
    KeyDownHandler keyDown;
    MouseHandler mouseDown;
    bool pressed = false;  // the left button went down on the control
};

ControlHandlers* controlHandlers(QObject* control, bool create);

class FormEvents : public QObject {
    Q_OBJECT

public:
    // Installed as the application's event filter on first use.
    static FormEvents& instance();

    // The property of a form's top-level widget that names its form.
    static const char* const kFormProperty;
    // False for controls of a window that is not loaded (being built, unloaded, or built during
    // the program end); true for every other object.
    static bool handlersEnabled(const QObject* object);
    // Runs the handler through runEventHandler when handlersEnabled(source).
    static bool dispatch(const QObject* source, const std::function<void()>& handler);
    static QWidget* topLevelOf(const QObject* object);

    // Our code showed the form: it becomes our active window (Form_Activate unless it already was).
    void activateFromCode(Form* form);
    // A modal form closed; the form below it becomes active again.
    void returnFromModal(Form* below);
    // The form hid or unloaded.
    void forget(Form* form);
    // A loaded, hidden form is about to be shown: the control that had the focus when it hid
    // holds it no more, so that the focus goes where the showing puts it, else to its first control.
    void showingHidden(Form* form);
    Form* active() const { return active_; }
    // ActivationHold (Form.h): the form's activations are held until the matching release.
    void holdActivations(Form* form, bool queued);
    void releaseActivations(Form* form);
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormEvents() = default;

    void activate(Form* form);
    void focusIn(QWidget* widget, Qt::FocusReason reason);
    void focusOut(QWidget* widget, Qt::FocusReason reason);
    bool keyPress(QWidget* widget, QKeyEvent* event);
    bool tabKey(QWidget* widget, const QKeyEvent& event);
    bool arrowInOptionGroup(QWidget* widget, const QKeyEvent& event);
    bool shortcutOverride(QWidget* widget, QKeyEvent* event);
    bool accessKey(QAbstractButton* button);
    bool mouse(QWidget* widget, QMouseEvent* event);
    bool close(QWidget* window);
    bool pendingActivationHolds() const;
    // True when an ActivationHold takes the form's activation (and notes it when queued).
    bool activationHeld(Form* form);
    // After every Form_Activate: a window with no control holding the focus (none, or one
    // disabled or hidden since) gives it to its first enabled control in tab order.
    void focusFirstControlIfNone(Form* form);

    QPointer<Form> active_;
    QPointer<Form> pending_;  // shown by our code, not yet activated by the desktop
    QElapsedTimer pendingSince_;
    unsigned activationSerial_ = 0;  // counts activation changes of any window
    unsigned serialAtPress_ = 0;
    bool replayingKey_ = false;
};
