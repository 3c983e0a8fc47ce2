/*
 * Turns the JSON table files into the current context's tables and answers lookups over them. A
 * load reads and parses each file into a table of its own, then hands it to the context's store
 * through `put`, which files it by name and by slot. Lookups go through the `TableRef` names,
 * which find the store afresh at each call, so the rows and text views they give point into the
 * stored tables and end when a table is replaced. The banned words are a second structure derived
 * from t_shieldWord, and `put` refills them when that table changes after they were first
 * prepared.
 */
#include "client/dataConfig/dataConfigMgr.h"

#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/ConfigTableParts.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/tables.h"
#include "client/common/gameTools.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

namespace game {

namespace {
// Looked up at each call rather than kept, so that a change of the current context takes effect at
// once.
config::ConfigStore& store() {
    return engine::Context::current().get<config::ConfigStore>();
}

// The bytes of a table file: mapped straight from the page cache where it can be (no copy, and
// the mapping goes once the table has been read), read into memory otherwise.
class FileBytes {
public:
    FileBytes() = default;
    // Not copyable, because the destructor unmaps `map_`: two objects with the same mapping would
    // unmap it twice.
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() {
        if (map_) ::munmap(map_, size_);
    }

    // False with the reason when the file cannot be read.
    bool open(const std::string& path, std::string& why) {
        // Each failure stores its reason before `close` runs, since a later system call may
        // overwrite `errno`.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return false;
        }
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0;
        if (!ok) {
            why = std::strerror(errno);
        } else if (S_ISDIR(st.st_mode)) {
            why = std::strerror(EISDIR);
            ok = false;
        } else if (S_ISREG(st.st_mode) && st.st_size > 0) {
            // Populated up front: one call maps every page instead of a fault a page.
            void* m = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ,
                             MAP_PRIVATE | MAP_POPULATE, fd, 0);
            // A failed mapping is not an error: `map_` stays null and the file is read into
            // `copy_` below.
            if (m != MAP_FAILED) {
                map_ = m;
                size_ = static_cast<std::size_t>(st.st_size);
            }
        }
        // Reached with no mapping for an empty file, for something that is not a regular file,
        // such as a pipe, and when `mmap` failed. Closing the descriptor afterwards is fine in
        // either case, as a mapping outlives the descriptor it was made from.
        if (ok && !map_) ok = readAll(fd, why);
        ::close(fd);
        return ok;
    }
    // The view points into this object, so it must not be used after the object is gone.
    std::string_view view() const {
        return map_ ? std::string_view(static_cast<const char*>(map_), size_) : std::string_view(copy_);
    }

private:
    bool readAll(int fd, std::string& why) {
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                copy_.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                // End of input. An empty file ends here at once and counts as read, with an empty
                // view; it is left to the parser to judge it.
                return true;
            } else if (errno != EINTR) {
                why = std::strerror(errno);
                return false;
            }
        }
    }
    // Null means that the bytes, if there are any, are in `copy_`.
    void* map_ = nullptr;
    std::size_t size_ = 0;
    std::string copy_;
};

// One table file read and parsed: the table, or the fault.
struct ReadTable {
    std::unique_ptr<config::Table> table;
    std::string error;
};

// `oneThread`: the rows of a large table in one pass as well (a load asked to use one thread).
ReadTable readTable(std::string_view tableName, const std::string& path, bool oneThread = false) {
    ReadTable out;
    FileBytes bytes;
    std::string why;
    if (!bytes.open(path, why)) {
        out.error = path + ": cannot read the table file: " + why;
        return out;
    }
    config::LoadError error;
    const unsigned parts = oneThread ? 1 : config::partsFor(bytes.view().size());
    out.table = config::parseTableInParts(std::string(tableName), bytes.view(), path, error, parts);
    if (!out.table) out.error = std::move(error.message);
    return out;
}

// Spaces at both ends and a leading '+', which `from_chars` does not take, are removed first: " +5
// " gives 5. Text with no number at its start, or a number out of range for a double, gives 0. The
// parse does not depend on the locale.
double toNumber(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    double v = 0;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0.0;
}

// Appends to `out` without clearing it, and the pieces are views into `text`. Empty pieces are
// kept, so "a,,b" gives "a", "" and "b", and "a," gives "a" and ""; only a wholly empty text adds
// nothing.
void splitInto(std::string_view text, char sep, std::vector<std::string_view>& out) {
    if (text.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
}
}  // namespace

namespace config {

// The position in `kTableNames` is the slot number, so the order of that list must agree with the
// numbers given to the names in tables.h. Gives -1 for a name not listed.
int tableSlot(std::string_view name) {
    for (std::size_t i = 0; i < kTableNames.size(); ++i)
        if (kTableNames[i] == name) return static_cast<int>(i);
    return -1;
}

const Table* ConfigStore::table(std::string_view name) const {
    auto it = tables_.find(name);
    return it == tables_.end() ? nullptr : it->second.get();
}

// Takes ownership and destroys any earlier table of the same name, so rows and views taken from
// that one end here. A table whose name has no slot is stored too, but is found by name only.
void ConfigStore::put(std::unique_ptr<Table> table) {
    const int slot = tableSlot(table->name());
    // The raw pointer is taken while `table` still owns the object; after the move below it would
    // be null.
    if (slot >= 0) slots_[static_cast<std::size_t>(slot)] = table.get();
    std::string name = table->name();
    const bool words = name == "t_shieldWord";
    tables_[std::move(name)] = std::move(table);
    // The word list and set hold views, not copies, so a replaced t_shieldWord needs them filled
    // again. Before the first fill there is nothing to renew.
    if (words && shieldWords.ready) fillShieldWords();
}

void ConfigStore::fillShieldWords() {
    // Set even when the table turns out to be missing. If the words are prepared first and
    // t_shieldWord is loaded later, `put` sees the flag and fills them then.
    shieldWords.ready = true;
    shieldWords.list.clear();
    shieldWords.shieldWord_leadfs.clear();
    const Table* t = table("t_shieldWord");
    if (!t) {
        engine::logError("t_shieldWord is not loaded; no banned words");
    } else {
        for (std::string_view w : t->words()) {
            if (w.empty()) continue;  // an empty word would match every text
            // The set doubles as the filter for repeats while the list keeps table order: "b",
            // "a", "b" gives the list "b", "a".
            if (shieldWords.shieldWord_leadfs.insert(w).second) shieldWords.list.push_back(w);
        }
    }
    // Built once here, so each check walks the tree instead of the word list.
    shieldWords.shieldWord_dict.build(shieldWords.list);
}

std::size_t ConfigStore::memoryBytes() const {
    std::size_t total = 0;
    for (const auto& [name, t] : tables_) total += t->memoryBytes();
    return total;
}

void ConfigStore::clear() {
    tables_.clear();
    // The slots hold plain pointers into the tables just destroyed, so they have to be emptied
    // together with the map.
    slots_.fill(nullptr);
}

const Row* TableRef::operator[](std::int64_t key) const {
    const Table* t = get();
    return t ? t->find(key) : nullptr;
}

// Goes by slot number, which spares each `t_item[sid]` a search by name.
const Table* TableRef::get() const {
    return store().table(slot_);
}

const Table& TableRef::operator*() const {
    // Static, so the reference handed out stays valid, and callers can walk `rows()` without a
    // null check.
    static const Table kEmpty;  // immutable; stands in for a table that is not loaded
    const Table* t = get();
    return t ? *t : kEmpty;
}

}  // namespace config

namespace dataConfigMgr {

LoadResult loadTableFile(std::string_view tableName, const std::string& path) {
    LoadResult result;
    ReadTable read = readTable(tableName, path);
    // On a failure `put` is not reached, so an earlier table of that name stays in use.
    if (!read.table) {
        result.ok = false;
        result.error = std::move(read.error);
        return result;
    }
    store().put(std::move(read.table));
    return result;
}

LoadResult loadAll(const std::string& dataDir, unsigned threads) {
    constexpr std::size_t kCount = config::kTableNames.size();
    std::string dir = dataDir;
    // "data" and "data/" both give "data/t_item.json". An empty directory gets no slash, since
    // "/t_item.json" would point at the root instead of the working directory.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::array<std::string, kCount> paths;
    // Largest files first, so that no thread is left with a big one at the end.
    std::array<std::pair<std::uint64_t, std::size_t>, kCount> order;
    std::uint64_t totalBytes = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        paths[i] = dir + std::string(config::kTableNames[i]) + ".json";
        struct stat st {};
        // A file that cannot be examined counts as 0 bytes and sorts to the end; the fault itself
        // is reported when `readTable` tries to open it.
        const std::uint64_t size =
            ::stat(paths[i].c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
        totalBytes += size;
        // The index travels with the size, so a result still lands at its table's own place after
        // the sort.
        order[i] = {size, i};
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // Worker threads only turn file bytes into tables; nothing they build is seen by the client
    // before the hand-over below.
    // Three threads: the language table, most of the bytes, takes one; the rest share two. More
    // would only contend for the memory manager while the first is still at the language table.
    constexpr std::uint64_t kSmallSet = 4u << 20;  // below this, starting threads costs more than it saves
    constexpr unsigned kThreads = 3;
    // With 10 MiB of files on an eight-core machine this gives 3 threads, with 1 MiB it gives 1.
    // `hardware_concurrency` may return 0 when the number is unknown, which the lower bound turns
    // into 1. A count passed by the caller is used as it is.
    if (threads == 0)
        threads = totalBytes < kSmallSet ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kThreads);
    std::array<ReadTable, kCount> read;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The counter hands each `k` to one thread, so no two threads write the same element of
        // `read`. Relaxed order is enough for that, as the joins below make the results visible to
        // the calling thread.
        for (std::size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < kCount;) {
            const std::size_t i = order[k].second;
            read[i] = readTable(config::kTableNames[i], paths[i], threads == 1);
        }
    };
    {
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread works too: 3 threads means two in the pool.
        for (unsigned t = 1; t < threads; ++t) {
            try {
                pool.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // fewer threads: the calling thread does the rest
            }
        }
        work();
        // Must come before `read` is looked at, and before `pool` goes: destroying a thread that
        // is still joinable ends the program.
        for (std::thread& t : pool) t.join();
    }

    LoadResult result;
    // Goes by table index and not by file size, so both the hand-over and the error lines keep the
    // same order on every run. `put` takes no lock, which is why it is left to this one thread.
    for (std::size_t i = 0; i < kCount; ++i) {
        if (read[i].table) {
            store().put(std::move(read[i].table));
            continue;
        }
        result.ok = false;
        if (!result.error.empty()) result.error += '\n';
        result.error += read[i].error;
    }
    // The caller reports a failure (the app logs it and exits), so nothing is logged twice.
    if (!result.ok) return result;
    // Comes after the hand-over because the names are taken from t_language in the store; after a
    // failed load it is not reached.
    EAwardString.build();
    return result;
}

bool loadTableJson(std::string_view tableName, std::string_view jsonText) {
    config::LoadError error;
    // There is no file here: the name built from the table's stands in for the path in error
    // messages.
    auto table =
        config::parseTable(std::string(tableName), jsonText, std::string(tableName) + ".json", error);
    if (!table) {
        engine::logError(error.message);
        return false;
    }
    store().put(std::move(table));
    return true;
}

const config::Table* table(std::string_view name) {
    return store().table(name);
}

// ---- Start-up ----

void init() {
    initShieldWord();
}

void initShieldWord() {
    // A second call leaves the words as they are.
    if (!store().shieldWords.ready) store().fillShieldWords();
}

void refillShieldWord() {
    store().fillShieldWords();
}

// The result holds references into the store, so a later refill shows through it; it must not
// outlive the context's store.
ShieldStrConfig getShieldStrConfig() {
    const auto& words = store().shieldWords;
    return {words.shieldWord_leadfs, words.shieldWord_dict};
}

const std::vector<std::string_view>& shieldWordList() {
    return store().shieldWords.list;
}

bool isShieldWord(std::string_view word) {
    return store().shieldWords.shieldWord_leadfs.count(word) != 0;
}

// ---- Texts, error codes, global values ----

std::string getLanguage(std::int64_t id) {
    // Returns a copy, so the text survives a reload of t_language, unlike the views returned by
    // the functions below.
    if (const config::Row* row = t_language[id]) return std::string(row->getText("content"));
    return "key is nil with id" + std::to_string(id);
}

std::optional<std::string_view> getErrorCodeDesc(std::int64_t code) {
    if (const config::Row* row = t_errorcode[code]) return row->getText("desc");
    return std::nullopt;
}

std::string_view getGlobalConfigData(std::int64_t id) {
    if (const config::Row* row = t_global[id]) return row->getText("value");
    engine::logError("t_global has no row " + std::to_string(id));
    return {};
}

std::vector<std::string_view> getGlobalTexts(std::int64_t id) {
    std::vector<std::string_view> out;
    splitInto(getGlobalConfigData(id), ',', out);
    return out;
}

std::vector<double> getGlobalNumbers(std::int64_t id) {
    std::vector<double> out;
    for (std::string_view element : getGlobalTexts(id)) out.push_back(toNumber(element));
    return out;
}

// The elements pass through a double, so whole numbers are exact up to 2^53.
std::vector<std::int64_t> getGlobalInts(std::int64_t id) {
    std::vector<std::int64_t> out;
    for (std::string_view element : getGlobalTexts(id)) out.push_back(config::toInt(toNumber(element)));
    return out;
}

// "1,2;3" gives {{1, 2}, {3}}. An empty group keeps its place as an empty list, so "1;;2" gives
// three groups and positions still match the data.
std::vector<std::vector<double>> getGlobalGroups(std::int64_t id) {
    std::vector<std::vector<double>> out;
    std::vector<std::string_view> groups, elements;
    splitInto(getGlobalConfigData(id), ';', groups);
    for (std::string_view group : groups) {
        elements.clear();
        splitInto(group, ',', elements);
        std::vector<double>& g = out.emplace_back();
        for (std::string_view element : elements) g.push_back(toNumber(element));
    }
    return out;
}

double getGlobalNumber(std::int64_t id) {
    return toNumber(getGlobalConfigData(id));
}
std::int64_t getGlobalInt(std::int64_t id) {
    return config::toInt(getGlobalNumber(id));
}

// ---- Keyed lookups ----

namespace {
// The key goes between the two texts with nothing added, so any space in the message has to be
// part of `before` or `after`.
const config::Row* logged(const config::TableRef& t, std::int64_t key, std::string_view before,
                          std::string_view after) {
    const config::Row* row = t[key];
    if (!row) gameTools::logError(std::string(before) + std::to_string(key) + std::string(after));
    return row;
}
}  // namespace

const config::Row* getItemConfig(std::int64_t sid) {
    return logged(t_item, sid, "道具配置表id : ", " 不存在");
}
const config::Row* getLevelData(std::int64_t level) {
    return t_newLevel[level];
}
const config::Row* getGradeData(std::int64_t grade) {
    return t_government[grade];
}
const config::Row* getVipConfig(std::int64_t level) {
    return logged(t_vip, level, "Vip配置表id : ", " 不存在");
}
const config::Table& getAllVipConfig() {
    return *t_vip;
}
// The highest key and not the number of rows: with levels 0 to 12 this is 12, though there are 13
// rows.
std::int64_t vipCount() {
    return t_vip->maxKey();
}
const config::Row* getActivityConfig(std::int64_t sid) {
    return t_activity[sid];
}

const config::Row* getConfidante(std::int64_t sid) {
    return t_confidante[sid];
}
const config::Row* getConfidanteSkillData(std::int64_t id) {
    return logged(t_confidanteSkill, id, "配置表找不到该id : ", "");
}
const config::Row* getWifeStandingConfig(std::int64_t id) {
    return t_wifestanding[id];
}
const config::Row* getMenkeConfig(std::int64_t sid) {
    return logged(t_menke, sid, "门客配置表id : ", " 不存在");
}
const config::Row* getMenkeBookConfig(std::int64_t id) {
    return logged(t_book, id, "门客书籍配置表id : ", " 不存在");
}
const config::Row* getChildrenYoungIdentityData(std::int64_t id) {
    return t_childrenYoungIdentity[id];
}
const config::Row* getChildKejuConfigData(std::int64_t id) {
    return t_childrenKejuIdentity[id];
}
const config::Row* getGovernmentEventData(std::int64_t sid) {
    return t_governmentEvent[sid];
}
const config::Row* getTollgateConfig(std::int64_t id) {
    return logged(t_tollgate, id, "关卡配置表id : ", "不存在");
}
const config::Row* getZhanDouBoCiConfig(std::int64_t id) {
    return logged(t_guanqia, id, "战斗波次配置表id : ", "不存在");
}
const config::Row* getChapterConfig(std::int64_t id) {
    return t_chapter[id];
}
const config::Row* getStoryLineConfig(std::int64_t id) {
    return logged(t_storyLine, id, "剧情配置表id : ", " 不存在");
}
const config::Row* getFubenMonster(std::int64_t id) {
    return logged(t_fubenMonster, id, "副本怪物配置表id : ", " 不存在");
}
const config::Row* getFubenShop(std::int64_t id) {
    return logged(t_fubenShop, id, "副本商店配置表id : ", " 不存在");
}
const config::Row* getCrusadeConfig(std::int64_t id) {
    return logged(t_crusade, id, "讨伐配置表id : ", " 不存在");
}
const config::Row* getTradeConfig(std::int64_t id) {
    return logged(t_trade, id, "通商配置表id : ", " 不存在");
}
const config::Row* getShiTuConfig(std::int64_t sid) {
    return t_sevenSignTask[sid];
}
const config::Row* getYaMenConfig() {
    return t_yaMen[1];
}

// None means that the grade has no row, which a caller could not tell from an id of 0 if a plain
// number were returned.
std::optional<std::int64_t> getOfficeNameId(std::int64_t grade) {
    const config::Row* row = t_government[grade];
    if (!row) return std::nullopt;
    return row->getInt("officeName");
}

// ---- Derived lookups ----

std::vector<const config::Row*> getHeadPortraitBySex(std::int64_t sex) {
    std::vector<const config::Row*> out;
    const config::Table& t = *t_headPortrait;
    // Goes by key, so gaps are skipped and a row with a key below 1 is left out.
    for (std::int64_t key = 1; key <= t.maxKey(); ++key) {
        const config::Row* row = t.find(key);
        if (row && row->getInt("sex") == sex) out.push_back(row);
    }
    return out;
}

namespace {
// A row drawn uniformly from keys 1 to the count (the highest key).
std::string drawText(const config::TableRef& ref, std::string_view field, const RandomDraw& draw) {
    const config::Table& t = *ref;
    // An empty `RandomDraw` would throw when called, so it is tested together with the empty
    // table; both give "" without a draw.
    if (t.maxKey() < 1 || !draw) return {};
    const config::Row* row = t.find(draw(1, t.maxKey()));
    if (!row) {
        engine::logError(std::string(ref.name()) +
                         ": the drawn key has no row (keys must run from 1 without gaps)");
        return {};
    }
    return std::string(row->getText(field));
}
}  // namespace

std::string getRandomFamilyName(const RandomDraw& draw) {
    return drawText(t_familyName, "name", draw);
}
std::string getRandomName(const RandomDraw& draw) {
    return drawText(t_name, "name", draw);
}
std::string getRandomChildFamilyName(const RandomDraw& draw) {
    return drawText(t_childrenFamilyName, "familyName", draw);
}
std::string getRandomChildName(const RandomDraw& draw) {
    return drawText(t_childrenName, "name", draw);
}

// With the groups {1, 10, 50} and {11, 20, 80}, level 10 gives 50, level 11 gives 80 and level 21
// falls through to 10. Groups of fewer than three numbers are passed over.
std::int64_t getChildrenCurLevelMaxExp(std::int64_t id, std::int64_t level) {
    const config::Row* row = t_childrenYoungIdentity[id];
    if (!row) return 10;
    for (const config::NumList& g : row->getGroups("levelexp")) {
        if (g.size() >= 3 && level >= g.intAt(0) && level <= g.intAt(1)) return g.intAt(2);
    }
    return 10;
}

std::optional<ChildDialog> getChildrenDialogData(std::int64_t level, std::int64_t sex,
                                                 const RandomDraw& draw) {
    for (const config::Row& row : t_childrenDialogue->rows()) {
        const config::NumList section = row.getNumList("levelSection");
        if (section.size() < 2 || level < section.intAt(0) || level > section.intAt(1)) continue;
        const bool boy = sex == 1;
        const config::NumList lines = row.getNumList(boy ? "manDialogue" : "womanDialogue");
        const config::TextList sounds = row.getTextList(boy ? "manSounds" : "womanSounds");
        // The first row that holds the level decides: if it has no line for this sex the answer is
        // none, and later rows are not tried.
        if (lines.empty() || !draw) return std::nullopt;
        const std::int64_t at = draw(1, static_cast<std::int64_t>(lines.size()));
        // `draw` comes from the caller, so its result is checked before it is used as a position.
        if (at < 1 || at > static_cast<std::int64_t>(lines.size())) return std::nullopt;
        ChildDialog out;
        out.textId = lines.intAt(static_cast<std::size_t>(at - 1));
        // Positions are drawn from 1 while the lists start at 0. With three lines and two sounds,
        // a draw of 3 gives the third text and leaves the sound unset.
        if (static_cast<std::size_t>(at) <= sounds.size())
            out.sound = std::string(sounds[static_cast<std::size_t>(at - 1)]);
        return out;
    }
    return std::nullopt;
}

// A value of "100,200,300" gives 5 and an empty value gives 2. A missing row also gives 2, after
// the error logged by `getGlobalConfigData`.
std::int64_t getChildSeatConfigDataLen() {
    return 2 + static_cast<std::int64_t>(getGlobalTexts(13).size());
}

std::vector<const config::Row*> getTradeMapData(std::int64_t mapId) {
    // The loop variable below has to be a reference: with a copy, the stored addresses would point
    // at a row that is gone after each pass.
    std::vector<const config::Row*> out;
    // rows() walks in key order, and the key is `id`, so the list comes out sorted.
    for (const config::Row& row : t_trade->rows())
        if (row.getInt("mapId") == mapId) out.push_back(&row);
    return out;
}

}  // namespace dataConfigMgr
}  // namespace game
