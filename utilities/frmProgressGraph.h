#pragma once
// A progress window a long task can drive: a gauge, a status line and a cancel button. Loading it
// shows it, centred; the task sets the gauge as it goes and polls CancelNow.
#include <cstdint>

#include "platform/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

struct frmProgressGraphControls {
    QGroupBox* FrameProgress = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* Lbl_0 = nullptr;
    QLabel* Lbl_1 = nullptr;
    QLabel* Lbl_3 = nullptr;
    QFrame* Line_0 = nullptr;
    QFrame* Line_3 = nullptr;
    QFrame* Line_4 = nullptr;
    QFrame* Line_5 = nullptr;
    QPushButton* CommandCancelReport = nullptr;
    QStatusBar* StatusBarMessage = nullptr;
};

class frmProgressGraph : public FormWithControls<frmProgressGraphControls> {
public:
    frmProgressGraph() : FormWithControls(QStringLiteral("frmProgressGraph")) {}

    // A maximum below 1 counts as 1; a value above the new maximum becomes the maximum.
    void setGaugeMax(int32_t maximum);
    void setButtonCaption(const QString& caption);
    int32_t GaugeMax();
    // Held within 0 and the maximum.
    void setGaugeProgress(int32_t value);
    int32_t GaugeProgress();
    void setMessage(const QString& text);
    // Enabling also puts up the busy pointer (arrow with hourglass) over the program.
    void setEnableCancelButton(bool enabled);
    // Never loads the window.
    bool CancelNow() const { return cancelRequested_; }

    void CommandCancelReport_Click();

protected:
    void createControls(frmProgressGraphControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;

private:
    bool cancelRequested_ = false;
};

frmProgressGraph& frmProgressGraph();
