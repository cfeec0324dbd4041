/*
 * Runs clsINISettings against real files in two temporary folders, in both of its modes. File mode
 * keeps one INI file in the program folder or the config folder, while store mode keeps its file
 * in a folder of its own under the config folder. The fixture points the program folder and
 * XDG_CONFIG_HOME at the temporary folders before a test body runs and puts the old values back
 * afterwards. A test sets up a reader, saves or reads through it, then checks the results or the
 * files themselves. Raised errors are turned into plain values by raisedBy and compared by
 * expectRaised.
 */
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/AppPaths.h"
#include "shared/core/RuntimeError.h"
#include "tests/support/NotAFile.h"
#include "utilities/SettingsStore.h"
#include "utilities/clsINISettings.h"

namespace fs = std::filesystem;

namespace {

constexpr bool kFile = true, kStore = false;

// A program folder and a config folder of their own for each test.
class Settings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program_.isValid() && config_.isValid());
        savedProgram_ = programFolder();
        setProgramFolderOverride(program_.path());
        // The old value is copied into a string before setenv runs, because a later setenv may
        // invalidate the pointer that getenv returned.
        const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
        // An unset variable gives a null pointer, which std::string must not be built from, so it
        // is kept as empty text. The XDG rules treat empty and unset alike, so TearDown needs no
        // separate case.
        savedConfig_ = savedConfig ? savedConfig : "";
        setenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        setProgramFolderOverride(savedProgram_);
        setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
    }

    std::string programFile(const std::string& name) const { return program_.path().toStdString() + "/" + name + ".ini"; }
    // Store mode puts a folder of the same name around the file: "Rates" gives Rates/Rates.ini
    // below the config folder, where file mode would use Rates.ini directly.
    std::string storeFile(const std::string& name) const {
        return config_.path().toStdString() + "/" + name + "/" + name + ".ini";
    }
    static void writeFile(const std::string& path, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a reader opens the file.
        std::ofstream(path, std::ios::binary) << content;
    }
    // A file that can't be opened also gives "", so tests for a missing file use fs::exists
    // instead.
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A reader set up for the test's settings: in the program folder in file mode.
    static clsINISettings settings(bool fileMode) {
        // The third argument picks the program folder in file mode. In store mode the file goes
        // under the config folder all the same.
        clsINISettings s;
        s.Init("Rates", fileMode, true);
        return s;
    }

    QTemporaryDir program_, config_;
    QString savedProgram_;
    std::string savedConfig_;
};

// What an action raised. Number 0 with empty texts means that it raised nothing.
struct Raised {
    int number = 0;
    std::string source;
    std::string description;
};

// Catches RuntimeError alone. Another kind of exception passes through and fails the test.
Raised raisedBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return {e.number(), e.source(), e.description()};
    }
    return {};
}

void expectRaised(const Raised& raised, int32_t number, const std::string& source, const std::string& description,
                  const std::string& why) {
    EXPECT_EQ(raised.number, number) << why;
    EXPECT_EQ(raised.source, source) << why;
    EXPECT_EQ(raised.description, description) << why;
}

}  // namespace

// Init is not called here: the first call that needs the settings sets the reader up from its own
// optional arguments. With no name given, the name is that of the running program, so renaming the
// test executable breaks this test.
TEST_F(Settings, AFreshReaderTakesTheExecutablesName) {
    clsINISettings store;
    EXPECT_EQ(store.GetINIStr("Rates", "Tier 1", "5.00"), "5.00");
    EXPECT_EQ(store.settingsName(), "utilities_tests");
    EXPECT_FALSE(store.fileMode()) << "omitted flags are False";

    clsINISettings file;
    EXPECT_EQ(file.GetINIInt("Rates", "Tiers", 3, std::nullopt, kFile, true), 3);
    EXPECT_EQ(file.settingsFile(), programFile("utilities_tests"));
    EXPECT_TRUE(file.fileMode());
    // Once set up, the name and flags of a call no longer count.
    file.SaveINIStr("Rates", "Tier 1", "5.25", "Other", kStore, false);
    // The save above asked for "Other" in store mode, yet the line lands in the INI file chosen by
    // the first call.
    EXPECT_EQ(contentOf(programFile("utilities_tests")), "[Rates]\r\nTier 1=5.25\r\n");
}

TEST_F(Settings, TheSettingsFileIsInTheProgramFolderOrTheUsersConfigFolder) {
    clsINISettings inProgram;
    // Blanks around the name are trimmed and the one inside it stays.
    inProgram.Init(" Rate Book ", kFile, true);
    EXPECT_EQ(inProgram.settingsName(), "Rate Book");
    EXPECT_EQ(inProgram.settingsFile(), programFile("Rate Book"));

    clsINISettings inConfig;
    inConfig.Init("Rate Book", kFile, false);
    // In the config folder the file mode has no folder around the file, unlike storeFile.
    const std::string configFile = config_.path().toStdString() + "/Rate Book.ini";
    EXPECT_EQ(inConfig.settingsFile(), configFile);
    inConfig.SaveINIInt("Rates", "Tiers", 4);
    EXPECT_EQ(contentOf(configFile), "[Rates]\r\nTiers=4\r\n");
    EXPECT_FALSE(QDir::current().exists("Rate Book.ini")) << "never the working folder";

    clsINISettings store;
    // The flags are left out, so this first call sets up store mode, and saving creates the folder
    // as well as the file.
    store.SaveINIStr("Rates", "Tier 1", "5.25", "Rate Book");
    EXPECT_TRUE(fs::exists(storeFile("Rate Book")));
}

TEST_F(Settings, FileReadsAreTrimmedCutAndTakeTheLeadingWholeNumber) {
    // Long holds 126 letters, a blank and "bcd", 130 characters in all. The cut to 127 leaves the
    // letters and the blank, and the trim then drops the blank. Trimming before the cut would
    // leave the blank on the end.
    writeFile(programFile("Rates"), "[Rates]\r\nPadded=  5.25  \r\nLong=" + std::string(126, 'a') + " bcd\r\n"
                                    "Count=12abc\r\nWord=abc\r\nMinus=-40\r\nRate=5.75\r\nLimit=32767\r\n");
    clsINISettings s = settings(kFile);
    struct StrCase {
        const char* key;
        std::string defaultValue;
        std::string expected;
    } strings[] = {
        {"Padded", "", "5.25"},
        {"Long", "", std::string(126, 'a')},  // cut to 127 characters, then trimmed
        {"Missing", "  dflt  ", "dflt"},
        {"Missing", std::string(200, 'd'), std::string(127, 'd')},
    };
    for (const auto& c : strings) EXPECT_EQ(s.GetINIStr("Rates", c.key, c.defaultValue), c.expected) << c.key;

    // The default 7 stands in for a missing key only. Word exists but has no leading digits, so it
    // reads as 0, and 5.75 loses its fraction instead of being rounded.
    struct IntCase {
        const char* key;
        int16_t expected;
    } ints[] = {{"Count", 12}, {"Word", 0}, {"Minus", -40}, {"Rate", 5}, {"Limit", 32767}, {"Missing", 7}};
    for (const auto& c : ints) EXPECT_EQ(s.GetINIInt("Rates", c.key, 7), c.expected) << c.key;
}

TEST_F(Settings, StoreKeepsTextExactlyAndReadsNumbersByTheNumberRule) {
    clsINISettings s = settings(kStore);
    // 219 characters with outer blanks, a line break and a tab, so trimming, a cut at 127 or a
    // line-based format without escapes would each show up.
    const std::string exact = "  two\r\nlines\tand " + std::string(200, 'x') + "  ";
    s.SaveINIStr("Rates", "Note", exact);
    EXPECT_EQ(s.GetINIStr("Rates", "Note", ""), exact);
    EXPECT_EQ(s.GetINIStr("Rates", "Missing", "  dflt  "), "  dflt  ");

    // Here the whole text must be a number, so "12abc" gives 0 where file mode gives 12. Halves go
    // to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    struct Case {
        const char* stored;
        int16_t expected;
    } cases[] = {{"abc", 0}, {"2.5", 2}, {"3.5", 4}, {" -12 ", -12}, {"12abc", 0}, {"", 0}};
    for (const auto& c : cases) {
        s.SaveINIStr("Rates", "Count", c.stored);
        EXPECT_EQ(s.GetINIInt("Rates", "Count", 7), c.expected) << '"' << c.stored << '"';
    }
    EXPECT_EQ(s.GetINIInt("Rates", "Missing", 7), 7);
    s.SaveINIInt("Rates", "Count", -300);
    EXPECT_EQ(s.GetINIStr("Rates", "Count", ""), "-300");
}

// 40000 is above 32767, the greatest 16-bit value, which the file mode test still reads. The
// reader raises instead of wrapping or returning the default, and the text in brackets carries the
// number and name of the underlying error.
TEST_F(Settings, AWholeNumberOutsideSixteenBitsOverflowsInBothModes) {
    for (const bool mode : {kFile, kStore}) {
        clsINISettings s = settings(mode);
        s.SaveINIStr("Rates", "Count", "40000");
        expectRaised(raisedBy([&] { s.GetINIInt("Rates", "Count", 0); }), -2147220989, "clsINISettings.GetINIInt",
                     "Error reading Setting (6, Overflow)", mode == kFile ? "file" : "store");
    }
}

TEST_F(Settings, SectionsListTheirKeysAndValues) {
    using Table = clsINISettings::Table;
    writeFile(programFile("Rates"), "[Rates]\r\nTier 1=  5.25 \r\nTier 2=" + std::string(200, '6') + "\r\n[Empty]\r\n[Other]\r\nx=1\r\n");
    clsINISettings file = settings(kFile);
    // The section is found whatever its case, and its values are trimmed and cut to 127 characters
    // like single reads.
    EXPECT_EQ(file.GetINISection("rates"), (Table{{"Tier 1", "5.25"}, {"Tier 2", std::string(127, '6')}}));
    EXPECT_EQ(file.GetINISection("Empty"), std::nullopt) << "a keyless section gives no result";
    EXPECT_EQ(file.GetINISection("Missing"), std::nullopt);
    // The names come in file order and include the section without keys, although GetINISection
    // gives no result for it.
    EXPECT_EQ(file.GetINISectionNames(), (std::vector<std::string>{"Rates", "Empty", "Other"}));

    clsINISettings store = settings(kStore);
    // Rates.ini already exists in the program folder at this point, but the store doesn't look
    // there.
    EXPECT_EQ(store.GetINISectionNames(), std::nullopt) << "no store yet";
    store.SaveINIStr("Rates", "Tier 1", " 5.25 ");
    store.SaveINIStr("Rates", "Tier 2", "5.50");
    store.SaveINIStr("Other", "x", "1");
    EXPECT_EQ(store.GetINISection("Rates"), (Table{{"Tier 1", " 5.25 "}, {"Tier 2", "5.50"}}));
    EXPECT_EQ(store.GetINISection("Missing"), std::nullopt);
    // Rates was saved first, so this order is by name and not by time of saving.
    EXPECT_EQ(store.GetINISectionNames(), (std::vector<std::string>{"Other", "Rates"}));
}

TEST_F(Settings, FileListsHoldTheNamesThatFitWholeIn2048Characters) {
    // Each name of 8 characters takes 9 with its terminator; the list ends with one more:
    // 227 names take 2044 characters, a 228th would need 2053.
    std::string text = "[Rates]\r\n";
    std::vector<std::string> fitting;
    for (int i = 0; i < 300; ++i) {
        char name[16];
        // The fixed width of three letters and five digits keeps each name at 8 characters, which
        // the sum above depends on. The values don't count towards the limit.
        std::snprintf(name, sizeof name, "Key%05d", i);
        text += std::string(name) + "=" + std::to_string(i) + "\r\n";
        if (i < 227) fitting.emplace_back(name);
    }
    writeFile(programFile("Rates"), text);
    clsINISettings s = settings(kFile);
    const auto rows = s.GetINISection("Rates");
    // These two checks stop the test on failure, because the lines after them dereference the
    // result and take its last row.
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), fitting.size());
    EXPECT_EQ(rows->back(), (std::pair<std::string, std::string>{"Key00226", "226"}));
}

TEST_F(Settings, DeletingAKeyOrAWholeSectionInBothModes) {
    // The modes use different files, so the second pass starts without anything left by the first.
    for (const bool mode : {kFile, kStore}) {
        const char* why = mode == kFile ? "file" : "store";
        clsINISettings s = settings(mode);
        s.SaveINIStr("Rates", "Tier 1", "5.25");
        s.SaveINIStr("Rates", "Tier 2", "5.50");
        s.SaveINIStr("Other", "x", "1");
        s.DeleteINIKey("Rates", "Tier 1");
        EXPECT_EQ(s.GetINISection("Rates"), (clsINISettings::Table{{"Tier 2", "5.50"}})) << why;
        // An empty key stands for the whole section. The section's name must go too, while Other
        // keeps its value.
        s.DeleteINIKey("Rates", "");
        EXPECT_EQ(s.GetINISection("Rates"), std::nullopt) << why;
        EXPECT_EQ(s.GetINISectionNames(), (std::vector<std::string>{"Other"})) << why;
        EXPECT_EQ(s.GetINIStr("Other", "x", ""), "1") << why;
    }
}

TEST_F(Settings, DeletingWhatIsNotThereIsNoErrorAndMakesNoFile) {
    for (const bool mode : {kFile, kStore}) {
        clsINISettings s = settings(mode);
        // A RuntimeError from either call would escape and fail the test, so no explicit check is
        // needed.
        s.DeleteINIKey("Rates", "Tier 1");
        s.DeleteINIKey("Rates", "");
    }
    EXPECT_FALSE(fs::exists(programFile("Rates")));
    EXPECT_FALSE(fs::exists(storeFile("Rates")));
}

TEST_F(Settings, AFolderOrAFifoInTheFilesPlaceReadsAsNoFileAndRefusesWrites) {
    const std::string bracket = " (75, Path/File access error)";
    // Opening a FIFO normally waits for someone at the other end, so a careless open would hang
    // the test. Each group of calls therefore runs through returnsWithoutWaiting.
    for (const NotAFile& place : kNotAFile) {
        for (const bool mode : {kFile, kStore}) {
            const std::string why = std::string(place.what) + (mode == kFile ? " in file mode" : " in the store");
            const std::string file = mode == kFile ? programFile("Rates") : storeFile("Rates");
            // The previous kind of place still stands at the same path and must go first. The
            // store's own folder may not exist yet, so it is created next.
            fs::remove_all(file);
            fs::create_directories(fs::path(file).parent_path());
            ASSERT_TRUE(place.make(file)) << why;
            clsINISettings s = settings(mode);
            const auto inTime = [&](const char* operation, const std::function<void()>& call) {
                EXPECT_TRUE(returnsWithoutWaiting(file, call)) << why << ": " << operation << " waited";
            };
            inTime("reads", [&] {
                // Deletes belong with the reads: they find no file, have nothing to remove and
                // raise nothing.
                const Raised raised = raisedBy([&] {
                    EXPECT_EQ(s.GetINIStr("Rates", "Tier 1", "5.00"), "5.00") << why;
                    EXPECT_EQ(s.GetINIInt("Rates", "Tiers", 3), 3) << why;
                    EXPECT_EQ(s.GetINISection("Rates"), std::nullopt) << why;
                    EXPECT_EQ(s.GetINISectionNames(), std::nullopt) << why;
                    s.DeleteINIKey("Rates", "Tier 1");
                    s.DeleteINIKey("Rates", "");
                });
                EXPECT_EQ(raised.description, "") << why << ": reading or deleting raised";
            });
            inTime("writes", [&] {
                expectRaised(raisedBy([&] { s.SaveINIStr("Rates", "Tier 1", "5.25"); }), -2147220990,
                             "clsINISettings.SaveINIStr", "Error writing Setting" + bracket, why);
                expectRaised(raisedBy([&] { s.SaveINIInt("Rates", "Tiers", 2); }), -2147220990,
                             "clsINISettings.SaveINIInt", "Error writing Setting" + bracket, why);
            });
            // symlink_status looks at the entry itself, so this shows that a refused save did not
            // swap a regular file into its place.
            EXPECT_EQ(fs::symlink_status(file).type(), place.type) << why << ": replaced";
        }
    }
}

TEST_F(Settings, AFailedFileWriteRaisesWithItsReason) {
    writeFile(programFile("Rates"), "[Rates]\r\nTier 1=5.25\r\n");
    // A folder at the .part path makes the write behind the delete fail. The old value must still
    // be readable afterwards.
    fs::create_directory(programFile("Rates") + ".part");
    clsINISettings s = settings(kFile);
    expectRaised(raisedBy([&] { s.DeleteINIKey("Rates", "Tier 1"); }), -2147220987, "clsINISettings.DeleteINIKey",
                 "Error Deleting Key (check if file is protected)", "a failed delete write");
    EXPECT_EQ(s.GetINIStr("Rates", "Tier 1", ""), "5.25");

    clsINISettings missing;
    setProgramFolderOverride(program_.filePath("no such folder"));
    // Init accepts a folder that doesn't exist; the error comes with the first save.
    missing.Init("Rates", kFile, true);
    expectRaised(raisedBy([&] { missing.SaveINIStr("Rates", "Tier 1", "5.25"); }), -2147220990,
                 "clsINISettings.SaveINIStr", "Error writing Setting (76, Path not found)", "a missing folder");
}
