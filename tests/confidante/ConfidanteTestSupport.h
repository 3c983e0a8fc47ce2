#pragma once
// The confidante tests' fixture: the item window fixture's context (manual clock, network double,
// quiet capturing log, recording popups) with the shipped tables, four confidantes (1201 to 1204
// and their skins and skills, as the shipped rows have them), the bundle root
// tests/confidante/fixtures/bundles (links to the shipped window bundles and art) and a player
// logged in at VIP 0. Every test fails when an error was logged that it did not expect.

#include "itemui/ItemUiTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/gameMain.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/ui/confidante/confidanteViews.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace confidantetest {

using itemui::Opened;

// One confidante record as the wire carries it.
struct WifeFields {
    std::int32_t sid = 1201;
    std::int64_t intimacy = 0;
    std::int64_t charm = 0;
    std::int64_t exp = 0;
    std::int32_t childcount = 0;
    bool isliufang = false;
    std::vector<std::pair<std::int16_t, std::int32_t>> skills;
    std::int32_t curskin = 0;
    std::vector<std::int16_t> skins;
};

inline void writeWife(host::ByteBuffer& b, const WifeFields& w) {
    b.WriteInt(w.sid);
    b.WriteLong(w.intimacy);
    b.WriteLong(w.charm);
    b.WriteLong(w.exp);
    b.WriteInt(w.childcount);
    b.WriteBoolean(w.isliufang);
    b.WriteShort(static_cast<std::int16_t>(w.skills.size()));
    for (auto [id, level] : w.skills) {
        b.WriteShort(id);
        b.WriteInt(level);
    }
    b.WriteInt(w.curskin);
    b.WriteShort(static_cast<std::int16_t>(w.skins.size()));
    for (std::int16_t id : w.skins) {
        b.WriteShort(id);
        b.WriteInt(1);
    }
}

// A child record of a summon or favor reply.
inline void writeChild(host::ByteBuffer& b, std::int64_t id, std::int32_t mother) {
    b.WriteLong(id);
    b.WriteUTF("");
    b.WriteShort(1);
    b.WriteLong(5'000'000'001);
    b.WriteInt(mother);
    b.WriteShort(1);
    b.WriteInt(1);
    b.WriteInt(0);
    b.WriteInt(1);
    for (int i = 0; i < 5; ++i) b.WriteLong(0);
    b.WriteInt(2);
    b.WriteLong(0);
    b.WriteLong(0);
    b.WriteInt(0);
    b.WriteUTF("child_boy_01");
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped table with only the rows whose key (or `column`) passes.
template <class Keep>
std::string filtered(const std::string& table, Keep keep, const std::string& column = "") {
    nlohmann::json t =
        nlohmann::json::parse(readFile(std::string(GAME_SOURCE_DIR) + "/data/config/" + table + ".json"));
    std::size_t at = 0;
    if (!column.empty())
        for (std::size_t i = 0; i < t["columns"].size(); ++i)
            if (t["columns"][i] == column) at = i;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& r : t["rows"])
        if (keep(r[at].get<std::int64_t>())) rows.push_back(r);
    t["rows"] = rows;
    return t.dump();
}

class ConfidanteTest : public itemui::ItemUiTest {
protected:
    ConfidanteTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/confidante/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        using game::dataConfigMgr::loadTableJson;
        EXPECT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        auto four = [](std::int64_t sid) { return sid >= 1201 && sid <= 1204; };
        EXPECT_TRUE(loadTableJson("t_confidante", filtered("t_confidante", four)));
        EXPECT_TRUE(loadTableJson("t_confidanteSkin", filtered("t_confidanteSkin", four, "n_hongyanid")));
        EXPECT_TRUE(loadTableJson("t_confidanteSkill", filtered("t_confidanteSkill", [](std::int64_t id) {
                                      return id >= 4201 && id <= 4236;
                                  })));
        // The item boxes draw from the fixture's item atlas.
        nlohmann::json items =
            nlohmann::json::parse(readFile(std::string(GAME_SOURCE_DIR) + "/data/config/t_item.json"));
        std::size_t icon = 0;
        for (std::size_t i = 0; i < items["columns"].size(); ++i)
            if (items["columns"][i] == "icon") icon = i;
        for (auto& r : items["rows"]) r[icon] = "i101";
        EXPECT_TRUE(loadTableJson("t_item", items.dump()));
        for (const char* key : {"uiPopupUse", "uiPopupTextAward", "UIPopupGouMaiTiShi", "UIZhuxianrenwu"})
            record(key);
        game::gameDataManager->isLoggedIn = true;
        game::gameDataManager->playerInfo.vipLv = 0;
        game::gameDataManager->playerInfo.gold = 5000;
        for (int key : {game::EventType::EnergyCdCheck, game::EventType::RefreshOpenFunction,
                        game::EventType::Shop_GetNewWife})
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams&) { ++events[key]; });
    }

    // A record read from its wire form, so its skins and look are built as at login.
    static game::p_wife wife(const WifeFields& f) {
        host::ByteBuffer out;
        writeWife(out, f);
        host::ByteBuffer in(out.bytes());
        return game::p_wife_read(in);
    }
    static std::vector<std::pair<std::int16_t, std::int32_t>> skillsOf(std::int32_t sid,
                                                                       std::int32_t level = 1) {
        std::vector<std::pair<std::int16_t, std::int32_t>> out;
        for (int k = 0; k < 6; ++k)
            out.push_back({static_cast<std::int16_t>(4201 + 10 * (sid - 1201) + k), level});
        return out;
    }
    // The four confidantes, 1201 with intimacy 1234.
    void ownFour() {
        auto& list = game::gameDataManager->playerInfo.wifeList;
        list.clear();
        for (std::int32_t sid = 1201; sid <= 1204; ++sid)
            list.push_back(wife({.sid = sid,
                                 .intimacy = sid == 1201 ? 1234 : 10,
                                 .charm = 20,
                                 .exp = 100,
                                 .skills = skillsOf(sid)}));
    }
    void push(int id, const WifeFields& f) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(id);
        writeWife(b, f);
        net->deliverNow(b);
    }
    // The texts of the recorded openings of a key (their first argument).
    std::vector<std::string> textsOf(const std::string& key, std::size_t arg = 0) const {
        std::vector<std::string> out;
        for (const Opened& o : openedOf(key))
            if (o.args.size() > arg)
                if (const auto* s = std::any_cast<std::string>(&o.args[arg])) out.push_back(*s);
        return out;
    }
    // The bag with those counts (every other item 0).
    static void bag(std::vector<std::pair<int, int>> counts) {
        std::vector<game::p_item> items;
        for (auto [sid, n] : counts) items.push_back(itemSamples::item(sid, n));
        game::itemData->loadAll(items, std::vector<game::p_equipment>{});
    }
    // One frame whose real time (the client's RealDetalTime, which gameMain sets) is dt.
    void realFrame(double dt) {
        ctx_.get<game::FrameTime>().RealDetalTime = dt;
        frame(dt);
    }
    // The warning toasts asked for, in order.
    static std::vector<std::string> alerts() {
        std::vector<std::string> out;
        for (const auto& call : game::uiHookLog->calls())
            if (call.hook == game::uiHookName::kAlert) out.push_back(call.text);
        return out;
    }
    game::ConfidanteData& model() { return *game::confidanteData; }
    game::PlayerInfo& player() { return game::gameDataManager->playerInfo; }

    std::map<int, int> events;
};

}  // namespace confidantetest
