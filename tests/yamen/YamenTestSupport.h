#pragma once
// The arena window tests' fixture: the item window fixture's context (manual clock, network
// double, frame and widget helpers, a failure on any unexpected logged error) with the shipped
// tables, the arena bundles, retainers of the player's and recording stand-ins for the popups the
// arena opens; plus writers of the arena replies in wire order.

#include "itemui/ItemUiTestSupport.h"
#include "menke/MenkeTestSupport.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/ui/yamen/UIKuaFuYaMen.h"
#include "client/ui/yamen/UIYamen.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace yamen {

struct FightInfo {
    std::int32_t score = 260, menKeSid = 1101, winCount = 0;
    std::int64_t maxLife = 1000, life = 1000;
    std::int32_t fightAdd = 1500, skillAdd = 2500, buyAdd = 0, total = 3, standing = 3;
    std::int8_t missionType = 0;
    std::vector<std::int32_t> sent;
};

inline void writeFightInfo(host::ByteBuffer& b, const FightInfo& f) {
    for (std::int32_t v : {f.score, f.menKeSid, 800, f.winCount}) b.WriteInt(v);
    b.WriteLong(f.maxLife);
    b.WriteLong(f.life);
    for (std::int32_t v : {f.fightAdd, f.skillAdd, 88, f.buyAdd, f.total, f.standing}) b.WriteInt(v);
    b.WriteByte(f.missionType);
    b.WriteShort(static_cast<std::int16_t>(f.sent.size()));
    for (std::int32_t s : f.sent) b.WriteInt(s);
}

inline game::p_yamen_fightInfo fightInfo(const FightInfo& f) {
    game::p_yamen_fightInfo r;
    r.score = f.score;
    r.menKeSid = f.menKeSid;
    r.winCount = f.winCount;
    r.maxLife = f.maxLife;
    r.life = f.life;
    r.fightAdd = f.fightAdd;
    r.skillAdd = f.skillAdd;
    r.buyAdd = f.buyAdd;
    r.defFightMenKeTotalCount = f.total;
    r.defFightMenKeCount = f.standing;
    r.missionType = f.missionType;
    r.otherMissionMenkeSid = f.sent;
    return r;
}

inline game::YamenGuest guest(std::int32_t sid) {
    game::YamenGuest g;
    g.sid = sid;
    g.level = 80;
    g.title = 2200;
    g.zizhi = 4321;
    return g;
}

inline game::YamenPlayer opponent(std::int32_t server = 0) {
    game::YamenPlayer p;
    p.serverId = server;
    p.playerId = 5'000'000'123;
    p.name = "知府李四";
    p.level = 5;
    p.score = 318;
    return p;
}

// A state: cooldown, missions left, extra missions taken, the mission state, an opponent with
// three defenders and the three offers (a 20 % life offer first).
inline game::sc_YaMenGET_INFO info(std::int32_t cd, std::int32_t surplus, const FightInfo& f = {},
                                   bool withOpponent = true, std::int32_t itemCount = 0) {
    game::sc_YaMenGET_INFO r;
    r.cd = cd;
    r.surplusArrestMissionCount = surplus;
    r.arrestMissionItemCount = itemCount;
    r.myFightInfo = fightInfo(f);
    r.allFightAddList = {11, 30, 1, 2000, 3, 100, 2, 2500, 3, 300, 3, 5000};
    if (withOpponent) {
        r.enemyInfo = {opponent()};
        r.enemyMenkeList = {guest(1101), guest(1102), guest(1103)};
    }
    return r;
}

constexpr const char* kThreeRounds =
    "atkLife=900;defLife=600;isSelf=true;isCrit=false;hurt=250;isSelf=false;isCrit=true;hurt=400;"
    "isSelf=true;isCrit=true;hurt=380;isWin=1;defMenkeCount=2";

// The fields of a fight reply (7703 / 2603).
inline std::function<void(host::ByteBuffer&)> fightReply(const std::string& script, const FightInfo& f,
                                                         bool end, std::int32_t standing = 2) {
    return [=](host::ByteBuffer& b) {
        b.WriteBoolean(end);
        b.WriteUTF(script);
        b.WriteInt(0);
        writeFightInfo(b, f);
        b.WriteShort(0);
        for (std::int32_t v : {20, 0, 12}) b.WriteInt(v);
        b.WriteShort(static_cast<std::int16_t>(standing));
        for (int i = 0; i < standing; ++i)
            for (std::int32_t v : {1102 + i, 80, 2200, 4321}) b.WriteInt(v);
    };
}

// The fields of a cross-server pursuit card (2608 / 3108): server, player, name, head "head_3",
// office grade 1, VIP 5, power 8800, no outfit, the arena rank (-1 unranked), score 410, 25
// retainers.
inline std::function<void(host::ByteBuffer&)> crossTargetCard(std::int32_t server, std::int64_t id,
                                                              const std::string& name, std::int32_t rank) {
    return [=](host::ByteBuffer& b) {
        b.WriteInt(server);
        b.WriteLong(id);
        b.WriteUTF(name);
        b.WriteUTF("head_3");
        b.WriteInt(1);
        b.WriteInt(5);
        b.WriteLong(8'800);
        b.WriteInt(0);
        b.WriteUTF("");
        b.WriteInt(rank);
        b.WriteInt(410);
        b.WriteInt(25);
    };
}

class YamenTest : public itemui::ItemUiTest {
protected:
    YamenTest() {
        EXPECT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/yamen/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"uiPopupWarning", "uiPopupUse", "uiPopupTwoButtons", "UIMenkeTips",
                                "uiPopupTextAward", "UIItemDetail", "UIZhuxianrenwu"})
            record(key);
        game::gameDataManager->serverTime = 1'767'398'400.0;
        game::gameDataManager->playerInfo.id = 100001;
        game::gameDataManager->playerInfo.name = "沙盒官员";
        game::gameDataManager->playerInfo.vipLv = 6;
        retainers({{1101, 151}, {1102, 80}, {1103, 70}});
    }

    // The player's retainers: (sid, level) pairs, sids from t_menke.
    void retainers(std::vector<std::pair<std::int32_t, std::int32_t>> list) {
        game::menkeData->menkes.clear();
        for (auto [sid, level] : list) game::menkeData->addMenke(test::guest(sid, level, 2200, {{3106, 10}}));
    }

    // Adds `n` retainer rows 2001, 2002, ... to t_menke, copies of row 1101.
    static void moreMenkeRows(int n) {
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_menke.json");
        nlohmann::json t = nlohmann::json::parse(in);
        const nlohmann::json first = t["rows"][0];
        for (int i = 0; i < n; ++i) {
            nlohmann::json row = first;
            row[0] = 2001 + i;
            t["rows"].push_back(row);
        }
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", t.dump()));
    }

    template <class W = game::UIYamen>
    std::shared_ptr<W> openArena(const game::sc_YaMenGET_INFO& state, const std::string& key = "UIYamen",
                                 game::OpenArgs args = {}) {
        game::YamenStore& s = key == "UIYamen" ? static_cast<game::YamenStore&>(*game::yamenData)
                                               : static_cast<game::YamenStore&>(*game::kuaFuYamenData);
        s.setYamenData(state);
        auto w = open<W>(key, std::move(args));
        // The start-up server log.
        const int block = key == "UIYamen" ? 7700 : 2600;
        if (net->findSent(block, 6))
            reply(block, 6, [block](host::ByteBuffer& b) {
                b.WriteLong(0);
                if (block == 2600) b.WriteInt(0);
                b.WriteUTF("");
                b.WriteShort(0);
            });
        frame();
        return w;
    }

    // Frames of `dt` until `seconds` of frame time have passed.
    void run(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    std::vector<std::string> texts(const std::string& key) const {
        std::vector<std::string> out;
        for (const itemui::Opened& o : openedOf(key))
            if (!o.args.empty())
                if (const auto* s = std::any_cast<std::string>(&o.args.at(0))) out.push_back(*s);
        return out;
    }
};

}  // namespace yamen
