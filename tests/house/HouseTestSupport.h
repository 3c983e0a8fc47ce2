#pragma once
// The residence tests' fixture: the main-city fixture (context, clock, network double, log
// capture, recording windows) with the residence's own class and shipped prefab in place of the
// recording stand-in, the bundle root tests/house/fixtures/bundles (links to the shipped
// bundles) and the tables the residence reads. Every test fails when an error was logged that it
// did not expect (a node the code looks up and the shipped prefab lacks, for one).

#include "mainCity/MainCityTestSupport.h"

#include "client/gameData/house/houseData.h"
#include "client/ui/house/UIHouse.h"
#include "platform/host/UIList.h"

#include <string>
#include <vector>

namespace house {

using game::UIHouse;

inline constexpr const char* kNpc = "Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/";
inline std::string npc(const std::string& entry, const std::string& part = "") {
    return std::string(kNpc) + entry + (part.empty() ? "" : "/" + part);
}
inline constexpr const char* kList = "nodeView/nodeActivity/listActivity";

class HouseTest : public maincity::MainCityTest {
protected:
    HouseTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/house/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        game::UIConfig->add("UIHouse", {.resName = "uiHouse"}, [] { return std::make_shared<UIHouse>(); });
        for (const char* key :
             {"UIJingYing", "UIZhengWu", "UIZhuxianrenwu", "UIHuodongXianshiVip", "UIGoldPig", "UIMeiRiLiBao",
              "UIFuliChouKa", "UIDWzhengduoEnter", "UIChongBangMain", "UIYaohouRukou", "UIXianShiLiBao"})
            record(key);
        loadHouseTables();
        game::houseHooks.get() = {};
        game::installHouseRoutes();  // the framework load step of the shipped client
    }

    static void loadHouseTables() {
        using game::dataConfigMgr::loadTableJson;
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [6200, "管家"], [6201, "师爷"], [6202, "红颜"], [6203, "子嗣"], [6204, "媒婆"],
            [6205, "产业待打理"], [6206, "政务待处理"], [6207, "红颜等候"], [6208, "子嗣待培养"],
            [6209, "有人提亲"], [6210, "换衣坊"], [6211, "亲家"], [6212, "亲家来信"], [9700, "已开启"], [9731, "红颜开启"], [9732, "两位红颜开启"],
            [9733, "子嗣成年开启"], [9734, "牢房开启"], [9746, "十六位红颜开启"], [9747, "40级开启"],
            [14007, "该活动已结束"], [15265, "官品不足"], [16601, "官品达到五品后开启"], [17948, "砸金猪"],
            [30005, "%s亿"], [30006, "%s万"], [30591, "找不到节点:"], [30592, "找不到组件:"], [30594, "事件键无效:"],
            [35575, "游戏攻略"], [40001, "初入仕途"], [40002, "再接再厉"], [50001, "县令"]]})"));
        ASSERT_TRUE(loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [18, "<color=#15BF0F>%s</color>"], [19, "<color=#FF4B4B>%s</color>"], [21, "12,0;14,0"],
            [33, "<b>%s</b>"], [96, "9904"], [133, "2026-01-03 12:00:00,2026-01-03 14:01:00"],
            [135, "2026-01-01 00:00:00,2026-01-03 23:59:59"], [136, "npc_guanjia_chunjie"], [137, "0"], [138, ""],
            [139, "0"], [140, "0"], [141, "0"], [142, "0"], [143, "huanyifang_chunjie"], [144, "1"], [145, "1"],
            [146, "0"]]})"));
        ASSERT_TRUE(
            loadTableJson("t_systemOpen", R"({"columns": ["n_sid", "n_conditionType", "n_value", "n_desc"],
            "rows": [[101, 1, -1, 9700], [114, 1, -1, 9700], [115, 1, -1, 9700], [116, 2, 1, 9731],
            [117, 2, 2, 9732], [118, 4, 1, 9733], [120, 10, 6, 9700], [121, 10, 17, 9700], [127, 8, 1, 9734],
            [129, 2, 16, 9746], [130, 10, 40, 9747]]})"));
        ASSERT_TRUE(loadTableJson("t_mainTask", R"({"columns": ["n_sid", "n_index", "n_name", "n_needValue"],
            "rows": [[1, 1, 40001, 3], [2, 2, 40002, 5000000000]]})"));
        ASSERT_TRUE(loadTableJson("t_activity", R"({"columns": ["n_id", "n_type", "n_union", "icon",
            "n_isShowEff", "n_name"], "rows": [[2001, 2, 1, "icon_chongbang", 1, 17948],
            [3001, 11, 0, "icon_yaohou", 0, 17948]]})"));
    }

    // Opens the residence (shipped prefab, real class) and runs its start and its bars' starts.
    std::shared_ptr<UIHouse> openHouse() {
        game::uiMgr->openUI("UIHouse", true);
        frames(2);
        return game::uiMgr->getUIAs<UIHouse>("UIHouse");
    }
    // The strip's cells in order.
    std::vector<engine::GameObject*> cells(UIHouse& h) {
        std::vector<engine::GameObject*> out;
        auto* list = h.getCom<host::UIList>(kList);
        if (!list) return out;
        for (std::size_t i = 0; i < list->getItemCount(); ++i)
            if (host::UIListItem* item = list->getItem(i)) out.push_back(item->go.get());
        return out;
    }
    std::string cellIcon(engine::GameObject* cell) {
        engine::GameObject* icon = cell ? cell->find("btnIcon") : nullptr;
        auto* image = icon ? icon->getComponent<engine::Image>() : nullptr;
        return image ? image->sprite : std::string("?");
    }
    static void setIcons(std::vector<game::ActivityIconEntry> list) {
        game::houseHooks->getAllActivityIconData = [list] { return list; };
    }

public:
    static void setWives(std::size_t n) {
        game::gameDataManager->playerInfo.wifeList.assign(n, game::p_wife{});
    }
};

}  // namespace house
