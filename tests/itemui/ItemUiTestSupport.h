/*
 * Assembles a running client inside a test fixture and supplies the helpers that drive it. A test
 * stocks the bag with load(), shows a window with open(), acts with tap(), plays the server with
 * reply() or itemPush(), and lets time pass with frame(). Server bytes go from the network double
 * through ProtocolManager to the client's handlers, while windows replaced by record() append to
 * the shared opened list that openedOf() and toasts() read back. Construction order matters:
 * clock, network and bundle roots come first, then the tables, then the recording rows, then the
 * managers' init().
 */
#pragma once
// A fresh context for the item window tests: manual clock, the network double wired to the
// dispatcher, a quiet capturing log, the fixture bundle root (tests/itemui/fixtures/bundles, whose
// window bundles are the shipped ones), small item, prize, equipment and retainer tables, and
// recording stand-ins for the windows of other features and the popups whose arguments the tests
// read. Every test fails when an error was logged that it did not expect (a node the code looks up
// and the shipped prefab lacks, for one).

#include "items/ItemRecordSamples.h"
#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/UIBase.h"
#include "client/ui/item/itemWindowHooks.h"
#include "client/ui/popup/popupHooks.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace itemui {

// What a recording window was opened with.
struct Opened {
    std::string key;
    game::OpenArgs args;
};

// Stands in for a window the tests do not want to run: loading it writes one log entry and does
// nothing else. The log is held by shared_ptr because a window kept by the context can be
// destroyed after the fixture's own opened member, which is declared later and so goes first.
class RecordWindow : public game::UIBase {
public:
    explicit RecordWindow(std::shared_ptr<std::vector<Opened>> log) : log_(std::move(log)) {}
    // All recorded rows share this class and one prefab, so uiName is what tells the entries
    // apart. The entry is written when the resource has loaded, and args are copied so they
    // outlast the window.
    void resourceLoaded(const game::OpenArgs& args) override { log_->push_back({uiName, args}); }

private:
    std::shared_ptr<std::vector<Opened>> log_;
};

using itemSamples::AwardFields;
using itemSamples::writeAward;

class ItemUiTest : public ::testing::Test {
protected:
    // bundleRoot: the bundle root (default: the item window fixture's), set before the managers
    // load the bundles they keep for the run.
    explicit ItemUiTest(std::string bundleRoot = std::string(GAME_SOURCE_DIR) +
                                                 "/tests/itemui/fixtures/bundles/")
        : scope_(ctx_) {
        // Starting from a fixed value keeps results independent of the machine's wall clock.
        ctx_.install<engine::Clock>(
            std::make_unique<engine::Clock>(engine::Clock::makeManual(1'700'000'000.0)));
        net = &test::FakeNetwork::install(ctx_);
        host::NetworkCallbacks callbacks;
        // Replies and pushes go through the client's own dispatcher, so a test exercises message
        // decoding and handlers instead of writing their results into the data directly.
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        game::ProtocolManager::loadModules();
        // The destructor searches the captured lines, so capture is switched on before the tables
        // load and errors from the rest of the setup count as well.
        log().setCapture(true);
        log().setQuiet(true);
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        // The same root goes to the engine's bundles and to gameDef; the two have to agree, or
        // prefabs and resource paths would be resolved against different directories.
        engine::bundles->setBundleRoot(bundleRoot);
        game::gameDef->setResRootPath(bundleRoot);
        loadTables();
        // When a window under test opens one of these keys, the real popup does not run. Its
        // callbacks sit in the recorded args, and a test plays the player's answer by taking a
        // callback out and calling it.
        for (const char* key :
             {"uiPopupWarning", "UIPopupItemUseBatch", "uiPopupMultipleUse", "uiPopupTwoButtons",
              "UIPopupInput", "UIPopupRandomItem", "uiPopupIconAward", "UIRename", "UICreateRole",
              "UIMenkeTips", "UIRecharge", "UIMenkeDetail", "UIMenke"})
            record(key);
        game::resMgr->init();
        game::uiMgr->init();
        // Adds the number of awards, not the number of calls: one call with three awards raises
        // pushToasts by 3. The lambda holds a raw this, so the hook must not be called once the
        // fixture is gone.
        game::itemData->hooks.showAsyncAwards = [this](const std::vector<game::ItemBoxAward>& a,
                                                       const engine::GameObjectRef&) {
            pushToasts += a.size();
        };
    }

    // Runs after the test body but still within the test, so a failure here counts against that
    // test. rfind with position 0 is a prefix check: "E missing node" gives 0 and fails, while a
    // line with "E " further in gives npos and passes.
    ~ItemUiTest() override {
        for (const auto& line : log().captured())
            EXPECT_NE(line.rfind("E ", 0), 0u) << "unexpected error logged: " << line;
    }

    // Replaces the row by a recording window of the probe prefab (layer and singleton as given).
    void record(const std::string& key, bool singleton = false) {
        // The factory captures a copy of the opened pointer rather than this, so it stays valid on
        // its own. Each call makes a new window, and they all write to the same log.
        game::UIConfig->add(
            key, {.resName = "uiProbe", .uiLayerType = game::UILayerType::Popup, .singleton = singleton},
            [log = opened] { return std::make_shared<RecordWindow>(log); });
    }

    // A separate void function because ASSERT_TRUE returns from its caller, which a constructor
    // does not allow. A failed load skips the remaining tables and is a fatal failure during
    // construction, which makes gtest skip the test body.
    static void loadTables() {
        using game::dataConfigMgr::loadTableJson;
        // Texts are looked up by id, and the tests compare the finished strings. Item rows point
        // here through n_nameid and n_descid, so item 101 with 1 and 2 is named 甲 and described as
        // 描述. Templates keep their %s: 17005 with 20 and 20 becomes 碎片20/20.
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [30591, "找不到节点:"], [30592, "找不到组件:"], [30593, "找不到特效:"], [30594, "事件键无效:"],
            [30005, "%s亿"], [30006, "%s万"], [10012, "数量：%s"], [10037, "材料不足"], [30072, "%Y-%m-%d"],
            [13156, "永久"], [30426, "卸下"], [30427, "穿戴"], [30428, "使用"], [30138, "没有红颜"],
            [30140, "更换失败"], [30139, "含有敏感词"], [39602, "宣言过长"], [30429, "宣言"], [30430, "请输入"], [13114, "确定"],
            [30432, "设置成功"], [1, "甲"], [2, "描述"], [3, "乙"], [35903, "确定用%s个换%s吗"],
            [35901, "礼包"], [35804, "选择"], [30433, "等级"], [10013, "武力"], [13150, "书籍经验"], [30361, "属性"],
            [13154, "获得%s"], [13155, "有效期：%s"], [7001, "贵妃"],
            [17000, "规则"], [17001, "神兵%s"], [17002, "%s阶"], [17003, "%s级"], [17004, "专属：%s"],
            [17005, "碎片%s/%s"], [17006, "可激活：%s"], [17007, "碎片%s/%s"], [17008, "未解锁：%s"],
            [17009, "%s的神兵"], [17010, "提示"], [17011, "升级成功"], [17012, "升阶成功"], [17013, "专属门客"],
            [17014, "需要%s个%s"], [17015, "可用%s个%s激活"], [17016, "专属：%s"], [17017, "%s %s/%s"],
            [17101, "神剑"], [17102, "神枪"], [17103, "神弓"], [8001, "张三"], [8002, "李四"], [8003, "王五"],
            [35801, "兑换"], [35802, "碎片"], [35805, "规则"], [35806, "每日%s次"], [35807, "碎片不足"],
            [35808, "次数已满"], [36048, "元宝不足"]]})"));
        // Rows 18 and 19 wrap a count in the colour for enough or too few, as in
        // <color=#FF4B4B>(0/1)</color>. Row 229 caps weapon grades at 3 although the weapon rows
        // allow 11, which lets tests tell the two caps apart.
        ASSERT_TRUE(loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [16, "atlas_item,item_box001,item_box002,item_box003,item_box004,item_box005,item_box006"],
            [18, "<color=#15BF0F>%s</color>"], [19, "<color=#FF4B4B>%s</color>"], [229, "3"], [232, "10"]]})"));
        // Item 602 points here through its n_prizeSid of 900; the prize lists retainer 1101 and no
        // items.
        ASSERT_TRUE(loadTableJson("t_prize", R"({"columns": ["n_sid", "nl_menkes", "nl_items"], "rows": [
            [900, [1101], []]]})"));
        // Values are matched to the columns by position. nl_syntheticMaterial is a flat list of
        // item and count pairs, so 301 takes 2 of 201 and 1 of 202. The value of 605 and 606 is a
        // list of triples, three options and two. Items 6101 to 6103 are the weapons' fragments,
        // and 6201 and 6202 pay for level and grade steps.
        ASSERT_TRUE(loadTableJson("t_item", R"({"columns": ["n_sid", "n_nameid", "n_descid", "n_quality",
            "n_type", "value", "n_sort", "n_visible", "n_use", "n_prizeSid", "nl_syntheticMaterial", "icon_atlas", "icon",
            "n_fashionTitleID", "n_fashionOverTime", "fashionImage", "n_editShow"], "rows": [
            [3, 3, 2, 1, 3, "", 1, 0, 0, 0, [], "atlas_item", "i101", 0, 0, "", 0],
            [101, 1, 2, 2, 10, "", 5, 1, 1, 0, [], "atlas_item", "i101", 0, 0, "", 0],
            [102, 1, 2, 1, 10, "", 6, 1, 1, 0, [], "atlas_item", "i102", 0, 0, "", 0],
            [201, 1, 2, 1, 10, "", 10, 1, 0, 0, [], "atlas_item", "i201", 0, 0, "", 0],
            [202, 1, 2, 1, 10, "", 11, 1, 0, 0, [], "atlas_item", "i202", 0, 0, "", 0],
            [301, 1, 2, 3, 10, "", 3, 1, 0, 0, [201, 2, 202, 1], "atlas_item", "i301", 0, 0, "", 0],
            [401, 1, 2, 5, 28, "", 20, 1, 0, 0, [], "atlas_item", "i401", 7001, 0, "title_A", 1],
            [403, 1, 2, 4, 29, "", 22, 1, 0, 0, [], "atlas_item", "i403", 0, 86400000, "cloth_C", 0],
            [5635, 1, 2, 5, 28, "", 23, 1, 0, 0, [], "atlas_item", "i401", 7001, 0, "title_X", 1],
            [501, 1, 2, 2, 16, "", 30, 1, 0, 0, [], "atlas_item", "i501", 0, 0, "", 0],
            [520, 1, 2, 2, 20, "", 31, 1, 0, 0, [], "atlas_item", "i501", 0, 0, "", 0],
            [601, 1, 2, 2, 25, "", 32, 1, 1, 0, [], "atlas_item", "i25", 0, 0, "", 0],
            [602, 1, 2, 2, 44, "", 33, 1, 1, 900, [], "atlas_item", "i44", 0, 0, "", 0],
            [603, 1, 2, 2, 40, "", 34, 1, 1, 0, [], "atlas_item", "i40", 0, 0, "", 0],
            [604, 1, 2, 2, 42, "woman", 35, 1, 1, 0, [], "atlas_item", "i42", 0, 0, "head_W", 0],
            [605, 1, 2, 2, 45, "10,201,3,10,202,5,10,101,1", 36, 1, 1, 0, [], "atlas_item", "i45", 0, 0, "", 0],
            [606, 1, 2, 2, 45, "10,201,3,10,202,5", 37, 1, 1, 0, [], "atlas_item", "i45", 0, 0, "", 0],
            [6101, 1, 2, 3, 10, "", 40, 1, 0, 0, [], "atlas_item", "i6101", 0, 0, "", 0],
            [6102, 1, 2, 3, 10, "", 41, 1, 0, 0, [], "atlas_item", "i6101", 0, 0, "", 0],
            [6103, 1, 2, 3, 10, "", 42, 1, 0, 0, [], "atlas_item", "i6101", 0, 0, "", 0],
            [6201, 1, 2, 3, 10, "", 43, 1, 0, 0, [], "atlas_item", "i6201", 0, 0, "", 0],
            [6202, 1, 2, 3, 10, "", 44, 1, 0, 0, [], "atlas_item", "i6202", 0, 0, "", 0],
            [6203, 1, 2, 3, 10, "", 45, 1, 0, 0, [], "atlas_item", "i6203", 0, 0, "", 0],
            [6204, 1, 2, 3, 10, "", 46, 1, 0, 0, [], "atlas_item", "i6204", 0, 0, "", 0],
            [6231, 1, 2, 3, 10, "", 47, 1, 0, 0, [], "atlas_item", "i6204", 0, 0, "", 0]]})"));
        ASSERT_TRUE(loadTableJson("t_government", R"({"columns": ["n_sid", "officerImg"],
            "rows": [[0, "officer_0"], [1, "officer_1"]]})"));
        // These ids are the n_guestid values of weapons 1001 to 1003, in the same order, so weapon
        // 1001 belongs to 张三.
        ASSERT_TRUE(loadTableJson("t_menke", R"({"columns": ["n_id", "n_nameid", "head", "bsxImg"], "rows": [
            [1101, 8001, "h1", "b1"], [1102, 8002, "h2", "b2"], [1103, 8003, "h3", "b3"]]})"));
        // The row lambda below writes its values in exactly this order. Adding or moving a column
        // here means changing the lambda too, or the values after it land under the wrong names.
        const std::string cols = R"("columns": ["n_id", "n_name", "n_desc", "icon_atlas", "icon",
            "equipmentBsx", "n_quality", "n_qualityvalue", "n_type", "n_sort", "n_initLevel", "n_maxlevel",
            "n_maxgrade", "n_guestid", "nl_levelupitem", "nl_gradeupitem", "n_fight", "n_intelligence",
            "n_politics", "n_charm", "nl_fightPercentage", "nl_intelligencePercentage",
            "nl_politicsPercentage", "nl_charmPercentage", "nl_growUpFight", "nl_growUpIntelligence",
            "nl_growUpPolitics", "nl_growUpCharm", "n_releasePrizeId", "nl_syntheticMaterial",
            "nl_syntheticTarget", "nl_source"])";
        // One entry per grade, read at grade minus 1, each holding item and count pairs. Grade 1
        // reads the zeros and costs nothing; grade 2 reads the second entry and needs 10 of 6101
        // and 12 of 6202.
        const std::string steps = "[[6101, 0, 6202, 0], [6101, 10, 6202, 12], [6101, 20, 6202, 25]]";
        // Eleven percentages for the eleven grades of n_maxgrade, also read at grade minus 1:
        // grade 1 gives 0%, grade 2 gives 2% and grade 3 gives 4%.
        const std::string pct = "[0, 2, 4, 6, 9, 12, 15, 18, 22, 26, 30]";
        // apt is pasted in without brackets because it fills four columns, n_fight to n_charm.
        // frag is a complete JSON array of fragment item and needed count. The id is used again as
        // n_sort, so rows that tie on everything else come out in id order.
        auto row = [&](int id, int name, int quality, int guest, const char* apt, const char* frag) {
            return "[" + std::to_string(id) + ", " + std::to_string(name) +
                   ", 0, \"atlas_item\", \"i6101\", \"bsx\", " + std::to_string(quality) + ", 4, 4, " +
                   std::to_string(id) + ", 0, 100, 11, " + std::to_string(guest) + ", [6201], " + steps +
                   ", " + apt + ", " + pct + ", " + pct + ", " + pct + ", " + pct + ", [], [], [], [], 0, " +
                   frag + ", [], [-1]]";
        };
        // 1001 and 1002 share quality 3 so that ranking tests must fall through to level or grade,
        // while 1003 has quality 4. Each weapon needs 20 of its own fragment item.
        ASSERT_TRUE(
            loadTableJson("t_equipment", "{" + cols + ", \"rows\": [" +
                                             row(1001, 17101, 3, 1101, "2, 2, 2, 2", "[6101, 20]") + ", " +
                                             row(1002, 17102, 3, 1102, "6, 1, 1, 2", "[6102, 20]") + ", " +
                                             row(1003, 17103, 4, 1103, "1, 5, 2, 2", "[6103, 20]") + "]}"));
    }

    static game::p_item item(int sid, int count, std::int64_t overTime = 0, int use = 0) {
        return itemSamples::item(sid, count, overTime, use);
    }
    static game::p_equipment equip(std::int64_t id, int sid, int level, int grade) {
        return itemSamples::equip(id, sid, level, grade);
    }
    void load(std::vector<game::p_item> items, std::vector<game::p_equipment> equips = {}) {
        game::itemData->loadAll(items, equips);
    }

    // One frame of dt seconds, with the client's per-frame work between.
    void frame(double dt = 0.02) {
        // The callback updates resources before windows. Opening and closing progress through
        // these steps, which is why tests step frames before checking that a window has gone.
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
        });
    }
    // With the default step, the usual frames(20) after a close amounts to 0.4 s.
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Opens a window with its shipped prefab and runs its start.
    template <class W>
    std::shared_ptr<W> open(const std::string& key, game::OpenArgs args = {}) {
        // Gives null when no window came back or when it is not a W, so callers assert on the
        // result before using it. The frame below is what runs the window's start; without it the
        // prefab would still show its initial state.
        auto w = std::dynamic_pointer_cast<W>(game::uiMgr->openUI(key, true, std::move(args)));
        frame();
        return w;
    }
    // The recorded openings of a key.
    std::vector<Opened> openedOf(const std::string& key) const {
        // Returns copies in opening order, empty when the key was not opened. The copies survive
        // opened->clear(), but a pointer taken into an unnamed result is valid only until the end
        // of that statement.
        std::vector<Opened> out;
        for (const Opened& o : *opened)
            if (o.key == key) out.push_back(o);
        return out;
    }
    // The toasts shown, in order.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        // The pointer form of any_cast yields null for another type, so a warning whose first
        // argument is not a std::string is left out instead of throwing.
        for (const Opened& o : openedOf("uiPopupWarning"))
            if (const auto* s = std::any_cast<std::string>(&o.args.at(0))) out.push_back(*s);
        return out;
    }

    // Clicks the component found by path, without going through a screen position. A Toggle is
    // tried before a Button because the tabs are toggles. The result is the click's own answer, so
    // false without a test failure means the control refused it, as a greyed button does. A
    // missing node records a failure and also gives false.
    bool tap(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = w.root() ? w.root()->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        if (!o) return false;
        if (auto* toggle = o->getComponent<engine::Toggle>()) return toggle->click();
        auto* b = o->getComponent<engine::Button>();
        EXPECT_NE(b, nullptr) << path;
        return b && b->click();
    }
    // Taps the button at path under a list cell.
    bool tapIn(engine::GameObject* cell, const std::string& path) {
        // Accepts a null cell: that and a wrong path both record a failure and return false, so a
        // list that is too short does not crash the test.
        engine::GameObject* o = cell ? cell->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->click();
    }
    // A missing root or path records a failure and returns null. Callers that chain a call onto
    // the result therefore rely on the path existing in the prefab.
    engine::GameObject* node(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = w.root() ? w.root()->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Asks for activity in the whole hierarchy, so a node that is active itself but sits on a
    // hidden page counts as not shown.
    bool shown(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = node(w, path);
        return o && o->activeInHierarchy();
    }
    // With a base, the path is relative to that node, usually a list cell, and w is not used. A
    // missing Text records a failure as well as returning "", so comparing with "" still tells an
    // empty label from an absent one.
    std::string text(game::UIBase& w, const std::string& path, engine::GameObject* base = nullptr) {
        engine::GameObject* o = base ? base->find(path) : node(w, path);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : std::string();
    }

    // Answers the last request of that block and command with result 0 and the given fields.
    void reply(int block, int command, const std::function<void(host::ByteBuffer&)>& fields = {},
               int result = 0) {
        // Fails when the client has not sent that request, so each reply also proves the send. The
        // assertion leaves this helper only; the test itself carries on.
        ASSERT_TRUE(net->answerLast(block, command, fields, result))
            << block << "/" << command << " was not sent";
    }
    // The item push: gains (add) or losses of (sid, num) pairs.
    void itemPush(bool add, const std::vector<std::pair<int, int>>& list) {
        // The write order is the message layout: the flag, a 16-bit count, then two 32-bit numbers
        // per pair. It has to match what the push's decoder reads.
        host::ByteBuffer b = test::FakeNetwork::pushHead(30006);
        b.WriteBoolean(add);
        b.WriteShort(static_cast<std::int16_t>(list.size()));
        for (auto [sid, num] : list) {
            b.WriteInt(sid);
            b.WriteInt(num);
        }
        // Delivered within this call, so a test can check the new counts without stepping a frame.
        net->deliverNow(b);
    }
    std::size_t sentOf(int block, int command) const { return net->sentCountOf(block, command); }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    // Declared before scope_, which is built from it. Members are destroyed in reverse, so the
    // scope ends while the context still exists; swapping the two would break both ends.
    engine::Context ctx_;
    engine::ContextScope scope_;
    // Borrowed from what install() returned; the fixture does not delete it.
    test::FakeNetwork* net = nullptr;
    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();
    // Awards handed to the showAsyncAwards hook so far, summed over its calls.
    std::size_t pushToasts = 0;
};

}  // namespace itemui
