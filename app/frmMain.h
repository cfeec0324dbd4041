/*
 * Declares the main menu as a form whose controls live in a separate struct, which createControls
 * fills and the handlers reach through ui(). The click handlers are public, while the form's own
 * events are protected overrides. One shared instance is reached through the function at the end.
 */
#pragma once
// The main menu: the two wings, help and exit.
#include "platform/Form.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// Each pointer is null until createControls has run, so no handler may use one before that.
struct frmMainControls {
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdAcctAdv = nullptr;
    QPushButton* cmdStatement = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Line1 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuShowTitle = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuAbout = nullptr;
};

class frmMain : public FormWithControls<frmMainControls> {
public:
    frmMain() : FormWithControls(QStringLiteral("frmMain")) {}

    // Empties the shared tier table in ModMain(), not anything held by this window.
    void Clear_Tier_Data();

    void cmdAcctAdv_Click();
    void cmdStatement_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuShowTitle_Click();
    void mnuHelpTopics_Click();
    void mnuAbout_Click();

protected:
    void createControls(frmMainControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_KeyDown(int16_t& keyCode, int16_t shift) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
};

frmMain& frmMain();
