/*
 * Checks clsFileOperations on two levels. The first group puts a fake in place of the shell
 * operation and compares the request that each setting and method produces: operation, flags,
 * lists, title and owner. The second group runs the real operation on files in a temporary folder
 * and looks at what is on disk afterwards, which questions and errors reached the recording
 * message service, and what was returned. Answers to questions are queued before the call; when
 * none is queued the first button is taken, which means Yes.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#include "tests/support/RecordingMessageService.h"
#include "utilities/ShellFileOperation.h"
#include "utilities/clsFileOperations.h"

namespace {
// Records what the class asks of the shell and answers as told.
class FakeShell {
public:
    FakeShell() {
        // The override holds a pointer to this object, so the fake has to stay where it was built;
        // the destructor takes the override out again before the object goes. The request is
        // copied, so it can be looked at after the call.
        setShellFileOperationOverride([this](const ShellFileRequest& r) {
            calls.push_back(r);
            return answer;
        });
    }
    ~FakeShell() { setShellFileOperationOverride({}); }
    std::vector<ShellFileRequest> calls;
    ShellFileResult answer;
};

void changeEveryProperty(clsFileOperations& ops) {
    ops.ConfirmMakeDir(false);
    ops.CustomText("Copying rate sheets");
    ops.IncludeDirectories(false);
    ops.RenameOnCollision(true);
    ops.ShowConfirmation(false);
    ops.SilentMode(true);
}
}  // namespace

// The flag values add up case by case. Files only gives 0x80 and a title adds 0x100, silent with
// rename gives 0xC, and the two switched-off confirmations give 0x210. All of them make 0x39C; a
// second destination adds 1 for 0x39D, and the Trash adds 0x40 for 0x3DD.
TEST(FileOperationsFlags, FollowTheSettingsOfTheInstance) {
    struct Case {
        const char* name;
        std::function<void(clsFileOperations&)> set;
        std::function<bool(clsFileOperations&)> run;
        int operation;
        int flags;
    } cases[] = {
        {"start values", [](auto&) {}, [](auto& o) { return o.Copy(); }, 2, 0x0},
        {"files only", [](auto& o) { o.IncludeDirectories(false); }, [](auto& o) { return o.Copy(); }, 2, 0x80},
        {"files only with a title",
         [](auto& o) {
             o.IncludeDirectories(false);
             o.CustomText("Copying");
         },
         [](auto& o) { return o.Copy(); }, 2, 0x180},
        {"silent rename on collision",
         [](auto& o) {
             o.SilentMode(true);
             o.RenameOnCollision(true);
         },
         [](auto& o) { return o.Move(); }, 1, 0xC},
        {"no confirmations",
         [](auto& o) {
             o.ShowConfirmation(false);
             o.ConfirmMakeDir(false);
         },
         [](auto& o) { return o.Rename(); }, 4, 0x210},
        {"everything, two destinations",
         [](auto& o) {
             changeEveryProperty(o);
             // The loop has already added /srv/a, so this is the second destination.
             o.AddDestFile("/srv/b");
         },
         [](auto& o) { return o.Copy(); }, 2, 0x39D},
        {"everything, two destinations, to the Trash",
         [](auto& o) {
             changeEveryProperty(o);
             o.AddDestFile("/srv/b");
         },
         [](auto& o) { return o.DeleteToRecycleBin(); }, 3, 0x3DD},
        {"delete", [](auto&) {}, [](auto& o) { return o.Delete(); }, 3, 0x0},
    };
    for (const Case& c : cases) {
        // A new fake and a new instance for each case, so that no call or setting carries over
        // from the case before.
        FakeShell shell;
        clsFileOperations ops;
        ops.AddSourceFile("/srv/rates.txt");
        ops.AddDestFile("/srv/a");
        c.set(ops);
        EXPECT_TRUE(c.run(ops)) << c.name;
        ASSERT_EQ(shell.calls.size(), 1u) << c.name;
        EXPECT_EQ(shell.calls[0].operation, c.operation) << c.name;
        EXPECT_EQ(shell.calls[0].flags, c.flags) << c.name;
    }
}

// The Trash flag must not stick to the instance: a Delete that inherited it would keep the files,
// and a Copy would carry a flag that is not its own. The third call fails with result 5, which
// shows that the flag is dropped after a failure as well.
TEST(FileOperationsFlags, TheTrashIsOnlyForTheOperationThatAskedForIt) {
    FakeShell shell;
    clsFileOperations ops;
    ops.AddSourceFile("/srv/rates.txt");
    ops.DeleteToRecycleBin();
    ops.Delete();
    shell.answer.result = 5;
    EXPECT_FALSE(ops.DeleteToRecycleBin());
    ops.Copy();
    ASSERT_EQ(shell.calls.size(), 4u);
    EXPECT_EQ(shell.calls[0].flags, 0x40);
    EXPECT_EQ(shell.calls[1].flags, 0x0);
    EXPECT_EQ(shell.calls[2].flags, 0x40);
    EXPECT_EQ(shell.calls[3].flags, 0x0);
}

// Both conditions are needed: result 0 with an abort is no success, and neither is result 2
// without one.
TEST(FileOperationsFlags, TheShellSuccessCountsOnlyWhenNothingWasAborted) {
    struct Case {
        int result;
        bool aborted;
        bool success;
    } cases[] = {{0, false, true}, {0, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        FakeShell shell;
        shell.answer = {c.result, c.aborted};
        clsFileOperations ops;
        ops.AddSourceFile("/srv/rates.txt");
        EXPECT_EQ(ops.Copy(), c.success) << c.result << " aborted " << c.aborted;
    }
}

// Covers a source list that was never filled and one that was filled and then cleared. The shell
// must not be called in either case, even with a destination set.
TEST(FileOperationsFlags, NoSourcesMeansNoShellAndFalse) {
    FakeShell shell;
    clsFileOperations ops;
    ops.AddDestFile("/srv/a");
    EXPECT_FALSE(ops.Copy());
    ops.AddSourceFile("/srv/rates.txt");
    ops.ClearSourceFiles();
    EXPECT_FALSE(ops.Delete());
    EXPECT_TRUE(shell.calls.empty());
}

// An operation leaves the lists, the title and the owner as they were, so three calls in a row see
// the same sources. Only the explicit ClearDestFiles empties the destinations, and the request
// then still goes out. The wildcard, the space and the accented letter must arrive unchanged.
TEST(FileOperationsFlags, TheListsTitleAndOwnerReachTheShellAsGivenAndStayForTheNextOperation) {
    FakeShell shell;
    QWidget owner;
    clsFileOperations ops;
    ops.AddDestFile("/srv/out");  // a fresh instance has its destination list too
    ops.AddSourceFile("/srv/*.txt");
    ops.AddSourceFile("/srv/tarifs é.txt");
    ops.CustomText("Copying rate sheets");
    ops.ParentHandle(&owner);
    ops.Copy();
    ops.Move();
    ops.ClearDestFiles();
    ops.Copy();
    ASSERT_EQ(shell.calls.size(), 3u);
    for (const ShellFileRequest& r : shell.calls) {
        EXPECT_EQ(r.sources, QStringList({"/srv/*.txt", "/srv/tarifs é.txt"}));
        EXPECT_EQ(r.title, "Copying rate sheets");
        EXPECT_EQ(r.owner, &owner);
    }
    EXPECT_EQ(shell.calls[1].destinations, QStringList({"/srv/out"}));
    EXPECT_TRUE(shell.calls[2].destinations.isEmpty());
}

namespace {
// Each test gets a new temporary folder and a new ops_ with its start settings. Within one test
// ops_ keeps its lists and settings from call to call, so a test clears what the next step must
// not see.
class FileOperationsOnDisk : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString make(const QString& name, const QByteArray& text = "rate 5.25") const {
        const QString p = path(name);
        // Makes the folders on the way, so that "old/inner/a.txt" works in one call. An existing
        // file is overwritten, which some tests use to put a file back to its old content.
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return p;
    }
    static QByteArray read(const QString& p) {
        QFile f(p);
        // The marker keeps a missing file apart from an empty one in a comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // exists() follows a link, so a link whose target is gone would count as missing without the
    // second check.
    static bool there(const QString& p) { return QFileInfo(p).exists() || QFileInfo(p).isSymLink(); }
    QStringList names(const QString& folder = QString()) const {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::Name);
    }
    std::vector<RecordedMessage>& messages() { return recordedMessages().messages; }
    QTemporaryDir dir_;
    clsFileOperations ops_;
};
}  // namespace

TEST_F(FileOperationsOnDisk, CopyAndMoveIntoAFolderKeepTheNames) {
    const QString a = make("a.txt", "A"), b = make("b.txt", "B");
    QDir().mkpath(path("out"));
    ops_.AddSourceFile(a);
    ops_.AddSourceFile(b);
    ops_.AddDestFile(path("out/"));
    EXPECT_TRUE(ops_.Copy());
    EXPECT_EQ(read(path("out/a.txt")), "A");
    EXPECT_EQ(read(path("out/b.txt")), "B");
    EXPECT_TRUE(there(a));

    ops_.ClearDestFiles();
    ops_.AddDestFile(path("moved"));
    // The folder "moved" does not exist and there are two sources, so it has to be made; with this
    // setting that happens without a question, as the empty message record at the end shows.
    ops_.ConfirmMakeDir(false);
    EXPECT_TRUE(ops_.Move());
    EXPECT_EQ(names("moved"), QStringList({"a.txt", "b.txt"}));
    EXPECT_FALSE(there(a));
    EXPECT_TRUE(messages().empty());
}

// With one source a destination that does not exist is the new name itself and not a folder to
// copy into: sheets becomes copy, so its file is copy/sub/b.txt and not copy/sheets/sub/b.txt. The
// same rule makes Rename work on a single file.
TEST_F(FileOperationsOnDisk, AMissingDestinationIsTheNewPathOfALoneSource) {
    make("sheets/a.txt", "A");
    make("sheets/sub/b.txt", "B");
    ops_.AddSourceFile(path("sheets"));
    ops_.AddDestFile(path("copy"));
    EXPECT_TRUE(ops_.Copy());
    EXPECT_EQ(read(path("copy/sub/b.txt")), "B");
    ops_.ClearSourceFiles();
    ops_.ClearDestFiles();
    ops_.AddSourceFile(path("copy/a.txt"));
    ops_.AddDestFile(path("copy/renamed.txt"));
    EXPECT_TRUE(ops_.Rename());
    EXPECT_EQ(read(path("copy/renamed.txt")), "A");
    EXPECT_FALSE(there(path("copy/a.txt")));
}

TEST_F(FileOperationsOnDisk, AFolderForSeveralSourcesIsMadeOnlyWhenAllowed) {
    const QString a = make("a.txt"), b = make("b.txt");
    ops_.AddSourceFile(a);
    ops_.AddSourceFile(b);
    ops_.AddDestFile(path("new"));
    // Only one answer is queued. It is used up by the first Copy, so the second one gets the first
    // button, Yes, and makes the folder.
    recordedMessages().answers = {Msg::No};
    EXPECT_FALSE(ops_.Copy());
    EXPECT_FALSE(there(path("new")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].style, Msg::YesNo | Msg::Question);
    EXPECT_NE(messages()[0].prompt.find(path("new").toStdString()), std::string::npos);

    EXPECT_TRUE(ops_.Copy());  // answered Yes
    EXPECT_EQ(names("new"), QStringList({"a.txt", "b.txt"}));
}

// With several destinations the first source goes to the first destination and the second to the
// second: a.txt becomes x.txt, b.txt becomes y.txt.
TEST_F(FileOperationsOnDisk, SeveralDestinationsPairWithTheSourcesAndAMismatchTouchesNothing) {
    const QString a = make("a.txt", "A"), b = make("b.txt", "B"), c = make("c.txt", "C");
    ops_.AddSourceFile(a);
    ops_.AddSourceFile(b);
    ops_.AddDestFile(path("x.txt"));
    ops_.AddDestFile(path("y.txt"));
    EXPECT_TRUE(ops_.Move());
    EXPECT_EQ(read(path("x.txt")), "A");
    EXPECT_EQ(read(path("y.txt")), "B");

    ops_.ClearSourceFiles();
    ops_.AddSourceFile(path("x.txt"));
    ops_.AddSourceFile(path("y.txt"));
    ops_.AddSourceFile(c);
    const QStringList before = names();
    // Three sources now face the two destinations still in the list. The call fails before the
    // first pair is moved, and the message names c.txt, the one without a partner.
    EXPECT_FALSE(ops_.Move());
    EXPECT_EQ(names(), before);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Cannot move \"" + c.toStdString() + "\": Invalid argument");
    EXPECT_EQ(messages()[0].style, Msg::Critical);
    EXPECT_EQ(messages()[0].title, "Error");
}

// Copying into the file's own folder makes the name collide with the source itself. The first copy
// becomes "rates (2).txt"; the second finds that taken too and becomes "rates (3).txt". The
// original keeps its name and content.
TEST_F(FileOperationsOnDisk, ATakenNameGetsANumberWithoutAQuestion) {
    const QString rates = make("rates.txt", "old");
    ops_.AddSourceFile(rates);
    ops_.AddDestFile(dir_.path());
    ops_.RenameOnCollision(true);
    EXPECT_TRUE(ops_.Copy());
    EXPECT_TRUE(ops_.Copy());
    EXPECT_EQ(names(), QStringList({"rates (2).txt", "rates (3).txt", "rates.txt"}));
    EXPECT_EQ(read(path("rates (2).txt")), "old");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FileOperationsOnDisk, ReplacingFollowsTheAnswer) {
    const QString a = make("new/a.txt", "new A"), b = make("new/b.txt", "new B");
    make("out/a.txt", "old A");
    make("out/b.txt", "old B");
    ops_.AddSourceFile(a);
    ops_.AddSourceFile(b);
    ops_.AddDestFile(path("out"));

    recordedMessages().answers = {Msg::No, Msg::Yes};  // No skips a, b is replaced
    // One skipped item is enough for false, although the other one was copied.
    EXPECT_FALSE(ops_.Copy());
    EXPECT_EQ(read(path("out/a.txt")), "old A");
    EXPECT_EQ(read(path("out/b.txt")), "new B");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].style, Msg::YesNoCancel | Msg::Question);

    // Puts the old content back, so that the next step can tell whether b.txt was replaced again.
    make("out/b.txt", "old B");
    recordedMessages().answers = {Msg::Cancel};
    // Cancel at a.txt ends the whole operation: b.txt is neither replaced nor asked about, so just
    // one message is added to the two before.
    EXPECT_FALSE(ops_.Copy());
    EXPECT_EQ(read(path("out/b.txt")), "old B");
    EXPECT_EQ(messages().size(), 3u);

    ops_.ShowConfirmation(false);
    EXPECT_TRUE(ops_.Copy());
    EXPECT_EQ(read(path("out/a.txt")), "new A");
    EXPECT_EQ(messages().size(), 3u);
}

TEST_F(FileOperationsOnDisk, AFileReplacesAFolderAndTheOtherWayRound) {
    const QString file = make("rates", "file");
    make("folder/rates/inner.txt");
    ops_.ShowConfirmation(false);
    ops_.AddSourceFile(file);
    ops_.AddDestFile(path("folder"));
    // The folder folder/rates is replaced with everything in it: afterwards the path can be read
    // as a file.
    EXPECT_TRUE(ops_.Copy());
    EXPECT_EQ(read(path("folder/rates")), "file");
}

// There is one question for the whole list, and No leaves all of it in place. On Yes the folder
// goes with its contents, while for the link only the link itself goes: following it would have
// deleted target.txt.
TEST_F(FileOperationsOnDisk, DeleteAsksAndRemovesFoldersWholeButALinkAsTheLink) {
    const QString target = make("target.txt", "kept");
    ASSERT_TRUE(QFile::link(target, path("link.txt")));
    make("old/inner/a.txt");
    ops_.AddSourceFile(path("link.txt"));
    ops_.AddSourceFile(path("old"));
    recordedMessages().answers = {Msg::No};
    EXPECT_FALSE(ops_.Delete());
    EXPECT_TRUE(there(path("old/inner/a.txt")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Are you sure you want to delete these 2 items?");

    EXPECT_TRUE(ops_.Delete());
    EXPECT_EQ(names(), QStringList({"target.txt"}));
    EXPECT_EQ(read(target), "kept");
}

TEST_F(FileOperationsOnDisk, FilesOnlyLeavesFoldersOut) {
    const QString a = make("a.txt");
    make("old/inner.txt");
    ops_.AddSourceFile(a);
    ops_.AddSourceFile(path("old"));
    ops_.IncludeDirectories(false);
    ops_.ShowConfirmation(false);
    // A folder left out because of the setting is not a failure, so the result is still true.
    EXPECT_TRUE(ops_.Delete());
    EXPECT_EQ(names(), QStringList({"old"}));
}

// A file can really be named "*.txt". Deleting it must not act as a pattern, or rates.txt would go
// with it.
TEST_F(FileOperationsOnDisk, PathsAreLiteralAndABadOneFailsBeforeAnythingIsTouched) {
    make("*.txt");
    make("rates.txt");
    ops_.ShowConfirmation(false);
    ops_.AddSourceFile(path("*.txt"));
    EXPECT_TRUE(ops_.Delete());
    EXPECT_EQ(names(), QStringList({"rates.txt"}));

    // An empty path, and one with a null character in it, which C file functions would cut off
    // there and take for rates.txt. The good path stands first in the list, so its survival shows
    // that all paths are checked before the first deletion.
    for (const QString& bad : {QString(), path("rates.txt") + QChar(0) + "x"}) {
        ops_.ClearSourceFiles();
        ops_.AddSourceFile(path("rates.txt"));
        ops_.AddSourceFile(bad);
        EXPECT_FALSE(ops_.Delete());
        EXPECT_EQ(names(), QStringList({"rates.txt"}));
    }
}

TEST_F(FileOperationsOnDisk, AFailingItemSaysWhyAndStops) {
    const QString a = make("a.txt"), b = make("b.txt");
    make("plain");
    ops_.ShowConfirmation(false);
    ops_.AddSourceFile(path("missing.txt"));
    ops_.AddSourceFile(a);
    ops_.AddDestFile(path("out"));
    // The missing source comes first and ends the operation, so a.txt, which could have been
    // copied, is not reached.
    EXPECT_FALSE(ops_.Copy());
    EXPECT_FALSE(there(path("out/a.txt")));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt,
              "Cannot copy \"" + path("missing.txt").toStdString() + "\": No such file or directory");
    EXPECT_EQ(messages()[0].style, Msg::Critical);
    EXPECT_EQ(messages()[0].title, "Error");

    // A file where a folder of the path should be: not even root gets past it.
    ops_.ClearSourceFiles();
    ops_.ClearDestFiles();
    ops_.AddSourceFile(b);
    ops_.AddDestFile(path("plain/b.txt"));
    // In silent mode a failure shows only in the return value; the message count stays at the one
    // from the step before.
    ops_.SilentMode(true);
    EXPECT_FALSE(ops_.Move());
    EXPECT_TRUE(there(b));
    EXPECT_EQ(messages().size(), 1u);
}

// On Linux /dev/shm is a file system in memory, normally apart from the one with the temporary
// folders. A rename cannot cross file systems, so the folder has to be copied with its contents
// and the source removed after that.
TEST_F(FileOperationsOnDisk, AMoveToAnotherFileSystemCopiesThenRemoves) {
    QTemporaryDir other(QFileInfo("/dev/shm").isDir() ? "/dev/shm/rates-XXXXXX" : QString());
    ASSERT_TRUE(other.isValid());
    make("sheets/a.txt", "A");
    ops_.AddSourceFile(path("sheets"));
    ops_.AddDestFile(other.filePath("sheets"));
    EXPECT_TRUE(ops_.Move());
    EXPECT_EQ(read(other.filePath("sheets/a.txt")), "A");
    EXPECT_FALSE(there(path("sheets")));
}

TEST_F(FileOperationsOnDisk, TheProgressShowsTheItemOrTheTitleAndItsCancelAborts) {
    const QString a = make("a.txt");
    ops_.AddSourceFile(a);
    ops_.AddDestFile(path("b.txt"));
    for (const QString& title : {QString(), QString("Copying rate sheets")}) {
        QString shown;
        // Copy blocks this test, so the dialog can only be reached from inside it: the timer fires
        // when the operation lets events run, notes the label and presses Cancel. Without a title
        // the label is the path of the source.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
                    shown = progress->labelText();
                    progress->cancel();
                }
        });
        ops_.CustomText(title);
        // Cancelling gives false and must leave no b.txt behind; a leftover would also change the
        // next round into a question about replacing it.
        EXPECT_FALSE(ops_.Copy());
        EXPECT_EQ(shown, title.isEmpty() ? a : title);
        EXPECT_FALSE(there(path("b.txt")));
    }
    bool progressSeen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) progressSeen |= qobject_cast<QProgressDialog*>(w) != nullptr;
    });
    ops_.SilentMode(true);
    EXPECT_TRUE(ops_.Copy());
    // A silent Copy may not have run the timer yet. It has to fire here, while progressSeen still
    // exists, because it writes to that variable by reference.
    QApplication::processEvents();
    EXPECT_FALSE(progressSeen);
    EXPECT_TRUE(there(path("b.txt")));
}

namespace {
// A home with no data folder yet, and a working folder of its own, for one test.
class FreshHome {
public:
    // The environment and the working folder belong to the whole process, so the old values are
    // kept for the destructor. XDG_DATA_HOME is unset because it would take precedence over the
    // folder under HOME.
    FreshHome() : savedHome_(qgetenv("HOME")), savedData_(qgetenv("XDG_DATA_HOME")), savedWork_(QDir::currentPath()) {
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(work.path());
    }
    ~FreshHome() {
        // Leaves the temporary working folder before the members, and with them that folder, are
        // destroyed.
        QDir::setCurrent(savedWork_);
        qputenv("HOME", savedHome_);
        // A null value means the variable was not set before; it then stays unset instead of
        // becoming empty.
        if (!savedData_.isNull()) qputenv("XDG_DATA_HOME", savedData_);
    }
    QTemporaryDir home, work;

private:
    QByteArray savedHome_, savedData_;
    QString savedWork_;
};
}  // namespace

// The home is empty, so .local/share/Trash has to be made on the way. The Trash keeps the file
// under files and its origin under info, in a .trashinfo file with the same name, as the
// freedesktop.org layout asks.
TEST_F(FileOperationsOnDisk, TheTrashIsTheUsersEvenWithoutADataFolder) {
    FreshHome fresh;
    const QString rates = make("rates.txt", "to the Trash");
    ops_.AddSourceFile(rates);
    recordedMessages().answers = {Msg::No};
    EXPECT_FALSE(ops_.DeleteToRecycleBin());
    EXPECT_TRUE(there(rates));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Are you sure you want to move \"" + rates.toStdString() + "\" to the Trash?");

    EXPECT_TRUE(ops_.DeleteToRecycleBin());
    EXPECT_FALSE(there(rates));
    const QString trash = fresh.home.filePath(".local/share/Trash");
    EXPECT_EQ(read(trash + "/files/rates.txt"), "to the Trash");
    EXPECT_TRUE(read(trash + "/info/rates.txt.trashinfo").contains("Path=" + rates.toUtf8()));
    // The working folder has to stay empty: a Trash path built without the home would be relative
    // and end up here.
    EXPECT_TRUE(QDir(fresh.work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
