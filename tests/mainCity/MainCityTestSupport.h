#pragma once
// The main-city tests' fixture: the item window fixture's context (manual clock in UTC, network
// double, quiet capturing log, frame and widget helpers) with the bundle root
// tests/mainCity/fixtures/bundles (its window bundles link to the shipped ones), small tables and
// recording stand-ins for every window the city and its bars open. Every test fails when an error
// was logged that it did not expect (a node the code looks up and the shipped prefab lacks, for one).

#include "itemui/ItemUiTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/common/gameDef.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/UIBase.h"
#include "client/ui/mainCity/UIMainCity.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/mainCity/UIMainCityTop.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"
#include "platform/host/LocalStore.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace maincity {

// 2026-01-03 00:00:00 UTC; the manual clock's local time is UTC.
inline constexpr double kDay = 1767398400.0;
inline double at(int hour, int minute, int second = 0) {
    return kDay + hour * 3600.0 + minute * 60.0 + second;
}

using itemui::Opened;
using itemui::RecordWindow;

// The fields of a stage reply (7501): the wave reached, story read, no fight, the boss's life.
inline std::function<void(host::ByteBuffer&)> stageReply(std::int32_t wave, std::int64_t life) {
    return [wave, life](host::ByteBuffer& b) {
        b.WriteInt(wave);
        b.WriteByte(0);
        b.WriteLong(0);
        b.WriteLong(life);
        b.WriteLong(life);
        b.WriteShort(0);
    };
}

// Every window the city, its bars and their handlers open.
inline const std::vector<std::string>& recordedWindows() {
    static const std::vector<std::string> keys = {"UIHouse",
                                                  "UIPalaceMain",
                                                  "UIGuanqia",
                                                  "UIPaihangbangfenlei",
                                                  "UILaoFang",
                                                  "UIShengBin",
                                                  "UIDuihuan",
                                                  "UIMailList",
                                                  "UIHongBao",
                                                  "UISettings",
                                                  "UIAllianceOutside",
                                                  "UIAllianceMain",
                                                  "UIMenke",
                                                  "UIItem",
                                                  "UIRenwu",
                                                  "UIChengjiu",
                                                  "UIShangcheng",
                                                  "UIFuli",
                                                  "UIChat",
                                                  "UIYouXiGongLue",
                                                  "UIPlayerInfo",
                                                  "UIRecharge",
                                                  "UIJuqing",
                                                  "UIShuYuan"};
    return keys;
}

// The item window fixture (context, clock, network double, log capture, frame and widget
// helpers) with the city's bundle root, tables and recording windows.
class MainCityTest : public itemui::ItemUiTest {
protected:
    MainCityTest() {
        game::ensurePreloadDecoders();
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/mainCity/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        loadTables();
        for (const std::string& key : recordedWindows()) record(key, key == "UIHouse");
        game::gameDataManager->serverTime = at(10, 0);
        game::gameDataManager->playerInfo.level = 1;
        game::gameDataManager->playerInfo.grade = 1;
        game::gameDataManager->playerInfo.name = "测试官员";
    }

    // A recording window on the normal layer, so that it covers the city as a real one does.
    void record(const std::string& key, bool singleton = false) {
        game::UIConfig->add(
            key, {.resName = "uiProbe", .uiLayerType = game::UILayerType::Normal, .singleton = singleton},
            [log = opened] { return std::make_shared<RecordWindow>(log); });
    }

    static void loadTables() {
        using game::dataConfigMgr::loadTableJson;
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [9700, "已开启"], [9731, "红颜开启"], [9734, "牢房开启"], [9735, "6级开启"], [9736, "衙门开启"],
            [9737, "17级开启"], [9738, "13级开启"], [9739, "31级开启"], [9740, "28级开启"], [9741, "36级开启"],
            [9742, "流放开启"], [9745, "8级开启"], [9748, "60级开启"], [9904, "联盟成员可以互相帮助。"],
            [9905, "关卡中击败敌人可获得政绩。"], [14709, "你已被请离联盟"], [14712, "联盟已解散"],
            [14713, "联盟状态异常："], [30005, "%s亿"], [30006, "%s万"], [30591, "找不到节点:"],
            [30592, "找不到组件:"], [30594, "事件键无效:"], [35575, "游戏攻略"], [36301, "府邸"], [36303, "书院"],
            [50001, "县令"], [50002, "知府"]]})"));
        ASSERT_TRUE(loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [18, "<color=#15BF0F>%s</color>"], [19, "<color=#FF4B4B>%s</color>"], [21, "12,0;14,0;20,0;21,0"],
            [96, "9904,9905"], [133, "2026-01-03 12:00:00,2026-01-03 14:01:00"]]})"));
        ASSERT_TRUE(
            loadTableJson("t_systemOpen", R"({"columns": ["n_sid", "n_conditionType", "n_value", "n_desc"],
            "rows": [[101, 1, -1, 9700], [102, 1, -1, 9700], [103, 10, 8, 9745], [104, 1, -1, 9700],
            [105, 1, -1, 9700], [106, 1, -1, 9700], [107, 1, -1, 9700], [108, 1, -1, 9700], [109, 1, -1, 9700],
            [110, 1, -1, 9700], [111, 1, -1, 9700], [112, 1, -1, 9700], [116, 2, 1, 9731], [119, 10, 28, 9740],
            [120, 10, 6, 9735], [121, 10, 17, 9737], [122, 10, 13, 9738], [123, 10, 31, 9739],
            [124, 10, 36, 9741], [125, 7, 31, 9742], [126, 7, 10, 9736], [127, 8, 1, 9734], [131, 10, 13, 9738],
            [132, 1, -1, 9700], [133, 1, -1, 9700], [136, 10, 60, 9748]]})"));
        ASSERT_TRUE(loadTableJson("t_government", R"({"columns": ["n_sid", "n_officeName", "officerImg"],
            "rows": [[1, 50001, "officer_1"], [17, 50002, "officer_17"], [18, 50002, "officer_18"]]})"));
        ASSERT_TRUE(loadTableJson("t_dayTask", R"({"columns": ["n_sid", "n_kind", "n_need"], "rows": [
            [1, 1, 12], [2, 2, 12]]})"));
        ASSERT_TRUE(loadTableJson("t_dayTaskChest", R"({"columns": ["n_sid", "n_need"], "rows": [
            [10, 10], [30, 30], [60, 60]]})"));
    }

    // Runs frames until `seconds` of frame time have passed.
    void run(double seconds, double dt = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    // Opens the city with its shipped prefab and runs its start and its bars' starts.
    std::shared_ptr<game::UIMainCity> openCity() {
        auto w = std::dynamic_pointer_cast<game::UIMainCity>(game::uiMgr->openUI("UIMainCity", true));
        frames(2);
        return w;
    }
    std::vector<std::string> openedKeys() const {
        std::vector<std::string> out;
        for (const Opened& o : *opened) out.push_back(o.key);
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& call : game::uiHookLog->calls())
            if (call.hook == game::uiHookName::kAlert) out.push_back(call.text);
        return out;
    }

    bool shown(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = node(w, path);
        return o && o->activeSelf();
    }
};

}  // namespace maincity
