// The statement summary and the ADB detail report windows: the reports they write, where their
// buttons and menus take the examiner, Save and Print, and how each closes.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <optional>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "platform/PrintService.h"
#include "statements/frmDisplayResultsStatement.h"
#include "statements/frmInterestReport.h"
#include "tests/statements/CalculatorFixture.h"

namespace {

// Shows the summary and detail windows on prepared state and reads back what they leave behind:
// the HTML file, the browser's text, the messages and which forms are still loaded. The
// StatementReports fixture supplies the data folder, scripted file dialogs and printing, and
// restores the template files afterwards. A test calls calculated first, adds dailyData where the
// detail needs rows, and only then shows a window, since the report is written from that state on
// showing. A report that cannot be read comes back as no bytes, so the line checks on it fail.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the text before each CR LF. For "a\r\nb\r\n" the breaks are at 1 and 4, start ends at
// 6, the size, and the result is "a" and "b". An unterminated last line is left out and fails the
// expectation; an empty file gives no lines and passes it.
std::vector<std::string> linesOf(const QString& path) {
    const std::string text = readBytes(path).toStdString();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// Compares whole lines, so an expected row has to be spelled out from its first tag to its last
// character.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs the action once the window is shown modally and active (its shortcuts work only then),
// and tells whether it was. An action that leaves it open fails the test instead of hanging it.
bool whileModal(Form& form, const std::function<void()>& action, const std::function<void()>& open) {
    bool modal = false;
    // Negative until the action has run; from then on it counts the timer ticks for which the form
    // is still shown modally.
    int ticksSinceAction = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!form.isShownModal()) return;
        if (ticksSinceAction >= 0) {
            // At 10 ms a tick, 300 ticks are about three seconds. Hiding the form then ends its
            // modal loop, so that open() can return; the form stays loaded, which the caller can
            // check.
            if (++ticksSinceAction > 300) form.hide();
            return;
        }
        if (QApplication::activeWindow() != form.window()) return;
        modal = true;
        // Set before the action is called: an action that runs an event loop of its own lets the
        // timer fire again, and a count still negative would start the action a second time.
        ticksSinceAction = 0;
        action();
    });
    // The timer has to be running before open(), which returns only once the modal window has
    // closed.
    poll.start(10);
    open();
    poll.stop();
    return modal;
}

const char* const kSummaryTemplate = "Periodic_Statement_Report_template.txt";
const char* const kDetailTemplate = "Interest_Report_template.txt";

class StatementReports : public Calculator {
protected:
    void SetUp() override {
        Calculator::SetUp();
        data = documentsFolder() + "/CorvaneWin21";
        ASSERT_TRUE(QDir().mkpath(data));
        ModMain().SessionState.gDataPath = data.toStdString();
        dialogs = &installScriptedFileDialogs();
        printer = &installScriptedPrinting();
        // The templates are kept as bytes because a test may delete them from the program folder.
        // The order, summary then detail, is the one TearDown relies on when it writes them back
        // by index.
        for (const char* name : {kSummaryTemplate, kDetailTemplate}) shipped.push_back(readBytes(templatePath(name)));
        // readBytes also returns nothing for a missing file; without these checks TearDown would
        // put an empty template in its place.
        ASSERT_FALSE(shipped[0].isEmpty());
        ASSERT_FALSE(shipped[1].isEmpty());
    }
    void TearDown() override {
        Calculator::TearDown();
        const char* names[] = {kSummaryTemplate, kDetailTemplate};
        for (size_t i = 0; i < 2; ++i) {
            QFile file(templatePath(names[i]));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(shipped[i]);
        }
        // Removed so that a later test cannot take an old report for one it has just caused to be
        // written.
        QFile::remove(summaryPath());
        QFile::remove(detailPath());
    }
    static QString templatePath(const char* name) { return programFolder() + "/" + name; }
    QString summaryPath() const { return data + "/Periodic_Statement_Report.html"; }
    QString detailPath() const { return data + "/Interest_Report.html"; }

    // The calculator as Calculate leaves it: a regular account every day, rate 3.125, 30 ledger
    // days at 10000.00, interest 26.40, disclosed 3.18, APY earned 3.18.
    void calculated(Account account = Account::Regular) {
        open(account, Comp::Days);
        auto& u = ui();
        u.txtIntRate->setText("3.125");
        u.txtIntAmt->setText("26.40");
        u.txtDClApy->setText("3.18");
        u.txtMinADB->setText("0.00");
        u.txtMinDBal->setText("0.00");
        u.txtLedgerdays->setText("30");
        u.txtADBLedgerBalance->setText("10000.00");
        // The collected side stays empty on purpose: the summary shows such boxes as &nbsp; cells,
        // not as zeros.
        u.txtColDays->setText("");
        u.txtADBCollectedBalance->setText("");
        ModMainState& s = ModMain();
        // The ampersand in the institution's name shows whether the reports escape it: the file
        // must hold &amp; and the browser's plain text a bare &.
        s.AccountHeader = {"Harbor & Main Savings", "Money Market", "Ann Holder", "0047-2291"};
        s.AccountOptions.gDaysInYear = 365;
        s.AccountOptions.gCompPeriodLen = 1;
        s.CalcResults.gCalcAPY = 3.18;
        s.CalcResults.gToleranceResult = "OK";
    }
    // What Calculate's last step does.
    static void showSummary() {
        // Shown before the calculator is hidden, so that one of the two windows is visible
        // throughout.
        frmDisplayResultsStatement().show();
        frmCallStatement().hide();
    }
    // Four ledger days from 12-27-2024.
    static void dailyData(bool ledgerPass = true) {
        ModMainState& s = ModMain();
        s.StatementValues.gInterestByDayDays = 4;
        s.StatementValues.gPeriodStartDate = dateFromYmd(2024, 12, 27);
        s.StatementOptions.gLedgerPass = ledgerPass;
        DailyBalancesRecord& d = s.DailyBalances;
        // redim takes the highest index, not the count: 3 gives the elements 0 to 3, one for each
        // of the four days.
        for (auto* array : {&d.gLedgerDayBal, &d.gLedgerDayRate, &d.gCollectedDayBal, &d.gCollectedDayRate})
            array->redim(3);
        // The last ledger balance is zero so that the detail's form for it, $.00, gets checked.
        // The collected figures differ from the ledger ones on every day, which makes a mix-up of
        // the two passes visible.
        const double ledger[] = {2500, 2500, 2750.40, 0};
        const double collected[] = {2400, -12.5, 2700, 100};
        for (int i = 0; i < 4; ++i) {
            d.gLedgerDayBal[i] = ledger[i];
            d.gCollectedDayBal[i] = collected[i];
            d.gLedgerDayRate[i] = d.gCollectedDayRate[i] = 4.75;
        }
    }
    static frmDisplayResultsStatementControls& summary() { return frmDisplayResultsStatement().ui(); }
    static frmInterestReportControls& detail() { return frmInterestReport().ui(); }
    // Returns an empty string when there is no message, so it can be put into failure output
    // without indexing an empty list.
    static std::string firstPrompt() { return messages().empty() ? std::string() : messages()[0].prompt; }

    QString data;
    ScriptedFileDialogService* dialogs = nullptr;
    ScriptedPrintService* printer = nullptr;
    std::vector<QByteArray> shipped;
};

// ---- the summary's report ----

TEST_F(StatementReports, TheSummaryReportHoldsTheHeaderAndBothRows) {
    calculated();
    showSummary();
    const std::vector<std::string> lines = linesOf(summaryPath());
    // The disclosed and the earned APY are both 3.18 here, so this row cannot tell the two cells
    // apart; the next test, with 3.10 disclosed, does.
    EXPECT_TRUE(holds(lines, "<TR align=center><TD>3.125%</TD><TD>1</TD><TD>$26.40</TD><TD>3.18%</TD><TD>3.18%</TD>"
                             "<TD><Font Color=\"#000000\">OK</TD>"));
    EXPECT_TRUE(holds(lines, "<TR align=center><TD>30</TD><TD>$10,000.00</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"));
    EXPECT_TRUE(holds(lines, "<B>Institution:</B> Harbor &amp; Main Savings<BR>"));
    EXPECT_TRUE(holds(lines, "<B>Account Number:</B> 0047-2291<BR>"));
    EXPECT_TRUE(holds(lines, "<B>Minimum ADB:</B> $0.00<BR>"));
    EXPECT_TRUE(holds(lines, "<H3 align=center style=\"font-size: 12pt;\">REGULAR RATE</H3>"));
    EXPECT_TRUE(messages().empty()) << firstPrompt();
    // The window keeps the report without line breaks, so the file matches it once its CR LF pairs
    // are taken out.
    EXPECT_EQ(frmDisplayResultsStatement().mReportHtml(), readBytes(summaryPath()).replace("\r\n", "").toStdString());
    const QString shown = summary().WebViewS->toPlainText();
    EXPECT_TRUE(shown.contains("Harbor & Main Savings")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QDate::currentDate().toString("MM-dd-yyyy")));
}

TEST_F(StatementReports, EachCalculateAfterBackWritesAFreshSummary) {
    calculated();
    showSummary();
    pressButton(summary().cmdBack);
    // Only the disclosed APY and the verdict change. The row must then read 3.10% beside the
    // unchanged 3.18%, which a report left over from the first showing would not.
    ui().txtDClApy->setText("3.10");
    ModMain().CalcResults.gToleranceResult = "APY VIOLATION";
    showSummary();
    const std::vector<std::string> lines = linesOf(summaryPath());
    EXPECT_TRUE(holds(lines, "<TR align=center><TD>3.125%</TD><TD>1</TD><TD>$26.40</TD><TD>3.10%</TD><TD>3.18%</TD>"
                             "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>"));
    EXPECT_TRUE(summary().WebViewS->toPlainText().contains("APY VIOLATION"));
}

TEST_F(StatementReports, ShowDetailFollowsTheDailyDataWithoutLoadingTheDailyWindow) {
    for (bool entered : {false, true}) {
        SCOPED_TRACE(entered);
        resetFormsForTests();
        calculated();
        fakeDailyWindow().dataEntered = entered;
        showSummary();
        EXPECT_EQ(summary().cmdDetail->isEnabled(), entered);
        // Learning whether daily data exist must not load the daily window as a side effect, not
        // even when the answer is yes.
        EXPECT_FALSE(fakeDailyWindow().window.isLoaded());
    }
}

TEST_F(StatementReports, TheTimerSwitchesItselfOffAtItsFirstTick) {
    calculated();
    showSummary();
    QTimer* timer = summary().Timer1;
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    QEventLoop wait;
    // 1200 ms covers one interval of 1000 ms but not two, so the timer can be inactive afterwards
    // only if its first tick stopped it.
    QTimer::singleShot(1200, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_FALSE(timer->isActive());
}

// ---- Back, New Account, Main Menu ----

TEST_F(StatementReports, BackReturnsToTheCalculatorAndUnloadsTheReports) {
    calculated();
    fakeDailyWindow().dataEntered = true;
    fakeDailyWindow().window.show();
    showSummary();
    // Showing and then hiding leaves the detail loaded but out of sight, so the check below covers
    // the unloading of a hidden window too.
    frmInterestReport().show();
    frmInterestReport().hide();
    // Changed only after the summary is up: Back has to carry the current header value into the
    // selection's depositor box, not the one the summary was opened with.
    ModMain().AccountHeader.gAccountHolder = "Changed Holder";

    pressButton(summary().cmdBack);

    EXPECT_FALSE(frmDisplayResultsStatement().isLoaded());
    EXPECT_FALSE(frmInterestReport().isLoaded());
    EXPECT_FALSE(fakeDailyWindow().window.isLoaded());
    EXPECT_TRUE(calculator().isVisible());
    EXPECT_EQ(text(ui().txtIntRate), "3.125");
    EXPECT_EQ(selection().txtDepositorName->text(), "Changed Holder");
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "Harbor & Main Savings");
    // Pending events are run first, so that an end of the program that was merely queued would be
    // counted as well.
    processEvents();
    EXPECT_EQ(ended, 0);
}

TEST_F(StatementReports, NewAccountStartsAFreshStatementKeepingTheInstitution) {
    struct Case {
        const char* name;
        Account account;
        bool byMenu;
    } cases[] = {
        {"regular, button", Account::Regular, false},
        {"Method B, menu", Account::TierB, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        calculated(c.account);
        ModMainState& s = ModMain();
        // Each flag and option from here on is set to the opposite of what is expected after New
        // Account, so the checks prove a reset and not a value that was there all along.
        s.EntryCursor.gPeriodSaved = true;
        s.TierSchedule.gTierTableSaved = true;
        s.StatementOptions.gMethodADB = false;
        s.StatementOptions.gMethodDailyBalance = true;
        s.StatementOptions.gResetDailyData = false;
        setOptionValue(selection().optFormulaYes, true);
        setOptionValue(selection().optDY366, true);
        // Hiding does not unload: the tier schedule is still loaded when New Account is chosen,
        // and the list of unloaded forms below includes it.
        if (c.account == Account::TierB) frmAcctTieredAB().hide();
        fakeDailyWindow().window.show();
        showSummary();

        if (c.byMenu) summary().mnuNewAccount->trigger();
        else pressButton(summary().cmdAcct);
        processEvents();

        EXPECT_EQ(s.AccountHeader.gInstitutionName, "Harbor & Main Savings");
        EXPECT_EQ(s.AccountHeader.gAccountType, "");
        EXPECT_EQ(s.AccountHeader.gAccountNumber, "");
        EXPECT_TRUE(frmStatementUseandSelect().isVisible());
        EXPECT_EQ(selection().txtName->text(), "Harbor & Main Savings");
        EXPECT_EQ(selection().txtAcctNum->text(), "");
        EXPECT_TRUE(selection().optFormulaNo->isChecked());
        EXPECT_TRUE(selection().opt229no->isChecked());
        EXPECT_TRUE(selection().optDY365->isChecked());
        EXPECT_EQ(focusName(), "txtName");
        // Calling a form's accessor does not load the form, so the list can be built without
        // disturbing what it checks.
        for (Form* gone : std::initializer_list<Form*>{&frmDisplayResultsStatement(), &calculator(),
                                                       &fakeDailyWindow().window, &frmAcctTieredAB()})
            EXPECT_FALSE(gone->isLoaded()) << gone->name().toStdString();
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
        EXPECT_TRUE(s.StatementOptions.gMethodADB);
        EXPECT_FALSE(s.StatementOptions.gMethodDailyBalance);
        EXPECT_TRUE(s.StatementOptions.gResetDailyData);
        processEvents();
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(StatementReports, MainMenuButtonUnloadsTheWingAndClearsTheHeader) {
    calculated(Account::TierA);
    frmAcctTieredAB().hide();
    fakeDailyWindow().window.show();
    showSummary();

    pressButton(summary().cmdExit);

    EXPECT_TRUE(frmMain().isVisible());
    // Unlike the menu item in the next test, the button also unloads the selection window.
    for (Form* gone : std::initializer_list<Form*>{&frmDisplayResultsStatement(), &calculator(),
                                                   &frmStatementUseandSelect(), &frmAcctTieredAB(),
                                                   &fakeDailyWindow().window})
        EXPECT_FALSE(gone->isLoaded()) << gone->name().toStdString();
    const AccountHeaderRecord& h = ModMain().AccountHeader;
    // The joined text is empty only if each of the four fields is, so one comparison covers the
    // header.
    EXPECT_EQ(h.gInstitutionName + h.gAccountType + h.gAccountHolder + h.gAccountNumber, "");
    processEvents();
    EXPECT_EQ(ended, 0);
}

TEST_F(StatementReports, MainMenuMenuKeepsTheHeaderAndTheSelection) {
    struct Case {
        Account account;
        bool tierScheduleStays;
    } cases[] = {{Account::Regular, true}, {Account::TierB, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tierScheduleStays);
        resetFormsForTests();
        calculated(c.account);
        // From here the tier schedule is loaded but hidden, for the regular account as well. The
        // menu item is expected to unload it for Method B and to leave it alone for the regular
        // account.
        frmAcctTieredAB().hide();
        fakeDailyWindow().window.show();
        showSummary();

        summary().mnuMain->trigger();

        EXPECT_TRUE(frmMain().isVisible());
        for (Form* gone : std::initializer_list<Form*>{&frmDisplayResultsStatement(), &calculator(),
                                                       &fakeDailyWindow().window})
            EXPECT_FALSE(gone->isLoaded()) << gone->name().toStdString();
        EXPECT_EQ(frmAcctTieredAB().isLoaded(), c.tierScheduleStays);
        EXPECT_TRUE(frmStatementUseandSelect().isLoaded());
        EXPECT_FALSE(frmStatementUseandSelect().isVisible());
        EXPECT_EQ(ModMain().AccountHeader.gAccountNumber, "0047-2291");
        processEvents();
        EXPECT_EQ(ended, 0);
    }
}

// ---- Save, Print and failures ----

TEST_F(StatementReports, SummarySaveWritesTheReportOrNothing) {
    calculated();
    showSummary();
    // The answer has no extension; the report is then expected under copy.html, although the
    // proposed name ends in .htm.
    dialogs->answers = {data + "/copy"};
    summary().mnuSave->trigger();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].title, "Save Statement APY Summary");
    EXPECT_EQ(dialogs->requests[0].fileName, "Statement_APY_Summary.htm");
    EXPECT_EQ(dialogs->requests[0].folder, data);
    // The saved file is the report as one line closed by a single CR LF, unlike the report file in
    // the data folder, which is broken into many lines.
    EXPECT_EQ(readBytes(data + "/copy.html").toStdString(), frmDisplayResultsStatement().mReportHtml() + "\r\n");

    // No value stands for a cancelled dialog. The listing is taken before the second Save, so it
    // already includes copy.html and shows that no file was added.
    dialogs->answers = {std::nullopt};
    const QStringList before = QDir(data).entryList(QDir::Files);
    summary().mnuSave->trigger();
    EXPECT_EQ(QDir(data).entryList(QDir::Files), before);
    EXPECT_TRUE(messages().empty());

    // The folder in this path does not exist, so writing fails after the dialog has been answered,
    // and the failure has to appear as one message.
    dialogs->answers = {data + "/missing/copy.html"};
    summary().mnuSave->trigger();
    ASSERT_EQ(messages().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the prompt
    // begins with this text.
    EXPECT_EQ(firstPrompt().rfind("Error Number: 76\r\n", 0), 0u) << firstPrompt();
    EXPECT_EQ(messages()[0].title, "Error");
}

TEST_F(StatementReports, AReportWithoutTemplateSaysSoAndLeavesTheBrowserEmpty) {
    struct Case {
        const char* templateName;
        std::function<void()> open;
        // A function and not a pointer: the table is built before the forms are reset for each
        // row, and the browser has to be looked up after that.
        std::function<QTextBrowser*()> browser;
        std::function<void()> print;
        std::function<void()> save;
    } cases[] = {
        {kSummaryTemplate, [] { showSummary(); }, [] { return summary().WebViewS; },
         [] { pressButton(summary().cmdPrint); }, [] { summary().mnuSave->trigger(); }},
        {kDetailTemplate, [] { frmInterestReport().show(); }, [] { return detail().WebViewI; },
         [] { detail().mnuPrint->trigger(); }, [] { detail().mnuSave->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateName);
        resetFormsForTests();
        messages().clear();
        calculated();
        dailyData();
        // The file stays away until TearDown. The second row opens only the detail, so the summary
        // template removed in the first row adds no message to its count.
        QFile::remove(templatePath(c.templateName));
        c.open();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(firstPrompt().rfind("Error Number: 53\r\n", 0), 0u) << firstPrompt();
        EXPECT_TRUE(c.browser()->toPlainText().isEmpty());
        c.print();
        c.save();
        // One message comes from opening, one from Print and one from Save. The last two end
        // there, before a print or file dialog comes up.
        ASSERT_EQ(messages().size(), 3u);
        EXPECT_EQ(messages()[1].prompt, messages()[0].prompt);
        EXPECT_EQ(messages()[2].prompt, messages()[0].prompt);
        EXPECT_EQ(printer->dialogsShown, 0);
        EXPECT_TRUE(dialogs->requests.empty());
    }
}

TEST_F(StatementReports, SummaryKeysPrintShowHelpAndExit) {
    calculated();
    showSummary();
    showAndActivate(frmDisplayResultsStatement());
    summary().cmdBack->setFocus();
    // The scripted print dialog is cancelled; the test is about the key reaching it, once.
    printer->answers = {std::nullopt};
    pressKey(summary().cmdBack, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer->dialogsShown, 1);

    pressKey(summary().cmdBack, Qt::Key_F1);
    ASSERT_EQ(HelpService::openViewers().size(), 1);
    EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), 15);
    HelpService::closeAll();

    // The help viewer was opened in between, so the summary is made active again; its shortcuts
    // work only in the active window.
    showAndActivate(frmDisplayResultsStatement());
    summary().cmdBack->setFocus();
    pressKey(summary().cmdBack, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "");
}

// ---- the detail report ----

TEST_F(StatementReports, TheDetailShowsThePassLastComputed) {
    // The detail fills its three day columns downwards. Four days take two rows, with Dec 27 and
    // 28 in the first column, Dec 29 in the second and Dec 30 in the third, so the first row reads
    // 27, 29, 30.
    struct Case {
        bool ledgerPass;
        const char* heading;
        const char* firstRow;
    } cases[] = {
        {true, "<H3 align=center style=\"font-size: 12pt;\"> Ledger Balances</H3>",
         "<TR align=center><TD>Dec 27</TD><TD>$2,500.00</TD><TD>4.75%</TD><TD>Dec 29</TD><TD>$2,750.40</TD>"
         "<TD>4.75%</TD><TD>Dec 30</TD><TD>$.00</TD><TD>4.75%</TD>"},
        {false, "<H3 align=center style=\"font-size: 12pt;\"> Collected Balances</H3>",
         "<TR align=center><TD>Dec 27</TD><TD>$2,400.00</TD><TD>4.75%</TD><TD>Dec 29</TD><TD>$2,700.00</TD>"
         "<TD>4.75%</TD><TD>Dec 30</TD><TD>$100.00</TD><TD>4.75%</TD>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledgerPass);
        resetFormsForTests();
        calculated();
        dailyData(c.ledgerPass);
        // With this flag off the report has to name the method as Daily Balance.
        ModMain().StatementOptions.gMethodADB = false;
        frmInterestReport().show();
        const std::vector<std::string> lines = linesOf(detailPath());
        EXPECT_TRUE(holds(lines, c.heading));
        EXPECT_TRUE(holds(lines, c.firstRow));
        EXPECT_TRUE(holds(lines, "<B>Interest Calculation:</B> Daily Balance<BR>"));
        EXPECT_TRUE(holds(lines, "<B>Institution:</B> Harbor &amp; Main Savings<BR>"));
        EXPECT_TRUE(messages().empty()) << firstPrompt();
        EXPECT_EQ(ModMain().StatementValues.gWorkDate, dateFromYmd(2024, 12, 28));  // the last row's first day
        EXPECT_TRUE(detail().WebViewI->toPlainText().contains("Dec 30"));
        EXPECT_EQ(frmInterestReport().mReportHtml(), readBytes(detailPath()).replace("\r\n", "").toStdString());
    }
}

TEST_F(StatementReports, DetailSaveProposesTheReportNameAndWritesIt) {
    calculated();
    dailyData();
    frmInterestReport().show();
    // A name that already has an extension is kept as given: the report goes to detail.htm,
    // although the proposed name ends in .html.
    dialogs->answers = {data + "/detail.htm"};
    detail().mnuSave->trigger();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].fileName, "Interest_Report.html");
    EXPECT_EQ(readBytes(data + "/detail.htm").toStdString(), frmInterestReport().mReportHtml() + "\r\n");
}

TEST_F(StatementReports, TheDetailIsModalAndEveryWayOutClosesOnlyIt) {
    struct Case {
        const char* name;
        std::function<void()> close;
        // Back, File > Exit and Ctrl+X clear the flag on their way out; the close box leaves it
        // set.
        bool flagAfter;  // gEndOnClose, set before
    } cases[] = {
        {"Back", [] { pressButton(detail().cmdExit); }, false},
        {"File > Exit", [] { detail().mnuFileExit->trigger(); }, false},
        {"Ctrl+X", [] { pressKey(detail().cmdExit, Qt::Key_X, Qt::ControlModifier); }, false},
        {"close box", [] { frmInterestReport().window()->close(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        calculated();
        dailyData();
        fakeDailyWindow().dataEntered = true;
        showSummary();
        ModMain().SessionState.gEndOnClose = true;
        // The press on Show Detail blocks until the detail is gone, so the closing action is
        // handed to whileModal, which runs it from the timer.
        const bool modal = whileModal(frmInterestReport(), c.close, [] { pressButton(summary().cmdDetail); });
        EXPECT_TRUE(modal);
        EXPECT_FALSE(frmInterestReport().isLoaded());
        EXPECT_TRUE(frmDisplayResultsStatement().isVisible());
        EXPECT_EQ(ModMain().SessionState.gEndOnClose, c.flagAfter);
        processEvents();
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(StatementReports, AfterTheDetailsBackTheSummarysCloseBoxEndsTheProgramOnce) {
    // As in the program: a close that leaves nothing visible ends it.
    setEndWhenNoFormsLoaded(true);
    // The setting outlives this test, so a destructor switches it off again, also when an ASSERT
    // leaves the function early.
    struct Off {
        ~Off() { setEndWhenNoFormsLoaded(false); }
    } off;
    calculated();
    dailyData();
    fakeDailyWindow().dataEntered = true;
    showSummary();
    ModMain().SessionState.gEndOnClose = true;
    whileModal(frmInterestReport(), [] { pressButton(detail().cmdExit); }, [] { pressButton(summary().cmdDetail); });
    // The flag was set just before and Back clears it, so this also proves that the closing action
    // ran.
    ASSERT_FALSE(ModMain().SessionState.gEndOnClose);

    frmDisplayResultsStatement().window()->close();
    processEvents();
    // A second round runs events queued by the first, so a repeated end of the program would show
    // up as a count of 2.
    processEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frmDisplayResultsStatement().isLoaded());
}

}  // namespace
