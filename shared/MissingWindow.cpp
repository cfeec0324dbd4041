/*
 * Shows a wrapped note under the given caption, and on unload runs the main-window close check
 * only if the constructor was told to.
 */
#include "shared/MissingWindow.h"

#include <QLabel>

#include "platform/Controls.h"
#include "shared/FormExit.h"

MissingWindow::MissingWindow(const QString& name, const QString& caption, const QString& message,
                             bool closeBoxEndsProgram)
    : Form(name), caption_(caption), message_(message), closeBoxEndsProgram_(closeBoxEndsProgram) {}

void MissingWindow::buildControls(QMainWindow*, QWidget* client) {
    setCaption(caption_);
    // 400 by 120 pixels; the label leaves 16 pixels free on every side.
    setClientSizeTwips(6000, 1800);
    auto* label = addControl<QLabel>(client, "lblNotReady", 240, 240, 5520, 1320);
    label->setWordWrap(true);
    label->setText(message_);
}

void MissingWindow::Form_Unload(bool&) {
    if (closeBoxEndsProgram_) Exit_On_Close_Check();
}
