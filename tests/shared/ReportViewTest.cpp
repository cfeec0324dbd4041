/*
 * Runs ReportView inside a small form: a template from the program folder and a ReportContent
 * become an HTML file in the data folder, the browser shows that file, and the report is then
 * saved or printed. The fixture points gDataPath at a temporary folder and installs scripted file
 * and print dialogs, which take their answers from a list and note what they were asked. Error
 * messages are recorded, so tests compare their exact text. Answers have to be queued before the
 * click that uses them, and a report has to be written before it is shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppPaths.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/PrintService.h"
#include "shared/FormExit.h"
#include "shared/ReportView.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// In order: the template in the program folder, the report file in the data folder, the name the
// Save dialog proposes first, and that dialog's title. The second and third are equal here, so the
// Save dialog test brings its own set to tell them apart.
const ReportFiles kTestFiles{"Test_Report_template.txt", "Test_Report.html", "Test_Report.html", QString()};

// A report window as the program's are built: a browser, a Print button, File ▸ Save and Print.
struct ReportTestControls {
    QTextBrowser* WebView = nullptr;
    QPushButton* cmdPrint = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExit = nullptr;
};

// The report and its content belong to the form object and not to its window. A test can therefore
// replace content and write again while the window is open, or unload the form and show it once
// more.
class frmReportTest : public FormWithControls<ReportTestControls> {
public:
    explicit frmReportTest(ReportFiles files = kTestFiles)
        : FormWithControls(QStringLiteral("frmReportTest")), report(std::move(files)) {}

    void Create_Web_Report() { report.write(content); }
    void cmdPrint_Click() { report.print(); }
    // Goes through the button instead of calling cmdPrint_Click, so the menu item takes the same
    // path as a click on Print.
    void mnuPrint_Click() { pressButton(ui().cmdPrint); }
    void mnuSave_Click() { report.save(); }

    ReportView report;
    ReportContent content;
    int exitChosen = 0;
    // Read in createControls, so a test has to set it before the form is shown.
    bool resizable = false;

protected:
    void createControls(ReportTestControls& ui, QMainWindow* window, QWidget* client) override {
        // The browser ends at 195 + 6810 = 7005 and the button starts at 7200 and ends at 7600, so
        // both fit without overlap into the client height of 7860.
        ui.WebView = addControl<QTextBrowser>(client, "WebView", 105, 195, 11595, 6810);
        // The browser has to be attached before Form_Load runs, because report.show() puts the
        // page into it.
        report.attach(ui.WebView);
        ui.cmdPrint = addControl<QPushButton>(client, "cmdPrint", 3240, 7200, 1500, 400);
        ui.cmdPrint->setText("&Print");
        QMenu* file = addMenu(window, "mnuFile", "&File");
        ui.mnuSave = addMenuItem(file, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
        ui.mnuPrint = addMenuItem(file, "mnuPrint", "&Print", QKeySequence("Ctrl+P"));
        ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
        setCaption("Report");
        setClientSizeTwips(11775, 7860);
        setResizable(resizable);
        onClick(ui.cmdPrint, [this] { cmdPrint_Click(); });
        onClick(ui.mnuSave, [this] { mnuSave_Click(); });
        onClick(ui.mnuPrint, [this] { mnuPrint_Click(); });
        // Counts and leaves the window open, so a test can still look at the form after choosing
        // Exit.
        onClick(ui.mnuExit, [this] { ++exitChosen; });
    }
    // Writing comes first because show() displays the file that the write has just made.
    void Form_Load() override {
        Create_Web_Report();
        report.show();
    }
};

// One tag and one row, both carrying the holder's name, so a test tells one report from another.
ReportContent holderContent(const std::string& holder) {
    ReportContent content;
    // The lambdas hold their own copy of the name, since they are called long after the reference
    // passed to holderContent may have ended. An empty optional tells the report that the tag has
    // no value here.
    content.tagValue = [holder](const std::string& tag) -> std::optional<std::string> {
        if (tag == "^holder^") return holder;
        return std::nullopt;
    };
    content.rows = [holder](const std::string&) {
        return std::vector<std::string>{"<TR align=center><TD>row of " + holder + "</TD></TR>"};
    };
    return content;
}

// ^holder^ is filled through tagValue, and the ^datarow^ line gives way to the rows. With
// holderContent("Ann First") the page reads "Holder: Ann First" above a table with "row of Ann
// First".
const char* const kTestTemplate =
    "<HTML><BODY>\r\n<P>Holder: ^holder^</P>\r\n<TABLE border=1>\r\n^datarow^\r\n</TABLE>\r\n</BODY></HTML>\r\n";

// A file that cannot be opened gives an empty array, the same as an empty file. Comparisons with
// non-empty contents still fail as they should.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The caller carries on
// after such a failure, but the test is already marked as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The exact text of an error message: adminError(53, "File not found") gives "Error Number: 53",
// "File not found" and "Contact your System Administrator.", joined by CR LF with none at the end.
std::string adminError(int number, const std::string& description) {
    return "Error Number: " + std::to_string(number) + "\r\n" + description + "\r\nContact your System Administrator.";
}

// The members are public because the lambdas in the failure cases change the fixture from outside
// the class.
class ReportWindowTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(root.isValid());
        data = root.filePath("CorvaneWin21");
        ASSERT_TRUE(QDir().mkpath(data));
        // This is global state that the report looks up at each write, which lets a failure case
        // change it between two writes.
        ModMain().SessionState.gDataPath = data.toStdString();
        templatePath = programFolder() + "/" + QString::fromStdString(kTestFiles.templateName);
        writeBytes(templatePath, kTestTemplate);
        form.content = holderContent("Ann First");
        // The pointers are for queueing answers and reading requests during a test; TearDown takes
        // both services out again.
        dialogs = &installScriptedFileDialogs();
        printer = &installScriptedPrinting();
    }
    // The form is unloaded and its pending events are handled while the scripted services are
    // still installed, so a late event finds those and not the real dialogs. The base class comes
    // last, mirroring SetUp.
    void TearDown() override {
        form.unload();
        processEvents();
        installFileDialogService(nullptr);
        installPrintService(nullptr);
        // The template lies in the program folder, outside the temporary folder, so it is not
        // removed along with root.
        QFile::remove(templatePath);
        WindowTest::TearDown();
    }

    // Plain text has no tags and its entities are decoded: "&amp;" in the file is "&" here.
    QString shownText() { return form.ui().WebView->toPlainText(); }
    QString inData(const QString& name) const { return data + "/" + name; }
    // The files of the data folder other than the report itself.
    QStringList savedFiles() const {
        // Sorted by name, so the result can be compared with a literal list. Folders are left out,
        // which is why the save name test lists my.reports separately.
        QStringList files = QDir(data).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        files.removeAll(QString::fromStdString(kTestFiles.outputName));
        return files;
    }

    // Declared before the form and therefore destroyed after it, so the folder outlasts the form
    // that uses it.
    QTemporaryDir root;
    QString data;
    QString templatePath;
    frmReportTest form;
    ScriptedFileDialogService* dialogs = nullptr;
    ScriptedPrintService* printer = nullptr;
};

TEST_F(ReportWindowTest, InAResizableWindowTheReportGetsTheRoomAndTheButtonsStayBelowIt) {
    form.resizable = true;
    showAndActivate(form);
    const QRect page = form.ui().WebView->geometry(), print = form.ui().cmdPrint->geometry();
    form.window()->resize(form.window()->size() + QSize(160, 120));
    // The new layout is applied through events; without this the old geometry could be read below.
    processEvents();
    // The extra 160 by 120 pixels go to the browser alone, whose top left corner stays. The button
    // keeps its size and moves down by 120.
    EXPECT_EQ(form.ui().WebView->geometry(), QRect(page.topLeft(), page.size() + QSize(160, 120)));
    EXPECT_EQ(form.ui().cmdPrint->geometry(), print.translated(0, 120));
    EXPECT_TRUE(shownText().contains("Holder: Ann First"));
}

// Both writes use one file name, so the second show() asks the browser for the address it already
// has. A view that skipped the reload would still show Ann First.
TEST_F(ReportWindowTest, ShowsTheFileJustWrittenAlsoOnASecondWrite) {
    form.show();
    EXPECT_TRUE(form.report.reportWritten());
    EXPECT_TRUE(shownText().contains("Holder: Ann First"));
    EXPECT_EQ(form.ui().WebView->source(), QUrl::fromLocalFile(inData("Test_Report.html")));

    form.content = holderContent("Bob Second");
    form.Create_Web_Report();
    form.report.show();
    EXPECT_TRUE(shownText().contains("Holder: Bob Second"));
    EXPECT_TRUE(shownText().contains("row of Bob Second"));
    EXPECT_FALSE(shownText().contains("Ann First"));
    // Showing the report again must not leave the old page in the browser's history.
    EXPECT_FALSE(form.ui().WebView->isBackwardAvailable());

    // The kept copy is the file's lines without their line ends.
    QByteArray file = readBytes(inData("Test_Report.html"));
    EXPECT_TRUE(file.endsWith("</BODY></HTML>\r\n"));
    // replace() changes the array itself, so the check of the file's last line has to come before
    // it.
    EXPECT_EQ(file.replace("\r\n", ""), QByteArray::fromStdString(form.report.mReportHtml()));
    EXPECT_TRUE(recordedMessages().messages.empty());
}

struct WriteFailureCase {
    const char* what;
    // A plain function pointer, so the case lambdas cannot capture anything and get the fixture as
    // their argument.
    void (*breakIt)(ReportWindowTest& test);
    int number;
    const char* description;
};

class ReportWriteFailure : public ReportWindowTest, public testing::WithParamInterface<WriteFailureCase> {};

// A good report is written and shown first, so that an old file and an old page exist when the
// next write fails. Without them the test could not tell a cleared browser from one that was never
// filled.
TEST_P(ReportWriteFailure, SaysSoAndShowsNoOldReport) {
    form.show();
    ASSERT_TRUE(shownText().contains("Ann First"));

    GetParam().breakIt(*this);
    form.content = holderContent("Bob Second");
    form.Create_Web_Report();
    form.report.show();

    // One message for the write and the show together: show() stays silent about a report that was
    // not written.
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    // A copy, because the list is cleared below and this message is compared again afterwards.
    const RecordedMessage shown = recordedMessages().messages[0];
    EXPECT_EQ(shown.prompt, adminError(GetParam().number, GetParam().description));
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.style, Msg::Exclamation | Msg::OkOnly);
    EXPECT_FALSE(form.report.reportWritten());
    EXPECT_TRUE(form.report.mReportHtml().empty());
    EXPECT_TRUE(shownText().trimmed().isEmpty()) << shownText().toStdString();

    // Neither Save nor Print passes the missing report off as written.
    recordedMessages().messages.clear();
    form.mnuSave_Click();
    pressButton(form.ui().cmdPrint);
    EXPECT_TRUE(dialogs->requests.empty());
    EXPECT_EQ(printer->dialogsShown, 0);
    // Save and Print each repeat the message of the failed write, and neither opens its dialog.
    ASSERT_EQ(recordedMessages().messages.size(), 2u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, shown.prompt);
    EXPECT_EQ(recordedMessages().messages[1].prompt, shown.prompt);
}

// Each case pairs one obstacle with the number and text it must produce. The last argument turns
// what into the test's name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportWriteFailure,
    testing::Values(
        WriteFailureCase{"MissingTemplate", [](ReportWindowTest& t) { QFile::remove(t.templatePath); }, 53,
                         "File not found"},
        WriteFailureCase{"MissingDataFolder",
                         [](ReportWindowTest& t) {
                             ModMain().SessionState.gDataPath = (t.data + "/gone").toStdString();
                         },
                         76, "Path not found"},
        WriteFailureCase{"NoDataFolderSetUp", [](ReportWindowTest&) { ModMain().SessionState.gDataPath.clear(); },
                         76, "Path not found"},
        WriteFailureCase{"OutputCannotBeReplaced",
                         [](ReportWindowTest& t) {
                             // The first write has left a file of this name, and a folder cannot
                             // be made until it is gone.
                             QFile::remove(t.inData("Test_Report.html"));
                             QDir().mkpath(t.inData("Test_Report.html"));
                         },
                         75, "Path/File access error"}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return std::string(info.param.what); });

struct SaveNameCase {
    const char* what;
    const char* chosen;                   // relative to the data folder; nullptr: Cancel
    // With std::nullopt the test expects a single dialog and does not read secondAnswer, so
    // nullptr there means Cancel just when a name is proposed.
    std::optional<const char*> proposed;  // what a second dialog must propose (nullptr: no second dialog)
    const char* secondAnswer;             // nullptr: Cancel at the second dialog
    // Files directly in the data folder come first, then those in my.reports, in the order the
    // test collects them.
    QStringList written;                  // files in the data folder afterwards
    const char* existing = nullptr;       // a file there before Save
};

class ReportSaveName : public ReportWindowTest, public testing::WithParamInterface<SaveNameCase> {};

// Follows one Save from the answers to the files on disk. For CorrectedNameAnswerIsUsed the first
// dialog returns report.txt, the second must propose report.html, the answer there is final.htm,
// and final.htm is the one file written.
TEST_P(ReportSaveName, WritesTheFileTheNameRulesGive) {
    const SaveNameCase& c = GetParam();
    // Made in each case, so that a dot in a folder's name can be told from the dot of an
    // extension.
    ASSERT_TRUE(QDir().mkpath(inData("my.reports")));
    if (c.existing) writeBytes(inData(c.existing), "older");
    form.show();
    // Turns nullptr into an empty optional, the scripted form of Cancel, and a name into a full
    // path in the data folder.
    auto answer = [this](const char* name) -> std::optional<QString> {
        return name ? std::optional<QString>(inData(name)) : std::nullopt;
    };
    dialogs->answers = {answer(c.chosen)};
    if (c.proposed) dialogs->answers.push_back(answer(c.secondAnswer));

    form.mnuSave_Click();

    // Stops the test here if the count is wrong, since requests[1] is read next.
    ASSERT_EQ(dialogs->requests.size(), c.proposed ? 2u : 1u);
    if (c.proposed) {
        EXPECT_EQ(dialogs->requests[1].fileName, inData(*c.proposed));
    }
    QStringList files = savedFiles();
    for (const QString& sub : QDir(inData("my.reports")).entryList(QDir::Files))
        files << "my.reports/" + sub;
    EXPECT_EQ(files, c.written);
    // The kept copy has no line ends, so a saved report is one long line closed by CR LF, unlike
    // the report file itself. The comparison also shows that the "older" contents were replaced.
    const QByteArray expected = QByteArray::fromStdString(form.report.mReportHtml()) + "\r\n";
    for (const QString& name : c.written) EXPECT_EQ(readBytes(inData(name)), expected) << name.toStdString();
    EXPECT_TRUE(recordedMessages().messages.empty());
}

// The first and last cases give the same answer, "report". If report.html does not exist it is
// written at once; if it does, a second dialog proposes that name, because the first one was
// answered with a name that lacked the extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSaveName,
    testing::Values(
        SaveNameCase{"NoDotGetsHtml", "report", std::nullopt, nullptr, {"report.html"}},
        SaveNameCase{"OtherExtensionCorrectedAndConfirmed", "report.txt", "report.html", "report.html",
                     {"report.html"}},
        SaveNameCase{"CorrectedNameAnswerIsUsed", "report.txt", "report.html", "final.htm", {"final.htm"}},
        SaveNameCase{"CancelAtTheCorrectedNameWritesNothing", "report.txt", "report.html", nullptr, {}},
        SaveNameCase{"HtmKept", "report.htm", std::nullopt, nullptr, {"report.htm"}},
        SaveNameCase{"HtmlKept", "report.html", std::nullopt, nullptr, {"report.html"}},
        SaveNameCase{"DotInFolderName", "my.reports/report", std::nullopt, nullptr, {"my.reports/report.html"}},
        SaveNameCase{"DotInFolderNameCorrected", "my.reports/report.txt", "my.reports/report.html",
                     "my.reports/report.html", {"my.reports/report.html"}},
        SaveNameCase{"CancelWritesNothing", nullptr, std::nullopt, nullptr, {}},
        SaveNameCase{"AddedHtmlNamingAFileAsksFirst", "report", "report.html", "report.html", {"report.html"},
                     "report.html"}),
    [](const testing::TestParamInfo<SaveNameCase>& info) { return std::string(info.param.what); });

TEST_F(ReportWindowTest, AnExistingFileKeptOnCancelIsNotTouched) {
    writeBytes(inData("report.html"), "older");
    form.show();
    // The added extension leads to the existing report.html, so a second dialog appears, and the
    // empty optional cancels it.
    dialogs->answers = {inData("report"), std::nullopt};
    form.mnuSave_Click();
    EXPECT_EQ(readBytes(inData("report.html")), "older");
}

TEST_F(ReportWindowTest, SaveDialogStartsInTheDataFolderWithTheDesignNameThenTheLastChosen) {
    frmReportTest titled({"Test_Report_template.txt", "Test_Report.html", "Statement_APY_Summary.htm",
                          "Save Statement APY Summary"});
    titled.content = holderContent("Ann First");
    titled.show();
    // The first request proposes the design name. Cancel does not change it, so the second
    // proposes it again; "first" is saved as first.html, and the third request proposes that full
    // path.
    dialogs->answers = {std::nullopt, inData("first"), inData("second.htm")};

    titled.mnuSave_Click();  // cancelled the first time: nothing written
    EXPECT_TRUE(savedFiles().empty());
    titled.mnuSave_Click();
    titled.mnuSave_Click();

    ASSERT_EQ(dialogs->requests.size(), 3u);
    for (const SaveDialogRequest& r : dialogs->requests) {
        EXPECT_EQ(r.folder, data);
        EXPECT_EQ(r.filter, "HTML Files|*.htm; *.html");
        EXPECT_TRUE(r.confirmOverwrite);
        EXPECT_EQ(r.title, "Save Statement APY Summary");
    }
    EXPECT_EQ(dialogs->requests[0].fileName, "Statement_APY_Summary.htm");
    EXPECT_EQ(dialogs->requests[1].fileName, "Statement_APY_Summary.htm");
    EXPECT_EQ(dialogs->requests[2].fileName, inData("first.html"));
    EXPECT_EQ(savedFiles(), (QStringList{"first.html", "second.htm"}));

    // A new load starts from the design name again.
    titled.unload();
    processEvents();
    titled.show();
    // No answer is queued for this click, because just the name proposed in the request matters.
    titled.mnuSave_Click();
    ASSERT_EQ(dialogs->requests.size(), 4u);
    EXPECT_EQ(dialogs->requests[3].fileName, "Statement_APY_Summary.htm");
    // TearDown unloads the fixture's own form, so a form local to a test has to be unloaded here.
    titled.unload();
}

TEST_F(ReportWindowTest, MenuShortcutsWorkWhileTheBrowserHasTheFocus) {
    showAndActivate(form);
    form.ui().WebView->setFocus();
    processEvents();
    // Without the focus in the browser the key presses below would prove nothing about it.
    ASSERT_EQ(QApplication::focusWidget(), form.ui().WebView);

    pressKey(form.ui().WebView, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->requests.size(), 1u);
    pressKey(form.ui().WebView, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer->dialogsShown, 1);
    // The report is no text box: Ctrl+X there is Exit.
    pressKey(form.ui().WebView, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.exitChosen, 1);
}

struct SaveFailureCase {
    const char* what;
    const char* chosen;
    // May be nullptr, and then no folder is made.
    const char* makeFolder;  // a folder made before Save
    int number;
    const char* description;
};

class ReportSaveFailure : public ReportWindowTest, public testing::WithParamInterface<SaveFailureCase> {};

// The report itself is written without trouble, so the single message comes from Save. Both chosen
// names already end in .html, so one answer is enough.
TEST_P(ReportSaveFailure, SaysSo) {
    const SaveFailureCase& c = GetParam();
    if (c.makeFolder) {
        ASSERT_TRUE(QDir().mkpath(inData(c.makeFolder)));
    }
    form.show();
    dialogs->answers = {inData(c.chosen)};
    form.mnuSave_Click();
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, adminError(c.number, c.description));
    EXPECT_EQ(recordedMessages().messages[0].title, "Error");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSaveFailure,
    testing::Values(SaveFailureCase{"FolderGone", "gone/report.html", nullptr, 76, "Path not found"},
                    SaveFailureCase{"NameIsAFolder", "taken.html", "taken.html", 75, "Path/File access error"}),
    [](const testing::TestParamInfo<SaveFailureCase>& info) { return std::string(info.param.what); });

TEST_F(ReportWindowTest, PrintShowsTheDialogAndPrintsTheShownReport) {
    form.show();
    const QString pdf = root.filePath("printed.pdf");
    // The first answer cancels; the second names the PDF file that takes the place of paper.
    printer->answers = {std::nullopt, pdf};

    form.ui().mnuPrint->trigger();  // cancelled
    EXPECT_EQ(printer->dialogsShown, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    form.ui().mnuPrint->trigger();
    EXPECT_EQ(printer->dialogsShown, 2);
    const QByteArray printed = readBytes(pdf);
    EXPECT_TRUE(printed.startsWith("%PDF"));
    // A file with little more than a PDF header would pass the check above but not this one.
    EXPECT_GT(printed.size(), 1000);
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(ReportWindowTest, PrintThatCannotOpenThePrinterSaysSo) {
    form.show();
    printer->answers = {root.path()};  // a folder is no PDF file
    pressButton(form.ui().cmdPrint);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, adminError(482, "Printer error"));
}

// The disclosure template as installed, filled as a summary is: the page shows its red violation,
// and prints. With APY_REPORT_SHOTS set, the picture and the PDF are kept there to be looked at.
TEST_F(ReportWindowTest, SampleDisclosureReportRendersAndPrints) {
    // The template as installed: the test run's program folder holds a copy of each.
    ASSERT_TRUE(QFile::exists(programFolder() + "/Disclosed_Report_template.txt"));

    frmReportTest summary({"Disclosed_Report_template.txt", "Disclosed_APY_Summary.html", "Disclosed_APY_Summary.html",
                           QString()});
    summary.content.tagValue = [](const std::string& tag) -> std::optional<std::string> {
        // Static, so the table is built at the first call and reused for each further tag.
        static const std::vector<std::pair<std::string, std::string>> values{
            {"^MainHeading^", "TIERING Method A"}, {"^instname^", "First Federal Savings &amp; Loan"},
            {"^depname^", "Tiered Money Market"},  {"^acctnum^", "Jane Q. Examiner"},
            {"^rundate^", "03-14-2024"},           {"^intcmpd^", "Days"},
            {"^intwd^", "Not Required"},           {"^cmpdterm^", "1"},
            {"^drf^", "365"},                      {"^PerTier^", "Line No."}};
        for (const auto& [name, value] : values)
            if (name == tag) return value;
        return std::nullopt;
    };
    // Just the second row carries the red font, so red in the picture below comes from the
    // violation text.
    summary.content.rows = [](const std::string&) {
        return std::vector<std::string>{
            "<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>5%</TD><TD>365</TD><TD>$51.27</TD><TD>5.10%</TD>"
            "<TD>5.13%</TD><TD><Font Color=\"#000000\">OK</TD></TR>",
            "<TR align=center><TD>2</TD><TD>$10,000.00</TD><TD>5.25%</TD><TD>365</TD><TD>$539.03</TD><TD>5.10%</TD>"
            "<TD>5.39%</TD><TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD></TR>",
            "<TR align=center><TD>3</TD><TD>$25,000.00</TD><TD>5.5%</TD><TD>365</TD><TD>$1,413.66</TD><TD>5.65%</TD>"
            "<TD>5.65%</TD><TD><Font Color=\"#000000\">OK</TD></TR>"};
    };
    showAndActivate(summary);
    // The message after << is evaluated only if the check fails, so messages[0] is not read from
    // an empty list.
    EXPECT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;
    const QString text = summary.ui().WebView->toPlainText();
    EXPECT_TRUE(text.contains("TIERING Method A"));
    EXPECT_TRUE(text.contains("First Federal Savings & Loan"));
    EXPECT_TRUE(text.contains("APY VIOLATION"));

    const QImage shot = summary.ui().WebView->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Pure red (255, 0, 0) counts. White fails on green and blue, and so does a
            // half-blended letter edge such as (255, 128, 128).
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
        }
    EXPECT_GT(red, 20) << "the violation is not shown in red";

    const QString pdf = root.filePath("Disclosed_APY_Summary.pdf");
    printer->answers = {pdf};
    summary.mnuPrint_Click();
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF"));

    // An empty value counts as not set.
    if (const QByteArray keep = qgetenv("APY_REPORT_SHOTS"); !keep.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(keep));
        shot.save(QString::fromLocal8Bit(keep) + "/report_browser.png");
        // QFile::copy does not overwrite, so the PDF of an earlier run has to go first or it would
        // stay.
        QFile::remove(QString::fromLocal8Bit(keep) + "/report_print.pdf");
        QFile::copy(pdf, QString::fromLocal8Bit(keep) + "/report_print.pdf");
    }
    summary.unload();
}

}  // namespace
