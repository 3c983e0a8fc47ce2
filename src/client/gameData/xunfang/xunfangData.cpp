/*
 * Keeps the client's picture of visit stamina and fortune in step with the server. Each state
 * received is turned by load into two start times on the engine clock, from which the countdown
 * and the due check work without further messages. init reads the period lengths and has to run
 * before load, which measures back from them. refreshTimeData asks for a new state through the
 * back-off in check_, and the reply goes through load again.
 */
#include "client/gameData/xunfang/xunfangData.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr int kAutoFoodState = 10014;
constexpr int kAutoMoneyState = 10015;

// A row that is not exactly one positive number is logged and gives 0, which refreshTimeData takes
// as a period that is never due.
double globalSeconds(std::int64_t row) {
    const std::string_view text = dataConfigMgr::getGlobalConfigData(row);
    const auto pieces = splitToNumber(text);
    if (pieces.size() != 1 || !pieces[0] || *pieces[0] <= 0) {
        gameTools::logError("visits: t_global " + std::to_string(row) + " is no period in seconds: \"" +
                            std::string(text) + "\"");
        return 0;
    }
    return *pieces[0];
}

// A missing state counts as off, as does a value other than 1.
bool stateOn(int key) {
    const std::optional<std::int32_t> v = gameDataManager->getPlayerStatesByKey(key);
    return v && *v == 1;
}

std::size_t randomBelow(std::size_t n) {
    static thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

}  // namespace

double XunfangData::now() const {
    return engine::frameClock->realtimeSinceStartup();
}

void XunfangData::init() {
    powerIncTime = globalSeconds(39);
    fotuneIncTime = globalSeconds(45);
    isAutoMoney = stateOn(kAutoMoneyState);
    isAutoFood = stateOn(kAutoFoodState);
    isAutoXunfang = false;
    isAutoRecover = false;
    check_.reset();
}

void XunfangData::load(const XunfangState& data) {
    const double t = now();
    // The server sends the seconds left, while the model stores when the period began. With a
    // period of 1800 and 600 left, 1200 have passed, so powerTime is t - 1200 and getLastTime
    // starts at 600. When nothing is left, the period is taken to begin now.
    const double powerElapsed = data.xfcd > 0 ? powerIncTime - data.xfcd : 0;
    const double fotuneElapsed = data.yscd > 0 ? fotuneIncTime - data.yscd : 0;
    power = data.count;
    powerMax = data.maxCount;
    powerTime = t - powerElapsed;
    fotune = data.fortune;
    fotuneTime = t - fotuneElapsed;
    gameDataManager->buildRedDot.xuanfang = power > 0;
}

void XunfangData::reload(std::function<void(int)> callback) {
    gameTools::sendMsg(cs_xunfangGET_INFO(1), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_xunfangGET_INFO>(d);
        if (!reply) return;
        xunfangData->load(reply->state);
        if (callback) callback(0);
    });
}

double XunfangData::getLastTime() const {
    return powerIncTime - (now() - powerTime);
}

void XunfangData::refreshTimeData() {
    const double t = now();
    if (!check_.mayAsk(t, "visits")) return;
    const bool powerDue = powerIncTime > 0 && t - powerTime >= powerIncTime;
    const bool fotuneDue = fotuneIncTime > 0 && t - fotuneTime >= fotuneIncTime;
    if (!powerDue && !fotuneDue) return;
    // The serial ties the answer to this request, so an answer to an abandoned check is not
    // counted for a newer one.
    const std::uint64_t serial = check_.sent(t);
    gameTools::sendMsg(
        cs_xunfangGET_INFO(1),
        [serial](const MsgData& d) {
            XunfangData& m = xunfangData.get();
            if (const auto* reply = msgAs<sc_xunfangGET_INFO>(d)) m.load(reply->state);
            m.check_.succeeded(serial);
        },
        [serial](const MsgData& d) {
            ProtocolManager::failedFuncCommon(d);
            XunfangData& m = xunfangData.get();
            m.check_.refused(serial, m.now());
        });
}

std::optional<XunfangData::RandomResult> XunfangData::getRandomResult(
    const std::function<std::size_t(std::size_t)>& draw) const {
    struct Kept {
        const config::Row* building;
        std::vector<const config::Row*> roles;
    };
    std::vector<Kept> kept;
    for (const config::Row& building : t_xunFangBuilding->rows()) {
        Kept k{&building, {}};
        const config::NumList roles = building.getNumList("roles");
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const config::Row* role = t_xunFangRole[roles.intAt(i)];
            if (role && role->getInt("type") == 0) k.roles.push_back(role);
        }
        if (!k.roles.empty()) kept.push_back(std::move(k));
    }
    if (kept.empty()) {
        gameTools::logError("visits: no building of t_xunFangBuilding has a townsperson");
        return std::nullopt;
    }
    // Clamps a draw of n or more to the last index. Neither list drawn from is empty here, so n -
    // 1 cannot wrap around.
    auto pick = [&draw](std::size_t n) { return std::min(draw ? draw(n) : randomBelow(n), n - 1); };
    // The building is drawn first, then one of its own people, so a role's chance depends on its
    // building. With two buildings of 1 and 4 people, the single one comes up with 1/2, each of
    // the others with 1/8.
    const Kept& b = kept[pick(kept.size())];
    return RandomResult{b.building, b.roles[pick(b.roles.size())]};
}

void addUnlockWifeFeeling(std::int64_t hongyanId) {
    for (p_wife_nocollect& w : gameDataManager->playerInfo.nocollectwifeList)
        if (w.sid == hongyanId) ++w.feeling;
}

namespace {
void installXunfangStoreHooks(StoreHooks& h) {
    h.xunfangInit = [] { xunfangData->init(); };
}
}  // namespace
GAME_STORE_HOOKS(installXunfangStoreHooks);

}  // namespace game
