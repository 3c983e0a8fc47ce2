/*
 * Works on the player's child records where they lie in the store and answers questions about
 * them. Lookups go through two lists of places, young and grown, which are turned into pointers to
 * the live records on each request. Replies and pushes find a child by id and write into the
 * record. A change of growth stage or of the number of records must be followed by
 * initChilrenListData, since the places are not worked out anywhere else. Vitality is counted down
 * by a per-frame update, which the hooks at the end connect to the store together with the rebuild
 * and the state dump.
 */
#include "client/gameData/children/childrenData.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/children/childrenMsgs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>

namespace game {

namespace {

// Gives the store's own record by reference, so what the methods below write through it lands in
// the store without a copy back.
PlayerInfo& player() {
    return gameDataManager->playerInfo;
}

std::string idText(std::int64_t id) {
    return std::to_string(id);
}

}  // namespace

ChildrenLists& ChildrenData::lists() {
    return player().feature<ChildrenLists>();
}

// ---- lists --------------------------------------------------------------------------------------

std::vector<p_children>& ChildrenData::getAllChildrenListData() {
    return player().chlidrenlist;
}

namespace {

// The records at those places; a place past the list (the list changed without a rebuild) is
// skipped.
std::vector<p_children*> recordsAt(const std::vector<std::size_t>& places) {
    // The pointers lead into the vector's own storage: use them at once and fetch them again after
    // chlidrenlist has grown or been replaced, as either can move the records.
    std::vector<p_children*> out;
    auto& all = player().chlidrenlist;
    for (std::size_t p : places)
        if (p < all.size()) out.push_back(&all[p]);
    return out;
}

}  // namespace

std::vector<p_children*> ChildrenData::getChildrenListData() {
    return recordsAt(lists().young);
}

std::vector<p_children*> ChildrenData::getKejuChildrenListData() {
    return recordsAt(lists().grown);
}

// Places are kept in place of pointers, so they outlive a reallocation of chlidrenlist, but not a
// removal or reordering. A child in any stage other than 1 or 2 lands in neither list. With stages
// 1, 2, 1 the young list is {0, 2} and the grown list {1}.
void ChildrenData::initChilrenListData() {
    ChildrenLists& l = lists();
    l.young.clear();
    l.grown.clear();
    const auto& all = player().chlidrenlist;
    for (std::size_t p = 0; p < all.size(); ++p) {
        if (all[p].grownstage == 1) l.young.push_back(p);
        if (all[p].grownstage == 2) l.grown.push_back(p);
    }
    // The events go out after both lists are filled, so a listener that asks for the children gets
    // the new split.
    eventMgr->broadcastEvent(EventType::RefreshOpenFunction);
    eventMgr->broadcastEvent(EventType::Qingjia_Refresh);
    eventMgr->broadcastEvent(EventType::Qingjia_Red);
}

void ChildrenData::addNewChildrenToChildrenListData(const std::vector<p_children>& children) {
    for (const p_children& c : children) player().chlidrenlist.push_back(c);
    // The rebuild must come after the last push_back: until then the new records have no place in
    // either list, and whatever is refreshed next would miss them.
    initChilrenListData();
    if (revealHooks->refreshHouseNpc) revealHooks->refreshHouseNpc();
    eventMgr->broadcastEvent(EventType::RefreshOpenFunction);
    gameDataManager->initLevelUpData();
}

p_children* ChildrenData::getChildDataFromAllChildren(std::int64_t id) {
    for (p_children& c : player().chlidrenlist)
        if (c.id == id) return &c;
    return nullptr;
}

p_children* ChildrenData::getChildDataById(std::int64_t id) {
    for (p_children* c : getChildrenListData())
        if (c->id == id) return c;
    return nullptr;
}

int ChildrenData::getIndexInChildListData(const p_children& child) {
    const std::vector<p_children*> young = getChildrenListData();
    for (std::size_t k = 0; k < young.size(); ++k)
        if (young[k]->id == child.id) return static_cast<int>(k) + 1;
    return 1;
}

// The lookup shared by the single-child operations for the young. A grown child is refused like an
// unknown one, since only the young list is searched; callers must test for null before they
// write.
p_children* ChildrenData::youngOrLog(std::int64_t id, const char* what) {
    p_children* c = getChildDataById(id);
    if (!c)
        gameTools::logError(std::string(what) + " for child " + idText(id) +
                            ", who is not a young child held");
    return c;
}

// ---- replies and pushes -------------------------------------------------------------------------

bool ChildrenData::changeChildNameData(std::int64_t id, const std::string& name) {
    p_children* c = youngOrLog(id, "name");
    if (c) c->name = name;
    return c != nullptr;
}

// The level is a difference and the experience a new total: a child at level 4 given addLevel 2
// and exp 30 ends at level 6 with exp 30, whatever experience she had.
bool ChildrenData::setChildLevelExpData(std::int64_t id, std::int32_t addLevel, std::int64_t exp) {
    p_children* c = youngOrLog(id, "cultivation");
    if (!c) return false;
    c->level += addLevel;
    c->exp = exp;
    return true;
}

// Searches all the children, so the attributes of a grown child are updated too. Growth stages
// stay as they are, so no rebuild is needed.
void ChildrenData::setChildData(const sc_broadcast_resetChildAttr& record) {
    p_children* c = getChildDataFromAllChildren(record.id);
    if (!c) {
        gameTools::logError("attributes for child " + idText(record.id) + ", who is not held; dropped");
        return;
    }
    c->fight = record.fight;
    c->intelligence = record.intelligence;
    c->politics = record.politics;
    c->charm = record.charm;
}

void ChildrenData::refreshMarriageState(const p_children& record) {
    p_children* c = getChildDataFromAllChildren(record.id);
    if (!c) {
        gameTools::logError("marriage refresh for child " + idText(record.id) + ", who is not held; dropped");
        return;
    }
    c->marriagetime = record.marriagetime;
}

void ChildrenData::setChildKejuData(std::int64_t sid, std::int32_t identity) {
    if (p_children* c = youngOrLog(sid, "exam result")) {
        // The stage alone does not move the child: she stays in the young list until the rebuild
        // below reads the new value. That rebuild and its events also run when the id was not
        // found.
        c->grownstage = 2;
        c->identity = identity;
    }
    initChilrenListData();
}

// Turns the message's records into the store's entries and hands them over in one call. An open
// proposal (state 1) with 600 seconds left that arrives 1200 seconds after login is stored as
// 1800. Other states keep the number as sent. The clamp keeps the sum inside the 32-bit field,
// since casting a larger double would be undefined.
void ChildrenData::setChidren_Marrialist(const std::vector<p_children_marriage>& mlist) {
    std::vector<ChildMarriageEntry> entries;
    entries.reserve(mlist.size());
    for (const p_children_marriage& m : mlist) {
        ChildMarriageEntry e;
        e.id = m.id;
        e.state = ChildMarriageState{m.marriagestate, m.requestid,   m.requestname,        m.requestcountdown,
                                     m.marriagename,  m.marriagebsx, m.marriagefathername, m.marriageattr};
        // The server sends an open proposal's seconds left; the matchmaker counts down to a
        // deadline on the clock of the time since login, so the list's arrival fixes it.
        if (m.marriagestate == 1)
            e.state.requestcountdown = static_cast<std::int32_t>(std::clamp<double>(
                m.requestcountdown + gameDataManager->getTimePassedSinceLogin(), 0.0, 2147483647.0));
        entries.push_back(std::move(e));
    }
    gameDataManager->setChidren_Marrialist(entries);
}

// ---- vitality -----------------------------------------------------------------------------------

std::int32_t ChildrenData::getMaxChildEnergyNumAt(std::int32_t vipLv) {
    const config::Row* row = t_vip[vipLv];
    if (!row) {
        // Read every frame by the countdown: logged once a level.
        if (missingVipRow_ != vipLv)
            gameTools::logError("t_vip has no row " + std::to_string(vipLv) + "; no children's vitality");
        // Only the last missing level is remembered, so a different missing level is logged anew.
        // The 0 returned below works as a cap already reached, and the countdown passes over every
        // child with vitality 0 or more.
        missingVipRow_ = vipLv;
        return 0;
    }
    return static_cast<std::int32_t>(row->getInt("childVitality"));
}

std::int32_t ChildrenData::getMaxChildEnergyNum() {
    return getMaxChildEnergyNumAt(gameDataManager->getPlayerVipLv());
}

std::int64_t ChildrenData::vitalityPeriod() {
    return static_cast<std::int64_t>(globalNumber(37));
}

// Must run while getPlayerVipLv still gives the old level; afterwards both caps are the same and
// the gain is 0. With caps of 3 and 5, a child at 2 goes to 4, so the points she lacks to the cap
// stay the same. Countdowns are left running.
void ChildrenData::setChildEnergyNumByVipChanged(std::int32_t newVipLv) {
    const std::int32_t gain = getMaxChildEnergyNumAt(newVipLv) - getMaxChildEnergyNum();
    for (p_children* c : getChildrenListData()) c->energy += gain;
}

bool ChildrenData::subChildEnergyNum(std::int64_t id, std::int32_t n) {
    p_children* c = youngOrLog(id, "vitality spent");
    if (!c) return false;
    // Tested before the subtraction, because only leaving the full state starts a countdown. With
    // a cap of 5, spending 1 from 5 starts a whole period, while spending 1 from 4 lets the
    // running one go on, so spending does not put off the next point.
    if (c->energy == getMaxChildEnergyNum()) c->energyCd = static_cast<std::int32_t>(vitalityPeriod());
    c->energy = n == -1 ? 0 : c->energy - n;
    return true;
}

// Restarts the whole period for a child below the cap; a full one keeps her countdown as it is.
void ChildrenData::resetChildEnergyCD(p_children& child) {
    if (child.energy < getMaxChildEnergyNum()) child.energyCd = static_cast<std::int32_t>(vitalityPeriod());
}

bool ChildrenData::recoverChildEnergy(std::int64_t id, std::int32_t count) {
    p_children* c = youngOrLog(id, "vitality recovery");
    if (!c) return false;
    const std::int32_t cap = getMaxChildEnergyNum();
    // Each unit of count is worth 3 points, and what goes past the cap is lost: with a cap of 10,
    // a child at 6 given 2 units gets to 10, not 12. Below the cap the running countdown is kept.
    c->energy = std::min(c->energy + 3 * count, cap);
    if (c->energy >= cap) c->energyCd = 0;
    return true;
}

// Stores both values as given, without holding the energy to the cap.
bool ChildrenData::setChildEnergy(std::int64_t id, std::int32_t energy, std::int32_t cd) {
    bool found = false;
    for (p_children* c : getChildrenListData())
        if (c->id == id) {
            c->energy = energy;
            c->energyCd = cd;
            found = true;
        }
    if (!found) gameTools::logError("vitality for child " + idText(id) + ", who is not a young child held");
    return found;
}

void ChildrenData::setAllChildrenEnergyAndCd(std::span<const p_children_energycd> list) {
    std::map<std::int64_t, const p_children_energycd*> byId;
    // Indexed first so that each child needs one lookup. emplace keeps the first entry when a sid
    // comes twice, and entries for ids outside the young list are ignored.
    for (const p_children_energycd& e : list) byId.emplace(e.sid, &e);
    for (p_children* c : getChildrenListData()) {
        auto it = byId.find(c->id);
        if (it == byId.end()) {
            gameTools::logError("the vitality list leaves out young child " + idText(c->id) +
                                "; it stays young with its vitality as it was");
            continue;
        }
        c->energy = it->second->nowEnergy;
        c->energyCd = it->second->cd;
    }
    initChilrenListData();
}

void ChildrenData::onChildrenDataUpdate() {
    const std::int64_t delta = gameDataManager->realDeltaTime;
    auto& all = player().chlidrenlist;
    if (all.empty()) return;  // a role without children: not even the lists are looked up
    const auto& places = lists().young;
    // Most frames fall inside one second of the wall clock: then only a countdown already run
    // out can move, and a child at her cap keeps one at 0 for good, so the cap is looked up once
    // a second and otherwise only when some child below the cap seen last is due.
    if (delta == 0 && std::none_of(places.begin(), places.end(), [&](std::size_t p) {
            return p < all.size() && all[p].energyCd <= 0 && all[p].energy < lastEnergyCap_;
        }))
        return;
    if (places.empty()) return;
    const std::int32_t cap = lastEnergyCap_ = getMaxChildEnergyNum();
    for (std::size_t p : places) {
        if (p >= all.size()) continue;  // the list changed without a rebuild
        p_children* c = &all[p];
        if (c->energy >= cap) continue;
        // A pass gives a child one point at most, and the overshoot is not carried over: 5 seconds
        // left and a delta of 12 make -7, which earns one point and then a fresh whole period.
        c->energyCd = static_cast<std::int32_t>(c->energyCd - delta);
        if (c->energyCd > 0) continue;
        ++c->energy;
        // A child who has just reached the cap gets no new period. Her countdown stays at 0 or
        // below until subChildEnergyNum takes her off the cap and sets one.
        if (c->energy < cap) c->energyCd = static_cast<std::int32_t>(vitalityPeriod());
        eventMgr->broadcastEvent(EventType::Child_Energy_CD_Check);
    }
}

// ---- seats and questions ------------------------------------------------------------------------

std::int32_t ChildrenData::getChildrenSeatCount() {
    return gameDataManager->getPlayerStatesByKey(EPlayerStates::ChildSeat).value_or(0);
}

std::optional<std::int64_t> ChildrenData::seatPrice(std::int64_t seats) {
    const std::vector<std::int64_t> prices = globalInts(13);
    // The first price belongs to a player with 2 seats. With prices {100, 200, 300}, 2 seats give
    // 100 and 4 give 300; with 5 seats, 5 - 1 is more than 3 and there is no price.
    if (seats < 2 || seats - 1 > static_cast<std::int64_t>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(seats - 2)];
}

std::int32_t ChildrenData::maxLevelOf(const p_children& child) {
    const config::Row* row = dataConfigMgr::getChildrenYoungIdentityData(child.aptitude);
    return row ? static_cast<std::int32_t>(row->getInt("maxLevel")) : 0;
}

// Takes one level's cap at a time and reads the next cap for the level reached. From level 1 with
// caps of 100, 150 and 200, an experience of 300 leaves 200, then 50, and the result is 2 levels
// and 50. A cap of 0 or less ends the loop and leaves the rest as experience. The child's
// maxLevelOf is not looked at here.
ChildrenData::Growth ChildrenData::carryExperience(std::int32_t aptitude, std::int32_t level,
                                                   std::int64_t exp) {
    // No young identity goes past level 50; a server experience that fills more levels than
    // this is bad data, and the rest is divided by the cap reached, so that a huge value ends
    // at once in place of filling levels one by one for ever.
    constexpr std::int32_t kLevelSteps = 1000;
    Growth g;
    g.exp = exp;
    for (std::int64_t cap = dataConfigMgr::getChildrenCurLevelMaxExp(aptitude, level);
         cap > 0 && g.exp >= cap;
         cap = dataConfigMgr::getChildrenCurLevelMaxExp(aptitude, std::int64_t{level} + g.levels)) {
        if (g.levels == kLevelSteps) {
            gameTools::logError("child experience " + std::to_string(exp) + " fills more than " +
                                std::to_string(kLevelSteps) + " levels; the rest is taken by one cap");
            // Ends the loop by division: with 950 left and a cap of 200 it adds 4 levels, making
            // 1004, and leaves 150. The sum is done in 64 bits and held to the 32-bit maximum
            // before the cast.
            const std::int64_t more = g.exp / cap;
            g.levels = static_cast<std::int32_t>(
                std::min<std::int64_t>(std::int64_t{g.levels} + more, std::numeric_limits<std::int32_t>::max()));
            g.exp %= cap;
            break;
        }
        g.exp -= cap;
        ++g.levels;
    }
    return g;
}

// True when no young child is both named and below her top level. That includes having no young
// children at all, and having named ones who are already at the top.
bool ChildrenData::isOnlyHaveKejuAndNonameChild() {
    for (p_children* c : getChildrenListData())
        if (c->isNamed() && c->level < maxLevelOf(*c)) return false;
    return true;
}

bool ChildrenData::isHaveChildrenEnergyMoreThanZero() {
    for (p_children* c : getChildrenListData())
        if (c->isNamed() && c->level < maxLevelOf(*c) && c->energy > 0) return true;
    return false;
}

// Wider than the question above: an unnamed child or one at her top level counts even without
// vitality.
bool ChildrenData::isHaveChildrenCanOperate() {
    for (p_children* c : getChildrenListData())
        if (!c->isNamed() || c->level == maxLevelOf(*c) || c->energy > 0) return true;
    return false;
}

// Counts the grown children only; the young are not included.
int ChildrenData::getChildNum() {
    return static_cast<int>(getKejuChildrenListData().size());
}

// A grown child counts once her marriage data is there and names a partner; an entry with an empty
// marriagename, such as a proposal without one, does not.
int ChildrenData::getMarriageChildNum() {
    int n = 0;
    for (p_children* c : getKejuChildrenListData())
        if (c->marriage && !c->marriage->marriagename.empty()) ++n;
    return n;
}

namespace {

// The first three slots hold one function each, so assigning replaces what was there, while
// stateJson is a list that other models append to as well. The dump writes ids only, in list
// order.
void installChildrenStoreHooks(StoreHooks& h) {
    h.initChilrenListData = [] { childrenData->initChilrenListData(); };
    h.onChildrenDataUpdate = [] { childrenData->onChildrenDataUpdate(); };
    h.setChildEnergyNumByVipChanged = [](int newVipLv) {
        childrenData->setChildEnergyNumByVipChanged(newVipLv);
    };
    h.stateJson.push_back([](nlohmann::json& out) {
        auto& young = out["youngChlidrenlist"] = nlohmann::json::array();
        for (p_children* c : childrenData->getChildrenListData()) young.push_back(c->id);
        auto& grown = out["kejuChlidrenlist"] = nlohmann::json::array();
        for (p_children* c : childrenData->getKejuChildrenListData()) grown.push_back(c->id);
    });
}

}  // namespace
GAME_STORE_HOOKS(installChildrenStoreHooks);

}  // namespace game
