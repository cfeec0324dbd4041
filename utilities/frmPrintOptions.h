#pragma once
// A window for print options; printing itself goes through the report windows.
#include "platform/Form.h"

class QLabel;
class QPushButton;

struct frmPrintOptionsControls {
    QLabel* Label1 = nullptr;
    QPushButton* cmdExit = nullptr;
};

class frmPrintOptions : public FormWithControls<frmPrintOptionsControls> {
public:
    frmPrintOptions() : FormWithControls(QStringLiteral("frmPrintOptions")) {}

    void cmdExit_Click();

protected:
    void createControls(frmPrintOptionsControls& ui, QMainWindow* window, QWidget* client) override;
};

frmPrintOptions& frmPrintOptions();
