// A seeded random walk through the real windows of both wings, from the title screen on: what an
// examiner can do on the window on top, one action at a time, with the program's health checked
// after each. A failure prints the seed and the actions, so that the walk can be replayed:
//   APY_WALK_SEED=7 APY_WALK_ACTIONS=100000 app_tests --gtest_filter='SeededWalk.*'
// APY_WALK_WATCHDOG_MS changes the 2 s a single action may take; APY_WALK_VERBOSE=1 prints the
// actions of a walk that passed too. Without APY_WALK_SEED it walks seeds 1 to 3 for 2,000
// actions and checks that every window was reached; CTest also walks seeds on their own for
// longer (APY_WALK_SEEDS and APY_WALK_ACTIONS in tests/CMakeLists.txt).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <unistd.h>

#include "app/frmSplash.h"
#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/PrintService.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/frmCalendar.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// Answers every message box with one of its own buttons, chosen by the walk.
class WalkMessages : public RecordingMessageService {
public:
    // Null outside a walk, in which case show() only records and answers as its base class does.
    // The engine belongs to the running Walk, so it has to be set back to null before that walk is
    // destroyed.
    std::mt19937* rng = nullptr;
    int show(const std::string& prompt, int style, const std::string& title) override {
        // An answer is drawn only when none is waiting, so one queued beforehand is used first.
        if (rng && answers.empty()) answers.push_back(pick(style));
        return RecordingMessageService::show(prompt, style, title);
    }

private:
    int pick(int style) {
        static const std::map<int, std::vector<int>> buttons = {
            {Msg::OkOnly, {Msg::Ok}},
            {Msg::OkCancel, {Msg::Ok, Msg::Cancel}},
            {Msg::AbortRetryIgnore, {Msg::Abort, Msg::Retry, Msg::Ignore}},
            {Msg::YesNoCancel, {Msg::Yes, Msg::No, Msg::Cancel}},
            {Msg::YesNo, {Msg::Yes, Msg::No}},
            {Msg::RetryCancel, {Msg::Retry, Msg::Cancel}},
        };
        // The low three bits of the style say which buttons the box has; the mask drops the icon
        // and default-button bits. A value not in the table is treated as a box with OK alone.
        const auto found = buttons.find(style & 7);
        const std::vector<int>& choice = found == buttons.end() ? buttons.at(Msg::OkOnly) : found->second;
        // The standard leaves the algorithm of uniform_int_distribution to the library, so a seed
        // replays the same walk only with the same standard library.
        return choice[std::uniform_int_distribution<size_t>(0, choice.size() - 1)(*rng)];
    }
};

// Installs the service on the first call and hands out the same object afterwards. The installed
// service owns it and this function keeps a bare pointer, so installing another message service in
// between would leave that pointer dangling.
WalkMessages& walkMessages() {
    static WalkMessages* service = [] {
        auto owned = std::make_unique<WalkMessages>();
        WalkMessages* raw = owned.get();
        installMessageService(std::move(owned));
        // The recording service knows the installed one by its first message.
        raw->RecordingMessageService::show("", Msg::OkOnly, "");
        // The empty message above was only for registration; left in, it would be checked as if
        // the program had shown it.
        raw->messages.clear();
        return raw;
    }();
    return *service;
}

// The Save As dialog: Cancel, a name in the data folder (one with markup characters too), or a
// folder that is not there.
class WalkSaveDialog : public FileDialogService {
public:
    // Keeps a reference to the walk's engine, so this service must be replaced before the walk
    // goes away, as run() does at its end.
    explicit WalkSaveDialog(std::mt19937& rng) : rng_(rng) {}
    std::optional<QString> getSaveFileName(QWidget*, const SaveDialogRequest& request) override {
        const QString data = QString::fromStdString(ModMain().SessionState.gDataPath);
        // The default case keeps only the file name of the program's suggestion and puts it in the
        // data folder, so a walk never saves to whatever folder the program had in mind, and
        // checkReports() finds the file.
        switch (rng_() % 5) {
        case 0: return std::nullopt;
        case 1: return data + "/saved copy.htm";
        case 2: return data + "/A&B <saved>.html";
        case 3: return data + "/no such folder/saved.htm";
        default: return data + "/" + QFileInfo(request.fileName).fileName();
        }
    }

private:
    std::mt19937& rng_;
};

// Every window of both wings; the help viewer is optional.
const char* const kWindows[] = {
    "frmSplash", "frmMain", "frmAbout", "frmCalendar", "frmAcctAdvertAPY", "frmAcctTieredAB",
    "frmAcctRegularStepped", "frmDisplayResultsweb", "frmStatementUseandSelect", "frmCallStatement",
    "frmInterestbyDay", "frmDisplayResultsStatement", "frmInterestReport",
};

// Unset and empty both give the fallback. Text that is not a number gives 0, as atoi does, not the
// fallback.
int envNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

QString randomText(std::mt19937& rng) {
    static const QString pieces[] = {"0", "1", "5", "9", "-", ".", "/", "a", "Z", "q", "^", "<", "&", " ",
                                     "<q>", "&amp", "^^", "é", "€", "日", "\u00a0"};
    std::uniform_int_distribution<int> length(1, 12);
    int n = length(rng);
    // One text in ten is 300 characters long, to go far beyond what an entry box expects.
    if (rng() % 10 == 0) n = 300;
    QString text;
    while (text.size() < n) text += pieces[rng() % std::size(pieces)];
    // A piece can hold several characters and overshoot the length: with n = 2, "a" followed by
    // "&amp" makes five, and the cut leaves "a&".
    return text.left(n);
}

// A value the box is likely to accept, so that the walk gets past the entry checks.
QString plausibleValue(const QString& box, std::mt19937& rng) {
    // Draws one of the listed texts; the list must not be empty, since its size is the divisor.
    auto one = [&rng](std::initializer_list<const char*> values) {
        return QString(*(values.begin() + rng() % values.size()));
    };
    const QString name = box.toLower();
    // Now and then an edge the entry rules must turn away or carry through.
    if (rng() % 6 == 0) {
        if (name.contains("date"))
            return one({"02-30-2024", "12-31-9999", "01-01-1900", "01-01-0100", "13-01-2024", "00-00-0000",
                        "02-29-2023"});
        if (name.contains("drf") || name.contains("factor")) return one({"1/0", "1/99999", "1/1", "1/", "/365"});
        return one({"0", "-1", "-0", "99999999999", "999999999999999999999", "0.01", "0.001", ".", "-", "96", "97",
                    "1000000000", "99.99", "100"});
    }
    // The first match wins, so the order of these tests counts. txtIntAmt also contains "txtint"
    // and would get a rate if the amounts were not tested first; txtDailyRateFactor contains
    // "rate" but must get a fraction such as 1/365; an account number must be caught before the
    // plain "num".
    if (name.contains("date")) return one({"01-01-2024", "01-31-2024", "02-29-2024", "12-31-2024", "06-15-2023"});
    if (name.contains("year")) return one({"2024", "2023"});
    if (name.contains("month")) return one({"1", "6", "12"});
    if (name.contains("ledgerdays") || name.contains("coldays")) return one({"30", "31", "365", "1", "0"});
    if (name.contains("term")) return one({"365", "12", "30", "1", "0"});
    if (name.contains("name") || name.contains("inst") || name.contains("acctnum"))
        return one({"A & B <Savings>", "First Bank", "R&D \"5\" <i>x</i>"});
    if (name.contains("drf") || name.contains("factor")) return one({"1/365", "1/360"});
    if (name.contains("intamt")) return one({"10.00", "4.11", "51.27"});
    if (name.contains("min")) return one({"0.00", "0", "50.00"});
    if (name.contains("apy") || name.contains("txtint") || name.contains("rate"))
        return one({"5", "5.13", "4.75", "0.5", "12.87"});
    if (name.contains("period") || name.contains("num") || name.contains("compounding") || name.contains("tiers"))
        return one({"1", "2", "4", "12"});
    return one({"1000", "2500.00", "15000", "10.00", "5000", "30"});
}

// Drives the program from timer ticks in the Qt event loop. An action that opens a modal window
// does not return from act() until that window closes, so ticks nest: the inner ones run in the
// modal window's own loop and the outer one finishes its checks afterwards. One engine feeds the
// actions, the message answers and the Save As answers, which is what lets a seed replay them
// together.
class Walk : public QObject {
public:
    Walk(unsigned seed, int actions) : seed_(seed), actionsLeft_(actions), rng_(seed) {}

    // Runs the walk to its end; false on a failure (already reported).
    bool run(std::set<QString>& seen) {
        // The message service outlives the walks, so its engine is set anew here and its leftovers
        // are cleared below; messagesChecked_ starts at 0 and counts from an empty list.
        walkMessages().rng = &rng_;
        installFileDialogService(std::make_unique<WalkSaveDialog>(rng_));
        printing_ = &installScriptedPrinting();
        walkMessages().messages.clear();
        walkMessages().answers.clear();
        startProgram();
        std::atomic<bool> running{true};
        // Stamped after the program has started and before the watchdog runs, so that start-up
        // time does not count as a hung action.
        lastProgress_ = now();
        // A separate thread is needed because an action that hangs blocks the Qt thread, and no
        // timer there would fire. It looks every 50 ms, so a hang is noticed slightly after the
        // limit.
        std::thread watchdog([this, &running] {
            const long limit = envNumber("APY_WALK_WATCHDOG_MS", 2000);
            while (running) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // The flag is read again after the sleep, since the walk may have ended meanwhile.
                if (running && now() - lastProgress_ > limit) {
                    std::lock_guard<std::mutex> lock(logMutex_);
                    std::fprintf(stderr, "walk seed %u: an action did not return within %ld ms\n", seed_, limit);
                    printLog();
                    std::fflush(stderr);
                    // The hung Qt thread cannot be unwound or joined, so the process ends at once
                    // without destructors or exit handlers. That is why stderr is flushed first.
                    _exit(3);
                }
            }
        });
        // Queued before the loop starts; the first tick runs once exec() is processing events.
        QTimer::singleShot(0, this, [this] { tick(); });
        loop_.exec();
        // The thread holds a reference to this local flag and uses the log, so it has to be
        // stopped and joined before run() returns. The join can take up to one 50 ms sleep.
        running = false;
        watchdog.join();
        // From here to the two installs below, the services that refer to this walk's engine are
        // cut loose, because they would otherwise outlive it.
        walkMessages().rng = nullptr;
        installScriptedFileDialogs();
        installScriptedPrinting();
        if (envNumber("APY_WALK_VERBOSE", 0)) {
            std::lock_guard<std::mutex> lock(logMutex_);
            printLog();
        }
        seen.insert(seen_.begin(), seen_.end());
        HelpService::closeAll();
        resetFormsForTests();
        resetExitForTests();
        processEvents();
        return !failed_;
    }

    std::set<QString> seen_;
    int restarts() const { return restarts_; }

private:
    // The steady clock is used so that a change of the system time cannot look like a hung action.
    static long now() {
        using namespace std::chrono;
        return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    // Serves both the first start and each restart after the program has ended. The old windows
    // and exit state go before the shared state is reset, and the settings come after that reset,
    // which would otherwise wipe them. The title screen is shown last, with all of it in place.
    void startProgram() {
        HelpService::closeAll();
        resetFormsForTests();
        resetExitForTests();
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        const QString data = documentsFolder() + "/CorvaneWin21";
        QDir().mkpath(data);
        ModMain().SessionState.gDataPath = data.toStdString();
        setEndWhenNoFormsLoaded(true);
        ended_ = false;
        // The handler only raises a flag, as it may be called in the middle of an action whose
        // window is still in use. tick() does the restart later, from the outer loop.
        setProgramEndHandler([this] { ended_ = true; });
        frmSplash().show();
        note("start: title screen");
    }

    // Takes the lock because the watchdog thread may print the log at any moment.
    void note(const std::string& what) {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.push_back(what);
    }

    // The caller must hold logMutex_. Locking it here too would deadlock, since a std::mutex
    // cannot be locked twice by one thread.
    void printLog() const {
        std::fprintf(stderr, "walk seed %u, %zu actions (replay: APY_WALK_SEED=%u APY_WALK_ACTIONS=%d):\n", seed_,
                     log_.size(), seed_, done_);
        for (size_t i = 0; i < log_.size(); ++i) std::fprintf(stderr, "  %zu %s\n", i, log_[i].c_str());
    }

    // Reports the first failure and ignores later ones, which are often its consequences. It does
    // not stop anything itself: the next tick sees failed_ and unwinds. It takes logMutex_, so it
    // must not be called with that lock held.
    void fail(const std::string& why) {
        if (failed_) return;
        failed_ = true;
        std::lock_guard<std::mutex> lock(logMutex_);
        printLog();
        ADD_FAILURE() << "walk seed " << seed_ << " after action " << done_ << ": " << why;
    }

    // Counts the forms shown modally, which tells tick() whether an action has opened a window of
    // its own and is waiting in it.
    static int modalDepth() {
        int depth = 0;
        for (Form* form : loadedForms())
            if (form->isShownModal()) ++depth;
        return depth;
    }

    static QString nameOf(QWidget* top) {
        if (Form* form = Form::of(top)) return form->name();
        if (qobject_cast<HelpViewer*>(top)) return "help viewer";
        return top->objectName().isEmpty() ? QString(top->metaObject()->className()) : top->objectName();
    }

    // Only forms and help viewers count; other top-level widgets, such as an open menu, do not
    // keep the program looking alive.
    static std::vector<QWidget*> visibleWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (Form::of(w) || qobject_cast<HelpViewer*>(w))) shown.push_back(w);
        return shown;
    }

    // A modal window goes first because Qt blocks input to the others. Without one the active
    // window is taken, and when none of the visible windows is active, one of them is drawn. Null
    // means that nothing is visible.
    QWidget* windowOnTop() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        const auto shown = visibleWindows();
        if (shown.empty()) return nullptr;
        QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible() && std::find(shown.begin(), shown.end(), active) != shown.end())
            return active;
        return shown[rng_() % shown.size()];
    }

    // One action; the next one is queued first, so that it runs inside a modal window's loop.
    void tick() {
        // A tick queued before the end may still arrive after it; it must neither act nor queue
        // another.
        if (finished_) return;
        const int depth = modalDepth();
        // An action begun at depth 0 that is merely running events still sees depth 0, so the tick
        // waits. Once it has opened a modal window the depth is 1, greater than 0, and the walk
        // goes on inside that window.
        if (busy_ && depth <= busyDepth_) {
            // Inside an action's own event processing: the next action waits for it.
            QTimer::singleShot(1, this, [this] { tick(); });
            return;
        }
        if (failed_ || actionsLeft_ <= 0) {
            unwind();
            return;
        }
        // Reached only when a tick goes on to do something. The waiting ticks above leave the
        // stamp alone, so an action that spins in its own event processing is still caught by the
        // watchdog.
        lastProgress_ = now();
        if (ended_) {
            // The program must not be restarted while outer actions are on the stack, since
            // startProgram() resets the windows they are using. Unwinding comes back here until
            // the depth is 0 and nothing is busy.
            if (depth > 0 || busy_) {
                unwind();
                return;
            }
            ++restarts_;
            startProgram();
        }
        QTimer::singleShot(0, this, [this] { tick(); });
        QWidget* top = windowOnTop();
        if (!top) {
            processEvents();
            // Events are run first because the end of the program may still be on its way after
            // the last window has closed.
            if (!ended_ && visibleWindows().empty()) fail("no window is visible and the program did not end");
            return;
        }
        const QString window = nameOf(top);
        seen_.insert(window);
        // Saved because a tick nested inside act() overwrites both with its own values; an outer
        // action gets its own back when the inner one returns.
        const bool wasBusy = busy_;
        const int wasDepth = busyDepth_;
        busy_ = true;
        busyDepth_ = depth;
        // The print dialog prints into a PDF file now and then, else it is cancelled.
        printing_->answers.clear();
        if (rng_() % 4 == 0) printing_->answers.push_back(QDir::homePath() + "/walk-print.pdf");
        // Counted before the action runs, so that nested ticks draw on the same budget and cannot
        // exceed it.
        --actionsLeft_;
        ++done_;
        act(top);
        busy_ = wasBusy;
        busyDepth_ = wasDepth;
        lastProgress_ = now();
        // Uses the name taken before the action, since the window may be gone by now. A nested
        // tick has already checked the messages that came up by its own end, under its own
        // window's name.
        checkMessages(window);
        checkReports();
    }

    // Closes modal windows one by one until the walk is back at the outer loop.
    void unwind() {
        if (modalDepth() > 0 || busy_) {
            // Hiding a modal form ends its loop, which lets the act() call that opened it return.
            // Only the topmost goes in each pass; the tick queued below comes back for the next.
            if (QWidget* modal = QApplication::activeModalWidget())
                if (Form* form = Form::of(modal)) form->hide();
            QTimer::singleShot(1, this, [this] { tick(); });
            return;
        }
        finished_ = true;
        loop_.quit();
    }

    // Collects what can be done on this window now, each with a weight, then draws one and runs
    // it. The list is built anew for each action because the action before may have changed,
    // enabled or removed any control.
    void act(QWidget* top) {
        const QString window = nameOf(top);
        std::vector<std::pair<int, std::function<void()>>> choices;  // weight, action
        auto offer = [&choices](int weight, std::function<void()> action) { choices.emplace_back(weight, action); };
        // Holds a reference to the local window name. That is enough because the chosen action
        // runs before act() returns, even if the window it names is destroyed meanwhile.
        auto label = [this, &window](const QString& what) { note((window + ": " + what).toStdString()); };

        // Buttons, option buttons, check boxes and calendar images.
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // The last condition leaves out buttons of other windows that are merely children of
            // this one.
            if (!button->isVisibleTo(top) || !button->isEnabled() || button->window() != top) continue;
            const QString name = button->objectName();
            const bool onward = name.contains("Next") || name.contains("Calculate") || name == "cmdOK" ||
                                name.contains("Continue") || name.contains("Statement") || name.contains("AcctAdv") ||
                                name.contains("Detail") || name.contains("Daily") || name.contains("Report");
            const bool away = name.contains("Exit") || name.contains("Cancel") || name.contains("Quit");
            const bool option = !qobject_cast<QPushButton*>(button);
            // The weights push the walk deeper: cmdNext gets 20, an exit 1, an option button 2 and
            // a plain button 4. With even odds it would leave most windows before reaching the
            // reports. A name that fits both onward and away counts as onward.
            offer(onward ? 20 : away ? 1 : option ? 2 : 4, [=, this] {
                label("click " + name);
                clickOn(button);
            });
        }
        for (QLabel* image : top->findChildren<QLabel*>()) {
            if (!image->objectName().startsWith("ImgCalendar") || !image->isVisibleTo(top) || !image->isEnabled())
                continue;
            offer(10, [=, this] {
                label("click " + image->objectName());
                clickOn(image);
            });
        }
        // Menu items.
        if (auto* main = qobject_cast<QMainWindow*>(top); main && main->menuWidget()) {
            std::vector<QAction*> items;
            // Goes down into submenus and gathers only the items that do something when triggered.
            // It is a std::function so that it can call itself.
            std::function<void(QMenu*)> collect = [&](QMenu* menu) {
                for (QAction* a : menu->actions()) {
                    if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
                    if (a->menu()) collect(a->menu());
                    else items.push_back(a);
                }
            };
            // An entry of the menu bar without a menu of its own is an item in itself and is
            // offered directly.
            for (QAction* a : main->menuWidget()->actions())
                if (a->menu() && a->isEnabled() && a->isVisible()) collect(a->menu());
                else if (!a->menu() && a->isEnabled() && a->isVisible() && !a->isSeparator()) items.push_back(a);
            for (QAction* a : items) {
                const QString name = a->objectName().isEmpty() ? a->text() : a->objectName();
                offer(1, [=, this] {
                    label("menu " + name);
                    QPointer<QAction> guard(a);
                    if (guard) guard->trigger();
                    processEvents();
                });
            }
        }
        // Boxes: a click into one, then text into the focused box.
        std::vector<QWidget*> boxes;
        // The edit field inside an editable combo box is left out, because the combo box itself is
        // already in the list.
        for (QWidget* w : top->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisibleTo(top) &&
                w->isEnabled() && w->window() == top && !qobject_cast<QComboBox*>(w->parentWidget()))
                boxes.push_back(w);
        if (!boxes.empty())
            offer(16, [=, this] {
                label("fill the boxes");
                // Typing into one box can close the window and destroy the rest, so the boxes are
                // held by pointers that turn null. A combo box gives a null entry from the start
                // and is skipped below.
                std::vector<QPointer<QLineEdit>> edits;
                for (QWidget* box : boxes) edits.emplace_back(qobject_cast<QLineEdit*>(box));
                for (const QPointer<QLineEdit>& edit : edits) {
                    // One box in ten is left as it is, so that the program also meets incomplete
                    // entries.
                    if (!edit || edit->isReadOnly() || !edit->isVisible() || !edit->isEnabled() || rng_() % 10 == 0)
                        continue;
                    // Another window has become modal and would block input to these boxes, so the
                    // filling ends here.
                    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != top) return;
                    const QString value = plausibleValue(edit->objectName(), rng_);
                    note(("  " + edit->objectName() + " := " + value).toStdString());
                    edit->setFocus();
                    processEvents();
                    // Gaining the focus runs the program's own code, which may have moved it
                    // elsewhere or removed the box; typing would then go to the wrong place.
                    if (!edit || !edit->hasFocus()) continue;
                    edit->selectAll();
                    typeKeys(edit, value);
                }
            });
        for (QWidget* box : boxes)
            offer(2, [=, this] {
                label("click into " + box->objectName());
                clickOn(box);
            });
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == top) {
            if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && !edit->isReadOnly()) {
                offer(10, [=, this] {
                    const QString value = plausibleValue(edit->objectName(), rng_);
                    label("type plausible into " + edit->objectName() + ": " + value);
                    edit->selectAll();
                    const QPointer<QWidget> window(top);
                    typeKeys(edit, value);
                    // Leaves the box in half the cases, to set off the checks on losing the focus.
                    // The window is tested first because typing may have closed it.
                    if (window && window->isVisible() && rng_() % 2) pressTab(window);
                });
                offer(4, [=, this] {
                    const QString value = randomText(rng_);
                    label("type into " + edit->objectName() + ": " + value);
                    // Half the time the text replaces the content, otherwise it goes in at the
                    // cursor and mixes with what is there.
                    if (rng_() % 2) edit->selectAll();
                    typeKeys(edit, value);
                });
            }
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space}) {
                offer(1, [=, this] {
                    label("key " + QString::number(key, 16) + " on " + focus->objectName());
                    pressKey(focus, key);
                });
            }
        }
        offer(3, [=, this] {
            label("Tab");
            pressTab(top);
        });
        offer(2, [=, this] {
            label("Shift+Tab");
            pressTab(top, true);
        });
        offer(3, [=, this] {
            label("Enter");
            pressKey(top, Qt::Key_Return);
        });
        offer(1, [=, this] {
            label("Esc");
            pressKey(top, Qt::Key_Escape);
        });
        // The help viewer is a side trip.
        const bool viewer = qobject_cast<HelpViewer*>(top) != nullptr;
        // Weight 20 gets the walk out of the help viewer soon; on other windows closing is rare,
        // so that it does not cut the path short.
        offer(viewer ? 20 : 1, [=, this] {
            label("close box");
            top->close();
            processEvents();
        });
        // The date picker: a day chosen and accepted, or a key held down.
        if (Form::of(top) == &frmCalendar()) {
            offer(4, [=, this] {
                static const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down,
                                               Qt::Key_Home, Qt::Key_End};
                const Qt::Key key = keys[rng_() % std::size(keys)];
                // Between 1 and 300 presses, enough to carry the date far from where it began; the
                // loop ends early if the grid disappears.
                const int times = 1 + static_cast<int>(rng_() % 300);
                const Qt::KeyboardModifiers mods = rng_() % 3 == 0 ? Qt::ControlModifier : Qt::NoModifier;
                label("hold key " + QString::number(key, 16) + (mods ? " with Ctrl" : "") + " x" +
                      QString::number(times));
                const QPointer<QWidget> grid(frmCalendar().ui().picMonth);
                for (int i = 0; i < times && grid && grid->isVisible(); ++i) pressKey(grid, key, mods);
            });
            offer(12, [=, this] {
                // Years 2000 to 2039. Days stop at 28, so that the date exists in every month.
                const DayNumber day = dateFromYmd(2000 + rng_() % 40, 1 + rng_() % 12, 1 + rng_() % 28);
                label("pick day " + QString::number(day));
                frmCalendar().Move_To_Date(day);
                pressKey(frmCalendar().ui().picMonth, Qt::Key_Return);
            });
        }

        int total = 0;
        for (const auto& c : choices) total += c.first;
        // The total is at least 10, since Tab, Shift+Tab, Enter, Esc and the close box are offered
        // on any window, so the range is never empty. With weights 20, 4 and 1 a draw of 21 passes
        // the first choice, leaves 1, and falls within the 4 of the second.
        int chosen = std::uniform_int_distribution<int>(0, total - 1)(rng_);
        for (const auto& c : choices) {
            if (chosen < c.first) {
                c.second();
                return;
            }
            chosen -= c.first;
        }
    }

    // Keys into the box, one by one, whatever the box does with the focus meanwhile.
    static void typeKeys(QWidget* box, const QString& text) {
        const QPointer<QWidget> guard(box);
        for (const QChar c : text) {
            if (!guard || !guard->isVisible()) return;
            // Qt names letter keys by their capital: "a" is sent as key 0x41 with "a" as its text.
            // Other characters use their Unicode value as the key code.
            const int key = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
            pressKey(guard, Qt::Key(key), Qt::NoModifier, QString(c));
        }
    }

    // The statement calculator catches no run-time error: an APY beyond every double is the
    // arithmetic's Overflow, one with a negative base has no real value.
    static bool statedError(const QString& window, const std::string& prompt) {
        // Excused on this window alone and only for these two exact texts; the same error on
        // another window, or any other run-time error here, fails the walk.
        return window == "frmCallStatement" && (prompt == "Run-time error '6':\r\rOverflow" ||
                                                prompt == "Run-time error '5':\r\rInvalid procedure call or argument");
    }

    void checkMessages(const QString& window) {
        const auto& messages = walkMessages().messages;
        // The loop variable is a reference to messagesChecked_, so its progress is kept between
        // calls and no message is checked twice.
        for (size_t& i = messagesChecked_; i < messages.size(); ++i) {
            const std::string& prompt = messages[i].prompt;
            note("  message: " + prompt.substr(0, 120));
            // rfind with position 0 looks only at the start of the text, so a message that
            // mentions the words further on does not match.
            if (prompt.rfind("Run-time error", 0) == 0 && !statedError(window, prompt)) fail("uncaught " + prompt);
            if (prompt.rfind("Unrecognized Tag String", 0) == 0) fail(prompt);
        }
    }

    // The tags of the report templates and of the result cells; any other markup in a report came
    // from an entry (the walk types none of these).
    static const std::set<QString>& templateTags() {
        static const std::set<QString> tags = [] {
            std::set<QString> found;
            // Takes the tag name from opening and closing tags alike, such as td from "</TD>"; the
            // exclamation mark lets in comments and the document type. Names are compared in lower
            // case.
            const QRegularExpression tag("<\\s*/?\\s*([A-Za-z!][A-Za-z0-9-]*)");
            for (const QString& name : QDir(programFolder()).entryList({"*_template.txt"}, QDir::Files)) {
                QFile file(programFolder() + "/" + name);
                if (!file.open(QIODevice::ReadOnly)) continue;
                const QString text = QString::fromUtf8(file.readAll());
                for (auto it = tag.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1).toLower());
            }
            found.insert("font");  // the result cells' colour
            return found;
        }();
        return tags;
    }

    void checkReports() {
        const QString data = QString::fromStdString(ModMain().SessionState.gDataPath);
        // An empty path would make QDir list the current directory instead.
        if (data.isEmpty()) return;
        // A double that is not finite prints as nan or inf. The letter tests on both sides keep
        // words such as "finance" or "information" from matching.
        static const QRegularExpression number("(?<![A-Za-z])-?(nan|inf)(?![A-Za-z])",
                                               QRegularExpression::CaseInsensitiveOption);
        // The second alternative catches a "<" that starts no tag. Its captured name is empty,
        // which is not among the template's tags, so it fails as well.
        static const QRegularExpression markup("<\\s*/?\\s*([A-Za-z!][A-Za-z0-9-]*)|<");
        // Matches an ampersand that does not begin an entity: "A &amp; B" passes and "A & B" does
        // not.
        static const QRegularExpression ampersand("&(?![A-Za-z]+;|#[0-9]+;)");
        for (const QFileInfo& info : QDir(data).entryInfoList(QDir::Files)) {
            // Time of change and size folded into one number, so that a file is read again only
            // after it has changed; reading all of them after each action would slow the walk
            // down.
            const auto stamp = info.lastModified().toMSecsSinceEpoch() ^ info.size();
            auto& known = reportStamps_[info.absoluteFilePath()];
            if (known == stamp) continue;
            known = stamp;
            QFile file(info.absoluteFilePath());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QString where = info.fileName() + ": ";
            if (auto m = number.match(text); m.hasMatch())
                fail((where + "holds \"" + m.captured(0) + "\" near " + text.mid(m.capturedStart() - 60, 120))
                         .toStdString());
            // The markup rules apply to htm and html files; the check for nan and inf above covers
            // the others too.
            if (!info.suffix().startsWith("htm")) continue;
            for (auto it = markup.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                if (!templateTags().count(m.captured(1).toLower()))
                    fail((where + "markup not from its template near " + text.mid(m.capturedStart() - 60, 120))
                             .toStdString());
            }
            if (auto m = ampersand.match(text); m.hasMatch())
                fail((where + "a bare & near " + text.mid(m.capturedStart() - 60, 120)).toStdString());
        }
    }

    unsigned seed_;
    int actionsLeft_;
    int done_ = 0;
    int restarts_ = 0;
    std::mt19937 rng_;
    QEventLoop loop_;
    bool busy_ = false;
    int busyDepth_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    bool finished_ = false;
    // Written by the Qt thread and read by the watchdog, hence atomic.
    std::atomic<long> lastProgress_{0};
    std::mutex logMutex_;
    std::vector<std::string> log_;
    // Kept across restarts of the program, as is messagesChecked_ below: the files and the
    // recorded messages outlast a restart as well.
    std::map<QString, qint64> reportStamps_;
    size_t messagesChecked_ = 0;
    ScriptedPrintService* printing_ = nullptr;
};

}  // namespace

TEST(SeededWalk, EveryActionOnTopLeavesTheProgramHealthyAndEveryWindowIsReached) {
    // -1 stands for "not set", so seed 0 can still be asked for by hand.
    const int seedByHand = envNumber("APY_WALK_SEED", -1);
    std::vector<unsigned> seeds = {1, 2, 3};
    if (seedByHand >= 0) seeds = {static_cast<unsigned>(seedByHand)};
    const int actions = envNumber("APY_WALK_ACTIONS", seedByHand >= 0 ? 100000 : 2000);

    std::set<QString> seen;
    // The windows seen add up over the seeds, so each window has to be reached by at least one
    // walk, not by all.
    for (unsigned seed : seeds) {
        QElapsedTimer clock;
        clock.start();
        Walk walk(seed, actions);
        const bool healthy = walk.run(seen);
        std::printf("walk seed %u: %d actions, %d restarts, in %lld ms%s\n", seed, actions, walk.restarts(),
                    static_cast<long long>(clock.elapsed()), healthy ? "" : " (failed)");
        // The failure is already reported with its log. Stopping here keeps that log last and
        // avoids complaints about windows that an interrupted walk did not reach.
        if (!healthy) return;
    }
    QStringList reached(seen.begin(), seen.end());
    std::printf("windows reached: %s\n", qPrintable(reached.join(", ")));
    // A walk started by hand may be as short as a replay needs, so it is not held to reaching
    // every window.
    if (seedByHand >= 0) return;
    for (const char* window : kWindows) EXPECT_TRUE(seen.count(window)) << window << " was never reached";
}
