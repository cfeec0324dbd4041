/*
 * Runs the main menu, from which the disclosure and statement wings, the help, the About box and
 * the exit are reached. A wing button obtains the wing's first window, restores the user
 * information, sets gWing and the options in the shared ModMain state, and shows the window before
 * the menu goes away. The disclosure path unloads this form, while the statement path only hides
 * it. The title screen option is read from the settings file in Form_Load and written back when
 * its menu item is clicked.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "app/IniControl.h"
#include "app/frmAbout.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/HelpService.h"
#include "platform/KeyCodes.h"
#include "platform/ProgramEnd.h"
#include "shared/DataFolder.h"
#include "shared/FormExit.h"
#include "shared/basAdmin.h"
#include "shared/clsFormCenter.h"
#include "shared/core/ModMain.h"
#include "statements/frmStatementUseandSelect.h"

namespace {
constexpr int kMainMenuHelp = 1;
constexpr double kClientWidth = 5520, kClientHeight = 4920;
}  // namespace

class frmMain& frmMain() {
    return theForm<class frmMain>();
}

void frmMain::createControls(frmMainControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Corvane Calculator - Main Menu");
    setBackColor(client, kColorLightGrey);

    QMenu* file = addMenu(window, "mnuFile", "&File");
    ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
    QMenu* options = addMenu(window, "mnuOptions", "&Options");
    ui.mnuShowTitle = addMenuItem(options, "mnuShowTitle", "&Show Title Screen at Startup", QKeySequence("Ctrl+S"));
    ui.mnuShowTitle->setCheckable(true);
    QMenu* help = addMenu(window, "mnuHelp", "&Help");
    ui.mnuHelpTopics = addMenuItem(help, "mnuHelpTopics", "Help &Topics", QKeySequence(Qt::Key_F1));
    ui.mnuAbout = addMenuItem(help, "mnuAbout", "&About");
    setClientSizeTwips(kClientWidth, kClientHeight);
    setResizable(true);  // Form_Resize keeps the frame along the edges

    ui.Shape1 = addControl<QFrame>(client, "Shape1", 0, 0, kClientWidth - 20, kClientHeight - 20);
    ui.Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui.Shape1->setLineWidth(2);
    // The border frame spans nearly the whole client area, so it must let mouse events through to
    // what it covers.
    ui.Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui.Line1 = addControl<QFrame>(client, "Line1", 0, 0, kClientWidth, 15);
    ui.Line1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    ui.Line1->setAttribute(Qt::WA_TransparentForMouseEvents);

    ui.Label1 = addControl<QLabel>(client, "Label1", 240, 300, kClientWidth - 480, 600);
    ui.Label1->setText("Corvane Calculator");
    ui.Label1->setAlignment(Qt::AlignCenter);
    QFont big = ui.Label1->font();
    big.setPointSize(18);
    big.setBold(true);
    ui.Label1->setFont(big);

    ui.Frame1 = addControl<QGroupBox>(client, "Frame1", 840, 1140, 3840, 3360);
    ui.Frame1->setTitle("Selections");
    const char* names[] = {"cmdAcctAdv", "cmdStatement", "cmdHelp", "cmdExit"};
    // A single & marks the shortcut letter and && shows a real ampersand, so the first caption has
    // D as its shortcut and one visible "&".
    const char* captions[] = {"&Disclosures &&  Advertisements", "&Periodic Statements", "H&elp", "E&xit"};
    QPushButton* buttons[4];
    // Tops are 720 twips apart: 420, 1140, 1860 and 2580. The last button ends at 3060, inside the
    // group's height of 3360.
    for (int i = 0; i < 4; ++i)
        buttons[i] = addControl<QPushButton>(ui.Frame1, names[i], 300, 420 + i * 720, 3240, 480);
    for (int i = 0; i < 4; ++i) buttons[i]->setText(captions[i]);
    // The index ties names, captions and these members together, so a button moved in one array
    // must be moved in the other and here as well.
    ui.cmdAcctAdv = buttons[0];
    ui.cmdStatement = buttons[1];
    ui.cmdHelp = buttons[2];
    ui.cmdExit = buttons[3];

    onClick(ui.cmdAcctAdv, [this] { cmdAcctAdv_Click(); });
    onClick(ui.cmdStatement, [this] { cmdStatement_Click(); });
    onClick(ui.cmdHelp, [this] { cmdHelp_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
    onClick(ui.mnuExit, [this] { mnuExit_Click(); });
    onClick(ui.mnuShowTitle, [this] { mnuShowTitle_Click(); });
    onClick(ui.mnuHelpTopics, [this] { mnuHelpTopics_Click(); });
    onClick(ui.mnuAbout, [this] { mnuAbout_Click(); });
}

void frmMain::Form_Initialize() { Setup_Data_Folder(); }

void frmMain::Form_Load() {
    setKeyPreview(true);
    // Only the exact text "No" leaves the item unticked; any other value ticks it. A missing entry
    // reads as "No".
    ui().mnuShowTitle->setChecked(Read_INI_String("Options", "Startup Intro", "No", settingsFilePath()) != "No");
    clsFormCenter center;
    center.CenterForm(*this);
    // This is shared session state, so each load of the menu puts it back to 15.
    ModMain().SessionState.gRoundDigits = 15;
}

// keyCode is a reference, so setting it to 0 passes the change back to the caller. Escape returns
// early and leaves gEndOnClose as it was; any other key sets it.
void frmMain::Form_KeyDown(int16_t& keyCode, int16_t) {
    if (keyCode == KeyCode::Escape) {
        keyCode = 0;
        endProgram();
        return;
    }
    ModMain().SessionState.gEndOnClose = true;
}

// Height and width are applied separately, each keeping the frame's other dimension, so a side
// that measures 0 is left as it was. A client 5520 twips wide gives a frame of 5500, the same
// 20-twip margin that createControls starts with.
void frmMain::Form_Resize() {
    QWidget* area = client();
    const double height = pixelsToTwips(area->height());
    const double width = pixelsToTwips(area->width());
    QFrame* shape = ui().Shape1;
    if (height > 0) placeTwips(shape, 0, 0, pixelsToTwips(shape->width()), height - 20);
    if (width > 0) placeTwips(shape, 0, 0, width - 20, pixelsToTwips(shape->height()));
}

void frmMain::Form_Unload(bool&) { Exit_On_Close_Check(); }

// Empties the three tier arrays only. gTierTableSaved is not touched here, so both callers reset
// it themselves.
void frmMain::Clear_Tier_Data() {
    auto& tiers = ModMain().TierSchedule;
    tiers.gTierRate.clear();
    tiers.gTierNotExceed.clear();
    tiers.gTierAbove.clear();
}

void frmMain::cmdAcctAdv_Click() {
    class frmAcctAdvertAPY& selection = frmAcctAdvertAPY();  // its header boxes are registered from here on
    Restore_User_Info(1);
    // Set before the options and show, so that handlers they set off already see the new wing.
    ModMain().SessionState.gWing = 0;
    setOptionValue(selection.ui().optICDays, true);
    setOptionValue(selection.ui().optRegNoDisc, true);
    selection.show();
    Clear_Tier_Data();
    ModMain().TierSchedule.gTierTableSaved = false;
    // Comes last, when the selection window is already up, so a window stays on screen throughout.
    // Unloading also brings in Form_Unload and its exit check.
    Unload_Form(*this);
}

void frmMain::cmdStatement_Click() {
    class frmStatementUseandSelect& selection = frmStatementUseandSelect();  // registers its header boxes
    Restore_User_Info(2);
    ModMain().SessionState.gWing = 1;
    // A window still loaded keeps its options: the handler runs only when Days was not selected.
    setOptionValue(selection.ui().optICDays, true);
    selection.show();
    ModMain().TierSchedule.gTierTableSaved = false;
    Clear_Tier_Data();
    // Hidden and not unloaded, unlike in cmdAcctAdv_Click: the form stays loaded and Form_Unload
    // does not run.
    hide();
}

void frmMain::cmdHelp_Click() { HelpService::showTopic(window(), kMainMenuHelp); }

void frmMain::cmdExit_Click() {
    HelpService::closeAll();
    HelpService::closeAll();
    Exit_Program();
}

// Goes through the button, so that menu and button share one way out.
void frmMain::mnuExit_Click() { pressButton(ui().cmdExit); }

// The item has already toggled its tick.
void frmMain::mnuShowTitle_Click() {
    // Off must be written as exactly "No", since Form_Load compares with that spelling.
    Write_INI_String("Options", "Startup Intro", ui().mnuShowTitle->isChecked() ? "Yes" : "No", settingsFilePath());
}

void frmMain::mnuHelpTopics_Click() { HelpService::showTopic(window(), kMainMenuHelp); }

void frmMain::mnuAbout_Click() { frmAbout().showModal(); }
