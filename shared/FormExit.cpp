#include "shared/FormExit.h"

#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "shared/basAdmin.h"
#include "shared/core/ModMain.h"

namespace {
bool g_exiting = false;
}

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
    else
        session.gEndOnClose = true;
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
