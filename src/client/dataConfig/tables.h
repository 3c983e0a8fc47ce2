/*
 * Gives each configuration table a constant name made of a slot number and a text, holding no
 * table itself. A use such as `t_item[sid]` goes to the current context's store, picks the table
 * in that slot and searches it for the key. The names can therefore exist before anything is
 * loaded and keep working when a table is replaced. The slot numbers are shared with
 * `kTableNames`: `ConfigStore::put` files a table under its position in that list, so the two
 * orders must be changed together.
 */
#pragma once
// The configuration tables by name: `t_item[sid]` gives the row or nullptr, `*t_item` the table.
// Each name reaches the table of the current context, so tests see the tables they loaded.

#include "client/dataConfig/ConfigTable.h"

#include <cstdint>
#include <string_view>

namespace game {

namespace config {
// A name for one of the loaded tables, resolved through the current context's store.
class TableRef {
public:
    // `constexpr`, so the names below are constants that need no start-up code and can be used
    // during the set-up of other globals.
    constexpr TableRef(int slot, std::string_view name) : slot_(slot), name_(name) {}
    // The row of `key`, or nullptr (also when the table is not loaded).
    const Row* operator[](std::int64_t key) const;
    // The table; an empty one when it is not loaded.
    const Table& operator*() const;
    // `**this` runs `operator*` above, so the pointer is not null even for a table that is not
    // loaded: `t_vip->maxKey()` needs no check. Use `get()` where a missing table must be told
    // apart from an empty one, as it returns nullptr.
    const Table* operator->() const { return &**this; }
    const Table* get() const;
    std::string_view name() const { return name_; }

private:
    // The position in the store's slots; lookups use this number and not the name.
    int slot_;
    // Serves for messages, such as the one logged when a drawn key has no row. As a view it does
    // not own its text, so it needs one that lasts, like the literals below.
    std::string_view name_;
};
}  // namespace config

// Each number has to equal the position of the same name in `kTableNames`. Were two names swapped
// in one place only, `t_book[id]` would search another table and report no error. A new table
// needs an entry in both.
inline constexpr config::TableRef t_book{0, "t_book"};
inline constexpr config::TableRef t_chargeItem{1, "t_chargeItem"};
inline constexpr config::TableRef t_childrenDialogue{2, "t_childrenDialogue"};
inline constexpr config::TableRef t_childrenFamilyName{3, "t_childrenFamilyName"};
inline constexpr config::TableRef t_childrenKejuIdentity{4, "t_childrenKejuIdentity"};
inline constexpr config::TableRef t_childrenName{5, "t_childrenName"};
inline constexpr config::TableRef t_childrenYoungIdentity{6, "t_childrenYoungIdentity"};
inline constexpr config::TableRef t_confidante{7, "t_confidante"};
inline constexpr config::TableRef t_confidanteSkin{8, "t_confidanteSkin"};
inline constexpr config::TableRef t_confidanteSkill{9, "t_confidanteSkill"};
inline constexpr config::TableRef t_familyName{10, "t_familyName"};
// Its values are lists or numbers kept as text; the `getGlobal...` readers split and convert them,
// so prefer those to reading `value` directly.
inline constexpr config::TableRef t_global{11, "t_global"};
inline constexpr config::TableRef t_government{12, "t_government"};
inline constexpr config::TableRef t_governmentEvent{13, "t_governmentEvent"};
inline constexpr config::TableRef t_headPortrait{14, "t_headPortrait"};
// `loadAll` takes the award names from this table after the load. Replacing it alone through `put`
// does not build them again.
inline constexpr config::TableRef t_language{15, "t_language"};
inline constexpr config::TableRef t_menke{16, "t_menke"};
inline constexpr config::TableRef t_menkeTitle{17, "t_menkeTitle"};
inline constexpr config::TableRef t_menkehalo{18, "t_menkehalo"};
inline constexpr config::TableRef t_menkeSkin{19, "t_menkeSkin"};
inline constexpr config::TableRef t_name{20, "t_name"};
inline constexpr config::TableRef t_skill{21, "t_skill"};
inline constexpr config::TableRef t_skillExp{22, "t_skillExp"};
inline constexpr config::TableRef t_touXiangZiYuan{23, "t_touXiangZiYuan"};
inline constexpr config::TableRef t_xunFang{24, "t_xunFang"};
inline constexpr config::TableRef t_xunFangEvent{25, "t_xunFangEvent"};
inline constexpr config::TableRef t_xunFangBuilding{26, "t_xunFangBuilding"};
inline constexpr config::TableRef t_xunFangRole{27, "t_xunFangRole"};
// Its highest key serves as the top level in `vipCount`, so a row with a stray high key would
// raise that level.
inline constexpr config::TableRef t_vip{28, "t_vip"};
inline constexpr config::TableRef t_guanqia{29, "t_guanqia"};
inline constexpr config::TableRef t_tollgate{30, "t_tollgate"};
inline constexpr config::TableRef t_chapter{31, "t_chapter"};
inline constexpr config::TableRef t_storyLine{32, "t_storyLine"};
inline constexpr config::TableRef t_palace{33, "t_palace"};
inline constexpr config::TableRef t_prisoner{34, "t_prisoner"};
inline constexpr config::TableRef t_item{35, "t_item"};
inline constexpr config::TableRef t_yaMen{36, "t_yaMen"};
inline constexpr config::TableRef t_achievement{37, "t_achievement"};
inline constexpr config::TableRef t_fubenMonster{38, "t_fubenMonster"};
inline constexpr config::TableRef t_fubenShop{39, "t_fubenShop"};
inline constexpr config::TableRef t_partyjoin{40, "t_partyjoin"};
inline constexpr config::TableRef t_partyshop{41, "t_partyshop"};
inline constexpr config::TableRef t_dayTask{42, "t_dayTask"};
inline constexpr config::TableRef t_dayTaskChest{43, "t_dayTaskChest"};
// The banned words are views taken from this table, so it is the one name that `put` treats
// specially, refilling them when it is replaced.
inline constexpr config::TableRef t_shieldWord{44, "t_shieldWord"};
inline constexpr config::TableRef t_systemOpen{45, "t_systemOpen"};
inline constexpr config::TableRef t_mainTask{46, "t_mainTask"};
inline constexpr config::TableRef t_fuli{47, "t_fuli"};
inline constexpr config::TableRef t_miracle{48, "t_miracle"};
inline constexpr config::TableRef t_prize{49, "t_prize"};
inline constexpr config::TableRef t_guide{50, "t_guide"};
inline constexpr config::TableRef t_activity{51, "t_activity"};
inline constexpr config::TableRef t_errorcode{52, "t_errorcode"};
inline constexpr config::TableRef t_hanlinBook{53, "t_hanlinBook"};
inline constexpr config::TableRef t_trade{54, "t_trade"};
inline constexpr config::TableRef t_crusade{55, "t_crusade"};
// Names are compared letter by letter, case included, and also form the file name, so the capital
// here must match both `kTableNames` and t_Alliance.json.
inline constexpr config::TableRef t_Alliance{56, "t_Alliance"};
inline constexpr config::TableRef t_AllianceExchange{57, "t_AllianceExchange"};
inline constexpr config::TableRef t_AllianceActivity{58, "t_AllianceActivity"};
inline constexpr config::TableRef t_AllianceBuild{59, "t_AllianceBuild"};
inline constexpr config::TableRef t_wifestanding{60, "t_wifestanding"};
inline constexpr config::TableRef t_exploreActivity{61, "t_exploreActivity"};
inline constexpr config::TableRef t_fund{62, "t_fund"};
inline constexpr config::TableRef t_gongLue{63, "t_gongLue"};
inline constexpr config::TableRef t_sevenSignTask{64, "t_sevenSignTask"};
inline constexpr config::TableRef t_sevenSignTaskChest{65, "t_sevenSignTaskChest"};
// Keyed by level, as `getLevelData` and `getSelfLevelData` read it.
inline constexpr config::TableRef t_newLevel{66, "t_newLevel"};
inline constexpr config::TableRef t_equipment{67, "t_equipment"};
inline constexpr config::TableRef t_Fetter{68, "t_Fetter"};
inline constexpr config::TableRef t_heroTask{69, "t_heroTask"};
inline constexpr config::TableRef t_battleCity{70, "t_battleCity"};
inline constexpr config::TableRef t_battleMonster{71, "t_battleMonster"};
inline constexpr config::TableRef t_bcAchievement{72, "t_bcAchievement"};
inline constexpr config::TableRef t_Exchange{73, "t_Exchange"};
inline constexpr config::TableRef t_stuntseat{74, "t_stuntseat"};
inline constexpr config::TableRef t_stunt{75, "t_stunt"};
inline constexpr config::TableRef t_gmLevel{76, "t_gmLevel"};
inline constexpr config::TableRef t_proving{77, "t_proving"};
inline constexpr config::TableRef t_lottery{78, "t_lottery"};

}  // namespace game
