#pragma once
// The banquet hall's fixture: the estate windows' context (shipped tables, a logged-in player, the
// popups recorded) on this folder's bundles (links to the shipped banquet prefab), a player of a
// 13-digit id, and helpers that build the banquet replies and answer the doubling-event query
// the panels wait for.

#include "estate/EstateTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/message/banquet/banquetMsgs.h"
#include "client/ui/banquet/UIBanquet.h"
#include "platform/host/UIList.h"
#include "support/WindowProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace banquettest {

inline constexpr std::int64_t kMe = 1'000'000'000'007LL;
inline constexpr std::int64_t kHost = 1'000'000'000'101LL;

inline game::p_party_guest guest(std::int64_t id, std::int16_t seat, const char* name, std::int16_t kind,
                                 std::int32_t score) {
    game::p_party_guest g;
    g.id = id;
    g.count = seat;
    g.name = name;
    g.head = "head001";
    g.type = kind;
    g.score = score;
    return g;
}

inline game::p_party party(std::int64_t id, const char* name, std::int16_t type) {
    game::p_party p;
    p.id = id;
    p.name = name;
    p.type = type;
    return p;
}

inline void writeGuests(host::ByteBuffer& b, const std::vector<game::p_party_guest>& guests) {
    b.WriteShort(static_cast<std::int16_t>(guests.size()));
    for (const game::p_party_guest& g : guests) {
        b.WriteLong(g.id);
        b.WriteShort(g.count);
        b.WriteUTF(g.name);
        b.WriteUTF(g.head);
        b.WriteShort(g.type);
        b.WriteInt(g.score);
    }
}

class BanquetTest : public estatetest::WindowTest {
protected:
    BanquetTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/banquet/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"uiPopupUse", "uiPopupSingleConfirm", "uiPopupTextAward"}) record(key);
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.id = kMe;
        p.name = "张大人";
        p.level = 17;
        p.gold = 50000;
        p.vipLv = 0;
    }

    std::shared_ptr<game::UIBanquet> openHall(game::sc_Party_GetList list,
                                              std::optional<std::int64_t> host = {}) {
        game::OpenArgs args = game::makeArgs(std::move(list));
        if (host) args.emplace_back(*host);
        return open<game::UIBanquet>("UIBanquet", std::move(args));
    }
    static game::sc_Party_GetList hall(std::int16_t state = 0, std::int16_t joins = 3,
                                       std::vector<game::p_party> plist = {}) {
        game::sc_Party_GetList l;
        l.joincount = joins;
        l.state = state;
        l.type = 1;
        l.plist = std::move(plist);
        return l;
    }
    // The doubling event the banquet panels ask before they build: not running.
    void answerDoubling() {
        reply(1800, 56, [](host::ByteBuffer& b) {
            b.WriteBoolean(false);
            b.WriteUTF("");
        });
    }
    // Opens another's banquet in the view and lets it build.
    void showOther(game::UIBanquet& w, std::vector<game::p_party_guest> glist, std::int16_t type = 1,
                   std::int64_t countdown = 3'600'000) {
        game::sc_Party_EnterParty r;
        r.id = kHost;
        r.name = "王尚书";
        r.type = type;
        r.score = 100;
        r.glist = std::move(glist);
        r.countdown = countdown;
        w.openPanel("Indoor", game::makeArgs(false, r));
        answerDoubling();
    }
    // The list cells of a list at path under the window's prefab.
    std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& path) {
        return test::probeCells(w, path);
    }
    std::string cellText(engine::GameObject* cell, const std::string& path) {
        return test::probeCellText(cell, path);
    }
    bool cellShown(engine::GameObject* cell, const std::string& path) {
        engine::GameObject* o = cell ? cell->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    // The panel's node shows (the panel is open and the node is active).
    bool panelOpen(game::UIBanquet& w, const std::string& key) {
        game::UIBanquetWindow* p = w.panel(key);
        return p && p->isOpen;
    }
    const std::vector<std::uint8_t>& lastSent() const { return net->sent().back(); }
};

}  // namespace banquettest
