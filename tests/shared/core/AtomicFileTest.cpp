/*
 * Checks that writeFileReplacing either puts the whole new text in place or leaves the folder as
 * it was. A test prepares files in a folder of its own, calls the function and then compares both
 * the contents and the list of names, so that a leftover working file is noticed as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "shared/core/AtomicFile.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

class ReplacedFile : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() /
               ("atomic-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    // A file that cannot be opened also gives "", so use names() to tell whether it exists.
    std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The files of the folder, so that a file left behind shows.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_)) out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(ReplacedFile, NewContentsReplaceTheOldAndKeepItsPermissions) {
    const fs::path keep = dir_ / "keep.ini";
    put(keep, "a much longer old text than the new one");
    // These rights differ from the 0644 a new file gets under the common umask 022, so a
    // replacement that dropped the old rights would show.
    fs::permissions(keep, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A stale .part file must neither block the write nor survive it; the list of names below has
    // keep.ini alone.
    put(dir_ / "keep.ini.part", "left by a write that was cut off");

    ASSERT_TRUE(writeFileReplacing(keep.string(), "new"));
    EXPECT_EQ(contents(keep), "new");
    EXPECT_EQ(fs::status(keep).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::vector<std::string>{"keep.ini"});

    ASSERT_TRUE(writeFileReplacing((dir_ / "fresh.ini").string(), ""));
    EXPECT_EQ(contents(dir_ / "fresh.ini"), "");
}

TEST_F(ReplacedFile, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const fs::path keep = dir_ / "keep.html";
    const std::string old = "<p>the report saved last week</p>";
    put(keep, old);
    const std::string longer(4096, 'x');
    {
        // 4096 bytes do not fit under a limit of 100, so both writes fail, one over an old file
        // and one for a new name. The block ends the limit object's life before the checks.
        const FileSizeLimit full(100);
        EXPECT_FALSE(writeFileReplacing(keep.string(), longer));
        EXPECT_FALSE(writeFileReplacing((dir_ / "new.html").string(), longer));
    }
    EXPECT_EQ(contents(keep), old);
    EXPECT_EQ(names(), std::vector<std::string>{"keep.html"});

    EXPECT_FALSE(writeFileReplacing((dir_ / "no folder" / "keep.html").string(), "x"));
    EXPECT_FALSE(fs::exists(dir_ / "no folder"));
}
