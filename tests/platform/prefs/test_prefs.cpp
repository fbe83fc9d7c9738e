/*
 * Checks that PlayerPrefs keeps typed values in its file across closing and reopening, a killed
 * process and a damaged store. Each test works on a file in its own temporary directory, opened in
 * SetUp and closed in TearDown. Closing and opening again is how the tests make sure a value comes
 * from disk and not from memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::console(false);
        // The process id and test name keep runs in parallel from sharing a file. Ids can recur,
        // so leftovers are removed before the directory is made.
        dir = fs::temp_directory_path() /
              ("rl-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite").string();
        PlayerPrefs::Open(file);
    }
    void TearDown() override {
        // The store is closed before its directory goes, so no open file is deleted from under it.
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string file;
};

TEST_F(PrefsTest, TypedValuesRoundTripAcrossReopen) {
    PlayerPrefs::SetInt("STR_COINS", 1200);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    PlayerPrefs::SetString("Mute", "true");
    PlayerPrefs::SetString("Empty", "");
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 1200);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("Mute"), "true");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    // A key that is present must win over the default passed in.
    EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("k", "12");
    PlayerPrefs::SetInt("n", 3);
    // The stored text "12" is not converted to a number: a type mismatch behaves like a missing
    // key and gives the caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    PlayerPrefs::SetFloat("k", 1.5f);   // a key may change type
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.5f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    // No Save follows this time, so closing alone has to be enough to keep the deletion.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, KilledProcessKeepsWhatWasSet) {
    // Closed before the fork, because an open SQLite connection must not be carried into a child
    // process.
    PlayerPrefs::Close();
    // Tells the parent when the child's sets have returned; killing it earlier would test nothing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(file);
        PlayerPrefs::SetInt("STR_COINS", 4321);
        PlayerPrefs::SetString("STR_NAME", "racer");
        char ok = 1;
        (void)!write(ready[1], &ok, 1);   // the sets have returned
        // Keeps the child alive with the store open, without a Save or Close, until it is killed.
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    // SIGKILL cannot be caught, so no cleanup runs in the child and only what the sets had already
    // stored can survive.
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the parent opens
    // the same store.
    waitpid(child, nullptr, 0);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 4321);
    EXPECT_EQ(PlayerPrefs::GetString("STR_NAME"), "racer");
}

TEST_F(PrefsTest, DamagedStoreIsMovedAsideAndAFreshOneStarts) {
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    // SQLite's write-ahead log and its index go too, so the garbage below is all that is left to
    // open.
    for (const char* s : {"-wal", "-shm"}) fs::remove(file + s);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database, just garbage bytes....";
    // Has to exist before Open, which logs the message looked for.
    LogCapture log;
    PlayerPrefs::Open(file);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("y", 2);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
    // Exactly one: reopening the fresh store must not move that aside as well.
    EXPECT_EQ(aside, 1);
}
}  // namespace
