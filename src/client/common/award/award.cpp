/*
 * Brings rewards from two sources, a reward record and a prize table row, into one flat list of
 * typed items, and turns such items into text. Apart from that it keeps the activity multiples and
 * the set of rated items in shared per-context state, which two setup functions fill and the
 * rating lookup reads. Amounts in the lists are unrated; the multiple is applied only when a
 * caller asks for it, directly or through the installed window hooks. Bad table data is logged and
 * skipped, so the rest of a list or set is still built.
 */
#include "client/common/award/award.h"

#include "client/common/award/activityRate.h"
#include "client/common/gameTools.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/message/records/p_award.h"

#include <charconv>

namespace game {

namespace {

namespace K = EAwardType;

void add(AwardList& list, int type, std::optional<std::int64_t> sid, std::optional<std::int64_t> num) {
    list.push_back(AwardItem{type, sid, num});
}

// One award per whole (id, amount) pair.
template <class T>
void addPairs(AwardList& list, int type, const std::vector<T>& flat) {
    // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty vector from
    // wrapping the unsigned bound. {101, 5, 102} gives one item, 101 with amount 5. Amounts are
    // not filtered here, so a pair with amount 0 still becomes an item.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        add(list, type, static_cast<std::int64_t>(flat[i]), static_cast<std::int64_t>(flat[i + 1]));
}

// A number column of a prize row, 0 when the table lacks it.
std::int64_t cellInt(const config::Row& row, std::string_view field) {
    // The 0 for a missing column then fails the above-zero test in analyzeAwardConfig, so such a
    // column simply adds no item.
    return row.has(field) ? row.getInt(field) : 0;
}

}  // namespace

// ---- Rates -------------------------------------------------------------------------------------

void setActivityRates(std::span<const std::pair<std::int64_t, std::int16_t>> rates) {
    // An empty reply still leaves a map in place, only an empty one; getActivityRatedNum returns
    // the plain amount in both cases.
    std::map<std::int64_t, std::int16_t> map;
    for (const auto& [sid, multiple] : rates) map[sid] = multiple;
    activityRewardRates->activityRates = std::move(map);
}

void initRatedAwardItems() {
    std::set<std::int64_t> items;
    for (const std::string& piece : splitToString(dataConfigMgr::getGlobalConfigData(263), ",")) {
        // Empty pieces, as from a trailing comma, are dropped without a log entry.
        if (piece.empty()) continue;
        std::int64_t sid = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), sid);
        // Both tests are needed: "12x" parses as 12 without an error but stops before the x, and "
        // 12" fails at once because from_chars skips no leading space.
        if (ec != std::errc() || end != piece.data() + piece.size()) {
            gameTools::logError("t_global 263: not an item sid: " + piece);
            continue;
        }
        items.insert(sid);
    }
    // The set is swapped in whole after the loop, so sids from an earlier fill do not linger.
    activityRewardRates->ratedAwardItems = std::move(items);
}

std::int64_t getActivityRatedNum(int type, std::optional<std::int64_t> sid, std::int64_t num,
                                 std::optional<std::int64_t> activityID) {
    if (!activityID) return num;
    const ActivityRewardRates& rates = activityRewardRates.get();
    if (!rates.activityRates) return num;
    const auto rate = rates.activityRates->find(*activityID);
    if (rate == rates.activityRates->end()) return num;
    const config::Row* activity = t_activity[*activityID];
    // Kind 0 is neither 5 nor 19, so an activity without a row or a type column falls under the
    // general rule. With a multiple of 2, 100 gold becomes 200, while 100 of an item outside the
    // rated set stays 100.
    const std::int64_t kind = activity && activity->has("type") ? activity->getInt("type") : 0;
    return activityRatedNum(type, sid, num, rate->second, kind, rates.ratedAwardItems);
}

std::int64_t EAwardResourceItemSid(int awardType) {
    // These are range tests on the enum's numeric values, so renumbering or inserting kinds in
    // EAwardType changes which ones pass. The kind's number is itself returned as the item sid.
    const bool hasOwnItem = (awardType >= K::Exp && awardType <= K::Recruit_Count) ||
                            (awardType >= K::Yamen_Currency && awardType <= K::Prestige) ||
                            awardType == K::Xunfang_Energy;
    if (!hasOwnItem) return -1;
    // Exp to soldiers always have their item; the others only when the data ships one.
    if (awardType <= K::Soldier || t_item[awardType]) return awardType;
    return -1;
}

void installAwardHooks() {
    UIHooks& hooks = uiFrameworkHooks.get();
    // The hook passes plain integers, so activity id 0 stands for no activity and returns the
    // amount unchanged. The sid always arrives as present, even when it is 0.
    hooks.getActivityRatedNum = [](int type, std::int64_t sid, std::int64_t num, std::int64_t activityID) {
        return getActivityRatedNum(type, sid, num,
                                   activityID == 0 ? std::nullopt : std::optional<std::int64_t>(activityID));
    };
    hooks.awardResourceItemSid = [](int type) { return EAwardResourceItemSid(type); };
}

namespace gameTools {

// ---- Converters --------------------------------------------------------------------------------

AwardList analyzeAward(const p_award* record) {
    if (!record) return {};
    return analyzeAward(*record);
}

// The order of these statements is the display order of the list. The sign tests differ on purpose
// between fields: a negative gold amount is listed, a negative money amount is not.
AwardList analyzeAward(const p_award& r) {
    AwardList list;
    if (r.gold != 0) add(list, K::Gold, std::nullopt, r.gold);
    if (r.exp != 0) add(list, K::Exp, std::nullopt, r.exp);
    if (r.vipExp != 0) add(list, K::VipExp, std::nullopt, r.vipExp);
    if (r.food != 0) add(list, K::Food, std::nullopt, r.food);
    if (r.yamenCurrency > 0) add(list, K::Yamen_Currency, std::nullopt, r.yamenCurrency);
    if (r.soldier != 0) add(list, K::Soldier, std::nullopt, r.soldier);
    if (r.energy != 0) add(list, K::Energy, std::nullopt, r.energy);
    if (r.businessCount != 0) add(list, K::Business_Count, std::nullopt, r.businessCount);
    if (r.agricultureCount != 0) add(list, K::Agriculture_Count, std::nullopt, r.agricultureCount);
    if (r.recruitCount != 0) add(list, K::Recruit_Count, std::nullopt, r.recruitCount);
    addPairs(list, K::Item, r.itemList);
    for (std::int32_t sid : r.wifeSid) add(list, K::Wife, sid, 1);
    addPairs(list, K::Menke_WL, r.menkeWuLi);
    addPairs(list, K::Menke_ZL, r.menkeZhiLi);
    addPairs(list, K::Menke_ZZ, r.menkeZhengZhi);
    addPairs(list, K::Menke_ML, r.menkeMeiLi);
    addPairs(list, K::Menke_BookExp, r.menkeBookExp);
    addPairs(list, K::Menke_SkillExp, r.menkeSkillExp);
    for (std::int32_t sid : r.menkeSid) add(list, K::Menke, sid, 1);
    addPairs(list, K::Wife_SkillExp, r.wifeSkillExp);
    if (r.prestige != 0) add(list, K::Prestige, std::nullopt, r.prestige);
    if (r.prestigeMax != 0) add(list, K::Prestige_Max, std::nullopt, r.prestigeMax);
    if (r.governmentCount != 0) add(list, K::GovernmentCount, std::nullopt, r.governmentCount);
    addPairs(list, K::Wife_Intimacy, r.wifeIntimacy);
    addPairs(list, K::Zisi_Energy, r.childrenEnergy);
    addPairs(list, K::Wife_ML, r.wifeMeiLi);
    if (r.xunfangEnergy != 0) add(list, K::Xunfang_Energy, std::nullopt, r.xunfangEnergy);
    if (r.money > 0) add(list, K::Money, std::nullopt, r.money);
    if (r.fetterPoint != 0) add(list, K::FetterPoint, std::nullopt, r.fetterPoint);
    if (r.gm_level_exp > 0) add(list, K::GMLevelExp, std::nullopt, r.gm_level_exp);
    return list;
}

AwardList analyzeAwardConfig(std::int64_t prizeSid) {
    const config::Row* row = t_prize[prizeSid];
    if (!row) {
        logError("t_prize: no row " + std::to_string(prizeSid));
        return {};
    }
    AwardList list;
    // Shared by the plain number columns; unlike most record fields, a negative value is dropped
    // here along with 0.
    auto amount = [&](std::string_view field, int type) {
        if (const std::int64_t v = cellInt(*row, field); v > 0) add(list, type, std::nullopt, v);
    };
    amount("exp", K::Exp);
    amount("money", K::Money);
    amount("gold", K::Gold);
    amount("food", K::Food);
    amount("soldier", K::Soldier);
    amount("energy", K::Energy);
    amount("businessCount", K::Business_Count);
    amount("agricultureCount", K::Agriculture_Count);
    amount("soldierCount", K::Recruit_Count);
    // Both loops run whenever the column exists, with no test of which form the cell holds. Items
    // are listed once only as long as the reader for the other form yields nothing.
    if (row->has("items")) {
        const config::NumList flat = row->getNumList("items");
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
            add(list, K::Item, flat.intAt(i), flat.intAt(i + 1));
        for (const config::NumList& group : row->getGroups("items")) {
            // Values after the second in a group are ignored; a shorter group is logged and the
            // remaining groups are still added.
            if (group.size() >= 2)
                add(list, K::Item, group.intAt(0), group.intAt(1));
            else
                logError("t_prize " + std::to_string(prizeSid) + ": an items group without a count");
        }
    }
    amount("yamenCurrency", K::Yamen_Currency);
    amount("vipExp", K::VipExp);
    amount("prestigeMax", K::Prestige_Max);
    amount("prestige", K::Prestige);
    if (row->has("wifes"))
        for (double sid : row->getNumList("wifes")) add(list, K::Wife, config::toInt(sid), std::nullopt);
    amount("xunfangEnergy", K::Xunfang_Energy);
    if (row->has("menkes"))
        for (double sid : row->getNumList("menkes")) add(list, K::Menke, config::toInt(sid), 1);
    amount("fetterPoint", K::FetterPoint);
    amount("gm_level_exp", K::GMLevelExp);
    return list;
}

// ---- Texts -------------------------------------------------------------------------------------

std::string transAwardElementToText(int type, std::optional<std::int64_t> sid, std::int64_t num) {
    // Tested before any text is built, otherwise a missing amount would show as "+0".
    if (type == K::Wife) return {};
    // Only items are looked up by sid. A retainer therefore shows its kind's display name here,
    // not the name getAwardName would give.
    std::string name = type == K::Item ? getAwardName(type, sid) : std::string(EAwardString[type]);
    return name + "+" + std::to_string(num);
}

std::string transAwardElementToText(const AwardItem& item) {
    return transAwardElementToText(item.type, item.sid, item.num.value_or(0));
}

std::string transAwardListToText(std::span<const AwardItem> list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The separator depends on position alone, so three items with an empty text in the middle
        // give "a+1, , b+2".
        if (i > 0) out += ", ";
        out += transAwardElementToText(list[i]);
    }
    return out;
}

std::string getAwardName(int type, std::optional<std::int64_t> sid) {
    switch (type) {
        case K::Menke: {
            // An absent sid takes the same path as a missing row and ends in an empty name.
            const config::Row* row = sid ? t_menke[*sid] : nullptr;
            return row ? lang(row->getInt("nameid")) : std::string();
        }
        case K::Menke_SkillExp:
            return "技能经验";
        case K::Menke_BookExp:
            return "书籍经验";
        case K::Item: {
            if (!sid) return {};
            // The item table wins when a sid is in both tables. The name's text id sits in a
            // differently named column in each.
            if (const config::Row* item = t_item[*sid]) return lang(item->getInt("nameid"));
            if (const config::Row* equipment = t_equipment[*sid]) return lang(equipment->getInt("name"));
            return {};
        }
        default:
            return {};
    }
}

}  // namespace gameTools
}  // namespace game
