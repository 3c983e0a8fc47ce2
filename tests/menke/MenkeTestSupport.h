/*
 * Builds the setup shared by the retainer tests and the helpers that feed it. The fixture's SetUp
 * prepares a context, routes bytes arriving at the network double into ProtocolManager, loads the
 * configuration and records two kinds of event. A test can build a record with guest, serialize it
 * with writeGuest, fill the bag, then check the model, the captured log lines or the recorded
 * events.
 */
#pragma once
// A fresh client context for the retainer tests: the shipped configuration tables, a small bag
// table holding the retainer items, the network double wired to the dispatcher, a quiet
// capturing log, and retainer records built field by field.

#include "items/ItemRecordSamples.h"
#include "client/common/EventType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The retainer items of the bag: book treasures, practice items, promotion costs, halo items,
// awakening and stunt items.
inline constexpr int kMenkeItems[] = {5411, 5412, 5413, 5414, 5415, 5262, 5263, 5264, 5265, 5511, 5512, 5513,
                                      5702, 5703, 5704, 5170, 6101, 5180, 5181, 5290, 5291, 5401, 5723};

// Each pair is an id followed by its level, and list order is kept: books {{1, 5}} gives one
// aptitude entry with id 1 and level 5. Fields not assigned here keep whatever p_guest gives them
// by default.
inline game::p_guest guest(std::int32_t sid, std::int32_t level, std::int32_t title,
                           std::vector<std::pair<std::int16_t, std::int32_t>> books = {},
                           std::vector<std::pair<std::int16_t, std::int32_t>> skills = {}) {
    game::p_guest g;
    g.sid = sid;
    g.level = level;
    g.title = title;
    for (auto [id, lv] : books) {
        game::p_guestaptitude a;
        a.aptitudeid = id;
        a.level = lv;
        g.aptitudeList.push_back(a);
    }
    for (auto [id, lv] : skills) {
        game::p_guestskill s;
        s.skillid = id;
        s.level = lv;
        g.skillList.push_back(s);
    }
    return g;
}

// Writes a retainer record in wire order.
inline void writeGuest(host::ByteBuffer& b, const game::p_guest& g) {
    b.WriteInt(g.sid);
    b.WriteInt(g.level);
    for (std::int64_t v : {g.moneyexp, g.bookexp, g.skillexp, g.fight, g.intelligence, g.politics, g.charm})
        b.WriteLong(v);
    b.WriteInt(g.title);
    // Each list is preceded by its 16-bit entry count, so an empty list still writes a zero.
    // Skills go out before aptitudes, the reverse of the parameter order of guest.
    b.WriteShort(static_cast<std::int16_t>(g.skillList.size()));
    for (const auto& s : g.skillList) {
        b.WriteShort(s.skillid);
        b.WriteInt(s.level);
    }
    b.WriteShort(static_cast<std::int16_t>(g.aptitudeList.size()));
    for (const auto& a : g.aptitudeList) {
        b.WriteShort(a.aptitudeid);
        b.WriteInt(a.level);
    }
    b.WriteShort(static_cast<std::int16_t>(g.haloLevels.size()));
    for (std::int32_t v : g.haloLevels) b.WriteInt(v);
    for (std::int64_t v : {g.fight_base, g.intelligence_base, g.politics_base, g.charm_base}) b.WriteLong(v);
    b.WriteInt(g.star);
    b.WriteLong(g.totalBookValue);
    b.WriteInt(g.curskin);
    b.WriteShort(static_cast<std::int16_t>(g.skinlist.size()));
    for (const auto& s : g.skinlist) {
        b.WriteShort(s.skinid);
        b.WriteInt(s.level);
    }
}

class MenkeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.install<engine::Clock>(
            std::make_unique<engine::Clock>(engine::Clock::makeManual(1'700'000'000.0)));
        net = &FakeNetwork::install(ctx);
        host::NetworkCallbacks callbacks;
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        game::ProtocolManager::loadModules();
        log().setCapture(true);
        log().setQuiet(true);
        ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        // The item table is generated with no rows, leaving an empty list that the rows built
        // below are spliced into.
        std::string table = itemSamples::itemTable({});
        std::string list;
        for (int sid : kMenkeItems) {
            if (!list.empty()) list += ",";
            list += "[" + std::to_string(sid) + R"(,0,0,1,10,1,1,1,[],"atlas_item","i",0,0,"",0])";
        }
        // Searching from the end picks the table's closing empty list. The rows contain "[]" too,
        // but they are joined in a separate string and inserted only here. If the pattern were
        // absent, replace would throw std::out_of_range.
        table.replace(table.rfind("[]}"), 3, "[" + list + "]}");
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_item", table));
        // Only these two keys are recorded, so eventCount returns 0 for any other key even if such
        // an event fires.
        for (int key : {game::EventType::RefreshMenkeInfo, game::EventType::Shop_GetNewGuest})
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams& p) {
                events.push_back({key, p});
            });
    }

    game::MenkeData& model() { return *game::menkeData; }
    // Loads the bag with those counts (every other item 0).
    void bag(std::vector<std::pair<int, int>> counts) {
        std::vector<game::p_item> items;
        for (auto [sid, n] : counts) items.push_back(itemSamples::item(sid, n));
        game::itemData->loadAll(items, {});
    }
    // Matches a substring within a single captured line, so text spread over two lines is not
    // found. It depends on the capture that SetUp turns on.
    bool logged(const std::string& text) {
        for (const std::string& line : ctx.get<engine::Logger>().captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::size_t eventCount(int key) const {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e.first == key;
        return n;
    }
    engine::Logger& log() { return ctx.get<engine::Logger>(); }

    engine::Context ctx;
    // Must stay declared after ctx: members are constructed in order and destroyed in reverse, so
    // the scope ends while the context still exists.
    engine::ContextScope scope{ctx};
    // Null until SetUp installs the double.
    FakeNetwork* net = nullptr;
    std::vector<std::pair<int, std::any>> events;
};

}  // namespace test
