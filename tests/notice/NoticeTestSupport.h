#pragma once
// The item window fixture (context, manual clock, network double, log capture, frame and widget
// helpers) with the bundle root tests/notice/fixtures/bundles (links to the shipped window
// bundles), the texts these windows show, recording stand-ins for the windows they open, the
// alerts of the common failure handler, and the device's time zone pinned to UTC+8 so that a day
// stamp's calendar day is not the UTC one.

#include "itemui/ItemUiTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "platform/host/LocalStore.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace noticetest {

using itemui::Opened;

// 2026-01-03 00:00:00 local time (UTC+8), as seconds since the epoch.
inline constexpr double kLocalMidnight = 1767369600.0;
inline double localTime(int day, int hour, int minute = 0) {
    return kLocalMidnight + day * 86400.0 + hour * 3600.0 + minute * 60.0;
}

class NoticeTest : public itemui::ItemUiTest {
protected:
    NoticeTest() {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        setenv("TZ", "CST-8", 1);
        tzset();
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/notice/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        loadTexts();
        for (const char* key : {"UIHuodongXianshiDenglu", "UIShouChongPreview", "UIFuli",
                                "UIRechargeActivity", "UIJuqing", "uiPopupIconAward"})
            record(key);
        game::uiHooks->alert = [this](const std::string& text) { alerts.push_back(text); };
        game::gameDataManager->playerInfo.name = "李大人";
        game::gameDataManager->playerInfo.serverId = 3;
        game::gameDataManager->playerInfo.id = 9007199254740993;
        game::gameDataManager->serverTime = localTime(0, 10);
    }
    ~NoticeTest() override {
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Puts back the shipped row of a window that the item fixture replaced by a recording one.
    static void restoreRow(const std::string& key) {
        const game::UIConfigTable shipped;
        ASSERT_TRUE(shipped.find(key)) << key;
        *game::UIConfig->findMutable(key) = *shipped.find(key);
    }

    static void loadTexts() {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_shieldWord", R"({"words": ["官方"]})"));
        ASSERT_TRUE(
            game::dataConfigMgr::loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [30591, "找不到节点:"], [30592, "找不到组件:"], [30593, "找不到特效:"], [30594, "事件键无效:"],
            [6070, "设置"], [6072, "账号"], [6073, "名字："], [6074, "编号："], [6075, "服务器："],
            [6076, "版本号："], [6077, "用户中心"], [6078, "切换账号"], [6079, "客服"], [6080, "兑换码"],
            [6081, "音效"], [6082, "联系客服"], [6083, "确定"], [6084, "兑换码"], [6085, "兑换"],
            [6086, "请输入兑换码"], [9000, "请输入兑换码"], [9003, "名字不能超过7个字"], [13904, "总资质：%s"],
            [30019, "错误码："], [30142, "客服QQ：%s\n客服微信：%s"], [30143, "已复制到剪贴板"],
            [30213, "名字不能为空"], [30214, "名字不能包含空格或非法字符"], [30291, "改名成功"],
            [501, "林黛玉"], [502, "妾身初来乍到"], [503, "才女"], [504, "金陵才女，诗书双绝"],
            [8001, "张三"]]})"));
    }

    // The windows opened by the chain, in order, and their first argument as an int when it is one.
    std::vector<std::string> openedKeys() const {
        std::vector<std::string> out;
        for (const Opened& o : *opened) out.push_back(o.key);
        return out;
    }

    std::vector<std::string> alerts;

private:
    std::optional<std::string> oldTz_;
};

}  // namespace noticetest
