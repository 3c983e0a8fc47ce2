/*
 * Brings up the task windows on fixture data and lets a test read back what they show and what
 * they send. The TaskTest constructor points the loaders at the fixture bundles, registers the
 * windows and loads the tables, and only then initialises the achievement data. A test fills the
 * shared task store directly with setDay, or sends a push through the network double, and then
 * looks at the cells of the window. An outgoing request is checked by comparing lastSent with
 * request, which has to happen before another send changes the unique id.
 */
#pragma once
// The task tests' fixture: the main-city fixture (context, clock, network double, capturing log,
// recording windows, the city and its bars) with the bundle root tests/task/fixtures/bundles
// (links to the shipped prefabs), the real task windows in place of their recording stand-ins,
// and small daily-task, chest, main-task, achievement, prize and text tables. Every test fails
// when an error was logged that it did not expect.

#include "mainCity/MainCityTestSupport.h"

#include "client/gameData/task/taskStore.h"
#include "client/message/achievement/achievementMsgs.h"
#include "client/message/task/taskMsgs.h"
#include "client/ui/task/UIChengjiu.h"
#include "client/ui/task/UIRenwu.h"
#include "client/ui/task/UIZhuxianrenwu.h"
#include "platform/host/UIList.h"
#include "support/WindowProbe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tasktest {

using itemui::AwardFields;
using itemui::writeAward;

// The residence as the main-line panel sees it.
struct HostProbe : game::MainTaskPanelHost {
    // Stays at -1 until the panel sets the timer, so a timer of 0 seconds can be told from no call
    // at all. Only the last value is kept.
    double finger = -1;
    int refreshes = 0;
    void setMainTaskFingerTimer(double seconds) override { finger = seconds; }
    void refreshMainTaskBar() override { ++refreshes; }
};

class TaskTest : public maincity::MainCityTest {
protected:
    // The base constructor has already run, so these roots and registrations come on top of the
    // main city's. The tables go in before initAchievementData so that the achievement rows are in
    // place when it runs.
    TaskTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/task/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        using game::UILayerType::Popup;
        game::UIConfig->add("UIRenwu", {.resName = "uiRenwu", .uiLayerType = Popup, .scale = "nodeWindow"},
                            [] { return std::make_shared<game::UIRenwu>(); });
        game::UIConfig->add("UIChengjiu", {.resName = "uiChengjiu", .uiLayerType = Popup, .scale = "nodeBg"},
                            [] { return std::make_shared<game::UIChengjiu>(); });
        loadTaskTables();
        game::gameDataManager->initAchievementData();
    }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void function and cannot
    // be used in a constructor. A table that fails to load leaves the later ones unloaded, but the
    // constructor still goes on.
    static void loadTaskTables() {
        using game::dataConfigMgr::loadTableJson;
        // The needs fit the values of setDay: sid 1 is short at 3 of 12, sid 5 has its 16, sid 8
        // its 1 and sid 10 its 4. Sid 10 has kind 11, so mixing up the two ids shows.
        ASSERT_TRUE(
            loadTableJson("t_dayTask", R"({"columns": ["n_sid", "n_kind", "n_need", "n_name", "n_desc"],
            "rows": [[1, 1, 12, 6121, 6151], [5, 5, 16, 6125, 6155], [8, 8, 1, 6126, 6156], [10, 11, 4, 6130, 6160]]})"));
        // Each chest's sid equals the points it needs, so the list of claimed chests in setDay can
        // be read as point marks.
        ASSERT_TRUE(
            loadTableJson("t_dayTaskChest", R"({"columns": ["n_sid", "n_need", "nl_displayAward"], "rows": [
            [10, 10, [10, 6308, 1, 10, 22, 0]], [30, 30, [10, 6308, 1]], [60, 60, [10, 6308, 1]],
            [100, 100, [10, 6308, 2]], [140, 140, [10, 6308, 2]]]})"));
        // n_award names a t_prize row, 3000 or 3061. Only 102 has n_isShowEff set.
        ASSERT_TRUE(
            loadTableJson("t_mainTask", R"({"columns": ["n_sid", "n_kind", "n_index", "n_name", "n_desc",
            "n_needValue", "n_needTarget", "n_award", "n_isShowEff"], "rows": [
            [101, 5, 1, 11460, 11670, 2, 0, 3000, 0], [102, 3, 2, 11451, 11672, 5, 1102, 3000, 1],
            [110, 9, 10, 11434, 11655, 1, 5202, 3061, 0], [116, 15, 16, 11408, 11614, 1, 0, 3061, 0]]})"));
        // Kind 1 has four steps, kinds 2 and 3 have two each, with rising needs. The largest,
        // 1000000000, still fits a signed 32-bit integer.
        ASSERT_TRUE(loadTableJson("t_achievement", R"({"columns": ["n_sid", "n_kind", "n_need", "n_award",
            "n_typeDesc", "n_desc", "icon", "n_kindName"], "rows": [
            [1001, 1, 1, 3000, 4001, 4101, "archive_icon_1", 4201], [1002, 1, 2, 3000, 4001, 4101, "archive_icon_1", 4201],
            [1003, 1, 3, 3000, 4001, 4101, "archive_icon_1", 4201], [1004, 1, 4, 3000, 4001, 4101, "archive_icon_1", 4201],
            [2001, 2, 17, 3000, 4002, 4102, "archive_icon_2", 4202], [2002, 2, 18, 3000, 4002, 4102, "archive_icon_2", 4202],
            [3001, 3, 100000000, 3000, 4003, 4103, "archive_icon_3", 4203],
            [3002, 3, 1000000000, 3000, 4003, 4103, "archive_icon_3", 4203]]})"));
        ASSERT_TRUE(
            loadTableJson("t_prize", R"({"columns": ["n_sid", "n_gold", "n_money", "nl_items"], "rows": [
            [3000, 0, 5000, []], [3061, 50, 0, []]]})"));
        // The name and description ids of the task and achievement tables above have their texts
        // here, so a new row there needs its texts added as well.
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [4001, "累计关卡胜利"], [4002, "官品晋升"], [4003, "势力增长"], [4101, "关卡胜利次数"], [4102, "官品达到"],
            [4103, "势力达到"], [4200, "未达成"], [4201, "百战之功"], [4202, "平步青云"], [4203, "权倾朝野"],
            [6121, "经商12次"], [6125, "关卡战斗16次"], [6126, "膜拜1次"], [6130, "培养子嗣4次"],
            [6151, "活跃度+10"], [6155, "活跃度+10"], [6156, "活跃度+5"], [6160, "活跃度+10"],
            [9700, "已开启"], [11408, "传唤红颜"], [11434, "使用道具"], [11451, "培养门客甲"], [11460, "关卡征战"],
            [11614, "随机传唤红颜%s次"], [11655, "使用指定道具%s次"], [11670, "关卡胜利%s次"], [11672, "门客等级达到%s级"],
            [15242, "前往"], [30005, "%s亿"], [30006, "%s万"], [30019, "错误码："],
            [30352, "<color=#FF4B4B>%s</color>/%s"], [30492, "进度："], [30511, "任务描述："], [30524, "活跃度达到%s可领取"],
            [30543, "<color=#15BF0F>%s</color>/%s"], [30591, "找不到节点:"], [30592, "找不到组件:"], [30594, "事件键无效:"],
            [35001, "成就"], [35004, "成就奖励"], [35005, "奖励："], [35006, "领取"], [35007, "进行中"],
            [35008, "已领取"], [50001, "县令"], [50002, "知府"],
            [9731, "红颜开启"], [9734, "牢房开启"], [9735, "6级开启"], [9736, "衙门开启"], [9737, "17级开启"],
            [9738, "13级开启"], [9739, "31级开启"], [9740, "28级开启"], [9741, "36级开启"], [9742, "流放开启"],
            [9745, "8级开启"], [9748, "60级开启"], [9904, "联盟成员可以互相帮助。"], [9905, "关卡中击败敌人可获得政绩。"],
            [14709, "你已被请离联盟"], [14712, "联盟已解散"], [14713, "联盟状态异常："], [35575, "游戏攻略"],
            [36301, "府邸"], [36303, "书院"]]})"));
    }

    // The day's state in the store: 25 points, chest 10 claimed, four tasks.
    static void setDay(std::int32_t points = 25, std::vector<std::int32_t> chests = {10}) {
        game::sc_DayTask_GET_INFO d;
        d.activePoint = points;
        d.getActivePointList = std::move(chests);
        d.list = {day(1, 1, 3), day(5, 5, 16, true), day(8, 8, 1), day(10, 11, 4)};
        game::taskStore::setTaskData(d);
    }
    // The kind is not looked up from the sid; the caller has to give the one in the t_dayTask row.
    static game::p_dayTask day(std::int32_t sid, std::int32_t kind, std::int64_t value, bool got = false) {
        game::p_dayTask t;
        t.sid = sid;
        t.kind = kind;
        t.value = value;
        t.getAward = got;
        return t;
    }
    static game::p_mainTask main(std::int32_t sid, std::int64_t value, bool got = false) {
        game::p_mainTask t;
        t.sid = sid;
        t.value = value;
        t.getAward = got;
        return t;
    }
    static game::p_achievement ach(std::int32_t sid, std::int32_t kind, std::int64_t value,
                                   bool got = false) {
        game::p_achievement a;
        a.sid = sid;
        a.kind = kind;
        a.value = value;
        a.getAward = got;
        return a;
    }
    static const game::TaskState& tasks() { return game::taskStore::state(); }

    // The cells of a list, in order.
    std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& path) {
        return test::probeCells(w, path);
    }
    std::string cellText(engine::GameObject* cell, const std::string& path) {
        return test::probeCellText(cell, path);
    }
    // A null cell or a path that is not found also gives false, so a false result does not prove
    // that the object exists and is hidden.
    static bool cellShown(engine::GameObject* cell, const std::string& path) {
        engine::GameObject* o = cell ? cell->find(path) : nullptr;
        return o && o->activeSelf();
    }

    // The whole body of the last request sent: header with its unique id, then the fields.
    std::vector<std::uint8_t> lastSent() const {
        return net->sent().empty() ? std::vector<std::uint8_t>{} : net->sent().back();
    }
    // Builds ten header bytes, high byte first: the block twice, the four-byte unique id, then the
    // command. Block 2100 is 0x0834 and so starts 08 34 08 34. The id is the network's latest, so
    // call this after the send being checked.
    std::vector<std::uint8_t> request(int block, int command, std::vector<std::uint8_t> fields) const {
        const auto uid = static_cast<std::uint32_t>(net->lastUniqueId());
        std::vector<std::uint8_t> b = {std::uint8_t(block >> 8),   std::uint8_t(block),
                                       std::uint8_t(block >> 8),   std::uint8_t(block),
                                       std::uint8_t(uid >> 24),    std::uint8_t(uid >> 16),
                                       std::uint8_t(uid >> 8),     std::uint8_t(uid),
                                       std::uint8_t(command >> 8), std::uint8_t(command)};
        b.insert(b.end(), fields.begin(), fields.end());
        return b;
    }
    // The callback writes behind the head that pushHead made, so its fields must come in the order
    // the message is read.
    void push(int id, const std::function<void(host::ByteBuffer&)>& fields) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(id);
        fields(b);
        net->deliverNow(b);
    }
};

}  // namespace tasktest
