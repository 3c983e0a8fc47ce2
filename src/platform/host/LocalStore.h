#pragma once
// The device's key-value store for the player's own settings (texts and integers), kept in one
// SQLite table (key, kind, value). Every set is its own committed transaction, so a crash loses
// nothing that was already stored.
//
// A fresh store is in memory (unit tests); the app opens the file with open(). A file that
// cannot be read as our store (corrupt, not a database, another program's database, a
// directory, unwritable) is a logged error: the store then runs empty in memory for the rest of
// the run and the file is never written, truncated or deleted.
//
// Keys and values are bound as parameters, never spliced into SQL, so a key holding quotes or
// SQL text is stored literally. docs/host.md describes the file.

#include "platform/engine/Context.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class LocalStore {
public:
    // What a key holds; a getter of the other kind gives its default.
    enum class Kind { Text = 1, Integer = 2 };

    LocalStore();  // empty, in memory
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // Opens (or creates, with its directory) the store file. False, logged, when the file
    // cannot be used: the store is then an empty in-memory one and the file stays as it was.
    bool open(const std::string& path);
    // Drops the current store (a file stays as last written) and starts an empty in-memory one.
    void openInMemory();

    // $XDG_DATA_HOME/gameclient/store.sqlite, else $HOME/.local/share/gameclient/store.sqlite,
    // else store.sqlite in the working directory.
    static std::string defaultPath();

    // The file in use; empty while in memory.
    const std::string& path() const { return path_; }
    bool inMemory() const { return path_.empty(); }
    // True after open() refused a file (the run goes on in memory).
    bool fellBack() const { return fellBack_; }

    // The text under key; def when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    void SetString(std::string_view key, std::string_view value);
    // The integer under key; def when the key is absent or holds a text.
    std::int64_t GetInt(std::string_view key, std::int64_t def = 0) const;
    void SetInt(std::string_view key, std::int64_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Number of keys stored (tests, the console).
    std::size_t size() const;

private:
    struct Statement;
    bool openFile(const std::string& path);
    bool prepareAll();
    void close();
    void startMemory();
    void logDbError(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> get_;
    std::unique_ptr<Statement> put_;
    std::unique_ptr<Statement> has_;
    std::unique_ptr<Statement> del_;
    std::unique_ptr<Statement> count_;
    std::string path_;
    bool fellBack_ = false;
};

inline constexpr engine::Singleton<LocalStore> localStore{};

}  // namespace host
