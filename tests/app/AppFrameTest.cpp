/*
 * Drives the title screen, main menu and About window through real button, menu, key and close-box
 * events, then checks which windows stay loaded, the shared state in ModMain, and how often the
 * program's end was recorded. Two pieces of state run through most tests: the gEndOnClose flag,
 * which decides whether a close box ends the program, and the fixture's count in ended. Tests that
 * need the state Continue leaves behind go through openMainMenu, while those about the settings
 * file prepare it first and show the window directly, because the file is read as the window
 * loads.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/IniControl.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "platform/AppPaths.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"

namespace {
// The file is opened without text translation, so the line breaks given reach the disk unchanged.
// The local QFile closes on return, which flushes the text before a window reads it. A failed
// ASSERT here leaves only this helper, and the calling test runs on.
void writeSettings(const char* content) {
    QFile file(QString::fromStdString(settingsFilePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A file that can't be opened reads as an empty string, so a caller's contains() check fails
// rather than passing by accident.
QString readSettings() {
    QFile file(QString::fromStdString(settingsFilePath()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Goes through Continue rather than showing the main menu directly, so gEndOnClose is already true
// on return. Tests that need it false set it back themselves.
void openMainMenu() {
    frmSplash().show();
    pressButton(frmSplash().ui().cmdOK);
}
}  // namespace

TEST_F(AppFrame, ContinueOpensTheMainMenuAndClosesTheTitleScreen) {
    frmSplash().show();
    EXPECT_EQ(frmSplash().caption(), " Annual Percentage Yield");
    pressButton(frmSplash().ui().cmdOK);
    EXPECT_FALSE(frmSplash().isLoaded());
    EXPECT_TRUE(frmMain().isVisible());
    EXPECT_TRUE(ModMain().SessionState.gEndOnClose);
    EXPECT_EQ(ModMain().SessionState.gRoundDigits, 15);
    EXPECT_EQ(ended, 0);
}

// The window still being loaded and the flag still false show that this exit skips the unload path
// that a close box takes.
TEST_F(AppFrame, TitleScreenExitEndsAtOnceWithoutUnloading) {
    frmSplash().show();
    pressButton(frmSplash().ui().cmdExit);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(frmSplash().isLoaded());
    EXPECT_FALSE(ModMain().SessionState.gEndOnClose);
}

// The button press returns with About still open, which CloseBoxRules relies on to press further
// buttons in sequence.
TEST_F(AppFrame, TitleScreenAboutIsModelessBesideIt) {
    frmSplash().show();
    pressButton(frmSplash().ui().cmdAbout);
    EXPECT_TRUE(frmAbout().isVisible());
    EXPECT_FALSE(frmAbout().isShownModal());
    EXPECT_TRUE(frmSplash().isVisible());
}

// Each step is done in order; the flag and the end are checked after the last step.
TEST_F(AppFrame, CloseBoxRules) {
    enum Step { ShowSplash, SplashAbout, AboutOk, AboutCloseBox, Continue, MainCloseBox, SplashCloseBox };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool flag;
        int ended;
    } cases[] = {
        {"About closed by its close box before Continue: only the flag", {ShowSplash, SplashAbout, AboutCloseBox}, true, 0},
        {"a second such close ends", {ShowSplash, SplashAbout, AboutCloseBox, SplashAbout, AboutCloseBox}, true, 1},
        {"About closed by OK before Continue", {ShowSplash, SplashAbout, AboutOk}, true, 0},
        {"title screen's own close box at start only sets the flag", {ShowSplash, SplashCloseBox}, true, 0},
        {"main menu close box after Continue ends", {ShowSplash, Continue, MainCloseBox}, true, 1},
    };
    for (const auto& c : cases) {
        // The count of ends has to start from zero for every case: the second case finishes with 1
        // and the third expects 0.
        restart();
        // Cleared explicitly because every case finishes with the flag true. Left set, it would
        // make the first close box of the next case end the program. In the second case the first
        // close turns false into true with ended at 0, and the second close finds true and raises
        // ended to 1.
        ModMain().SessionState.gEndOnClose = false;
        for (Step s : c.steps) {
            switch (s) {
            case ShowSplash: frmSplash().show(); break;
            case SplashAbout: pressButton(frmSplash().ui().cmdAbout); break;
            case AboutOk: pressButton(frmAbout().ui().cmdOK); break;
            case AboutCloseBox: closeBox(frmAbout()); break;
            case Continue: pressButton(frmSplash().ui().cmdOK); break;
            case MainCloseBox: closeBox(frmMain()); break;
            case SplashCloseBox: closeBox(frmSplash()); break;
            }
        }
        EXPECT_EQ(ModMain().SessionState.gEndOnClose, c.flag) << c.what;
        EXPECT_EQ(ended, c.ended) << c.what;
    }
}

// The count must be exactly 1 although two windows are unloaded on the way out.
TEST_F(AppFrame, ExitMenuClearsTheHeaderAndUnloadsEveryWindow) {
    openMainMenu();
    frmAbout().show();
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    ModMain().AccountHeader.gAccountNumber = "12";
    frmMain().ui().mnuExit->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "");
    EXPECT_EQ(ModMain().AccountHeader.gAccountNumber, "");
    EXPECT_FALSE(frmMain().isLoaded());
    EXPECT_FALSE(frmAbout().isLoaded());
}

TEST_F(AppFrame, EscOnTheMainMenuEndsAtOnceOtherKeysSetTheFlag) {
    openMainMenu();
    // Continue has set the flag, so it is cleared here to show that the ordinary key sets it
    // again.
    ModMain().SessionState.gEndOnClose = false;
    pressKey(frmMain().ui().cmdAcctAdv, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(ModMain().SessionState.gEndOnClose);
    EXPECT_EQ(ended, 0);
    // Filled in before Esc because the Exit menu would empty it; the name surviving tells the two
    // ways out apart.
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    pressKey(frmMain().ui().cmdAcctAdv, Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "First Bank");  // no exit handling ran
    EXPECT_TRUE(frmMain().isLoaded());
}

// Only an exact "No", an empty value or a missing file leaves the item unticked. Lower-case "no"
// and "maybe" both tick it, so the value is compared with case, while the section and key names
// are found in either case.
TEST_F(AppFrame, TitleScreenOptionIsReadFromTheSettingsFile) {
    struct Case {
        const char* content;  // nullptr: no file
        bool ticked;
    } cases[] = {
        {"[Options]\r\nStartup Intro=No\r\n", false},
        {"[Options]\r\nStartup Intro=no\r\n", true},
        {"[Options]\r\nStartup Intro=Yes\r\n", true},
        {"[Options]\r\nStartup Intro=\r\n", false},
        {"[options]\nstartup intro=maybe\n", true},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        restart();
        QFile::remove(QString::fromStdString(settingsFilePath()));
        if (c.content) writeSettings(c.content);
        frmMain().show();
        EXPECT_EQ(frmMain().ui().mnuShowTitle->isChecked(), c.ticked) << (c.content ? c.content : "no file");
    }
}

TEST_F(AppFrame, TitleScreenMenuItemWritesTheOption) {
    // Without a file the item starts unticked, so the first trigger must write Yes and the second
    // No.
    QFile::remove(QString::fromStdString(settingsFilePath()));
    frmMain().show();
    frmMain().ui().mnuShowTitle->trigger();
    EXPECT_TRUE(readSettings().contains("Startup Intro=Yes")) << readSettings().toStdString();
    frmMain().ui().mnuShowTitle->trigger();
    EXPECT_TRUE(readSettings().contains("Startup Intro=No")) << readSettings().toStdString();
    EXPECT_FALSE(frmMain().ui().mnuShowTitle->isChecked());
}

TEST_F(AppFrame, MainMenuSetsUpTheDataFolderOncePerRun) {
    openMainMenu();
    const QString data = QString::fromStdString(ModMain().SessionState.gDataPath);
    // Stops the test before the removal below, since QDir takes an empty path as the current
    // directory.
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(data, documentsFolder() + "/CorvaneWin21");
    EXPECT_TRUE(QFileInfo(data).isDir());
    // Loaded again after an unload, it does not set the folder up a second time.
    QDir(data).removeRecursively();
    Unload_Form(frmMain());
    frmMain().show();
    EXPECT_FALSE(QFileInfo(data).exists());
}

// Both buttons clear the tier schedule, but Statement keeps the main menu loaded and hidden while
// the other button unloads it.
TEST_F(AppFrame, WingButtonsOpenTheWings) {
    openMainMenu();
    ModMain().TierSchedule.gTierTableSaved = true;
    ModMain().TierSchedule.gTierRate[10] = 5;
    ModMain().TierSchedule.gTierAbove[2] = 100;
    pressButton(frmMain().ui().cmdStatement);
    EXPECT_EQ(ModMain().SessionState.gWing, 1);
    EXPECT_TRUE(frmMain().isLoaded());
    EXPECT_FALSE(frmMain().isVisible());
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableSaved);
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[10], 0);
    EXPECT_EQ(ModMain().TierSchedule.gTierAbove[2], 0);

    frmMain().show();
    // Set again because the first button has already cleared the schedule; a leftover zero would
    // prove nothing.
    ModMain().TierSchedule.gTierNotExceed[9] = 7;
    pressButton(frmMain().ui().cmdAcctAdv);
    EXPECT_EQ(ModMain().SessionState.gWing, 0);
    EXPECT_FALSE(frmMain().isLoaded());
    EXPECT_EQ(ModMain().TierSchedule.gTierNotExceed[9], 0);
    EXPECT_EQ(ended, 0);
}

TEST_F(AppFrame, AboutBoxShowsTitleVersionAndFourLines) {
    frmAbout().show();
    EXPECT_EQ(frmAbout().caption(), "About CorvaneWin21");
    EXPECT_EQ(frmAbout().ui().lblTitle->text(), "CorvaneWin21");
    EXPECT_EQ(frmAbout().ui().lblVersion->text(), "Version 2.1.18");
    EXPECT_EQ(frmAbout().ui().FrameConfig->title(), " Information ...");
    const QStringList lines = frmAbout().ui().TextConfig->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 5);  // four lines of text and the empty one after the final break
    EXPECT_EQ(lines[0], "To report problems, contact:");
    EXPECT_EQ(lines[1], "\t" + QString::fromStdString(supportContact()));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Application Path=" + programFolder());
    EXPECT_EQ(lines[4], "");
}

TEST_F(AppFrame, AboutBoxContactComesFromTheSettingsFile) {
    // Must come before the window is shown, as the contact line is built from the file.
    writeSettings("[Options]\r\nSupport Contact=apy-help@example.org\r\n");
    frmAbout().show();
    EXPECT_TRUE(frmAbout().ui().TextConfig->toPlainText().contains("\tapy-help@example.org\n"));
}

TEST_F(AppFrame, EnterAndEscCloseTheAboutBoxLikeOk) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        restart();
        openMainMenu();
        frmAbout().show();
        // Sent to the text box instead of the OK button, to show that the window acts on these
        // keys even when another control receives them.
        pressKey(frmAbout().ui().TextConfig, key);
        EXPECT_FALSE(frmAbout().isLoaded()) << key;
        EXPECT_TRUE(ModMain().SessionState.gEndOnClose);
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(AppFrame, SystemInfoWithoutAToolSaysItIsUnavailable) {
    // Removes the file a tool could be looked up in, so the button has to fall back to the
    // message.
    QFile::remove(programFolder() + "/registry.ini");
    frmAbout().show();
    pressButton(frmAbout().ui().cmdSysInfo);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "System Information Is Unavailable At This Time");
    EXPECT_EQ(recordedMessages().messages[0].title, "CorvaneWin21");
}

TEST_F(AppFrame, ACloseThatLeavesOnlyHiddenWindowsEndsTheProgram) {
    setEndWhenNoFormsLoaded(true);
    openMainMenu();
    pressButton(frmMain().ui().cmdStatement);  // the main menu stays loaded, hidden
    // The wing's first window is found through the active form, and the checks below make sure it
    // exists and isn't the hidden main menu before it is closed.
    Form* wing = Form::activeForm();
    ASSERT_NE(wing, nullptr);
    ASSERT_NE(wing, &frmMain());
    ModMain().SessionState.gEndOnClose = false;  // as after the date picker closed
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    closeBox(*wing);
    // With the flag false the close itself doesn't end the program. The end comes once the event
    // loop runs and finds no visible window left, and it also unloads the hidden menu and clears
    // the header.
    EXPECT_EQ(ended, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frmMain().isLoaded());
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "");
}

// The counterpart of the deferred end: Continue closes the title screen, but the main menu is
// visible by the time events are processed, so the program goes on.
TEST_F(AppFrame, ACloseByCodeThatShowsTheNextWindowGoesOn) {
    setEndWhenNoFormsLoaded(true);
    openMainMenu();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(frmMain().isVisible());
}
