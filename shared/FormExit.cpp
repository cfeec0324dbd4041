#include "shared/FormExit.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "shared/basAdmin.h"
#include "shared/core/ModMain.h"

namespace {
bool g_exiting = false;

// A close that left only hidden windows behind would leave a program nobody can reach: end it.
// Deferred, so that a handler may close one window and show the next.
void endIfNothingIsVisible() {
    if (!endWhenNoFormsLoaded() || !QCoreApplication::instance()) return;
    QTimer::singleShot(0, [] {
        if (isProgramEnding()) return;
        const std::vector<Form*> forms = loadedForms();
        if (forms.empty()) return;
        for (Form* form : forms)
            if (form->isVisible()) return;
        Exit_Program();
    });
}
}  // namespace

void Unload_Form(Form& form, bool endProgram) {
    if (endProgram) {
        Exit_Program();
        return;
    }
    ModMain().SessionState.gEndOnClose = false;
    form.unload(UnloadMode::Code);
}

void Exit_On_Close_Check() {
    auto& session = ModMain().SessionState;
    if (session.gEndOnClose)
        Exit_Program();
    else {
        session.gEndOnClose = true;
        endIfNothingIsVisible();
    }
}

void Exit_Program() {
    if (g_exiting) return;
    g_exiting = true;
    Save_User_Info(5);
    beginProgramEnd();
    unloadAllForms();
    releaseAllForms();
    endProgram();
}

void resetExitForTests() { g_exiting = false; }
