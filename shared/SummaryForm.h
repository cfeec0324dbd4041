#pragma once
// What the two summary windows share: their report, their File and Help menus and what those
// menus do. File ▸ Main Menu is each window's own (it leaves a different set of windows behind);
// the buttons are each window's design. The controls struct names, besides its own controls,
// cmdPrint, cmdAcct and the menu items built here.
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <string>
#include <utility>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/ReportView.h"
#include "shared/WindowMenus.h"

template <class Controls>
class SummaryForm : public FormWithControls<Controls> {
public:
    SummaryForm(const QString& name, ReportFiles files) : FormWithControls<Controls>(name), report(std::move(files)) {}

    const std::string& mReportHtml() const { return report.mReportHtml(); }

    void cmdPrint_Click() { report.print(); }
    void mnuNewAccount_Click() { pressButton(this->ui().cmdAcct); }
    void mnuSave_Click() { report.save(); }
    void mnuPrint_Click() { pressButton(this->ui().cmdPrint); }
    virtual void mnuMain_Click() = 0;
    void mnuExit_Click() { Exit_Program(); }
    void mnuHelpTopics_Click() { HelpService::showTopic(this->window(), kHelpContext); }
    void mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }

    ReportView report;

protected:
    // The help topics are found beside the program (HelpService): no help file to set.
    static constexpr int kHelpContext = 15;

    void addMenus(Controls& ui, QMainWindow* window) {
        ui.mnuFile = addMenu(window, "mnuFile", "&File");
        ui.mnuNewAccount = addMenuItem(ui.mnuFile, "mnuNewAccount", "&New Account");
        ui.mnuSave = addMenuItem(ui.mnuFile, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
        ui.mnuPrint = addMenuItem(ui.mnuFile, "mnuPrint", "&Print", QKeySequence("Ctrl+P"));
        ui.mnuMain = addMenuItem(ui.mnuFile, "mnuMain", "&Main Menu");
        ui.mnuExit = addMenuItem(ui.mnuFile, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));

        onClick(ui.mnuNewAccount, [this] { mnuNewAccount_Click(); });
        onClick(ui.mnuSave, [this] { mnuSave_Click(); });
        onClick(ui.mnuPrint, [this] { mnuPrint_Click(); });
        onClick(ui.mnuMain, [this] { mnuMain_Click(); });
        onClick(ui.mnuExit, [this] { mnuExit_Click(); });
        addHelpMenu(*this, ui, window);
    }

    void Form_Unload(bool&) override { Exit_On_Close_Check(); }
};
