/*
 * Holds the last expedition record through the game data manager and works out figures for the
 * windows around it. setTaoFaInfo stores its own shared copy and getTaoFaInfo hands out a plain
 * pointer into the holder, so a caller should fetch it again after a new record is set. The other
 * functions keep no state: the sweep helpers turn a slider value into waves, a last sid and a
 * cost, enemyLoss compares two records through targetAt, and the award functions flatten a p_award
 * into a list of boxes.
 */
#include "client/gameData/taofa/taofaData.h"

#include "client/common/EAwardType.h"
#include "client/gameData/gameDataManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game::taofaData {

const p_taofa_info* getTaoFaInfo() {
    // The holder gives a base pointer; the cast yields nullptr both for an empty holder and for an
    // object of another type.
    return dynamic_cast<const p_taofa_info*>(gameDataManager->getTaoFaData().get());
}

void setTaoFaInfo(const p_taofa_info& info) {
    gameDataManager->setTaoFaData(std::make_shared<p_taofa_info>(info));
}

bool sweepUnlocked() {
    return gameDataManager->getPlayerStatesByKey(kMaxWaveState).value_or(-1) >= kSweepFrom;
}

int sweepWaves(double sliderValue) {
    // lround rounds halves away from zero, so 2.5 gives 3 waves, while 0.4 rounds to 0 and is
    // raised to 1.
    return std::max(1, static_cast<int>(std::lround(sliderValue)));
}

std::int32_t sweepSid(std::int32_t currentSid, int waves) {
    // The current wave is itself the first one swept: from sid 7, 3 waves end at 9, and 0 waves
    // count as 1 and stay at 7.
    return currentSid + std::max(1, waves) - 1;
}

std::int64_t sweepCost(const std::vector<std::int64_t>& costs, int waves) {
    std::int64_t sum = 0;
    // Negative waves are raised to 0 before the unsigned cast; cast directly they would become a
    // huge number and sum the whole list. Costs 5, 7, 9 with 2 waves give 12, and with 8 waves 21.
    for (std::size_t i = 0; i < costs.size() && i < static_cast<std::size_t>(std::max(0, waves)); ++i)
        sum += costs[i];
    return sum;
}

const p_taofa_enemy* targetAt(const p_taofa_info& info, int index) {
    // Places count from 1. The lower bound is tested first, so the cast to an unsigned size only
    // sees positive values.
    if (index < 1 || static_cast<std::size_t>(index) > info.targetList.size()) return nullptr;
    return &info.targetList[static_cast<std::size_t>(index - 1)];
}

std::int64_t enemyLoss(const TaoFaFightData& data) {
    const p_taofa_enemy* before = targetAt(data.oldTaoFaInfo, data.index);
    if (!before) return 0;
    // A win is settled from the old record alone, so whatever stands at that place afterwards has
    // no effect. For a lost fight, 500 soldiers before and 320 after give 180.
    if (data.reply.iswin) return before->soldier;
    const p_taofa_enemy* after = targetAt(data.reply.newTaoFaInfo, data.index);
    return after ? std::max<std::int64_t>(0, before->soldier - after->soldier) : 0;
}

AwardList extraAwardBoxes(const p_award& award) {
    AwardList items = gameTools::analyzeAward(award);
    // Sorting has to come before the cut, so that the boxes dropped are those of the lowest types;
    // the stable sort keeps the order of analyzeAward within one type.
    std::stable_sort(items.begin(), items.end(),
                     [](const AwardItem& a, const AwardItem& b) { return a.type > b.type; });
    // The size test matters because resize on a shorter list would pad it with empty boxes.
    if (items.size() > kExtraBoxes) items.resize(kExtraBoxes);
    return items;
}

namespace {
template <class T>
void pairs(AwardList& out, const std::vector<T>& list, int type) {
    // The list is flat, sid then count: 7, 2, 9, 1 becomes two boxes, 7 with 2 and 9 with 1.
    // Testing i + 1 skips a last value without a partner and copes with an empty list.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        out.push_back({type, static_cast<std::int64_t>(list[i]), static_cast<std::int64_t>(list[i + 1])});
}
void each(AwardList& out, const std::vector<std::int32_t>& list, int type) {
    for (std::int32_t sid : list) out.push_back({type, sid, 1});
}
void amount(AwardList& out, std::int64_t value, int type, bool positiveOnly = false) {
    // An amount has no sid, hence the nullopt. Without positiveOnly a negative value still gets a
    // box: -3 passes as gold but not as money.
    if (positiveOnly ? value > 0 : value != 0) out.push_back({type, std::nullopt, value});
}
}  // namespace

AwardList boxedAwards(const p_award& a) {
    // The order of the calls below is the order of the boxes; unlike extraAwardBoxes, nothing is
    // sorted or cut here.
    AwardList out;
    amount(out, a.gold, EAwardType::Gold);
    amount(out, a.exp, EAwardType::Exp);
    amount(out, a.vipExp, EAwardType::VipExp);
    amount(out, a.food, EAwardType::Food);
    amount(out, a.yamenCurrency, EAwardType::Yamen_Currency, true);
    amount(out, a.soldier, EAwardType::Soldier);
    amount(out, a.energy, EAwardType::Energy);
    amount(out, a.businessCount, EAwardType::Business_Count);
    amount(out, a.agricultureCount, EAwardType::Agriculture_Count);
    amount(out, a.recruitCount, EAwardType::Recruit_Count);
    pairs(out, a.itemList, EAwardType::Item);
    each(out, a.wifeSid, EAwardType::Wife);
    pairs(out, a.menkeWuLi, EAwardType::Menke_WL);
    pairs(out, a.menkeZhiLi, EAwardType::Menke_ZL);
    pairs(out, a.menkeZhengZhi, EAwardType::Menke_ZZ);
    pairs(out, a.menkeMeiLi, EAwardType::Menke_ML);
    each(out, a.menkeSid, EAwardType::Menke);
    pairs(out, a.wifeSkillExp, EAwardType::Wife_SkillExp);
    amount(out, a.prestige, EAwardType::Prestige);
    amount(out, a.prestigeMax, EAwardType::Prestige_Max);
    amount(out, a.governmentCount, EAwardType::GovernmentCount);
    pairs(out, a.wifeIntimacy, EAwardType::Wife_Intimacy);
    pairs(out, a.childrenEnergy, EAwardType::Zisi_Energy);
    amount(out, a.xunfangEnergy, EAwardType::Xunfang_Energy);
    amount(out, a.money, EAwardType::Money, true);
    return out;
}

}  // namespace game::taofaData
