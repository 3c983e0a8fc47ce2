/*
 * Keeps the hero hall's bonds and hero tasks: static rows come from the config tables, and the
 * server's replies are laid over them. init builds the bonds first and then asks for both lists;
 * applyFetters and applyTasks write the replies into the shared fetters, fettersMap and tasks. The
 * query methods read that state for the windows, and the action methods send requests, of which
 * only refreshTask reloads anything by itself. fetterRules computes task previews and specialty
 * names, and the hooks at the end give the retainer code access to the bonds.
 */
#include "client/gameData/alliance/fetterData.h"

#include "client/common/EventType.h"
#include "client/common/checkedMath.h"
#include "client/common/fetterShare.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/menke/menkeFetters.h"
#include "platform/engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Tied to the five slots of costs and additions that initFetters fills; a higher cap needs more
// slots there, because applyFetters indexes them by level.
constexpr std::int32_t kMaxFetterLevel = 5;

// Reads a t_global row as a list of numbers. A missing row gives an empty list, so callers have to
// cope with no entries at all.
std::vector<double> globalNumbers(int row) {
    std::vector<double> out;
    const config::Row* r = t_global[row];
    if (!r) {
        gameTools::logError("t_global has no row " + std::to_string(row) + "; the hero hall reads it empty");
        return out;
    }
    for (const auto& n : splitToNumber(r->getText("value"))) {
        if (!n) {
            gameTools::logError("t_global row " + std::to_string(row) +
                                " holds a part that is no number; read as 0");
            // A zero holds the place of the unreadable part, because callers pick numbers by
            // position and dropping it would shift those after it.
            out.push_back(0);
        } else {
            out.push_back(*n);
        }
    }
    return out;
}

// A bond's bonus at a level, by the rule the server credits with (common/fetterShare.h).
std::int64_t levelEntry(const config::NumList& list, std::size_t level) {
    // The slot counts from 0 while fetterBonusAt takes a level counted from 1, so slot 0 asks for
    // level 1.
    std::vector<std::int64_t> column;
    for (std::size_t i = 0; i < list.size(); ++i) column.push_back(list.intAt(i));
    return fetterBonusAt(column, static_cast<std::int32_t>(level) + 1);
}

std::string guestName(std::int32_t sid) {
    const config::Row* row = t_menke[sid];
    if (!row) {
        gameTools::logError("t_menke has no row " + std::to_string(sid) +
                            " for a hero hall bond; named empty");
        return {};
    }
    return lang(row->getInt("nameid"));
}

std::string joinNames(const std::vector<std::int32_t>& sids, std::string_view sep) {
    std::string out;
    for (std::size_t i = 0; i < sids.size(); ++i) {
        if (i) out += sep;
        out += guestName(sids[i]);
    }
    return out;
}

// Seconds since startup, the same scale in which a task's endTime is stored.
double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

}  // namespace

void FetterData::init() {
    isfree = false;
    turnInItems = {6001, 6002, 6003, 6011, 6012, 6013};
    point = 0;
    level = 0;
    exp = 0;
    maxExp = 0;
    curFetter = nullptr;
    fetters.clear();
    fettersMap.clear();
    tasks.clear();
    // The bonds have to exist before their reply is applied: applyFetters only updates entries
    // found in fettersMap and skips the others.
    initFetters();
    loadFetters();
    loadTasks();
}

// Builds one object per t_Fetter row and puts it into both containers. The list and the map share
// it, so a change made through fettersMap is also seen by whoever walks fetters.
void FetterData::initFetters() {
    fetters.clear();
    fettersMap.clear();
    for (const config::Row& row : t_Fetter->rows()) {
        auto f = std::make_shared<Fetter>();
        f->id = static_cast<std::int32_t>(row.getInt("id"));
        f->name = lang(row.getInt("nameid"));
        for (double g : row.getNumList("guests")) f->guests.push_back(static_cast<std::int32_t>(g));
        f->unlockLevel = row.getInt("openlevel");
        const config::NumList consume = row.getNumList("levelconsume");
        const config::NumList fight = row.getNumList("fight"), intelligence = row.getNumList("intelligence"),
                              charm = row.getNumList("charm"), politics = row.getNumList("politics");
        for (std::size_t n = 0; n < 5; ++n) {
            // A levelconsume list shorter than five reads as cost 0 for the levels it lacks.
            f->costs[n] = n < consume.size() ? consume.intAt(n) : 0;
            f->additions[n] = {levelEntry(fight, n), levelEntry(intelligence, n), levelEntry(charm, n),
                               levelEntry(politics, n)};
        }
        fettersMap[f->id] = f;
        fetters.push_back(std::move(f));
    }
    // applyFetters picks curFetter by position in this list, so the order by id is part of the
    // rule and not just for display.
    std::sort(fetters.begin(), fetters.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

// Lays a hero hall reply over the static bonds. The hall's level indexes the thresholds of
// t_global 103 from 0: with thresholds 100 and 300, level 1 has maxExp 300, while level 2 is the
// maximum and has none. A negative level gets neither a threshold nor a current bond.
void FetterData::applyFetters(const sc_HeroHouse_GetInfo& reply) {
    point = reply.point;
    level = reply.level;
    exp = reply.exp;
    expConfigs.clear();
    // A cell past any whole number counts as the largest, so its level is never reached.
    for (double e : globalNumbers(103))
        expConfigs.push_back(wholeOf(e).value_or(std::numeric_limits<std::int64_t>::max()));
    isMaxLevel = level >= static_cast<std::int64_t>(expConfigs.size());
    maxExp =
        level >= 0 && !isMaxLevel ? std::optional(expConfigs[static_cast<std::size_t>(level)]) : std::nullopt;
    curFetter = level >= 0 && level < static_cast<std::int64_t>(fetters.size())
                    ? fetters[static_cast<std::size_t>(level)]
                    : nullptr;
    // The reply lists only unlocked bonds, so the flags of all are cleared first; a bond that is
    // not listed then stays locked and without red marks.
    for (const auto& f : fetters) f->unlocked = f->active = f->redPoint = f->redGuest = f->isRed = false;
    for (const p_fetter& rec : reply.fetterlist) {
        auto it = fettersMap.find(rec.sid);
        if (it == fettersMap.end()) {
            gameTools::logError("the hero hall lists bond " + std::to_string(rec.sid) +
                                " without a t_Fetter row; skipped");
            continue;
        }
        Fetter& f = *it->second;
        f.unlocked = true;
        // The clamp keeps the indexing below in range. At level 3 the cost is costs[3], the price
        // of reaching level 4, and the addition is additions[2], the bonus of level 3. Level 5 has
        // no cost and level 0 no addition.
        f.level = std::clamp(rec.level, 0, kMaxFetterLevel);
        if (f.level != rec.level)
            gameTools::logError("hero hall bond " + std::to_string(rec.sid) + " at level " +
                                std::to_string(rec.level) + "; read as " + std::to_string(f.level));
        f.active = f.level > 0;
        f.isMax = f.level >= kMaxFetterLevel;
        f.cost = f.isMax ? std::nullopt : std::optional(f.costs[static_cast<std::size_t>(f.level)]);
        f.addition =
            f.active ? std::optional(f.additions[static_cast<std::size_t>(f.level - 1)]) : std::nullopt;
        // False without a cost, so a bond at the top level is never offered for activation or
        // level-up.
        const bool affordable = f.cost && point >= *f.cost;
        f.canActive = !f.isMax && !f.active && affordable;
        f.canLevelUp = !f.isMax && f.active && affordable;
        f.redPoint = f.isRed = f.canActive || f.canLevelUp;
        // Separate from redPoint: it needs an active bond whose retainers are all owned, whatever
        // the points.
        f.redGuest = f.active && isGuestsExists(f.guests);
    }
}

// The state is updated first, then the caller's callback runs, then the event is raised, so both
// see the new bonds. Without a usable reply none of the three happens.
void FetterData::loadFetters(std::function<void()> callback) {
    gameTools::sendMsg(cs_HeroHouse_GetInfo(1), [this, callback = std::move(callback)](const MsgData& data) {
        const auto* reply = msgAs<sc_HeroHouse_GetInfo>(data);
        if (!reply) return;
        applyFetters(*reply);
        if (callback) callback();
        eventMgr->broadcastEvent(EventType::RefreshFetter, false, EventParams(*reply));
    });
}

// Rebuilds the task list from the reply, joining each record with its t_heroTask row. The caller
// passes the time of arrival as `at`, which turns the countdown into a fixed end: 60 seconds left
// at time 500 gives endTime 560.
void FetterData::applyTasks(const sc_AllianceHeroTask_GetInfo& reply, double at) {
    isfree = reply.isfree;
    tasks.clear();
    // Read once and copied into each task, so guestPreviewPoint finds the title coefficients on
    // the task itself.
    const std::vector<double> titles = globalNumbers(105);
    for (const p_herotask& rec : reply.tasklist) {
        const config::Row* row = t_heroTask[rec.taskID];
        if (!row) {
            gameTools::logError("the hero task list holds task " + std::to_string(rec.taskID) +
                                " without a t_heroTask row; skipped");
            continue;
        }
        HeroTask t;
        t.id = rec.taskID;
        t.name = lang(row->getInt("nameid"));
        t.desc = lang(row->getInt("describe"));
        t.type = row->getInt("type");
        t.star = row->getInt("level");
        t.isStart = rec.isStart == 1;
        t.endTime = at + rec.countdown;
        t.guests = rec.guests;
        t.condition.type = 0;
        // Type 1 asks for a number of retainers with a specialty, both taken from the config row's
        // parameter. Other types name their retainers, and that list comes from the server's
        // record.
        if (t.type == 1) {
            const config::NumList p = row->getNumList("parameter");
            t.condition.type = p.size() > 0 ? p.intAt(0) : 0;
            t.condition.count = p.size() > 1 ? p.intAt(1) : 0;
        } else {
            t.condition.guests = rec.condition;
        }
        t.preview_baseScore = row->getInt("basescore");
        t.preview_titileAdditions = titles;
        tasks.push_back(std::move(t));
    }
}

void FetterData::loadTasks(std::function<void()> callback) {
    gameTools::sendMsg(cs_AllianceHeroTask_GetInfo(37),
                       [this, callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = msgAs<sc_AllianceHeroTask_GetInfo>(data);
                           if (!reply) return;
                           applyTasks(*reply, now());
                           if (callback) callback();
                       });
}

// Without a size every bond counts; with one, only bonds of exactly that many retainers.
bool FetterData::isRed(std::optional<std::size_t> guestSize) const {
    return std::any_of(fetters.begin(), fetters.end(), [&](const auto& f) {
        return (!guestSize || f->guests.size() == *guestSize) && f->isRed;
    });
}

std::vector<std::shared_ptr<Fetter>> FetterData::getFetters(std::optional<std::size_t> guestSize) const {
    std::vector<std::shared_ptr<Fetter>> out;
    for (const auto& f : fetters)
        if (!guestSize || f->guests.size() == *guestSize) out.push_back(f);
    // Unlocked bonds come first, among those the active ones, and equal ones follow by id.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->unlocked != b->unlocked) return a->unlocked;
        if (a->active != b->active) return a->active;
        return a->id < b->id;
    });
    return out;
}

std::vector<std::shared_ptr<Fetter>> FetterData::getFettersByGuestID(std::int32_t guestID) const {
    std::vector<std::shared_ptr<Fetter>> out;
    for (const auto& f : fetters)
        if (std::find(f->guests.begin(), f->guests.end(), guestID) != f->guests.end()) out.push_back(f);
    return out;
}

// Sums what the active bonds add to one retainer. Each of the four base values is cut to a whole
// number and put through fetterShare on its own, per bond, so adding the percentages together
// first could round differently.
std::int64_t FetterData::getAllAddition(const Menke& guest) const {
    std::int64_t sum = 0;
    auto part = [](double base, std::int64_t addition) {
        return fetterShare(static_cast<std::int64_t>(base), addition);
    };
    for (const auto& f : getFettersByGuestID(guest.sid)) {
        if (!f->active || !f->addition) continue;
        const FetterAddition& a = *f->addition;
        sum += part(guest.WL_base, a.WL) + part(guest.ZL_base, a.ZL) + part(guest.ML_base, a.ML) +
               part(guest.ZZ_base, a.ZZ);
    }
    return sum;
}

// With colour, owned retainers and missing ones get different tags, and the separator carries its
// own tag so that it does not depend on its neighbours.
std::string FetterData::getGuestNames(const Fetter& fetter, bool withColor) const {
    if (!withColor) return joinNames(fetter.guests, "、");
    std::string out;
    for (std::size_t i = 0; i < fetter.guests.size(); ++i) {
        if (i) out += "<color=#D5A65F>、</color>";
        const bool owned = menkeData->exist(fetter.guests[i]);
        out += std::string(owned ? "<color=#D5A65F>" : "<color=#ADACAB>") + guestName(fetter.guests[i]) +
               "</color>";
    }
    return out;
}

// None means that no retainer is missing, which a caller can tell apart from names that came out
// empty.
std::optional<std::string> FetterData::getInexistentGuestNames(const Fetter& fetter) const {
    std::vector<std::int32_t> missing;
    for (std::int32_t sid : fetter.guests)
        if (!menkeData->exist(sid)) missing.push_back(sid);
    if (missing.empty()) return std::nullopt;
    return joinNames(missing, "、");
}

// An empty list counts as complete, since all_of is true for no elements.
bool FetterData::isGuestsExists(const std::vector<std::int32_t>& guests) const {
    return std::all_of(guests.begin(), guests.end(), [](std::int32_t sid) { return menkeData->exist(sid); });
}

std::int64_t FetterData::getTaskGuestCount(const HeroTask& task) {
    return task.type == 1 ? task.condition.count : static_cast<std::int64_t>(task.condition.guests.size());
}

std::string FetterData::getTaskDesc(const HeroTask& task) {
    if (task.type == 1)
        return fetterRules::specialtyName(task.condition.type) + lang(16247) +
               std::to_string(task.condition.count);
    return joinNames(task.condition.guests, ",");
}

std::string FetterData::getTaskDesc2(const HeroTask& task) {
    if (task.type == 1)
        return lang(20224, fetterRules::specialtyName(task.condition.type), task.condition.count);
    return lang(20225, joinNames(task.condition.guests, ","));
}

// Averages over the number of retainers the task needs, not over those chosen, so a half-filled
// party previews low. Two retainers worth 100 and 51 on a task needing three give 151 / 3, cut to
// 50. Null entries are empty places and add nothing.
std::int64_t FetterData::getPreviewPoint(const HeroTask& task, const std::vector<const Menke*>& guests,
                                         std::int64_t needCount) const {
    if (needCount <= 0) {
        // A task naming no retainer cannot be completed; its preview is 0.
        if (!guests.empty())
            gameTools::logError("hero task " + std::to_string(task.id) + " needs no retainer; preview 0");
        return 0;
    }
    std::int64_t sum = 0;
    for (const Menke* g : guests)
        if (g) sum += fetterRules::guestPreviewPoint(task, *g);
    return sum / needCount;
}

// Lists the retainers that can be chosen for a task: not exiled and not named in the guests of any
// task in the list. Those matching the task's condition come first, then the higher ALL, and the
// sid settles ties so that the order stays the same between calls.
std::vector<Menke*> FetterData::getMenkeList(const HeroTask& task) const {
    auto busy = [this](std::int32_t sid) {
        return std::any_of(tasks.begin(), tasks.end(), [sid](const HeroTask& t) {
            return std::find(t.guests.begin(), t.guests.end(), sid) != t.guests.end();
        });
    };
    auto wanted = [&task](const Menke& m) {
        if (task.type == 1)
            return std::find(m.specialsID.begin(), m.specialsID.end(), task.condition.type) !=
                   m.specialsID.end();
        return std::find(task.condition.guests.begin(), task.condition.guests.end(), m.sid) !=
               task.condition.guests.end();
    };
    return menkeData->getMenkeList([&](const Menke& m) { return !m.isLiufang && !busy(m.sid); },
                                   [&](const Menke& a, const Menke& b) {
                                       const bool wa = wanted(a), wb = wanted(b);
                                       if (wa != wb) return wa;
                                       if (a.ALL != b.ALL) return a.ALL > b.ALL;
                                       return a.sid < b.sid;
                                   });
}

// Only hands the reply's extscore to the callback. The task list is left as it was, so the caller
// has to ask loadTasks for the started state.
void FetterData::startTask(std::int32_t taskID, const std::vector<std::int32_t>& guestIDList,
                           std::function<void(std::int32_t)> callback) {
    gameTools::sendMsg(cs_AllianceHeroTask_Start(38, taskID, guestIDList),
                       [callback = std::move(callback)](const MsgData& data) {
                           const auto* reply = msgAs<sc_AllianceHeroTask_Start>(data);
                           if (reply && callback) callback(reply->extscore);
                       });
}

// The refresh reply is not read; it only triggers a reload, and the callback runs once the new
// tasks are in place.
void FetterData::refreshTask(std::function<void()> callback) {
    gameTools::sendMsg(cs_AllianceHeroTask_Refresh(39),
                       [this, callback = std::move(callback)](const MsgData&) { loadTasks(callback); });
}

namespace {
// Adapts a callback without arguments to the message handler's form and ignores the reply.
// Activation, level-up and turn-in therefore leave the bonds and points unchanged until
// loadFetters is called again.
MsgCallback plain(std::function<void()> callback) {
    return [callback = std::move(callback)](const MsgData&) {
        if (callback) callback();
    };
}
}  // namespace

void FetterData::activate(std::int32_t fetterID, std::function<void()> callback) {
    gameTools::sendMsg(cs_HeroHouse_Study(2, fetterID), plain(std::move(callback)));
}
void FetterData::levelup(std::int32_t fetterID, std::function<void()> callback) {
    gameTools::sendMsg(cs_HeroHouse_Levelup(3, fetterID), plain(std::move(callback)));
}
void FetterData::turnIn(std::int32_t itemID, std::int32_t count, std::function<void()> callback) {
    gameTools::sendMsg(cs_HeroHouse_TurnInItem(5, itemID, count), plain(std::move(callback)));
}
void FetterData::turnInAll(std::function<void()> callback) {
    gameTools::sendMsg(cs_HeroHouse_TurnInItemAll(6), plain(std::move(callback)));
}

// Asks for the ranking and then, in its reply handler, for the turned-in items, and calls back
// once with both. If either reply is unusable the callback is not called.
void FetterData::getRankData(std::function<void(const HeroRankData&)> callback) {
    gameTools::sendMsg(cs_AllianceHeroTask_Rank(40), [callback = std::move(callback)](const MsgData& data) {
        const auto* rank = msgAs<sc_AllianceHeroTask_Rank>(data);
        if (!rank) return;
        gameTools::sendMsg(cs_HeroHouse_GetTurnInItemList(4),
                           [rank = *rank, callback](const MsgData& poolData) {
                               const auto* pool = msgAs<sc_HeroHouse_GetTurnInItemList>(poolData);
                               if (!pool) return;
                               HeroRankData out;
                               out.rank = rank;
                               // Should an item id come twice, the later count replaces the
                               // earlier one.
                               for (const p_turninitem& e : pool->list) out.items[e.sid] = e.count;
                               if (callback) callback(out);
                           });
    });
}

namespace fetterRules {

// Multiplies base score, title coefficient, squared logarithm of ALL, specialty factor and the
// first number of t_global 120, and cuts the product down. Base 10, coefficient 1.5, ALL 1000 (log
// 3, squared 9), a doubling and a factor of 1 give 10 * 1.5 * 9 * 2 = 270.
std::int64_t guestPreviewPoint(const HeroTask& task, const Menke& guest) {
    const double p1 = static_cast<double>(task.preview_baseScore);
    // The coefficient is every second number of the row: title 2200 takes position 2, title 2201
    // position 4. A title outside the row leaves the coefficient 0 and thereby the whole preview.
    const std::int64_t position = (std::int64_t{guest.title} - 2199) * 2;  // 1-based
    double p2 = 0;
    if (position >= 1 && position <= static_cast<std::int64_t>(task.preview_titileAdditions.size()))
        p2 = task.preview_titileAdditions[static_cast<std::size_t>(position - 1)];
    else
        gameTools::logError("t_global 105 has no coefficient for title " + std::to_string(guest.title) +
                            "; its preview is 0");
    if (guest.ALL <= 0) return 0;  // no logarithm: nothing to earn
    const double lg = std::log10(guest.ALL);
    // Rounds the squared logarithm to two decimals before it is multiplied, so the order of these
    // steps affects the result.
    const double p3 = std::floor(lg * lg * 100 + 0.5) / 100;
    // Type 2 tasks always double; for others the retainer has to hold the specialty the task asks
    // for.
    const bool doubled = task.type == 2 || std::find(guest.specialsID.begin(), guest.specialsID.end(),
                                                     task.condition.type) != guest.specialsID.end();
    const double p4 = doubled ? 2 : 1;
    const std::vector<double> factor = globalNumbers(120);
    // Without the row the factor is 0, and so is each preview.
    const double f = factor.empty() ? 0 : factor[0];
    return static_cast<std::int64_t>(std::floor(p1 * p2 * p3 * p4 * f));
}

// Specialties 1 to 4 map straight to texts 6018 to 6021. Higher ones take their text id from
// t_global row 2 by position, so specialty 5 reads its fifth number.
std::string specialtyName(std::int64_t specialty) {
    if (specialty >= 1 && specialty <= 4) return lang(6017 + specialty);
    // Texts 6022 and 6023 are the confidante skill lines' "+" and cost texts, so specialties 5
    // and 6 take their names where the retainers take them: the text ids of t_global row 2.
    const config::Row* row = t_global[2];
    const std::vector<std::optional<double>> ids =
        row ? splitToNumber(row->getText("value")) : std::vector<std::optional<double>>{};
    // For a specialty below 1 this wraps to a huge index; the test specialty >= 1 stands first in
    // the condition below, so it is not used.
    const std::size_t at = static_cast<std::size_t>(specialty - 1);
    const std::optional<std::int64_t> id =
        specialty >= 1 && at < ids.size() && ids[at] ? wholeOf(*ids[at]) : std::nullopt;
    if (!id) {
        gameTools::logError("no name of specialty " + std::to_string(specialty) +
                            " in t_global row 2; named empty");
        return {};
    }
    return lang(*id);
}

}  // namespace fetterRules

// ---- the readers outside the alliance ----

namespace {

// Copies a bond into the form the retainer code reads. The four bonus values are filled only when
// the bond has an addition.
MenkeFetter toMenkeFetter(const Fetter& f) {
    MenkeFetter m;
    m.id = f.id;
    m.name = f.name;
    m.level = f.level;
    m.active = f.active;
    m.unlocked = f.unlocked;
    m.guests = f.guests;
    if (f.addition) {
        m.WL = static_cast<double>(f.addition->WL);
        m.ZL = static_cast<double>(f.addition->ZL);
        m.ML = static_cast<double>(f.addition->ML);
        m.ZZ = static_cast<double>(f.addition->ZZ);
    }
    return m;
}

// The hooks look up fetterData and menkeData when they are called, not when they are installed.
// fetterInit runs the whole init, including its two requests.
void installFetterStoreHooks(StoreHooks& h) {
    h.fetterInit = [] { fetterData->init(); };
    MenkeFetterHooks& m = menkeFetterHooks.get();
    m.getFettersByGuestID = [](std::int32_t sid) {
        std::vector<MenkeFetter> out;
        for (const auto& f : fetterData->getFettersByGuestID(sid)) out.push_back(toMenkeFetter(*f));
        return out;
    };
    m.getAllAddition = [](std::int32_t sid) {
        const auto it = menkeData->menkes.find(sid);
        // An unknown retainer id or an empty entry counts as no bonus.
        return it != menkeData->menkes.end() && it->second
                   ? static_cast<double>(fetterData->getAllAddition(*it->second))
                   : 0.0;
    };
    m.isGuestsExists = [](const MenkeFetter& f) { return fetterData->isGuestsExists(f.guests); };
    m.getGuestNames = [](const MenkeFetter& f, bool coloured) {
        // A temporary bond with only its guests set is enough, as getGuestNames reads nothing else
        // from it.
        Fetter shown;
        shown.guests = f.guests;
        return fetterData->getGuestNames(shown, coloured);
    };
}

}  // namespace
GAME_STORE_HOOKS(installFetterStoreHooks);

}  // namespace game
