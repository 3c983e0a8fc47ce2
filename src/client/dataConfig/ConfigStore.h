#pragma once
// The loaded tables of one client run, held by the context.

#include "client/common/shieldWord.h"
#include "client/dataConfig/ConfigTable.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace game::config {

// The tables the client loads at start, in load order.
inline constexpr std::array<std::string_view, 79> kTableNames = {
    "t_book",
    "t_chargeItem",
    "t_childrenDialogue",
    "t_childrenFamilyName",
    "t_childrenKejuIdentity",
    "t_childrenName",
    "t_childrenYoungIdentity",
    "t_confidante",
    "t_confidanteSkin",
    "t_confidanteSkill",
    "t_familyName",
    "t_global",
    "t_government",
    "t_governmentEvent",
    "t_headPortrait",
    "t_language",
    "t_menke",
    "t_menkeTitle",
    "t_menkehalo",
    "t_menkeSkin",
    "t_name",
    "t_skill",
    "t_skillExp",
    "t_touXiangZiYuan",
    "t_xunFang",
    "t_xunFangEvent",
    "t_xunFangBuilding",
    "t_xunFangRole",
    "t_vip",
    "t_guanqia",
    "t_tollgate",
    "t_chapter",
    "t_storyLine",
    "t_palace",
    "t_prisoner",
    "t_item",
    "t_yaMen",
    "t_achievement",
    "t_fubenMonster",
    "t_fubenShop",
    "t_partyjoin",
    "t_partyshop",
    "t_dayTask",
    "t_dayTaskChest",
    "t_shieldWord",
    "t_systemOpen",
    "t_mainTask",
    "t_fuli",
    "t_miracle",
    "t_prize",
    "t_guide",
    "t_activity",
    "t_errorcode",
    "t_hanlinBook",
    "t_trade",
    "t_crusade",
    "t_Alliance",
    "t_AllianceExchange",
    "t_AllianceActivity",
    "t_AllianceBuild",
    "t_wifestanding",
    "t_exploreActivity",
    "t_fund",
    "t_gongLue",
    "t_sevenSignTask",
    "t_sevenSignTaskChest",
    "t_newLevel",
    "t_equipment",
    "t_Fetter",
    "t_heroTask",
    "t_battleCity",
    "t_battleMonster",
    "t_bcAchievement",
    "t_Exchange",
    "t_stuntseat",
    "t_stunt",
    "t_gmLevel",
    "t_proving",
    "t_lottery",
};

// The position of a table in kTableNames, or -1.
int tableSlot(std::string_view name);

class ConfigStore {
public:
    // The table of that name, or nullptr when it is not loaded.
    const Table* table(std::string_view name) const;
    const Table* table(int slot) const { return slot >= 0 && slot < kSlots ? slots_[slot] : nullptr; }
    // Adds or replaces a table.
    void put(std::unique_ptr<Table> table);
    void clear();
    std::size_t tableCount() const { return tables_.size(); }
    // Memory held by all tables.
    std::size_t memoryBytes() const;

    // The banned words (views into t_shieldWord), filled once by dataConfigMgr::init(): the
    // list in file order, the set of whole words and the byte search tree over them. Replacing
    // t_shieldWord after that refills all three from the new table, so no view dangles.
    struct ShieldWords {
        bool ready = false;
        std::vector<std::string_view> list;
        std::unordered_set<std::string_view> shieldWord_leadfs;
        ShieldWordTree shieldWord_dict;
    };
    ShieldWords shieldWords;
    void fillShieldWords();
    // EAwardString's names by award kind.
    std::map<int, std::string> awardNames;

private:
    static constexpr int kSlots = static_cast<int>(kTableNames.size());
    std::map<std::string, std::unique_ptr<Table>, std::less<>> tables_;
    std::array<const Table*, kTableNames.size()> slots_{};
};

}  // namespace game::config
