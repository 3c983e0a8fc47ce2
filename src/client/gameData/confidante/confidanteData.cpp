/*
 * Works on the player's confidantes, the energy shared by them all, and the laundry house seats,
 * all kept on the player record. Lookups by sid return pointers or references to the live records,
 * and changes that can affect which features are open broadcast an event. Energy is spent and
 * refilled by direct calls and regained by a per-frame update, which share one countdown. The
 * helpers for reading global config rows and the skill cost rules also live here, and the hooks at
 * the end connect the update, the VIP change and the state dump to the store.
 */
#include "client/gameData/confidante/confidanteData.h"

#include "client/common/confidanteSkillCost.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/common/frameTime.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace game {

namespace {

PlayerInfo& player() {
    return gameDataManager->playerInfo;
}

}  // namespace

// ---- owned and unmet confidantes --------------------------------------------------------------

std::vector<p_wife>& ConfidanteData::getWifeInfo() {
    return player().wifeList;
}

// The pointer leads into wifeList, so do not keep it across addNewWifeData, whose push_back may
// move the records. Null means she is not owned.
p_wife* ConfidanteData::getWifeDataById(std::int32_t sid) {
    for (p_wife& w : player().wifeList)
        if (w.sid == sid) return &w;
    return nullptr;
}

void ConfidanteData::addNewWifeData(const p_wife& wife) {
    player().wifeList.push_back(wife);
    eventMgr->broadcastEvent(EventType::RefreshOpenFunction);
}

// Replaces the whole record, skills included, so the caller must pass a complete one. The event
// goes out even when nothing was replaced; the result tells the two cases apart.
bool ConfidanteData::setWifeData(const p_wife& wife) {
    p_wife* old = getWifeDataById(wife.sid);
    if (old)
        *old = wife;
    else
        gameTools::logError("confidante record " + std::to_string(wife.sid) +
                            " replaces none owned; dropped");
    eventMgr->broadcastEvent(EventType::RefreshOpenFunction);
    return old != nullptr;
}

// The experience is the new total, not the amount spent. It is stored even if no skill in her list
// has the given id, in which case no level changes.
void ConfidanteData::setWifeSkillData(std::int32_t sid, std::int32_t skillsid, std::int32_t skilllevel,
                                      std::int64_t exp) {
    p_wife* w = getWifeDataById(sid);
    if (!w) {
        gameTools::logError("skill level-up for confidante " + std::to_string(sid) + ", who is not owned");
        return;
    }
    w->exp = exp;
    for (p_wifeskill& s : w->skillList)
        if (s.skillid == skillsid) s.level = skilllevel;
}

std::vector<const config::Row*> ConfidanteData::getDontUnlockWifeData() {
    std::vector<const config::Row*> out;
    for (const config::Row& row : t_confidante->rows())
        if (!getWifeDataById(static_cast<std::int32_t>(row.key()))) out.push_back(&row);
    return out;
}

std::vector<p_wife_nocollect>& ConfidanteData::getUnlockWifeFeelingList() {
    return player().nocollectwifeList;
}

// Raises an entry that is already there by one; a sid without an entry is ignored, not added.
void ConfidanteData::addUnlockWifeFeeling(std::int32_t sid) {
    for (p_wife_nocollect& e : player().nocollectwifeList)
        if (e.sid == sid) {
            ++e.feeling;
            return;
        }
}

const p_wife_nocollect* ConfidanteData::getUnlockWifeFeeling(std::int32_t sid) {
    for (const p_wife_nocollect& e : player().nocollectwifeList)
        if (e.sid == sid) return &e;
    return nullptr;
}

// ---- energy ------------------------------------------------------------------------------------

std::int32_t ConfidanteData::getEnergyNum() {
    return player().energy;
}

double ConfidanteData::getEnergyCD() {
    return player().energycd;
}

std::int32_t ConfidanteData::getMaxEnergyNumAt(std::int32_t vipLv) {
    // Read every frame by the energy tick: a missing row is logged once a level, not each frame.
    const config::Row* row = t_vip[vipLv];
    if (!row) {
        if (missingVipRow_ != vipLv) {
            missingVipRow_ = vipLv;
            gameTools::logError("Vip配置表id : " + std::to_string(vipLv) + " 不存在");
        }
        return 0;
    }
    return static_cast<std::int32_t>(row->getInt("playerEnergy"));
}

std::int32_t ConfidanteData::getMaxEnergyNum() {
    return getMaxEnergyNumAt(gameDataManager->getPlayerVipLv());
}

double ConfidanteData::energyPeriod() {
    return globalNumber(38);
}

void ConfidanteData::subEnergyNum(std::int32_t n) {
    PlayerInfo& p = player();
    // Checked before the subtraction: a countdown starts only when energy leaves the cap. Below
    // the cap one is already running, and restarting it would push the next point back with each
    // use.
    if (p.energy == getMaxEnergyNum()) p.energycd = energyPeriod();
    p.energy -= n;
}

// Each pill gives 3 points. With a cap of 10, one pill at 8 makes 11, which is cut to 10 and stops
// the countdown; one pill at 4 makes 7 and the countdown goes on.
void ConfidanteData::resetEnergyState(std::int32_t pillCount) {
    PlayerInfo& p = player();
    p.energy += 3 * pillCount;
    const std::int32_t cap = getMaxEnergyNum();
    if (p.energy >= cap) {
        p.energy = cap;
        p.energycd = 0;
    }
}

// Must be called before the stored VIP level changes, as the second cap is read from it. With caps
// of 10 and 15, energy 4 becomes 9.
void ConfidanteData::setEnergyNumByVipChanged(std::int32_t newVipLv) {
    player().energy += getMaxEnergyNumAt(newVipLv) - getMaxEnergyNum();
}

void ConfidanteData::setWifeEnergyAndCd(std::int32_t energy, double cd) {
    player().energy = energy;
    player().energycd = cd;
}

void ConfidanteData::addEneryNum() {
    ++player().energy;
}

void ConfidanteData::resetEnergyCD() {
    if (player().energy < getMaxEnergyNum()) player().energycd = energyPeriod();
}

void ConfidanteData::onConfidanteUpdate(double realDelta) {
    PlayerInfo& p = player();
    // The cap is a t_vip row read by column name: read again when the VIP level changes and once
    // a second of the wall clock, not every frame (a role at her cap would pay it for good).
    const std::int32_t vipLv = gameDataManager->getPlayerVipLv();
    if (vipLv != energyCapVip_ || gameDataManager->realDeltaTime > 0) {
        energyCapVip_ = vipLv;
        const config::Row* vip = t_vip[vipLv];
        // An empty optional stands for a missing row and is kept apart from a cap of 0. It is
        // cached like a number, so a missing row is not looked up every frame either.
        energyCap_ = vip ? std::optional<std::int64_t>(vip->getInt("playerEnergy")) : std::nullopt;
    }
    // Without a t_vip row there is no cap to count towards (the windows log the missing row).
    if (!energyCap_ || p.energy >= *energyCap_) return;
    // Runs in fractions of a second, and the overshoot is dropped: 0.2 left and a frame of 0.5
    // give one point and then a whole new period.
    p.energycd -= realDelta;
    if (p.energycd > 0) return;
    // One point a frame, however long the frame (an app resumed after hours gains one).
    addEneryNum();
    // Has to follow the added point, because it compares the new energy with the cap. Going from 4
    // to 5 under a cap of 5 starts no new period; the next one is set by subEnergyNum.
    resetEnergyCD();
    eventMgr->broadcastEvent(EventType::EnergyCdCheck);
}

// ---- laundry house -----------------------------------------------------------------------------

std::vector<p_wife*> ConfidanteData::getDontLiuFangWifeList() {
    std::vector<p_wife*> out;
    for (p_wife& w : player().wifeList)
        if (!w.isliufang) out.push_back(&w);
    return out;
}

// Replaces the seats as a whole and marks them as loaded; the vector is taken by value and moved
// in.
void ConfidanteData::setLiuFangWifeData(std::int32_t size, std::vector<p_liufangwife_wife> wifes) {
    LiuFangWifeData& d = player().feature<LiuFangWifeData>();
    d.loaded = true;
    d.size = size;
    d.wifes = std::move(wifes);
}

LiuFangWifeData& ConfidanteData::getLiuFangWifeData() {
    return player().feature<LiuFangWifeData>();
}

// The size and the seat list grow together, so that setLiuFangWifeDataByPostion, which checks
// against the list, accepts the new seat.
void ConfidanteData::addLieFangWifeSeat() {
    LiuFangWifeData& d = getLiuFangWifeData();
    ++d.size;
    d.wifes.push_back(p_liufangwife_wife{});
}

int ConfidanteData::getLiuFangWifeNum() {
    const LiuFangWifeData& d = getLiuFangWifeData();
    return static_cast<int>(std::count_if(d.wifes.begin(), d.wifes.end(),
                                          [](const p_liufangwife_wife& s) { return s.wifeID != 0; }));
}

bool ConfidanteData::setLiuFangWifeDataByPostion(std::size_t position, std::int32_t sid, double seconds) {
    LiuFangWifeData& d = getLiuFangWifeData();
    // Positions count from 1, so position 3 is index 2. Zero must be refused first: the type is
    // unsigned, and 0 - 1 would wrap to a huge index.
    if (position < 1 || position > d.wifes.size()) {
        gameTools::logError("laundry house: no seat " + std::to_string(position) + " of " +
                            std::to_string(d.wifes.size()));
        return false;
    }
    d.wifes[position - 1].wifeID = sid;
    d.wifes[position - 1].time = seconds;
    return true;
}

// Entries that hold no value are left out and the later ones move up, so an index into the result
// matches the config position only when every entry could be read.
std::vector<std::int64_t> globalInts(std::int64_t row) {
    std::vector<std::int64_t> out;
    for (const auto& v : splitToInt(dataConfigMgr::getGlobalConfigData(row)))
        if (v) out.push_back(*v);
    return out;
}

// Reads only the first entry of the row; an empty row or an entry without a value gives 0.
double globalNumber(std::int64_t row) {
    const auto value = splitToNumber(dataConfigMgr::getGlobalConfigData(row));
    return !value.empty() && value.front() ? *value.front() : 0.0;
}

// ---- skills ------------------------------------------------------------------------------------

std::optional<std::int64_t> confidanteSkill::costAt(std::int32_t skillId, std::int32_t level) {
    const config::Row* row = t_confidanteSkill[skillId];
    if (!row) return std::nullopt;
    const config::NumList exp = row->getNumList("exp");
    std::vector<std::int64_t> entries;
    for (std::size_t i = 0; i < exp.size(); ++i) entries.push_back(exp.intAt(i));
    return confidanteSkillCost(entries, level);
}

// A skill without a table row counts as locked; intimacy equal to unlockValue is enough.
bool confidanteSkill::isUnlocked(const p_wife& wife, std::int32_t skillId) {
    const config::Row* row = t_confidanteSkill[skillId];
    return row && wife.intimacy >= row->getInt("unlockValue");
}

// Having no cost means the skill cannot be raised, which is different from a cost of 0. Experience
// equal to the cost is enough: 100 pays for 100.
bool confidanteSkill::canRaise(const p_wife& wife, const p_wifeskill& skill) {
    if (!isUnlocked(wife, skill.skillid)) return false;
    const std::optional<std::int64_t> cost = costAt(skill.skillid, skill.level);
    return cost && wife.exp >= *cost;
}

// ---- the store's slots ---------------------------------------------------------------------------

namespace {

void installConfidanteStoreHooks(StoreHooks& h) {
    h.onConfidanteUpdate = [] { confidanteData->onConfidanteUpdate(RealDetalTime.get()); };
    h.setEnergyNumByVipChanged = [](int vip) { confidanteData->setEnergyNumByVipChanged(vip); };
    h.stateJson.push_back([](nlohmann::json& out) {
        // Asks with findFeature and leaves the key out of the dump when the player record has no
        // laundry house data.
        if (const LiuFangWifeData* d = gameDataManager->playerInfo.findFeature<LiuFangWifeData>()) {
            nlohmann::json& j = out["liuFangWifeData"];
            j["size"] = d->size;
            j["wifes"] = nlohmann::json::array();
            for (const p_liufangwife_wife& s : d->wifes) s.toJson(j["wifes"].emplace_back());
        }
    });
}

}  // namespace
GAME_STORE_HOOKS(installConfidanteStoreHooks);

}  // namespace game
