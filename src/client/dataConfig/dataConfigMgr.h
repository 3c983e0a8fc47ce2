#pragma once
// Configuration access over the loaded tables: loading at start, the keyed lookups with their
// miss behaviour, and typed readers of the shared tables. Rows are the tables' own (never copies)
// and stay valid until the tables are replaced; the tables themselves are reached as
// `t_item[sid]` (client/dataConfig/tables.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace game {

class ShieldWordTree;

namespace config {
class Row;
class Table;
}  // namespace config

namespace dataConfigMgr {

// ---- Loading ----

struct LoadResult {
    bool ok = true;
    // Every fault found, one a line, each naming the file and, where it is in one, the row and
    // column.
    std::string error;
    explicit operator bool() const { return ok; }
};

// Loads every table the client uses from `dataDir` (t_<name>.json each), then the award-kind
// names. A missing, unreadable or malformed file fails the whole load and the result carries
// every fault, in the fixed load order (not logged here: the app logs it and stops); nothing is
// thrown. Tables that did load stay in place either way.
// The files are read and parsed on up to `threads` threads (0: as many as the machine has, at
// most 3; a small data set is read on the calling thread alone); each table is handed over to the
// context on the calling thread, in load order, before this returns.
LoadResult loadAll(const std::string& dataDir, unsigned threads = 0);

// Loads (or replaces) one table of the current context from a file.
LoadResult loadTableFile(std::string_view tableName, const std::string& path);

// Loads (or replaces) one table of the current context from the text of its file; false, with a
// logged error naming the table and row, when the text is malformed. Tests build fixtures with it.
bool loadTableJson(std::string_view tableName, std::string_view jsonText);

// A loaded table by name, or nullptr.
const config::Table* table(std::string_view name);

// ---- Start-up ----

// Prepares the banned words from t_shieldWord (once; a second call changes nothing): the ordered
// list, the set of whole words `shieldWord_leadfs` and the byte search tree `shieldWord_dict`
// that the banned-word check walks.
void init();
void initShieldWord();
// Fills the three again from the loaded t_shieldWord, whether or not init() ran.
void refillShieldWord();
// The set of whole banned words and the search tree, for the banned-word check.
struct ShieldStrConfig {
    const std::unordered_set<std::string_view>& shieldWord_leadfs;
    const ShieldWordTree& shieldWord_dict;
};
ShieldStrConfig getShieldStrConfig();
// The whole banned words, in t_shieldWord's order without repeats (filled by init()).
const std::vector<std::string_view>& shieldWordList();
// True when `word` is one of the whole banned words.
bool isShieldWord(std::string_view word);

// ---- Texts, error codes, global values ----

// The content of row `id` of t_language, or "key is nil with id" followed directly by the id.
std::string getLanguage(std::int64_t id);

// The `desc` of t_errorcode's row for a result code, or none.
std::optional<std::string_view> getErrorCodeDesc(std::int64_t code);

// The `value` text of t_global's row; "" (logged) when the row is missing, which only faulty
// data causes.
std::string_view getGlobalConfigData(std::int64_t id);
// The value split at ',' (texts, numbers) or at ';' then ',' (groups). Elements that are not
// numbers read as 0. An empty value gives an empty list.
std::vector<std::string_view> getGlobalTexts(std::int64_t id);
std::vector<double> getGlobalNumbers(std::int64_t id);
std::vector<std::int64_t> getGlobalInts(std::int64_t id);
std::vector<std::vector<double>> getGlobalGroups(std::int64_t id);
// The value as one number (0 when it is not one).
double getGlobalNumber(std::int64_t id);
std::int64_t getGlobalInt(std::int64_t id);

// ---- Shared keyed lookups: the row itself, or nullptr ----
// Those marked "logged" write their miss text through gameTools::logError first.

const config::Row* getItemConfig(std::int64_t sid);  // logged: "道具配置表id : <sid> 不存在"
const config::Row* getLevelData(std::int64_t level);
const config::Row* getGradeData(std::int64_t grade);
// The rows of the player's level and official grade (gameDataManager.playerInfo).
const config::Row* getSelfLevelData();
const config::Row* getSelfGradeData();
// The text id in `officeName` of t_government's row for a grade, or none.
std::optional<std::int64_t> getOfficeNameId(std::int64_t grade);
const config::Row* getVipConfig(std::int64_t level);  // logged: "Vip配置表id : <level> 不存在"
// The whole t_vip table; its count as readers use it (the top level) is `vipCount()`.
const config::Table& getAllVipConfig();
std::int64_t vipCount();
const config::Row* getActivityConfig(std::int64_t sid);

// ---- Feature keyed lookups ----

const config::Row* getConfidante(std::int64_t sid);
const config::Row* getConfidanteSkillData(std::int64_t id);  // logged: "配置表找不到该id : <id>"
const config::Row* getWifeStandingConfig(std::int64_t id);
const config::Row* getMenkeConfig(std::int64_t sid);     // logged: "门客配置表id : <sid> 不存在"
const config::Row* getMenkeBookConfig(std::int64_t id);  // logged: "门客书籍配置表id : <id> 不存在"
const config::Row* getChildrenYoungIdentityData(std::int64_t id);
const config::Row* getChildKejuConfigData(std::int64_t id);
const config::Row* getGovernmentEventData(std::int64_t sid);
const config::Row* getTollgateConfig(std::int64_t id);     // logged: "关卡配置表id : <id>不存在"
const config::Row* getZhanDouBoCiConfig(std::int64_t id);  // logged: "战斗波次配置表id : <id>不存在"
const config::Row* getChapterConfig(std::int64_t id);
const config::Row* getStoryLineConfig(std::int64_t id);  // logged: "剧情配置表id : <id> 不存在"
const config::Row* getFubenMonster(std::int64_t id);     // logged: "副本怪物配置表id : <id> 不存在"
const config::Row* getFubenShop(std::int64_t id);        // logged: "副本商店配置表id : <id> 不存在"
const config::Row* getCrusadeConfig(std::int64_t id);    // logged: "讨伐配置表id : <id> 不存在"
const config::Row* getTradeConfig(std::int64_t id);      // logged: "通商配置表id : <id> 不存在"
const config::Row* getShiTuConfig(std::int64_t sid);
// Row 1 of t_yaMen (the arena rules).
const config::Row* getYaMenConfig();

// ---- Derived lookups (built afresh on every call) ----

// A uniform integer in [lo, hi]. The overloads without one draw from the client's one random
// generator (gameDataManager.random); tests pass their own.
using RandomDraw = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;
RandomDraw storeRandom();

// The t_headPortrait rows whose `sex` is `sex` (1 male, 2 female), keys 1 to the count in order.
std::vector<const config::Row*> getHeadPortraitBySex(std::int64_t sex);
// A uniformly drawn `name` of t_familyName / `name` of t_name / `familyName` of
// t_childrenFamilyName / `name` of t_childrenName; "" when the table is empty.
std::string getRandomFamilyName(const RandomDraw& draw);
std::string getRandomName(const RandomDraw& draw);
std::string getRandomChildFamilyName(const RandomDraw& draw);
std::string getRandomChildName(const RandomDraw& draw);
std::string getRandomFamilyName();
std::string getRandomName();
std::string getRandomChildFamilyName();
std::string getRandomChildName();
// The experience of the first `levelexp` group {first, last, experience} of the aptitude's row
// that holds `level` (both ends included); 10 when none does or the row is missing.
std::int64_t getChildrenCurLevelMaxExp(std::int64_t id, std::int64_t level);
// A line for a child of that level and sex (1 boy): the text id, and the sound at the same
// position when the sound list reaches it. None when no row's `levelSection` holds the level.
struct ChildDialog {
    std::int64_t textId = 0;
    std::optional<std::string> sound;
};
std::optional<ChildDialog> getChildrenDialogData(std::int64_t level, std::int64_t sex,
                                                 const RandomDraw& draw);
// 2 plus the number of prices in global 13.
std::int64_t getChildSeatConfigDataLen();
// The t_trade rows whose `mapId` is `mapId`, by `id` ascending.
std::vector<const config::Row*> getTradeMapData(std::int64_t mapId);

}  // namespace dataConfigMgr
}  // namespace game
