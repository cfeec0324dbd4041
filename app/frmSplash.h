/*
 * Declares the title screen, the first window main() shows. Its controls struct is passed to
 * createControls to be filled, and its three buttons have public click handlers.
 */
#pragma once
// The title screen: what the program is for and its disclaimer.
#include "platform/Form.h"

class QLabel;
class QPushButton;

// The pointers start as null and are not usable until the controls are built.
struct frmSplashControls {
    QLabel* Image1 = nullptr;
    QLabel* lblAPY = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdExit = nullptr;
};

class frmSplash : public FormWithControls<frmSplashControls> {
public:
    frmSplash() : FormWithControls(QStringLiteral("frmSplash")) {}

    void cmdOK_Click();
    void cmdAbout_Click();
    void cmdExit_Click();

protected:
    void createControls(frmSplashControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

frmSplash& frmSplash();
