#include "platform/EventDispatch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ProgramEnd.h"
#include "shared/core/MessageService.h"
#include "shared/core/RuntimeError.h"

namespace {
constexpr int kErrOutOfMemory = 7;

void showRuntimeError(int number, const std::string& description) {
    showMessage(runtimeErrorText(number, description), Msg::OkOnly);
}

// What runs now, innermost last: handlers and the nested event loops they run.
struct Frame {
    bool loop;
    bool endDecidedBefore;  // the program's end had been decided when it began
};

struct Nesting {
    std::vector<Frame> frames;
    std::vector<std::function<void()>> onceNoHandlerRuns;
};

Nesting& nesting() {
    static Nesting n;
    return n;
}

void push(bool loop) { nesting().frames.push_back({loop, isProgramEnding()}); }

void runOnceNoHandlerRuns() {
    Nesting& n = nesting();
    if (!n.frames.empty()) return;  // the next return of the outermost one posts it again
    while (!n.onceNoHandlerRuns.empty())
        for (const auto& work : std::exchange(n.onceNoHandlerRuns, {})) work();
}

void pop() {
    Nesting& n = nesting();
    n.frames.pop_back();
    // From the event loop, so that the code that ran the outermost handler or loop has returned too.
    if (n.frames.empty() && !n.onceNoHandlerRuns.empty()) {
        if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), runOnceNoHandlerRuns);
        else runOnceNoHandlerRuns();
    }
}

// Thrown where a handler is left for the program's end; caught by its runEventHandler alone.
struct LeftForProgramEnd {};

// Only when the innermost frame is a handler that began before the end: every way from Qt into
// our code is a handler of its own, so the throw reaches that handler's runEventHandler through
// our code alone.
void leaveWhenAHandlerBeganBeforeTheEnd() {
    const auto& frames = nesting().frames;
    if (isProgramEnding() && !frames.empty() && !frames.back().loop && !frames.back().endDecidedBefore)
        throw LeftForProgramEnd{};
}

struct HandlerFrame {
    HandlerFrame() { push(false); }
    ~HandlerFrame() { pop(); }
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;
};
}  // namespace

std::string runtimeErrorText(int number, const std::string& description) {
    return "Run-time error '" + std::to_string(number) + "':\r\r" + description;
}

bool runEventHandler(const std::function<void()>& handler) {
    const HandlerFrame frame;
    std::optional<std::pair<int, std::string>> error;
    try {
        handler();
        return true;
    } catch (const LeftForProgramEnd&) {
        return false;
    } catch (const RuntimeError& e) {
        error.emplace(e.number(), e.description());
    } catch (const std::bad_alloc&) {
        error.emplace(kErrOutOfMemory, "Out of memory");
    }
    try {
        showRuntimeError(error->first, error->second);
    } catch (const LeftForProgramEnd&) {
        // The end came while the error was shown: the handler had stopped already.
    }
    return false;
}

void doEvents() {
    NestedEventLoop loop;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    loop.returned();
}

NestedEventLoop::NestedEventLoop() : endDecidedBefore_(isProgramEnding()) { push(true); }

NestedEventLoop::~NestedEventLoop() {
    if (running_) pop();
}

void NestedEventLoop::returned() {
    if (!running_) return;
    running_ = false;
    pop();
    if (!endDecidedBefore_) leaveWhenAHandlerBeganBeforeTheEnd();
}

int execDialog(QDialog& dialog) {
    NestedEventLoop loop;
    const int result = dialog.exec();
    loop.returned();
    return result;
}

void leaveHandlerForProgramEnd() { leaveWhenAHandlerBeganBeforeTheEnd(); }

bool handlerOrNestedLoopRuns() { return !nesting().frames.empty(); }

void whenNoHandlerRuns(std::function<void()> work) {
    Nesting& n = nesting();
    if (n.frames.empty()) {
        work();
        return;
    }
    n.onceNoHandlerRuns.push_back(std::move(work));
}
