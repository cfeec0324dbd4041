/*
 * Checks how Setup_Data_Folder makes the data folder below the documents folder, stores its path
 * in the session state and reports failures. Each test points the documents folder into a
 * temporary directory before the call, then compares the stored path, the disk and the recorded
 * messages. The fixture puts the earlier documents folder back afterwards.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/AppPaths.h"
#include "shared/DataFolder.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"

namespace {
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertion, because TearDown runs even when SetUp fails and would
        // otherwise set an empty folder.
        saved_ = documentsFolder();
        ASSERT_TRUE(root_.isValid());
    }
    void TearDown() override { setDocumentsFolderOverride(saved_); }
    QString saved_;
    QTemporaryDir root_;
};
}  // namespace

TEST_F(DataFolderTest, CreatesTheFolderWithItsMissingParents) {
    // Neither home nor Documents exists yet, so the call has to make three levels.
    const QString documents = root_.filePath("home/Documents");
    setDocumentsFolderOverride(documents);
    Setup_Data_Folder();
    EXPECT_EQ(ModMain().SessionState.gDataPath, (documents + "/CorvaneWin21").toStdString());
    EXPECT_TRUE(QFileInfo(documents + "/CorvaneWin21").isDir());
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(DataFolderTest, KeepsAFolderThatIsThereAndItsFiles) {
    QDir(root_.path()).mkpath("CorvaneWin21");
    // A file inside shows that an existing folder is kept and not made afresh.
    QFile report(root_.filePath("CorvaneWin21/old.html"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    setDocumentsFolderOverride(root_.path() + "/");  // a trailing separator is not doubled
    Setup_Data_Folder();
    EXPECT_EQ(ModMain().SessionState.gDataPath, (root_.path() + "/CorvaneWin21").toStdString());
    EXPECT_TRUE(QFile::exists(root_.filePath("CorvaneWin21/old.html")));
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(DataFolderTest, FailureSaysSoAndLeavesThePathEmpty) {
    struct Case {
        const char* what;
        QString documents;
        const char* expectedStart;
    };
    // In the first case the root is the documents folder, so this file occupies the very name the
    // data folder needs.
    QFile blocker(root_.filePath("CorvaneWin21"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // In the second case a plain file stands where a parent folder would have to be.
    QFile plainFile(root_.filePath("notAFolder"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const Case cases[] = {
        {"a file named like the folder", root_.path(), "Error Number: 75\r\nPath/File access error\r\n"},
        {"documents below a plain file", root_.filePath("notAFolder/Documents"),
         "Error Number: 75\r\nPath/File access error\r\n"},
        {"no documents folder known", QString(), "Error Number: 76\r\nPath not found\r\n"},
    };
    for (const auto& c : cases) {
        // Cleared so that a path left by an earlier call cannot pass for this one's result.
        ModMain().SessionState.gDataPath.clear();
        recordedMessages().messages.clear();
        setDocumentsFolderOverride(c.documents);
        Setup_Data_Folder();
        EXPECT_EQ(ModMain().SessionState.gDataPath, "") << c.what;
        // Stops here unless there is exactly one message, since the next line indexes it.
        ASSERT_EQ(recordedMessages().messages.size(), 1u) << c.what;
        const auto& m = recordedMessages().messages[0];
        EXPECT_EQ(m.prompt, std::string(c.expectedStart) + "Contact your System Administrator.") << c.what;
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.style, Msg::Exclamation);
    }
}
