/*
 * Looks up rows of the loaded config tables by id and copies the wanted columns into plain
 * structs, so callers hold no pointer into a table. A lookup by key that finds no row answers with
 * an empty optional, or false for the existence test, and logs nothing. Number lists pass through
 * one shared helper that widens them to 64-bit vectors. The methods keep no state between calls,
 * and a subclass can override each lookup.
 */
#include "client/gameData/StoreConfig.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"

namespace game {

namespace {

// Copies a table's number list in its own order; an empty list gives an empty vector, which
// government() relies on to detect a missing flat pair.
std::vector<std::int64_t> ints(const config::NumList& list) {
    std::vector<std::int64_t> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.intAt(i));
    return out;
}

}  // namespace

StoreConfig::~StoreConfig() = default;

std::optional<ConfidanteRowInfo> StoreConfig::confidante(int id) const {
    const config::Row* row = t_confidante[id];
    // The row pointer is null for an unknown id, so this test must come before the first column is
    // read.
    if (!row) return std::nullopt;
    ConfidanteRowInfo info;
    info.images.head = std::string(row->getText("head"));
    info.images.img = std::string(row->getText("bsxImg"));
    info.images.stripImg = std::string(row->getText("stripImg"));
    info.images.bgImg = std::string(row->getText("bgImg"));
    // The helper yields 64-bit values while skin ids are kept as int, hence the cast for each
    // element; the sheet's order is kept because it is the display order.
    for (std::int64_t skin : ints(row->getNumList("skin"))) info.skin.push_back(static_cast<int>(skin));
    info.isShow = static_cast<int>(row->getInt("isShow"));
    return info;
}

std::optional<ConfidanteSkinRowInfo> StoreConfig::confidanteSkin(int id) const {
    const config::Row* row = t_confidanteSkin[id];
    if (!row) return std::nullopt;
    ConfidanteSkinRowInfo info;
    info.images.head = std::string(row->getText("head"));
    info.images.img = std::string(row->getText("fashionImage"));
    info.images.stripImg = std::string(row->getText("stripImg"));
    info.images.bgImg = std::string(row->getText("bgImg"));
    info.name = row->getInt("name");
    info.attr = ints(row->getNumList("attr"));
    return info;
}

bool StoreConfig::hasMenke(int sid) const {
    return t_menke[sid] != nullptr;
}

std::optional<std::int64_t> StoreConfig::levelGovernmentCount(int level) const {
    const config::Row* row = t_newLevel[level];
    // An empty result means the level has no row, which a caller can tell apart from a row whose
    // count is 0.
    if (!row) return std::nullopt;
    return row->getInt("governmentCount");
}

std::optional<GovernmentRowInfo> StoreConfig::government(int grade) const {
    const config::Row* row = t_government[grade];
    if (!row) return std::nullopt;
    GovernmentRowInfo info;
    info.newLevel = row->getInt("newLevel");
    info.totalPower = row->getInt("totalPower");
    info.totalWifeIntimacy = row->getInt("totalWifeIntimacy");
    info.guanQiaChapterSid = row->getInt("guanQiaChapterSid");
    info.totalWifeCount = row->getInt("totalWifeCount");
    info.totalGuestCount = row->getInt("totalGuestCount");
    // The title requirement is one pair (title sid, count); the sheet may export it flat or as a
    // single group.
    info.totalGuestTitleCount = ints(row->getNumList("totalGuestTitleCount"));
    // A flat cell such as 7,3 has already filled the vector and is kept. Otherwise the cell is
    // read as groups: one group (7,3) gives the same 7,3, while no group or several leave the
    // vector empty, which readers take as no requirement.
    if (info.totalGuestTitleCount.empty()) {
        const config::GroupList groups = row->getGroups("totalGuestTitleCount");
        if (groups.size() == 1) info.totalGuestTitleCount = ints(groups[0]);
    }
    info.totalChildrenCount = row->getInt("totalChildrenCount");
    info.totalMarriageCount = row->getInt("totalMarriageCount");
    info.totalXunFangCount = row->getInt("totalXunFangCount");
    info.totalYaMenFightCount = row->getInt("totalYaMenFightCount");
    return info;
}

std::vector<AchievementRowInfo> StoreConfig::achievements() const {
    std::vector<AchievementRowInfo> out;
    // Walks the whole table in its stored order; the sid comes from the row's key, not from a
    // column.
    for (const config::Row& row : t_achievement->rows()) {
        AchievementRowInfo info;
        info.sid = static_cast<int>(row.key());
        info.kind = static_cast<int>(row.getInt("kind"));
        info.need = row.getInt("need");
        out.push_back(info);
    }
    return out;
}

std::string StoreConfig::language(std::int64_t id) const {
    return dataConfigMgr::getLanguage(id);
}

}  // namespace game
