#pragma once
// The retainer window tests' fixture: the item window fixture (context, clock, network double,
// capturing log, frame and widget helpers, recording windows) with the shipped configuration
// tables and bundles (assets/bundles, so a node or picture the code looks up and the shipped
// assets lack fails the test through the logged error), two more retainers cloned from a shipped
// row (politics and charm specialists, and 1201 to 1231 of force), the real retainer windows, and recording
// stand-ins for the windows they open.

#include "itemui/ItemUiTestSupport.h"
#include "menke/MenkeTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/menke/UIMenke.h"
#include "client/ui/menke/UIMenkeBookLevelup.h"
#include "client/ui/menke/UIMenkeDetail.h"
#include "client/ui/menke/UIMenkeHaloLevelup.h"
#include "client/ui/menke/UIMenkePromote.h"
#include "client/ui/menke/UIMenkePromoteSuccess.h"
#include "platform/host/UIList.h"
#include "support/WindowProbe.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace menketest {

using game::Menke;

class MenkeWindowTest : public itemui::ItemUiTest {
protected:
    MenkeWindowTest() : ItemUiTest(std::string(GAME_SOURCE_DIR) + "/assets/bundles/") {
        loadShippedTables();
        load({});  // the bag has arrived, empty
        using game::UILayerType::Popup;
        // Stand-ins on a shipped prefab: the toast and every window the retainer windows open
        // that is built elsewhere.
        for (const char* key : {"uiPopupWarning", "UIMenkeTips", "UIMenkeXiulian", "UIJuexing", "UIJueji",
                                "UIPopupEntry", "UIShengBinGetTips", "UIShengBinNoGetTips", "UIItemDetail"})
            game::UIConfig->add(key, {.resName = "uiMenkeTips", .uiLayerType = Popup, .singleton = false},
                                [log = opened] { return std::make_shared<itemui::RecordWindow>(log); });
        window<game::UIMenke>("UIMenke", {.resName = "uiMenke"});
        window<game::UIMenkeDetail>("UIMenkeDetail", {.resName = "uiMenkeDetail"});
        window<game::UIMenkePromote>("UIMenkePromote", popup("uiMenkePromote"));
        window<game::UIMenkePromoteSuccess>("UIMenkePromoteSuccess", popup("uiMenkePromoteSuccess"));
        window<game::UIMenkeHaloLevelup>("UIMenkeHaloLevelup", popup("uiMenkeHaloLevelup"));
        window<game::UIMenkeBookLevelup>("UIMenkeBookLevelup", popup("uiMenkeBookLevelup"));
        game::gameDataManager->playerInfo.money = 1000;
        game::gameDataManager->playerInfo.level = 60;
    }

    // The real window W under key, with the row the window registers.
    template <class W>
    static void window(const std::string& key, game::UIConfigDef def) {
        game::UIConfig->add(key, std::move(def), [] { return std::make_shared<W>(); });
    }
    static game::UIConfigDef popup(const char* prefab) {
        return {.resName = prefab, .uiLayerType = game::UILayerType::Popup, .scale = "nodeWindow"};
    }

    // The shipped tables, with retainers 1104 (politics) and 1105 (charm) cloned from 1103.
    void loadShippedTables() {
        ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config").ok);
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_menke.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json table = nlohmann::json::parse(text.str());
        const auto& columns = table["columns"];
        const auto at = [&](const char* name) {
            return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) -
                                            columns.begin());
        };
        nlohmann::json base;
        for (const auto& row : table["rows"])
            if (row[0] == 1103) base = row;
        std::vector<std::pair<int, std::string>> clones = {{1104, "4"}, {1105, "3"}};
        for (int sid = 1201; sid <= 1231; ++sid) clones.emplace_back(sid, "1");
        for (const auto& [sid, special] : clones) {
            nlohmann::json row = base;
            row[0] = sid;
            row[at("special")] = special;
            row[at("nl_skin")] = nlohmann::json::array();
            // A shipped row of that sid gives way to the clone: a key may stand only once.
            auto& rows = table["rows"];
            auto same = std::find_if(rows.begin(), rows.end(), [id = sid](const auto& r) { return r[0] == id; });
            if (same != rows.end())
                *same = row;
            else
                rows.push_back(row);
        }
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", table.dump()));
    }

    // Sets the model's retainers and answers the exile list with the exiled sids.
    void setMenkes(const std::vector<game::p_guest>& list, const std::vector<std::int32_t>& exiled = {}) {
        game::menkeData->setMenkeList(list);
        reply(2300, 1, [&](host::ByteBuffer& b) {
            b.WriteInt(3);
            b.WriteShort(static_cast<std::int16_t>(exiled.size()));
            for (std::size_t i = 0; i < exiled.size(); ++i) {
                b.WriteInt(static_cast<std::int32_t>(i + 1));
                b.WriteInt(exiled[i]);
                b.WriteInt(3600);
            }
        });
    }
    // The toasts shown, in order, and the last one ("" when none).
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& call : game::uiHookLog->calls())
            if (call.hook == game::uiHookName::kAlert) out.push_back(call.text);
        return out;
    }
    std::string lastToast() const {
        const std::vector<std::string> all = toasts();
        return all.empty() ? std::string() : all.back();
    }
    static Menke& menke(std::int32_t sid) { return *game::menkeData->menkes.at(sid); }

    std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& path) {
        return test::probeCells(w, path);
    }
    std::vector<std::string> cellTexts(game::UIBase& w, const std::string& list, const std::string& path) {
        std::vector<std::string> out;
        for (engine::GameObject* c : cells(w, list)) out.push_back(text(w, path, c));
        return out;
    }
    static bool cellShown(engine::GameObject* cell, const std::string& path) {
        engine::GameObject* o = cell ? cell->find(path) : nullptr;
        return o && o->activeSelf();
    }
    // The detail window opened on the retainers in that order, on the one at position index.
    std::shared_ptr<game::UIMenkeDetail> openDetail(const std::vector<std::int32_t>& sids, int index) {
        game::MenkeDetailArgs args;
        for (std::int32_t sid : sids) args.list.push_back(game::menkeData->menkes.at(sid));
        args.index = index;
        args.menke = args.list.at(static_cast<std::size_t>(index - 1));
        return open<game::UIMenkeDetail>("UIMenkeDetail", game::makeArgs(std::move(args)));
    }
};

}  // namespace menketest
