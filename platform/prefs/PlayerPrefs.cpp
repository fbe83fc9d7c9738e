#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace {
// Values are cached in memory; every write goes straight to the database.
using Value = std::variant<int32_t, float, std::string>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Store {
    sqlite3* db = nullptr;
    std::string file;
    std::map<std::string, Value> values;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
};
Store& S() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void CloseDb(Store& s) {
    sqlite3_finalize(s.put);
    sqlite3_finalize(s.del);
    s.put = s.del = nullptr;
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
}

// Opens the file and reads every value; false when the file is not a usable store.
bool TryOpen(Store& s, const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(s.db, 2000);
    // The WAL is folded into the file by checkpoints (Save, or SQLite's own once it grows),
    // not at every close: a close then costs no waiting on the disk, and a WAL left behind
    // is read back by the next open like one left by a crash.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A fresh store is laid out without waiting on the disk: until its table exists it
    // holds nothing a crash could lose, and a store left unusable is moved aside and made
    // again. Every set after that is durable against a killed process (WAL + NORMAL).
    if (!Exec(s.db, "PRAGMA synchronous=OFF;") || !Exec(s.db, "PRAGMA journal_mode=WAL;") ||
        !Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") ||
        !Exec(s.db, "PRAGMA synchronous=NORMAL;"))
        return false;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        switch (sqlite3_column_int(q, 1)) {
            case kInt: s.values[key] = static_cast<int32_t>(sqlite3_column_int(q, 2)); break;
            case kFloat: s.values[key] = static_cast<float>(sqlite3_column_double(q, 2)); break;
            default: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
                s.values[key] = std::string(t ? t : "");
            }
        }
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) return false;
    return sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &s.put,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &s.del, nullptr) == SQLITE_OK;
}

void MoveAside(const std::string& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string aside = file + ".damaged-" + std::to_string(stamp.count());
    std::error_code ec;
    fs::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file + suffix, ec);
    Debug::LogWarning("PlayerPrefs: the store " + file + " could not be read; moved it to " + aside +
                      " and started a fresh one");
}

Store& Ready() {
    Store& s = S();
    if (!s.db) PlayerPrefs::Open((fs::path(Application::persistentDataPath()) / "prefs.sqlite").string());
    return s;
}

void Write(const std::string& key, const Value& v) {
    Store& s = Ready();
    s.values[key] = v;
    if (!s.put) return;
    sqlite3_reset(s.put);
    sqlite3_bind_text(s.put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s.put, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int32_t>(&v))
        sqlite3_bind_int(s.put, 3, *i);
    else if (auto* f = std::get_if<float>(&v))
        sqlite3_bind_double(s.put, 3, *f);
    else
        sqlite3_bind_text(s.put, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.put) != SQLITE_DONE)
        Debug::LogError("PlayerPrefs: could not store '" + key + "': " + sqlite3_errmsg(s.db));
}

template <class T>
T Read(const std::string& key, const T& fallback) {
    Store& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;   // stored under another type
}
}  // namespace

void PlayerPrefs::Open(const std::string& file) {
    Store& s = S();
    CloseDb(s);
    s.file = file;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (TryOpen(s, file)) return;
    CloseDb(s);
    MoveAside(file);
    if (!TryOpen(s, file)) {
        Debug::LogError("PlayerPrefs: could not open " + file + "; preferences are kept in memory only");
        CloseDb(s);
    }
}

void PlayerPrefs::Close() { CloseDb(S()); }
std::string PlayerPrefs::path() { return Ready().file; }

bool PlayerPrefs::HasKey(const std::string& key) { return Ready().values.count(key) > 0; }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t d) { return Read<int32_t>(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Read<float>(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Read<std::string>(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int32_t v) { Write(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Write(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Write(key, v); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Ready();
    s.values.erase(key);
    if (!s.del) return;
    sqlite3_reset(s.del);
    sqlite3_bind_text(s.del, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(s.del);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ready();
    s.values.clear();
    if (s.db) Exec(s.db, "DELETE FROM prefs");
}

void PlayerPrefs::Save() {
    Store& s = Ready();
    if (s.db) sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}
