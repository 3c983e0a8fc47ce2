/*
 * Checks a key-value store kept in an SQLite file: typed values, literal keys, sets that reach the
 * disk at once, and the fall back to memory when a file can't be used. The fixture gives each test
 * an empty directory and a captured log. Results are often checked from outside the store under
 * test, through a second store, raw sqlite3 calls or a byte comparison of the file. A store that
 * was not opened, or whose open() failed, works in memory, so the same calls can be used on it.
 */
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/LocalStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as it is on disk. A file that can't be opened gives an empty string,
// not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream is closed on return, so the bytes are written before the
// caller reads the file again.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& log = ctx.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep parallel runs and different tests out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("gc-store-" + std::to_string(::getpid()) + "-" + info->name());
        // An earlier run that crashed under the same process id may have left files here, and a
        // leftover store would break the tests that expect an empty one.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    bool logged(const std::string& fragment) { return ctx.get<engine::Logger>().contains(fragment); }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
    fs::path dir;
};

TEST_F(LocalStoreTest, TextsAndIntegersRoundTripWithTheirOwnDefaults) {
    host::LocalStore store;
    EXPECT_TRUE(store.inMemory());
    EXPECT_EQ(store.GetString("username", "nobody"), "nobody");
    EXPECT_EQ(store.GetInt("musicSwitch", 1), 1);
    EXPECT_FALSE(store.HasKey("username"));

    store.SetString("username", "玩家一号");
    store.SetInt("musicSwitch", 0);
    // The lowest 64-bit value would show a loss of width or sign on the way through the database.
    store.SetInt("big", std::numeric_limits<std::int64_t>::min());
    store.SetString("empty", "");
    // The explicit length keeps the part after the NUL; a plain literal would end at "a".
    store.SetString("nul", std::string("a\0b", 3));
    EXPECT_EQ(store.GetString("username"), "玩家一号");
    EXPECT_EQ(store.GetInt("musicSwitch", 1), 0);
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "") << "an empty text is a value, not an absent key";
    EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));

    // A getter of the other kind gives its default; a set of the other kind replaces the kind.
    EXPECT_EQ(store.GetInt("username", 7), 7);
    EXPECT_EQ(store.GetString("musicSwitch", "x"), "x");
    store.SetString("musicSwitch", "on");
    EXPECT_EQ(store.GetString("musicSwitch"), "on");
    EXPECT_EQ(store.GetInt("musicSwitch", 5), 5);

    store.DeleteKey("username");
    EXPECT_FALSE(store.HasKey("username"));
    EXPECT_EQ(store.GetString("username", "gone"), "gone");
    store.DeleteKey("never-there");  // harmless
    // Left are musicSwitch, big, empty and nul: username was deleted, and the second set of
    // musicSwitch replaced its row instead of adding one.
    EXPECT_EQ(store.size(), 4u);
    // Covers the getters of the wrong kind and the delete of an absent key above: neither counts
    // as an error.
    EXPECT_FALSE(logged("E ")) << "no error on ordinary use";
}

TEST_F(LocalStoreTest, KeysHoldingQuotesAndSqlAreStoredLiterally) {
    // Keys that would change meaning if they were pasted into SQL text or matched as patterns:
    // quotes, statements, the wildcards % and _, a parameter mark, and a NUL in the middle.
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "'; DROP TABLE store; --",      "x' OR '1'='1",           "a%",
        "a_",   "?1",         std::string("nul\0inside", 10), "玩家_lastLoginServerId",
    };
    host::LocalStore store;
    store.SetString("abc", "plain");
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], "v" + std::to_string(i));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store.GetString(keys[i]), "v" + std::to_string(i)) << "key #" << i;
    // Nine keys and "abc" make ten rows. Fewer would mean that two keys were taken for the same
    // one or that a statement inside a key was run.
    EXPECT_EQ(store.size(), keys.size() + 1) << "every key is its own row, the table is intact";
    // As a LIKE pattern, "a%" would match "abc" too, and setting it could have overwritten
    // "plain".
    EXPECT_EQ(store.GetString("abc"), "plain") << "a pattern-like key matches nothing else";
    EXPECT_FALSE(store.HasKey("nul")) << "a key with a NUL byte is kept whole";

    // Pasted into the statement unquoted, this key would make the condition true for each row and
    // empty the table.
    store.DeleteKey("x' OR '1'='1");
    EXPECT_EQ(store.size(), keys.size()) << "a delete removes exactly the literal key";
    store.SetString("value", "'); DELETE FROM store; --");
    EXPECT_EQ(store.GetString("value"), "'); DELETE FROM store; --");
    EXPECT_EQ(store.size(), keys.size() + 1);
}

TEST_F(LocalStoreTest, EverySetIsOnDiskAtOnce) {
    // Neither directory exists yet; open() has to make both.
    const fs::path file = dir / "nested" / "deeper" / "store.sqlite";
    host::LocalStore writer;
    ASSERT_TRUE(writer.open(file.string())) << "missing directories are made";
    EXPECT_FALSE(writer.inMemory());
    writer.SetString("username", "alice");
    writer.SetInt("Xieyi", 1);

    // A second connection sees the values while the writer is still open: nothing waits for a
    // later flush or a clean exit.
    {
        host::LocalStore reader;
        ASSERT_TRUE(reader.open(file.string()));
        EXPECT_EQ(reader.GetString("username"), "alice");
        EXPECT_EQ(reader.GetInt("Xieyi"), 1);
    }
    // A crash right after a set loses nothing: a child process writes and dies at once, with no
    // destructor, flush or close.
    EXPECT_EXIT(
        {
            host::LocalStore crashing;
            crashing.open(file.string());
            crashing.SetString("lastWords", "saved");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    // The writer was opened before the child process wrote, so it has to see a change made by
    // another process through the file.
    EXPECT_EQ(writer.GetString("lastWords"), "saved");

    // Deletes and overwrites must reach the disk as promptly as first sets do.
    writer.DeleteKey("username");
    writer.SetInt("Xieyi", 0);
    {
        host::LocalStore reader;
        ASSERT_TRUE(reader.open(file.string()));
        EXPECT_FALSE(reader.HasKey("username"));
        // The default 9 tells a stored 0 from a missing key.
        EXPECT_EQ(reader.GetInt("Xieyi", 9), 0);
    }
}

// A store file with its page of rows damaged: a valid header and schema, broken content.
std::string damagedStore(const fs::path& file) {
    {
        // The inner block closes the store before the file is read back and damaged.
        host::LocalStore s;
        s.open(file.string());
        // 30 values of 1500 bytes are 45,000 bytes, so the rows spread over many pages and the
        // damage below has something to hit.
        for (int i = 0; i < 30; ++i) s.SetString("key" + std::to_string(i), std::string(1500, 'x'));
    }
    std::string bytes = readAll(file);
    // Leaves the first 4096 bytes alone, where the header and the schema are, and overwrites each
    // 97th byte from 4104 on. The file still looks like a store until its rows are read.
    for (std::size_t i = 4096 + 8; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(0xA5);
    writeAll(file, bytes);
    return bytes;
}

// Makes a sound SQLite file with a table that is not the store's, so open() can't go by
// readability alone; it has to notice whose database it is.
std::string foreignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me')", nullptr, nullptr,
                 nullptr);
    // Closed before the bytes are read, so the returned copy is the finished file.
    sqlite3_close(db);
    return readAll(file);
}

TEST_F(LocalStoreTest, AnUnusableFileIsReportedAndNeverWritten) {
    struct Case {
        const char* name;
        // A plain function pointer, which takes both the lambdas without captures and the named
        // helpers. It makes the file and returns its bytes for the comparison afterwards.
        std::string (*make)(const fs::path&);
        const char* error;  // a fragment of the logged reason
    };
    const std::vector<Case> cases = {
        {"text file",
         [](const fs::path& f) {
             writeAll(f, "this is not a database\n");
             return readAll(f);
         },
         "not a readable store"},
        {"header then garbage",
         [](const fs::path& f) {
             writeAll(f, std::string("SQLite format 3\0", 16) + std::string(2000, '\x7f'));
             return readAll(f);
         },
         "store"},
        {"damaged store", damagedStore, "store"},
        {"another program's database", foreignDatabase, "another program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from an earlier row could satisfy the log checks of the next
        // one.
        ctx.get<engine::Logger>().clearCaptured();
        const fs::path file = dir / (std::string(c.name) + ".sqlite");
        const std::string before = c.make(file);
        // If nothing had been written, the comparison at the end would prove nothing.
        ASSERT_FALSE(before.empty());

        host::LocalStore store;
        EXPECT_FALSE(store.open(file.string()));
        EXPECT_TRUE(store.fellBack());
        EXPECT_TRUE(store.inMemory());
        EXPECT_TRUE(logged(file.string())) << "the error names the file";
        EXPECT_TRUE(logged(c.error));

        // The run goes on with an empty store in memory...
        EXPECT_EQ(store.size(), 0u);
        store.SetString("username", "bob");
        store.SetInt("musicSwitch", 0);
        EXPECT_EQ(store.GetString("username"), "bob");
        // key1 exists in the damaged store, so a delete that still went to the file would show in
        // the byte comparison.
        store.DeleteKey("key1");
        // ...and the file is exactly as it was, and no journal was left beside it.
        EXPECT_TRUE(readAll(file) == before) << "the file changed";
        // SQLite names its rollback journal and its write-ahead log after the database file;
        // either would show that a write had been begun on it.
        EXPECT_FALSE(fs::exists(file.string() + "-journal"));
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

TEST_F(LocalStoreTest, ADirectoryOrUncreatablePathFallsBackToMemory) {
    host::LocalStore store;
    EXPECT_FALSE(store.open(dir.string()));
    EXPECT_TRUE(logged("is a directory"));
    EXPECT_TRUE(fs::is_directory(dir));

    // A regular file in the place of a directory, so the path below it can't be created. The same
    // store object is opened a second time here, after a failed open.
    const fs::path blocker = dir / "file";
    writeAll(blocker, "x");
    EXPECT_FALSE(store.open((blocker / "store.sqlite").string())) << "its parent is a file";
    EXPECT_EQ(readAll(blocker), "x");
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(LocalStoreTest, DefaultFileLivesUnderTheUsersDataDirectory) {
    // Copies the text, because setenv() below may make the pointer from getenv() invalid. An empty
    // optional stands for a variable that was not set, which differs from one set to an empty
    // text.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    ::setenv("XDG_DATA_HOME", "/data/alice", 1);
    ::setenv("HOME", "/home/alice", 1);
    EXPECT_EQ(host::LocalStore::defaultPath(), "/data/alice/gameclient/store.sqlite");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as unset, so the path is built from HOME.
    EXPECT_EQ(host::LocalStore::defaultPath(), "/home/alice/.local/share/gameclient/store.sqlite");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(host::LocalStore::defaultPath(), "/home/alice/.local/share/gameclient/store.sqlite");

    // The environment belongs to the whole process, so later tests would see these paths. The
    // checks above are EXPECTs, which do not leave the test early, so this part is reached even
    // when one fails.
    if (xdg)
        ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (home)
        ::setenv("HOME", home->c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(LocalStoreTest, AValueOfTheWrongTypeInTheFileIsLoggedAndIgnored) {
    const fs::path file = dir / "store.sqlite";
    {
        host::LocalStore s;
        ASSERT_TRUE(s.open(file.string()));
        s.SetInt("musicSwitch", 1);
        s.SetString("username", "carol");
    }
    // Someone edited the file by hand: an integer key now holds a text, a text key a blob.
    sqlite3* db = nullptr;
    // Raw SQLite calls get past the store's own setters, which could not produce such rows. The
    // block above has closed the store, so the edit meets no open connection.
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db,
                 "UPDATE store SET value = 'loud' WHERE key = 'musicSwitch';"
                 "UPDATE store SET value = x'00ff' WHERE key = 'username'",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    host::LocalStore store;
    // open() still succeeds: one bad value costs that value, not the whole file.
    ASSERT_TRUE(store.open(file.string()));
    EXPECT_EQ(store.GetInt("musicSwitch", 1), 1);
    EXPECT_EQ(store.GetString("username", "?"), "?");
    // The fragment includes the quotation marks, so the message has to name the key itself.
    EXPECT_TRUE(logged("\"musicSwitch\""));
    EXPECT_TRUE(logged("\"username\""));
}

}  // namespace
