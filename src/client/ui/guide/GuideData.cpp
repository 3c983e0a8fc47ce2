#include "client/ui/guide/GuideData.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/common/hooks.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/player/playerMsgs.h"
#include "client/ui/UIGuide.h"

#include <cstdint>
#include <limits>

namespace game {

namespace {

std::shared_ptr<UIGuide> overlay() {
    return uiMgr->getUIAs<UIGuide>("UIGuide");
}

// Runs one of the driver's calls; a configuration error stops that call and is logged.
template <class F>
void guarded(std::string_view what, F&& body) {
    try {
        body();
    } catch (const GuideError& e) {
        gameTools::logError(std::string(what) + ": " + e.what());
    }
}

}  // namespace

void GuideData::init() {
    guides.clear();
    windows.clear();
    guide.reset();
    inited_ = true;
    const config::Table* table = t_guide.get();
    if (!table) return;
    CommandData& commands = guideCommands();
    for (const config::Row& row : table->rows()) {
        try {
            auto step = std::make_shared<Guide>(row, commands);
            windows[step->window][step->sid] = step;
            guides[step->sid] = std::move(step);
        } catch (const GuideError& e) {
            gameTools::logError("guide config error in row " + std::to_string(row.key()) + ": " + e.what());
        }
    }
}

void GuideData::loadStatus(const std::vector<p_player_states>& list) {
    // A return to login that did not pass the exit flow (a reconnect given up, a forced logout)
    // may have left the pause set and a step on the overlay: a new login starts clean.
    paused = false;
    if (auto o = overlay()) o->hide();
    init();
    for (const p_player_states& state : list) {
        const auto it = guides.find(state.key);
        if (it != guides.end()) it->second->status = GuideStatus::Complete;
    }
}

void GuideData::saveStatus(const std::vector<int>& sids) {
    std::vector<std::int32_t> pairs;
    for (int sid : sids) {
        // The login record reads client-state keys as 16-bit numbers: a larger sid would come
        // back as another key, so it is not stored.
        if (sid <= 0 || sid > std::numeric_limits<std::int16_t>::max()) {
            gameTools::logError("guide save: sid " + std::to_string(sid) +
                                " does not fit a client-state key");
            continue;
        }
        pairs.push_back(sid);
        pairs.push_back(1);
    }
    if (pairs.empty()) return;
    gameTools::sendMsg(cs_playerSET_CLIENT_STATES(6, pairs), [](const MsgData&) {});
}

void GuideData::pause() {
    paused = true;
}

void GuideData::resume() {
    paused = false;
    update();
}

void GuideData::update() {
    if (paused || !guide) return;
    guarded("guide update", [this] {
        guide->update();
        while (guide && guide->isFinish()) nextUnchecked();
    });
}

void GuideData::next() {
    guarded("guide next", [this] { nextUnchecked(); });
}

void GuideData::nextUnchecked() {
    const GuidePtr finished = guide;
    GuidePtr follower;
    for (int sid : finished->next) {
        const auto it = guides.find(sid);
        if (it != guides.end() && it->second->status == GuideStatus::Enable) {
            follower = it->second;
            break;
        }
    }
    if (!finished->next.empty() && !follower) {
        // Kept current, the finished step would raise this at every frame and hold the overlay
        // for ever: the chain ends here instead, as if it had no follower.
        gameTools::logError("guide config error sid=" + std::to_string(finished->sid));
    }
    if (!follower) {
        guide.reset();
        if (auto o = overlay()) o->hide();
        checkActivable();
        return;
    }
    guide = follower;
    guide->update();
}

void GuideData::checkActivable() {
    if (paused || !gameDef->GuideEnable || guide) return;
    std::shared_ptr<UIBase> top = uiMgr->getTopUI();
    if (!top || !top->_started) return;
    const GameDataManager& store = gameDataManager.get();
    if (!store.isLoggedIn || !store.getPlayerClientStateByKey(EClientStates::KaiChangDongHua)) return;
    const auto it = windows.find(top->uiName);
    if (it == windows.end()) return;
    guarded("guide start check", [&] {
        for (const auto& [sid, step] : it->second) {
            if (step->status != GuideStatus::Enable) continue;
            step->check();
            if (step->isActive()) {
                guide = step;
                guide->update();
                while (guide && guide->isFinish()) nextUnchecked();
                return;
            }
        }
    });
}

void GuideData::onClick(engine::GameObject& node) {
    if (paused || !guide || guide->status != GuideStatus::Click) return;
    if (auto o = overlay(); o && o->isOwnLayer(node)) return;
    guide->waitingClick = false;
}

void GuideData::clear() {
    guide.reset();
    if (auto o = overlay()) o->hide();
}

}  // namespace game
