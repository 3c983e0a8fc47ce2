/*
 * Puts a logged-in role, the two real windows and a known set of tables in place, then gives tests
 * short helpers to drive the windows and read back what they show. The constructor sets the bundle
 * roots, registers the windows, loads the tables and fills in the role; a test then opens the hub
 * with openHub, switches with tabTap and reads the tabs, centre nodes, warnings or queued award
 * toasts. That state lives in the game's shared objects, since the fixture adds no fields of its
 * own. Tables and registrations must be in place before a window opens.
 */
#pragma once
// The welfare and shop tests' fixture: the main-city fixture (context, manual clock in UTC,
// network double, capturing log, recording windows) with the bundle root tests/welfare/fixtures
// (links to the shipped hub and shop prefabs and their large images), the real hub and shop in
// place of their recording stand-ins, the shipped welfare table and small text, prize, VIP and
// feature tables; the hub's card, first-charge and VIP reward panels are the real ones. Every
// test fails on an error it did not expect.

#include "mainCity/MainCityTestSupport.h"
#include "support/WindowProbe.h"

#include "client/dataConfig/tables.h"
#include "client/message/shop/shopMsgs.h"
#include "client/message/welfare/welfareMsgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/shop/UIShangcheng.h"
#include "client/ui/welfare/UIFuli.h"
#include "client/ui/welfare/welfarePanel.h"
#include "platform/host/UIList.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace welfaretest {

using itemui::AwardFields;
using itemui::writeAward;
using maincity::at;
using maincity::kDay;

// A file that cannot be opened gives an empty string and no error, so a wrong path shows only when
// the text is parsed.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WelfareTest : public maincity::MainCityTest {
protected:
    WelfareTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/welfare/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        using game::UILayerType::Popup;
        // The registry key and the resource name differ in case: openHub asks for "UIFuli", while
        // the prefab is "uiFuli".
        game::UIConfig->add("UIFuli", {.resName = "uiFuli", .uiLayerType = Popup, .scale = "nodeWindow"},
                            [] { return std::make_shared<game::UIFuli>(); });
        game::UIConfig->add("UIShangcheng",
                            {.resName = "uiShangcheng", .uiLayerType = Popup, .scale = "nodeWindow"},
                            [] { return std::make_shared<game::UIShangcheng>(); });
        for (const char* key :
             {"uiPopupMultipleBuy", "uiPopupTwoButtons", "uiPopupWarning", "uiPopupIconAward"})
            record(key);
        // The loading sits in its own void function because gtest's ASSERT macros return from the
        // function they are in and cannot be used in a constructor. A failed one ends the loading
        // there, and the constructor still runs on.
        loadWelfareTables();
        game::gameDataManager->isLoggedIn = true;
        // Larger than 32 bits can hold (4,294,967,295), so code that narrows the role id changes
        // it.
        game::gameDataManager->playerInfo.id = 9'000'000'000'123;
    }

    static void loadWelfareTables() {
        using game::dataConfigMgr::loadTableJson;
        ASSERT_TRUE(loadTableJson("t_systemOpen",
                                  readFile(std::string(GAME_SOURCE_DIR) + "/data/config/t_systemOpen.json")));
        ASSERT_TRUE(
            loadTableJson("t_fuli", readFile(std::string(GAME_SOURCE_DIR) + "/data/config/t_fuli.json")));
        // Only these texts exist in the tests; a window that needs another id needs a row here.
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [9700, "已开启"], [9731, "拥有1位红颜后开启"], [9745, "达到8级后开启"], [9701, "红颜"], [9715, "书院"],
            [9761, "传唤红颜、赏赐礼物，提升亲密与魅力"], [9775, "门客入书院学习，提升书籍经验"], [9800, "每日签到"], [9801, "功能开启"], [9803, "年卡"], [9804, "神迹"], [9805, "首充礼包"],
            [9806, "官方群"], [9820, "次日登录"], [9830, "签到"], [9831, "功能"], [9833, "年卡"], [9834, "神迹"],
            [9835, "首充"], [9836, "官方群"], [9849, "次日礼"], [19016, "天书卡"], [19017, "指环卡"], [19018, "属性卡"],
            [19019, "衣服买断"], [19020, "魅力买断"], [19116, "天书"], [19117, "指环"], [19118, "属性"], [19119, "衣服"],
            [19120, "魅力"], [30005, "%s亿"], [30006, "%s万"], [30019, "错误码："], [30050, "元宝不足"], [30103, "%s"],
            [30294, "已售罄"], [30414, "<color=#FF4B4B>"], [30415, "开启后："], [30416, "<color=#15BF0F>已开启："],
            [30417, "官方玩家群："], [30418, "群号%s已复制"], [30421, "每日次数："], [30422, "神迹效果："],
            [30500, "剩余次数："], [30501, "专享"], [30502, "永久有效"], [30503, "剩余时间："], [30521, "次"],
            [30591, "找不到节点:"], [30592, "找不到组件:"], [30594, "事件键无效:"], [30648, "原价"], [30649, "%s折"],
            [30827, "可以领取次日登录奖励了"], [30828, "创建角色的次日即可领取"], [30829, "距离领取还有：%s"],
            [13610, "%s元宝"], [35006, "领取"], [35008, "已领取"], [35444, "立即购买"], [35445, "特惠价"],
            [36019, "本月已补签%s次，累计奖励已全部达成"], [36020, "VIP%s双倍"], [36021, "第%s天"],
            [36022, "本月已签到%s天，累计签到%s天"], [36023, "本月已补签%s次，再签到%s天可领取累计奖励"],
            [36024, "是否花费%s元宝补签一天？"], [36026, "累计%s天"], [40156, "购买后立即生效"],
            [9600, "经商神迹"], [9601, "书院神迹"], [9650, "十倍银两"], [9651, "三倍经验"],
            [13859, "首充豪礼"], [14374, "购买指环卡"], [14375, "立即购买"], [14378, "购买衣服买断"],
            [14379, "购买魅力买断"], [35562, "购买年卡"], [13871, "已激活"], [13860, "前往充值"], [13753, "领取"]]})"));
        // In row 97 the 7th pair names prize 700 and the 15th prize 701; both must have a row in
        // t_prize below.
        ASSERT_TRUE(loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [16, "atlas_item,item_box001,item_box002,item_box003,item_box004,item_box005,item_box006"],
            [55, "30"], [56, "365"], [96, "9904,9905"], [97, "0,0;0,0;0,0;0,0;0,0;0,0;700,0;0,0;0,0;0,0;0,0;0,0;0,0;0,0;701,2"],
            [98, "50,100,200"]]})"));
        // Every day's prize is 30 gold; the cumulative rewards give money.
        std::string prizes = R"({"columns": ["n_sid", "n_gold", "n_money", "nl_items"], "rows": [)";
        // Adds 31 rows, 100 to 130, each ending in a comma, so the JSON stays valid only because
        // the 700 and 701 rows follow.
        for (int d = 100; d <= 130; ++d) prizes += "[" + std::to_string(d) + ", 30, 0, []], ";
        prizes += R"([700, 0, 5000, []], [701, 0, 9000, []]]})";
        ASSERT_TRUE(loadTableJson("t_prize", prizes));
        // Levels 0 and 1 have 1 in each column, levels 2 and 3 have 2, so going from 1 to 2 is the
        // step that changes a count.
        ASSERT_TRUE(
            loadTableJson("t_vip", R"({"columns": ["n_sid", "n_miracleTenBusiness", "n_miracleSchoolLearn",
            "n_miracleMenkeUpLevel", "n_miracleChildrenUpLevel", "n_miracleWorshipGold", "n_miracleWifeWelfare"],
            "rows": [[0, 1, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1, 1], [2, 2, 2, 2, 2, 2, 2], [3, 2, 2, 2, 2, 2, 2]]})"));
        // The numbers after the id are t_language ids: row 1 points to 9600 and 9650, which must
        // stay in that table.
        ASSERT_TRUE(
            loadTableJson("t_miracle", R"({"columns": ["n_sid", "n_name", "n_desc", "n_tips"], "rows": [
            [1, 9600, 9650, 9650], [2, 9601, 9651, 9651]]})"));
    }

    // Null when the window opened is not the real UIFuli, so callers check the result before using
    // it.
    std::shared_ptr<game::UIFuli> openHub(int sid) {
        auto hub = std::dynamic_pointer_cast<game::UIFuli>(game::uiMgr->openUIWith("UIFuli", true, sid));
        frames(2);
        return hub;
    }
    // Null both for a missing node and for a node without a list component. The pointer does not
    // own the list.
    host::UIList* list(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = node(w, path);
        return o ? o->getComponent<host::UIList>() : nullptr;
    }
    // The labels of the strip's tabs, in order.
    std::vector<std::string> tabLabels(game::UIFuli& hub) {
        std::vector<std::string> out;
        host::UIList* strip = list(hub, "nodeWindow/listTab");
        // Without a strip the loop never runs, so an empty result can mean a missing strip as well
        // as one with no tabs.
        for (std::size_t i = 0; strip && i < strip->getItemCount(); ++i)
            out.push_back(text(hub, "txtName", strip->getItem(i)->go.get()));
        return out;
    }
    // The centre nodes that show.
    std::vector<std::string> shownCentre(game::UIFuli& hub) {
        std::vector<std::string> out;
        engine::GameObject* centre = node(hub, "nodeWindow/nodeCenter");
        // Both branches must have one type, so a missing centre yields an empty list of the type
        // children() returns. decltype does not evaluate its operand, so the null pointer is not
        // read there. Only direct children are listed.
        for (const auto& child : centre ? centre->children() : decltype(centre->children()){})
            if (child->activeSelf()) out.push_back(child->name());
        return out;
    }
    // Takes the position in the strip, not a welfare id. A failed assertion ends this helper only,
    // and the calling test goes on.
    void tabTap(game::UIFuli& hub, std::size_t index) {
        host::UIList* strip = list(hub, "nodeWindow/listTab");
        ASSERT_TRUE(strip && strip->getItem(index));
        ASSERT_TRUE(tapIn(strip->getItem(index)->go.get(), "imgBg"));
        frame();
    }
    // The last warning toast shown, "" when none.
    std::string lastWarning() const {
        const auto shown = itemui::ItemUiTest::toasts();
        return shown.empty() ? std::string() : shown.back();
    }
    static void setState(int key, std::int32_t value) {
        game::gameDataManager->setPlayerStatesByKey(key, value);
    }
    // The toasts queued, as (type, num).
    static std::vector<std::pair<int, std::int64_t>> iconToasts() {
        std::vector<std::pair<int, std::int64_t>> out;
        // Copies the entries and leaves them queued, so a second call reports them again unless
        // something took them out meanwhile.
        for (const auto& e : game::iconAwardQueue->cache) out.emplace_back(e.type, e.num);
        return out;
    }
};

}  // namespace welfaretest
