/*
 * Builds a window with text boxes, option buttons in two frames, push buttons, a label and two
 * menus, and records the events that reach it as strings in one list. createControls lays out the
 * controls and attaches their handlers, while the Form_ overrides record the events of the form
 * itself. A handler logs first and then calls its hook if a test has set one, so whatever the hook
 * causes comes later in the list. The list, the run counters and the hooks belong to the form and
 * not to TinyControls.
 */
#pragma once
// A small window with the kinds of controls the program's windows use; every handler writes
// its name into the form's event list, a member that survives unloads.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/TypingLimit.h"

// Plain pointers that delete nothing. They are null until createControls has run, which assigns
// every one of them.
struct TinyControls {
    QLineEdit* txtA = nullptr;
    QLineEdit* txtB = nullptr;
    QFrame* fraOptions = nullptr;
    QRadioButton* optOne = nullptr;
    QRadioButton* optTwo = nullptr;
    QRadioButton* optThree = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdHidden = nullptr;
    QLabel* lblTarget = nullptr;
    QLineEdit* txtShort = nullptr;  // takes at most 4 characters
    QFrame* fraMore = nullptr;
    QRadioButton* optRed = nullptr;
    QRadioButton* optBlue = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;
};

class TinyForm : public FormWithControls<TinyControls> {
public:
    explicit TinyForm(const QString& name = QStringLiteral("frmTiny")) : FormWithControls(name) {}

    // The handlers that ran, in order; taking them empties the list.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    void log(std::string event) { events.push_back(std::move(event)); }

    // Public, so a test can also look at the list without emptying it as takeEvents does.
    std::vector<std::string> events;
    // The two counters are never reset here, so they still tell how often the form was initialized
    // and loaded after takeEvents has emptied the list.
    int initializeRuns = 0;
    int loadRuns = 0;
    double memberValue = 0;

    // What a test wants a handler to do besides logging.
    std::function<void()> goClick;
    // Any hook may stay empty: the handlers test it first, because calling an empty std::function
    // throws std::bad_function_call.
    std::function<void()> aLostFocus;
    std::function<void()> aChange;
    std::function<void()> twoLostFocus;
    // Receives the handler's own reference, so a test can change the key for the caller. The log
    // entry keeps the value from before that change.
    std::function<void(int16_t&)> aKeyPress;
    std::function<void(int16_t&, int16_t)> formKeyDown;
    std::function<void(bool&, UnloadMode)> queryUnload;
    std::function<void(bool&)> unloadHandler;
    std::function<void()> activateHandler;
    // Read only when createControls runs, so set it before the form is loaded.
    bool previewKeys = false;

protected:
    // The option buttons have their frame as parent and the other controls have client. Qt makes
    // radio buttons exclusive among those of one parent, so fraOptions and fraMore hold two
    // separate groups.
    void createControls(TinyControls& ui, QMainWindow* window, QWidget* client) override {
        ui.txtA = addControl<QLineEdit>(client, "txtA", 120, 120, 1500, 300);
        // Set before onChange is attached further down, so this first text logs no txtA_Change.
        ui.txtA->setText("start");
        ui.txtB = addControl<QLineEdit>(client, "txtB", 120, 540, 1500, 300);
        ui.fraOptions = addControl<QFrame>(client, "fraOptions", 1800, 120, 1800, 1200);
        ui.optOne = addControl<QRadioButton>(ui.fraOptions, "optOne", 60, 60, 1500, 300);
        ui.optOne->setText("&One");
        ui.optTwo = addControl<QRadioButton>(ui.fraOptions, "optTwo", 60, 420, 1500, 300);
        ui.optTwo->setText("T&wo");
        ui.optThree = addControl<QRadioButton>(ui.fraOptions, "optThree", 60, 780, 1500, 300);
        ui.optThree->setText("Th&ree");
        ui.cmdGo = addControl<QPushButton>(client, "cmdGo", 120, 1500, 1200, 400);
        ui.cmdGo->setText("&Go");
        ui.cmdStop = addControl<QPushButton>(client, "cmdStop", 1500, 1500, 1200, 400);
        ui.cmdStop->setText("&Stop");
        ui.cmdHidden = addControl<QPushButton>(client, "cmdHidden", 2900, 1500, 1200, 400);
        ui.cmdHidden->setText("Hidden");
        // An explicit hide() outlasts the showing of the parent. The button still gets a Click
        // handler below, so a click that reached it would appear in the list.
        ui.cmdHidden->hide();
        ui.lblTarget = addControl<QLabel>(client, "lblTarget", 120, 2100, 1500, 300);
        ui.lblTarget->setText("target");
        ui.txtShort = addControl<QLineEdit>(client, "txtShort", 120, 2500, 1500, 300);
        setTypingLimit(ui.txtShort, 4);
        ui.fraMore = addControl<QFrame>(client, "fraMore", 1800, 2100, 2400, 800);
        ui.optRed = addControl<QRadioButton>(ui.fraMore, "optRed", 60, 60, 1000, 300);
        ui.optRed->setText("&Red");  // shares its letter with optThree
        ui.optBlue = addControl<QRadioButton>(ui.fraMore, "optBlue", 1200, 60, 1000, 300);
        // Without an ampersand this button has no access key, unlike optRed beside it.
        ui.optBlue->setText("Blue");
        QMenu* file = addMenu(window, "mnuFile", "&File");
        // Ctrl+X is also the key by which a QLineEdit cuts text, so this shortcut and the text
        // boxes lay claim to the same keys.
        ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
        QMenu* help = addMenu(window, "mnuHelp", "&Help");
        ui.mnuAbout = addMenuItem(help, "mnuAbout", "&About");
        setCaption("Tiny");
        setClientSizeTwips(4500, 3000);
        setKeyPreview(previewKeys);

        onChange(ui.txtA, [this] {
            log("txtA_Change");
            if (aChange) aChange();
        });
        onKeyPress(ui.txtA, [this](int16_t& keyAscii) {
            log("txtA_KeyPress " + std::to_string(keyAscii));
            if (aKeyPress) aKeyPress(keyAscii);
        });
        // Logs both numbers: keyCode 65 with shift 1 gives "txtA_KeyDown 65 1".
        onKeyDown(ui.txtA, [this](int16_t& keyCode, int16_t shift) {
            log("txtA_KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
        });
        onGotFocus(ui.txtA, [this] { log("txtA_GotFocus"); });
        onLostFocus(ui.txtA, [this] {
            log("txtA_LostFocus");
            if (aLostFocus) aLostFocus();
        });
        onGotFocus(ui.txtB, [this] { log("txtB_GotFocus"); });
        onLostFocus(ui.txtB, [this] { log("txtB_LostFocus"); });
        onClick(ui.optOne, [this] { log("optOne_Click"); });
        onClick(ui.optTwo, [this] { log("optTwo_Click"); });
        onClick(ui.optThree, [this] { log("optThree_Click"); });
        onGotFocus(ui.optTwo, [this] { log("optTwo_GotFocus"); });
        onLostFocus(ui.optTwo, [this] {
            log("optTwo_LostFocus");
            if (twoLostFocus) twoLostFocus();
        });
        onClick(ui.optRed, [this] { log("optRed_Click"); });
        onClick(ui.optBlue, [this] { log("optBlue_Click"); });
        onGotFocus(ui.cmdGo, [this] { log("cmdGo_GotFocus"); });
        onClick(ui.cmdGo, [this] {
            log("cmdGo_Click");
            if (goClick) goClick();
        });
        onClick(ui.cmdStop, [this] { log("cmdStop_Click"); });
        onClick(ui.cmdHidden, [this] { log("cmdHidden_Click"); });
        onClick(ui.lblTarget, [this] { log("lblTarget_Click"); });
        onDblClick(ui.lblTarget, [this] { log("lblTarget_DblClick"); });
        // The casts drop the fraction, so button 1 at x 150.9 and y 75.2 gives
        // "lblTarget_MouseDown 1 150 75". The unnamed second argument is not logged.
        onMouseDown(ui.lblTarget, [this](int16_t button, int16_t, double x, double y) {
            log("lblTarget_MouseDown " + std::to_string(button) + " " + std::to_string(static_cast<int>(x)) + " " +
                std::to_string(static_cast<int>(y)));
        });
        onClick(ui.mnuExit, [this] { log("mnuExit_Click"); });
        onClick(ui.mnuAbout, [this] { log("mnuAbout_Click"); });
    }

    void Form_Initialize() override {
        ++initializeRuns;
        log("Form_Initialize");
    }
    void Form_Load() override {
        ++loadRuns;
        log("Form_Load");
    }
    void Form_Activate() override {
        // The name comes first here and in the two unload handlers, so entries of differently
        // named forms can be told apart.
        log(name().toStdString() + " Form_Activate");
        if (activateHandler) activateHandler();
    }
    void Form_KeyDown(int16_t& keyCode, int16_t shift) override {
        // shift is left out of the entry and reaches only the hook, which may also change keyCode
        // for the caller.
        log("Form_KeyDown " + std::to_string(keyCode));
        if (formKeyDown) formKeyDown(keyCode, shift);
    }
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
        // The mode is logged as its integer value. cancel keeps the caller's value unless the hook
        // changes it, and the same goes for Form_Unload.
        log(name().toStdString() + " Form_QueryUnload " + std::to_string(static_cast<int>(mode)));
        if (queryUnload) queryUnload(cancel, mode);
    }
    void Form_Unload(bool& cancel) override {
        log(name().toStdString() + " Form_Unload");
        if (unloadHandler) unloadHandler(cancel);
    }
};
