#pragma once
// The visit window's and model's tests: the profile windows' context (manual clock, network
// double, capturing log that fails a test on an unexpected error, recorded toasts) on this
// folder's bundle links, the shipped tables, and the windows the visit window opens recorded
// with their open arguments.

#include "profile/ProfileTestSupport.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/message/xunfang/xunfangMsgs.h"
#include "client/ui/xunfang/UIXunfang.h"

#include <string>

namespace xunfang {

// The five fields of the visit state, in wire order.
struct State {
    std::int16_t maxCount = 25;
    std::int16_t count = 0;
    std::int16_t fortune = 0;
    std::int32_t xfcd = 0;
    std::int32_t yscd = 0;
    void write(host::ByteBuffer& b) const {
        b.WriteShort(maxCount);
        b.WriteShort(count);
        b.WriteShort(fortune);
        b.WriteInt(xfcd);
        b.WriteInt(yscd);
    }
    game::XunfangState decoded() const {
        game::XunfangState s;
        s.maxCount = maxCount;
        s.count = count;
        s.fortune = fortune;
        s.xfcd = xfcd;
        s.yscd = yscd;
        return s;
    }
};

// One visit record: event, confidante, fondness and the award's money, food, soldiers, gained
// confidantes and intimacy pairs; zero elsewhere.
struct Visit {
    std::int32_t event = 2;
    std::int32_t beauty = 0;
    std::int32_t fondness = 0;
    std::int64_t money = 0, food = 0, soldier = 0;
    std::vector<std::int32_t> wifeSid;
    std::vector<std::int64_t> wifeIntimacy;
    void write(host::ByteBuffer& b) const {
        b.WriteInt(event);
        b.WriteInt(beauty);
        b.WriteInt(fondness);
        b.WriteInt(0);
        b.WriteInt(0);
        b.WriteLong(money);
        b.WriteLong(0);
        b.WriteInt(0);
        b.WriteInt(0);
        b.WriteLong(food);
        b.WriteLong(soldier);
        for (int i = 0; i < 4; ++i) b.WriteInt(0);
        b.WriteShort(0);  // itemList
        b.WriteShort(static_cast<std::int16_t>(wifeSid.size()));
        for (auto v : wifeSid) b.WriteInt(v);
        for (int i = 0; i < 8; ++i) b.WriteShort(0);
        b.WriteShort(static_cast<std::int16_t>(wifeIntimacy.size()));
        for (auto v : wifeIntimacy) b.WriteLong(v);
        for (int i = 0; i < 3; ++i) b.WriteInt(0);
        b.WriteShort(0);
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        b.WriteShort(0);
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        b.WriteShort(0);
        b.WriteShort(0);
    }
};

inline std::function<void(host::ByteBuffer&)> visits(std::vector<Visit> list, State after) {
    return [list = std::move(list), after](host::ByteBuffer& b) {
        b.WriteShort(static_cast<std::int16_t>(list.size()));
        for (const Visit& v : list) v.write(b);
        after.write(b);
    };
}

class XunfangTest : public profile::WindowTest {
protected:
    XunfangTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/xunfang/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        EXPECT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
        for (const char* key :
             {"UIPlayerInfo", "UIRecharge", "UIMenkeTips", "uiPopupUse", "UIPopupGouMaiTiShi"})
            record(key);
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.name = "新科状元";
        p.money = 123456789;
        p.food = 99999999;
        p.soldier = 100000000;
        p.gold = 8888;
        p.level = 6;
        p.grade = 1;
        game::xunfangData->init();
        // The confidantes' own table belongs to the confidantes; the shipped one may lack them.
        allowError("no t_confidante row");
    }

    game::XunfangData& model() { return game::xunfangData.get(); }

    std::shared_ptr<game::UIXunfang> openWith(const State& s) {
        model().load(s.decoded());
        return open<game::UIXunfang>("UIXunfang");
    }

    // The open arguments of the last recorded window of that key.
    const game::OpenArgs* lastOpened(const std::string& key) const {
        for (auto it = opened->rbegin(); it != opened->rend(); ++it)
            if (it->key == key) return &it->args;
        return nullptr;
    }
};

}  // namespace xunfang
