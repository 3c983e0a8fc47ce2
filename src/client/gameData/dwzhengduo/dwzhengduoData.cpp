/*
 * Keeps the player's view of the camp war: it sends the requests, stores what the replies bring
 * and answers questions about cities, teams, scores and revive costs from that state. init has to
 * run first, because it creates the camps and cities from the tables and applyBattleInfo only
 * fills in entries that exist. A reply that changes the model is applied before the caller's
 * callback or an event runs. The details of a city are not kept but built anew for each callback.
 * buildCityData tells allies from enemies by the campID of the last info reply, so that reply has
 * to come before a city is opened.
 */
#include "client/gameData/dwzhengduo/dwzhengduoData.h"

#include "client/common/checkedMath.h"
#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

namespace game {

namespace {

// Time base of the endTime fields. It counts from startup, so it must not be compared with
// deviceNow, which has another zero point.
double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

std::int64_t deviceNow() {
    return engine::Context::current().get<engine::Clock>().wallClockSeconds();
}

// The reply of type T, or nullptr (a reply of another layout would be a programming error).
template <class T>
const T* replyAs(const MsgData& data) {
    // The handlers return at once on nullptr, so in that case the model stays as it was and the
    // caller's callback does not run.
    return msgAs<T>(data);
}

void call(const DwzhengduoData::Done& done) {
    if (done) done();
}

// Requests whose reply carries nothing the model keeps: only the callback runs.
template <class Encoder, class... Args>
void plain(Encoder&& encoder, std::tuple<Args...> args, DwzhengduoData::Done callback) {
    // The reply is not looked at. A caller that needs the state after the request has to load it
    // again.
    gameTools::sendMsg(std::forward<Encoder>(encoder), std::move(args),
                       [callback = std::move(callback)](const MsgData&) { call(callback); });
}

// A title without a t_menkeTitle row gives an empty image name and no log line.
std::string titleImage(std::int64_t title, std::string_view column) {
    const config::Row* row = t_menkeTitle[title];
    return row ? std::string(row->getText(column)) : std::string();
}

}  // namespace

// An id of 0 or less marks a free position: {1: 12, 2: 0, 3: 15} counts 2 members.
int BattleTeam::memberCount() const {
    int n = 0;
    for (const auto& [pos, sid] : guestsID) n += sid > 0;
    return n;
}

// The lookup goes by player, then team, then member. No value means that the reply listed no HP
// for this member, which is not the same as 0 HP.
std::optional<BattleHP> BattleCityData::hpOf(const BattleSlot& slot, std::int32_t memberID) const {
    auto p = hpMap.find(slot.playerID);
    if (p == hpMap.end()) return std::nullopt;
    auto t = p->second.find(slot.id);
    if (t == p->second.end()) return std::nullopt;
    auto m = t->second.find(memberID);
    if (m == t->second.end()) return std::nullopt;
    return m->second;
}

// The camps and cities made here are the only ones the model knows: later replies look them up and
// skip an id they don't find.
void DwzhengduoData::init() {
    // What a previous login left belongs to another account (or an older war): start afresh.
    auto keepHooks = std::make_pair(std::move(openFight), std::move(renderRecord));
    *this = DwzhengduoData{};
    // Assigning a fresh object also overwrites the two hooks, so they are moved out before it and
    // put back here. Without this, replays and record texts would be lost at the next login.
    openFight = std::move(keepHooks.first);
    renderRecord = std::move(keepHooks.second);

    const std::vector<std::int64_t> campRow = dataConfigMgr::getGlobalInts(126);
    // The row holds pairs of camp id and name id: {1, 501, 2, 502} gives camps 1 and 2. Testing i
    // + 1 drops an odd last value and also holds for an empty row, where size() - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < campRow.size(); i += 2) {
        BattleCamp c;
        c.id = static_cast<std::int32_t>(campRow[i]);
        c.name = lang(campRow[i + 1]);
        camps[c.id] = std::move(c);
    }
    // City keys have to run from 1 without a gap: with rows 1, 2 and 4 the loop ends at 3, and
    // city 4 is not on the map.
    for (std::int64_t key = 1;; ++key) {
        const config::Row* row = t_battleCity[key];
        if (!row) break;
        BattleCity c;
        c.id = static_cast<std::int32_t>(key);
        c.name = lang(row->getInt("nameid"));
        c.type = static_cast<std::int32_t>(row->getInt("type"));
        // buildCityData converts this number to an unsigned size, where a negative one would turn
        // huge, so it is raised to 0 here.
        c.capacity = static_cast<std::int32_t>(std::max<std::int64_t>(0, row->getInt("capacity")));
        const config::NumList position = row->getNumList("position");
        if (position.size() >= 2) {
            c.x = static_cast<std::int32_t>(position.intAt(0));
            c.y = static_cast<std::int32_t>(position.intAt(1));
        }
        const config::NumList near = row->getNumList("nearbyCities");
        for (std::size_t i = 0; i < near.size(); ++i)
            c.nearbysID.push_back(static_cast<std::int32_t>(near.intAt(i)));
        const config::NumList award = row->getNumList("personalAwardID");
        // Only the first award id of the list is used, and only when t_prize has a row for it.
        if (award.size() > 0 && t_prize[award.intAt(0)])
            c.personalAwards = gameTools::analyzeAwardConfig(award.intAt(0));
        cities[c.id] = std::move(c);
    }
}

// The caller's callback runs before RefreshBattleInfo goes out; both already find the new info in
// the model.
void DwzhengduoData::loadBattleInfo(Done callback) {
    battleInfoQuery.ask([] { return cs_BattleGetInfo(1); },
                        [callback = std::move(callback)](const MsgData& data) {
                            const auto* reply = replyAs<sc_BattleGetInfo>(data);
                            if (!reply) return;
                            dwzhengduoData->applyBattleInfo(*reply);
                            call(callback);
                            eventMgr->broadcastEvent(EventType::RefreshBattleInfo);
                        });
}

// Works in three passes: all cities are reset, the camps' lists then hand out the holders, and the
// city entries last set status and deadline. The reset has to come first, or a city that lost its
// holder would keep the old one.
void DwzhengduoData::applyBattleInfo(const sc_BattleGetInfo& r) {
    const double now = realNow();
    hasInfo = true;
    isResting = r.isResting;
    isApplied = r.isApplied;
    status = r.status;
    power = r.power;
    buffs = r.buffs;
    campID = r.campID;
    score_history = r.score_history;
    score_current = r.score_current;
    score_today = r.score_today;
    powerbuycount = r.powerbuycount;
    red_award = r.red_award;
    red_achivement = r.red_achivement;
    // The server sends the time left, which is stored as a moment: a countdown of 90 received at
    // 1000 seconds after startup gives 1090.
    endTime = r.countdown + now;
    // Unlike endTime, this moment is in wall clock seconds and has to be compared with that clock.
    actionCDcount = r.actionCDcount + deviceNow();
    for (auto& [id, c] : cities) {
        c.campID = 0;
        // A city without an entry of its own in the reply keeps this status and a deadline that
        // has already been reached.
        c.status = dwzhengduo::kCityNotReported;
        c.endTime = now;
    }
    for (const p_battle_camp& rc : r.camps) {
        auto camp = camps.find(rc.campID);
        if (camp == camps.end()) {
            engine::logError("camp war: the info reply names camp " + std::to_string(rc.campID) +
                             ", which t_global 126 does not list; skipped");
            continue;
        }
        camp->second.score = rc.score;
        camp->second.cities.clear();
        for (const std::int32_t id : rc.citiesID) {
            auto city = cities.find(id);
            if (city == cities.end()) {
                engine::logError("camp war: camp " + std::to_string(rc.campID) + " holds city " +
                                 std::to_string(id) + ", which is not on the map; skipped");
                continue;
            }
            // The holding is stored on both sides, in the camp's list and in the city's campID, so
            // a change to one needs the other as well.
            camp->second.cities.push_back(id);
            city->second.campID = rc.campID;
        }
    }
    for (const p_battle_city& rc : r.cities) {
        auto city = cities.find(rc.cityID);
        if (city == cities.end()) {
            engine::logError("camp war: the info reply reports city " + std::to_string(rc.cityID) +
                             ", which is not on the map; skipped");
            continue;
        }
        city->second.status = rc.status;
        city->second.endTime = rc.countdown + now;
    }
}

// The callback gets the raw reply, after the teams, the free retainers, the HP and the fallen list
// have been replaced from it.
void DwzhengduoData::loadTeam(std::function<void(const sc_BattleGetFormation&)> callback) {
    gameTools::sendMsg(cs_BattleGetFormation, std::tuple{2},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleGetFormation>(data);
                           if (!reply) return;
                           dwzhengduoData->applyFormation(*reply);
                           if (callback) callback(*reply);
                       });
}

// Rebuilds the teams and the free retainers in guestsID. The free ones are taken from menkeData,
// so the retainers have to be loaded before this reply is applied, or the list comes out empty.
void DwzhengduoData::applyFormation(const sc_BattleGetFormation& r) {
    teams.clear();
    std::set<std::int32_t> placed;
    for (const p_battle_formation& f : r.formations) {
        BattleTeam t;
        t.id = f.teamid;
        t.cityID = f.cityid;
        for (const p_battle_formation_menke& m : f.menke) {
            if (m.memkepos < 0 || m.memkepos >= dwzhengduo::kTeamSize) {
                engine::logError("camp war: team " + std::to_string(f.teamid) + " places retainer " +
                                 std::to_string(m.menkeID) + " at " + std::to_string(m.memkepos) +
                                 ", outside 0 to 4; skipped");
                continue;
            }
            // Positions count from 0 in the message and from 1 in the model: memkepos 0 becomes
            // position 1 and 4 becomes 5. saveTeam shifts them back.
            t.guestsID[m.memkepos + 1] = m.menkeID;
            // Only an accepted placement is noted, so a retainer skipped for a bad position still
            // shows up among the free ones if he is owned.
            placed.insert(m.menkeID);
        }
        teams.push_back(std::move(t));
    }
    guestsID.clear();
    // Free means owned, in no team and without the isLiufang flag; null entries are passed over.
    for (const auto& [sid, menke] : menkeData->menkes)
        if (menke && !menke->isLiufang && !placed.contains(sid)) guestsID.push_back(sid);
    guestsHP.clear();
    for (const p_battle_guest_hp& hp : r.menkesHP) guestsHP[hp.menkeID] = {hp.curHP, hp.maxHP};
    diedGuests.clear();
    for (const p_battle_died& d : r.diedMenkes) diedGuests.push_back({d.menkeID, d.reviveCount});
    // This has to come last, because the order puts fallen retainers at the end and reads the
    // diedGuests filled just above.
    sortGuest();
}

// Sends the given list without changing the teams of the model, and the reply is not applied
// either. The model shows the saved teams once loadTeam has run or the caller has updated them. A
// team without members is still sent, with an empty member list.
void DwzhengduoData::saveTeam(const std::vector<BattleTeam>& list, Done callback) {
    std::vector<p_battle_formation> out;
    out.reserve(list.size());
    for (const BattleTeam& t : list) {
        p_battle_formation f;
        f.playerName = " ";
        f.teamid = t.id;
        for (int pos = 1; pos <= dwzhengduo::kTeamSize; ++pos) {
            auto it = t.guestsID.find(pos);
            // A missing position and an id of 0 or less both mean a free place and are not sent:
            // {1: 12, 3: 15} goes out as memkepos 0 and 2.
            if (it == t.guestsID.end() || it->second <= 0) continue;
            p_battle_formation_menke m;
            m.menkeID = it->second;
            m.memkepos = static_cast<std::int16_t>(pos - 1);
            f.menke.push_back(m);
        }
        out.push_back(std::move(f));
    }
    plain(cs_BattleSaveFormation, std::tuple{3, out}, std::move(callback));
}

void DwzhengduoData::attack(std::int32_t cityID, std::int32_t myteamID, std::int32_t enemyTeamID,
                            std::int64_t enemyPlayerID, Done callback) {
    gameTools::sendMsg(
        cs_BattleFight, std::tuple{4, myteamID, enemyPlayerID, enemyTeamID, cityID},
        [cityID, callback = std::move(callback)](const MsgData& data) {
            const auto* reply = replyAs<sc_BattleFight>(data);
            if (!reply) return;
            DwzhengduoData& m = *dwzhengduoData;
            // The points won are added to all three totals here, so the scores are current without
            // another info request.
            m.score_history = saturatingAdd(m.score_history, reply->score);
            m.score_current = saturatingAdd(m.score_current, reply->score);
            m.score_today = saturatingAdd(m.score_today, reply->score);
            eventMgr->broadcastEvent(EventType::RefreshBattleScore);
            // Without the hook only the replay is missing: the scores have been added and the
            // callback still runs.
            if (m.openFight)
                m.openFight(cityID, *reply);
            else
                engine::logWarning("camp war: no battle replay to open for city " + std::to_string(cityID));
            call(callback);
        });
}

// The callback gets a reference to a local object that ends with the reply handler, so a caller
// that needs the data later has to copy it.
void DwzhengduoData::loadCityInfo(std::int32_t cityID, std::function<void(const BattleCityData&)> callback) {
    gameTools::sendMsg(cs_BattleGetCityInfo, std::tuple{5, cityID},
                       [cityID, callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleGetCityInfo>(data);
                           if (!reply) return;
                           const BattleCityData built = dwzhengduoData->buildCityData(cityID, *reply);
                           if (callback) callback(built);
                       });
}

// Makes one slot for each place of the city's capacity and fills them in reply order: with
// capacity 5 and 3 teams, slots 4 and 5 keep their default values. A city that is not on the map
// counts as capacity 0 and gets no slots.
BattleCityData DwzhengduoData::buildCityData(std::int32_t cityID, const sc_BattleGetCityInfo& r) const {
    namespace d = dwzhengduo;
    BattleCityData out;
    auto city = cities.find(cityID);
    const std::int32_t capacity = city == cities.end() ? 0 : city->second.capacity;
    if (city == cities.end())
        engine::logError("camp war: city " + std::to_string(cityID) + " is not on the map");
    for (std::int32_t pos = 1; pos <= capacity; ++pos) {
        BattleSlot s;
        s.pos = pos;
        out.teams.push_back(std::move(s));
    }
    if (r.formations.size() > static_cast<std::size_t>(capacity))
        engine::logError("camp war: city " + std::to_string(cityID) + " lists " +
                         std::to_string(r.formations.size()) + " teams for " + std::to_string(capacity) +
                         " slots; the rest are skipped");
    const std::int64_t me = gameDataManager->getId();
    for (std::size_t n = 0; n < r.formations.size() && n < out.teams.size(); ++n) {
        const p_battle_formation& f = r.formations[n];
        BattleSlot& s = out.teams[n];
        s.id = f.teamid;
        s.name = f.playerName;
        s.campID = f.campID;
        s.playerID = f.playerID;
        // The order of these tests matters. A team without members is empty whatever its camp.
        // Camp 0 is tested before the comparison with campID, so NPC teams are not taken for
        // allies while the model's own campID is still 0.
        if (f.menke.empty())
            s.type = d::kSlotEmpty;
        else if (f.campID == 0)
            s.type = d::kSlotNpc;
        else if (f.campID == campID && f.playerID == me)
            s.type = d::kSlotOwn;
        else if (f.campID == campID)
            s.type = d::kSlotAlly;
        else
            s.type = d::kSlotEnemy;
        if (s.type == d::kSlotEmpty) continue;
        for (const p_battle_formation_menke& m : f.menke) {
            if (m.memkepos < 0 || m.memkepos >= d::kTeamSize) {
                engine::logError("camp war: city " + std::to_string(cityID) + " places member " +
                                 std::to_string(m.menkeID) + " at " + std::to_string(m.memkepos) +
                                 ", outside 0 to 4; skipped");
                continue;
            }
            BattleMember member;
            member.id = m.menkeID;
            member.teamID = f.teamid;
            if (s.type == d::kSlotNpc) {
                const std::vector<std::string> data = getMosterData(m.menkeID);
                // getMosterData returns either nothing or at least 8 fields, so after this test
                // the indexes up to 7 are valid.
                if (data.size() < 8) continue;  // logged by getMosterData
                member.name = getMosterName(m.menkeID);
                member.imgHead = data[1];
                member.atlasHead = d::kNpcAtlas;
                // Field 7 names the title whose row gives the background and the frame; a text
                // that is no number is read as title 0.
                const std::optional<std::int64_t> title = splitToInt(data[7]).front();
                member.imgBg = titleImage(title.value_or(0), "head_bg_image");
                member.imgBorder = titleImage(title.value_or(0), "head_frame_image");
            } else {
                const config::Row* row = t_menke[m.menkeID];
                if (!row) {
                    engine::logError("camp war: city " + std::to_string(cityID) + " lists retainer " +
                                     std::to_string(m.menkeID) + ", which has no t_menke row; skipped");
                    continue;
                }
                member.name = lang(row->getInt("nameid"));
                // The player's own team shows his retainers in their worn skins.
                member.imgHead = s.type == d::kSlotOwn ? menkeData->lookOf(m.menkeID).head
                                                       : std::string(row->getText("head"));
                member.imgBg = titleImage(m.title, "head_bg_image");
                member.imgBorder = titleImage(m.title, "head_frame_image");
                member.isGuest = true;
            }
            s.members[m.memkepos + 1] = std::move(member);
        }
        // An NPC team is called after its first member instead of the name in the reply. This has
        // to follow the member loop; if all members were skipped, the name from the reply stays.
        if (s.type == d::kSlotNpc && s.firstMember()) s.name = s.firstMember()->name;
    }
    // HP is stored for all rows of the reply, even for a team beyond the capacity, under the same
    // three keys that hpOf uses.
    for (const p_battle_guest_hp& hp : r.menkesHP)
        out.hpMap[hp.playerID][hp.teamID][hp.menkeID] = {hp.curHP, hp.maxHP};
    return out;
}

void DwzhengduoData::apply(Done callback) {
    plain(cs_BattleFightApply, std::tuple{6}, std::move(callback));
}

void DwzhengduoData::loadRank(Done callback) {
    gameTools::sendMsg(cs_BattlePaihangbang, std::tuple{8},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattlePaihangbang>(data);
                           if (!reply) return;
                           dwzhengduoData->ranks = *reply;
                           call(callback);
                       });
}

void DwzhengduoData::expand(Done callback) {
    gameTools::sendMsg(cs_BattleKuoJianDuiWu, std::tuple{9},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleKuoJianDuiWu>(data);
                           if (!reply) return;
                           // The reply gives only the id of the new team, which starts with city 0
                           // and no members. push_back can move the teams, so a pointer from
                           // getTeam must not be kept across this call.
                           dwzhengduoData->teams.push_back(BattleTeam{reply->teamID, 0, {}});
                           call(callback);
                       });
}

void DwzhengduoData::loadShopInfo(Done callback) {
    gameTools::sendMsg(cs_BattleGetShopInfo, std::tuple{10},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleGetShopInfo>(data);
                           if (!reply) return;
                           DwzhengduoData& m = *dwzhengduoData;
                           m.shopScore = reply->shopscore;
                           // The shop reply sets the current score too, replacing the sum that
                           // attack keeps locally, and that is why RefreshBattleScore goes out.
                           m.score_current = reply->shopscore;
                           m.shopItems.clear();
                           for (const p_activity_fightshop& row : reply->teams)
                               m.shopItems.push_back({row.itemid, row.buycount, row.price});
                           eventMgr->broadcastEvent(EventType::RefreshBattleScore);
                           call(callback);
                       });
}

// Nothing changes locally: isDied goes on reporting the retainer as fallen until loadTeam brings a
// new fallen list.
void DwzhengduoData::revive(std::int32_t guestID, Done callback) {
    plain(cs_BattleMenkeResurgence, std::tuple{12, guestID}, std::move(callback));
}

void DwzhengduoData::enter(std::int32_t cityID, std::int32_t teamID, Done callback) {
    // Entering and leaving are the same request and differ in the flag, 1 here and 0 in leave.
    // Neither one changes the cityID of the team in the model.
    plain(cs_BattleTeamInOrOutCity, std::tuple{13, std::int16_t{1}, cityID, teamID}, std::move(callback));
}

void DwzhengduoData::leave(std::int32_t cityID, std::int32_t teamID, Done callback) {
    plain(cs_BattleTeamInOrOutCity, std::tuple{13, std::int16_t{0}, cityID, teamID}, std::move(callback));
}

void DwzhengduoData::useItem(std::int32_t itemID, Done callback) {
    plain(cs_BattleUseItem, std::tuple{14, itemID}, std::move(callback));
}

void DwzhengduoData::loadAchievement(Done callback) {
    gameTools::sendMsg(cs_BattleAchievement_GET_INFO, std::tuple{15},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleAchievement_GET_INFO>(data);
                           if (!reply) return;
                           dwzhengduoData->applyAchievements(reply->list);
                           call(callback);
                       });
}

// Lists all rows of t_bcAchievement, whether or not the reply mentions them. Status 0 is reached
// with the award not yet taken, 1 is not reached, and 3 is taken. The sort at the end uses this
// order, so what can be collected comes first, and equal states go by id.
void DwzhengduoData::applyAchievements(const std::vector<p_achievement>& list) {
    achievements.clear();
    std::map<std::int32_t, std::size_t> byId;
    for (const config::Row& row : t_bcAchievement->rows()) {
        BattleAchievement a;
        a.id = static_cast<std::int32_t>(row.getInt("sid"));
        a.type = static_cast<std::int32_t>(row.getInt("kind"));
        a.max = row.getInt("need");
        a.name = lang(row.getInt("nameid"));
        a.desc = lang(row.getInt("descid"));
        // Progress belongs to the kind, not to the single row: a value of 30 is shown on the rows
        // of that kind that need 10, 50 and 100 alike. The first entry of the kind counts.
        for (const p_achievement& e : list)
            if (e.kind == a.type) {
                a.val = e.value;
                break;
            }
        byId[a.id] = achievements.size();
        achievements.push_back(std::move(a));
    }
    for (const p_achievement& e : list) {
        auto own = byId.find(e.sid);
        if (own == byId.end()) {
            engine::logError("camp war: achievement " + std::to_string(e.sid) +
                             " has no t_bcAchievement row; skipped");
            continue;
        }
        // An entry for one row means that the rows before it in its kind are finished: an entry
        // with sid 7 sets rows 5 and 6 of the same kind to 3. This relies on ids that rise within
        // a kind.
        for (BattleAchievement& a : achievements)
            if (a.type == e.kind && a.id < e.sid) a.status = 3;
        BattleAchievement& a = achievements[own->second];
        // With the award not taken, a value of 30 against a need of 50 gives 1, and a value of 50
        // gives 0.
        a.status = e.getAward ? 3 : (a.val < a.max ? 1 : 0);
    }
    std::stable_sort(achievements.begin(), achievements.end(),
                     [](const BattleAchievement& a, const BattleAchievement& b) {
                         return std::tie(a.status, a.id) < std::tie(b.status, b.id);
                     });
}

// The list is not changed here: the award shows as taken only after loadAchievement has run again.
void DwzhengduoData::getAchievementAward(std::int32_t kind, Done callback) {
    plain(cs_BattleAchievement_GET_AWARD, std::tuple{16, static_cast<std::int16_t>(kind)},
          std::move(callback));
}

void DwzhengduoData::loadRankAward(Done callback) {
    gameTools::sendMsg(cs_BattleGetAwardList, std::tuple{17},
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleGetAwardList>(data);
                           if (!reply) return;
                           dwzhengduoData->rankAwards = *reply;
                           call(callback);
                       });
}

void DwzhengduoData::getRankAward(std::int32_t kind, Done callback) {
    plain(cs_BattleGetAward, std::tuple{18, kind}, std::move(callback));
}

void DwzhengduoData::getHuodongJilu(Done Callback) {
    // Emptied before the request goes out, so the old records are not shown while the reply is on
    // its way.
    HuodongJilu = {};
    gameTools::sendMsg(cs_BattleGetRecord, std::tuple{19},
                       [Callback = std::move(Callback)](const MsgData& data) {
                           const auto* reply = replyAs<sc_BattleGetRecord>(data);
                           if (!reply) return;
                           dwzhengduoData->applyRecords(reply->record);
                           call(Callback);
                       });
}

// Sorts the records into the camp, award and personal logs by type and keeps the reply order
// within each. A type outside 1 to 9 is dropped without a log line.
void DwzhengduoData::applyRecords(const std::vector<p_alliance_log>& list) {
    // Cleared again here because two requests can be under way at once; the second reply then
    // replaces the lines of the first instead of adding them twice.
    HuodongJilu = {};
    std::size_t place = 0;
    for (const p_alliance_log& rec : list) {
        ++place;
        BattleRecordLine line;
        line.time = rec.time;
        line.type = rec.type;
        if (!rec.args.empty()) line.fields = splitToString(rec.args, "&&");
        std::vector<BattleRecordLine>* into = nullptr;
        if (rec.type >= 1 && rec.type <= 5) {
            into = &HuodongJilu.camplog;
        } else if (rec.type == 6 || rec.type == 7) {
            into = &HuodongJilu.awardlog;
        } else if (rec.type == 8) {
            // Type 8 is shared by two logs, and its first field decides: "2" goes to the camp log,
            // "0" and "1" go to the personal log.
            const std::string first = line.fields.empty() ? std::string() : line.fields.front();
            if (first == "2")
                into = &HuodongJilu.camplog;
            else if (first == "0" || first == "1")
                into = &HuodongJilu.personlog;
            else
                engine::logError("camp war: record " + std::to_string(place) +
                                 " : message error (type 8, kind \"" + first + "\"); skipped");
        } else if (rec.type == 9) {
            into = &HuodongJilu.personlog;
        }
        if (!into) continue;
        // The renderer can leave a record out by returning no text. Without a renderer the fields
        // are joined by spaces, so the arguments "a&&b" become "a b".
        if (renderRecord) {
            std::optional<std::string> text = renderRecord(line);
            if (!text) continue;
            line.str = std::move(*text);
        } else {
            for (const std::string& f : line.fields) line.str += (line.str.empty() ? "" : " ") + f;
        }
        into->push_back(std::move(line));
    }
}

// Returns ids in ascending order, without duplicates and only of cities on the map. Both ways of
// building the list below have to keep this.
std::vector<std::int32_t> DwzhengduoData::attackableCityIds() const {
    // A neighbour the camp itself holds is one of its cities, so the camp's cities and every
    // neighbour on the map make the set: no neighbour's holder needs looking up.
    std::vector<std::int32_t> out;
    if (cities.empty()) return out;
    // Taken as 64-bit numbers so that the difference cannot overflow, even for ids at both ends of
    // the 32-bit range.
    const std::int64_t low = cities.begin()->first, high = cities.rbegin()->first;
    constexpr std::int64_t kFlagSpan = 1 << 16;
    // Cities 1 to 30 need 30 flags. The limit keeps one far-off id from asking for a huge array;
    // such a map takes the sorting path below.
    if (high - low < kFlagSpan) {
        // The tables number their cities densely: one flag a number from the lowest to the highest.
        std::vector<char> marked(static_cast<std::size_t>(high - low + 1), 0);
        auto mark = [&](std::int32_t id) {
            // A neighbour id outside the range belongs to no city on the map, and writing its flag
            // would leave the array.
            if (id >= low && id <= high) marked[static_cast<std::size_t>(id - low)] = 1;
        };
        for (const auto& [id, c] : cities) {
            if (c.campID != campID) continue;
            mark(id);
            for (const std::int32_t n : c.nearbysID) mark(n);
        }
        // Walking the cities instead of the flags leaves out marked numbers that have no city and
        // gives the ascending order.
        for (const auto& [id, c] : cities)
            if (marked[static_cast<std::size_t>(id - low)]) out.push_back(id);
        return out;
    }
    for (const auto& [id, c] : cities) {
        if (c.campID != campID) continue;
        out.push_back(id);
        out.insert(out.end(), c.nearbysID.begin(), c.nearbysID.end());
    }
    // Two held cities can share a neighbour or be neighbours themselves, so ids repeat.
    // std::unique only removes adjacent repeats and needs the sort before it.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    std::erase_if(out, [this](std::int32_t id) { return !cities.contains(id); });
    return out;
}

std::set<std::int32_t> DwzhengduoData::attackableCities() const {
    const std::vector<std::int32_t> ids = attackableCityIds();
    return {ids.begin(), ids.end()};
}

// Builds the whole set for a single answer; to test many cities, take attackableCities once and
// look them up there.
bool DwzhengduoData::isAttackable(std::int32_t cityID) const {
    return attackableCities().contains(cityID);
}

// Winning takes strictly more points, so a tie is false for both camps. A camp missing from the
// model counts as 0 points.
bool DwzhengduoData::isWin() const {
    auto score = [this](std::int32_t id) {
        auto it = camps.find(id);
        return it == camps.end() ? 0 : it->second.score;
    };
    return campID == 1 ? score(1) > score(2) : score(2) > score(1);
}

// Prices each count on its own and adds the prices up. Counts below the free number cost nothing,
// and those past the end of the price list cost its last price. With 3 free and prices {10, 20},
// the counts {2, 3, 9} cost 0 + 10 + 20 = 30.
std::int64_t DwzhengduoData::getReviveCost(const std::vector<std::int32_t>& reviveCountList) {
    const std::int64_t free = dataConfigMgr::getGlobalInt(122);
    const std::vector<std::int64_t> costs = dataConfigMgr::getGlobalInts(123);
    std::int64_t sum = 0;
    for (const std::int32_t c : reviveCountList) {
        if (c < free || costs.empty()) continue;
        const std::size_t at = static_cast<std::size_t>(c - free);
        sum += at < costs.size() ? costs[at] : costs.back();
    }
    return sum;
}

// True only when all the listed camps are one and the same camp, and that camp is not myCampID.
// For camp 1, {2, 2} gives true, while {2, 1}, {1, 1}, an empty list and any list with a 0 give
// false.
bool DwzhengduoData::isCampWillChanged(std::int32_t myCampID, const std::vector<std::int32_t>& campsID) {
    std::optional<std::int32_t> reference;
    for (const std::int32_t c : campsID) {
        if (c == 0) return false;
        if (!reference) reference = c;
        if (c != *reference) return false;
    }
    return reference && *reference != myCampID;
}

// The pointer leads into the teams vector and is valid only until expand, applyFormation or init
// changes that vector.
BattleTeam* DwzhengduoData::getTeam(std::int32_t teamID) {
    for (BattleTeam& t : teams)
        if (t.id == teamID) return &t;
    return nullptr;
}

// The rest keeps its order, so no new sort is needed; an id that is not in the list changes
// nothing.
void DwzhengduoData::removeGuest(std::int32_t guestID) {
    auto it = std::find(guestsID.begin(), guestsID.end(), guestID);
    if (it != guestsID.end()) guestsID.erase(it);
}

// The count has a meaning only when the first value is true; for a retainer not in the fallen list
// it is just 0.
std::pair<bool, std::int32_t> DwzhengduoData::isDied(std::int32_t guest) const {
    for (const BattleDied& d : diedGuests)
        if (d.menkeID == guest) return {true, d.reviveCount};
    return {false, 0};
}

// Orders the free retainers: living before fallen, then higher getAllTypeZZ, then higher ALL, then
// lower sid. It needs diedGuests to be up to date.
void DwzhengduoData::sortGuest() {
    struct Key {
        bool dead;
        double zz, all;
        std::int32_t sid;
    };
    std::vector<Key> keys;
    keys.reserve(guestsID.size());
    // The keys are worked out once for each retainer, so the comparison does no lookups. A
    // retainer no longer in menkeData counts with 0 for both values.
    for (const std::int32_t sid : guestsID) {
        const auto found = menkeData->menkes.find(sid);
        const Menke* m = found == menkeData->menkes.end() ? nullptr : found->second.get();
        keys.push_back({isDied(sid).first, m ? m->getAllTypeZZ() : 0.0, m ? m->ALL : 0.0, sid});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.dead != b.dead) return !a.dead;
        if (a.zz != b.zz) return a.zz > b.zz;
        if (a.all != b.all) return a.all > b.all;
        // The sid settles the remaining ties, so equal retainers come out in the same order each
        // time, although std::sort is not stable.
        return a.sid < b.sid;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) guestsID[i] = keys[i].sid;
}

// The last digit is the slot and the rest is the team: 1234 gives team 123 and slot 4.
std::pair<std::int32_t, std::int32_t> DwzhengduoData::parseMonsterIDFromServer(std::int32_t value) {
    return {value / 10, value % 10};
}

// Returns either an empty list, with the reason logged, or at least 8 fields, so callers need to
// test only once before indexing.
std::vector<std::string> DwzhengduoData::getMosterData(std::int32_t value) {
    const auto [team, slot] = parseMonsterIDFromServer(value);
    const config::Row* row = t_battleMonster[team];
    if (!row) {
        engine::logError("camp war: monster code " + std::to_string(value) + " names team " +
                         std::to_string(team) + ", which has no t_battleMonster row");
        return {};
    }
    // Slots count from 0 and columns from 1: code 1234 reads monsterData5 of row 123. A last digit
    // above 4 falls back to the first column, so 128 reads monsterData1 of row 12.
    const std::string column = "monsterData" + std::to_string(slot >= 0 && slot <= 4 ? slot + 1 : 1);
    std::vector<std::string> fields = splitToString(row->getText(column), ",");
    if (fields.size() < 8) {
        engine::logError("camp war: " + column + " of t_battleMonster row " + std::to_string(team) +
                         " holds " + std::to_string(fields.size()) + " fields, not 8");
        return {};
    }
    return fields;
}

// The name comes from the teamName column, so it is the name of the team, not of the single
// monster. Without a row it is empty.
std::string DwzhengduoData::getMosterName(std::int32_t value) {
    const config::Row* row = t_battleMonster[getMosterId(value)];
    return row ? lang(row->getInt("teamName")) : std::string();
}

// Reads the name from the same id and name pairs as init, but takes the id as the place of the
// pair: id 1 reads index 1 and id 2 reads index 3. This holds as long as the row lists the camps
// in order from 1. For id 0 the index wraps around, and the id < 1 test refuses it.
std::string DwzhengduoData::getTeamName(std::int32_t id) {
    const std::vector<std::int64_t> row = dataConfigMgr::getGlobalInts(126);
    const std::size_t at = static_cast<std::size_t>(2 * static_cast<std::int64_t>(id)) - 1;
    if (id < 1 || at >= row.size()) return std::string();
    return lang(row[at]);
}

// The caps are indexed by VIP level from 0: with {5, 6, 7}, level 1 gives 6, and level 9 gives 7
// with an error in the log. An empty row gives 0.
std::int32_t DwzhengduoData::powerCap(std::int32_t vipLevel) {
    const std::vector<std::int64_t> caps = dataConfigMgr::getGlobalInts(109);
    if (caps.empty()) return 0;
    if (vipLevel < 0 || static_cast<std::size_t>(vipLevel) >= caps.size()) {
        engine::logError("camp war: VIP level " + std::to_string(vipLevel) +
                         " has no action power cap in t_global 109; "
                         "the last one is taken");
        return static_cast<std::int32_t>(caps.back());
    }
    return static_cast<std::int32_t>(caps[static_cast<std::size_t>(vipLevel)]);
}

// Writes a part of the state under one key of the shared object and leaves the other keys alone.
void DwzhengduoData::toJson(nlohmann::json& out) const {
    nlohmann::json j;
    j["status"] = status;
    j["isApplied"] = isApplied;
    j["isResting"] = isResting;
    j["campID"] = campID;
    j["power"] = power;
    j["score_history"] = score_history;
    j["score_current"] = score_current;
    j["score_today"] = score_today;
    // Created as an explicit object so that an empty map is written as {} and not as null. The ids
    // become text because JSON keys are strings.
    nlohmann::json cs = nlohmann::json::object();
    for (const auto& [id, c] : camps) cs[std::to_string(id)] = {{"name", c.name}, {"score", c.score}};
    j["camps"] = std::move(cs);
    nlohmann::json held = nlohmann::json::object();
    for (const auto& [id, c] : cities)
        held[std::to_string(id)] = {{"campID", c.campID}, {"status", c.status}};
    j["cities"] = std::move(held);
    nlohmann::json ts = nlohmann::json::array();
    for (const BattleTeam& t : teams) {
        nlohmann::json g = nlohmann::json::object();
        for (const auto& [pos, sid] : t.guestsID) g[std::to_string(pos)] = sid;
        ts.push_back({{"id", t.id}, {"cityID", t.cityID}, {"guestsID", std::move(g)}});
    }
    j["teams"] = std::move(ts);
    j["guestsID"] = guestsID;
    out["dwzhengduoData"] = std::move(j);
}

// Only a signal to reload: the event goes out from the callback, after the new list has been
// applied, so listeners don't read the old one.
void message_sc_broadcast_battlecity_achievement_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30052), push);
    dwzhengduoData->loadAchievement(
        [] { eventMgr->broadcastEvent(EventType::RefreshBattleCityAchievement); });
}

// Changes nothing in the model. The listeners of RequestBattleCityReload have to ask for the new
// state.
void message_sc_broadcast_battlecity_citystatechange_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30053), push);
    eventMgr->broadcastEvent(EventType::RequestBattleCityReload);
}

GAME_REGISTER_MESSAGE(30052, "message_sc_broadcast_battlecity_achievement",
                      wire::decode<sc_broadcast_battlecity_achievement>,
                      [](int, const MsgData& d) { message_sc_broadcast_battlecity_achievement_callBack(d); })
GAME_REGISTER_MESSAGE(30053, "message_sc_broadcast_battlecity_citystatechange",
                      wire::decode<sc_broadcast_battlecity_citystatechange>, [](int, const MsgData& d) {
                          message_sc_broadcast_battlecity_citystatechange_callBack(d);
                      })

namespace {
// Ties the model to the store: dwzhengduoInit resets it and loads the tables, and the added writer
// puts its state into the store's JSON. That writer is appended, so those of other models stay in
// place.
void installCampWarStoreHooks(StoreHooks& h) {
    h.dwzhengduoInit = [] { dwzhengduoData->init(); };
    h.stateJson.push_back([](nlohmann::json& out) { dwzhengduoData->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installCampWarStoreHooks);

}  // namespace game
