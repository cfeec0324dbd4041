#pragma once
// A window of the program. The object exists for the whole run (one accessor per window returns
// its theForm instance without loading it); its top-level widget and controls exist while it is
// loaded.
//
// Lifetime:
//  - load(): Form_Initialize() once per object, before its first load; then buildControls()
//    creates the window's controls with their design values; then Form_Load(). Touching a control
//    (FormWithControls::ui(), control(), window()), show(), showModal() and hide() load first.
//  - show(): modeless; showModal(): runs a nested event loop until the window is hidden or unloaded.
//  - unload(mode): Form_QueryUnload(cancel, mode), then Form_Unload(cancel); either may cancel.
//    The widget and its controls are destroyed (later, so a handler on the stack is safe), the
//    next use builds them again with their design values; the members of the subclass keep their
//    values. Unloading a window that is not loaded does nothing and does not load it. A query
//    handler that unloads its own window ends the close there (the unload handler runs once).
//  - The title-bar close box unloads with UnloadMode::CloseBox; the window never closes by itself.
//  - Loaded windows are kept in load order: unloadAllForms() unloads them newest first.
//  - Once the program end has been decided (ProgramEnd.h) no window loads or shows: code that
//    touches a control of an unloaded window gets controls that are never shown and run no handlers.
//    An end decided while a handler waits in showModal() leaves that handler as showModal()
//    returns; the windows the end unloads stay, hidden, until every handler has returned
//    (EventDispatch.h).
//
// Events (see also ControlEvents.h): every handler runs through runEventHandler, so a run-time
// error it does not catch is shown and the program goes on. Form_Load and the unload handlers run
// as part of the code that loads or unloads (their errors pass to that code); the close box,
// Form_Activate, Form_Resize and the key handlers are events of their own.
//  - Form_Activate: our windows' activation. It runs when show()/showModal() makes a window the
//    active one of ours, when the desktop activates a window of ours after another of ours was
//    active, and when a modal window closes, for the window that was active below it (before
//    showModal() returns). It does not run when the activation comes back from a message box, a
//    dialog or a viewer that is not a Form, nor from another application.
//  - Form_KeyDown / Form_KeyPress see every key of the window before its controls while
//    keyPreview is on; a handler that sets the code to 0 swallows the key.
//  - Enter presses the default button (unless the focus is on a button, which Enter presses),
//    Esc the cancel button.
//
// Size: a window keeps the size its design gives it; the user can neither resize nor maximise it.
// A window whose controls follow its size opts in with setResizable(true): it may then grow, and
// shrinks no smaller than its design size. Code (resizeWindow) may resize either kind.
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

class QEventLoop;
class QPushButton;
class QWidget;

// Why a window is unloaded, as the unload handlers are told.
enum class UnloadMode : int {
    CloseBox = 0,  // the title-bar close box or the desktop
    Code = 1,      // the program
};

class Form : public QObject {
    Q_OBJECT

public:
    explicit Form(const QString& name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }

    bool isLoaded() const;
    void load();
    // True when the window is no longer loaded afterwards.
    bool unload(UnloadMode mode = UnloadMode::Code);
    void show();
    void showModal();
    void hide();
    // Never loads.
    bool isVisible() const;
    bool isShownModal() const { return modalLoop_ != nullptr; }

    // The top-level window and the client area that holds the controls; both load first.
    QMainWindow* window();
    QWidget* client();
    // A control or menu item by its name; loads first; nullptr when there is none.
    template <class T = QObject>
    T* control(const QString& controlName);

    // Window properties; each load starts from the design values (caption empty, key preview
    // off, no default or cancel button) that buildControls may change. The client size leaves
    // room for the menu bar: set it after the menus.
    void setCaption(const QString& caption);
    QString caption();
    void setClientSizeTwips(double width, double height);
    // Design property, set while the controls are built; off at every load.
    void setResizable(bool on);
    bool isResizable() const { return resizable_; }
    // A new size of the window (without its frame) from code, whether or not the user may resize it.
    void resizeWindow(const QSize& size);
    // In a resizable window, the control (a child of the client area) keeps its distances to the
    // right and bottom edges of the client area, growing with it; the client's controls below it
    // keep their distance to the bottom edge.
    static void growWithWindow(QWidget* control);
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);

    // Shows modal from one of this window's handlers; this window's activation at the return runs
    // once that handler has returned, after what it does with the modal window's answer.
    void showModalQueuingActivation(Form& modal);

    // The loaded form whose window holds this widget or menu item; nullptr for any other.
    static Form* of(const QObject* object);
    // The window of ours that is active (our activation, not the desktop's).
    static Form* activeForm();
    // The window that a message box, question or viewer opened now belongs to: our active window,
    // else the window holding the focus, else the one of our visible windows shown last; nullptr
    // when no window is visible.
    static QWidget* askingWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Loads unless loaded; during the program end, builds controls that are never shown.
    void ensureLoaded();

    virtual void Form_Initialize() {}
    // Creates the controls (children of client, menus on window); positions in twips.
    virtual void buildControls(QMainWindow* window, QWidget* client) = 0;
    // The controls are gone: forget pointers to them.
    virtual void releaseControls() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode) {
        (void)cancel;
        (void)mode;
    }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int16_t& keyCode, int16_t shift) {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_KeyPress(int16_t& keyAscii) { (void)keyAscii; }
    virtual void Form_Resize() {}

private:
    friend class FormEvents;
    friend void releaseAllForms();
    enum class State { NotLoaded, Building, Loaded, Unloading };

    void createWindow();
    void destroyWindow();
    void holdWindowUntilNoHandlerRuns();
    void applySize(const QSize& size);
    void followClientSize();
    void finishUnload();
    bool handlesEvents() const { return state_ == State::Loaded || state_ == State::Unloading; }

    QString name_;
    State state_ = State::NotLoaded;
    bool initialized_ = false;
    unsigned generation_ = 0;
    QPointer<QMainWindow> window_;
    QPointer<QWidget> client_;
    QEventLoop* modalLoop_ = nullptr;
    bool keyPreview_ = false;
    bool resizable_ = false;
    // The client size of the design, and the controls that follow the client's size.
    QSize designClientSize_;
    struct Follower {
        QPointer<QWidget> control;
        QRect design;
        bool grows;
    };
    std::vector<QPointer<QWidget>> growing_;
    std::vector<Follower> followers_;  // taken at the first layout of the client
    unsigned shownSerial_ = 0;  // when show() or showModal() last showed the window
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    // The control that last got the focus (its GotFocus ran), and the one the focus is moving to.
    QPointer<QWidget> logicalFocus_;
    QPointer<QWidget> focusTransit_;
};

template <class T>
T* Form::control(const QString& controlName) {
    QMainWindow* top = window();
    return top ? top->findChild<T*>(controlName) : nullptr;
}

// Holds a window's activations while it lives: the one code of a handler opens a modal window
// with. Form_Activate of the window below a modal window runs as that closes, before showModal()
// returns; under a hold, that activation (any activation of the window) is
//  - Queued: run once the handler has returned, from the event loop, when the window is still
//    our active one;
//  - Dropped: no activation at all (a picker whose answer the handler takes itself).
class ActivationHold {
public:
    enum class Held { Queued, Dropped };
    ActivationHold(Form& form, Held held);
    ~ActivationHold();
    ActivationHold(const ActivationHold&) = delete;
    ActivationHold& operator=(const ActivationHold&) = delete;

private:
    QPointer<Form> form_;
};

// A form whose controls are a struct of pointers, created anew at every load:
//   struct Controls { QLineEdit* txtBal = nullptr; QPushButton* cmdNext = nullptr; };
//   class frmExample : public FormWithControls<Controls> { ... createControls(ui, window, client) ... };
// ui() loads the window first, so `frmExample().ui().txtBal` is always a live control.
template <class Controls>
class FormWithControls : public Form {
public:
    using Form::Form;
    Controls& ui() {
        ensureLoaded();
        return *controls_;
    }

protected:
    virtual void createControls(Controls& ui, QMainWindow* window, QWidget* client) = 0;

private:
    void buildControls(QMainWindow* window, QWidget* client) final {
        controls_ = std::make_unique<Controls>();
        createControls(*controls_, window, client);
    }
    void releaseControls() final { controls_.reset(); }

    std::unique_ptr<Controls> controls_;
};

// How theForm lets renewFormsForTests build a window object again.
void registerFormRenewal(void (*renew)());

// The one object of a window class, made on first use and kept for the run: the body of each
// window's accessor (`frmMain()`).
template <class T>
T& theForm() {
    static T form;
    static const bool renewable = (registerFormRenewal([] {
                                       form.~T();
                                       ::new (static_cast<void*>(&form)) T();
                                   }),
                                   true);
    (void)renewable;
    return form;
}

// The loaded forms, first loaded first.
std::vector<Form*> loadedForms();
// Unloads every loaded form, most recently loaded first; each runs its unload handling (an error
// in one is shown and the others still unload).
void unloadAllForms();
// Destroys the widgets of every form, loaded or not, without running handlers; the objects stay.
void releaseAllForms();
// Deletes widgets whose deletion is pending (call when no event loop will run again).
void flushDeferredDeletes();

// Gives a top-level window the frame of a dialog: a title and a close box, no minimise or maximise
// button. Some window managers draw the buttons of their title layout for every window, disabled
// where the window cannot use them; told that the window is a toolbar window they draw none.
// Call before the window is first shown.
void useDialogFrame(QWidget* window);

// Tests: every form released, no active form, no program end.
void resetFormsForTests();
// Tests: every window object made by theForm is built again in its place, so its members hold
// their start values as in a new run. Call with no window loaded (after resetFormsForTests).
void renewFormsForTests();
