#include "utilities/frmProgressGraph.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/PointerService.h"
#include "shared/clsFormCenter.h"

namespace {

QLabel* scaleLabel(QWidget* parent, const char* name, const char* text, double left, double top) {
    auto* label = addControl<QLabel>(parent, name, left, top, 600, 255);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QFrame* scaleLine(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* line = addControl<QFrame>(parent, name, left, top, width, height);
    setBackColor(line, 0x000000);
    return line;
}

}  // namespace

class frmProgressGraph& frmProgressGraph() {
    return theForm<class frmProgressGraph>();
}

void frmProgressGraph::createControls(frmProgressGraphControls& ui, QMainWindow* window, QWidget* client) {
    // A title and nothing else: the task decides when the window goes. The dialog frame first, so
    // that window managers which draw disabled buttons draw none.
    useDialogFrame(window);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption("Query in Progress ...");
    setClientSizeTwips(4425, 2790);
    window->setCursor(Qt::WaitCursor);

    ui.FrameProgress = addControl<QGroupBox>(client, "FrameProgress", 120, 60, 4185, 1335);
    ui.ProgressBar = addControl<QProgressBar>(ui.FrameProgress, "ProgressBar", 240, 240, 3705, 330);
    ui.ProgressBar->setTextVisible(false);
    // The scale: a base line with ticks at 0, 50 and 100 %, labelled below.
    ui.Line_0 = scaleLine(ui.FrameProgress, "Line_0", 240, 690, 3705, 15);
    ui.Line_3 = scaleLine(ui.FrameProgress, "Line_3", 240, 630, 15, 135);
    ui.Line_4 = scaleLine(ui.FrameProgress, "Line_4", 2085, 630, 15, 135);
    ui.Line_5 = scaleLine(ui.FrameProgress, "Line_5", 3930, 630, 15, 135);
    ui.Lbl_0 = scaleLabel(ui.FrameProgress, "Lbl_0", "0%", -52, 840);
    ui.Lbl_1 = scaleLabel(ui.FrameProgress, "Lbl_1", "50%", 1792, 840);
    ui.Lbl_3 = scaleLabel(ui.FrameProgress, "Lbl_3", "100%", 3637, 840);

    ui.CommandCancelReport = addControl<QPushButton>(client, "CommandCancelReport", 1440, 1590, 1545, 420);
    ui.CommandCancelReport->setText("Cancel Query");
    ui.CommandCancelReport->setToolTip("Cancel the current process.");

    ui.StatusBarMessage = addControl<QStatusBar>(client, "StatusBarMessage", 0, 2790 - 330, 4425, 330);
    ui.StatusBarMessage->setSizeGripEnabled(false);

    onClick(ui.CommandCancelReport, [this] { CommandCancelReport_Click(); });
}

void frmProgressGraph::Form_Load() {
    ui().ProgressBar->setValue(0);
    cancelRequested_ = false;
    ui().CommandCancelReport->setEnabled(false);
    clsFormCenter center;
    center.CenterForm(*this);
    show();
}

// The bar ignores a value outside its range and forgets its value when the maximum falls below
// it, so the value is brought into range first.
void frmProgressGraph::setGaugeMax(int32_t maximum) {
    QProgressBar* bar = ui().ProgressBar;
    maximum = std::max(maximum, 1);  // 0 to 0 would make the bar a busy indicator
    if (bar->value() > maximum) bar->setValue(maximum);
    bar->setMaximum(maximum);
}

void frmProgressGraph::setButtonCaption(const QString& caption) { ui().CommandCancelReport->setText(caption); }

int32_t frmProgressGraph::GaugeMax() { return ui().ProgressBar->maximum(); }

void frmProgressGraph::setGaugeProgress(int32_t value) {
    QProgressBar* bar = ui().ProgressBar;
    bar->setValue(std::clamp(value, 0, bar->maximum()));
}

int32_t frmProgressGraph::GaugeProgress() { return ui().ProgressBar->value(); }

void frmProgressGraph::setMessage(const QString& text) { ui().StatusBarMessage->showMessage(text); }

void frmProgressGraph::setEnableCancelButton(bool enabled) {
    ui().CommandCancelReport->setEnabled(enabled);
    if (enabled) setScreenPointer(13);  // the arrow with hourglass: work goes on, Cancel answers
}

void frmProgressGraph::CommandCancelReport_Click() { cancelRequested_ = true; }
