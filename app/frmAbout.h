#pragma once
// The About box: program name, version, support contact and program folder.
#include "platform/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

struct frmAboutControls {
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1_0 = nullptr;
    QFrame* Line1_1 = nullptr;
    QGroupBox* FrameConfig = nullptr;
    QPlainTextEdit* TextConfig = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

class frmAbout : public FormWithControls<frmAboutControls> {
public:
    frmAbout() : FormWithControls(QStringLiteral("frmAbout")) {}

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void createControls(frmAboutControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
};

frmAbout& frmAbout();

// The contact shown in the About box: the "Support Contact" option of the settings file.
std::string supportContact();
