#include "utilities/frmPrintOptions.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"

class frmPrintOptions& frmPrintOptions() {
    return theForm<class frmPrintOptions>();
}

void frmPrintOptions::createControls(frmPrintOptionsControls& ui, QMainWindow* window, QWidget* client) {
    useDialogFrame(window);
    setCaption("Print Options");
    setClientSizeTwips(4680, 3195);

    ui.Label1 = addControl<QLabel>(client, "Label1", 600, 720, 3495, 495);
    ui.Label1->setText("may not need due to html file");
    ui.cmdExit = addControl<QPushButton>(client, "cmdExit", 1740, 1920, 1215, 495);
    ui.cmdExit->setText("exit");

    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
}

// Only this window closes: no end-of-program check.
void frmPrintOptions::cmdExit_Click() { unload(); }
