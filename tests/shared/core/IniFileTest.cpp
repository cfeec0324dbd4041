/*
 * Tests IniFile on real files: reading, listing, writing and deleting entries, and what is left on
 * disk when a write fails. The fixture gives each test a folder of its own and a path at which no
 * file exists until the test or IniFile makes one. Expected contents are compared byte for byte,
 * line ends included. Two styles of call are covered: readString and writeString answer trouble
 * with a default or false, while setValue raises an IniFileError with a number, a description and
 * a stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "shared/core/IniFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NotAFile.h"

namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() /
                 ("ini-test-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an interrupted run could have this
        // name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "Corvane.INI").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of the statement, so the contents are on disk before the next step.
    void writeFile(const std::string& content) const { std::ofstream(path, std::ios::binary) << content; }
    // A file that does not exist reads as an empty string.
    std::string fileContent() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::string path;
};

TEST_F(SettingsFile, ReadsValuesByTheRulesOfASettingsFile) {
    // The file is full of near misses: a key that appears twice in one section and again in
    // another, a commented key, a line without an equals sign, and blanks or tabs around names and
    // values.
    const std::string file =
        "; comment line\r\n"
        "[General]\r\n"
        "Startup Intro=General value\r\n"
        "[ Options ]\r\n"
        "  Startup Intro  =  Yes  \r\n"
        "Empty=\r\n"
        "Startup Intro=second one is ignored\r\n"
        ";Hidden=comment\r\n"
        "NoEquals\r\n"
        "[\tTabbed \t]\r\n"
        "\t Key\t= \tvalue\t \r\n"
        "[Other]\r\n"
        "Last=x\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
        const char* why;
    } cases[] = {
        {"Options", "Startup Intro", "No", "Yes", "blanks around key and value do not count"},
        {"OPTIONS", "startup intro", "No", "Yes", "section and key match without regard to case"},
        {"General", "Startup Intro", "No", "General value", "the same key in another section"},
        {"Options", "Empty", "No", "", "an empty value reads as empty, not as the default"},
        {"Options", "Missing", "No", "No", "a missing key gives the default"},
        {"Missing", "Startup Intro", "dflt", "dflt", "a missing section gives the default"},
        {"Options", "Hidden", "No", "No", "a comment is no key"},
        {"Options", "NoEquals", "No", "No", "a line without = is no key"},
        {"Options", "Last", "No", "No", "keys of the next section do not belong to this one"},
        {"Tabbed", "Key", "No", "value", "tabs around section, key and value do not count either"},
    };
    writeFile(file);
    const IniFile ini(path);
    for (const auto& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key, c.defaultValue), c.expected) << c.why;
    }
}

TEST_F(SettingsFile, MissingFileGivesTheDefault) {
    EXPECT_EQ(IniFile(path).readString("Options", "Startup Intro", "No"), "No");
}

TEST_F(SettingsFile, AcceptsLineFeedAloneAsLineEnd) {
    // The last line has no line end at all and must still be read.
    writeFile("[Options]\nStartup Intro=No\nOther=1");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("Options", "Startup Intro", "Yes"), "No");
    EXPECT_EQ(ini.readString("Options", "Other", ""), "1");
}

TEST_F(SettingsFile, ValuesAreCutTo254Characters) {
    const std::string longValue(300, 'a');
    // Wide holds 255 characters in 257 bytes. Cut to 254 characters it keeps 255 bytes, whereas a
    // cut at 254 bytes would split the first two-byte letter.
    writeFile("[Options]\r\nLong=" + longValue + "\r\nWide=" + std::string(253, 'b') + "\xC3\xA9\xC3\xA9\r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("Options", "Long", ""), std::string(254, 'a'));
    // The limit holds for a default that is handed back, too.
    EXPECT_EQ(ini.readString("Options", "Missing", longValue), std::string(254, 'a'));
    // 253 letters and one two-byte letter make 254 characters; the second one is cut whole.
    EXPECT_EQ(ini.readString("Options", "Wide", ""), std::string(253, 'b') + "\xC3\xA9");
}

// Each case compares the whole file after one write and then reads the value back through a new
// IniFile. A replaced key takes the caller's spelling, as STARTUP INTRO shows, while the section
// header keeps its own.
TEST_F(SettingsFile, WritingKeepsTheRestOfTheFile) {
    struct Case {
        std::optional<std::string> before;  // none: no file yet
        const char* section;
        const char* key;
        const char* value;
        const char* after;
        const char* why;
    } cases[] = {
        {std::nullopt, "Options", "Startup Intro", "Yes", "[Options]\r\nStartup Intro=Yes\r\n",
         "a missing file is created with its section and key"},
        {"[Options]\r\nStartup Intro=No\r\n", "options", "STARTUP INTRO", "Yes", "[Options]\r\nSTARTUP INTRO=Yes\r\n",
         "the existing key is replaced whatever its case"},
        {"; keep\n[A]\nx=1\n\n[Options]\nOther=2\n\n[B]\ny=3\n", "Options", "Startup Intro", "No",
         "; keep\r\n[A]\r\nx=1\r\n\r\n[Options]\r\nOther=2\r\nStartup Intro=No\r\n\r\n[B]\r\ny=3\r\n",
         "a new key goes after the last entry of its section; LF lines are written back with CR LF"},
        {"[A]\r\nx=1\r\n", "Options", "Startup Intro", "No", "[A]\r\nx=1\r\n[Options]\r\nStartup Intro=No\r\n",
         "a missing section is added at the end"},
        {"[Options]\r\nStartup Intro=Yes\r\n[Options]\r\nStartup Intro=old\r\n", "Options", "Startup Intro", "No",
         "[Options]\r\nStartup Intro=No\r\n[Options]\r\nStartup Intro=old\r\n", "only the first section is written"},
    };
    for (const auto& c : cases) {
        // Removes what the case before wrote, so that a case without contents really starts with
        // no file.
        fs::remove(path);
        if (c.before) writeFile(*c.before);
        EXPECT_TRUE(IniFile(path).writeString(c.section, c.key, c.value)) << c.why;
        EXPECT_EQ(fileContent(), c.after) << c.why;
        EXPECT_EQ(IniFile(path).readString(c.section, c.key, "default"), c.value) << c.why;
    }
}

// The folder is not created on the way: the write returns false, and reading there gives the
// default.
TEST_F(SettingsFile, WriteThatCannotCreateTheFileFails) {
    const IniFile ini((folder / "no such folder" / "Corvane.INI").string());
    EXPECT_FALSE(ini.writeString("Options", "Startup Intro", "Yes"));
    EXPECT_EQ(ini.readString("Options", "Startup Intro", "No"), "No");
}

TEST_F(SettingsFile, ListsSectionsAndTheKeysOfASection) {
    writeFile("; [NotASection]\r\n[Rates]\r\n Tier 1 = 5.25\r\n;Hidden=1\r\nNoEquals\r\n\r\nTier 2=5.50\r\n"
              "[ Empty ]\r\n[rates]\r\nLater=1\r\n");
    const IniFile ini(path);
    // Names come in file order with their own spelling and without the blanks inside the brackets.
    // Sections that differ just in case are listed separately, although a lookup finds the first
    // of them.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Rates", "Empty", "rates"}));
    EXPECT_EQ(ini.keyNames("RATES"), (std::vector<std::string>{"Tier 1", "Tier 2"})) << "the first matching section";
    EXPECT_TRUE(ini.keyNames("Empty").empty());
    EXPECT_TRUE(ini.keyNames("Missing").empty());
    EXPECT_EQ(ini.value("Rates", "Tier 2"), "5.50");
    // Unlike readString, value() tells an absent key from an empty one.
    EXPECT_EQ(ini.value("Rates", "Tier 3"), std::nullopt);
    EXPECT_TRUE(IniFile((folder / "none.ini").string()).sectionNames().empty());
}

// A section reaches from its header to the next header or the end of the file. Removing Rates
// takes its note and the blank line along; removing B leaves that blank line, since it belongs to
// Rates.
TEST_F(SettingsFile, DeletingKeepsEveryOtherLine) {
    const std::string before = "; top\r\n[A]\r\nx=1\r\n[Rates]\r\n; note\r\nTier 1=5.25\r\nTier 2=5.50\r\n\r\n[B]\r\ny=2\r\n";
    struct Case {
        const char* section;
        const char* key;  // empty: the whole section
        // nullptr means that the file must stay exactly as it was.
        const char* after;
    } cases[] = {
        {"rates", "TIER 1", "; top\r\n[A]\r\nx=1\r\n[Rates]\r\n; note\r\nTier 2=5.50\r\n\r\n[B]\r\ny=2\r\n"},
        {"Rates", "", "; top\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"B", "", "; top\r\n[A]\r\nx=1\r\n[Rates]\r\n; note\r\nTier 1=5.25\r\nTier 2=5.50\r\n\r\n"},
        {"Rates", "Tier 3", nullptr},
        {"Missing", "", nullptr},
        {"Missing", "x", nullptr},
    };
    for (const auto& c : cases) {
        writeFile(before);
        const IniFile ini(path);
        // An empty key string selects the removal of the whole section.
        if (*c.key) ini.removeKey(c.section, c.key);
        else ini.removeSection(c.section);
        EXPECT_EQ(fileContent(), c.after ? c.after : before) << c.section << "/" << c.key;
    }
}

TEST_F(SettingsFile, DeletingFromAMissingFileMakesNoFile) {
    const IniFile ini(path);
    ini.removeKey("Rates", "Tier 1");
    ini.removeSection("Rates");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SettingsFile, AFailedWriteLeavesTheFileAsItWasAndSaysWhy) {
    const std::string before = "[Rates]\r\nTier 1=5.25\r\n";
    // Runs one change on a fresh IniFile and returns the error it raised, or an empty optional if
    // it raised none, so each obstacle below can be checked in the same way.
    const auto failure = [&](const std::string& file, auto&& write) -> std::optional<IniFileError> {
        try {
            write(IniFile(file));
        } catch (const IniFileError& e) {
            return e;
        }
        return std::nullopt;
    };
    // The value alone is 4096 bytes, far above the limit of 100 set below, while the old contents
    // take 22.
    const auto save = [](const IniFile& ini) { ini.setValue("Rates", "Tier 2", std::string(4096, '5')); };
    const auto remove = [](const IniFile& ini) { ini.removeKey("Rates", "Tier 1"); };

    writeFile(before);
    {
        // The limit lasts until the end of this block, so the steps after it meet just their own
        // obstacle.
        const FileSizeLimit full(100);
        const auto error = failure(path, save);
        ASSERT_TRUE(error) << "the disk is full";
        EXPECT_EQ(error->number(), 61);
        EXPECT_EQ(error->description(), "Disk full");
        EXPECT_EQ(error->stage(), IniFileError::Stage::Writing);
        EXPECT_FALSE(IniFile(path).writeString("Rates", "Tier 2", std::string(4096, '5')));
    }
    EXPECT_EQ(fileContent(), before) << "a full disk leaves the old file whole";

    // New contents go to a file with this added ending before they take the old file's place. A
    // folder of that name stops the write before the old file is touched.
    fs::create_directory(path + ".part");
    auto error = failure(path, remove);
    ASSERT_TRUE(error) << "a folder where the new contents go";
    EXPECT_EQ(error->number(), 75);
    EXPECT_EQ(error->stage(), IniFileError::Stage::Writing);
    EXPECT_EQ(fileContent(), before);
    fs::remove(path + ".part");

    // /dev/full can be opened, but writing to it reports a full device, so the failure comes after
    // the open. The fs::remove below takes away the link and not the device.
    fs::create_symlink("/dev/full", path + ".part");
    error = failure(path, save);
    ASSERT_TRUE(error) << "the new contents go to a full device";
    EXPECT_EQ(error->number(), 61);
    EXPECT_EQ(fileContent(), before);
    fs::remove(path + ".part");

    error = failure((folder / "no such folder" / "Corvane.INI").string(), save);
    ASSERT_TRUE(error) << "a missing folder";
    EXPECT_EQ(error->number(), 76);
    EXPECT_EQ(error->description(), "Path not found");
}

TEST_F(SettingsFile, AFolderOrAFifoInTheFilesPlaceReadsAsNoFileAndCannotBeWritten) {
    for (const NotAFile& place : kNotAFile) {
        // The place of the round before may be a folder, so remove_all is used.
        fs::remove_all(path);
        ASSERT_TRUE(place.make(path)) << place.what;
        const IniFile ini(path);
        // Opening a FIFO for reading normally waits for a writer, so each operation is checked for
        // coming back at all. Errors are caught here and reported with the operation's name, and
        // the remaining operations still run.
        const auto inTime = [&](const char* operation, const std::function<void()>& call) {
            try {
                EXPECT_TRUE(returnsWithoutWaiting(path, call)) << place.what << ": " << operation << " waited";
            } catch (const IniFileError& e) {
                ADD_FAILURE() << place.what << ": " << operation << " raised " << e.description();
            }
        };
        inTime("value", [&] { EXPECT_EQ(ini.value("Rates", "Tier 1"), std::nullopt) << place.what; });
        inTime("sections", [&] { EXPECT_TRUE(ini.sectionNames().empty()) << place.what; });
        inTime("keys", [&] { EXPECT_TRUE(ini.keyNames("Rates").empty()) << place.what; });
        inTime("forgiving read", [&] { EXPECT_EQ(ini.readString("Rates", "Tier 1", "5.00"), "5.00") << place.what; });
        // With nothing to read there is nothing to delete, so both calls must return without
        // raising.
        inTime("deletes", [&] {
            ini.removeKey("Rates", "Tier 1");
            ini.removeSection("Rates");
        });
        inTime("write", [&] {
            // Here the error is expected, so it is caught inside the call, before inTime would
            // report it as a failure.
            try {
                ini.setValue("Rates", "Tier 1", "5.25");
                ADD_FAILURE() << place.what << ": the write raised nothing";
            } catch (const IniFileError& e) {
                EXPECT_EQ(e.number(), 75) << place.what;
                EXPECT_EQ(e.description(), "Path/File access error") << place.what;
                EXPECT_EQ(e.stage(), IniFileError::Stage::Writing) << place.what;
            }
        });
        inTime("forgiving write", [&] { EXPECT_FALSE(ini.writeString("Rates", "Tier 1", "5.25")) << place.what; });
        // symlink_status looks at the entry itself without following links. A write that moved its
        // new file over a FIFO would show up here as a changed type.
        EXPECT_EQ(fs::symlink_status(path).type(), place.type) << place.what << " was replaced";
    }
}

}  // namespace
