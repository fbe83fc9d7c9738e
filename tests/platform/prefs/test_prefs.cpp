#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// Stores moved aside (their WAL and index files go along under the same name + suffix).
int CountAside(const fs::path& dir) {
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && name.back() != 'l' && name.back() != 'm') ++aside;
    }
    return aside;
}

void Sql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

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
    for (const char* s : {"-wal", "-shm"}) fs::remove(file + s);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database, just garbage bytes....";
    LogCapture log;
    PlayerPrefs::Open(file);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("y", 2);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);
    EXPECT_EQ(CountAside(dir), 1);
}

// Rows that cannot be used read as absent, each with a warning; the rest of the store
// loads and stays where it is.
TEST_F(PrefsTest, UnusableRowsAreSkippedAndTheRestLoads) {
    PlayerPrefs::SetInt("STR_COINS", 40);
    PlayerPrefs::Close();
    Sql(file,
        "INSERT INTO prefs VALUES(NULL, 0, 5);"
        "INSERT INTO prefs VALUES('wide', 0, 1099511627783);"
        "INSERT INTO prefs VALUES('low', 0, -2147483649);"
        "INSERT INTO prefs VALUES('nulltext', 2, NULL);"
        "INSERT INTO prefs VALUES('hugefloat', 1, 1e300);"
        "INSERT INTO prefs VALUES('textint', 0, '12');"
        "INSERT INTO prefs VALUES('oddkind', 9, 'x');"
        "INSERT INTO prefs VALUES('edge', 0, -2147483648);");
    LogCapture log;
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("edge"), INT32_MIN);
    for (const char* key : {"wide", "low", "nulltext", "hugefloat", "textint", "oddkind"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("key '") + key + "'")) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("wide", 3), 3);
    EXPECT_TRUE(log.Contains("a row has no key"));
    EXPECT_EQ(CountAside(dir), 0);
}

// A damaged page of the table (one byte of a cell pointer cleared) still yields rows,
// one of them without a key: the store is moved aside and what could be read is kept.
TEST_F(PrefsTest, DamagedPageMovesTheStoreAsideKeepingWhatReads) {
    PlayerPrefs::SetInt("first", 1);
    PlayerPrefs::SetInt("STR_COINS", 900);
    PlayerPrefs::SetString("STR_FRIST_CC", "false");
    PlayerPrefs::Close();
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(4104);
    ASSERT_EQ(f.get(), 0x0f);   // high byte of the table page's first cell pointer
    f.seekp(4104);
    f.put(0x00);
    f.close();
    LogCapture log;
    PlayerPrefs::Open(file);
    EXPECT_TRUE(log.Contains("moved it to"));
    EXPECT_EQ(CountAside(dir), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 900);
    EXPECT_EQ(PlayerPrefs::GetString("STR_FRIST_CC"), "false");
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);   // the fresh store holds the salvaged rows
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 900);
}

// Another program holding the file for a few seconds is waited for, not taken for damage.
TEST_F(PrefsTest, BusyStoreAtOpenIsWaitedFor) {
    PlayerPrefs::SetInt("STR_COINS", 1234);
    PlayerPrefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET kind = kind;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        sqlite3_exec(other, "COMMIT; PRAGMA locking_mode=NORMAL; SELECT 1 FROM prefs;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    PlayerPrefs::Open(file);
    release.join();
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 1234);
    EXPECT_EQ(CountAside(dir), 0);
    EXPECT_TRUE(PlayerPrefs::AllSaved());
}

// A write the disk refuses stays in memory, is retried by later writes and Save, and
// the player is told once.
TEST_F(PrefsTest, RefusedWriteIsKeptRetriedAndToldOnce) {
    PlayerPrefs::SetInt("STR_COINS", 100);
    struct rlimit was {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = was;
    full.rlim_cur = 1;   // every write past the first byte of a file fails, as on a full disk
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    PlayerPrefs::SetInt("STR_COINS", 500);
    PlayerPrefs::SetString("STR_SHOW_RATE", "true");
    PlayerPrefs::Save();
    bool savedWhileFull = PlayerPrefs::AllSaved();
    std::string first = PlayerPrefs::TakeNotice(), second = PlayerPrefs::TakeNotice();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &was), 0);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(savedWhileFull);
    EXPECT_NE(first.find("cannot be saved"), std::string::npos);
    EXPECT_EQ(second, "");
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 500);   // what the player sees is what will be stored
    PlayerPrefs::SetInt("other", 1);                    // the next write carries the pending ones
    EXPECT_TRUE(PlayerPrefs::AllSaved());
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("STR_SHOW_RATE"), "true");
    EXPECT_EQ(PlayerPrefs::TakeNotice(), "");
}

// Another program writing to the file when a value is set: the value waits in memory and
// goes in with the next write once the file is free, instead of being dropped.
TEST_F(PrefsTest, AWriteToABusyStoreIsKeptAndRetried) {
    PlayerPrefs::SetInt("STR_COINS", 10);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE prefs SET kind = kind;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    PlayerPrefs::SetInt("STR_COINS", 70);
    bool savedWhileBusy = PlayerPrefs::AllSaved();
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(savedWhileBusy);
    EXPECT_NE(PlayerPrefs::TakeNotice(), "");
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::AllSaved());
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 70);
}

TEST_F(PrefsTest, WriteAheadLogStaysSmallOverManyLaunches) {
    for (int launch = 0; launch < 40; ++launch) {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file);
        for (int i = 0; i < 20; ++i) PlayerPrefs::SetInt("STR_COINS", launch * 100 + i);
        PlayerPrefs::Save();
    }
    PlayerPrefs::Close();
    std::error_code ec;
    auto wal = fs::file_size(file + "-wal", ec);
    EXPECT_LT(ec ? 0 : wal, 64u * 1024);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 3919);
}

// Two processes on one profile: the second reads the values, keeps its own changes in
// memory and says so; the first one's progress is never overwritten.
TEST_F(PrefsTest, SecondProcessOnAProfilePlaysOnATemporaryCopy) {
    PlayerPrefs::Close();
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(file);
        PlayerPrefs::SetInt("STR_COINS", 7);
        char ok = 1;
        (void)!write(ready[1], &ok, 1);
        (void)!read(done[0], &ok, 1);
        PlayerPrefs::SetInt("STR_COINS", 8);   // the first process goes on saving
        _exit(PlayerPrefs::AllSaved() ? 0 : 1);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    PlayerPrefs::Open(file);
    std::string notice = PlayerPrefs::TakeNotice();
    int seen = PlayerPrefs::GetInt("STR_COINS");
    PlayerPrefs::SetInt("STR_COINS", 99);
    bool saved = PlayerPrefs::AllSaved();
    PlayerPrefs::Close();
    (void)!write(done[1], &ok, 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_NE(notice.find("already running"), std::string::npos);
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_COINS"), 8);
    EXPECT_EQ(PlayerPrefs::TakeNotice(), "");
}
}  // namespace
