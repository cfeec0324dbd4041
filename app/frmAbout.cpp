/*
 * Builds and fills the About box. createControls lays out the controls in twips and connects the
 * two buttons, then Form_Load centers the window and writes the texts, so the contact and the
 * folder are looked up at loading. OK unloads the form, and Form_Unload then runs the shared exit
 * check.
 */
#include "app/frmAbout.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/IniControl.h"
#include "app/ProgramPicture.h"
#include "platform/AppPaths.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/SystemInfo.h"
#include "shared/FormExit.h"
#include "shared/clsFormCenter.h"
#include "shared/clsWaitCursor.h"
#include "shared/core/MessageService.h"

namespace {
constexpr int kMajor = 2, kMinor = 1, kRevision = 18;
const char* const kDefaultSupportContact = "your examination support desk";
}  // namespace

// Nothing is kept here: each call asks for the option again, and kDefaultSupportContact stands in
// when it has no value.
std::string supportContact() {
    return Read_INI_String("Options", "Support Contact", kDefaultSupportContact, settingsFilePath());
}

// The function has the same name as the class and hides it, so the type has to be written "class
// frmAbout" wherever both are visible.
class frmAbout& frmAbout() {
    return theForm<class frmAbout>();
}

void frmAbout::createControls(frmAboutControls& ui, QMainWindow* window, QWidget* client) {
    useDialogFrame(window);
    setClientSizeTwips(5730, 4500);
    // This locks whatever size the window has now, so the client size must be set before it.
    window->setFixedSize(window->size());

    ui.picIcon = addControl<QLabel>(client, "picIcon", 240, 240, 540, 540);
    ui.picIcon->setPixmap(programPicture(twipsToPixels(540)));
    ui.lblTitle = addControl<QLabel>(client, "lblTitle", 1050, 240, 4400, 360);
    QFont title = ui.lblTitle->font();
    title.setPointSize(12);
    title.setBold(true);
    ui.lblTitle->setFont(title);
    ui.lblVersion = addControl<QLabel>(client, "lblVersion", 1050, 660, 4400, 300);
    setForeColor(ui.lblVersion, 0xFF0000);  // blue, as &HBBGGRR

    // The two strips touch (1080 + 15 = 1095), so a white line lies directly on a grey one and the
    // pair looks like an engraved rule.
    ui.Line1_0 = addControl<QFrame>(client, "Line1_0", 240, 1080, 5250, 15);
    setBackColor(ui.Line1_0, 0xFFFFFF);
    ui.Line1_1 = addControl<QFrame>(client, "Line1_1", 240, 1095, 5250, 15);
    setBackColor(ui.Line1_1, 0x808080);

    ui.FrameConfig = addControl<QGroupBox>(client, "FrameConfig", 240, 1260, 5250, 2400);
    QFont bold = ui.FrameConfig->font();
    bold.setBold(true);
    ui.FrameConfig->setFont(bold);
    ui.TextConfig = addControl<QPlainTextEdit>(ui.FrameConfig, "TextConfig", 120, 360, 5010, 1920);
    // The text box is a child of FrameConfig and inherits its bold font, so bold is switched off
    // again here.
    QFont plain = ui.TextConfig->font();
    plain.setBold(false);
    ui.TextConfig->setFont(plain);
    ui.TextConfig->setReadOnly(true);
    ui.TextConfig->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui.TextConfig->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.TextConfig->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setForeColor(ui.TextConfig, 0x800000);  // navy

    ui.cmdOK = addControl<QPushButton>(client, "cmdOK", 4080, 3840, 1410, 420);
    ui.cmdOK->setText("&OK");
    ui.cmdSysInfo = addControl<QPushButton>(client, "cmdSysInfo", 2460, 3840, 1410, 420);
    ui.cmdSysInfo->setText("&System Info...");
    setDefaultButton(ui.cmdOK);
    setCancelButton(ui.cmdOK);

    onClick(ui.cmdOK, [this] { cmdOK_Click(); });
    onClick(ui.cmdSysInfo, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    const QString title = kApplicationTitle;
    setCaption("About " + title);
    // Each arg call fills the lowest marker left, so the order of the calls matters: 2, 1 and 18
    // give "Version 2.1.18".
    ui().lblVersion->setText(QString("Version %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
    ui().lblTitle->setText(title);
    ui().FrameConfig->setTitle(" Information ...");
    ui().TextConfig->setPlainText("To report problems, contact:\n\t" + QString::fromStdString(supportContact()) +
                                  "\n\nApplication Path=" + programFolder() + "\n");
}

void frmAbout::Form_Activate() {
    // Whatever pointer the window that opened the box left, the box shows the arrow.
    clsWaitCursor().SetCursor(0);
}

void frmAbout::cmdOK_Click() { Unload_Form(*this); }

void frmAbout::cmdSysInfo_Click() { Launch_System_Info(); }

// The cancel argument is left untouched, so this handler does not hold the window open through it.
void frmAbout::Form_Unload(bool&) { Exit_On_Close_Check(); }
