#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PrefsRow.h"
#include "platform/prefs/ProfileLock.h"

namespace fs = std::filesystem;
using prefs_row::Value;

namespace {
// How long an open waits for a store another program holds, and how long one write
// waits before it is left pending for the next retry (a frame should not stall long).
constexpr int kOpenWaitMs = 10000;
constexpr int kWriteWaitMs = 250;

const char* kCannotSave =
    "Your progress cannot be saved right now (the disk may be full or the save file busy). "
    "The game keeps it and tries again.";
const char* kSecondProcess =
    "Rushlane is already running on this profile. This window plays on a temporary copy: "
    "its progress is not kept.";
const char* kStoreBusy =
    "Your saved progress is held by another program and could not be opened. "
    "Progress made now is not kept.";

// Values are cached in memory; every write goes to the database at once, and a write
// the database refuses stays in `pending` until a retry gets it through.
struct Store {
    sqlite3* db = nullptr;
    std::string file;
    bool opened = false;   // Open ran for `file` (db may still be null: memory only)
    std::map<std::string, Value> values;
    std::set<std::string> pending;   // keys whose value (or absence) is not yet in the file
    bool pendingDeleteAll = false;   // a DeleteAll not yet in the file
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ProfileLock lock;
    std::string notice;        // waiting for TakeNotice
    bool toldCannotSave = false;   // the player was told since the last time all was saved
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
}

// Folds the WAL back into the file and cuts it to nothing, so it never grows with
// launches. Needs no other reader (one process holds the profile).
void Checkpoint(sqlite3* db) {
    if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

enum class OpenResult { Ok, Damaged, Unavailable };

OpenResult Failure(sqlite3* db) {
    int code = db ? (sqlite3_errcode(db) & 0xff) : SQLITE_CANTOPEN;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? OpenResult::Damaged : OpenResult::Unavailable;
}

// Reads every usable row into `out`; a row that cannot be used is skipped with a warning.
OpenResult ReadAll(sqlite3* db, const std::string& file, std::map<std::string, Value>& out) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &q, nullptr) != SQLITE_OK)
        return Failure(db);
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        prefs_row::Decoded row = prefs_row::Decode(q);
        if (row.key && row.value)
            out[*row.key] = *row.value;
        else
            Debug::LogWarning("PlayerPrefs: skipped a row of " + file + " (" +
                              (row.key ? "key '" + *row.key + "': " : std::string()) + row.problem +
                              "); it reads as absent");
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE ? OpenResult::Ok : Failure(db);
}

// SQLite's own check of the file's structure (a damaged page can still yield rows).
OpenResult CheckIntact(sqlite3* db) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK) return Failure(db);
    OpenResult r = Failure(db);
    if (sqlite3_step(q) == SQLITE_ROW) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        r = t && std::string(t) == "ok" ? OpenResult::Ok : OpenResult::Damaged;
    }
    sqlite3_finalize(q);
    return r;
}

// Opens the file and reads every value into `s.values`.
OpenResult TryOpen(Store& s, const std::string& file, bool readOnly) {
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &s.db, flags, nullptr) != SQLITE_OK) return Failure(s.db);
    sqlite3_busy_timeout(s.db, kOpenWaitMs);
    if (readOnly) return ReadAll(s.db, file, s.values);
    // The WAL is folded into the file at open and close (and by SQLite's own checkpoints
    // once it grows), not by SQLite at close: a close that another program's reader
    // blocks must not fail, and a WAL left behind is read back like one left by a crash.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A fresh store is laid out without waiting on the disk: until its table exists it
    // holds nothing a crash could lose, and a store left unusable is moved aside and made
    // again. Every set after that is durable against a killed process (WAL + NORMAL).
    if (!Exec(s.db, "PRAGMA synchronous=OFF;") || !Exec(s.db, "PRAGMA journal_mode=WAL;") ||
        !Exec(s.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") ||
        !Exec(s.db, "PRAGMA synchronous=NORMAL;"))
        return Failure(s.db);
    OpenResult read = ReadAll(s.db, file, s.values);
    if (read != OpenResult::Ok) return read;
    if (OpenResult check = CheckIntact(s.db); check != OpenResult::Ok) return check;
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &s.put,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &s.del, nullptr) != SQLITE_OK)
        return Failure(s.db);
    Checkpoint(s.db);
    sqlite3_busy_timeout(s.db, kWriteWaitMs);
    return OpenResult::Ok;
}

// Moves a damaged store aside; false (with the reason logged) when it cannot be moved.
bool MoveAside(const std::string& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string aside = file + ".damaged-" + std::to_string(stamp.count());
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: the store " + file + " could not be read, nor moved aside (" + ec.message() +
                        "); preferences are kept in memory only");
        return false;
    }
    // The WAL and index belong to the damaged file: they go along with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::rename(file + suffix, aside + suffix, ec);
        fs::remove(file + suffix, ec);
    }
    Debug::LogWarning("PlayerPrefs: the store " + file + " could not be read; moved it to " + aside +
                      " and started a fresh one");
    return true;
}

Store& Ready() {
    Store& s = S();
    if (!s.opened) PlayerPrefs::Open((fs::path(Application::persistentDataPath()) / "prefs.sqlite").string());
    return s;
}

bool Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

bool WriteRow(Store& s, const std::string& key) {
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        sqlite3_bind_text(s.del, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        return Step(s.del);
    }
    const Value& v = it->second;
    sqlite3_bind_text(s.put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s.put, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int32_t>(&v))
        sqlite3_bind_int(s.put, 3, *i);
    else if (auto* f = std::get_if<float>(&v))
        sqlite3_bind_double(s.put, 3, *f);
    else
        sqlite3_bind_text(s.put, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    return Step(s.put);
}

// Writes everything pending, oldest first; stops at the first refusal and keeps the rest.
void WritePending(Store& s) {
    if (!s.db || (s.pending.empty() && !s.pendingDeleteAll)) return;
    bool ok = true;
    if (s.pendingDeleteAll) {
        ok = Exec(s.db, "DELETE FROM prefs");
        if (ok) s.pendingDeleteAll = false;
    }
    for (auto it = s.pending.begin(); ok && it != s.pending.end();) {
        ok = WriteRow(s, *it);
        if (ok) it = s.pending.erase(it);
    }
    if (ok) {
        if (s.toldCannotSave) Debug::Log("PlayerPrefs: every pending value is stored again");
        s.toldCannotSave = false;
        return;
    }
    Debug::LogError("PlayerPrefs: could not store " + std::to_string(s.pending.size() + s.pendingDeleteAll) +
                    " value(s) in " + s.file + ": " + sqlite3_errmsg(s.db) + "; kept in memory, will retry");
    if (!s.toldCannotSave) s.notice = kCannotSave;
    s.toldCannotSave = true;
}

void Change(const std::string& key) {
    Store& s = S();
    s.pending.insert(key);
    WritePending(s);
}

template <class T>
T Read(const std::string& key, const T& fallback) {
    Store& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;   // stored under another type
}

// The second process on a profile: a read-only look at the store, then memory only.
void OpenTemporaryCopy(Store& s, const std::string& file) {
    Debug::LogWarning("PlayerPrefs: another process holds the profile " + file +
                      "; this one plays on a temporary copy and keeps no progress");
    if (fs::exists(file) && TryOpen(s, file, true) != OpenResult::Ok) s.values.clear();
    CloseDb(s);
    s.notice = kSecondProcess;
}
}  // namespace

void PlayerPrefs::Open(const std::string& file) {
    Close();
    Store& s = S();
    s.file = file;
    s.opened = true;
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (!s.lock.Acquire(file)) return OpenTemporaryCopy(s, file);
    OpenResult r = TryOpen(s, file, false);
    if (r == OpenResult::Ok) return;
    std::string why = s.db ? sqlite3_errmsg(s.db) : "cannot open";
    CloseDb(s);
    if (r == OpenResult::Unavailable) {
        // Busy or unreadable for now, not damaged: the file is left as it is.
        Debug::LogError("PlayerPrefs: could not open " + file + " (" + why +
                        "); preferences are kept in memory only");
        s.values.clear();
        s.notice = kStoreBusy;
        return;
    }
    // Damaged: whatever rows were read before the damage go into the fresh store.
    if (!MoveAside(file)) {
        s.notice = kCannotSave;
        return;
    }
    std::map<std::string, Value> salvaged = std::move(s.values);
    s.values.clear();
    if (TryOpen(s, file, false) != OpenResult::Ok) {
        Debug::LogError("PlayerPrefs: could not open " + file + "; preferences are kept in memory only");
        CloseDb(s);
        s.notice = kCannotSave;
    }
    for (auto& [key, value] : salvaged) {
        s.values[key] = value;
        s.pending.insert(key);
    }
    WritePending(s);
}

void PlayerPrefs::Close() {
    Store& s = S();
    if (s.db) {
        sqlite3_busy_timeout(s.db, kOpenWaitMs);
        WritePending(s);
        Checkpoint(s.db);
    }
    CloseDb(s);
    s.lock.Release();
    s.values.clear();
    s.pending.clear();
    s.pendingDeleteAll = false;
    s.opened = false;
    s.notice.clear();
    s.toldCannotSave = false;
}

std::string PlayerPrefs::path() { return Ready().file; }

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::All() { return Ready().values; }

bool PlayerPrefs::HasKey(const std::string& key) { return Ready().values.count(key) > 0; }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t d) { return Read<int32_t>(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Read<float>(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Read<std::string>(key, d); }

void PlayerPrefs::SetInt(const std::string& key, int32_t v) {
    Ready().values[key] = v;
    Change(key);
}
void PlayerPrefs::SetFloat(const std::string& key, float v) {
    Ready().values[key] = v;
    Change(key);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
    Ready().values[key] = v;
    Change(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Ready().values.erase(key);
    Change(key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ready();
    s.values.clear();
    s.pending.clear();
    s.pendingDeleteAll = true;
    WritePending(s);
}

void PlayerPrefs::Save() {
    Store& s = Ready();
    WritePending(s);
    if (s.db) sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool PlayerPrefs::AllSaved() {
    Store& s = Ready();
    return s.db && s.pending.empty() && !s.pendingDeleteAll;
}

std::string PlayerPrefs::TakeNotice() {
    Store& s = Ready();
    std::string n = std::move(s.notice);
    s.notice.clear();
    return n;
}
