// Every file-system fault against every writer: the report written into the data folder, its
// Save As copy, the settings file and the text file. Each fault holds for root too: where a
// read-only file or a folder without permission would not stop root, a folder where the new
// contents go (the ".part" beside the file) stands in for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "shared/ReportView.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessageService.h"
#include "utilities/clsINISettings.h"
#include "utilities/clsTextFile.h"

namespace {

const QByteArray kOldBytes = "the file that was there before\r\n";

// How a fault is laid out around a file: given the folder holding the old file and the file's
// name, it breaks things and gives the folder the writer is then pointed at.
struct Fault {
    const char* what;
    std::function<QString(const QString& folder, const QString& name)> arrange;
    bool sizeLimit = false;  // the write runs under a file-size limit: a full disk
    // The expected failure, as each writer says it; none: the fault does not apply to it.
    std::optional<std::pair<int, std::string>> report;  // "Error Number: N" of the report windows
    std::optional<std::pair<int, std::string>> save;    // the same for Save As
    std::optional<std::string> setting;                 // the bracket of the settings error
    std::optional<std::string> textFile;                // the text file's message, without the path
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

QString same(const QString& folder, const QString&) { return folder; }

QString missingFolder(const QString& folder, const QString&) { return folder + "/gone"; }

QString fileInFolderPlace(const QString& folder, const QString&) {
    QFile plain(folder + "/plain");
    plain.open(QIODevice::WriteOnly);
    plain.write("not a folder");
    return plain.fileName();
}

// Stands in for a read-only file and a folder without permission: the new contents cannot go
// where they are written first.
QString partFolder(const QString& folder, const QString& name) {
    QDir().mkpath(folder + "/" + name + ".part");
    return folder;
}

QString partToFullDisk(const QString& folder, const QString& name) {
    QFile::link("/dev/full", folder + "/" + name + ".part");
    return folder;
}

const std::pair<int, std::string> kPathNotFound{76, "Path not found"};
const std::pair<int, std::string> kAccessError{75, "Path/File access error"};
const std::pair<int, std::string> kDiskFull{61, "Disk full"};

const std::vector<Fault>& faults() {
    static const std::vector<Fault> table{
        {"DataFolderMissing", missingFolder, false, kPathNotFound, kPathNotFound, "(76, Path not found)",
         "Error 76\r\n\r\nPath not found\r\n"},
        {"FileInTheFoldersPlace", fileInFolderPlace, false, kPathNotFound, kPathNotFound, "(76, Path not found)",
         "Error 76\r\n\r\nPath not found\r\n"},
        {"ReadOnlyAsAPartFolder", partFolder, false, kAccessError, kAccessError, "(75, Path/File access error)",
         std::nullopt},
        {"DiskFullThroughAPartLink", partToFullDisk, false, kDiskFull, kDiskFull, "(61, Disk full)",
         std::nullopt},
        {"DiskFullBySizeLimit", same, true, kDiskFull, kDiskFull, "(61, Disk full)",
         "Error 61\r\n\r\nDisk full\r\n"},
    };
    return table;
}

std::string faultName(const testing::TestParamInfo<Fault>& info) { return info.param.what; }

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

std::string adminError(const std::pair<int, std::string>& error) {
    return "Error Number: " + std::to_string(error.first) + "\r\n" + error.second +
           "\r\nContact your System Administrator.";
}

std::vector<RecordedMessage>& messages() { return recordedMessages().messages; }

class FileSystemFault : public testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        folder_ = root_.path();
        savedProgram_ = programFolder();
        setProgramFolderOverride(folder_);
        messages().clear();
    }
    void TearDown() override {
        setProgramFolderOverride(savedProgram_);
        installFileDialogService(nullptr);
    }
    QString inFolder(const QString& name) const { return folder_ + "/" + name; }
    // Breaks things as the fault says; the write itself runs inside write().
    QString arrange(const QString& name) const { return GetParam().arrange(folder_, name); }
    template <class Write>
    void underFault(Write&& write) const {
        std::unique_ptr<FileSizeLimit> full;
        if (GetParam().sizeLimit) full = std::make_unique<FileSizeLimit>(kOldBytes.size() / 2);
        write();
    }

    QTemporaryDir root_;
    QString folder_;
    QString savedProgram_;
};

// The report windows' writer, with a template whose report is longer than the old file.
class ReportFault : public FileSystemFault {
protected:
    void SetUp() override {
        FileSystemFault::SetUp();
        writeBytes(inFolder("Fault_template.txt"), "<HTML><BODY>\r\n<P>Holder: ^holder^</P>\r\n</BODY></HTML>\r\n");
        report_.attach(&browser_);
        content_.tagValue = [this](const std::string& tag) -> std::optional<std::string> {
            if (tag == "^holder^") return holder_;
            return std::nullopt;
        };
        ModMain().SessionState.gDataPath = folder_.toStdString();
        ASSERT_TRUE(report_.writeAndShow(content_));
        ASSERT_TRUE(browser_.toPlainText().contains("Ann First"));
        writeBytes(inFolder("Fault.html"), kOldBytes);
    }
    void TearDown() override {
        ModMain().SessionState.gDataPath.clear();
        FileSystemFault::TearDown();
    }

    QTextBrowser browser_;
    ReportView report_{ReportFiles{"Fault_template.txt", "Fault.html", "Fault.html", QString()}};
    ReportContent content_;
    std::string holder_ = "Ann First";
};

TEST_P(ReportFault, AReportThatCannotBeWrittenSaysSoShowsNoOldReportAndKeepsTheOldFile) {
    ModMain().SessionState.gDataPath = arrange("Fault.html").toStdString();
    holder_ = "Bob Second";
    underFault([&] { EXPECT_FALSE(report_.writeAndShow(content_)); });

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, adminError(*GetParam().report));
    EXPECT_FALSE(report_.reportWritten());
    EXPECT_TRUE(browser_.toPlainText().trimmed().isEmpty()) << browser_.toPlainText().toStdString();
    EXPECT_EQ(readBytes(inFolder("Fault.html")), kOldBytes);
    EXPECT_FALSE(QFileInfo(inFolder("Fault.html.part")).isFile());
}

TEST_P(ReportFault, ASaveAsThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    ScriptedFileDialogService& dialogs = installScriptedFileDialogs();
    writeBytes(inFolder("Saved.html"), kOldBytes);
    dialogs.answers = {arrange("Saved.html") + "/Saved.html"};
    underFault([&] { report_.save(); });

    ASSERT_EQ(dialogs.requests.size(), 1u);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, adminError(*GetParam().save));
    EXPECT_EQ(readBytes(inFolder("Saved.html")), kOldBytes);
    EXPECT_FALSE(QFileInfo(inFolder("Saved.html.part")).isFile());
    // The report shown is still the one written.
    EXPECT_TRUE(browser_.toPlainText().contains("Ann First"));
}

INSTANTIATE_TEST_SUITE_P(Faults, ReportFault, testing::ValuesIn(faults()), faultName);

TEST(ReportTemplateFault, AMissingTemplateSaysSoShowsNoOldReportAndKeepsTheOldFile) {
    QTemporaryDir root;
    const QString savedProgram = programFolder();
    setProgramFolderOverride(root.path());
    ModMain().SessionState.gDataPath = root.path().toStdString();
    writeBytes(root.filePath("Fault.html"), kOldBytes);
    QTextBrowser browser;
    browser.setPlainText("an old report");
    ReportView report(ReportFiles{"Fault_template.txt", "Fault.html", "Fault.html", QString()});
    report.attach(&browser);
    messages().clear();

    EXPECT_FALSE(report.writeAndShow(ReportContent{}));

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, adminError({53, "File not found"}));
    EXPECT_TRUE(browser.toPlainText().isEmpty());
    EXPECT_EQ(readBytes(root.filePath("Fault.html")), kOldBytes);
    ModMain().SessionState.gDataPath.clear();
    setProgramFolderOverride(savedProgram);
}

class SettingsFault : public FileSystemFault {};

TEST_P(SettingsFault, ASettingThatCannotBeWrittenRaisesItsErrorAndKeepsTheOldFile) {
    const QByteArray old = "[Rates]\r\nTier 1=5.25\r\n";
    writeBytes(inFolder("Rates.ini"), old);
    setProgramFolderOverride(arrange("Rates.ini"));
    clsINISettings settings;
    settings.Init("Rates", true, true);
    std::optional<RuntimeError> raised;
    underFault([&] {
        try {
            settings.SaveINIStr("Rates", "Tier 2", std::string(200, '4'));
        } catch (const RuntimeError& e) {
            raised = e;
        }
    });

    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), clsINISettings::kErrWriting);
    EXPECT_EQ(raised->description(), "Error writing Setting " + *GetParam().setting);
    EXPECT_EQ(readBytes(inFolder("Rates.ini")), old);
    EXPECT_FALSE(QFileInfo(inFolder("Rates.ini.part")).isFile());
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFault, testing::ValuesIn(faults()), faultName);

// The text file is made new by design: the old file counts only where it could not be made.
class TextFileFault : public FileSystemFault {};

TEST_P(TextFileFault, ATextFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
    writeBytes(inFolder("rates.txt"), kOldBytes);
    const QString path = arrange("rates.txt") + "/rates.txt";
    clsTextFile file;
    bool created = false, written = false;
    underFault([&] {
        created = file.FileCreate(path);
        written = created && file.WriteLine(QString(200, '4'));
    });

    EXPECT_FALSE(written);
    ASSERT_EQ(messages().size(), 1u);
    if (created) {
        EXPECT_EQ(messages()[0].prompt, *GetParam().textFile);
        EXPECT_EQ(messages()[0].title, ("Error Writing to " + path).toStdString());
    } else {
        EXPECT_EQ(messages()[0].prompt, *GetParam().textFile + path.toStdString());
        EXPECT_EQ(messages()[0].title, "Text File Creation Error ...");
        EXPECT_EQ(readBytes(inFolder("rates.txt")), kOldBytes);
    }
}

// Written in place, the text file has no ".part" to break.
std::vector<Fault> textFileFaults() {
    std::vector<Fault> rows;
    for (const Fault& fault : faults())
        if (fault.textFile) rows.push_back(fault);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Faults, TextFileFault, testing::ValuesIn(textFileFaults()), faultName);

}  // namespace
