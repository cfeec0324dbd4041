/*
 * Drives clsTextFile on real files in a temporary folder and checks what ends up on disk. The
 * class reports a failure twice, as a false result and as a message to the user, and the recording
 * message service collects those messages so that tests can compare their text, style and title.
 * One group of tests covers creating, writing and closing a single file, including the release of
 * its descriptor. The other covers deletion by wildcard, where the remaining names show what was
 * matched.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/RecordingMessageService.h"
#include "utilities/clsTextFile.h"

namespace {
class TextFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. The file is
    // flushed and closed when f goes out of scope.
    void make(const QString& name, const QByteArray& text = "x") const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The marker keeps a file that can't be opened apart from an empty one.
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList names() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }
    // Counts the entries Linux lists for this process's open descriptors. The test runner holds
    // some of its own, so only a difference between two counts means anything.
    static int openFiles() { return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size()); }
    std::vector<RecordedMessage>& messages() { return recordedMessages().messages; }
    QTemporaryDir dir_;
};
}  // namespace

TEST_F(TextFileTest, WritesEachLineWithCrLfAndReplacesAnOldFile) {
    make("rates.txt", "old contents that must go");
    clsTextFile file;
    EXPECT_EQ(file.FileName(), "");
    EXPECT_EQ(file.LocalTempPath(), QDir::tempPath() + "/");
    ASSERT_TRUE(file.FileCreate(path("rates.txt")));
    EXPECT_EQ(file.FileName(), path("rates.txt"));
    // Creating the file empties the old one at once, before the first line is written.
    EXPECT_EQ(read(path("rates.txt")), "");
    EXPECT_TRUE(file.WriteLine("Rate 5.25%"));
    EXPECT_TRUE(file.WriteLine(""));
    EXPECT_TRUE(file.WriteLine("Tier 2"));
    EXPECT_EQ(read(path("rates.txt")), "Rate 5.25%\r\n\r\nTier 2\r\n");  // on disk before the close
    EXPECT_TRUE(file.FileClose());
    // 10 + 2, then 2 for the empty line, then 6 + 2 makes 22 bytes, so closing adds nothing.
    EXPECT_EQ(read(path("rates.txt")).size(), 22);
    EXPECT_TRUE(messages().empty());
}

TEST_F(TextFileTest, ASecondFileCloseTheFirstAndTheDestructorClosesTheLast) {
    const int before = openFiles();
    {
        clsTextFile file;
        ASSERT_TRUE(file.FileCreate(path("jan.txt")));
        ASSERT_TRUE(file.FileCreate(path("feb.txt")));
        // One more than before, not two: creating feb.txt has closed jan.txt. After the block the
        // count must be back where it began.
        EXPECT_EQ(openFiles(), before + 1);
        EXPECT_TRUE(file.WriteLine("Tier 2"));
        EXPECT_EQ(file.FileName(), path("feb.txt"));
    }
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(read(path("jan.txt")), "");
    EXPECT_EQ(read(path("feb.txt")), "Tier 2\r\n");
}

TEST_F(TextFileTest, AFileThatCannotBeMadeSaysWhyAndKeepsWhatIsThere) {
    // The inner folder gives "taken" some content, so the last check can tell whether the failed
    // create removed anything.
    QDir().mkpath(path("taken/inside"));
    struct Case {
        QString path;
        std::string text;
    } cases[] = {
        {path("missing/rates.txt"), "Error 76\r\n\r\nPath not found\r\n"},
        {path("taken"), "Error 75\r\n\r\nPath/File access error\r\n"},  // a folder in the file's place
    };
    for (const Case& c : cases) {
        // The recorded list outlives each clsTextFile, so it is emptied to count only this case's
        // message.
        recordedMessages().messages.clear();
        clsTextFile file;
        EXPECT_FALSE(file.FileCreate(c.path));
        EXPECT_EQ(file.FileName(), "");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, c.text + c.path.toStdString());
        EXPECT_EQ(messages()[0].style, 48);
        EXPECT_EQ(messages()[0].title, "Text File Creation Error ...");
    }
    EXPECT_TRUE(QFileInfo(path("taken/inside")).isDir());
}

// With no file open there is no path to name, so the prompt ends after the error text and the
// title of the write error ends after "to".
TEST_F(TextFileTest, WritingOrClosingWithNoFileOpenIsBadFileNumber) {
    clsTextFile file;
    EXPECT_FALSE(file.WriteLine("Rate 5.25%"));
    EXPECT_FALSE(file.FileClose());
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].prompt, "Error 52\r\n\r\nBad file name or number\r\n");
    EXPECT_EQ(messages()[0].title, "Error Writing to ");
    EXPECT_EQ(messages()[1].prompt, "Error 52\r\n\r\nBad file name or number\r\n");
    EXPECT_EQ(messages()[1].title, "Error Closing:.");
}

TEST_F(TextFileTest, AFullDiskFailsTheLine) {
    const QString full = path("full.txt");
    // Linux lets /dev/full be opened but fails each write to it with "no space left". Creation
    // therefore succeeds, and the error must already surface in WriteLine.
    ASSERT_TRUE(QFile::link("/dev/full", full));
    clsTextFile file;
    ASSERT_TRUE(file.FileCreate(full));
    EXPECT_FALSE(file.WriteLine("Rate 5.25%"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Error 61\r\n\r\nDisk full\r\n");
    EXPECT_EQ(messages()[0].style, 48);
    EXPECT_EQ(messages()[0].title, ("Error Writing to " + full).toStdString());
}

TEST_F(TextFileTest, DeletesTheFilesThatMatchInTheLastPartOnly) {
    for (const char* name : {"jan.tmp", "feb.tmp", "mar.txt", "README", "[a].bak", "a.bak"}) make(name);
    QDir().mkpath(path("old.tmp"));
    QDir().mkpath(path("sub*"));
    clsTextFile file;
    // Matching is case-sensitive, and a pattern that deletes nothing gives false without a
    // message.
    EXPECT_FALSE(file.DeleteWithWildCard(path("*.TMP")));
    EXPECT_TRUE(file.DeleteWithWildCard(path("*.tmp")));
    // The folder old.tmp fits the pattern but stays, since only files are deleted.
    EXPECT_EQ(names(), QStringList({"README", "[a].bak", "a.bak", "mar.txt", "old.tmp", "sub*"}));
    EXPECT_FALSE(file.DeleteWithWildCard(path("*.tmp")));
    // The brackets are taken literally. Read as a character set they would match a.bak instead.
    EXPECT_TRUE(file.DeleteWithWildCard(path("[a].bak")));
    EXPECT_EQ(names(), QStringList({"README", "a.bak", "mar.txt", "old.tmp", "sub*"}));
    EXPECT_FALSE(file.DeleteWithWildCard(path("sub*/*.*")));  // the folder is no pattern
    EXPECT_FALSE(file.DeleteWithWildCard(path("nowhere/*.*")));
    // "*.*" also takes README, which has no dot.
    EXPECT_TRUE(file.DeleteWithWildCard(path("*.*")));
    EXPECT_EQ(names(), QStringList({"old.tmp", "sub*"}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(TextFileTest, APatternDeletesOnlyTheNamesItMatchesEvenWhenTheyAreNotUtf8) {
    // Names in another code page: "caf\xe9.txt" is four characters before ".txt", "\xc3x.txt" two.
    const std::string folder = dir_.path().toStdString();
    for (const char* name : {"caf\xe9.txt", "\xc3x.txt"}) ASSERT_TRUE(std::ofstream(folder + "/" + name) << "x") << name;
    // Lists through std::filesystem, which keeps the names as raw bytes here, while a QString
    // would have to decode them.
    const auto left = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    };
    clsTextFile file;
    EXPECT_FALSE(file.DeleteWithWildCard(path("?.txt")));
    EXPECT_FALSE(file.DeleteWithWildCard(path("???.txt")));
    EXPECT_EQ(left(), (std::vector<std::string>{"caf\xe9.txt", "\xc3x.txt"}));
    EXPECT_TRUE(file.DeleteWithWildCard(path("??.txt")));
    EXPECT_EQ(left(), std::vector<std::string>{"caf\xe9.txt"});
    EXPECT_TRUE(file.DeleteWithWildCard(path("*.txt")));
    EXPECT_TRUE(left().empty());
}

TEST_F(TextFileTest, ALinkGoesAndItsTargetStays) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("kept.tmp");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::link(target, path("link.tmp")));
    // A link to a folder is deleted like a file, unlike a real folder. The target file lies in the
    // linked folder, so its survival covers both links.
    ASSERT_TRUE(QFile::link(elsewhere.path(), path("folder.tmp")));
    clsTextFile file;
    EXPECT_TRUE(file.DeleteWithWildCard(path("*.tmp")));
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(target));
}
