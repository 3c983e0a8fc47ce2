/*
 * Builds a new client context for each test and gives the tests one road into it: a push or reply
 * is written to a ByteBuffer, delivered through the network double, decoded by ProtocolManager and
 * applied to the item model. SetUp installs the clock and network first, then loads the tables,
 * then registers the event listeners. The tables are written as JSON text in place, and their rows
 * must agree with the sids in `fx`. Derived fixtures call this SetUp before they load a bag, since
 * loading looks rows up in those tables.
 */
#pragma once
// A fresh client context for the item tests: a manual clock, the network double wired to the
// dispatcher, a quiet capturing log, small item, equipment, grade and title tables, and the item
// events recorded in order.

#include "items/ItemRecordSamples.h"
#include "client/common/EventType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Item sids of the fixture.
namespace fx {
// The notes on these sids repeat values in the t_item rows of loadTables(), so a change there has
// to be made here too.
inline constexpr int kPlainA = 101;  // kind 10, visible, sort 5
inline constexpr int kPlainB = 102;  // kind 10, visible, sort 1
inline constexpr int kHidden = 103;  // kind 10, not visible
// Shared by two recipes: kComposite takes 2 of it and kOutfitC takes 1.
inline constexpr int kMatA = 201;    // materials
inline constexpr int kMatB = 202;
inline constexpr int kComposite = 301;  // needs 2 A and 1 B
inline constexpr int kTitleA = 401;     // kind 28
inline constexpr int kTitleB = 402;     // kind 28
inline constexpr int kOutfitC = 403;    // kind 29, made from 1 A
inline constexpr int kForceItem = 501;  // kind 16, for a retainer
// Rows 1002 and 1003 have fragments of their own, 6102 and 6103, which the tests write as plain
// numbers.
inline constexpr int kFragment = 6101;  // divine-weapon fragment of row 1001
inline constexpr int kLevelMat = 6201;  // level-up material
inline constexpr int kGradeMat = 6202;  // grade-step material
}  // namespace fx

// googletest constructs a new fixture object per test, so the context, the bag and the recorded
// events never carry over from one test to the next.
class ItemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A manual clock starts at a fixed time, so results that depend on the time don't change
        // from run to run.
        ctx.install<engine::Clock>(
            std::make_unique<engine::Clock>(engine::Clock::makeManual(1'700'000'000.0)));
        // Points at the double installed in `ctx`; the fixture doesn't own it and must not delete
        // it.
        net = &FakeNetwork::install(ctx);
        host::NetworkCallbacks callbacks;
        // Hands the delivered bytes to the real dispatcher, so the tests cover decoding and
        // routing as well as the model.
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        game::ProtocolManager::loadModules();
        // Capture is what lets tests ask log().contains(); quiet concerns only the output.
        log().setCapture(true);
        log().setQuiet(true);
        // A failed ASSERT inside returns from loadTables() alone. The rest of SetUp still runs,
        // after which googletest skips the test body.
        loadTables();
        // Three keys share one vector, so the order between different event types is kept. Events
        // of other types aren't recorded: an empty `events` speaks for these three only.
        for (int key : {game::EventType::AddPlayerItem, game::EventType::RefreshPlayerItems,
                        game::EventType::PrepareRefreshPlayerItems}) {
            // `key` is captured by value because the loop variable changes, and the payload is
            // stored with it for later checks.
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams& p) {
                events.push_back({key, p});
            });
        }
    }

    static void loadTables() {
        using game::dataConfigMgr::loadTableJson;
        // Tests compare against these texts: 30060 begins the log line for an unknown equipment
        // row, and 30005 is the unit put behind large numbers.
        ASSERT_TRUE(loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [10037, "合成材料不足"], [30060, "装备配置不存在："], [30061, "道具配置不存在："],
            [30383, "数量不足"], [1, "甲"], [2, "乙"], [9001, "尚书"], [9002, "太傅"],
            [7001, "宫一"], [7002, "宫二"], [30005, "%s亿"]]})"));
        // In row 16 the atlas name comes first, so a quality number picks the box at that
        // position: quality 2 gives item_box002. Row 229 caps the grade at 3, below the 11 that
        // the equipment rows allow.
        ASSERT_TRUE(loadTableJson("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [16, "atlas_item,item_box001,item_box002,item_box003,item_box004,item_box005,item_box006"],
            [229, "3"]]})"));
        // Cells are matched to columns by position, so a new column needs a cell in all the rows.
        // Materials are flat couples: [201, 2, 202, 1] means 2 of 201 and 1 of 202.
        ASSERT_TRUE(loadTableJson("t_item", R"({"columns": ["n_sid", "n_nameid", "n_descid", "n_quality",
            "n_type", "value", "n_sort", "n_visible", "n_use", "nl_syntheticMaterial", "icon_atlas", "icon",
            "n_fashionTitleID", "n_fashionOverTime", "fashionImage", "n_editShow"], "rows": [
            [101, 1, 2, 2, 10, "", 5, 1, 1, [], "atlas_item", "i101", 0, 0, "", 0],
            [102, 1, 2, 1, 10, "", 1, 1, 0, [], "atlas_item", "i102", 0, 0, "", 0],
            [103, 1, 2, 1, 10, "", 2, 0, 0, [], "atlas_item", "i103", 0, 0, "", 0],
            [201, 1, 2, 1, 10, "", 10, 1, 0, [], "atlas_item", "i201", 0, 0, "", 0],
            [202, 1, 2, 1, 10, "", 11, 1, 0, [], "atlas_item", "i202", 0, 0, "", 0],
            [301, 1, 2, 3, 10, "", 3, 1, 0, [201, 2, 202, 1], "atlas_item", "i301", 0, 0, "", 0],
            [401, 1, 2, 5, 28, "", 20, 1, 0, [], "atlas_item", "i401", 9001, 0, "title_A", 1],
            [402, 1, 2, 5, 28, "", 21, 1, 0, [], "atlas_item", "i402", 9002, 0, "title_B", 1],
            [403, 1, 2, 4, 29, "", 22, 1, 0, [201, 1], "atlas_item", "i403", 0, 86400000, "cloth_C", 0],
            [501, 1, 2, 2, 16, "", 30, 1, 0, [], "atlas_item", "i501", 0, 0, "", 0],
            [6101, 1, 2, 3, 10, "", 40, 1, 0, [], "atlas_item", "i6101", 0, 0, "", 0],
            [6102, 1, 2, 3, 10, "", 41, 1, 0, [], "atlas_item", "i6102", 0, 0, "", 0],
            [6103, 1, 2, 3, 10, "", 42, 1, 0, [], "atlas_item", "i6103", 0, 0, "", 0],
            [6201, 1, 2, 3, 10, "", 43, 1, 0, [], "atlas_item", "i6201", 0, 0, "", 0],
            [6202, 1, 2, 3, 10, "", 44, 1, 0, [], "atlas_item", "i6202", 0, 0, "", 0]]})"));
        ASSERT_TRUE(loadTableJson("t_government", R"({"columns": ["n_sid", "officerImg"],
            "rows": [[5, "officer_5"], [6, "officer_6"]]})"));
        ASSERT_TRUE(loadTableJson("t_palace", R"({"columns": ["n_sid", "n_nameid"],
            "rows": [[1, 7001], [2, 7002]]})"));
        // Three divine weapons as the shipped rows (quality factor 4, level cap 100, grade cap 11)
        // and one gear row. The grade steps: grade 1 costs nothing, grade 2 costs 10 and 12.
        const std::string cols = R"("columns": ["n_id", "n_name", "n_desc", "icon_atlas", "icon",
            "equipmentBsx", "n_quality", "n_qualityvalue", "n_type", "n_sort", "n_initLevel", "n_maxlevel",
            "n_maxgrade", "n_guestid", "nl_levelupitem", "nl_gradeupitem", "n_fight", "n_intelligence",
            "n_politics", "n_charm", "nl_fightPercentage", "nl_intelligencePercentage",
            "nl_politicsPercentage", "nl_charmPercentage", "nl_growUpFight", "nl_growUpIntelligence",
            "nl_growUpPolitics", "nl_growUpCharm", "n_releasePrizeId", "nl_syntheticMaterial",
            "nl_syntheticTarget", "nl_source"])";
        // The step for grade g is the g-th entry, counted from 1, again as flat material and count
        // couples: at grade 2 it is 10 of 6101 and 12 of 6202. The three rows 1001 to 1003 share
        // these costs.
        const std::string steps = "[[6101, 0, 6202, 0], [6101, 10, 6202, 12], [6101, 20, 6202, 25]]";
        // Percentages by grade, counted from 1: grade 1 gives 0, grade 2 gives 2. There are 11
        // entries to match the grade cap of 11.
        const std::string pct = "[0, 2, 4, 6, 9, 12, 15, 18, 22, 26, 30]";
        // Pastes its arguments into one JSON row. `apt` fills four columns at once (fight,
        // intelligence, politics, charm), so it must hold exactly four numbers, and `frag` is a
        // complete JSON list. The id doubles as the sort value, so ordering by sort means ordering
        // by row id.
        auto row = [&](int id, int quality, int type, int guest, const char* apt, const char* frag) {
            return "[" + std::to_string(id) + ", 17101, 17301, \"atlas_equip\", \"equip\", \"bsx\", " +
                   std::to_string(quality) + ", 4, " + std::to_string(type) + ", " + std::to_string(id) +
                   ", 0, 100, 11, " + std::to_string(guest) + ", [6201], " + steps + ", " + apt + ", " + pct +
                   ", " + pct + ", " + pct + ", " + pct + ", [], [], [], [], 0, " + frag + ", [], [-1]]";
        };
        // Type 4 marks the three divine weapons; 2001 is the gear row, with type 0, no retainer
        // and no fragments. 1003 alone has quality 4, which lets order tests tell quality from
        // other keys.
        const std::string equipment = "{" + cols + ", \"rows\": [" +
                                      row(1001, 3, 4, 1101, "2, 2, 2, 2", "[6101, 20]") + ", " +
                                      row(1002, 3, 4, 1102, "6, 1, 1, 2", "[6102, 20]") + ", " +
                                      row(1003, 4, 4, 1103, "1, 5, 2, 2", "[6103, 20]") + ", " +
                                      row(2001, 2, 0, 0, "1, 1, 1, 1", "[]") + "]}";
        ASSERT_TRUE(loadTableJson("t_equipment", equipment));
    }

    static game::p_item item(int sid, int count, std::int64_t overTime = 0, int use = 0) {
        return itemSamples::item(sid, count, overTime, use);
    }
    static game::p_equipment equip(std::int64_t id, int sid, int level, int grade) {
        return itemSamples::equip(id, sid, level, grade);
    }

    game::ItemData& model() { return *game::itemData; }
    // Replaces the whole bag, equipment included: leaving out `equips` empties that list too.
    void load(std::vector<game::p_item> items, std::vector<game::p_equipment> equips = {}) {
        model().loadAll(items, equips);
    }

    // Writes the push head, lets `fields` append the body, then delivers at once, so the model is
    // up to date when this returns.
    void push(int pushId, const std::function<void(host::ByteBuffer&)>& fields) {
        host::ByteBuffer b = FakeNetwork::pushHead(pushId);
        fields(b);
        net->deliverNow(b);
    }

    std::size_t eventCount(int key) const {
        // The comparison adds 1 or 0 to the count.
        std::size_t n = 0;
        for (const auto& e : events) n += e.first == key;
        return n;
    }
    engine::Logger& log() { return ctx.get<engine::Logger>(); }

    engine::Context ctx;
    // Declared after `ctx` so that it is destroyed first, while the context it refers to still
    // exists.
    engine::ContextScope scope{ctx};
    FakeNetwork* net = nullptr;
    std::vector<std::pair<int, std::any>> events;
};

}  // namespace test
