#include "app/WindowWiring.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "shared/FrameWindows.h"

void wireFrameWindows() {
    setFrameWindows([]() -> Form& { return frmMain(); }, []() -> Form& { return frmAbout(); });
}
