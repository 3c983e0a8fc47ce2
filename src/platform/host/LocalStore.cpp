/*
 * Keeps text and integer settings under string keys in a single SQLite table, either in a file or
 * in memory. The constructor starts an in-memory store, so the getters and setters work before
 * open() is called; open() switches to a file and goes back to memory if any check on it fails.
 * Both routes end in prepareAll(), whose statements the accessors reuse through a guard that
 * resets them. Each row records its kind, and reading a key as the other kind gives the caller's
 * default. With no database at all, reads give defaults and writes do nothing.
 */
#include "platform/host/LocalStore.h"

#include "platform/engine/Log.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

namespace {

// Marks a database file as ours ('GCLS'), so a --store pointing at some other program's
// database is refused instead of having a table added to it.
constexpr int kApplicationId = 0x47434C53;
constexpr int kSchemaVersion = 1;
// Keys are setting names joined with player names and ids; values are small texts (JSON records
// at most). Anything far beyond that is a caller's bug, refused before it reaches the file.
constexpr std::size_t kMaxKeyBytes = 4096;
// Both limits also keep the sizes within int, to which they are cast when bound.
constexpr std::size_t kMaxValueBytes = 16u * 1024u * 1024u;

// The value column has no declared type, so SQLite stores what was bound without converting it:
// the text "12" stays text and passes the type check in GetString().
constexpr const char* kCreateTable =
    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Runs one statement that gives at most one row with one integer column; nullopt-like false
// on error.
bool queryInt(sqlite3* db, const char* sql, long long& out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    const int rc = sqlite3_step(s);
    bool ok = false;
    // A statement that gives no row counts as success with 0; only an SQLite error returns false.
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(s, 0);
        ok = true;
    } else if (rc == SQLITE_DONE) {
        out = 0;
        ok = true;
    }
    sqlite3_finalize(s);
    return ok;
}

// Reads the first row only and, unlike queryInt(), treats a missing row as failure. For
// quick_check that row is "ok" or the first problem found.
bool queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    bool ok = false;
    if (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(s, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
        ok = true;
    }
    sqlite3_finalize(s);
    return ok;
}

// Runs several statements separated by semicolons and stops at the first that fails, so a
// transaction begun in the same text can be left open.
bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// True when the store table has exactly the columns key, kind, value.
bool hasStoreShape(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(store)", -1, &s, nullptr) != SQLITE_OK) return false;
    std::string names;
    // Column 1 of table_info is the column name. Order counts, and a missing table gives no rows,
    // hence an empty list that does not match.
    while (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(s, 1);
        names += t ? reinterpret_cast<const char*>(t) : "";
        names += ',';
    }
    sqlite3_finalize(s);
    return names == "key,kind,value,";
}

}  // namespace

// Owns one prepared statement. Finalizing a null pointer does nothing, so a statement that failed
// to prepare can be destroyed as usual.
struct LocalStore::Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }

    // Leaves the statement ready for its next use, whatever happened.
    struct Use {
        sqlite3_stmt* s;
        ~Use() {
            // A statement must be reset before it can be bound again, and a read left unreset
            // would keep its read transaction open. Bindings survive a reset, so they are cleared
            // separately.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    };
};

LocalStore::LocalStore() {
    startMemory();
}

LocalStore::~LocalStore() {
    close();
}

// Takes the first usable base: XDG_DATA_HOME, then HOME, then the working directory. With
// XDG_DATA_HOME unset and HOME as "/h" the result is "/h/.local/share/gameclient/store.sqlite".
std::string LocalStore::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME does not count (XDG base directories).
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/gameclient/store.sqlite";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/gameclient/store.sqlite";
    return "store.sqlite";
}

// Statements are finalized before their connection closes, as SQLite would otherwise keep the
// connection alive behind them. Calling this again is harmless, and fellBack_ is left to the
// callers.
void LocalStore::close() {
    get_.reset();
    put_.reset();
    has_.reset();
    del_.reset();
    count_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

// Each call begins with an empty database; nothing is carried over from the store that was open
// before. On failure db_ ends up null, the state every accessor checks for first.
void LocalStore::startMemory() {
    close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !exec(db_, kCreateTable) || !prepareAll()) {
        engine::logError("local store: cannot start the in-memory store; settings will not be kept");
        close();
    }
}

// Memory chosen on purpose: fellBack_ stays false here, whereas a failed open() sets it.
void LocalStore::openInMemory() {
    fellBack_ = false;
    startMemory();
}

bool LocalStore::open(const std::string& path) {
    close();
    fellBack_ = false;
    if (openFile(path)) {
        // Set only once every check has passed, so path_ stays empty while the store is in memory.
        path_ = path;
        engine::logInfo("local store: " + path);
        return true;
    }
    // The file stays as it was; this run keeps its settings in memory only.
    close();
    startMemory();
    fellBack_ = true;
    engine::logError(
        "local store: " + path +
        " is left untouched; settings of this run are kept in memory only and will not be saved");
    return false;
}

// Returns false at the first failed check and may leave db_ open, even half set up; open() then
// closes it. The order goes from checks that need no database to those that read it, and only then
// to writing.
bool LocalStore::openFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) {
        engine::logError("local store: empty store path");
        return false;
    }
    const fs::path file(path);
    if (fs::is_directory(file, ec)) {
        engine::logError("local store: " + path + " is a directory, not a store file");
        return false;
    }
    // A bare name such as "store.sqlite" has no parent path and skips this step.
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            engine::logError("local store: cannot create the directory of " + path + ": " + ec.message());
            return false;
        }
    }

    // SQLite usually hands back a connection even when opening fails, which is why the error text
    // can be read from db_ here and close() still has to release it.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        engine::logError("local store: cannot open " + path + ": " +
                         (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        return false;
    }
    // SQLite may open a write-protected file read-only and still report success, so this is asked
    // separately.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        engine::logError("local store: " + path + " is not writable");
        return false;
    }
    // Reading the header and schema is where a damaged or foreign file shows itself.
    long long appId = 0, tables = 0;
    std::string check;
    if (!queryInt(db_, "PRAGMA application_id", appId) ||
        !queryInt(db_, "SELECT count(*) FROM sqlite_master", tables) ||
        !queryText(db_, "PRAGMA quick_check", check)) {
        engine::logError("local store: " + path + " is not a readable store: " + sqlite3_errmsg(db_));
        return false;
    }
    if (check != "ok") {
        engine::logError("local store: " + path + " is damaged: " + check);
        return false;
    }
    // Both must be zero: a database with tables but no application id belongs to someone else and
    // is refused in the next branch.
    if (tables == 0 && appId == 0) {
        // A new (or empty) database: make it ours, all in one transaction.
        const std::string setup = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                  "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                                  "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
        if (!exec(db_, setup.c_str())) {
            engine::logError("local store: cannot set up " + path + ": " + sqlite3_errmsg(db_));
            // If a statement after BEGIN failed, the transaction is still open; this undoes the
            // partial setup.
            exec(db_, "ROLLBACK");
            return false;
        }
    } else if (appId != kApplicationId) {
        engine::logError("local store: " + path +
                         " is a database of another program, not a store of this client");
        return false;
    } else if (!hasStoreShape(db_)) {
        engine::logError("local store: " + path + " has no store table of the expected form");
        return false;
    }
    // A write lock proves the file is ours to write now (not locked by another running client).
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        engine::logError("local store: " + path + " cannot be written: " + sqlite3_errmsg(db_));
        return false;
    }
    // Nothing was written, so this just gives the lock back. It must come before the journal mode
    // is changed, which SQLite does not do inside a transaction.
    exec(db_, "ROLLBACK");
    // Write-ahead log with normal syncing: a set is committed (and survives the app crashing)
    // without waiting for the disk inside the frame; only a power cut can lose the newest sets,
    // and never damages the file.
    std::string mode;
    if (!queryText(db_, "PRAGMA journal_mode = WAL", mode) || mode != "wal")
        engine::logWarning("local store: " + path +
                           " cannot use a write-ahead log; every set waits for the disk");
    else
        exec(db_, "PRAGMA synchronous = NORMAL");
    return prepareAll();
}

// The store table must exist by now, since preparing checks the SQL against the schema. The chain
// stops at the first failure and leaves later statements null, so both callers close the store
// when this returns false.
bool LocalStore::prepareAll() {
    auto prepare = [this](std::unique_ptr<Statement>& st, const char* sql) {
        st = std::make_unique<Statement>();
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st->s, nullptr) == SQLITE_OK;
    };
    const bool ok = prepare(get_, "SELECT kind, value FROM store WHERE key = ?1") &&
                    prepare(put_, "INSERT OR REPLACE INTO store (key, kind, value) VALUES (?1, ?2, ?3)") &&
                    prepare(has_, "SELECT 1 FROM store WHERE key = ?1") &&
                    prepare(del_, "DELETE FROM store WHERE key = ?1") &&
                    prepare(count_, "SELECT count(*) FROM store");
    if (!ok) logDbError("cannot prepare its statements");
    return ok;
}

void LocalStore::logDbError(std::string_view what) const {
    engine::logError("local store: " + std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no store"));
}

namespace {
bool bindKey(sqlite3_stmt* s, std::string_view key) {
    // The key is parameter 1 in every statement that takes one. The length is passed because a
    // string_view need not end in a zero byte, and SQLITE_TRANSIENT makes SQLite copy the bytes.
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}
}  // namespace

std::string LocalStore::GetString(std::string_view key, std::string_view def) const {
    if (!db_ || key.size() > kMaxKeyBytes) return std::string(def);
    Statement::Use use{get_->s};
    if (!bindKey(get_->s, key)) return std::string(def);
    const int rc = sqlite3_step(get_->s);
    // No row means the key is absent, which is normal and not logged; other results apart from a
    // row are errors.
    if (rc == SQLITE_DONE) return std::string(def);
    if (rc != SQLITE_ROW) {
        logDbError("cannot read key " + quoted(key));
        return std::string(def);
    }
    const auto kind = sqlite3_column_int64(get_->s, 0);
    if (kind != static_cast<int>(Kind::Text)) return std::string(def);
    if (sqlite3_column_type(get_->s, 1) != SQLITE_TEXT) {
        engine::logError("local store: key " + quoted(key) +
                         " is marked as text but holds something else; ignored");
        return std::string(def);
    }
    // The pointer is fetched before the byte count, and the string is built from that count, so a
    // zero byte inside the text does not cut it short.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(get_->s, 1));
    const int n = sqlite3_column_bytes(get_->s, 1);
    return text ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

// Follows the same steps as GetString() and never parses text: a key set with SetString() to "5"
// gives def here.
std::int64_t LocalStore::GetInt(std::string_view key, std::int64_t def) const {
    if (!db_ || key.size() > kMaxKeyBytes) return def;
    Statement::Use use{get_->s};
    if (!bindKey(get_->s, key)) return def;
    const int rc = sqlite3_step(get_->s);
    if (rc == SQLITE_DONE) return def;
    if (rc != SQLITE_ROW) {
        logDbError("cannot read key " + quoted(key));
        return def;
    }
    if (sqlite3_column_int64(get_->s, 0) != static_cast<int>(Kind::Integer)) return def;
    if (sqlite3_column_type(get_->s, 1) != SQLITE_INTEGER) {
        engine::logError("local store: key " + quoted(key) +
                         " is marked as an integer but holds something else; ignored");
        return def;
    }
    return sqlite3_column_int64(get_->s, 1);
}

// Replaces any earlier value under the key, including an integer one. A refused or failed write is
// logged and leaves the earlier value in place; the caller gets no result.
void LocalStore::SetString(std::string_view key, std::string_view value) {
    if (!db_) return;
    if (key.size() > kMaxKeyBytes || value.size() > kMaxValueBytes) {
        engine::logError("local store: key or value too long; key of " + std::to_string(key.size()) +
                         " bytes not stored");
        return;
    }
    Statement::Use use{put_->s};
    // The chain stops at the first failing call, and the error is logged before the guard resets
    // the statement.
    if (!bindKey(put_->s, key) || sqlite3_bind_int(put_->s, 2, static_cast<int>(Kind::Text)) != SQLITE_OK ||
        sqlite3_bind_text(put_->s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(put_->s) != SQLITE_DONE) {
        logDbError("cannot store key " + quoted(key));
    }
}

void LocalStore::SetInt(std::string_view key, std::int64_t value) {
    if (!db_) return;
    if (key.size() > kMaxKeyBytes) {
        engine::logError("local store: key of " + std::to_string(key.size()) + " bytes too long; not stored");
        return;
    }
    Statement::Use use{put_->s};
    if (!bindKey(put_->s, key) ||
        sqlite3_bind_int(put_->s, 2, static_cast<int>(Kind::Integer)) != SQLITE_OK ||
        sqlite3_bind_int64(put_->s, 3, value) != SQLITE_OK || sqlite3_step(put_->s) != SQLITE_DONE) {
        logDbError("cannot store key " + quoted(key));
    }
}

// Does not look at the kind, so this can be true for a key that GetInt() answers with its default.
bool LocalStore::HasKey(std::string_view key) const {
    if (!db_ || key.size() > kMaxKeyBytes) return false;
    Statement::Use use{has_->s};
    if (!bindKey(has_->s, key)) return false;
    const int rc = sqlite3_step(has_->s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logDbError("cannot read key " + quoted(key));
    return rc == SQLITE_ROW;
}

// Deleting an absent key also ends in SQLITE_DONE and is not an error.
void LocalStore::DeleteKey(std::string_view key) {
    if (!db_ || key.size() > kMaxKeyBytes) return;
    Statement::Use use{del_->s};
    if (!bindKey(del_->s, key) || sqlite3_step(del_->s) != SQLITE_DONE)
        logDbError("cannot delete key " + quoted(key));
}

// Counts the rows of both kinds. A failed count gives 0, the same as an empty store.
std::size_t LocalStore::size() const {
    if (!db_) return 0;
    Statement::Use use{count_->s};
    if (sqlite3_step(count_->s) != SQLITE_ROW) return 0;
    return static_cast<std::size_t>(sqlite3_column_int64(count_->s, 0));
}

}  // namespace host
