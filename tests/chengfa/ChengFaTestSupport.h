#pragma once
// The punishment windows on their shipped prefabs: the activity windows' context (UTC+8, the
// shipped tables) with the punishment activity 1 listed, the count picker recorded, and helpers
// that set the clock to a local time of the day and hold punishment items.

#include "activity/ActivityWindowTestSupport.h"

#include "client/gameData/itemData.h"
#include "client/message/activity/activityMsgs.h"
#include "client/ui/popup/popupCountPicker.h"

#include "client/dataConfig/dataConfigMgr.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace chengfatest {

class ChengFaWindowTest : public activitytest::ActivityWindowTest {
protected:
    // 2023-11-15 00:00:00 at UTC+8.
    static constexpr double kMidnight = 1'699'977'600.0;

    ChengFaWindowTest() {
        record("uiPopupMultipleUse");
        game::gameDataManager->playerInfo.grade = 1;
        game::itemData->loadAll(std::span<const game::p_item>{}, std::span<const game::p_equipment>{});
        listPunishment(1, 1, 500'000);
    }

    static void listPunishment(std::int32_t sid, std::int16_t state, std::int64_t blood, bool flag = false) {
        game::p_chengfa_activity e;
        e.sid = sid;
        e.startTime = kNowMs - 86'400'000LL;
        e.accountTime = kNowMs + 172'800'000LL;
        e.endTime = kNowMs + 259'200'000LL;
        e.curState = state;
        e.curBlood = blood;
        e.cangetrankaward = flag;
        game::activityStore->activityData.chengfalist = {e};
    }
    game::p_chengfa_activity& entry() { return game::activityStore->activityData.chengfalist.front(); }

    static void at(int hour, int minute, int second = 0) {
        game::gameDataManager->serverTime = kMidnight + hour * 3600 + minute * 60 + second;
    }
    // Reloads t_activity with row `id`'s `union` set to `kind`.
    static bool setUnion(std::int64_t id, std::int64_t kind) {
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_activity.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json table = nlohmann::json::parse(text.str());
        for (nlohmann::json& row : table.at("rows"))
            if (row.at(0) == id) row.at(3) = kind;
        return game::dataConfigMgr::loadTableJson("t_activity", table.dump());
    }
    static void hold(std::int32_t sid, std::int64_t count) { ASSERT_TRUE(game::itemData->add(sid, count)); }

    // The confirm of the last count picker with a count.
    void pick(std::int64_t count) {
        auto pickers = openedOf("uiPopupMultipleUse");
        ASSERT_FALSE(pickers.empty());
        (*game::popupArgs::at<game::PopupCountCallback>(pickers.back().args, 2))(std::any(), count);
    }
    std::int64_t pickerMax() {
        auto pickers = openedOf("uiPopupMultipleUse");
        return pickers.empty() ? -1 : game::popupArgs::integer(pickers.back().args, 4).value_or(-1);
    }

    template <class W>
    std::shared_ptr<W> open(const std::string& key, game::OpenArgs args) {
        auto w = std::dynamic_pointer_cast<W>(game::uiMgr->openUI(key, true, std::move(args)));
        frame();
        return w;
    }
};

}  // namespace chengfatest
