#include "platform/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/EventDispatch.h"
#include "platform/FormEvents.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"

namespace {

// Every form object, and the loaded ones in load order. One static, made before the first form,
// so that it outlives every form, function-static windows included.
struct Registry {
    std::vector<Form*> all;
    std::vector<Form*> loaded;
};

Registry& registry() {
    static Registry forms;
    return forms;
}

std::vector<Form*>& allForms() { return registry().all; }
std::vector<Form*>& loadOrder() { return registry().loaded; }

std::vector<void (*)()>& renewals() {
    static std::vector<void (*)()> all;
    return all;
}

// The frame of a window the user cannot resize: no maximise button.
constexpr Qt::WindowFlags kFixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// Counts the shows of every form, so that the window shown last can be found.
unsigned& showCount() {
    static unsigned count = 0;
    return count;
}

void erase(std::vector<Form*>& forms, Form* form) { forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end()); }

// Deferred, so that a handler may unload the last window and load the next one.
void checkForNoFormsLoaded() {
    if (!endWhenNoFormsLoaded() || !QCoreApplication::instance()) return;
    QTimer::singleShot(0, [] {
        if (endWhenNoFormsLoaded() && loadOrder().empty() && !isProgramEnding()) endProgram();
    });
}

}  // namespace

Form::Form(const QString& name) : name_(name) {
    setObjectName(name);
    allForms().push_back(this);
}

Form::~Form() {
    erase(allForms(), this);
    erase(loadOrder(), this);
    if (!window_) return;
    window_->setProperty(FormEvents::kFormProperty, QVariant::fromValue<QObject*>(nullptr));
    // Without an application the widget cannot be deleted any more; the process is ending.
    if (!QCoreApplication::instance()) return;
    // A form going while an event loop runs below it hands its window to that loop. The one
    // way that happens to the program's own windows is the process ending from inside the loop
    // (the display went away): that loop never runs again, and deleting a window there, after
    // the windowing library's own data has gone, crashes the exit.
    if (QThread::currentThread()->loopLevel() > 0) window_->deleteLater();
    else delete window_.data();
}

bool Form::isLoaded() const { return state_ == State::Loaded || state_ == State::Unloading; }

bool Form::isVisible() const { return isLoaded() && window_ && window_->isVisible(); }

void Form::createWindow() {
    FormEvents::instance();
    auto* top = new QMainWindow;
    top->setObjectName(name_);
    top->setWindowFlags(kFixedFrame);
    top->setAttribute(Qt::WA_DeleteOnClose, false);
    top->setProperty(FormEvents::kFormProperty, QVariant::fromValue<QObject*>(this));
    auto* area = new QWidget(top);
    area->setObjectName(name_ + QStringLiteral("_client"));
    area->installEventFilter(this);
    top->setCentralWidget(area);
    window_ = top;
    client_ = area;
    keyPreview_ = false;
    resizable_ = false;
    designClientSize_ = QSize();
    growing_.clear();
    followers_.clear();
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    logicalFocus_ = nullptr;
    focusTransit_ = nullptr;

    const State before = state_;
    state_ = State::Building;
    try {
        buildControls(top, area);
    } catch (...) {
        state_ = before;
        destroyWindow();
        throw;
    }
    state_ = before;
}

void Form::destroyWindow() {
    if (!window_) return;
    if (isProgramEnding() && handlerOrNestedLoopRuns()) {
        holdWindowUntilNoHandlerRuns();
        return;
    }
    QPointer<QMainWindow> top = window_;
    window_ = nullptr;
    client_ = nullptr;
    // Events still on their way to the old widgets find no form any more.
    top->setProperty(FormEvents::kFormProperty, QVariant::fromValue<QObject*>(nullptr));
    releaseControls();
    logicalFocus_ = nullptr;
    focusTransit_ = nullptr;
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    keyPreview_ = false;
    top->hide();
    top->deleteLater();
}

// A handler may hold this window's controls while the end unloads it: they stay, hidden and
// without events, until it has returned or been left.
void Form::holdWindowUntilNoHandlerRuns() {
    window_->hide();
    const QPointer<Form> form(this);
    const QPointer<QMainWindow> held = window_;
    whenNoHandlerRuns([form, held] {
        if (form && held && form->window_ == held && !form->isLoaded()) form->destroyWindow();
    });
}

void Form::load() {
    if (state_ != State::NotLoaded || isProgramEnding()) return;
    if (!initialized_) {
        initialized_ = true;
        Form_Initialize();
        if (state_ != State::NotLoaded || isProgramEnding()) return;
    }
    destroyWindow();  // controls built during the end of an earlier run are not reused
    createWindow();
    state_ = State::Loaded;
    ++generation_;
    loadOrder().push_back(this);
    Form_Load();
}

void Form::ensureLoaded() {
    if (state_ != State::NotLoaded) return;
    if (!isProgramEnding()) {
        load();
        return;
    }
    if (!window_) createWindow();
}

bool Form::unload(UnloadMode mode) {
    if (state_ != State::Loaded) return state_ == State::NotLoaded;
    const unsigned generation = generation_;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (generation_ != generation || state_ != State::Loaded) return true;  // the handler unloaded it
    if (cancel) return false;

    state_ = State::Unloading;
    try {
        Form_Unload(cancel);
    } catch (...) {
        // Unless the program's end released the window meanwhile.
        if (state_ == State::Unloading) state_ = State::Loaded;
        throw;
    }
    if (cancel) {
        state_ = State::Loaded;
        return false;
    }
    finishUnload();
    return true;
}

void Form::finishUnload() {
    erase(loadOrder(), this);
    FormEvents::instance().forget(this);
    if (modalLoop_) modalLoop_->quit();
    destroyWindow();
    state_ = State::NotLoaded;
    ++generation_;
    checkForNoFormsLoaded();
}

void Form::show() {
    if (isProgramEnding()) return;
    FormEvents::instance().showingHidden(this);
    ensureLoaded();
    if (!isLoaded() || !window_) return;
    shownSerial_ = ++showCount();
    window_->show();
    window_->raise();
    window_->activateWindow();
    FormEvents::instance().activateFromCode(this);
}

void Form::showModal() {
    if (isProgramEnding()) {
        leaveHandlerForProgramEnd();
        return;
    }
    FormEvents::instance().showingHidden(this);
    ensureLoaded();
    if (!isLoaded() || !window_ || modalLoop_) return;
    const QPointer<Form> below = FormEvents::instance().active();
    if (window_->isVisible()) window_->hide();  // modality takes effect at the next show
    window_->setWindowModality(Qt::ApplicationModal);
    shownSerial_ = ++showCount();
    window_->show();
    window_->raise();
    window_->activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    const unsigned generation = generation_;
    NestedEventLoop nested;
    FormEvents::instance().activateFromCode(this);
    if (generation_ == generation && window_ && window_->isVisible() && !isProgramEnding())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    if (generation_ == generation && window_) {
        if (window_->isVisible()) window_->hide();
        window_->setWindowModality(Qt::NonModal);
    }
    if (below && below != this) FormEvents::instance().returnFromModal(below);
    nested.returned();
}

void Form::showModalQueuingActivation(Form& modal) {
    const ActivationHold hold(*this, ActivationHold::Held::Queued);
    modal.showModal();
}

ActivationHold::ActivationHold(Form& form, Held held) : form_(&form) {
    FormEvents::instance().holdActivations(&form, held == Held::Queued);
}

ActivationHold::~ActivationHold() {
    if (form_) FormEvents::instance().releaseActivations(form_);
}

void Form::hide() {
    ensureLoaded();
    if (!window_) return;
    window_->hide();
    FormEvents::instance().forget(this);
    if (modalLoop_) modalLoop_->quit();
}

QMainWindow* Form::window() {
    ensureLoaded();
    return window_;
}

QWidget* Form::client() {
    ensureLoaded();
    return client_;
}

void Form::setCaption(const QString& caption) {
    if (QMainWindow* top = window()) top->setWindowTitle(caption);
}

QString Form::caption() {
    QMainWindow* top = window();
    return top ? top->windowTitle() : QString();
}

void Form::setClientSizeTwips(double width, double height) {
    QMainWindow* top = window();
    if (!top) return;
    const int menuHeight = top->menuWidget() ? top->menuWidget()->sizeHint().height() : 0;
    designClientSize_ = QSize(twipsToPixels(width), twipsToPixels(height));
    applySize(QSize(designClientSize_.width(), designClientSize_.height() + menuHeight));
}

void Form::applySize(const QSize& size) {
    if (resizable_) {
        window_->setMinimumSize(size);
        window_->resize(size);
    } else {
        window_->setFixedSize(size);
    }
}

void Form::setResizable(bool on) {
    QMainWindow* top = window();
    if (!top) return;
    resizable_ = on;
    if (on) {
        top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        top->setMinimumSize(top->size());
    } else {
        top->setFixedSize(top->size());
    }
    // Only a window with the frame of the design gets one; a dialog frame stays as it is.
    if ((top->windowFlags() & Qt::WindowType_Mask) == Qt::Window)
        top->setWindowFlag(Qt::WindowMaximizeButtonHint, on);
}

void Form::resizeWindow(const QSize& size) {
    QMainWindow* top = window();
    if (!top) return;
    // Code may make a resizable window smaller than its design.
    if (resizable_) window_->setMinimumSize(window_->minimumSize().boundedTo(size));
    applySize(size);
}

void Form::setDefaultButton(QPushButton* button) { defaultButton_ = button; }
void Form::setCancelButton(QPushButton* button) { cancelButton_ = button; }

Form* Form::of(const QObject* object) {
    QWidget* top = FormEvents::topLevelOf(object);
    if (!top) return nullptr;
    auto* form = qobject_cast<Form*>(top->property(FormEvents::kFormProperty).value<QObject*>());
    return (form && form->window_ == top && form->isLoaded()) ? form : nullptr;
}

Form* Form::activeForm() { return FormEvents::instance().active(); }

void Form::growWithWindow(QWidget* control) {
    QWidget* top = control ? control->window() : nullptr;
    // The form is named on its window before its controls are built.
    auto* form = top ? qobject_cast<Form*>(top->property(FormEvents::kFormProperty).value<QObject*>()) : nullptr;
    if (!form || form->window_ != top || control->parentWidget() != form->client_) return;
    form->growing_.push_back(control);
    form->followers_.clear();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == client_ && client_) followClientSize();
    return QObject::eventFilter(watched, event);
}

void Form::followClientSize() {
    if (growing_.empty() || !designClientSize_.isValid()) return;
    if (followers_.empty()) {
        // The controls still stand where the design put them.
        for (const QPointer<QWidget>& control : growing_) {
            if (!control) continue;
            followers_.push_back({control, control->geometry(), true});
            for (QObject* child : client_->children()) {
                auto* below = qobject_cast<QWidget*>(child);
                if (below && below != control && below->geometry().top() > control->geometry().bottom())
                    followers_.push_back({below, below->geometry(), false});
            }
        }
    }
    const QSize grown = client_->size() - designClientSize_;
    for (const Follower& f : followers_) {
        if (!f.control) continue;
        if (f.grows)
            f.control->resize((f.design.size() + grown).expandedTo(QSize(0, 0)));
        else
            f.control->move(f.design.left(), f.design.top() + grown.height());
    }
}

QWidget* Form::askingWindow() {
    if (Form* active = activeForm(); active && active->isVisible()) return active->window_;
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window()->isVisible()) return focus->window();
    Form* latest = nullptr;
    for (Form* form : loadOrder())
        if (form->isVisible() && (!latest || form->shownSerial_ > latest->shownSerial_)) latest = form;
    return latest ? latest->window_.data() : nullptr;
}

std::vector<Form*> loadedForms() { return loadOrder(); }

void unloadAllForms() {
    auto forms = loadOrder();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const auto& current = loadOrder();
        if (std::find(current.begin(), current.end(), *it) == current.end()) continue;
        // One window's failing unload handler does not keep the others loaded.
        Form* form = *it;
        runEventHandler([form] { form->unload(UnloadMode::Code); });
    }
}

void releaseAllForms() {
    for (Form* form : allForms()) {
        if (form->modalLoop_) form->modalLoop_->quit();
        form->destroyWindow();
        form->state_ = Form::State::NotLoaded;
        // A released window starts afresh: its next use initialises it again.
        form->initialized_ = false;
        ++form->generation_;
        FormEvents::instance().forget(form);
    }
    loadOrder().clear();
}

void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void useDialogFrame(QWidget* window) {
    constexpr Qt::WindowFlags frame = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(frame);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The X11 platform reads the window type when the flags of an existing window change.
        constexpr int kToolbarWindowType = 0x8;
        window->winId();
        window->windowHandle()->setProperty("_q_xcb_wm_window_type", kToolbarWindowType);
    }
    window->setWindowFlags(frame | Qt::CustomizeWindowHint);
}

void registerFormRenewal(void (*renew)()) { renewals().push_back(renew); }

void renewFormsForTests() {
    for (size_t i = 0; i < renewals().size(); ++i) renewals()[i]();
}

void resetFormsForTests() {
    releaseAllForms();
    flushDeferredDeletes();
    FormEvents::instance().reset();
    resetProgramEndForTests();
}
