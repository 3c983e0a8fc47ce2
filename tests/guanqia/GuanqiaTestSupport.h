#pragma once
// A fresh context for the stage windows: the estate windows' fake host and probes, this folder's
// bundle root (links to the shipped stage bundles), a small two-stage chapter of tables (stages
// 1011 and 1012 of chapter 101 and its boss stage 1016, chapter 102's first stage), and probes in
// place of the story player, the estate, the entry prompt, the level-up window and the popups.

#include "estate/EstateTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"

#include <cstdint>
#include <string>
#include <vector>

namespace guanqiatest {

// The stage info / fight reply's stage state, in wire order.
inline void writeState(host::ByteBuffer& b, std::int32_t wave, std::int8_t juqing, std::int64_t maxLife,
                       std::int64_t life, const std::vector<std::int16_t>& menke = {}) {
    b.WriteInt(wave);
    b.WriteByte(juqing);
    b.WriteLong(1'798'000'000'000);
    b.WriteLong(maxLife);
    b.WriteLong(life);
    b.WriteShort(static_cast<std::int16_t>(menke.size()));
    for (std::int16_t sid : menke) b.WriteShort(sid);
}

// A reward of money, political achievement, prestige and its cap; every other part empty.
inline void writePrestigeAward(host::ByteBuffer& b, std::int64_t money, std::int32_t exp,
                               std::int32_t prestige, std::int32_t prestigeMax) {
    b.WriteInt(0);  // reasonType
    b.WriteInt(0);  // state
    b.WriteLong(money);
    b.WriteLong(0);  // gold
    b.WriteInt(exp);
    b.WriteInt(0);                                 // vipExp
    for (int i = 0; i < 2; ++i) b.WriteLong(0);    // food, soldier
    for (int i = 0; i < 4; ++i) b.WriteInt(0);     // energy and the estate counts
    for (int i = 0; i < 11; ++i) b.WriteShort(0);  // items, confidantes, retainer gains, intimacy
    b.WriteInt(0);                                 // xunfangEnergy
    b.WriteInt(prestigeMax);
    b.WriteInt(prestige);
    b.WriteShort(0);                            // childrenEnergy
    for (int i = 0; i < 2; ++i) b.WriteInt(0);  // yamenCurrency, governmentCount
    b.WriteShort(0);                            // menkeSid
    for (int i = 0; i < 2; ++i) b.WriteInt(0);  // fetterPoint, gm_level_exp
    b.WriteShort(0);                            // menkeSkin
    b.WriteShort(0);                            // wifeSkin
}

// A fight reply: outcome, wave fought, a reward of money and experience, state, loss.
inline void writeFight(host::ByteBuffer& b, bool win, std::int32_t fought, std::int32_t exp,
                       std::int32_t nextWave, std::int64_t maxLife, std::int64_t life, std::int64_t loss,
                       const std::vector<std::int16_t>& menke = {}) {
    b.WriteByte(win ? 1 : 0);
    b.WriteInt(fought);
    estatetest::writeAward(b, win ? 8000 : 0, exp, {});
    writeState(b, nextWave, 0, maxLife, life, menke);
    b.WriteLong(loss);
}

class WindowTest : public estatetest::WindowTest {
protected:
    WindowTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/guanqia/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIJuqing", "UIJingYing", "UIPopupEntry", "UIMenkeTips", "uiPopupUse"})
            record(key);
        loadTable("t_chapter", R"({"columns": ["n_Id", "n_chapterName", "chapterBg", "n_chapterDes",
            "nl_tollgateList", "nl_tollgatePos"], "rows": [
            [101, 12101, "lag_guanka_map011", 12501, [1011, 1012, 1013, 1014, 1015, 1016], []],
            [102, 12102, "lag_guanka_map012", 12502, [1021, 1022, 1023, 1024, 1025, 1026], []]]})");
        loadTable("t_tollgate", R"({"columns": ["n_id", "n_tollgateName", "n_tollgateType", "nl_guanqiaBoCi",
            "fightBg"], "rows": [
            [1011, 0, 0, [10111, 10112], "lag_zhandou_bg101"],
            [1012, 0, 0, [10121, 10122], "lag_zhandou_bg102"],
            [1013, 0, 0, [10131, 10132, 10133], "lag_zhandou_bg101"],
            [1016, 0, 1, [10161], "lag_zhandou_bg201"],
            [1021, 0, 0, [10211, 10212], "lag_zhandou_bg101"],
            [1026, 0, 1, [10261], "lag_zhandou_bg201"]]})");
        loadTable("t_guanqia", R"({"columns": ["n_id", "nl_juqingID", "n_monsterSid", "n_monsterLife",
            "n_fightValue", "nl_prizeSid", "n_boss", "n_tanGuanSid", "n_guanQiaSid", "n_chapterSid", "n_nextSid",
            "n_enemyName", "n_enemyOffice", "enemyHeadIcon", "enemySolder", "nl_enemyDialog"], "rows": [
            [10111, [0], 0, 800, 80, [], 0, 0, 1011, 101, 10112, 36521, 36540, "npchead001", "liumang_front", []],
            [10112, [0], 0, 930, 93, [], 0, 0, 1011, 101, 10121, 36522, 36540, "npchead002", "shanzei_front", []],
            [10121, [102], 0, 1060, 106, [], 0, 0, 1012, 101, 10122, 36523, 36540, "npchead003", "guanbing_front", []],
            [10122, [0], 0, 1500, 150, [], 0, 0, 1012, 101, 10131, 36521, 36540, "npchead001", "liumang_front", []],
            [10131, [103], 0, 1320, 132, [], 0, 0, 1013, 101, 10132, 36521, 36540, "npchead001", "liumang_front", []],
            [10161, [0], 0, 5000000, 0, [], 1, 1, 1016, 101, 10211, 36531, 36541, "npchead010", "boss_tanguan001",
             [36551, 36552]],
            [10211, [0], 0, 2360, 236, [], 0, 0, 1021, 102, 10212, 36521, 36540, "npchead001", "liumang_front", []],
            [10212, [0], 0, 2490, 249, [], 0, 0, 1021, 102, 0, 36522, 36540, "npchead002", "shanzei_front", []],
            [10261, [0], 0, 10000000, 0, [], 1, 0, 1026, 102, 0, 36532, 36542, "npchead010", "boss_shanzei001",
             []]]})");
        game::playerGlobals.get() = {};
    }

    // The stage state the windows open on.
    static void stageAt(std::int32_t wave, std::int64_t life, std::int64_t maxLife, std::int8_t juqing = 1,
                        std::vector<std::int16_t> menke = {}) {
        game::GuanqiaInfo s;
        s.guanQiaSid = wave;
        s.juqing = juqing;
        s.maxLife = maxLife;
        s.life = life;
        s.menke = std::move(menke);
        game::gameDataManager->setGuanqiaData(s);
    }

    int openedCount(const std::string& key) const {
        int n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    }
};

}  // namespace guanqiatest
