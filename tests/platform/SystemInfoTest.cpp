/*
 * Checks registry reading, program starting and the system information launch against real files.
 * A case writes the text of a registry.ini into the program folder or the config folder, makes the
 * call, then looks at the returned value, the recorded messages or a marker file that a started
 * script leaves behind. The registry files and the starter override outlive a single test, so the
 * fixture resets both before and after each one. Starting is tested in two ways: an override notes
 * which path would be started, while the tests without one run small shell scripts from a scratch
 * folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "platform/AppPaths.h"
#include "platform/ProgramLauncher.h"
#include "platform/SystemInfo.h"
#include "platform/SystemRegistry.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/NotAFile.h"

namespace {

// Both headers carry their own line end, so a case appends its entries directly. They are wrapped
// in QByteArray first because two plain C strings cannot be joined with +.
const char* const kToolPathKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n";
const char* const kToolFolderKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\r\n";

QString programFolderFile() { return QDir(programFolder()).filePath("registry.ini"); }
// Must name the same place the registry reader falls back to, or the cases that write only this
// file find nothing.
QString configFolderFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath("CorvaneWin/registry.ini");
}

// Creates missing parent folders and replaces earlier content. The permissions are set outright
// rather than added to, so a file rewritten without the executable flag also loses an execute bit
// it had before.
bool writeFile(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(text);
    file.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) permissions |= QFileDevice::ExeOwner;
    return file.setPermissions(permissions);
}

// A program that leaves a marker file when it runs.
bool writeMarkerProgram(const QString& path, const QString& marker, bool executable = true) {
    // The colon does nothing; the redirection alone creates the empty marker. The single quotes
    // keep a marker path with blanks in one piece.
    return writeFile(path, ("#!/bin/sh\n: > '" + marker + "'\n").toUtf8(), executable);
}

// Polls, because a started program may still be on its way when the launching call returns. A file
// that appears ends the wait at once, while a check that expects no file takes the whole time
// given.
bool appearsWithin(const QString& path, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path)) {
        if (timer.elapsed() > milliseconds) return false;
        QThread::msleep(10);
    }
    return true;
}

// No registry file in either place, the real program starter, a scratch folder.
class SystemInfoTest : public testing::Test {
protected:
    void SetUp() override {
        removeRegistryFiles();
        setProgramStarterOverride({});
        // A fatal failure here makes gtest skip the test body, so no test runs without its scratch
        // folder.
        ASSERT_TRUE(scratch.isValid());
    }
    void TearDown() override {
        removeRegistryFiles();
        // Overrides set by the tests capture local variables by reference. Those are gone once the
        // test body ends, so no override may stay in place for a later call.
        setProgramStarterOverride({});
    }
    static void removeRegistryFiles() {
        std::error_code ignored;  // a folder or a FIFO may stand in a file's place
        // A missing file is no error for remove_all, and with the error_code overload a failed
        // removal is not thrown as an exception.
        std::filesystem::remove_all(QFile::encodeName(programFolderFile()).toStdString(), ignored);
        std::filesystem::remove_all(QFile::encodeName(configFolderFile()).toStdString(), ignored);
    }
    QString inScratch(const QString& name) const { return QDir(scratch.path()).filePath(name); }

    // gtest builds a new fixture object for each test, so each gets its own folder. It is deleted
    // with the object, after TearDown.
    QTemporaryDir scratch;
};

// Root and key are passed separately here, while in the file they stand joined by a backslash
// within one pair of brackets.
bool readToolPath(QString& value) {
    return Read_Registry_Value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value);
}

using ReadRegistryValue = SystemInfoTest;

TEST_F(ReadRegistryValue, ReadsTheTextOfTheValueOfTheKey) {
    // The limit counts bytes of the value alone: 1023 come back whole, and one more makes the read
    // fail instead of returning a shortened text.
    const QByteArray longest(1023, 'a');
    // A value counts only between its own key line and the next one, and its name must match in
    // full: PATHS does not answer for PATH. Case is ignored for key and value names, and a byte
    // order mark before the first key does no harm.
    const struct {
        const char* what;
        QByteArray file;
        bool found;
        QString value;
    } cases[] = {
        {"plain", QByteArray(kToolPathKey) + "PATH=/opt/tool\r\n", true, "/opt/tool"},
        {"names in any case, blanks around, inner blanks and ';' kept, LF ends",
         "\xEF\xBB\xBF[hkey_local_machine\\software\\microsoft\\shared tools\\msinfo]\n  path =  /opt/sys info;x \n",
         true, "/opt/sys info;x"},
        {"empty value", QByteArray(kToolPathKey) + "PATH=\r\n", true, ""},
        {"first of two wins", QByteArray(kToolPathKey) + "PATH=/first\r\nPATH=/second\r\n", true, "/first"},
        {"UTF-8 text", QByteArray(kToolPathKey) + "PATH=/opt/\xC3\xA9t\xC3\xA9\r\n", true, "/opt/\u00E9t\u00E9"},
        {"longest that fits the buffer", QByteArray(kToolPathKey) + "PATH=" + longest + "\r\n", true,
         QString::fromLatin1(longest)},
        {"one byte too long", QByteArray(kToolPathKey) + "PATH=" + longest + "b\r\n", false, ""},
        {"no such key", QByteArray(kToolFolderKey) + "PATH=/opt/tool\r\n", false, ""},
        {"no such value", QByteArray(kToolPathKey) + "PATHS=/opt/tool\r\n", false, ""},
        {"commented out", QByteArray(kToolPathKey) + ";PATH=/opt/tool\r\n", false, ""},
        {"value of the next key", QByteArray(kToolPathKey) + "[HKEY_LOCAL_MACHINE\\Other]\r\nPATH=/opt/tool\r\n",
         false, ""},
        {"value of another root", "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\nPATH=/x\r\n",
         false, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(programFolderFile(), c.file));
        // Starts out filled to show that a failed read empties the value: the cases that find
        // nothing expect an empty text, not this one.
        QString value = "left over";
        EXPECT_EQ(readToolPath(value), c.found) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
}

// The search moves on to the config folder only while the key itself is missing. Once the program
// folder file has the key, that file decides: with OTHER=1 but no PATH under it, the read fails
// although the config folder file holds PATH=/config.
TEST_F(ReadRegistryValue, TheProgramFolderFileAnswersBeforeTheConfigFolderFile) {
    const struct {
        const char* what;
        QByteArray programFile;  // empty: no file
        QByteArray configFile;
        bool found;
        QString value;
    } cases[] = {
        {"no file anywhere", "", "", false, ""},
        {"config folder only", "", QByteArray(kToolPathKey) + "PATH=/config\r\n", true, "/config"},
        {"both", QByteArray(kToolPathKey) + "PATH=/program\r\n", QByteArray(kToolPathKey) + "PATH=/config\r\n", true,
         "/program"},
        {"program folder file without the key", QByteArray(kToolFolderKey) + "MSINFO=/x\r\n",
         QByteArray(kToolPathKey) + "PATH=/config\r\n", true, "/config"},
        {"program folder key without the value", QByteArray(kToolPathKey) + "OTHER=1\r\n",
         QByteArray(kToolPathKey) + "PATH=/config\r\n", false, ""},
    };
    for (const auto& c : cases) {
        // An empty field stands for an absent file, so whatever the previous case wrote has to go
        // first.
        removeRegistryFiles();
        if (!c.programFile.isEmpty()) {
            ASSERT_TRUE(writeFile(programFolderFile(), c.programFile));
        }
        if (!c.configFile.isEmpty()) {
            ASSERT_TRUE(writeFile(configFolderFile(), c.configFile));
        }
        QString value = "left over";
        EXPECT_EQ(readToolPath(value), c.found) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, so a reader that
// opened whatever lies at the path could hang. Each kind of place is tried twice: with no other
// file, then with a config folder file to fall back on.
TEST_F(ReadRegistryValue, AFifoOrAFolderInTheFilesPlaceIsNoFileAndIsNotWaitedFor) {
    for (const NotAFile& place : kNotAFile) {
        removeRegistryFiles();
        const std::string programFile = QFile::encodeName(programFolderFile()).toStdString();
        ASSERT_TRUE(place.make(programFile)) << place.what;
        QString value = "left over";
        bool found = false;
        EXPECT_TRUE(returnsWithoutWaiting(programFile, [&] { found = readToolPath(value); })) << place.what;
        EXPECT_FALSE(found) << place.what;
        // Since found began as false, the emptied value is what shows that the read really ran.
        EXPECT_EQ(value, "") << place.what;

        // The FIFO or folder stays in the program folder for this second read, so the answer can
        // only come from the other file.
        ASSERT_TRUE(writeFile(configFolderFile(), QByteArray(kToolPathKey) + "PATH=/config\r\n"));
        EXPECT_TRUE(returnsWithoutWaiting(programFile, [&] { found = readToolPath(value); })) << place.what;
        EXPECT_TRUE(found) << place.what << ": the config folder file answers";
        EXPECT_EQ(value, "/config") << place.what;
    }
}

TEST_F(ReadRegistryValue, TheFileIsOnlyRead) {
    const QByteArray text = QByteArray(kToolPathKey) + "PATH=/opt/tool\r\n";
    ASSERT_TRUE(writeFile(programFolderFile(), text));
    // With read permission alone, opening the file for writing fails for an ordinary user. The
    // comparison of the content at the end also covers a user whom permissions do not stop.
    ASSERT_TRUE(QFile::setPermissions(programFolderFile(), QFileDevice::ReadOwner));
    QString value;
    EXPECT_TRUE(readToolPath(value));
    EXPECT_EQ(value, "/opt/tool");
    QFile file(programFolderFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

using StartProgram = SystemInfoTest;

TEST_F(StartProgram, FailsForWhatCannotBeStarted) {
    // A working script in all but its execute bit, so that bit is the only reason for the refusal.
    ASSERT_TRUE(writeMarkerProgram(inScratch("not executable"), inScratch("ran"), false));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"empty", ""},
        {"no such file", inScratch("missing")},
        {"a folder", scratch.path()},
        {"not executable", inScratch("not executable")},
    };
    for (const auto& c : cases) EXPECT_FALSE(startProgram(c.path)) << c.what;
    // A false result is not enough: the script must not have run either, and it gets a moment to
    // show itself.
    EXPECT_FALSE(appearsWithin(inScratch("ran"), 200));
}

// The override receives the path unchanged and its answer is passed on. No check of the file comes
// before it, as a missing path succeeds here. An empty function brings the real starter back, and
// the same path fails.
TEST_F(StartProgram, AnOverrideReplacesTheRealStarter) {
    QStringList started;
    setProgramStarterOverride([&](const QString& path) {
        started.append(path);
        return true;
    });
    EXPECT_TRUE(startProgram(inScratch("missing")));
    EXPECT_EQ(started, QStringList{inScratch("missing")});
    setProgramStarterOverride({});
    EXPECT_FALSE(startProgram(inScratch("missing")));
}

using LaunchSystemInfo = SystemInfoTest;

void expectUnavailableMessage(const char* what) {
    const auto& messages = recordedMessages().messages;
    // A fatal check leaves this helper before messages[0] is touched on an empty list. It does not
    // end the calling test, so the remaining cases still run.
    ASSERT_EQ(messages.size(), 1u) << what;
    EXPECT_EQ(messages[0].prompt, "System Information Is Unavailable At This Time") << what;
    EXPECT_EQ(messages[0].style, Msg::OkOnly) << what;
    EXPECT_EQ(messages[0].title, "CorvaneWin21") << what;
}

// Whatever the reason for the failure, the user gets exactly one message. The cases cover missing
// registry data, a folder or path that leads to no program, and files that exist but lack the
// execute bit.
TEST_F(LaunchSystemInfo, SaysUnavailableWhenNothingCanBeStarted) {
    const QString toolFolder = inScratch("tools");
    const QString emptyFolder = inScratch("empty");
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    ASSERT_TRUE(writeMarkerProgram(inScratch("not executable"), inScratch("ran"), false));
    ASSERT_TRUE(writeMarkerProgram(toolFolder + "/MSINFO32.EXE", inScratch("ran"), false));
    const struct {
        const char* what;
        QByteArray file;  // empty: no registry file
    } cases[] = {
        {"no registry file", ""},
        {"neither value", QByteArray(kToolPathKey) + "OTHER=1\r\n"},
        {"folder without the tool", QByteArray(kToolFolderKey) + "MSINFO=" + emptyFolder.toUtf8() + "\r\n"},
        {"folder whose tool is not executable", QByteArray(kToolFolderKey) + "MSINFO=" + toolFolder.toUtf8() + "\r\n"},
        {"path of no program", QByteArray(kToolPathKey) + "PATH=" + inScratch("missing").toUtf8() + "\r\n"},
        {"empty path", QByteArray(kToolPathKey) + "PATH=\r\n"},
        {"path not executable", QByteArray(kToolPathKey) + "PATH=" + inScratch("not executable").toUtf8() + "\r\n"},
    };
    for (const auto& c : cases) {
        removeRegistryFiles();
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(writeFile(programFolderFile(), c.file));
        }
        // The helper expects a single message, so those of the previous case must be dropped.
        recordedMessages().messages.clear();
        Launch_System_Info();
        expectUnavailableMessage(c.what);
    }
    EXPECT_FALSE(appearsWithin(inScratch("ran"), 200));
}

// The folder entry is used only if no path can be read. With both entries present and a starter
// that reports failure, just "/opt/the tool" is tried and the message follows, although the folder
// holds a working tool.
TEST_F(LaunchSystemInfo, ThePathComesFirstAndItsFailureEndsTheLaunch) {
    const QString toolFolder = inScratch("tools");
    const QString emptyFolder = inScratch("empty");
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    // The tool has to exist even though the override never runs it: a folder without it leads to
    // the message before the starter is asked, as the last case shows with a starter that would
    // have agreed.
    ASSERT_TRUE(writeMarkerProgram(toolFolder + "/MSINFO32.EXE", inScratch("ran")));
    const QByteArray both = QByteArray(kToolPathKey) + "PATH=/opt/the tool\r\n" + kToolFolderKey +
                            "MSINFO=" + toolFolder.toUtf8() + "\r\n";
    const struct {
        const char* what;
        QByteArray file;
        // What the override answers, not whether a program runs.
        bool starts;
        QStringList expected;
        bool unavailable;
    } cases[] = {
        {"path started", both, true, {"/opt/the tool"}, false},
        {"path fails: no try of the folder", both, false, {"/opt/the tool"}, true},
        {"folder only", QByteArray(kToolFolderKey) + "MSINFO=" + toolFolder.toUtf8() + "\r\n", true,
         {toolFolder + "/MSINFO32.EXE"}, false},
        {"folder tool fails", QByteArray(kToolFolderKey) + "MSINFO=" + toolFolder.toUtf8() + "\r\n", false,
         {toolFolder + "/MSINFO32.EXE"}, true},
        {"folder without the tool: nothing started",
         QByteArray(kToolFolderKey) + "MSINFO=" + emptyFolder.toUtf8() + "\r\n", true, {}, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(programFolderFile(), c.file));
        QStringList started;
        // Set anew in each round, because it refers to this round's list and case.
        setProgramStarterOverride([&](const QString& path) {
            started.append(path);
            return c.starts;
        });
        recordedMessages().messages.clear();
        Launch_System_Info();
        EXPECT_EQ(started, c.expected) << c.what;
        if (c.unavailable) expectUnavailableMessage(c.what);
        else EXPECT_TRUE(recordedMessages().messages.empty()) << c.what;
    }
}

// The scratch folder is the working folder, where a command read by a shell would leave its files.
class LaunchSystemInfoRuns : public SystemInfoTest {
protected:
    void SetUp() override {
        SystemInfoTest::SetUp();
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    }
    void TearDown() override {
        // The working folder belongs to the whole process, so it is put back for later tests and
        // before the scratch folder is deleted.
        QDir::setCurrent(previousFolder);
        SystemInfoTest::TearDown();
    }
    // A decoy where a split at the blank would look for the program.
    void writeDecoy() { ASSERT_TRUE(writeMarkerProgram(inScratch("sys"), inScratch("decoy ran"))); }
    // For the path "sys info;touch evil" in the scratch folder, a shell would run the decoy "sys"
    // with the argument "info" and then create "evil" in the working folder. A split at the blank
    // would run the decoy too. Either mistake leaves one of these files.
    void expectNoShellNorSplit() {
        EXPECT_FALSE(QFileInfo::exists(inScratch("evil")));
        EXPECT_FALSE(QFileInfo::exists(inScratch("decoy ran")));
    }

    QString previousFolder;
};

TEST_F(LaunchSystemInfoRuns, StartsTheExactProgramThePathNames) {
    writeDecoy();
    // Blank and semicolon are ordinary characters in this file name, and the whole of it names one
    // program.
    const QString program = inScratch("sys info;touch evil");
    ASSERT_TRUE(writeMarkerProgram(program, inScratch("ran")));
    ASSERT_TRUE(writeFile(programFolderFile(), QByteArray(kToolPathKey) + "PATH=" + program.toUtf8() + "\r\n"));

    Launch_System_Info();
    EXPECT_TRUE(recordedMessages().messages.empty());
    EXPECT_TRUE(appearsWithin(inScratch("ran"), 5000));
    // The right program has run by now; the extra wait gives a wrongly started second one time to
    // leave its file.
    QThread::msleep(200);
    expectNoShellNorSplit();
}

// Here only the decoy exists, so a launcher that retried with the part before the blank would
// succeed in starting something. The message must come instead.
TEST_F(LaunchSystemInfoRuns, APathNamingNoFileIsNeitherSplitNorRunByAShell) {
    writeDecoy();
    ASSERT_TRUE(writeFile(programFolderFile(), QByteArray(kToolPathKey) + "PATH=" +
                                                   inScratch("sys info;touch evil").toUtf8() + "\r\n"));

    Launch_System_Info();
    expectUnavailableMessage("missing program");
    QThread::msleep(200);
    expectNoShellNorSplit();
}

// Runs the real script through the folder entry, with a blank in the folder name. The registry
// file lies in the config folder this time, so the launch also depends on the fallback between the
// two places.
TEST_F(LaunchSystemInfoRuns, StartsTheToolInTheFolderOfTheRegistry) {
    const QString toolFolder = inScratch("system tools");
    ASSERT_TRUE(writeMarkerProgram(toolFolder + "/MSINFO32.EXE", inScratch("ran")));
    ASSERT_TRUE(writeFile(configFolderFile(), QByteArray(kToolFolderKey) + "MSINFO=" + toolFolder.toUtf8() + "\r\n"));

    Launch_System_Info();
    EXPECT_TRUE(recordedMessages().messages.empty());
    EXPECT_TRUE(appearsWithin(inScratch("ran"), 5000));
}

}  // namespace
